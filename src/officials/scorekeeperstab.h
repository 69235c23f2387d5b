#pragma once

#include "ui/tabpage.h"

namespace dz {

class ScorekeepersTab : public ui::TabPage {
    Q_OBJECT
public:
    explicit ScorekeepersTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
};

} // namespace dz
