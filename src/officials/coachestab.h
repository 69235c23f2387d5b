#pragma once

#include "ui/tabpage.h"

namespace dz {

class CoachesTab : public ui::TabPage {
    Q_OBJECT
public:
    explicit CoachesTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
};

} // namespace dz
