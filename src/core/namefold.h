#pragma once

#include <QDate>
#include <QString>

#include <vector>

// Telling whether two player records are likely the same person: names compared after folding away
// diacritics and the usual transliterations, small typing slips allowed, and birth dates that are equal
// or have the day and the month swapped.
namespace dz::names {

// Lower-case ASCII letters and digits separated by single blanks: diacritics dropped, Serbian Cyrillic
// transliterated, and Đ/Dj, Č/Ć/Ch, Š/Sh, Ž/Zh all brought to D, C, S, Z ("Đorđević" -> "dordevic").
QString fold(const QString& name);

// Levenshtein distance of a and b, or limit + 1 as soon as it is known to exceed limit.
int editDistance(const QString& a, const QString& b, int limit);

// Typing slips tolerated in one folded name part of this length: none below 5 letters (Sara is not Sasa),
// one below 9, else two.
int allowedDistance(int length);

// Both parts of the names, already folded, within the tolerated slips (or equal with the parts swapped).
bool similarFolded(const QString& lastA, const QString& firstA, const QString& lastB, const QString& firstB);
bool similarNames(const QString& lastA, const QString& firstA, const QString& lastB, const QString& firstB);

// Equal dates, or the same year with the day and the month swapped (4 May and 5 April). Invalid never match.
bool birthDatesMatch(const QDate& a, const QDate& b);
// The other date a slip could have produced: the day and the month swapped; invalid when no such date exists.
QDate swappedBirthDate(const QDate& d);
// One key for a date and its swapped twin, so matching dates fall into one block; 0 for an invalid date.
int birthKey(const QDate& d);

struct Person {
    qint64 id = 0;
    QString last, first;
    QDate birth;
};

struct Pair {
    int a = 0, b = 0;         // indexes into the people given, a < b
    bool sameName = false;    // folded names equal (no slip)
    bool swappedDate = false; // the day and the month swapped
};

// Likely duplicate pairs among many people: only people whose birth dates match are compared, so the work
// grows with the block sizes, not with the square of the registry. Pairs come ordered by a, then b.
std::vector<Pair> likelyPairs(const std::vector<Person>& people);

} // namespace dz::names
