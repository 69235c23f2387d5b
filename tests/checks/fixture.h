/*
 * Three loaders fill a fresh TestDb with fixed rows for the checks tests, around the match day 15
 * March 2026 in season 2. Each loader runs its INSERT statements in order, stops at the first one
 * that fails, and returns that error followed by the failing statement. It returns an empty string
 * when every statement succeeded. The CLI tests build a new TestDb for each test, call exactly one
 * loader on it, and compare the result with an empty QString, so the returned text appears in the
 * failure message.
 */
#pragma once

// A small registry around the match day 15 March 2026 (season 2, begun 1 September 2025): one player per
// reason of the match-day verdict, medicals and officials' cards at the radar's boundaries, and players
// entered twice under spelling variants.
#include "support/testdb.h"

#include <QStringList>

namespace dz::test {

// Of the nine players, ids 1-6 and 9 are HK Sever in season 2. Player 7 has only a season-1 status
// and player 8 plays for HK Jug, so the team-1 report on 15 March counts 7 players, which is the
// count the CLI tests check.
inline QString loadChecksFixture(TestDb& db)
{
    // Boundary cases sit on either side of the match day. Player 3's suspension ends on 14 March
    // and player 4's on 15 March, and the tests expect Dragic to be reported as suspended. Player
    // 3's medical ends on the match day itself, while player 9's starts the day after. Player 9,
    // born in 2004, is also placed in the U18 selection, whose age range is 15-18. Player 6 is the
    // only one in selection 2, with no fitness, no insurance, no photo and no licence number.
    const QStringList sql{
        "INSERT INTO sezona (Id, Sezona, Pocetak, Aktiv, Visible) VALUES (1, '2024/25', '2024-09-01', 0, 1), "
        "(2, '2025/26', '2025-09-01', 1, 1), (3, '2026/27', '2026-09-01', 0, 0)",
        "INSERT INTO liga (Id, Ime, Skracenica) VALUES (1, 'Liga', 'L1')",
        "INSERT INTO timovi (TimID, Naziv) VALUES (1, 'HK Sever'), (2, 'HK Jug'), (3, 'HK Istok')",
        "INSERT INTO selekcije (SelekcijaID, Naziv, Skracenica, Liga, OgranicenjeGodine_OD, OgranicenjeGodine_DO) "
        "VALUES (1, 'Juniori', 'U18', 1, 15, 18), (2, 'Seniori', 'SEN', 1, NULL, 60)",
        // Match-day players of HK Sever (club 1), season 2.
        "INSERT INTO igraci (IgracID, Ime, Prezime, BrojTK, BrojLicence, DatumRodjenja) VALUES "
        "(1, 'Ana', 'Avramovic', 'TK1', 'L1', '2009-05-05'), (2, 'Boris', 'Bojic', 'TK2', 'L2', '2009-05-05'), "
        "(3, 'Cane', 'Cvetic', 'TK3', 'L3', '2009-05-05'), (4, 'Dane', 'Dragic', 'TK4', 'L4', '2009-05-05'), "
        "(5, 'Eva', 'Eric', 'TK5', 'L5', '2009-05-05'), (6, 'Filip', 'Filipovic', 'TK6', NULL, '1990-01-01'), "
        "(7, 'Goran', 'Gajic', 'TK7', 'L7', '2008-01-01'), (8, 'Hana', 'Hadzic', 'TK8', 'L8', '2009-05-05'), "
        "(9, 'Ivo', 'Ilic', 'TK9', 'L9', '2004-01-01')",
        "INSERT INTO igracistatus (IgracID, SezonaID, IdTima, Liga, IdSelekcije, Suspendovan, SuspendDo, "
        "PolisaOsiguranja) VALUES (1, 2, 1, 1, 1, 0, NULL, 1), (2, 2, 1, 1, 1, 0, NULL, 1), "
        "(3, 2, 1, 1, 1, 1, '2026-03-14', 1), (4, 2, 1, 1, 1, 1, '2026-03-15', 1), (5, 2, 1, 1, 1, 0, NULL, 1), "
        "(6, 2, 1, 1, 2, 0, NULL, 0), (7, 1, 1, 1, 1, 0, NULL, 0), (8, 2, 2, 1, 1, 0, NULL, 1), "
        "(9, 2, 1, 1, 1, 0, NULL, 1)",
        // Player 2's latest examination (the higher id) ended the day before, though an older one still runs.
        "INSERT INTO lekarskipregledi (LekarskiPregledID, IgracID, SezonaID, Sposoban, VaziOd, VaziDo) VALUES "
        "(1, 1, 2, 1, '2025-09-10', '2026-06-30'), (2, 2, 2, 1, '2025-09-10', '2026-06-30'), "
        "(3, 2, 2, 1, '2025-09-10', '2026-03-14'), (4, 3, 2, 1, '2025-09-10', '2026-03-15'), "
        "(5, 4, 2, 1, '2025-09-10', '2026-06-30'), (6, 5, 2, 1, '2025-09-10', '2026-06-30'), "
        "(7, 6, 2, 0, '2025-09-10', '2026-06-30'), (8, 8, 2, 1, '2025-09-10', '2026-06-30'), "
        "(9, 9, 2, 1, '2026-03-16', '2026-09-30')",
        // Player 5's latest transfer is outgoing and in force; the older incoming one no longer counts.
        "INSERT INTO transferigraca (TransferID, IgracID, OdlazniTransfer, TransfOd, TransfDo) VALUES "
        "(1, 5, 0, '2025-09-01', '2026-08-31'), (2, 5, 1, '2026-03-01', '2026-03-15')",
        "INSERT INTO slike (IgracID, Slika) VALUES (1, 'x'), (2, 'x'), (3, 'x'), (4, 'x'), (5, 'x'), (7, 'x'), "
        "(8, 'x'), (9, 'x')",
    };
    // The loop stops at the first error, so the later statements never run and the database holds
    // only the rows inserted before the failure.
    for (const QString& s : sql) {
        const QString e = db.exec(s);
        if (!e.isEmpty())
            return e + QStringLiteral(" in: ") + s;
    }
    // An empty QString means every insert succeeded, and that is the value the tests compare
    // against.
    return {};
}

// Medicals and cards around the reference day 15 March 2026 (season 2).
inline QString loadRadarFixture(TestDb& db)
{
    // The surname of each player encodes how far the card's end date lies from 15 March. For
    // example, Plus7 ends on 22 March and Plus40 ends on 24 April. Player 1 has two examinations:
    // the latest (id 2) ended on 14 March, and the older one runs to the end of the year. Player
    // 8's card has no end date, and player 9 has only a season-1 status. Players 10 and 11 belong
    // to teams 2 and 3. Coaches, referees and scorekeepers follow the same pattern, but only
    // coaches are tied to a team.
    const QStringList sql{
        "INSERT INTO sezona (Id, Sezona, Pocetak, Aktiv, Visible) VALUES (1, '2024/25', '2024-09-01', 0, 1), "
        "(2, '2025/26', '2025-09-01', 1, 1)",
        "INSERT INTO timovi (TimID, Naziv) VALUES (1, 'HK Sever'), (2, 'HK Jug'), (3, 'HK Istok')",
        "INSERT INTO igraci (IgracID, Ime, Prezime) VALUES (11, 'A', 'IstokPlus40'), (1, 'A', 'Minus1'), "
        "(2, 'A', 'Plus7'), (3, 'A', 'Plus8'), "
        "(4, 'A', 'Plus14'), (5, 'A', 'Plus15'), (6, 'A', 'Plus30'), (7, 'A', 'Plus31'), (8, 'A', 'BezKraja'), "
        "(9, 'A', 'ProslaSezona'), (10, 'A', 'JugPlus40')",
        "INSERT INTO igracistatus (IgracID, SezonaID, IdTima) VALUES (1, 2, 1), (2, 2, 1), (3, 2, 1), (4, 2, 1), "
        "(5, 2, 1), (6, 2, 1), (7, 2, 1), (8, 2, 1), (9, 1, 1), (10, 2, 2), (11, 2, 3)",
        // Player 1's older examination would still run: only the latest counts.
        "INSERT INTO lekarskipregledi (LekarskiPregledID, IgracID, Sposoban, VaziDo) VALUES (1, 1, 1, '2026-12-31'), "
        "(2, 1, 1, '2026-03-14'), (3, 2, 1, '2026-03-22'), (4, 3, 1, '2026-03-23'), (5, 4, 1, '2026-03-29'), "
        "(6, 5, 1, '2026-03-30'), (7, 6, 1, '2026-04-14'), (8, 7, 1, '2026-04-15'), (9, 8, 1, NULL), "
        "(10, 9, 1, '2026-03-01'), (11, 10, 1, '2026-04-24'), (12, 11, 1, '2026-04-24')",
        "INSERT INTO treneri (Ime, Prezime, Aktivan, VaziDo, TimId) VALUES ('T', 'TrenerPlus7', 1, '2026-03-22', 1), "
        "('T', 'TrenerNeaktivan', 0, '2026-03-16', 1), ('T', 'TrenerJug', 1, '2026-03-10', 2)",
        "INSERT INTO sudije (Ime, Prezime, Aktivan, VaziDo) VALUES ('S', 'SudijaPlus14', 1, '2026-03-29'), "
        "('S', 'SudijaPlus40', 1, '2026-04-24')",
        "INSERT INTO zapisnicari (Ime, Prezime, Aktivan, VaziDo) VALUES ('Z', 'ZapisnicarBezKartice', 1, NULL), "
        "('Z', 'ZapisnicarIstekao', 1, '2025-12-31')",
    };
    // The loop returns the first failing statement with its error, as in the other loaders.
    for (const QString& s : sql) {
        const QString e = db.exec(s);
        if (!e.isEmpty())
            return e + QStringLiteral(" in: ") + s;
    }
    return {};
}

// The same people entered twice under spelling variants, and namesakes who are different people.
inline QString loadDuplicateFixture(TestDb& db)
{
    // The players form five pairs. Pair 1/2 differs only in diacritics and has the same birth
    // date. Pair 3/4 has birth dates with day and month swapped (05-06 against 06-05). Pair 5/6
    // shares a name but has different birth years. Pair 7/8 shares a surname but has different
    // first names. Pair 9/10 has no birth date. The duplicates test expects only the first two
    // pairs to be reported.
    const QStringList sql{
        "INSERT INTO sezona (Id, Sezona, Pocetak, Aktiv, Visible) VALUES (1, '2025/26', '2025-09-01', 1, 1)",
        "INSERT INTO timovi (TimID, Naziv) VALUES (1, 'HK Sever'), (2, 'HK Jug')",
        "INSERT INTO igraci (IgracID, Ime, Prezime, BrojLicence, DatumRodjenja) VALUES "
        "(1, 'Bojan', 'Đorđević', 'L1', '2008-03-04'), (2, 'Bojan', 'Djordjevic', 'L2', '2008-03-04'), "
        "(3, 'Marko', 'Petrović', 'L3', '2009-05-06'), (4, 'Marko', 'Petrovic', NULL, '2009-06-05'), "
        "(5, 'Nikola', 'Jovanović', 'L5', '2010-01-01'), (6, 'Nikola', 'Jovanović', 'L6', '2011-01-01'), "
        "(7, 'Ana', 'Nikolić', 'L7', '2010-02-02'), (8, 'Iva', 'Nikolić', 'L8', '2010-02-02'), "
        "(9, 'Stefan', 'Marković', 'L9', NULL), (10, 'Stefan', 'Markovic', 'L10', NULL)",
        "INSERT INTO igracistatus (IgracID, SezonaID, IdTima) VALUES (1, 1, 1), (2, 1, 2), (3, 1, 1)",
    };
    for (const QString& s : sql) {
        const QString e = db.exec(s);
        if (!e.isEmpty())
            return e + QStringLiteral(" in: ") + s;
    }
    return {};
}

} // namespace dz::test
