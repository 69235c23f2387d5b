#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// Eligibility verdicts of one registry-list row: whether a player may play, as six cell signals.
// Pure and cheap: the list evaluates every visible row while it paints.
namespace dz::eligibility {

// The fields of one registry-list row the signals read. A null QVariant is an empty value.
struct ListRow {
    QString ekipa;                         // club of the season's registration; empty = not registered this season
    QVariant lekarskiId;                   // int
    QVariant sposoban;                     // bool (0/1)
    QVariant vaziOd, vaziDo;               // QDate
    QVariant suspendovan;                  // bool
    QVariant odlazniTransfer;              // bool: true outgoing, false incoming; null = no transfer / no direction
    QVariant transfOd, transfDo;           // QDate
    QVariant polisaOsiguranja;             // bool
    QString skracenica;                    // selection short name
    QVariant ogranicenjeOd, ogranicenjeDo; // int: selection age limits
    QVariant datumRodjenja;                // QDate
    QVariant slikeId;                      // int: not null = has a stored photo
};

enum class Fill { Unchanged, Green, Red, LightRed }; // cell background

struct Signal {
    QString text;
    Fill fill = Fill::Unchanged;
    bool evaluated = false; // false: the cell keeps its plain content (signals 1-5 of an unregistered player)
    bool redFont = false;   // signal 5 only: the selection text drawn red (else green)
};

struct Signals {
    Signal medical, suspension, transfer, insurance, selection, photo;
};

// now: the client's date and time; seasonStart: mg_SezonaGodPocetak; language: 0 Serbian, 1 English.
// Values of the wrong type (a flag that is not a number, a date that is invalid) cannot be evaluated:
// the medical and transfer signals then say "ERR", the two flag signals show the light-red "unknown" fill,
// and the selection keeps its green font. An invalid seasonStart skips the age check (no age is known).
Signals evaluate(const ListRow& row, const QDateTime& now, const QDate& seasonStart, int language);

// Year of seasonStart minus the year of birth; 0 when either date is missing or invalid.
int seasonAge(const QDate& seasonStart, const QDate& birth);

} // namespace dz::eligibility
