/*
 * Builds the scoring and penalty tables of the rostered players in two ways whose results should
 * compare equal. Both start from the grouped roster of rosterSelect, bound by rosterParams.
 * playerTablesReference queries goals and penalties per player. playerTables folds all counts into
 * one statement with grouped joins. Both emit rows in player-key order and then sort stably
 * through finish, so rows with equal values land alike.
 */
#include "stats/playerstats.h"

namespace dz::stats {

QStringList pointsFields()
{
    return {QStringLiteral("Ime Igraca"), QStringLiteral("Ekipa"), QStringLiteral("G"), QStringLiteral("A1"),
            QStringLiteral("A2"), QStringLiteral("P"), QStringLiteral("# Games")};
}

QStringList penaltyFields()
{
    return {QStringLiteral("Ime Igraca"), QStringLiteral("Ekipa"), QStringLiteral("Min")};
}

namespace {
// The roster grouped per player, without ordering; the name comes from the player's first roster row
// so that every computation of the same data names him alike.
QString rosterSelect(const Filter& f, bool goalkeepers)
{
    // The inner query counts each player's roster rows and takes his lowest roster key. Joining
    // back on that key supplies the name and team of his first row.
    QString sql = QStringLiteral(
        "SELECT r.IdIgrac, r.BrUtakmica, s.ImeIgrac, s.NazivEkipe FROM "
        "(SELECT `game_spisakigraca`.`IdIgrac`, COUNT(`game_spisakigraca`.`Id`) AS BrUtakmica, "
        "MIN(`game_spisakigraca`.`Id`) AS FirstId FROM `game_spisakigraca`"
        " INNER JOIN `utakmice` ON `utakmice`.`UtakmiceID` = `game_spisakigraca`.`IdUtakmice`"
        " WHERE ");
    if (goalkeepers)
        sql += QStringLiteral("`game_spisakigraca`.`Pozicija` = 'GK' AND ");
    sql += QStringLiteral("`utakmice`.`SezonaID` = :SezonaID AND `game_spisakigraca`.`ImeIgrac` LIKE :Ime");
    // The `>= 1` tests must stay identical to those in rosterParams, or a placeholder would go
    // unbound or a binding go unused.
    if (f.selectionId >= 1)
        sql += QStringLiteral(" and `utakmice`.`Selekcija` = :SelekcijaID ");
    if (f.leagueId >= 1)
        sql += QStringLiteral(" and `utakmice`.`Liga` = :LigaID");
    sql += QStringLiteral(" GROUP BY `game_spisakigraca`.`IdIgrac`) r"
                          " INNER JOIN `game_spisakigraca` s ON s.`Id` = r.FirstId");
    return sql;
}

// P is the plain sum: 3 goals, 2 first and 1 second assists give 6.
std::vector<QVariant> pointsRow(const QVariant& name, const QVariant& team, int g, int a1, int a2, int games)
{
    return {cutText(name), cutText(team), g, a1, a2, g + a1 + a2, games};
}

// Both tables sort descending and stably, so equal totals keep the player-key order of the roster.
void finish(PlayerTables& t)
{
    sortTable(t.points, QStringLiteral("P"), true);
    sortTable(t.penalties, QStringLiteral("Min"), true);
}

PlayerTables emptyTables()
{
    PlayerTables t;
    t.points.fields = pointsFields();
    t.penalties.fields = penaltyFields();
    return t;
}
} // namespace

QString rosterSql(const Filter& f, bool goalkeepers)
{
    return rosterSelect(f, goalkeepers) + QStringLiteral(" ORDER BY r.IdIgrac");
}

db::Params rosterParams(const Filter& f)
{
    // The name is wrapped in `%` for a substring match; an empty name matches every player.
    db::Params p{{QStringLiteral("SezonaID"), f.seasonId},
                 {QStringLiteral("Ime"), QStringLiteral("%") + f.name + QStringLiteral("%")}};
    if (f.selectionId >= 1)
        p.insert(QStringLiteral("SelekcijaID"), f.selectionId);
    if (f.leagueId >= 1)
        p.insert(QStringLiteral("LigaID"), f.leagueId);
    return p;
}

PlayerTables playerTablesReference(db::Database& db, const Filter& f, const Progress& progress)
{
    PlayerTables t = emptyTables();
    const db::Result roster = db.run(rosterSql(f, false), rosterParams(f));
    t.status = roster;
    t.status.rows = {};
    if (!roster)
        return t;
    progress.start(roster.rows.rowCount());
    // Columns are looked up by name here, while playerTables reads its own result by position.
    const int cId = roster.rows.indexOf(QStringLiteral("IdIgrac")), cGames = roster.rows.indexOf(QStringLiteral("BrUtakmica"));
    const int cName = roster.rows.indexOf(QStringLiteral("ImeIgrac")), cTeam = roster.rows.indexOf(QStringLiteral("NazivEkipe"));
    for (int r = 0; r < roster.rows.rowCount(); ++r) {
        progress.advance();
        const QVariant player = roster.rows.value(r, cId);
        const db::Params p{{QStringLiteral("IdIgrac"), player}};
        const db::Result goals = db.run(
            QStringLiteral("SELECT `game_golovi`.`IdS`,  `game_golovi`.`IdA1`,  `game_golovi`.`IdA2`"
                           " FROM  `game_golovi`"
                           " WHERE (`game_golovi`.`IdS` = :IdIgrac) OR (`game_golovi`.`IdA1` = :IdIgrac)"
                           " OR (`game_golovi`.`IdA2` = :IdIgrac)"),
            p);
        if (goals) {
            int g = 0, a1 = 0, a2 = 0;
            for (int i = 0; i < goals.rows.rowCount(); ++i) {
                // Each column is tested on its own, so a goal row naming the player in two columns
                // adds to both counts. Null keys never match.
                const auto is = [&](int c) {
                    const QVariant v = goals.rows.value(i, c);
                    return !v.isNull() && !player.isNull() && v.toLongLong() == player.toLongLong();
                };
                g += is(0);
                a1 += is(1);
                a2 += is(2);
            }
            // A failed goals statement drops only this player's scoring row; his penalty row is
            // still attempted.
            t.points.rows.push_back(pointsRow(roster.rows.value(r, cName), roster.rows.value(r, cTeam), g, a1, a2,
                                              roster.rows.value(r, cGames).toInt()));
        }
        const db::Result pens = db.run(
            QStringLiteral("SELECT `game_kazne`.`Min` FROM  `game_kazne` WHERE (`game_kazne`.`IdK` = :IdIgrac)"), p);
        if (pens) {
            int minutes = 0;
            // Null minutes add zero, so a player with no penalties still gets a row showing 0.
            for (int i = 0; i < pens.rows.rowCount(); ++i)
                minutes += pens.rows.value(i, 0).toInt();
            t.penalties.rows.push_back(
                {cutText(roster.rows.value(r, cName)), cutText(roster.rows.value(r, cTeam)), minutes});
        }
    }
    finish(t);
    return t;
}

PlayerTables playerTables(db::Database& db, const Filter& f, const Progress& progress)
{
    PlayerTables t = emptyTables();
    // Goals, first and second assists and penalty minutes are each counted per player over the whole
    // table in one grouped pass along its player index (no per-player lookups), then limited to the
    // rostered players by joining the roster.
    QString counts;
    // Each column gets its own grouped count, joined under the alias c<column> (cIdS, cIdA1,
    // cIdA2) that the select list names.
    for (const char* column : {"IdS", "IdA1", "IdA2"})
        counts += QStringLiteral(" LEFT JOIN (SELECT %1 AS pid, COUNT(*) AS n FROM game_golovi WHERE %1 IS NOT NULL"
                                 " GROUP BY %1) c%1 ON c%1.pid = r.IdIgrac")
                      .arg(QLatin1String(column));
    const QString sql =
        QStringLiteral("WITH r AS (") + rosterSelect(f, false) +
        QStringLiteral(
            ") SELECT r.IdIgrac, r.BrUtakmica, r.ImeIgrac, r.NazivEkipe,"
            " CAST(COALESCE(cIdS.n, 0) AS SIGNED) AS G, CAST(COALESCE(cIdA1.n, 0) AS SIGNED) AS A1,"
            " CAST(COALESCE(cIdA2.n, 0) AS SIGNED) AS A2, CAST(COALESCE(k.Mins, 0) AS SIGNED) AS Mins"
            " FROM r") +
        counts +
        QStringLiteral(" LEFT JOIN (SELECT kk.IdK AS pid, SUM(kk.`Min`) AS Mins FROM game_kazne kk"
                       "   WHERE kk.IdK IS NOT NULL GROUP BY kk.IdK) k ON k.pid = r.IdIgrac"
                       " ORDER BY r.IdIgrac");
    const db::Result res = db.run(sql, rosterParams(f));
    t.status = res;
    t.status.rows = {};
    if (!res)
        return t;
    // The whole computation is one progress step, reported after the rows are built.
    progress.start(1);
    const db::Rows& rows = res.rows;
    // Result columns by position: 0 key, 1 games, 2 name, 3 team, 4 G, 5 A1, 6 A2, 7 penalty
    // minutes.
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QVariant name = rows.value(r, 2), team = rows.value(r, 3);
        t.points.rows.push_back(pointsRow(name, team, rows.value(r, 4).toInt(), rows.value(r, 5).toInt(),
                                          rows.value(r, 6).toInt(), rows.value(r, 1).toInt()));
        t.penalties.rows.push_back({cutText(name), cutText(team), rows.value(r, 7).toInt()});
    }
    progress.advance();
    finish(t);
    return t;
}

} // namespace dz::stats
