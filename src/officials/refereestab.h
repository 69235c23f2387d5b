#pragma once

#include "ui/tabpage.h"

namespace dz {

class RefereesTab : public ui::TabPage {
    Q_OBJECT
public:
    explicit RefereesTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
};

} // namespace dz
