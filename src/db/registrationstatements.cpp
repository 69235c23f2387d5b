/*
 * Holds the SQL texts for a player's season registrations (igracistatus), medical examinations and
 * transfers, and for the selections and clubs of a league. Each function returns a fixed statement
 * with named placeholders that the caller binds. The update statements find their row through
 * :Old_Id. withNumbers rewrites integer placeholders as literal numbers for readers that take no
 * parameters.
 */
#include "db/registrationstatements.h"

#include <QRegularExpression>

namespace dz::db::sql {

// The examination is LEFT JOINed by player only, so a player with several examinations gives
// several rows per registration. GROUP BY igracistatus.Id folds them back to one row per
// registration, and the server picks which examination's columns show. The INNER JOINs drop any
// registration that lacks a club, selection or league. Two result columns are named Naziv, the
// club's first and the selection's second, so they can only be told apart by position.
QString statusList()
{
    return QStringLiteral(
        "SELECT `igracistatus`.`PolisaOsiguranja`, `igracistatus`.`Broj`, `igracistatus`.`Id`, "
        "`igracistatus`.`Napomena`, `igraci`.`IgracID`, `igraci`.`Ime`, `igraci`.`Prezime`, `igracistatus`.`Pozicija`, "
        "`igraci`.`BrojTK`, `igracistatus`.`IdTima`, `igracistatus`.`Aktivan`, `igracistatus`.`Suspendovan`, "
        "`igracistatus`.`SuspendDo`, `igracistatus`.`IdSelekcije`, `igracistatus`.`Stranac`, "
        "`lekarskipregledi`.`LekarskiPregledID` AS `LekarskiID`, `lekarskipregledi`.`Sposoban`, `timovi`.`Naziv`, "
        "`selekcije`.`Naziv`, `lekarskipregledi`.`VaziOd`, `lekarskipregledi`.`VaziDo`, `selekcije`.`Skracenica`, "
        "`selekcije`.`OgranicenjeGodine_OD`, `selekcije`.`OgranicenjeGodine_DO`, `liga`.`Skracenica` AS `LigaNaziv` "
        "FROM `igraci` INNER JOIN `igracistatus` ON `igracistatus`.`IgracID` = `igraci`.`IgracID` "
        "LEFT JOIN `lekarskipregledi` ON `lekarskipregledi`.`IgracID` = `igraci`.`IgracID` "
        "INNER JOIN `timovi` ON `igracistatus`.`IdTima` = `timovi`.`TimID` "
        "INNER JOIN `selekcije` ON `igracistatus`.`IdSelekcije` = `selekcije`.`SelekcijaID` "
        "INNER JOIN `liga` ON `liga`.`Id` = `igracistatus`.`Liga` "
        "WHERE `igraci`.`IgracID` = :Id and `igracistatus`.`SezonaID` = :SezonaID "
        "GROUP BY `igracistatus`.`Id`");
}

// All fifteen placeholders must be bound, SuspendDo and Stranac included, or the insert has
// unbound values.
QString statusInsert()
{
    return QStringLiteral(
        "INSERT INTO igracistatus  (IgracID, Broj, Pozicija, Datum, Napomena, IdTima, Aktivan, Suspendovan, "
        "IdSelekcije, PolisaOsiguranja,IzmenaKorID,SezonaID,Stranac,Liga,SuspendDo)  VALUES  (:IgracID, :Broj, "
        ":Pozicija, :Datum,:Napomena,:IdTima,:Aktivan,:Suspendovan,:IdSelekcije,:PolisaOsiguranja,:IzmenaKorID,"
        ":SezonaID,:Stranac,:Liga,:SuspendDo) ");
}

// Rewrites IgracID from :IgracID as well. Stranac and SezonaID are left as stored, so a
// registration keeps its season.
QString statusUpdate()
{
    return QStringLiteral(
        "UPDATE igracistatus  SET  IgracID = :IgracID, Broj = :Broj, Pozicija = :Pozicija, Datum = :Datum, "
        "Napomena = :Napomena, PolisaOsiguranja =:PolisaOsiguranja, IdTima = :IdTima, Aktivan = :Aktivan, "
        "Suspendovan = :Suspendovan, IdSelekcije = :IdSelekcije, IzmenaKorID = :IzmenaKorID, Liga = :Liga, "
        "SuspendDo = :SuspendDo  WHERE  Id = :Old_Id ");
}

// Returns every selekcije column, with the league's abbreviation as ImeLige and the league id
// repeated as Liga1, in the selections' Redosled order.
QString selectionsOfLeague()
{
    return QStringLiteral(
        "SELECT `liga`.`Skracenica` AS `ImeLige`,`selekcije`.*,`selekcije`.`Liga` AS `Liga1` FROM `selekcije` "
        "INNER JOIN `liga` ON `liga`.`Id` = `selekcije`.`Liga` WHERE `selekcije`.`Liga` = :IDLiga ORDER BY "
        "`selekcije`.`Redosled`");
}

// Clubs reach the league only through the link table timovi_liga_veza. There is no ORDER BY, so
// the server decides the order.
QString clubsOfLeague()
{
    return QStringLiteral(
        "SELECT `timovi`.`TimID`,`timovi`.`Naziv` FROM `timovi_liga_veza` INNER JOIN `timovi` ON `timovi`.`TimID` = "
        "`timovi_liga_veza`.`IdTim` WHERE `timovi_liga_veza`.`IdLiga` = :IDLiga");
}

// Lists only the examinations whose own SezonaID is the given season.
QString medicalList()
{
    return QStringLiteral(
        "SELECT `lekarskipregledi`.`LekarskiPregledID`, `igraci`.`IgracID`, `igraci`.`Ime`, `igraci`.`Prezime`, "
        "`igraci`.`BrojTK`, `igraci`.`BrojLicence`, `lekarskipregledi`.`Datum`, `lekarskipregledi`.`Sposoban`, "
        "`lekarskipregledi`.`Napomena`, `lekarskipregledi`.`VaziOd`, `lekarskipregledi`.`VaziDo` "
        "FROM `igraci` INNER JOIN `lekarskipregledi` ON `lekarskipregledi`.`IgracID` = `igraci`.`IgracID` "
        "WHERE `igraci`.`IgracID` = :Id and `lekarskipregledi`.`SezonaID` = :SezonaID");
}

// IzmenaDatum is taken from the bound value, not from the server's clock.
QString medicalInsert()
{
    return QStringLiteral(
        "INSERT INTO lekarskipregledi  (IgracID, Datum, Sposoban, Napomena, VaziOd, VaziDo, IzmenaKorID, SezonaID, "
        "IzmenaDatum)  VALUES  (:IgracID, :Datum, :Sposoban, :Napomena, :VaziOd, :VaziDo, :IzmenaKorID, :SezonaID, "
        ":IzmenaDatum) ");
}

// Can move an examination to another season through :SezonaID; the player it belongs to is not
// changed.
QString medicalUpdate()
{
    return QStringLiteral(
        "UPDATE lekarskipregledi  SET  Datum = :Datum, Napomena = :Napomena, VaziOd = :VaziOd, VaziDo = :VaziDo, "
        "Sposoban = :Sposoban, IzmenaKorID = :IzmenaKorID, SezonaID = :SezonaID, IzmenaDatum = :IzmenaDatum WHERE  "
        "LekarskiPregledID = :Old_Id ");
}

// Has no season condition, so every transfer of the player is listed.
QString transferList()
{
    return QStringLiteral(
        "SELECT `transferigraca`.`TransferID`, `igraci`.`IgracID`, `igraci`.`Ime`, `igraci`.`Prezime`, "
        "`igraci`.`BrojTK`, `igraci`.`BrojLicence`, `transferigraca`.`Datum`, `transferigraca`.`OdlazniTransfer`, "
        "`transferigraca`.`Napomena`, `transferigraca`.`TransfOd`, `transferigraca`.`TransfDo`, "
        "`transferigraca`.`Klub` FROM `igraci` INNER JOIN `transferigraca` ON `transferigraca`.`IgracID` = "
        "`igraci`.`IgracID` WHERE `igraci`.`IgracID` = :Id");
}

// Also writes Grad, Liga and Drzava, which transferList does not read back.
QString transferInsert()
{
    return QStringLiteral(
        "INSERT INTO transferigraca  (IgracID,Datum,OdlazniTransfer,Napomena,TransfOd,TransfDo,IzmenaKorID,SezonaID,"
        "Klub,Grad,Liga,Drzava)  VALUES  (:IgracID, :Datum, :OdlazniTransfer, :Napomena, :TransfOd, :TransfDo, "
        ":IzmenaKorID, :SezonaID,:Klub,:Grad,:Liga,:Drzava) ");
}

// Each name becomes the pattern ":name\b". The word boundary stops a name from matching the start
// of a longer placeholder: with ("Id", 7), ":Id and" becomes "7 and", while ":IdTima" stays,
// because "T" is a word character. Pairs are applied in list order.
QString withNumbers(QString sql, const QList<QPair<QString, int>>& values)
{
    for (const auto& [name, value] : values)
        sql.replace(QRegularExpression(QStringLiteral(":%1\\b").arg(name)), QString::number(value));
    return sql;
}

} // namespace dz::db::sql
