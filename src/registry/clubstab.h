#pragma once

#include "ui/tabpage.h"

namespace dz {

class ClubsTab : public ui::TabPage {
    Q_OBJECT
public:
    explicit ClubsTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
};

} // namespace dz
