/*
 * Builds the match-day statements and turns their rows into a report of eligibility verdicts.
 * readMatchDay and readPlayerMatchDay both start with readSeason, which picks the season with the
 * latest start on or before the day and fills the report header. Each then runs one player
 * statement and passes its rows to fill, which makes one entry per row and asks matchday::evaluate
 * for its verdict against the day and the season start. On failure the error text goes into the
 * report and ok stays false. matchDayColumns and matchDayCells turn a finished report into a table
 * in either language.
 */
#include "db/matchdaystatements.h"

#include <algorithm>

namespace dz::db {

namespace sql {

namespace {
// Everything a verdict reads; the examination and the transfer are each player's latest, as in the list.
QString columnsAndJoins()
{
    // The %1 is the FROM clause, so one column list and one set of joins serve both the club
    // statement, which starts from registrations, and the one-player statement, which starts from
    // the player. Each subquery takes the player's highest LekarskiPregledID and TransferID, so at
    // most one examination row and one transfer row join to each row.
    return QStringLiteral(
        "SELECT `igraci`.`IgracID`, `igraci`.`Ime`, `igraci`.`Prezime`, `igraci`.`BrojTK`, "
        "`igraci`.`DatumRodjenja`, `igraci`.`BrojLicence`, `igracistatus`.`Id` AS `StatusID`, "
        "`igracistatus`.`IdTima`, `timovi`.`Naziv` AS `Ekipa`, `selekcije`.`Naziv` AS `Selekcija`, "
        "`selekcije`.`Skracenica`, `selekcije`.`OgranicenjeGodine_OD`, `selekcije`.`OgranicenjeGodine_DO`, "
        "`igracistatus`.`Suspendovan`, `igracistatus`.`SuspendDo`, `igracistatus`.`PolisaOsiguranja`, "
        "`QL`.`LekarskiPregledID` AS `LekarskiID`, `QL`.`Sposoban`, `QL`.`VaziOd`, `QL`.`VaziDo`, "
        "`QT`.`OdlazniTransfer`, `QT`.`TransfOd`, `QT`.`TransfDo`, `slike`.`SlikeId` "
        "FROM %1 "
        "LEFT JOIN `timovi` ON `timovi`.`TimID` = `igracistatus`.`IdTima` "
        "LEFT JOIN `selekcije` ON `selekcije`.`SelekcijaID` = `igracistatus`.`IdSelekcije` "
        "LEFT JOIN `lekarskipregledi` `QL` ON `QL`.`LekarskiPregledID` = (SELECT MAX(`l`.`LekarskiPregledID`) "
        "FROM `lekarskipregledi` `l` WHERE `l`.`IgracID` = `igraci`.`IgracID`) "
        "LEFT JOIN `transferigraca` `QT` ON `QT`.`TransferID` = (SELECT MAX(`t`.`TransferID`) "
        "FROM `transferigraca` `t` WHERE `t`.`IgracID` = `igraci`.`IgracID`) "
        "LEFT JOIN `slike` ON `slike`.`IgracID` = `igraci`.`IgracID` ");
}
} // namespace

QString matchDaySeason()
{
    // Sorting Pocetak descending with LIMIT 1 gives the latest season starting on or before :Dan.
    // The Id tie-break fixes the pick when two seasons start on the same day. The subquery yields
    // NULL for Tim when no timovi row has TimID :Tim, and readSeason reads that NULL as an unknown
    // club.
    return QStringLiteral("SELECT `sezona`.`Id`, `sezona`.`Sezona`, `sezona`.`Pocetak`, "
                          "(SELECT `timovi`.`Naziv` FROM `timovi` WHERE `timovi`.`TimID` = :Tim) AS `Tim` "
                          "FROM `sezona` WHERE `sezona`.`Pocetak` <= :Dan "
                          "ORDER BY `sezona`.`Pocetak` DESC, `sezona`.`Id` DESC LIMIT 1");
}

QString matchDayPlayers(bool selection)
{
    // igracistatus drives the inner join, so only players registered to the club in that season
    // come back. The ORDER BY ends with the two ids, so players with equal names still come in a
    // fixed order.
    QString s = columnsAndJoins().arg(QStringLiteral(
                    "`igracistatus` INNER JOIN `igraci` ON `igraci`.`IgracID` = `igracistatus`.`IgracID`")) +
                QStringLiteral("WHERE `igracistatus`.`SezonaID` = :SezonaID AND `igracistatus`.`IdTima` = :Tim");
    // The condition and its :Selekcija parameter must go together; readMatchDay bases both on the
    // same test, selectionId > 0.
    if (selection)
        s += QStringLiteral(" AND `igracistatus`.`IdSelekcije` = :Selekcija");
    return s + QStringLiteral(" ORDER BY `igraci`.`Prezime`, `igraci`.`Ime`, `igraci`.`IgracID`, `igracistatus`.`Id`");
}

QString matchDayPlayer()
{
    // igraci comes first and the season condition sits in the LEFT JOIN's ON clause, not in WHERE.
    // A player with no registration in that season therefore still gives one row, with NULL status
    // columns, which fill turns into an unregistered entry.
    return columnsAndJoins().arg(QStringLiteral(
               "`igraci` LEFT JOIN `igracistatus` ON `igracistatus`.`IgracID` = `igraci`.`IgracID` "
               "AND `igracistatus`.`SezonaID` = :SezonaID")) +
           QStringLiteral("WHERE `igraci`.`IgracID` = :Id ORDER BY `igracistatus`.`Id`");
}

} // namespace sql

namespace {

// Returns a new report that carries only the error, so any header fields already set by readSeason
// are dropped and ok stays false.
MatchDayReport failure(const QString& text)
{
    MatchDayReport r;
    r.error = text;
    return r;
}

// The season of the day (and the club's name when asked); fills the report's header.
bool readSeason(Database& db, const QDate& day, int teamId, MatchDayReport& r, bool* teamFound = nullptr)
{
    // The day is stored before it is checked, so even a failed report says which day was asked
    // for.
    r.day = day;
    if (!day.isValid()) {
        r.error = QStringLiteral("invalid date");
        return false;
    }
    const Result s = db.run(sql::matchDaySeason(), {{QStringLiteral("Dan"), day}, {QStringLiteral("Tim"), teamId}});
    if (!s.ok) {
        r.error = s.error;
        return false;
    }
    // No row means the day comes before the start of every season.
    if (s.rows.isEmpty()) {
        r.error = QStringLiteral("no season begins on or before %1").arg(day.toString(Qt::ISODate));
        return false;
    }
    r.seasonId = s.rows.first(QStringLiteral("Id")).toInt();
    r.seasonName = s.rows.first(QStringLiteral("Sezona")).toString();
    r.seasonStart = s.rows.first(QStringLiteral("Pocetak")).toDate();
    r.team = s.rows.first(QStringLiteral("Tim")).toString();
    // Found is judged by a NULL Tim, not by an empty string.
    if (teamFound)
        *teamFound = !s.rows.first(QStringLiteral("Tim")).isNull();
    return true;
}

void fill(const Rows& rows, MatchDayReport& r)
{
    // Column positions are looked up by name once, before the loop, so each cell in the loop is
    // read by index.
    const auto col = [&rows](const char* name) { return rows.indexOf(QLatin1String(name)); };
    const int cId = col("IgracID"), cIme = col("Ime"), cPrezime = col("Prezime"), cTk = col("BrojTK"),
              cRod = col("DatumRodjenja"), cLic = col("BrojLicence"), cStatus = col("StatusID"), cTim = col("IdTima"),
              cEkipa = col("Ekipa"), cSel = col("Selekcija"), cSkr = col("Skracenica"),
              cOd = col("OgranicenjeGodine_OD"), cDo = col("OgranicenjeGodine_DO"), cSusp = col("Suspendovan"),
              cSuspDo = col("SuspendDo"), cPolisa = col("PolisaOsiguranja"), cLek = col("LekarskiID"),
              cSpos = col("Sposoban"), cVOd = col("VaziOd"), cVDo = col("VaziDo"), cOdl = col("OdlazniTransfer"),
              cTOd = col("TransfOd"), cTDo = col("TransfDo"), cSlike = col("SlikeId");
    r.players.reserve(rows.rowCount());
    for (int i = 0; i < rows.rowCount(); ++i) {
        const auto v = [&rows, i](int c) { return rows.value(i, c); };
        MatchDayEntry e;
        e.playerId = v(cId).toLongLong();
        e.firstName = v(cIme).toString();
        e.lastName = v(cPrezime).toString();
        e.brojTK = v(cTk).toString();
        e.birth = v(cRod).toDate();
        // StatusID is igracistatus.Id, which is NULL only when the LEFT JOIN of matchDayPlayer
        // found no registration. The club statement joins with INNER, so every row there counts as
        // registered.
        const bool registered = !v(cStatus).isNull();
        e.team = v(cEkipa).toString();
        // A registration whose club has no name (or lost its row) is still a registration.
        if (registered && e.team.isEmpty())
            e.team = QLatin1Char('#') + v(cTim).toString();
        // Example: a registration with IdTima 7 whose timovi row has no Naziv shows the team as
        // "#7". An unregistered row always ends with an empty team.
        if (!registered)
            e.team.clear();
        e.selection = v(cSkr).toString();
        e.selectionName = v(cSel).toString();
        // The row copies the licence list's fields so evaluate can judge from them. ekipa and
        // skracenica take the team and selection already adjusted above.
        eligibility::ListRow& row = e.data.row;
        row.ekipa = e.team;
        row.lekarskiId = v(cLek);
        row.sposoban = v(cSpos);
        row.vaziOd = v(cVOd);
        row.vaziDo = v(cVDo);
        row.suspendovan = v(cSusp);
        row.odlazniTransfer = v(cOdl);
        row.transfOd = v(cTOd);
        row.transfDo = v(cTDo);
        row.polisaOsiguranja = v(cPolisa);
        row.skracenica = e.selection;
        row.ogranicenjeOd = v(cOd);
        row.ogranicenjeDo = v(cDo);
        row.datumRodjenja = v(cRod);
        row.slikeId = v(cSlike);
        e.data.suspendDo = v(cSuspDo);
        e.data.brojLicence = v(cLic).toString();
        // The verdict uses the report's day and season start, which readSeason set before fill
        // runs.
        e.verdict = matchday::evaluate(e.data, r.day, r.seasonStart);
        r.players.push_back(std::move(e));
    }
}

} // namespace

bool MatchDayReport::allMayPlay() const
{
    // True for an empty report, since zero players means zero barred.
    return barredCount() == 0;
}

int MatchDayReport::barredCount() const
{
    return int(std::count_if(players.begin(), players.end(), [](const MatchDayEntry& e) { return !e.verdict.mayPlay; }));
}

MatchDayReport readMatchDay(Database& db, int teamId, const QDate& day, int selectionId)
{
    MatchDayReport r;
    bool teamFound = false;
    // readSeason has already written its error into r, so r is returned as it is.
    if (!readSeason(db, day, teamId, r, &teamFound))
        return r;
    // This is checked after the season, so a day before every season is reported ahead of an
    // unknown club.
    if (!teamFound)
        return failure(QStringLiteral("no team with id %1").arg(teamId));
    Params p{{QStringLiteral("SezonaID"), r.seasonId}, {QStringLiteral("Tim"), teamId}};
    if (selectionId > 0)
        p.insert(QStringLiteral("Selekcija"), selectionId);
    const Result rows = db.run(sql::matchDayPlayers(selectionId > 0), p);
    if (!rows.ok)
        return failure(rows.error);
    // fill appends to players, and r keeps the header that readSeason set.
    fill(rows.rows, r);
    r.ok = true;
    return r;
}

MatchDayReport readPlayerMatchDay(Database& db, qint64 playerId, const QDate& day)
{
    MatchDayReport r;
    // Team 0 only fills the :Tim parameter; the club name it yields is cleared next, because a
    // one-player report has no club.
    if (!readSeason(db, day, 0, r))
        return r;
    r.team.clear();
    const Result rows =
        db.run(sql::matchDayPlayer(), {{QStringLiteral("Id"), playerId}, {QStringLiteral("SezonaID"), r.seasonId}});
    if (!rows.ok)
        return failure(rows.error);
    // Empty only when no igraci row has the id, since the LEFT JOIN keeps the player's row even
    // without a registration.
    if (rows.rows.isEmpty())
        return failure(QStringLiteral("no player with id %1").arg(playerId));
    fill(rows.rows, r);
    r.ok = true;
    return r;
}

QStringList matchDayColumns(int language)
{
    // Language 0 gives the local titles and any other value gives English. The order matches the
    // cells from matchDayCells.
    if (language == 0)
        return {QStringLiteral("IgracID"), QStringLiteral("Prezime"), QStringLiteral("Ime"),
                QStringLiteral("Datum rodjenja"), QStringLiteral("Ekipa"), QStringLiteral("Selekcija"),
                QStringLiteral("Pravo nastupa"), QStringLiteral("Razlozi")};
    return {QStringLiteral("PlayerID"), QStringLiteral("Last Name"), QStringLiteral("First Name"),
            QStringLiteral("Date of Birth"), QStringLiteral("Team"), QStringLiteral("Selection"),
            QStringLiteral("May Play"), QStringLiteral("Reasons")};
}

std::vector<QVariant> matchDayCells(const MatchDayEntry& e, int language)
{
    const QString yes = language == 0 ? QStringLiteral("DA") : QStringLiteral("YES");
    const QString no = language == 0 ? QStringLiteral("NE") : QStringLiteral("NO");
    // An invalid birth date becomes a null QVariant, so the cell stays empty. The eight cells
    // follow the order of matchDayColumns.
    return {e.playerId,     e.lastName, e.firstName, e.birth.isValid() ? QVariant(e.birth) : QVariant(),
            e.team,         e.selection, e.verdict.mayPlay ? yes : no, e.verdict.text(language)};
}

} // namespace dz::db
