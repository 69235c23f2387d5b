#pragma once

#include "ui/tabpage.h"

class QTableView;
class QToolButton;

namespace dz {

class PlayersTab : public ui::TabPage {
    Q_OBJECT
public:
    explicit PlayersTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;

    QTableView* playerGrid() const { return m_grid; }

private:
    QTableView* m_grid;
    QToolButton* m_smaller;
    QToolButton* m_larger;
};

} // namespace dz
