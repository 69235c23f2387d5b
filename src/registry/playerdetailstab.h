#pragma once

#include "ui/tabpage.h"

namespace dz {

class PlayerDetailsTab : public ui::TabPage {
    Q_OBJECT
public:
    explicit PlayerDetailsTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
};

} // namespace dz
