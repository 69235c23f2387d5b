#include "players/playerstab.h"

#include "ui/gridfontsize.h"

#include <QHBoxLayout>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace dz {

PlayersTab::PlayersTab(ui::Context& ctx, QWidget* parent) : ui::TabPage(ctx, "TabSheetIgraci", parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    m_smaller = new QToolButton(this);
    m_smaller->setObjectName(QStringLiteral("SpeedButton1"));
    m_smaller->setText(QStringLiteral("A-"));
    m_larger = new QToolButton(this);
    m_larger->setObjectName(QStringLiteral("SpeedButton2"));
    m_larger->setText(QStringLiteral("A+"));
    tools->addWidget(m_smaller);
    tools->addWidget(m_larger);
    tools->addStretch(1);
    layout->addLayout(tools);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBGridIgraci"));
    layout->addWidget(m_grid, 1);

    connect(m_smaller, &QToolButton::clicked, this,
            [this] { ui::stepGridFontSize(m_grid, -1, this->ctx().settings); });
    connect(m_larger, &QToolButton::clicked, this,
            [this] { ui::stepGridFontSize(m_grid, +1, this->ctx().settings); });
}

QString PlayersTab::caption() const
{
    return tr("Igraci");
}

} // namespace dz
