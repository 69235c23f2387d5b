#pragma once

#include "ui/tabpage.h"

namespace dz {

class CodeListsTab : public ui::TabPage {
    Q_OBJECT
public:
    explicit CodeListsTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
};

} // namespace dz
