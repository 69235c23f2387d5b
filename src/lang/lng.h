/*
 * Defines each named text as a pair of Serbian source and distinguishing name, both in the "Lng"
 * translation context. lupdate extracts these pairs from the QT_TRANSLATE_NOOP3 entries, and tr()
 * looks them up at run time with the same pair. Callers pass a constant, such as Lng::Datum to a
 * grid title, so the text follows the installed translator.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// Named texts the program sets itself (grid titles above all). They follow the interface language;
// the comment of each entry is the text's name, so two names with the same Serbian text stay apart.
namespace dz::Lng {

// QT_TRANSLATE_NOOP3 expands to a braced pair {source, comment}, which initialises these two
// fields in this order. Swapping them would break every entry.
struct Text {
    const char* source;
    const char* name;
};

// The context "Lng" must match the one in each QT_TRANSLATE_NOOP3 entry, or the lookup misses the
// extracted text. With no translator installed, the Serbian source text is returned.
inline QString tr(const Text& t)
{
    return QCoreApplication::translate("Lng", t.source, t.name);
}

// clang-format off
inline constexpr Text Aktiv             = QT_TRANSLATE_NOOP3("Lng", "Aktiv", "LngAktiv");
// Aktiv and Aktivan are separate entries with separate names, so each can be translated on its
// own.
inline constexpr Text Aktivan           = QT_TRANSLATE_NOOP3("Lng", "Aktivan", "LngAktivan");
inline constexpr Text BrGolova          = QT_TRANSLATE_NOOP3("Lng", "BrGolova", "LngBrGolova");
// The constant's name and its source text differ here: the lookup key is the source text "Broj
// Dresa" together with the name "LngBroj".
inline constexpr Text Broj              = QT_TRANSLATE_NOOP3("Lng", "Broj Dresa", "LngBroj");
inline constexpr Text BrojLicence       = QT_TRANSLATE_NOOP3("Lng", "Broj Licence", "LngBrojLicence");
inline constexpr Text Brojtk            = QT_TRANSLATE_NOOP3("Lng", "BrojTK", "LngBrojtk");
inline constexpr Text BrUtakmice        = QT_TRANSLATE_NOOP3("Lng", "Br.Utakmice", "LngBrUtakmice");
inline constexpr Text DatRodjenja       = QT_TRANSLATE_NOOP3("Lng", "Datum Rodjenja", "LngDatRodjenja");
inline constexpr Text Datum             = QT_TRANSLATE_NOOP3("Lng", "Datum", "LngDatum");
inline constexpr Text Dolaziuklub       = QT_TRANSLATE_NOOP3("Lng", "Dolazi iz kluba", "LngDolaziuklub");
inline constexpr Text Domacin           = QT_TRANSLATE_NOOP3("Lng", "Domacin", "LngDomacin");
inline constexpr Text Ekipa             = QT_TRANSLATE_NOOP3("Lng", "Ekipa", "LngEkipa");
// A translation file must key this entry by the full source text "Funkcija"; the shortened
// constant name plays no part in the lookup.
inline constexpr Text Funkc             = QT_TRANSLATE_NOOP3("Lng", "Funkcija", "LngFunkc");
inline constexpr Text GodineDo          = QT_TRANSLATE_NOOP3("Lng", "Godine Do", "LngGodineDo");
inline constexpr Text Gost              = QT_TRANSLATE_NOOP3("Lng", "Gost", "LngGost");
inline constexpr Text Ime               = QT_TRANSLATE_NOOP3("Lng", "Ime", "LngIme");
inline constexpr Text IzmenaLek         = QT_TRANSLATE_NOOP3("Lng", "Izmena Lekarski", "LngIzmenaLek");
inline constexpr Text IzmenaStat        = QT_TRANSLATE_NOOP3("Lng", "Izmena Status", "LngIzmenaStat");
inline constexpr Text Klub              = QT_TRANSLATE_NOOP3("Lng", "Klub", "LngKlub");
inline constexpr Text Lekarski          = QT_TRANSLATE_NOOP3("Lng", "Lekarski", "LngLekarski");
inline constexpr Text LekarskiID        = QT_TRANSLATE_NOOP3("Lng", "LekarskiID", "LngLekarskiID");
inline constexpr Text Liga              = QT_TRANSLATE_NOOP3("Lng", "Liga", "LngLiga");
inline constexpr Text Mesto             = QT_TRANSLATE_NOOP3("Lng", "Mesto", "LngMesto");
inline constexpr Text Napomena          = QT_TRANSLATE_NOOP3("Lng", "Napomena", "LngNapomena");
inline constexpr Text Naziv             = QT_TRANSLATE_NOOP3("Lng", "Naziv", "LngNaziv");
inline constexpr Text NazivLige         = QT_TRANSLATE_NOOP3("Lng", "Naziv Lige", "LngNazivLige");
// The source texts of these two entries are whole phrases, so translators see the phrase, and the
// name only disambiguates it.
inline constexpr Text Odlaziuklub       = QT_TRANSLATE_NOOP3("Lng", "Odlazi u sledeci klub", "LngOdlaziuklub");
inline constexpr Text OdlazniTransfer   = QT_TRANSLATE_NOOP3("Lng", "OdlazniTransfer", "LngOdlazniTransfer");
inline constexpr Text PolisaOiguranja   = QT_TRANSLATE_NOOP3("Lng", "Polisa Oiguranja", "LngPolisaOiguranja");
// The name LngPostBroj keeps this text apart from LngBroj, although both source texts contain
// Broj.
inline constexpr Text PostBroj          = QT_TRANSLATE_NOOP3("Lng", "Postanski Broj", "LngPostBroj");
inline constexpr Text Prava             = QT_TRANSLATE_NOOP3("Lng", "Prava", "LngPrava");
inline constexpr Text Prezime           = QT_TRANSLATE_NOOP3("Lng", "Prezime", "LngPrezime");
inline constexpr Text Rezultat          = QT_TRANSLATE_NOOP3("Lng", "Rezultat", "LngRezultat");
inline constexpr Text Selekcija         = QT_TRANSLATE_NOOP3("Lng", "Selekcija", "LngSelekcija");
inline constexpr Text Skracenica        = QT_TRANSLATE_NOOP3("Lng", "Skracenica", "LngSkracenica");
inline constexpr Text Sposoban          = QT_TRANSLATE_NOOP3("Lng", "Sposoban", "LngSposoban");
inline constexpr Text Stranac           = QT_TRANSLATE_NOOP3("Lng", "Stranac", "LngStranac");
inline constexpr Text Suspendovan       = QT_TRANSLATE_NOOP3("Lng", "Suspendovan", "LngSuspendovan");
inline constexpr Text Takmicenje        = QT_TRANSLATE_NOOP3("Lng", "Takmicenje", "LngTakmicenje");
inline constexpr Text Transfer          = QT_TRANSLATE_NOOP3("Lng", "Transfer", "LngTransfer");
inline constexpr Text Uloga             = QT_TRANSLATE_NOOP3("Lng", "Uloga", "LngUloga");
// Like every entry, this text is translated only when a caller passes it through tr().
inline constexpr Text User              = QT_TRANSLATE_NOOP3("Lng", "User", "LngUser");
inline constexpr Text VaziDo            = QT_TRANSLATE_NOOP3("Lng", "Vazi Do", "LngVaziDo");
inline constexpr Text VaziOd            = QT_TRANSLATE_NOOP3("Lng", "Vazi Od", "LngVaziOd");
// clang-format on

} // namespace dz::Lng
