#pragma once

#include "db/database.h"
#include "stats/stattable.h"

namespace dz::stats {

// Scoring ("Ime Igraca", "Ekipa", "G", "A1", "A2", "P", "# Games", sorted by P DESC) and penalty
// ("Ime Igraca", "Ekipa", "Min", sorted by Min DESC) tables of the players rostered in the filtered
// matches. Goals, assists and penalties count from every match (the game-sheet rows carry no match
// key for them); "# Games" counts the filtered matches only. A player's name and team are those of
// his first roster row (lowest key) among the filtered matches.
struct PlayerTables {
    db::Result status; // the roster statement's outcome; on failure the tables are empty
    Table points;
    Table penalties;
};

// Rostered players (of the goalkeeper position only when `goalkeepers`): IdIgrac, BrUtakmica,
// ImeIgrac, NazivEkipe in player-key order.
QString rosterSql(const Filter& f, bool goalkeepers);
db::Params rosterParams(const Filter& f);

// The per-player computation: one roster statement, then a goals and a penalty statement per player.
// A failing statement for one player drops only that player's row of the table concerned.
PlayerTables playerTablesReference(db::Database& db, const Filter& f, const Progress& progress = {});
// The same tables from one statement.
PlayerTables playerTables(db::Database& db, const Filter& f, const Progress& progress = {});

QStringList pointsFields();
QStringList penaltyFields();

} // namespace dz::stats
