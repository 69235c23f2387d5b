/*
 * Builds, from a seed, the SQL INSERT statements that fill the seven tables read by the statistics
 * code: clubs, matches, rosters, goals, penalties, goalkeeper times and per-period saves.
 * StatsSize sets the counts and whether flawed values are mixed in. Every random choice is drawn
 * from one generator in a fixed order, so the same seed and sizes always give the same statements.
 * Each row carries an explicit id, so the caller empties the tables named by statsTables before
 * running the statements.
 */
#pragma once

// Generated game-sheet data for the statistics: seasons, leagues and selections mixed, NULL keys and
// figures, empty and over-long names, goalkeepers in all four save slots, "Total" rows, ties.
#include <QRandomGenerator>
#include <QStringList>

namespace dz::test {

// The counts set loop bounds and the upper ends of id picks. Season, league, selection, club,
// player and goalkeeper ids run from 1 to their count.
struct StatsSize {
    int clubs = 6;
    int players = 24;
    int goalkeepers = 5;
    int matches = 12;
    int rosterPerMatch = 8;
    int goalsPerMatch = 4;
    int penaltiesPerMatch = 3;
    int seasons = 2;
    int leagues = 2;
    int selections = 3;
    bool flaws = true; // NULLs and unreadable figures now and then
};

inline QString sqlText(const QString& s)
{
    QString q = s;
    q.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

// INSERT statements (a few rows each) filling the tables the statistics read; the tables are expected empty.
inline QStringList statsDataset(quint32 seed, const StatsSize& n)
{
    QRandomGenerator rng(seed);
    // pick is inclusive at both ends, because bounded excludes its upper bound; pick(1, 6) returns
    // 1 to 6.
    const auto pick = [&](int lo, int hi) { return int(rng.bounded(lo, hi + 1)); };
    // With flaws off, && short-circuits, so chance returns false without drawing a random number.
    const auto chance = [&](int percent) { return n.flaws && int(rng.bounded(100)) < percent; };
    const auto num = [](qint64 v) { return QString::number(v); };
    const auto orNull = [&](const QString& v, int percent) { return chance(percent) ? QStringLiteral("NULL") : v; };
    // Names include an empty one, one with an apostrophe and one with % and _. Club names include
    // an empty one and Partizan twice.
    const QStringList names{QStringLiteral("Petar Petrović"), QStringLiteral("Ana"), QString(),
                            QStringLiteral("Đorđe Šćekić-Žarković Mladji"), QStringLiteral("O'Brien"),
                            QStringLiteral("Marko Marković"), QStringLiteral("Jovan 100%_x")};
    const QStringList clubNames{QStringLiteral("Crvena Zvezda"), QStringLiteral("Partizan"), QString(),
                                QStringLiteral("Hokejaški klub Vojvodina Novi Sad"), QStringLiteral("Beostar"),
                                QStringLiteral("Partizan")};
    QStringList out;
    QStringList rows;
    // Emits one multi-row INSERT for the rows collected so far and clears them. An empty batch
    // emits nothing.
    const auto flush = [&](const QString& head) {
        if (!rows.isEmpty())
            out << head + rows.join(QLatin1Char(','));
        rows.clear();
    };
    // Club c takes name (c - 1) mod 6, and from c = 7 on its id is appended, giving Crvena Zvezda7
    // for club 7. Clubs 3 and 6 keep the empty name and the repeated Partizan.
    for (int c = 1; c <= n.clubs; ++c) {
        rows << QStringLiteral("(%1,%2)").arg(c).arg(sqlText(clubNames[(c - 1) % clubNames.size()] +
                                                             (c > clubNames.size() ? num(c) : QString())));
        if (rows.size() >= 500)
            flush(QStringLiteral("INSERT INTO timovi (TimID, Naziv) VALUES "));
    }
    flush(QStringLiteral("INSERT INTO timovi (TimID, Naziv) VALUES "));

    // Players 1..players; the first `goalkeepers` of them play in goal.
    const auto player = [&]() { return chance(3) ? QStringLiteral("NULL") : num(pick(1, n.players)); };
    // player and goalie return NULL 3% and 5% of the time. Goalie ids 1..goalkeepers fall inside
    // the player range.
    const auto goalie = [&]() { return chance(5) ? QStringLiteral("NULL") : num(pick(1, n.goalkeepers)); };
    // The name is chosen by id mod 7, so id 0 from a NULL key gives Petar Petrović 0. An empty
    // base stays empty instead of becoming a bare number.
    const auto playerName = [&](int id) {
        const QString base = names[id % names.size()];
        return chance(4) ? QStringLiteral("NULL") : sqlText(base.isEmpty() ? base : base + QLatin1Char(' ') + num(id));
    };
    // Mostly valid mm:ss texts, plus one with no minutes, one past 60 minutes and a four-digit
    // text with no colon.
    const QStringList times{QStringLiteral("20:00"), QStringLiteral("45:30"), QStringLiteral("20:45"),
                            QStringLiteral(":45"),   QStringLiteral("60:00"), QStringLiteral("0:59"),
                            QStringLiteral("12:07"), QStringLiteral("2000")};
    // Under flaws, about 3% of times become NULL, an empty string or x1.
    const auto time = [&]() {
        if (chance(3))
            return chance(50) ? QStringLiteral("NULL") : sqlText(chance(50) ? QString() : QStringLiteral("x1"));
        return sqlText(times[pick(0, int(times.size()) - 1)]);
    };
    // Goals against is a quoted digit from 0 to 7. Under flaws it may be NULL, empty or n/a.
    const auto against = [&]() {
        if (chance(6))
            return chance(50) ? QStringLiteral("NULL") : sqlText(chance(50) ? QString() : QStringLiteral("n/a"));
        return sqlText(num(pick(0, 7)));
    };

    QStringList roster, goals, pens, keepers, saves;
    int rosterId = 0, goalId = 0, penId = 0, keeperId = 0, saveId = 0;
    for (int m = 1; m <= n.matches; ++m) {
        const int home = pick(1, n.clubs);
        // Away equals home about 5% of the time. The result columns draw from home, away, NULL or
        // any club, so they may name a club that did not play.
        const int away = chance(5) ? home : pick(1, n.clubs);
        const QString clubs[] = {num(home), num(away), QStringLiteral("NULL"), num(pick(1, n.clubs))};
        const auto someClub = [&]() { return clubs[pick(0, 3)]; };
        // An unplayed match has NULL in WIN, LOST, OVTW and OVTL and 0 in points and goals, and
        // each of those figures may still turn NULL.
        const bool played = !chance(10);
        rows << QStringLiteral("(%1,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11,%12,%13,%14,%15)")
                    .arg(m)
                    .arg(pick(1, n.seasons))
                    .arg(pick(1, n.leagues))
                    .arg(pick(1, n.selections))
                    .arg(chance(3) ? QStringLiteral("NULL") : num(home))
                    .arg(num(away))
                    .arg(played ? someClub() : QStringLiteral("NULL"))
                    .arg(played ? someClub() : QStringLiteral("NULL"))
                    .arg(played ? someClub() : QStringLiteral("NULL"))
                    .arg(played ? someClub() : QStringLiteral("NULL"))
                    .arg(orNull(num(played ? pick(0, 3) : 0), 4))
                    .arg(orNull(num(played ? pick(0, 3) : 0), 4))
                    .arg(orNull(num(played ? pick(0, 9) : 0), 4))
                    .arg(orNull(num(played ? pick(0, 9) : 0), 4))
                    .arg(QStringLiteral("'2024-10-01'"));
        // Match rows are flushed every 500. The other tables collect into their own lists and are
        // split into chunks at the end.
        if (rows.size() >= 500)
            flush(QStringLiteral("INSERT INTO utakmice (UtakmiceID, SezonaID, Liga, Selekcija, Domacin, Gost, WIN, "
                                 "LOST, OVTW, OVTL, PointHOME, PointAWAY, RezDom, RezGosti, Datum) VALUES "));
        for (int r = 0; r < n.rosterPerMatch; ++r) {
            // The first two roster entries are always goalkeeper slots tagged GK; later entries
            // are GK about 5% of the time. idn is 0 for a NULL key, so playerName still gets a
            // name.
            const bool inGoal = r < 2 || chance(5);
            const QString id = inGoal ? goalie() : player();
            const int idn = id == QLatin1String("NULL") ? 0 : id.toInt();
            roster << QStringLiteral("(%1,%2,%3,%4,%5,%6)")
                          .arg(++rosterId)
                          .arg(m)
                          .arg(id)
                          .arg(playerName(idn))
                          .arg(chance(3) ? QStringLiteral("NULL") : sqlText(clubNames[pick(0, 5)]))
                          .arg(inGoal ? QStringLiteral("'GK'") : (chance(50) ? QStringLiteral("'D'") : QStringLiteral("NULL")));
        }
        for (int g = 0; g < pick(0, n.goalsPerMatch); ++g) {
            const QString s = player();
            // The first assist is NULL about 20% of the time and sometimes the scorer again. The
            // second assist is NULL about 40% of the time.
            goals << QStringLiteral("(%1,%2,%3,%4,%5)")
                         .arg(++goalId)
                         .arg(m)
                         .arg(s)
                         .arg(chance(20) ? QStringLiteral("NULL") : (chance(10) ? s : player()))
                         .arg(chance(40) ? QStringLiteral("NULL") : player());
        }
        for (int k = 0; k < pick(0, n.penaltiesPerMatch); ++k)
            pens << QStringLiteral("(%1,%2,%3,%4)").arg(++penId).arg(m).arg(player()).arg(orNull(num(pick(1, 5) * 2), 5));
        // About 10% of matches get no goalkeeper time row. The others get a keeper, a time and
        // goals against for side A and for side B.
        if (!chance(10))
            keepers << QStringLiteral("(%1,%2,%3,%4,%5,%6,%7,%8)")
                           .arg(++keeperId)
                           .arg(m)
                           .arg(goalie())
                           .arg(time())
                           .arg(against())
                           .arg(goalie())
                           .arg(time())
                           .arg(against());
        // Four keys fill the save slots A1, A2, B1 and B2 in column order, and every period row of
        // the match reuses them. The second slot of each side is NULL about 60% of the time.
        const QString slotKeys[] = {goalie(), chance(60) ? QStringLiteral("NULL") : goalie(), goalie(),
                                    chance(60) ? QStringLiteral("NULL") : goalie()};
        for (const QString& period : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("Total"), QStringLiteral("OT")}) {
            // OT appears only about 30% of the time, and never with flaws off, since chance then
            // returns false.
            if (period == QLatin1String("OT") && !chance(30))
                continue;
            QString row = QStringLiteral("(%1,%2,%3").arg(++saveId).arg(m).arg(sqlText(period));
            for (const QString& key : slotKeys) {
                // A Total row claims 99 shots in every slot, whatever the periods hold. Goals are
                // drawn from 0 to min(shots, 4), so they never exceed a shots figure that is not
                // NULL.
                const int shots = period == QLatin1String("Total") ? 99 : pick(0, 15);
                row += QStringLiteral(",%1,%2,%3")
                           .arg(key)
                           .arg(orNull(num(shots), 2))
                           .arg(orNull(num(pick(0, qMin(shots, 4))), 2));
            }
            saves << row + QLatin1Char(')');
        }
    }
    // Flushes the last match rows. Club rows were flushed before, so the shared rows list holds
    // match rows only.
    flush(QStringLiteral("INSERT INTO utakmice (UtakmiceID, SezonaID, Liga, Selekcija, Domacin, Gost, WIN, LOST, "
                         "OVTW, OVTL, PointHOME, PointAWAY, RezDom, RezGosti, Datum) VALUES "));
    // Splits a list into INSERTs of at most 1000 rows each. An empty list emits nothing.
    const auto chunks = [&](const QStringList& all, const QString& head) {
        for (qsizetype i = 0; i < all.size(); i += 1000)
            out << head + all.mid(i, 1000).join(QLatin1Char(','));
    };
    chunks(roster, QStringLiteral("INSERT INTO game_spisakigraca (Id, IdUtakmice, IdIgrac, ImeIgrac, NazivEkipe, "
                                  "Pozicija) VALUES "));
    chunks(goals, QStringLiteral("INSERT INTO game_golovi (Id, IdUtakmice, IdS, IdA1, IdA2) VALUES "));
    chunks(pens, QStringLiteral("INSERT INTO game_kazne (Id, IdUtakmice, IdK, `Min`) VALUES "));
    chunks(keepers, QStringLiteral("INSERT INTO game_statgolman (Id, IdUtakmice, IdGKA, MinA, GAA, IdGKB, MinB, GAB) "
                                   "VALUES "));
    chunks(saves, QStringLiteral("INSERT INTO game_odbrane (Id, IdUtakmice, Trecina, IdGKA1, GKA1Sutevi, GKA1Golovi, "
                                 "IdGKA2, GKA2Sutevi, GKA2Golovi, IdGKB1, GKB1Sutevi, GKB1Golovi, IdGKB2, GKB2Sutevi, "
                                 "GKB2Golovi) VALUES "));
    // Statements come in table order: clubs, matches, roster, goals, penalties, goalkeeper times,
    // saves.
    return out;
}

inline QStringList statsTables()
{
    // The tables statsDataset writes, which are emptied before each dataset is loaded.
    return {QStringLiteral("timovi"),         QStringLiteral("utakmice"),   QStringLiteral("game_spisakigraca"),
            QStringLiteral("game_golovi"),    QStringLiteral("game_kazne"), QStringLiteral("game_statgolman"),
            QStringLiteral("game_odbrane")};
}

} // namespace dz::test
