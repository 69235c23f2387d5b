/*
 * Builds the registry list's SELECT and the values for its named placeholders from the search box.
 * playerListBase gives the fixed text, which ends in the two name LIKE tests. playerList appends
 * the optional club and selection tests and the optional GROUP BY. It then returns the text
 * together with a Params map that binds every placeholder the finished text uses, so the caller
 * runs both as one Statement.
 */
#include "db/playerstatements.h"

namespace dz::db {

// Every igraci row is kept, because all other tables are LEFT JOINed. The season filter sits
// inside the StatusSezone subquery, so a player with no registration that season still appears,
// with empty status, club and selection columns. The aliases give the columns the names of
// PlayerRows' fields, which PlayerRows::read matches by name. A player with several slike rows, or
// several registrations in the season, can come out more than once.
QString playerListBase()
{
    return QStringLiteral(
        "SELECT `igraci`.`IgracID`, `igraci`.`Ime`, `igraci`.`Prezime`, `igraci`.`BrojTK`, `igraci`.`DatumRodjenja`, "
        "`timovi`.`Naziv` AS `Ekipa`, `liga`.`Skracenica` AS `NazivLige`, "
        "`selekcije`.`Naziv`, `selekcije`.`Skracenica`, "
        "`selekcije`.`OgranicenjeGodine_OD`, `selekcije`.`OgranicenjeGodine_DO`, "
        "`StatusSezone`.`Suspendovan`, `StatusSezone`.`PolisaOsiguranja`, "
        "DATE(`StatusSezone`.`Datum`) AS `StatusIzmena`, `KorisnikStatus`.`Ime` AS `ImeStat`, "
        "`ZadnjiLekarski`.`LekarskiPregledID` AS `LekarskiID`, `ZadnjiLekarski`.`Sposoban`, "
        "`ZadnjiLekarski`.`VaziOd`, `ZadnjiLekarski`.`VaziDo`, "
        "DATE(`ZadnjiLekarski`.`IzmenaDatum`) AS `LekarskiIzmena`, `KorisnikLekarski`.`Ime` AS `ImeLek`, "
        "`ZadnjiTransfer`.`TransferID`, `ZadnjiTransfer`.`OdlazniTransfer`, `ZadnjiTransfer`.`TransfOd`, "
        "`ZadnjiTransfer`.`TransfDo`, `ZadnjiTransfer`.`Klub`, "
        "`slike`.`SlikeId` "
        "FROM `igraci` "
        "LEFT JOIN (SELECT `igracistatus`.`SezonaID`, `igracistatus`.`Id`, `igracistatus`.`IgracID`, "
        "`igracistatus`.`Napomena`, `igracistatus`.`IdTima`, `igracistatus`.`Aktivan`, `igracistatus`.`Suspendovan`, "
        "`igracistatus`.`IdSelekcije`, `igracistatus`.`PolisaOsiguranja`, `igracistatus`.`IzmenaKorID`, "
        "`igracistatus`.`Datum`, `igracistatus`.`Liga` "
        "FROM `igracistatus` WHERE `igracistatus`.`SezonaID` = :SezonaID) AS `StatusSezone` "
        "ON `StatusSezone`.`IgracID` = `igraci`.`IgracID` "
        "LEFT JOIN `timovi` ON `StatusSezone`.`IdTima` = `timovi`.`TimID` "
        "LEFT JOIN `liga` ON `StatusSezone`.`Liga` = `liga`.`Id` "
        "LEFT JOIN `selekcije` ON `StatusSezone`.`IdSelekcije` = `selekcije`.`SelekcijaID` "
        // The latest examination and transfer are found by id per player and then read by primary key: the
        // server runs that grouping for the listed players only, where "id IN (SELECT Max ... GROUP BY)"
        // became a scan of the whole table for every row as soon as a club or selection filter applied.
        "LEFT JOIN (SELECT `lekarskipregledi`.`IgracID`, Max(`lekarskipregledi`.`LekarskiPregledID`) "
        "AS `LekarskiPregledID` FROM `lekarskipregledi` GROUP BY `lekarskipregledi`.`IgracID`) AS `ZadnjiLekarskiId` "
        "ON `ZadnjiLekarskiId`.`IgracID` = `igraci`.`IgracID` "
        "LEFT JOIN `lekarskipregledi` AS `ZadnjiLekarski` "
        "ON `ZadnjiLekarski`.`LekarskiPregledID` = `ZadnjiLekarskiId`.`LekarskiPregledID` "
        "LEFT JOIN (SELECT `transferigraca`.`IgracID`, Max(`transferigraca`.`TransferID`) AS `TransferID` "
        "FROM `transferigraca` GROUP BY `transferigraca`.`IgracID`) AS `ZadnjiTransferId` "
        "ON `ZadnjiTransferId`.`IgracID` = `igraci`.`IgracID` "
        "LEFT JOIN `transferigraca` AS `ZadnjiTransfer` "
        "ON `ZadnjiTransfer`.`TransferID` = `ZadnjiTransferId`.`TransferID` "
        "LEFT JOIN `korisnici` AS `KorisnikStatus` ON `StatusSezone`.`IzmenaKorID` = `KorisnikStatus`.`KorID` "
        "LEFT JOIN `korisnici` AS `KorisnikLekarski` ON `ZadnjiLekarski`.`IzmenaKorID` = `KorisnikLekarski`.`KorID` "
        "LEFT JOIN `slike` ON `slike`.`IgracID` = `igraci`.`IgracID` "
        "WHERE `igraci`.`Ime` LIKE :Ime AND `igraci`.`Prezime` LIKE :Prezime");
}

// Both names are wrapped in '%' so they match anywhere in the stored name: firstName "Mar" becomes
// "%Mar%", and an empty name becomes "%%", which matches any non-NULL name.
Statement playerList(const PlayerListFilter& filter)
{
    Statement s;
    s.sql = playerListBase();
    s.params.insert(QStringLiteral("Ime"), QString(QLatin1Char('%') + filter.firstName + QLatin1Char('%')));
    s.params.insert(QStringLiteral("Prezime"), QString(QLatin1Char('%') + filter.lastName + QLatin1Char('%')));
    // Bound on every call, since the base text always refers to :SezonaID inside its subquery.
    s.params.insert(QStringLiteral("SezonaID"), filter.seasonId);
    // The test is appended after the base WHERE with AND. Because it compares a LEFT JOINed
    // column, only players whose season registration names that club remain.
    if (!filter.club.isEmpty()) {
        s.sql += QStringLiteral(" AND `timovi`.`Naziv` = :Ekipa");
        s.params.insert(QStringLiteral("Ekipa"), filter.club);
    }
    if (!filter.selection.isEmpty()) {
        s.sql += QStringLiteral(" AND `selekcije`.`Naziv` = :Selekcija");
        s.params.insert(QStringLiteral("Selekcija"), filter.selection);
    }
    // Appended last because GROUP BY must follow every WHERE condition; the closing semicolon
    // means nothing may be added after it.
    if (filter.group)
        s.sql += QStringLiteral(" GROUP BY `igraci`.`IgracID`;");
    return s;
}

} // namespace dz::db
