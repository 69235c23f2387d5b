/*
 * Exports a table to an .xlsx file chosen through the prompter, with the loading panel showing
 * progress while the file is written.
 */
#include "ui/spreadsheetexport.h"

#include <QDir>
#include <QFileInfo>

namespace dz::ui {

QString spreadsheetFileName(const QString& chosen)
{
    // An empty answer stays empty for the caller's cancel check, and a name with any extension is
    // kept: "report" gives "report.xlsx", while "report.csv" stays as it is.
    if (chosen.isEmpty() || !QFileInfo(chosen).suffix().isEmpty())
        return chosen;
    return chosen + QStringLiteral(".xlsx");
}

bool exportToSpreadsheet(Context& ctx, QWidget* parent, const xport::Table& table)
{
    Q_UNUSED(parent)
    const QString chosen = ctx.prompter.saveFileName(QStringLiteral("Save EXCEL"), QStringLiteral("EXCEL file (*.xlsx)"),
                                                     QDir::currentPath());
    if (chosen.isEmpty()) {
        ctx.prompter.information(QStringLiteral("Save file was cancelled"));
        return false;
    }
    const QString path = spreadsheetFileName(chosen);
    xport::Outcome outcome;
    {
        LoadingGuard loading(ctx.loading, ctx.session.msg(QStringLiteral("Export u EXCEL u toku"),
                                                          QStringLiteral("Exporting to EXCEL")));
        // One step per record: the maximum is the row count, and each callback with done above
        // zero advances the panel once.
        loading.setMaximum(int(table.rows.size()));
        outcome = xport::writeXlsx(path, table, [&loading](int done, int) {
            if (done > 0)
                loading.step();
            // Returning true every time lets the writer run to the end, so this export offers no
            // cancelling.
            return true;
        });
    }
    // The panel is gone before any message: a failure must not leave it over the window.
    if (!outcome.ok) {
        ctx.prompter.error(ctx.session.msg(QStringLiteral("Izvoz nije uspeo: "), QStringLiteral("Export failed: ")) +
                           outcome.error);
        return false;
    }
    ctx.prompter.information(QStringLiteral("File : ") + path);
    return true;
}

} // namespace dz::ui
