/*
 * Holds fixed SQL texts for leagues, clubs and their league links, selections, and the code lists
 * of places, countries, positions and roles. Picture columns (the league's ImgLogo and ImgLicenca,
 * the club's grb) are left out of the lists. They are read and stored one row at a time by :Id,
 * with the picture bound as :BlobValue. Updates find their row through :Old_Id, or
 * :Old_SelekcijaID for selections, and deletes and single reads use :Id.
 */
#include "db/registrystatements.h"

namespace dz::db::sql {

// Lists name their columns: the pictures are read for the current league only.
QString leagueList()
{
    // Ordered by Id, so the leagues keep a fixed order between loads.
    return QStringLiteral("SELECT Id, Ime, Skracenica, Provera, Visible FROM Liga ORDER BY Id;");
}

QString leagueLogo()
{
    // Reads one league's logo alone, so the list never carries the picture bytes.
    return QStringLiteral("select ImgLogo from Liga where Id = :Id");
}

QString leagueBackground()
{
    // Reads one league's ImgLicenca, its background picture.
    return QStringLiteral("select ImgLicenca from Liga where Id = :Id");
}

QString leagueLogoStore()
{
    // Writes the picture bound as :BlobValue over the logo of league :Id.
    return QStringLiteral("UPDATE `Liga` SET ImgLogo = :BlobValue WHERE Id = :Id;");
}

QString leagueBackgroundStore()
{
    return QStringLiteral("UPDATE `Liga` SET ImgLicenca = :BlobValue WHERE Id = :Id;");
}

QString leagueInsert()
{
    // Writes the four non-picture columns, so a new league starts with no pictures.
    return QStringLiteral("INSERT INTO liga (Ime, Skracenica, Provera, Visible) VALUES (:Ime, :Skracenica, :Provera, "
                          ":Visible)");
}

QString leagueUpdate()
{
    // Rewrites the same four columns of the league found by :Old_Id; the pictures are left as
    // stored.
    return QStringLiteral("UPDATE liga SET Ime = :Ime, Skracenica = :Skracenica, Provera = :Provera, Visible = :Visible "
                          "WHERE Id = :Old_Id");
}

// Every column but the crest, which is read for the current club only.
QString clubList()
{
    // Lists every club with its TimID key and without grb.
    return QStringLiteral("Select TimID, Naziv, SkraceniNaziv, Adresa, PostanskiBroj, Mesto, Drzava, Hala, "
                          "OdgovornoLice, Telefon, Faks, Aktiv, Aktivan from timovi");
}

QString clubCrest()
{
    return QStringLiteral("select grb from timovi where TimID = :Id");
}

QString clubLinks()
{
    // Returns every league link of one club.
    return QStringLiteral("select * from timovi_liga_veza where IdTim = :Id");
}

QString clubInsert()
{
    // Writes Aktivan as well as Aktiv. PostanskiBroj, which clubList reads, is written by neither
    // this statement nor clubUpdate.
    return QStringLiteral("INSERT INTO timovi (Naziv, SkraceniNaziv, Aktivan, Adresa, Mesto, Drzava, OdgovornoLice, "
                          "Telefon, Faks, Hala, Aktiv) VALUES (:Naziv, :SkraceniNaziv, :Aktivan, :Adresa, :Mesto, "
                          ":Drzava, :OdgovornoLice, :Telefon, :Faks, :Hala, :Aktiv)");
}

QString clubUpdate()
{
    // Leaves Aktivan, PostanskiBroj and the crest as stored.
    return QStringLiteral("UPDATE timovi SET Naziv = :Naziv, SkraceniNaziv = :SkraceniNaziv, Adresa = :Adresa, Mesto = "
                          ":Mesto, Drzava = :Drzava, OdgovornoLice = :OdgovornoLice, Telefon = :Telefon, Faks = :Faks, "
                          "Hala = :Hala, Aktiv = :Aktiv WHERE TimId = :Old_Id");
}

QString clubLinksDelete()
{
    // Removes every league link of club :IdTim. Together with clubLinkInsert, run once per league,
    // the links can be written again as a whole.
    return QStringLiteral("delete from timovi_liga_veza where IdTim = :IdTim");
}

QString clubLinkInsert()
{
    return QStringLiteral("INSERT INTO timovi_liga_veza (IdTim, IdLiga) VALUES (:IdTim, :IdLiga)");
}

QString clubCrestStore()
{
    // Writes the crest bound as :BlobValue for club :Id.
    return QStringLiteral("UPDATE `timovi` SET grb = :BlobValue WHERE TimID = :Id;");
}

QString clubDelete()
{
    // Deletes only the club row; its timovi_liga_veza rows are removed by clubLinksDelete, not
    // here.
    return QStringLiteral("DELETE FROM timovi WHERE TimID = :Id");
}

QString selectionList()
{
    // Lists the selections of every league together, sorted by Redosled alone, not by league
    // first.
    return QStringLiteral("SELECT `liga`.`Skracenica` AS `ImeLige`, `selekcije`.* FROM `selekcije` INNER JOIN `liga` "
                          "ON `liga`.`Id` = `selekcije`.`Liga` ORDER BY `selekcije`.`Redosled`");
}

QString selectionDuplicate()
{
    // Any row returned means a selection with the same name, abbreviation and league already
    // exists; an empty result means none does.
    return QStringLiteral(
        "select SelekcijaID from selekcije where Naziv = :Naziv and Skracenica = :Skracenica and Liga = :Liga");
}

QString selectionInsert()
{
    // All twenty columns must be bound, Redosled included, since it sets the selection's place in
    // the ordered lists.
    return QStringLiteral(
        "INSERT INTO selekcije ( Naziv, Skracenica, OgranicenjeGodine_OD, OgranicenjeGodine_DO, CeoMinut, "
        "TrecinaMinut, Broj_UA, Broj_OA, Redosled, GodisteOD, GodisteDO, GodisteUA, GodisteOA, MinIgraca, MaxIgraca, "
        "MinGolmana, MaxGolmana, OgranicenjeGodine_UA, OgranicenjeGodine_OA, Liga) VALUES ( :Naziv, :Skracenica, "
        ":OgranicenjeGodine_OD, :OgranicenjeGodine_DO, :CeoMinut, :TrecinaMinut, :Broj_UA, :Broj_OA, :Redosled, "
        ":GodisteOD, :GodisteDO, :GodisteUA, :GodisteOA, :MinIgraca, :MaxIgraca, :MinGolmana, :MaxGolmana, "
        ":OgranicenjeGodine_UA, :OgranicenjeGodine_OA, :Liga)");
}

QString selectionUpdate()
{
    // Redosled is not set, so an edit keeps the selection's place in the order.
    return QStringLiteral(
        "UPDATE selekcije SET Naziv = :Naziv, Skracenica = :Skracenica, CeoMinut = :CeoMinut, TrecinaMinut = "
        ":TrecinaMinut, Broj_UA = :Broj_UA, Broj_OA = :Broj_OA, MinIgraca = :MinIgraca, MaxIgraca = :MaxIgraca, "
        "GodisteOD = :GodisteOD, GodisteDO = :GodisteDO, GodisteUA = :GodisteUA, GodisteOA = :GodisteOA, "
        "OgranicenjeGodine_OD = :OgranicenjeGodine_OD , OgranicenjeGodine_DO = :OgranicenjeGodine_DO, "
        "OgranicenjeGodine_OA = :OgranicenjeGodine_OA , OgranicenjeGodine_UA = :OgranicenjeGodine_UA, MinGolmana = "
        ":MinGolmana, MaxGolmana = :MaxGolmana, Liga = :Liga WHERE SelekcijaID = :Old_SelekcijaID");
}

QString selectionDelete()
{
    return QStringLiteral("DELETE FROM selekcije WHERE SelekcijaID = :Id");
}

QString placeList()
{
    // Each code list is read whole, ordered by its id column.
    return QStringLiteral("SELECT * FROM mesta ORDER BY `mesta`.`MestoID`;");
}

QString countryList()
{
    return QStringLiteral("SELECT * FROM drzave ORDER BY `drzave`.`DrzavaID`;");
}

QString positionList()
{
    return QStringLiteral("SELECT * FROM pozicije ORDER BY `pozicije`.`PozicijaID`;");
}

QString roleList()
{
    return QStringLiteral("SELECT * FROM uloga ORDER BY `uloga`.`UlogaID`;");
}

} // namespace dz::db::sql
