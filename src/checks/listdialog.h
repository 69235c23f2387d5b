#pragma once

#include "export/tableexport.h"
#include "reports/tablereport.h"
#include "ui/context.h"
#include "ui/loadingpanel.h"

#include <QColor>
#include <QDialog>

#include <functional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;

namespace dz::checks {

// A list window of the checks: filters on top, the list, a summary line, and "Print", "Data Export"
// and "Close". Print and export stay disabled until the list holds rows.
class ListDialog : public QDialog {
    Q_OBJECT
public:
    // `prefix` names the widgets: Grid<prefix>, Lbl<prefix>Summary, Btn<prefix>Print, ...
    ListDialog(ui::Context& ctx, const QString& prefix, QWidget* parent);

    // Shows the window modally; tests set a hook that gets the window instead of a modal loop.
    int run();
    static void setTestHook(std::function<void(ListDialog&)> hook);

    QTableWidget* grid() const { return m_grid; }
    QString summary() const;
    const xport::Table& table() const { return m_table; }
    // Reads the list again with the current filters.
    virtual void refresh() = 0;

    void print();
    void exportTable();

protected:
    QHBoxLayout* filters() const { return m_filters; }
    // Fills the list: one background per row (invalid: none).
    void showTable(xport::Table table, const std::vector<QColor>& fills, const QString& summary);
    void clearTable();
    // A read of the list runs under the loading panel, which is hidden again on every way out.
    template <class Read>
    auto whileLoading(Read&& read)
    {
        ui::LoadingGuard guard(m_ctx.loading, m_ctx.session.msg(QStringLiteral("Ucitavanje...      SACEKAJTE"),
                                                                QStringLiteral("Loading...      Please Wait")));
        return read();
    }
    // A failed read: the list emptied and the reason told.
    void showFailure(const QString& error);
    virtual reports::TableReportSpec printSpec() const = 0;
    int language() const { return m_ctx.session.mg_DefaultLanguage; }

    ui::Context& m_ctx;

private:
    QHBoxLayout* m_filters;
    QTableWidget* m_grid;
    QLabel* m_summary;
    QPushButton* m_print;
    QPushButton* m_export;
    xport::Table m_table;
};

// Row backgrounds of the checks' lists.
inline const QColor kBarredFill(255, 205, 205);
inline const QColor kWarningFill(255, 240, 185);
inline const QColor kSoonFill(255, 222, 180);

} // namespace dz::checks
