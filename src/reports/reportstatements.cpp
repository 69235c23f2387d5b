#include "reports/reportstatements.h"

namespace dz::reports {

QString licenceStatement(const LicenceSearch& s)
{
    QString sql = QStringLiteral(
        "SELECT `igraci`.`IgracID`, `igraci`.`Ime`, `igraci`.`Prezime`, `QLekarski`.`LekarskiPregledID` AS "
        "`LekarskiID`, `QLekarski`.`Sposoban` AS `Sposoban`, `igracistatus`.`Suspendovan`, "
        "`igracistatus`.`PolisaOsiguranja`, `timovi`.`Naziv` AS `Ekipa`, `QLekarski`.`VaziOd`, `QLekarski`.`VaziDo`, "
        "`selekcije`.`Naziv` AS `Selekcija`, `selekcije`.`Skracenica`, `igraci`.`DatumRodjenja`, "
        "`igraci`.`BrojLicence`, `slike`.`Slika`, `igracistatus`.`Liga`, `timovi`.`grb`, `igracistatus`.`Broj` as "
        "`BrojDresa`, `igracistatus`.`Pozicija`, Date(`igracistatus`.`Datum`) As `StatusIzmena`, "
        "Date(`QLekarski`.`IzmenaDatum`) As `LekarskiIzmena` FROM `igraci` LEFT JOIN (SELECT "
        "`lekarskipregledi`.`LekarskiPregledID`, `lekarskipregledi`.`Sposoban`, `lekarskipregledi`.`VaziOd`, "
        "`lekarskipregledi`.`VaziDo`, `lekarskipregledi`.`IzmenaDatum`, `lekarskipregledi`.`IgracID`, "
        "`lekarskipregledi`.`IzmenaKorID` FROM `lekarskipregledi` WHERE `lekarskipregledi`.`LekarskiPregledID` IN "
        "(SELECT Max(`lekarskipregledi`.`LekarskiPregledID`) FROM `lekarskipregledi` GROUP BY "
        "`lekarskipregledi`.`IgracID`)) `QLekarski` ON `igraci`.`IgracID` = `QLekarski`.`IgracID` LEFT JOIN "
        "`igracistatus` ON `igraci`.`IgracID` = `igracistatus`.`IgracID` LEFT JOIN `selekcije` ON "
        "`igracistatus`.`IdSelekcije` = `selekcije`.`SelekcijaID` LEFT JOIN `timovi` ON `igracistatus`.`IdTima` = "
        "`timovi`.`TimID` LEFT JOIN `slike` ON `igraci`.`IgracID` = `slike`.`IgracID` WHERE (`igraci`.`Ime` LIKE "
        ":Ime AND `igraci`.`Prezime` LIKE :Prezime) AND `igracistatus`.`SezonaID` = :SezonaID AND "
        "`igracistatus`.`Liga` = :Liga\n");
    if (!s.team.isEmpty())
        sql += QStringLiteral(" AND `timovi`.`Naziv` = :Ekipa");
    if (!s.selection.isEmpty())
        sql += QStringLiteral(" AND `selekcije`.`Naziv` = :Selekcija");
    sql += QStringLiteral(" GROUP BY `igraci`.`IgracID`;");
    return sql;
}

db::Params licenceParams(const LicenceSearch& s)
{
    db::Params p{{QStringLiteral("Ime"), QStringLiteral("%") + s.firstName + QStringLiteral("%")},
                 {QStringLiteral("Prezime"), QStringLiteral("%") + s.lastName + QStringLiteral("%")},
                 {QStringLiteral("SezonaID"), s.seasonId},
                 {QStringLiteral("Liga"), s.leagueId}};
    if (!s.team.isEmpty())
        p.insert(QStringLiteral("Ekipa"), s.team);
    if (!s.selection.isEmpty())
        p.insert(QStringLiteral("Selekcija"), s.selection);
    return p;
}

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

QString licenceBackgroundStatement(int leagueId)
{
    return QStringLiteral("SELECT `liga`.`ImgLicenca` FROM `liga` WHERE `liga`.`Id` = ") + QString::number(leagueId);
}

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

db::Params printPlayerParams(const QString& firstName, const QString& lastName)
{
    return {{QStringLiteral("Ime"), QStringLiteral("%") + firstName + QStringLiteral("%")},
            {QStringLiteral("Prezime"), QStringLiteral("%") + lastName + QStringLiteral("%")}};
}

const CardMember& cardMember(OfficialKind kind)
{
    static const CardMember referees{
        QStringLiteral("SELECT * from sudije"),
        QStringLiteral("frxDBDatasetSudije"),
        {QStringLiteral("Id"), QStringLiteral("Ime"), QStringLiteral("Prezime"), QStringLiteral("Aktivan"),
         QStringLiteral("Suspendovan"), QStringLiteral("VaziDo"), QStringLiteral("Slika")},
        QStringLiteral("LicenceBremiaSudije.fr3"),
        QStringLiteral("Error Loading Officials Information")};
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
    switch (kind) {
    case OfficialKind::Referees: return referees;
    case OfficialKind::Coaches: return coaches;
    case OfficialKind::Scorekeepers: break;
    }
    return scorekeepers;
}

} // namespace dz::reports
