#pragma once

// Helpers shared by the files that write player-bound tables.

#include "players.h"

#include <initializer_list>

namespace demo::detail {

// Stream keys: each aspect of a player draws from its own stream, so e.g. a player's
// name can be recomputed for a match roster without replaying his whole record.
enum Aspect : uint64_t {
    PlanAspect = 1,
    NameAspect,
    DetailAspect,
    StatusAspect,
    MedicalAspect,
    TransferAspect,
    PhotoAspect
};

// korisnici.KorID of the user who "wrote" a row.
int editor(Rng& rng);
QDate minDate(const QDate& a, const QDate& b);
QDate randomDay(Rng& rng, const QDate& from, const QDate& to);
const char* pickText(Rng& rng, std::initializer_list<const char*> texts);

struct ForeignClub {
    const char* club;
    const char* town;
    const char* league;
    int country;
};
const ForeignClub& pickForeignClub(int country, Rng& rng);
// The club abroad a foreign player comes from; the same one wherever it is written.
const ForeignClub& formerClub(uint64_t seed, const PlayerPlan& p);

// Index into places() of a place in the country, -1 if we list none there.
int placeInCountry(int country, Rng& rng);
int serbianPlace(Rng& rng);

} // namespace demo::detail

namespace demo {

// The writers of the player-bound tables; each holds at most one pending statement.
struct PlayerTables::Tables {
    TableWriter players;
    TableWriter status;
    TableWriter exams;
    TableWriter transfers;
    TableWriter photos;

    explicit Tables(OutputSink& sink)
        // clang-format off
        : players(sink, "igraci",
                  {"IgracID", "Ime", "Prezime", "MLB", "BrojTK", "DatumPrveRegistacije", "BrojLicence",
                   "DatumRodjenja", "MestoRodjenja", "DrzavaRodjenja", "Drzavljanstvo1", "Drzavljanstvo2",
                   "AdresaStanovanja", "MestoStanovanja", "Telefon", "Mobilni", "Email", "BrojPasosa",
                   "PasosIzdatOD", "DatumIzdavanja", "DatumVazenja", "OdsluzenVojniRok", "AdresaUPasosu", "Visina",
                   "Tezina", "Levak", "Pozicija", "Zanimanje", "AdresaSkolePoslodavca", "TelefonSkolePoslodavca",
                   "BracnoStanje", "ImeOca", "PrezimeOca", "DatumRodjenjaOca", "MestoRodjenjaOca", "DrzavljanstvoOca",
                   "TelefonOca", "ImeMajke", "PrezimeMajke", "DevojackoPrezimeMajke", "DatumRodjenjaMajke",
                   "MestoRodjenjaMajke", "DrzavljanstvoMajke", "TelefonMajke", "HitniKontakt", "TelefonZaKontakt",
                   "Doktor", "TelefonDoktora", "MedicinskoStanje", "Povrede", "Alergije", "Terapije", "Napomene",
                   "JMBG", "BrojDresa", "MaticniKlub"}),
          // clang-format on
          status(sink, "igracistatus",
                 {"Id", "IgracID", "SezonaID", "IdTima", "Liga", "IdSelekcije", "Broj", "Pozicija", "Aktivan",
                  "Suspendovan", "SuspendDo", "PolisaOsiguranja", "Stranac", "Napomena", "Datum", "IzmenaKorID"}),
          exams(sink, "lekarskipregledi",
                {"LekarskiPregledID", "IgracID", "SezonaID", "Datum", "Sposoban", "VaziOd", "VaziDo", "Napomena",
                 "IzmenaKorID", "IzmenaDatum"}),
          transfers(sink, "transferigraca",
                    {"TransferID", "IgracID", "SezonaID", "Datum", "OdlazniTransfer", "TransfOd", "TransfDo", "Klub",
                     "Grad", "Liga", "Drzava", "Napomena", "IzmenaKorID"}),
          photos(sink, "slike", {"IgracID", "Slika"}, 200)
    {
    }
};

} // namespace demo
