/*
 * Returns the player-details statements as text. Only playerDatesUpdate changes with its
 * arguments, adding the passport dates to its SET list when asked.
 */
#include "db/playerdetailstatements.h"

namespace dz::db::sql {

QString playerDetailsList()
{
    // mesta and drzave are each joined more than once, so each join gets its own alias and output
    // name. The LEFT JOINs keep players whose places, countries or position are unset.
    return QStringLiteral(
        "SELECT `igraci`.*, `pozicije`.`Naziv` AS `Pozicija_1`, `MestaRodj`.`Naziv` AS `Mesto Rodj`, "
        "`MestaRodj`.`PostanskiBroj`, `drzave`.`Naziv` AS `Drzava`, `MestaStan`.`Naziv` AS `Mesto Stan`, "
        "`MestaStan`.`PostanskiBroj` AS `PostanskiBroj_1`, `Drzavljanstvo1`.`Naziv` AS `Drzavljanstvo1_1`, "
        "`Drzavljanstvo2`.`Naziv` AS `Drzavljanstvo2_1` FROM `igraci` LEFT JOIN `pozicije` ON `igraci`.`Pozicija` = "
        "`pozicije`.`PozicijaID` LEFT JOIN `mesta` `MestaRodj` ON `igraci`.`MestoRodjenja` = `MestaRodj`.`MestoID` "
        "LEFT JOIN `drzave` ON `igraci`.`DrzavaRodjenja` = `drzave`.`DrzavaID` LEFT JOIN `mesta` `MestaStan` ON "
        "`igraci`.`MestoStanovanja` = `MestaStan`.`MestoID` LEFT JOIN `drzave` `Drzavljanstvo1` ON "
        "`igraci`.`Drzavljanstvo1` = `Drzavljanstvo1`.`DrzavaID` LEFT JOIN `drzave` `Drzavljanstvo2` ON "
        "`igraci`.`Drzavljanstvo2` = `Drzavljanstvo2`.`DrzavaID` WHERE `igraci`.`Ime` LIKE :Ime AND "
        "`igraci`.`Prezime` LIKE :Prezime;");
}

QString playerNamesake()
{
    // Uses exact equality, not LIKE, so only players with the same first name, last name and birth
    // date come back.
    return QStringLiteral(
        "select IgracID from igraci where Ime= :Ime and Prezime= :Prezime and DatumRodjenja= :DatumRodjenja ");
}

QString playerDatesUpdate(bool issued, bool valid)
{
    // DatumRodjenja is always set. Example: issued true and valid false give SET DatumRodjenja,
    // then DatumIzdavanja, then the WHERE on IgracID.
    QString sql = QStringLiteral("UPDATE `igraci` SET `DatumRodjenja`=:DatumRodjenja");
    if (issued)
        sql += QStringLiteral(" ,DatumIzdavanja =:DatumIzdavanja");
    if (valid)
        sql += QStringLiteral(" ,DatumVazenja=:DatumVazenja");
    sql += QStringLiteral("  WHERE `IgracID`=:IgracID;");
    return sql;
}

QString playerDelete()
{
    return QStringLiteral("DELETE FROM `igraci` WHERE `IgracID`=:Id");
}

} // namespace dz::db::sql
