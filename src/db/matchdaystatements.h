#pragma once

#include "core/matchday.h"
#include "db/database.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// Match-day eligibility read from the database: a club's players registered in the season the day falls
// in, each with everything the verdict needs, in two statements whatever the number of players.
namespace dz::db {

struct MatchDayEntry {
    qint64 playerId = 0;
    QString firstName, lastName, brojTK;
    QDate birth;
    QString team;           // club of the registration; empty when not registered
    QString selection;      // selection short name
    QString selectionName;  // selection full name
    matchday::Player data;
    matchday::Verdict verdict;
};

struct MatchDayReport {
    bool ok = false;
    QString error;
    QDate day;
    int seasonId = 0;
    QString seasonName;
    QDate seasonStart;
    QString team;                        // the club asked for (empty for one player)
    std::vector<MatchDayEntry> players;  // by last name, first name
    bool allMayPlay() const;
    int barredCount() const; // players who may not play
};

namespace sql {
// The season a day falls in (the latest start on or before it) and the club's name: :Dan, :Tim.
QString matchDaySeason();
// A club's registrations in a season with the latest examination and transfer: :SezonaID, :Tim and,
// with a selection, :Selekcija.
QString matchDayPlayers(bool selection);
// One player with his registrations in a season (none: one row without them): :Id, :SezonaID.
QString matchDayPlayer();
} // namespace sql

// selectionId 0: every selection. A day before the first season, or an unknown club, comes back as an error.
MatchDayReport readMatchDay(Database& db, int teamId, const QDate& day, int selectionId = 0);
// One player on a day: one entry per registration in the season of the day, or one "not registered" entry.
MatchDayReport readPlayerMatchDay(Database& db, qint64 playerId, const QDate& day);

// The printable/exportable table of a report: column titles and one row of cells per player.
QStringList matchDayColumns(int language);
std::vector<QVariant> matchDayCells(const MatchDayEntry& e, int language);

} // namespace dz::db
