/*
 * Returns the SQL text of the officials' statements; nothing here runs them, so each caller binds
 * the named parameters and runs the text itself. Most functions return a fixed literal.
 * evaluationSummary and evaluationMarks build theirs from a position argument, and both treat "L"
 * as the linesman slots and any other value as the referee slots. Each insert and update pair
 * takes the same parameters, and the update finds its row by :Old_Id.
 */
#include "db/officialsstatements.h"

namespace dz::db::sql {

QString coachList()
{
    // The LEFT JOINs keep coaches whose IdUloga or TimId match no row; uloga.Naziv, SkraceniNaziv
    // and NazivEkipe then come back NULL. The club's Naziv is aliased NazivEkipe so it does not
    // clash with uloga's Naziv.
    return QStringLiteral(
        "SELECT `treneri`.`Id`, `treneri`.`Ime`, `treneri`.`Prezime`, `treneri`.`Aktivan`, `treneri`.`Suspendovan`, "
        "`treneri`.`VaziDo`, `treneri`.`IdUloga`, `uloga`.`Naziv`, `timovi`.`SkraceniNaziv`, `treneri`.`TimId`, "
        "`timovi`.`Naziv` AS `NazivEkipe` FROM `treneri` "
        "LEFT JOIN `uloga` ON `treneri`.`IdUloga` = `uloga`.`UlogaID` "
        "LEFT JOIN `timovi` ON `timovi`.`TimID` = `treneri`.`TimId`");
}

QString coachInsert()
{
    // Id is not in the column list, so the table assigns it.
    return QStringLiteral("INSERT INTO treneri (Ime, Prezime, Aktivan, Suspendovan, VaziDo, IdUloga, TimId) VALUES "
                          "(:Ime, :Prezime, :Aktivan, :Suspendovan, :VaziDo, :IdUloga, :TimId)");
}

QString coachUpdate()
{
    // Every column but Id is overwritten, so the caller must pass all seven values, not only the
    // changed ones.
    return QStringLiteral("UPDATE treneri SET Ime = :Ime, Prezime = :Prezime, Aktivan = :Aktivan, "
                          "Suspendovan = :Suspendovan, VaziDo = :VaziDo, IdUloga = :IdUloga, TimId = :TimId "
                          "WHERE Id = :Old_Id");
}

QString coachDelete()
{
    return QStringLiteral("DELETE FROM treneri WHERE Id = :Id");
}

QString coachPhoto()
{
    // Gives no row for an unknown Id and a NULL slika for an official without a photo.
    return QStringLiteral("select slika from treneri where Id = :Id");
}

QString coachPhotoStore()
{
    // The photo lives in the official's own row, so storing one is an UPDATE of a row that already
    // exists.
    return QStringLiteral("UPDATE `treneri` SET Slika = :BlobValue WHERE Id = :Id;");
}

QString coachPhotoDelete()
{
    // Clears only the photo and leaves the official's row in place.
    return QStringLiteral("UPDATE `treneri` SET `Slika`=NULL WHERE `Id`= :Id;");
}

QString refereeList()
{
    // Both patterns must match; a pattern of '%' matches any non-NULL name.
    return QStringLiteral("SELECT `sudije`.`Id`, `sudije`.`Ime`, `sudije`.`Prezime`, `sudije`.`Suspendovan`, "
                          "`sudije`.`Aktivan`, `sudije`.`e_mail`, `sudije`.`VaziDo` FROM `sudije` "
                          "WHERE `Ime` LIKE :Ime AND `Prezime` LIKE :Prezime");
}

QString refereeInsert()
{
    return QStringLiteral("INSERT INTO sudije (Ime, Prezime, Aktivan, Suspendovan, e_mail, VaziDo) VALUES "
                          "(:Ime, :Prezime, :Aktivan, :Suspendovan, :e_mail, :VaziDo)");
}

QString refereeUpdate()
{
    return QStringLiteral("UPDATE sudije SET Ime = :Ime, Prezime = :Prezime, Aktivan = :Aktivan, "
                          "Suspendovan = :Suspendovan, e_mail = :e_mail, VaziDo = :VaziDo WHERE Id = :Old_Id");
}

QString refereeDelete()
{
    return QStringLiteral("DELETE FROM sudije WHERE Id = :Id");
}

QString refereePhoto()
{
    return QStringLiteral("select slika from sudije where Id = :Id");
}

QString refereePhotoStore()
{
    return QStringLiteral("UPDATE `sudije` SET Slika = :BlobValue WHERE Id = :Id;");
}

QString refereePhotoDelete()
{
    return QStringLiteral("UPDATE `sudije` SET `Slika`=NULL WHERE `Id`= :Id;");
}

QString evalStatRead()
{
    // There is no update statement for eval_stat, so changing a season's results means
    // evalStatDelete and then evalStatInsert with the same :ID_Sudija and :ID_Sezona.
    return QStringLiteral("select * from eval_stat where ID_Sudija = :ID_Sudija and ID_Sezona =:ID_Sezona");
}

QString evalStatDelete()
{
    return QStringLiteral("DELETE FROM `eval_stat` WHERE `ID_Sudija`=:ID_Sudija and `ID_Sezona` =:ID_Sezona;");
}

QString evalStatInsert()
{
    // Uses MySQL's INSERT ... SET form, which pairs each column with its parameter.
    return QStringLiteral(
        "insert into eval_stat SET ID_Sudija=:ID_Sudija, Prvi_Seminar =:Prvi_Seminar, Drugi_Seminar =:Drugi_Seminar,"
        "Zadnji_Seminar =:Zadnji_Seminar, Test_znanja =:Test_znanja, FizikalniTest =:FizikalniTest, "
        "ID_Sezona =:ID_Sezona, Komentar =:Komentar;");
}

QString supervisorList()
{
    return QStringLiteral("SELECT `Id`, `FullName`, `User`, `pass`, `Aktiv`, `e_mail` FROM `supervisors`");
}

QString supervisorInsert()
{
    return QStringLiteral("INSERT INTO supervisors (FullName, `User`, pass, Aktiv, e_mail) VALUES "
                          "(:FullName, :User, :pass, :Aktiv, :e_mail)");
}

QString supervisorUpdate()
{
    return QStringLiteral("UPDATE supervisors SET FullName = :FullName, `User` = :User, pass = :pass, Aktiv = :Aktiv, "
                          "e_mail = :e_mail WHERE Id = :Old_Id");
}

QString supervisorDelete()
{
    return QStringLiteral("DELETE FROM supervisors WHERE Id = :Id");
}

QString scorekeeperList()
{
    // Both name patterns must match, as in refereeList.
    return QStringLiteral("SELECT `zapisnicari`.`Id`, `Ime`, `Prezime`, `Aktivan`, `Suspendovan`, `VaziDo` "
                          "FROM `zapisnicari` WHERE `Ime` LIKE :Ime AND `Prezime` LIKE :Prezime");
}

QString scorekeeperInsert()
{
    return QStringLiteral("INSERT INTO zapisnicari (Ime, Prezime, Aktivan, Suspendovan, VaziDo) VALUES "
                          "(:Ime, :Prezime, :Aktivan, :Suspendovan, :VaziDo)");
}

QString scorekeeperUpdate()
{
    return QStringLiteral("UPDATE zapisnicari SET Ime = :Ime, Prezime = :Prezime, Aktivan = :Aktivan, "
                          "Suspendovan = :Suspendovan, VaziDo = :VaziDo WHERE Id = :Old_Id");
}

QString scorekeeperDelete()
{
    return QStringLiteral("DELETE FROM zapisnicari WHERE Id = :Id");
}

QString scorekeeperPhoto()
{
    return QStringLiteral("select slika from zapisnicari where Id = :Id");
}

QString scorekeeperPhotoStore()
{
    return QStringLiteral("UPDATE `zapisnicari` SET Slika = :BlobValue WHERE Id = :Id;");
}

QString scorekeeperPhotoDelete()
{
    return QStringLiteral("UPDATE `zapisnicari` SET `Slika`=NULL WHERE `Id`= :Id;");
}

QString evaluatedOfficials()
{
    // The OR join gives one row per pair of game and official, however many of the four slots hold
    // that official, so Count_Id counts games. The INNER JOIN leaves out officials with no
    // evaluated game in :SezonaId. Id breaks ties between equal full names.
    return QStringLiteral(
        "SELECT `sudije`.`Id`, `sudije`.`Ime`, `sudije`.`Prezime`, Count(`eval_game`.`Id`) AS `Count_Id`, "
        "CONCAT_WS(' ', `sudije`.`Prezime`, `sudije`.`Ime`) AS `Ime Sudije` FROM `sudije` "
        "INNER JOIN `eval_game` ON `eval_game`.`IdRef1` = `sudije`.`Id` OR `eval_game`.`IdRef2` = `sudije`.`Id` "
        "OR `eval_game`.`IdLin1` = `sudije`.`Id` OR `eval_game`.`IdLin2` = `sudije`.`Id` "
        "WHERE `eval_game`.`SezonaId` = :SezonaId GROUP BY `sudije`.`Id` ORDER BY `Ime Sudije`, `sudije`.`Id`");
}

namespace {
QString positionColumns(const QString& position)
{
    // The condition is true when the form's official sat in either slot of the position; any value
    // other than "L" gives the referee slots.
    return position == QLatin1String("L")
               ? QStringLiteral("(`eval_game`.`IdLin1` = `eval_form`.`SudijaId` OR `eval_game`.`IdLin2` = "
                                "`eval_form`.`SudijaId`)")
               : QStringLiteral("(`eval_game`.`IdRef1` = `eval_form`.`SudijaId` OR `eval_game`.`IdRef2` = "
                                "`eval_form`.`SudijaId`)");
}
} // namespace

QString evaluationSummary(const QString& position)
{
    // Groups per official and ID_Kategorija. The MAX and MIN calls pick one value per group for
    // columns that are not grouped. Only forms with CalcAVR = 1 count. Both GROUP_CONCATs are
    // ordered by EvalGameID, so the nth entry of Ocene and of Supervisori come from the same game.
    // Example: marks 8 and 9 in games 3 and 5 give Avg_Ocena 8.5, Ocene "8, 9" and EvalGameID 3.
    return QStringLiteral(
               "SELECT `eval_form`.`SudijaId`, MAX(`eval_form`.`Sudija`) AS `Sudija`, "
               "MAX(`eval_form`.`GlavnaKategorija`) AS `GlavnaKategorija`, MAX(`eval_form`.`Kategorija`) AS "
               "`Kategorija`, MIN(`eval_form`.`EvalGameID`) AS `EvalGameID`, MAX(`eval_form`.`Hint`) AS `Hint`, "
               "Avg(`eval_form`.`Ocena`) AS `Avg_Ocena`, "
               "GROUP_CONCAT(`eval_form`.`Ocena` ORDER BY `eval_form`.`EvalGameID` SEPARATOR ', ') AS `Ocene`, "
               "GROUP_CONCAT(`eval_game`.`Supervisor` ORDER BY `eval_form`.`EvalGameID` SEPARATOR ', ') AS "
               "`Supervisori` "
               "FROM `eval_form` INNER JOIN `eval_game` ON `eval_game`.`Id` = `eval_form`.`EvalGameID` "
               "WHERE `eval_form`.`SudijaId` = :SudijaID AND %1 AND `eval_form`.`CalcAVR` = 1 "
               "GROUP BY `eval_form`.`SudijaId`, `eval_form`.`ID_Kategorija` "
               "ORDER BY `GlavnaKategorija`, `EvalGameID`, `eval_form`.`ID_Kategorija`")
        .arg(positionColumns(position));
}

QString evaluationMarks(const QString& position)
{
    // Unlike evaluationSummary, this filters on the form's Pozicija column, not on the game's
    // slots. The argument is mapped to the literal "L" or "R" first, so only one of those two
    // letters is ever placed inside the quotes.
    return QStringLiteral("SELECT `eval_form`.`EvalGameID`, `eval_game`.`datum`, `eval_game`.`Supervisor`, "
                          "`eval_form`.`ID_Kategorija`, `eval_form`.`Kategorija`, `eval_form`.`Ocena` "
                          "FROM `eval_form` INNER JOIN `eval_game` ON `eval_game`.`Id` = `eval_form`.`EvalGameID` "
                          "WHERE `eval_form`.`SudijaId` = :SudijaId AND `eval_form`.`Pozicija` = '%1' "
                          "ORDER BY `eval_form`.`EvalGameID`, `eval_form`.`Id`")
        .arg(position == QLatin1String("L") ? QStringLiteral("L") : QStringLiteral("R"));
}

QString yearlyAverages()
{
    // The MAX calls over Ime and Prezime only give one value per group, since every row already
    // has the same SudijaId.
    return QStringLiteral(
        "SELECT Avg(`eval_form`.`Ocena`) AS `Avg_Ocena`, MAX(`sudije`.`Ime`) AS `Ime`, MAX(`sudije`.`Prezime`) AS "
        "`Prezime`, MAX(`eval_form`.`GlavnaKategorija`) AS `GlavnaKategorija`, `eval_form`.`ID_GlavnaKategorija` "
        "FROM `eval_form` INNER JOIN `sudije` ON `sudije`.`Id` = `eval_form`.`SudijaId` "
        "INNER JOIN `eval_game` ON `eval_game`.`Id` = `eval_form`.`EvalGameID` "
        "WHERE `eval_game`.`SezonaId` = :SezonaID AND `eval_form`.`ID_GlavnaKategorija` <> 10 AND "
        "`eval_form`.`ID_GlavnaKategorija` <> 11 AND `eval_form`.`ID_GlavnaKategorija` <> 12 AND "
        "`eval_form`.`SudijaId` = :SudijaID AND `eval_form`.`Pozicija` = :Pozicija "
        "GROUP BY `eval_form`.`ID_GlavnaKategorija` ORDER BY `eval_form`.`ID_GlavnaKategorija`");
}

QString refereeCards()
{
    // Every column of every referee, the photo included.
    return QStringLiteral("SELECT * from sudije");
}

QString coachCards()
{
    // The LEFT JOINs keep coaches with no club or role. timovi.grb is read together with the
    // coach's Slika.
    return QStringLiteral(
        "SELECT `treneri`.`Id`, `treneri`.`Ime`, `treneri`.`Prezime`, `treneri`.`VaziDo`, `treneri`.`Slika`, "
        "`timovi`.`SkraceniNaziv`, `timovi`.`grb`, `uloga`.`Naziv` FROM `treneri` "
        "LEFT JOIN `timovi` ON `timovi`.`TimID` = `treneri`.`TimId` "
        "LEFT JOIN `uloga` ON `uloga`.`UlogaID` = `treneri`.`IdUloga`");
}

QString scorekeeperCards()
{
    return QStringLiteral("SELECT `zapisnicari`.`Id`, `Ime`, `Prezime`, `VaziDo`, `Slika` FROM `zapisnicari`");
}

} // namespace dz::db::sql
