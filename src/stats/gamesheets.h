#pragma once

#include "db/database.h"

#include <QDate>
#include <functional>

namespace dz::stats {

// Marks as filed every match whose game sheet was printed more than 30 minutes ago (server clock).
db::Result fileOldGameSheets(db::Database& db);

// Match list of a season, optionally narrowed like the search bar narrows it.
struct MatchFilter {
    int seasonId = 0;
    bool search = false;  // false: the plain season list; true: the conditions below apply
    QString team;         // part of the home or away team's name
    int selectionId = 0;  // 0: any
    int leagueId = 0;     // 0: any
    std::optional<QDate> date;
};
QString matchListSql(const MatchFilter& f);
db::Params matchListParams(const MatchFilter& f);
db::Result matchList(db::Database& db, const MatchFilter& f);

// Opening a match's game sheet: the PDF of the match row, else the one stored beside it, is written
// to `folder`/ZapisnikTemp.pdf and handed to `open` (the desktop's viewer).
enum class SheetOutcome {
    Opened,   // written and handed over
    NoSheet,  // neither place holds a PDF
    Failed,   // a PDF was there but could not be read, written or opened
};
struct SheetOpening {
    SheetOutcome outcome = SheetOutcome::NoSheet;
    QString path;   // the file written
    int source = 0; // 1: the match row, 2: the separate table
};
SheetOpening openGameSheet(db::Database& db, int matchId, const QString& folder,
                           const std::function<bool(const QString& path)>& open);

} // namespace dz::stats
