/*
 * Implements the base list window of the checks. Subclasses add their filter widgets to filters(),
 * read their data in refresh and hand the result to showTable or showFailure, which keep the grid,
 * the summary line and the stored table in step. print asks the subclass for its printSpec, while
 * export writes the stored table. One hook for the whole process can replace the modal loop in
 * tests.
 */
#include "checks/listdialog.h"

#include "reports/licenceprint.h"
#include "ui/rowsmodel.h"
#include "ui/spreadsheetexport.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dz::checks {

namespace {
// A function-local static, so the hook is shared by every dialog and exists before any of them.
std::function<void(ListDialog&)>& testHook()
{
    static std::function<void(ListDialog&)> hook;
    return hook;
}
} // namespace

ListDialog::ListDialog(ui::Context& ctx, const QString& prefix, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(prefix + QStringLiteral("Dialog"));
    setModal(true);
    resize(1000, 620);
    m_filters = new QHBoxLayout;
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("Grid") + prefix);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("Lbl") + prefix + QStringLiteral("Summary"));
    m_summary->setWordWrap(true);
    m_print = new QPushButton(tr("Stampaj"), this);
    m_print->setObjectName(QStringLiteral("Btn") + prefix + QStringLiteral("Print"));
    m_export = new QPushButton(tr("Izvoz podataka"), this);
    m_export->setObjectName(QStringLiteral("Btn") + prefix + QStringLiteral("Export"));
    auto* close = new QPushButton(tr("Zatvori"), this);
    close->setObjectName(QStringLiteral("Btn") + prefix + QStringLiteral("Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_summary, 1);
    buttons->addWidget(m_print);
    buttons->addWidget(m_export);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_filters);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    connect(m_print, &QPushButton::clicked, this, &ListDialog::print);
    connect(m_export, &QPushButton::clicked, this, &ListDialog::exportTable);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Starts empty, so print and export stay disabled until a showTable with rows.
    clearTable();
}

int ListDialog::run()
{
    // With a hook set, the hook gets the window and run reports Accepted without showing it.
    if (testHook()) {
        testHook()(*this);
        return QDialog::Accepted;
    }
    return exec();
}

void ListDialog::setTestHook(std::function<void(ListDialog&)> hook)
{
    testHook() = std::move(hook);
}

QString ListDialog::summary() const
{
    return m_summary->text();
}

void ListDialog::clearTable()
{
    // The stored table is reset too, so an export after a clear or failure has nothing old to
    // write.
    m_table = {};
    m_grid->clear();
    m_grid->setRowCount(0);
    m_grid->setColumnCount(0);
    m_summary->clear();
    m_print->setEnabled(false);
    m_export->setEnabled(false);
}

void ListDialog::showFailure(const QString& error)
{
    clearTable();
    m_ctx.prompter.error(error);
}

void ListDialog::showTable(xport::Table table, const std::vector<QColor>& fills, const QString& summary)
{
    m_table = std::move(table);
    // Old items and headers go before the new size is set.
    m_grid->clear();
    m_grid->setColumnCount(int(m_table.columns.size()));
    m_grid->setHorizontalHeaderLabels(m_table.columns);
    m_grid->setRowCount(int(m_table.rows.size()));
    for (int r = 0; r < int(m_table.rows.size()); ++r) {
        const auto& row = m_table.rows[r];
        // Rows past the end of fills get no background; cells past the column count are not shown,
        // and shorter rows leave empty cells.
        const QColor fill = r < int(fills.size()) ? fills[r] : QColor();
        for (int c = 0; c < int(row.size()) && c < int(m_table.columns.size()); ++c) {
            auto* item = new QTableWidgetItem(reports::tableCellText(row[c]));
            if (fill.isValid())
                item->setBackground(fill);
            m_grid->setItem(r, c, item);
        }
    }
    m_grid->resizeColumnsToContents();
    m_summary->setText(summary);
    // Print and export follow the row count: an empty result still shows its summary but leaves
    // both disabled.
    const bool any = !m_table.rows.empty();
    m_print->setEnabled(any);
    m_export->setEnabled(any);
}

void ListDialog::print()
{
    // Print is built from printSpec, not from the grid, so it prints the report the subclass
    // keeps.
    reports::printReport(m_ctx, this, reports::tableReport(printSpec()));
}

void ListDialog::exportTable()
{
    ui::exportToSpreadsheet(m_ctx, this, m_table);
}

} // namespace dz::checks
