#include "ui/gridfontsize.h"

#include "core/appsettings.h"
#include "core/gridfont.h"

#include <QHeaderView>
#include <QTableView>

namespace dz::ui {

int gridFontSize(const QTableView* grid)
{
    return grid->font().pointSize();
}

void applyGridFontSize(QTableView* grid, int n, AppSettings& settings)
{
    if (grid) {
        const FontSizeChange change = fontSizeChange(gridFontSize(grid), n);
        if (change.apply) {
            QFont f = grid->font();
            f.setPointSize(n);
            grid->setFont(f);
            grid->horizontalHeader()->setFont(f);
            for (int c = 0; c < grid->horizontalHeader()->count(); ++c)
                if (!grid->isColumnHidden(c))
                    grid->setColumnWidth(c, qMax(0, grid->columnWidth(c) + change.columnDelta));
        }
    }
    settings.setGridFontSize(n);
}

} // namespace dz::ui
