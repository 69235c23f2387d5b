/*
 * Builds the search for players' licence data. One statement joins each player to his latest
 * medical examination, his registrations, selection, club and picture. It filters by name
 * patterns, season and league, and adds club and selection filters only when asked. licenceParams
 * binds exactly the placeholders that licenceList writes, so both must be built from the same
 * LicenceSearch. licenceBackground reads one league's licence background image.
 */
#include "db/licencestatements.h"

namespace dz::db {

namespace sql {

// Turning pictures off swaps the image columns for NULL under the same aliases, so the set and
// order of the result's columns do not change.
QString licenceList(const LicenceSearch& s)
{
    // The picture columns keep their names and places; without pictures they are NULL.
    const QString slika = s.pictures ? QStringLiteral("`slike`.`Slika`") : QStringLiteral("NULL AS `Slika`");
    const QString grb = s.pictures ? QStringLiteral("`timovi`.`grb`") : QStringLiteral("NULL AS `grb`");
    QString sql =
        QStringLiteral(
            "SELECT `igraci`.`IgracID`, `igraci`.`Ime`, `igraci`.`Prezime`, `QLekarski`.`LekarskiPregledID` AS "
            "`LekarskiID`, `QLekarski`.`Sposoban` AS `Sposoban`, `igracistatus`.`Suspendovan`, "
            "`igracistatus`.`PolisaOsiguranja`, `timovi`.`Naziv` AS `Ekipa`, `QLekarski`.`VaziOd`, `QLekarski`.`VaziDo`, "
            "`selekcije`.`Naziv` AS `Selekcija`, `selekcije`.`Skracenica`, `igraci`.`DatumRodjenja`, "
            "`igraci`.`BrojLicence`, %1, `igracistatus`.`Liga`, %2, `igracistatus`.`Broj` as `BrojDresa`, "
            "`igracistatus`.`Pozicija`, Date(`igracistatus`.`Datum`) As `StatusIzmena`, Date(`QLekarski`.`IzmenaDatum`) "
            "As `LekarskiIzmena` FROM `igraci` LEFT JOIN (SELECT `lekarskipregledi`.`LekarskiPregledID`, "
            "`lekarskipregledi`.`Sposoban`, `lekarskipregledi`.`VaziOd`, `lekarskipregledi`.`VaziDo`, "
            "`lekarskipregledi`.`IzmenaDatum`, `lekarskipregledi`.`IgracID`, `lekarskipregledi`.`IzmenaKorID` FROM "
            "`lekarskipregledi` WHERE `lekarskipregledi`.`LekarskiPregledID` IN (SELECT Max(`lekarskipregledi`."
            "`LekarskiPregledID`) FROM `lekarskipregledi` GROUP BY `lekarskipregledi`.`IgracID`)) `QLekarski` ON "
            "`igraci`.`IgracID` = `QLekarski`.`IgracID` LEFT JOIN `igracistatus` ON `igraci`.`IgracID` = "
            "`igracistatus`.`IgracID` LEFT JOIN `selekcije` ON `igracistatus`.`IdSelekcije` = `selekcije`.`SelekcijaID` "
            "LEFT JOIN `timovi` ON `igracistatus`.`IdTima` = `timovi`.`TimID` LEFT JOIN `slike` ON `igraci`.`IgracID` = "
            "`slike`.`IgracID` WHERE (`igraci`.`Ime` LIKE :Ime AND `igraci`.`Prezime` LIKE :Prezime) AND "
            "`igracistatus`.`SezonaID` = :SezonaID AND `igracistatus`.`Liga` = :Liga\n")
            .arg(slika, grb);
    // Each optional filter adds its placeholder only when its field is not empty, and
    // licenceParams makes the same test; changing one without the other leaves a placeholder
    // unbound or a value unused.
    if (!s.team.isEmpty())
        sql += QStringLiteral(" AND `timovi`.`Naziv` = :Ekipa");
    if (!s.selection.isEmpty())
        sql += QStringLiteral(" AND `selekcije`.`Naziv` = :Selekcija");
    // The result is grouped by IgracID, which gives one row per player.
    sql += QStringLiteral(" GROUP BY `igraci`.`IgracID`;");
    return sql;
}

QString licenceBackground()
{
    return QStringLiteral("SELECT `liga`.`ImgLicenca` FROM `liga` WHERE `liga`.`Id` = :Id");
}

} // namespace sql

Params licenceParams(const LicenceSearch& s)
{
    // Wrapping the names in % lets LIKE match them anywhere in the stored name. An empty name
    // gives "%%", which matches any non-NULL name.
    Params p{{QStringLiteral("Ime"), QString(QLatin1Char('%') + s.firstName + QLatin1Char('%'))},
             {QStringLiteral("Prezime"), QString(QLatin1Char('%') + s.lastName + QLatin1Char('%'))},
             {QStringLiteral("SezonaID"), s.seasonId},
             {QStringLiteral("Liga"), s.league}};
    if (!s.team.isEmpty())
        p.insert(QStringLiteral("Ekipa"), s.team);
    if (!s.selection.isEmpty())
        p.insert(QStringLiteral("Selekcija"), s.selection);
    return p;
}

Result readLicences(Database& db, const LicenceSearch& s)
{
    return db.run(sql::licenceList(s), licenceParams(s));
}

} // namespace dz::db
