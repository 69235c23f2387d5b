/*
 * Builds the goalkeeper table in two ways that are meant to give equal Tables.
 * goalieTableReference runs one roster statement, then two side statements and four slot
 * statements per goalkeeper. goalieTable runs three statements in total and groups their rows by
 * goalkeeper key in hashes. Both feed the rows into Sums in the same order: side A, then side B,
 * then slots A1, A2, B1, B2, each by row key. They then turn the Sums into one row per roster
 * entry and sort by "Sav".
 */
#include "stats/goaliestats.h"

#include "stats/playerstats.h"
#include "stats/timeonice.h"

#include <QHash>

namespace dz::stats {

QStringList goalieFields()
{
    return {QStringLiteral("Id"),  QStringLiteral("Ime Igraca"), QStringLiteral("Ekipa"),
            QStringLiteral("TOI"), QStringLiteral("SOG"),        QStringLiteral("GR"),
            QStringLiteral("GAA"), QStringLiteral("NoS"),        QStringLiteral("Sav"),
            QStringLiteral("GamesPlayed"), QStringLiteral("NoGameSheet")};
}

namespace {
// One goalkeeper's running sums; once `failed`, nothing more is added.
struct Sums {
    // Playing time is carried as text and extended through addTime; a failed addition leaves the
    // last good total.
    QString toi = QStringLiteral("00:00");
    int gr = 0, games = 0, shots = 0, goals = 0;
    bool failed = false;

