#pragma once

#include "ui/tabpage.h"

namespace dz {

class SelectionsTab : public ui::TabPage {
    Q_OBJECT
public:
    explicit SelectionsTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
};

} // namespace dz
