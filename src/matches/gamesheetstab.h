#pragma once

#include "ui/tabpage.h"

namespace dz {

class GameSheetsTab : public ui::TabPage {
    Q_OBJECT
public:
    explicit GameSheetsTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
};

} // namespace dz
