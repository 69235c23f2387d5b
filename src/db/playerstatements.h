#pragma once

#include "db/database.h"

#include <QString>

namespace dz::db {

// Search box of the registry list.
struct PlayerListFilter {
    QString firstName{}, lastName{};
    QString club{};    // club name; empty = no club filter
    QString selection{}; // selection full name; empty = no selection filter
    bool group = false; // one row per player
    int seasonId = 0;
};

struct Statement {
    QString sql;
    Params params;
};

// Every player with his registration in the season, latest examination and latest transfer.
// No picture column: `slike` is joined for its id only.
QString playerListBase();
Statement playerList(const PlayerListFilter& filter);

} // namespace dz::db
