#pragma once

#include "ui/tabpage.h"

namespace dz {

class UsersTab : public ui::TabPage {
    Q_OBJECT
public:
    explicit UsersTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
};

} // namespace dz
