#pragma once

#include "db/database.h"

#include <QList>
#include <QString>

// What the evaluation viewer shows, computed from the marks the web evaluation stores.
namespace dz::officials {

// Longest text of a per-match cell (supervisor, mark).
inline constexpr int kMatchCellLength = 10;

// A mark as shown: at most two decimals, no trailing zeros ("8.50" -> "8.5", "7.00" -> "7").
QString markText(const QVariant& mark);
// Marks joined by ", " as the server returns them, each shown as markText.
QString markList(const QString& joined);

// One row per evaluated game (GameID, Date, Supervisor) and one column per category, named by the
// category, in category order: each cell holds the official's mark of that category in that game.
// Marks are paired with their game by its key, so the order the server returns them in does not matter.
// `marks`: EvalGameID, datum, Supervisor, ID_Kategorija, Kategorija, Ocena.
db::Rows matchTable(const db::Rows& marks);

// One average of a main category for the yearly report.
struct CategoryAverage {
    QString category;
    double average = 0;
};
QList<CategoryAverage> categoryAverages(const db::Rows& yearly);

// Address of an evaluation page on a host (with or without its scheme).
QString evaluationAddress(const QString& host, int officialId, int gameId);

} // namespace dz::officials
