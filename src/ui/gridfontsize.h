#pragma once

class QTableView;

namespace dz {
class AppSettings;
}

namespace dz::ui {

// Applies font size n to a grid when n is above 5 (visible columns change width by the difference
// to the old size) and stores n in every case.
void applyGridFontSize(QTableView* grid, int n, AppSettings& settings);
int gridFontSize(const QTableView* grid);

} // namespace dz::ui
