#pragma once

class QTableView;

namespace dz {
class AppSettings;
}

namespace dz::ui {

// Applies font size n (points) to a grid and its titles when n is above 5 (visible columns change width
// by the difference to the old size) and stores n in every case.
void applyGridFontSize(QTableView* grid, int n, AppSettings& settings);
// The grid's font size in points, also when the font was given in pixels (as the style does).
int gridFontSize(const QTableView* grid);
// One button step (+1 or -1) from the grid's current size, applied and stored.
void stepGridFontSize(QTableView* grid, int step, AppSettings& settings);

} // namespace dz::ui
