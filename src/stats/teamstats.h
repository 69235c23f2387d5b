#pragma once

#include "db/database.h"
#include "stats/stattable.h"

namespace dz::stats {

// Standings ("Ekipa", "Games", "WIN", "WINOVT", "LOST", "LOSTOVT", "GDF", "GF:GA", "Points") of the clubs
// whose name matches, over the season's matches of one selection and one league, by points, highest
// first; equal points keep club-key order. Clubs without such matches are not listed; a club whose
// matches lack its points or goals is left out.
struct TeamTable {
    db::Result status;
    Table table;
};

TeamTable teamTableReference(db::Database& db, const Filter& f, const Progress& progress = {});
TeamTable teamTable(db::Database& db, const Filter& f, const Progress& progress = {});

QStringList teamFields();

} // namespace dz::stats
