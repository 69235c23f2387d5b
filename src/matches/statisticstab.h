#pragma once

#include "ui/tabpage.h"

namespace dz {

class StatisticsTab : public ui::TabPage {
    Q_OBJECT
public:
    explicit StatisticsTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
};

} // namespace dz
