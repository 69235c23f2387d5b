#pragma once

#include "ui/tabpage.h"

namespace dz {

class LicenceTab : public ui::TabPage {
    Q_OBJECT
public:
    explicit LicenceTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
};

} // namespace dz
