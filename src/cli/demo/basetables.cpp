/*
 * Writes the base tables of the demo database through an OutputSink: code lists, seasons, users,
 * leagues, clubs with their league links, and selections. Each function opens a TableWriter with a
 * table name and column list, then streams one row per item with operator<<. The values follow the
 * same order as the columns. Some ids are taken from the Federation's records; others are counted
 * from 1 in list order, so reordering a source list changes those ids. Where one function writes
 * several tables, each writer sits in its own block so it goes out of scope before the next one
 * opens.
 */
#include "basetables.h"

#include "images.h"
#include "names.h"
#include "rng.h"

#include <QCryptographicHash>

namespace demo {

// Ids are counted from 1 in the order of places(), countries() and the fixed arrays. Example: the
// third entry of places() becomes MestoID 3.
void writeCodeLists(OutputSink& sink)
{
    {
        TableWriter t(sink, "mesta", {"MestoID", "Naziv", "PostanskiBroj"});
        int id = 1;
        for (const Place& p : places())
            t.row() << id++ << QString::fromUtf8(p.name) << QString::fromUtf8(p.postalCode);
    }
    {
        TableWriter t(sink, "drzave", {"DrzavaID", "Naziv"});
        int id = 1;
        for (const Country& c : countries())
            t.row() << id++ << QString::fromUtf8(c.name);
    }
    {
        // Ids match the Position enum of players.h.
        TableWriter t(sink, "pozicije", {"PozicijaID", "Naziv", "Skracenica"});
        // Row order is the id order: the first pair gets PozicijaID 1. Reordering these rows
        // breaks the match with the Position enum that the comment above requires.
        const char* const rows[][2] = {{"Golman", "G"},           {"Odbrambeni", "D"},       {"Napadač", "F"},
                                       {"Centar", "C"},           {"Levo krilo", "LW"},      {"Desno krilo", "RW"},
                                       {"Levi odbrambeni", "LD"}, {"Desni odbrambeni", "RD"}};
        int id = 1;
        for (const auto& r : rows)
            t.row() << id++ << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]);
    }
    {
        TableWriter t(sink, "uloga", {"UlogaID", "Naziv", "Skracenica"});
        const char* const rows[][2] = {{"Glavni trener", "GT"}, {"Pomoćni trener", "PT"}, {"Trener golmana", "TG"},
                                       {"Fizioterapeut", "FT"}, {"Lekar", "LK"},          {"Menadžer", "MN"},
                                       {"Ekonom", "EK"}};
        int id = 1;
        for (const auto& r : rows)
            t.row() << id++ << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]);
    }
}

// One row per season, with id and flags written as the Federation holds them.
void writeSeasons(OutputSink& sink, const Federation& fed)
{
    TableWriter t(sink, "sezona", {"Id", "Sezona", "Pocetak", "Aktiv", "Visible"});
    for (const Season& s : fed.seasons())
        t.row() << s.id << s.name << s.start << s.active << s.visible;
}