    // Rows of one side of the per-match table: playing time and goals against.
    void addSide(const QList<std::pair<QVariant, QVariant>>& rows)
    {
        if (failed)
            return;
        // Every row of the side counts as a game up front, even if a later time in the same side
        // stops the time sums.
        games += int(rows.size());
        for (const auto& [minutes, against] : rows) {
            const auto t = addTime(toi, minutes.toString());
            if (!t) {
                failed = true;
                return;
            }
            toi = *t;
            gr += lenientInt(against);
        }
    }
    // One slot's shots and goals; `bad` when its sums stop at a missing figure.
    void addSlot(int slotShots, int slotGoals, bool bad)
    {
        if (failed)
            return;
        shots += slotShots;
        goals += slotGoals;
        // The bad slot's own partial figures are still added; `failed` then blocks every later
        // slot.
        failed = bad;
    }
};

std::vector<QVariant> goalieRow(const QVariant& id, const QVariant& name, const QVariant& team, const QVariant& sheets,
                                const Sums& s, const QLocale& locale)
{
    // With 30 shots and 3 goals, saves is 27, and "Sav" shows 90.00% in a locale whose decimal
    // mark is a point.
    const int saves = s.shots - s.goals;
    // "GR" and "GAA" both take the goals-against sum. "NoGameSheet" takes the roster's per-player
    // row count.
    return {id, cutText(name), cutText(team), cutText(s.toi), s.shots, s.gr, s.gr, saves,
            cutText(savePercent(saves, s.shots, locale), 10), s.games, sheets.toInt()};
}

// The slot order is also the order of the column triples in goalieTable's shot statement.
const char* const SlotNames[] = {"A1", "A2", "B1", "B2"};

GoalieTable emptyTable()
{
    GoalieTable g;
    g.table.fields = goalieFields();
    return g;
}
} // namespace

GoalieTable goalieTableReference(db::Database& db, const Filter& f, const QLocale& locale, const Progress& progress)
{
    GoalieTable out = emptyTable();
    const db::Result roster = db.run(rosterSql(f, true), rosterParams(f));
    out.status = roster;
    out.status.rows = {};
    if (!roster)
        return out;
    progress.start(roster.rows.rowCount());
    for (int r = 0; r < roster.rows.rowCount(); ++r) {
        progress.advance();
        // Roster column 0 is the player key (IdIgrac); 1, 2 and 3 are the row count, the name and
        // the team.
        const db::Params p{{QStringLiteral("IdGolman"), roster.rows.value(r, 0)}};
        Sums s;
        for (const char* side : {"A", "B"}) {
            const QString sql = QStringLiteral("SELECT `game_statgolman`.`Min%1`,`game_statgolman`.`GA%1` FROM "
                                               "`game_statgolman` WHERE (`game_statgolman`.`IdGK%1` = :IdGolman) "
                                               "ORDER BY `game_statgolman`.`Id`")
                                    .arg(QLatin1String(side));
            // Once side A has failed, side B's statement is not run at all.
            if (s.failed)
                break;
            const db::Result rows = db.run(sql, p);
            if (!rows) {
                s.failed = true;
                break;
            }
            QList<std::pair<QVariant, QVariant>> pairs;
            for (int i = 0; i < rows.rows.rowCount(); ++i)
                pairs.append({rows.rows.value(i, 0), rows.rows.value(i, 1)});
            s.addSide(pairs);
        }
        for (const char* slot : SlotNames) {
            if (s.failed)
                break;
            const QString sql = QStringLiteral("SELECT `GK%1Sutevi`, `GK%1Golovi` FROM `game_odbrane` "
                                               "WHERE `IdGK%1` = :IdGolman AND `Trecina` <> 'Total' ORDER BY `Id`")
                                    .arg(QLatin1String(slot));
            const db::Result rows = db.run(sql, p);
            if (!rows) {
                s.failed = true;
                break;
            }
            for (int i = 0; i < rows.rows.rowCount() && !s.failed; ++i) {
                const QVariant shots = rows.rows.value(i, 0), goals = rows.rows.value(i, 1);
                // A missing shots figure stops the sums before adding; a missing goals figure
                // stops them after that row's shots are added, as in goalieTable.
                if (shots.isNull()) {
                    s.failed = true;
                    break;
                }
                s.shots += shots.toInt();
                if (goals.isNull()) {
                    s.failed = true;
                    break;
                }
                s.goals += goals.toInt();
            }
        }
        // The row is added even when a statement failed, with the sums reached so far.
        out.table.rows.push_back(goalieRow(roster.rows.value(r, 0), roster.rows.value(r, 2), roster.rows.value(r, 3),
                                           roster.rows.value(r, 1), s, locale));
    }
    // The sort is stable, so goalkeepers with equal percentages keep the roster's player-key
    // order.
    sortTable(out.table, QStringLiteral("Sav"), true);
    return out;
}

GoalieTable goalieTable(db::Database& db, const Filter& f, const QLocale& locale, const Progress& progress)
{
    GoalieTable out = emptyTable();
    const db::Params params = rosterParams(f);
    // The three steps are the three statements, whatever the roster size.
    progress.start(3);
    const db::Result roster = db.run(rosterSql(f, true), params);
    progress.advance();
    // The per-match and per-slot rows are read for every goalkeeper and matched to the roster here:
    // both tables are small next to the roster, and a join with the roster would evaluate it again.
    // Per-match playing times in the order the sums take them: side A before side B, by row key.
    const db::Result sides =
        roster ? db.run(QStringLiteral("SELECT sg.IdGKA AS k, 0 AS side, sg.Id, sg.MinA AS M, sg.GAA AS GA"
                                       " FROM game_statgolman sg WHERE sg.IdGKA IS NOT NULL"
                                       " UNION ALL SELECT sg.IdGKB, 1, sg.Id, sg.MinB, sg.GAB"
                                       " FROM game_statgolman sg WHERE sg.IdGKB IS NOT NULL"
                                       " ORDER BY k, side, Id"))
               : roster;
    progress.advance();
    // The shot rows of every slot in row-key order; each goalkeeper's slot sums stop at its first row
    // with a missing figure (that row's shots still count when only its goals are missing). Summing
    // here costs a fraction of a windowed statement over the four slots.
    QString slotColumns;
    for (const char* slot : SlotNames)
        slotColumns += QStringLiteral(", od.IdGK%1, od.GK%1Sutevi, od.GK%1Golovi").arg(QLatin1String(slot));
    const db::Result saves =
        sides ? db.run(QStringLiteral("SELECT od.Id") + slotColumns +
                       QStringLiteral(" FROM game_odbrane od WHERE od.Trecina <> 'Total' ORDER BY od.Id"))
              : sides;
    progress.advance();
    // A failed roster passes its own result into `sides` and then into `saves`, so the status is
    // always the first failure. On any failure the table stays empty.
    out.status = saves;
    out.status.rows = {};
    if (!saves)
        return out;

    // Rows arrive ordered by key, side and Id, so each list gets the order the reference
    // computation reads per side.
    QHash<qlonglong, std::array<QList<std::pair<QVariant, QVariant>>, 2>> perSide;
    for (int i = 0; i < sides.rows.rowCount(); ++i)
        perSide[sides.rows.value(i, 0).toLongLong()][sides.rows.value(i, 1).toInt()].append(
            {sides.rows.value(i, 3), sides.rows.value(i, 4)});
    struct Slot {
        int shots = 0, goals = 0;
        bool bad = false;
    };
    QHash<qlonglong, std::array<Slot, 4>> perSlot;
    for (int i = 0; i < saves.rows.rowCount(); ++i) {
        for (int k = 0; k < 4; ++k) {
            // Slot k's key, shots and goals sit at columns 1+3k, 2+3k and 3+3k; for B1 (k=2) that
            // is 7, 8 and 9.
            const QVariant id = saves.rows.value(i, 1 + 3 * k);
            if (id.isNull())
                continue;
            Slot& s = perSlot[id.toLongLong()][k];
            if (s.bad)
                continue;
            const QVariant shots = saves.rows.value(i, 2 + 3 * k), goals = saves.rows.value(i, 3 + 3 * k);
            // Shots are added even when null (as zero) before the row marks the slot bad, matching
            // the reference's handling of a missing goals figure.
            s.shots += shots.toInt();
            if (shots.isNull() || goals.isNull())
                s.bad = true;
            else
                s.goals += goals.toInt();
        }
    }
    for (int r = 0; r < roster.rows.rowCount(); ++r) {
        const QVariant id = roster.rows.value(r, 0);
        Sums s;
        // A roster row without a key gets all-zero sums.
        if (!id.isNull()) {
            // A key missing from the hash yields empty lists, so the goalkeeper gets zero games
            // and "00:00".
            const auto side = perSide.value(id.toLongLong());
            s.addSide(side[0]);
            s.addSide(side[1]);
            const auto slot = perSlot.value(id.toLongLong());
            for (const Slot& x : slot)
                s.addSlot(x.shots, x.goals, x.bad);
        }
        out.table.rows.push_back(
            goalieRow(id, roster.rows.value(r, 2), roster.rows.value(r, 3), roster.rows.value(r, 1), s, locale));
    }
    sortTable(out.table, QStringLiteral("Sav"), true);
    return out;
}

} // namespace dz::stats
