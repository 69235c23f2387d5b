#pragma once

#include "db/database.h"
#include "stats/stattable.h"

#include <QLocale>

namespace dz::stats {

// Goalkeeper table ("Id", "Ime Igraca", "Ekipa", "TOI", "SOG", "GR", "GAA", "NoS", "Sav", "GamesPlayed",
// "NoGameSheet"), sorted by save percentage, highest first. Playing time, goals against and saves count
// from every match; "NoGameSheet" counts the goalkeeper's roster rows in the filtered matches.
// Bad data of one goalkeeper (a playing time that is not minutes and seconds, a missing shots or goals
// figure) stops his sums where it occurs; the others are unaffected.
struct GoalieTable {
    db::Result status;
    Table table;
};

GoalieTable goalieTableReference(db::Database& db, const Filter& f, const QLocale& locale = QLocale(),
                                 const Progress& progress = {});
GoalieTable goalieTable(db::Database& db, const Filter& f, const QLocale& locale = QLocale(),
                        const Progress& progress = {});

QStringList goalieFields();

} // namespace dz::stats
