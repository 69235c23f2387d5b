/*
 * Supplies the SQL text, bound parameters, field lists and template names for the report prints.
 * The licence list reuses the db layer's own query and parameters through one converted search, so
 * statement and parameters always come from the same filter; the player sheet and the three
 * official cards carry their own statements here.
 */
#include "reports/reportstatements.h"

#include "db/licencestatements.h"

namespace dz::reports {

namespace {
// The licence list's own search, with the pictures the print needs.
db::LicenceSearch listSearch(const LicenceSearch& s)
{
    // Aggregate initialisation by position, so these values must stay in the order of
    // db::LicenceSearch's members.
    return {s.firstName, s.lastName, s.seasonId, s.leagueId, s.team, s.selection, true};
}
} // namespace

QString licenceStatement(const LicenceSearch& s)
{
    return db::sql::licenceList(listSearch(s));
}

db::Params licenceParams(const LicenceSearch& s)
{
    return db::licenceParams(listSearch(s));
}

// The 19 column names the licence dataset is given.
QStringList licenceFields()
{
    return {QStringLiteral("IgracID"),  QStringLiteral("Ime"),         QStringLiteral("Prezime"),
            QStringLiteral("LekarskiID"), QStringLiteral("Sposoban"),  QStringLiteral("Suspendovan"),
            QStringLiteral("PolisaOsiguranja"), QStringLiteral("Ekipa"), QStringLiteral("VaziOd"),
            QStringLiteral("VaziDo"),   QStringLiteral("Selekcija"),   QStringLiteral("Skracenica"),
            QStringLiteral("DatumRodjenja"), QStringLiteral("BrojLicence"), QStringLiteral("Slika"),
            QStringLiteral("Liga"),     QStringLiteral("grb"),         QStringLiteral("BrojDresa"),
            QStringLiteral("Pozicija")};
}

// The `mesta` table is joined twice and `drzave` three times under separate aliases, so each
// reference from `igraci` gets its own columns; every join is LEFT, so a player with no match
// still gets a row with nulls there. Both name filters must match.
QString printPlayerStatement()
{
    // The latest examination only (highest id), so each player gets one sheet.
    return QStringLiteral(
        "SELECT `igraci`.*, `pozicije`.`Naziv` AS `Pozicija`, `MestaRodj`.`Naziv` AS `Mesto Rodj`, "
        "`MestaRodj`.`PostanskiBroj`, `drzave`.`Naziv` AS `Drzava`, `lekarskipregledi`.`Sposoban` AS "
        "`Lekarski Sposob`, `lekarskipregledi`.`Napomena`, `lekarskipregledi`.`VaziOd` AS `Lekarski Od`, "
        "`lekarskipregledi`.`VaziDo` AS `Lekarski Do`, `MestaStan`.`Naziv` AS `Mesto Stan`, "
        "`MestaStan`.`PostanskiBroj`, `Drzavljanstvo1`.`Naziv` AS `Drzavljanstvo1`, `Drzavljanstvo2`.`Naziv` AS "
        "`Drzavljanstvo2`, `slike`.`Slika` FROM `igraci` LEFT JOIN `pozicije` ON `igraci`.`Pozicija` = "
        "`pozicije`.`PozicijaID` LEFT JOIN `mesta` `MestaRodj` ON `igraci`.`MestoRodjenja` = `MestaRodj`.`MestoID` "
        "LEFT JOIN `drzave` ON `igraci`.`DrzavaRodjenja` = `drzave`.`DrzavaID` LEFT JOIN `mesta` `MestaStan` ON "
        "`igraci`.`MestoStanovanja` = `MestaStan`.`MestoID` LEFT JOIN `drzave` `Drzavljanstvo1` ON "
        "`igraci`.`Drzavljanstvo1` = `Drzavljanstvo1`.`DrzavaID` LEFT JOIN `drzave` `Drzavljanstvo2` ON "
        "`igraci`.`Drzavljanstvo2` = `Drzavljanstvo2`.`DrzavaID` LEFT JOIN `lekarskipregledi` ON "
        "`lekarskipregledi`.`LekarskiPregledID` = (SELECT MAX(`l2`.`LekarskiPregledID`) FROM `lekarskipregledi` `l2` "
        "WHERE `l2`.`IgracID` = `igraci`.`IgracID`) LEFT JOIN `slike` ON `igraci`.`IgracID` = `slike`.`IgracID` "
        "WHERE `igraci`.`Ime` LIKE :Ime AND `igraci`.`Prezime` LIKE :Prezime;");
}

// Each name is wrapped in % so it matches anywhere in the field: "an" becomes %an%, and an empty
// name becomes %, which matches every non-null value.
db::Params printPlayerParams(const QString& firstName, const QString& lastName)
{
    return {{QStringLiteral("Ime"), QStringLiteral("%") + firstName + QStringLiteral("%")},
            {QStringLiteral("Prezime"), QStringLiteral("%") + lastName + QStringLiteral("%")}};
}

// Three function-local statics, built once on the first call; the returned reference stays valid
// for the rest of the program.
const CardMember& cardMember(OfficialKind kind)
{
    static const CardMember referees{
        QStringLiteral("SELECT * from sudije"),
        QStringLiteral("frxDBDatasetSudije"),
        {QStringLiteral("Id"), QStringLiteral("Ime"), QStringLiteral("Prezime"), QStringLiteral("Aktivan"),
         QStringLiteral("Suspendovan"), QStringLiteral("VaziDo"), QStringLiteral("Slika")},
        QStringLiteral("LicenceBremiaSudije.fr3"),
        QStringLiteral("Error Loading Officials Information")};
    // The field list follows the SELECT's column order; `uloga`.`Naziv` arrives under the plain
    // name Naziv.
    static const CardMember coaches{
        QStringLiteral("SELECT `treneri`.`Id`, `treneri`.`Ime`, `treneri`.`Prezime`, `treneri`.`VaziDo`, "
                       "`treneri`.`Slika`, `timovi`.`SkraceniNaziv`, `timovi`.`grb`, `uloga`.`Naziv` FROM `treneri` "
                       "LEFT JOIN `timovi` ON `timovi`.`TimID` = `treneri`.`TimId` LEFT JOIN `uloga` ON "
                       "`uloga`.`UlogaID` = `treneri`.`IdUloga`"),
        QStringLiteral("frxDBDPrintTreneri"),
        {QStringLiteral("Id"), QStringLiteral("Ime"), QStringLiteral("Prezime"), QStringLiteral("VaziDo"),
         QStringLiteral("Slika"), QStringLiteral("SkraceniNaziv"), QStringLiteral("grb"), QStringLiteral("Naziv")},
        QStringLiteral("LicenceBremiaTreneri.fr3"),
        QStringLiteral("Error Loading Information")};
    static const CardMember scorekeepers{
        QStringLiteral("SELECT `zapisnicari`.`Id`, `zapisnicari`.`Ime`, `zapisnicari`.`Prezime`, "
                       "`zapisnicari`.`VaziDo`, `zapisnicari`.`Slika` FROM `zapisnicari`"),
        QStringLiteral("frxDBDPrintZapisnik"),
        {QStringLiteral("Id"), QStringLiteral("Ime"), QStringLiteral("Prezime"), QStringLiteral("VaziDo"),
         QStringLiteral("Slika")},
        QStringLiteral("LicenceBremiaZapisnik.fr3"),
        QStringLiteral("Error Loading Officials Information")};
    // Scorekeepers breaks out to the shared return, so a value outside the three also gets the
    // scorekeeper card and every path returns.
    switch (kind) {
    case OfficialKind::Referees: return referees;
    case OfficialKind::Coaches: return coaches;
    case OfficialKind::Scorekeepers: break;
    }
    return scorekeepers;
}

} // namespace dz::reports
