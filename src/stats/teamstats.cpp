/*
 * Builds club standings tables from the `timovi` clubs and `utakmice` matches tables in two ways
 * that share the same headings, row layout and final sort. teamTableReference reads the matching
 * clubs, then runs one match query per club and adds up a Standing in C++. teamTable gets the same
 * sums from one grouped SQL query. In both, a club is left out when its side of any match lacks
 * points or goals. The status carries the outcome of the first query without its rows.
 */
#include "stats/teamstats.h"

namespace dz::stats {

// The nine headings, in the same order as the values teamRow returns.
QStringList teamFields()
{
    return {QStringLiteral("Ekipa"),   QStringLiteral("Games"),   QStringLiteral("WIN"),
            QStringLiteral("WINOVT"),  QStringLiteral("LOST"),    QStringLiteral("LOSTOVT"),
            QStringLiteral("GDF"),     QStringLiteral("GF:GA"),   QStringLiteral("Points")};
}

namespace {
// Running totals for one club. Goals for and against stay apart so that the difference and the "GF
// : GA" text can both be derived from them.
struct Standing {
    int games = 0, win = 0, winOvt = 0, lost = 0, lostOvt = 0, gf = 0, ga = 0, points = 0;
};

// Builds one table row. For example, gf 10 and ga 7 give a GDF of 3 and the text "10 : 7".
std::vector<QVariant> teamRow(const QVariant& club, const Standing& s)
{
    return {cutText(club), s.games, s.win, s.winOvt, s.lost, s.lostOvt, s.gf - s.ga,
            cutText(QStringLiteral("%1 : %2").arg(s.gf).arg(s.ga)), s.points};
}

// Named parameters shared by the per-club query and the grouped query, so both select matches of
// the same season, selection and league.
db::Params matchParams(const Filter& f)
{
    return {{QStringLiteral("IdSezona"), f.seasonId},
            {QStringLiteral("IdSelekcija"), f.selectionId},
            {QStringLiteral("IdLiga"), f.leagueId}};
}

// Wraps the filter name for LIKE so that it matches anywhere in the club name.
QString namePattern(const Filter& f)
{
    return QStringLiteral("%") + f.name + QStringLiteral("%");
}

// The null check keeps an empty result column from matching club key 0, since a null QVariant
// converts to 0.
bool same(const QVariant& v, qlonglong key)
{
    return !v.isNull() && v.toLongLong() == key;
}
} // namespace

TeamTable teamTableReference(db::Database& db, const Filter& f, const Progress& progress)
{
    // One club query, then one match query per club; progress advances once per club.
    TeamTable out;
    out.table.fields = teamFields();
    const db::Result clubs = db.run(QStringLiteral("SELECT TimID,Naziv FROM `timovi` where Naziv like :Naziv ORDER BY TimID"),
                                    {{QStringLiteral("Naziv"), namePattern(f)}});
    // The result keeps the clubs query's outcome, but its rows are cleared because the table rows
    // replace them.
    out.status = clubs;
    out.status.rows = {};
    if (clubs) {
        progress.start(clubs.rows.rowCount());
        db::Params p = matchParams(f);
        for (int c = 0; c < clubs.rows.rowCount(); ++c) {
            progress.advance();
            const qlonglong club = clubs.rows.value(c, 0).toLongLong();
            // The same parameter set is reused, with the club key set to each club in turn.
            p.insert(QStringLiteral("IdTima"), club);
            const db::Result m = db.run(
                QStringLiteral("SELECT WIN,LOST,OVTW,OVTL,PointHOME,PointAWAY,Domacin,Gost,RezDom,RezGosti FROM "
                               "`utakmice` where (Domacin = :IdTima or Gost = :IdTima) and SezonaID = :IdSezona "
                               " and Selekcija = :IdSelekcija  and Liga = :IdLiga "),
                p);
            // A failed or empty match query drops only this club; the status still shows the clubs
            // query as it was.
            if (!m || m.rows.isEmpty())
                continue;
            Standing s;
            bool bad = false;
            for (int i = 0; i < m.rows.rowCount() && !bad; ++i) {
                const auto v = [&](const char* col) { return m.rows.value(i, QLatin1String(col)); };
                // WIN, LOST, OVTW and OVTL hold a club key, so each adds 1 only when it equals
                // this club.
                s.win += same(v("WIN"), club);
                s.lost += same(v("LOST"), club);
                s.winOvt += same(v("OVTW"), club);
                s.lostOvt += same(v("OVTL"), club);
                // The home side takes PointHOME and scores RezDom for, RezGosti against; the away
                // side mirrors this. For example, club 7 away in a match ending 3:2 with PointAWAY
                // 0 adds gf 2, ga 3 and 0 points.
                for (const auto& [side, pts, forCol, againstCol] :
                     {std::tuple{"Domacin", "PointHOME", "RezDom", "RezGosti"},
                      std::tuple{"Gost", "PointAWAY", "RezGosti", "RezDom"}}) {
                    if (!same(v(side), club))
                        continue;
                    // One missing value on the club's own side drops the whole club; the flag also
                    // ends the outer row loop.
                    if (v(pts).isNull() || v(forCol).isNull() || v(againstCol).isNull()) {
                        bad = true;
                        break;
                    }
                    s.points += v(pts).toInt();
                    s.gf += v(forCol).toInt();
                    s.ga += v(againstCol).toInt();
                }
            }
            if (bad)
                continue;
            // Games is the number of match rows found for the club.
            s.games = m.rows.rowCount();
            out.table.rows.push_back(teamRow(clubs.rows.value(c, 1), s));
        }
    }
    // Sorts the rows on the Points column.
    sortTable(out.table, QStringLiteral("Points"), true);
    return out;
}

TeamTable teamTable(db::Database& db, const Filter& f, const Progress& progress)
{
    // Single-query version: progress counts one step for the whole query.
    TeamTable out;
    out.table.fields = teamFields();
    db::Params p = matchParams(f);
    p.insert(QStringLiteral("Naziv"), namePattern(f));
    progress.start(1);
    // Conditional sum of one value. COALESCE turns an empty sum into 0 and the CAST makes it an
    // integer column, so toInt reads it directly.
    const auto sum = [](const QString& cond, const QString& value) {
        return QStringLiteral("CAST(COALESCE(SUM(CASE WHEN %1 THEN %2 ELSE 0 END), 0) AS SIGNED)").arg(cond, value);
    };
    const QString matchCols = QStringLiteral("m.WIN, m.LOST, m.OVTW, m.OVTL, m.PointHOME, m.PointAWAY, m.Domacin,"
                                             " m.Gost, m.RezDom, m.RezGosti");
    // u.c is the club a union row is counted for, so these tell whether that club played at home
    // or away.
    const QString home = QStringLiteral("u.Domacin = u.c"), away = QStringLiteral("u.Gost = u.c");
    const QString sql =
        QStringLiteral("SELECT t.TimID, t.Naziv, COUNT(*) AS Games, ") + sum(QStringLiteral("u.WIN = u.c"), "1") +
        QStringLiteral(" AS W, ") + sum(QStringLiteral("u.OVTW = u.c"), "1") + QStringLiteral(" AS WO, ") +
        sum(QStringLiteral("u.LOST = u.c"), "1") + QStringLiteral(" AS L, ") +
        sum(QStringLiteral("u.OVTL = u.c"), "1") + QStringLiteral(" AS LO, ") +
        sum(home, QStringLiteral("u.PointHOME")) + QStringLiteral(" + ") + sum(away, QStringLiteral("u.PointAWAY")) +
        QStringLiteral(" AS Points, ") + sum(home, QStringLiteral("u.RezDom")) + QStringLiteral(" + ") +
        sum(away, QStringLiteral("u.RezGosti")) + QStringLiteral(" AS GF, ") + sum(home, QStringLiteral("u.RezGosti")) +
        QStringLiteral(" + ") + sum(away, QStringLiteral("u.RezDom")) + QStringLiteral(" AS GA, ") +
        sum(QStringLiteral("(u.Domacin = u.c AND (u.PointHOME IS NULL OR u.RezDom IS NULL OR u.RezGosti IS NULL))"
                           " OR (u.Gost = u.c AND (u.PointAWAY IS NULL OR u.RezGosti IS NULL OR u.RezDom IS NULL))"),
            "1") +
        // Each match once per club it involves: as the home club, and as the away club unless that is
        // the home club too. Only the columns summed are taken (the match row holds the game sheet's PDF).
        QStringLiteral(" AS Bad FROM (SELECT m.Domacin AS c, ") + matchCols +
        QStringLiteral(" FROM `utakmice` m WHERE m.Domacin IS NOT NULL"
                       " AND m.SezonaID = :IdSezona AND m.Selekcija = :IdSelekcija AND m.Liga = :IdLiga"
                       " UNION ALL SELECT m.Gost, ") + matchCols +
        QStringLiteral(" FROM `utakmice` m WHERE m.Gost IS NOT NULL"
                       " AND NOT (m.Gost <=> m.Domacin)"
                       " AND m.SezonaID = :IdSezona AND m.Selekcija = :IdSelekcija AND m.Liga = :IdLiga) u"
                       " INNER JOIN `timovi` t ON t.TimID = u.c"
                       " WHERE t.Naziv LIKE :Naziv GROUP BY t.TimID, t.Naziv ORDER BY t.TimID");
    // Each union row is one match seen from one club. COUNT(*) per club is its games, and Bad
    // counts rows where the club's own side lacks points or goals, as in the per-club loop.
    const db::Result r = db.run(sql, p);
    out.status = r;
    out.status.rows = {};
    if (r) {
        for (int i = 0; i < r.rows.rowCount(); ++i) {
            // A nonzero Bad drops the club, as a missing value does in teamTableReference.
            if (r.rows.value(i, QStringLiteral("Bad")).toInt() != 0)
                continue;
            const auto v = [&](const char* col) { return r.rows.value(i, QLatin1String(col)).toInt(); };
            // The initializer order follows the Standing members: games, win, winOvt, lost,
            // lostOvt, gf, ga, points.
            Standing s{v("Games"), v("W"), v("WO"), v("L"), v("LO"), v("GF"), v("GA"), v("Points")};
            // Column 1 is t.Naziv, the club name.
            out.table.rows.push_back(teamRow(r.rows.value(i, 1), s));
        }
    }
    progress.advance();
    sortTable(out.table, QStringLiteral("Points"), true);
    return out;
}

} // namespace dz::stats
