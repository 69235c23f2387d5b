#pragma once

#include "ui/tabpage.h"

namespace dz {

class LeaguesTab : public ui::TabPage {
    Q_OBJECT
public:
    explicit LeaguesTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
};

} // namespace dz
