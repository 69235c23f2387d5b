/*
 * Reads and changes the point size of a table view's font. gridFontSize turns a pixel-sized font
 * into points. applyGridFontSize sets the body and header sizes together and shifts visible column
 * widths by the delta that fontSizeChange reports. stepGridFontSize feeds a stepped size into it.
 */
#include "ui/gridfontsize.h"

#include "core/appsettings.h"
#include "core/gridfont.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QTableView>

namespace dz::ui {

int gridFontSize(const QTableView* grid)
{
    const QFont f = grid->font();
    // A point size wins. Otherwise pixels become points at the widget's logical dpi, so 16 px at
    // 96 dpi gives 16 * 72 / 96 = 12.
    if (f.pointSizeF() > 0)
        return qRound(f.pointSizeF());
    // A pixel-sized font (the application style sets one) has no point size of its own.
    if (f.pixelSize() > 0 && grid->logicalDpiY() > 0)
        return qRound(f.pixelSize() * 72.0 / grid->logicalDpiY());
    return QFontInfo(f).pointSize();
}

void applyGridFontSize(QTableView* grid, int n, AppSettings& settings)
{
    if (grid) {
        const FontSizeChange change = fontSizeChange(gridFontSize(grid), n);
        if (change.apply) {
            QFont f = grid->font();
            f.setPointSize(n); // also drops a pixel size
            grid->setFont(f);
            QFont title = grid->horizontalHeader()->font();
            title.setPointSize(n);
            grid->horizontalHeader()->setFont(title);
            // Hidden columns keep their width, and a shrinking width stops at 0.
            for (int c = 0; c < grid->horizontalHeader()->count(); ++c)
                if (!grid->isColumnHidden(c))
                    grid->setColumnWidth(c, qMax(0, grid->columnWidth(c) + change.columnDelta));
        }
    }
    // Stored even when grid is null or fontSizeChange refuses the size.
    settings.setGridFontSize(n);
}

void stepGridFontSize(QTableView* grid, int step, AppSettings& settings)
{
    if (grid)
        applyGridFontSize(grid, steppedFontSize(gridFontSize(grid), step), settings);
}

} // namespace dz::ui