// Writes a fixed list of demo users. Each password is stored in Pass as the lower-case hex MD5
// digest of its plain text, never as the plain text itself.
void writeUsers(OutputSink& sink)
{
    struct User {
        const char* login;
        const char* password;
        const char* name;
        const char* active;
        int level;
        const char* rights;
        int areas[9]; // Igraci, IgraciPodaci, Licence, Selekcije, Klubovi, Osoblje, Sudije, Zapisnicari, Podesavanja
    };
    const User users[] = {
        {"admin", "admin123", "Dragan Petrović", "D", 1, "SuperAdministrator", {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"uprava", "uprava123", "Snežana Ilić", "D", 10, "Administrator", {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"kontrolor", "kontrolor123", "Milan Đukić", "D", 2, "Kontrolor", {1, 2, 2, 2, 2, 2, 2, 2, 2}},
        {"korisnik", "korisnik123", "Ana Stojanović", "D", 3, "Korisnik", {1, 1, 2, 2, 1, 2, 0, 1, 0}},
        {"blokiran", "blokiran123", "Goran Šaponjić", "N", 3, "Korisnik", {1, 2, 0, 0, 2, 0, 0, 0, 0}},
    };
    TableWriter t(sink, "korisnici",
                  {"KorID", "User", "Pass", "Ime", "Aktiv", "level", "prava", "Igraci", "IgraciPodaci", "Licence",
                   "Selekcije", "Klubovi", "Osoblje", "Sudije", "Zapisnicari", "Podesavanja"});
    int id = 1;
    for (const User& u : users) {
        const QByteArray digest =
            QCryptographicHash::hash(QByteArray(u.password), QCryptographicHash::Md5).toHex(); // lower-case
        // The row is kept in a variable so the loop below can append the nine area values. The 7
        // fixed values plus 9 areas make 16 values, one for each of the 16 columns.
        Row row = t.row();
        row << id++ << QString::fromUtf8(u.login) << QString::fromLatin1(digest) << QString::fromUtf8(u.name)
            << QString::fromLatin1(u.active) << u.level << QString::fromLatin1(u.rights);
        for (int a : u.areas)
            row << a;
    }
}

void writeLeagues(OutputSink& sink, const Federation& fed)
{
    TableWriter t(sink, "liga", {"Id", "Ime", "Skracenica", "Provera", "Visible", "ImgLogo", "ImgLicenca"}, 10);
    for (const League& l : fed.leagues()) {
        const QByteArray logo = leagueLogo(l);
        // A league without a licence background still gets a value: an empty QByteArray wrapped in
        // Blob, which keeps the row at its 7 values.
        const QByteArray background = l.hasLicenceBg ? licenceBackground(l) : QByteArray();
        t.row() << l.id << QString::fromUtf8(l.name) << QString::fromUtf8(l.shortName) << l.check << l.visible
                << Blob{logo} << Blob{background};
    }
}

// Writes the clubs, then one link row per club and league.
void writeClubs(OutputSink& sink, const Federation& fed, uint64_t seed)
{
    {
        TableWriter t(sink, "timovi",
                      {"TimID", "Naziv", "SkraceniNaziv", "Adresa", "PostanskiBroj", "Mesto", "Drzava", "Hala",
                       "OdgovornoLice", "Telefon", "Faks", "Aktiv", "Aktivan", "grb"},
                      20);
        for (const Club& c : fed.clubs()) {
            // Each club gets its own generator built from the seed and its id, not one shared
            // across the loop. Phone is drawn before the fax chance, so the order of these draws
            // decides the values.
            Rng r(seed, 0xC1B, uint64_t(c.id));
            // c.place indexes the same places() list that writeCodeLists numbers from 1, so index
            // 4 is the place written as MestoID 5.
            const Place& place = places()[size_t(c.place)];
            const QString phone = fixedPhone(place, r);
            // The fax is present only when r.chance(60) holds; otherwise the column gets an empty
            // string.
            const QString fax = r.chance(60) ? fixedPhone(place, r) : QString();
            const QByteArray crest = clubCrest(c);
            // The Drzava column always gets the same fixed name, and Aktivan is always written as
            // Null{}. That gives 14 values for 14 columns.
            t.row() << c.id << QString::fromUtf8(c.name) << QString::fromUtf8(c.shortName)
                    << QString::fromUtf8(c.street) << QString::fromUtf8(place.postalCode)
                    << QString::fromUtf8(place.name) << QStringLiteral("Srbija") << QString::fromUtf8(c.rink)
                    << QString::fromUtf8(c.manager) << phone << fax << c.active << Null{} << Blob{crest};
        }
    }
    // Link ids run from 1 across all clubs, not per club. Example: a club in 2 leagues followed by
    // a club in 3 leagues gives ids 1 to 5.
    TableWriter links(sink, "timovi_liga_veza", {"Id", "IdTim", "IdLiga"});
    int id = 1;
    for (const Club& c : fed.clubs()) {
        for (int league : c.leagues)
            links.row() << id++ << c.id << league;
    }
}

// Writes one row per selection. The four birth-year columns are not stored on the selection; they
// are derived from its age bounds.
void writeSelections(OutputSink& sink, const Federation& fed)
{
    TableWriter t(sink, "selekcije",
                  {"SelekcijaID",
                   "Naziv",
                   "Skracenica",
                   "Liga",
                   "OgranicenjeGodine_OD",
                   "OgranicenjeGodine_DO",
                   "OgranicenjeGodine_UA",
                   "OgranicenjeGodine_OA",
                   "GodisteOD",
                   "GodisteDO",
                   "GodisteUA",
                   "GodisteOA",
                   "Broj_UA",
                   "Broj_OA",
                   "MinIgraca",
                   "MaxIgraca",
                   "MinGolmana",
                   "MaxGolmana",
                   "CeoMinut",
                   "TrecinaMinut",
                   "Redosled"});
    for (const Selection& s : fed.selections()) {
        // fed.birthYearFor turns each of the four age bounds into a birth year, in the same order
        // as the age columns. The row carries 21 values to match the 21 columns above.
        t.row() << s.id << QString::fromUtf8(s.name) << QString::fromUtf8(s.shortName) << s.league << s.ageFrom
                << s.ageTo << s.underAge << s.overAge << fed.birthYearFor(s.ageFrom) << fed.birthYearFor(s.ageTo)
                << fed.birthYearFor(s.underAge) << fed.birthYearFor(s.overAge) << s.underCount << s.overCount
                << s.minPlayers << s.maxPlayers << s.minGoalies << s.maxGoalies << s.wholeMinute << s.periodMinutes
                << s.order;
    }
}

} // namespace demo
