/*
 * Finds likely duplicate people by folding names to plain lower-case ASCII and by comparing birth
 * dates whose day and month may be swapped. fold strips accents and maps special and Serbian
 * Cyrillic letters; editDistance gives a bounded edit distance; closeParts allows more typos in
 * longer names. likelyPairs groups people by a birth key that ignores the order of day and month
 * and compares names only within a group.
 */
#include "core/namefold.h"

#include <algorithm>
#include <numeric>

namespace dz::names {

namespace {

// Letters that no Unicode decomposition brings to ASCII, lower case.
const char* special(char16_t c)
{
    switch (c) {
    case u'đ': return "d";
    case u'ß': return "ss";
    case u'æ': return "ae";
    case u'œ': return "oe";
    case u'ø': return "o";
    case u'ł': return "l";
    case u'ı': return "i";
    case u'þ': return "th";
    // Serbian Cyrillic, as the Latin alphabet writes it.
    case u'а': return "a";
    case u'б': return "b";
    case u'в': return "v";
    case u'г': return "g";
    case u'д': return "d";
    case u'ђ': return "d";
    case u'е': return "e";
    case u'ж': return "z";
    case u'з': return "z";
    case u'и': return "i";
    case u'ј': return "j";
    case u'к': return "k";
    case u'л': return "l";
    case u'љ': return "lj";
    case u'м': return "m";
    case u'н': return "n";
    case u'њ': return "nj";
    case u'о': return "o";
    case u'п': return "p";
    case u'р': return "r";
    case u'с': return "s";
    case u'т': return "t";
    case u'ћ': return "c";
    case u'у': return "u";
    case u'ф': return "f";
    case u'х': return "h";
    case u'ц': return "c";
    case u'ч': return "c";
    case u'џ': return "dz";
    case u'ш': return "s";
    default: return nullptr;
    }
}

} // namespace

QString fold(const QString& name)
{
    // Lower-casing and then KD decomposition split accented letters into a base letter plus
    // non-spacing marks, which the loop drops, so "Č" is kept as "c".
    const QString decomposed = name.toLower().normalized(QString::NormalizationForm_KD);
    QString ascii;
    ascii.reserve(decomposed.size());
    // Each run of other characters becomes one blank; starting as true keeps leading blanks out.
    bool blank = true; // no blank at the start
    for (const QChar ch : decomposed) {
        const char16_t c = ch.unicode();
        if (ch.category() == QChar::Mark_NonSpacing)
            continue;
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            ascii += ch;
            blank = false;
        } else if (const char* s = special(c)) {
            ascii += QLatin1String(s);
            blank = false;
        } else if (!blank) {
            ascii += QLatin1Char(' ');
            blank = true;
        }
    }
    if (ascii.endsWith(QLatin1Char(' ')))
        ascii.chop(1);
    // The usual ways of typing Đ, Č, Š and Ž without them.
    ascii.replace(QLatin1String("dj"), QLatin1String("d"));
    // The replacements run over the whole folded string, so "Đoković" and "Djokovic" both end as
    // "dokovic".
    ascii.replace(QLatin1String("ch"), QLatin1String("c"));
    ascii.replace(QLatin1String("sh"), QLatin1String("s"));
    ascii.replace(QLatin1String("zh"), QLatin1String("z"));
    return ascii;
}

int editDistance(const QString& a, const QString& b, int limit)
{
    // A negative limit returns 0 without comparing anything.
    if (limit < 0)
        return 0;
    const int n = int(a.size()), m = int(b.size());
    // The length difference is a lower bound on the distance, so a gap above limit stops at once.
    if (std::abs(n - m) > limit)
        return limit + 1;
    // Two rolling rows of the edit-distance table; prev starts as 0..m, the cost of building each
    // prefix of b from nothing.
    std::vector<int> prev(m + 1), cur(m + 1);
    std::iota(prev.begin(), prev.end(), 0);
    for (int i = 1; i <= n; ++i) {
        cur[0] = i;
        int rowMin = cur[0];
        for (int j = 1; j <= m; ++j) {
            const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + cost});
            rowMin = std::min(rowMin, cur[j]);
        }
        // Row minimums never decrease, so once every cell of a row exceeds limit, the final
        // distance does too.
        if (rowMin > limit)
            return limit + 1;
        std::swap(prev, cur);
    }
    // Results above limit are capped at limit + 1, so callers only compare against limit.
    return std::min(prev[m], limit + 1);
}

int allowedDistance(int length)
{
    // Lengths 0-4 allow no edit, 5-8 allow one, and 9 or more allow two.
    return length < 5 ? 0 : length < 9 ? 1 : 2;
}

namespace {

bool closeParts(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    if (a.isEmpty() || b.isEmpty())
        return false;
    // The shorter part sets the allowance: "marko" against "marco" allows one edit and matches at
    // distance 1.
    const int limit = allowedDistance(int(std::min(a.size(), b.size())));
    return limit > 0 && editDistance(a, b, limit) <= limit;
}

} // namespace

bool similarFolded(const QString& lastA, const QString& firstA, const QString& lastB, const QString& firstB)
{
    if (lastA.isEmpty() && firstA.isEmpty())
        return false;
    // The last and first names may also be swapped between the two records.
    return (closeParts(lastA, lastB) && closeParts(firstA, firstB)) ||
           (closeParts(lastA, firstB) && closeParts(firstA, lastB));
}

bool similarNames(const QString& lastA, const QString& firstA, const QString& lastB, const QString& firstB)
{
    return similarFolded(fold(lastA), fold(firstA), fold(lastB), fold(firstB));
}

QDate swappedBirthDate(const QDate& d)
{
    if (!d.isValid())
        return {};
    return QDate(d.year(), d.day(), d.month()); // invalid when the day is above 12
}

bool birthDatesMatch(const QDate& a, const QDate& b)
{
    // Dates match when equal or when swapping a's day and month gives b, e.g. 3 April and 4 March
    // of the same year.
    return a.isValid() && b.isValid() && (a == b || swappedBirthDate(a) == b);
}

int birthKey(const QDate& d)
{
    if (!d.isValid())
        return 0;
    // Taking day and month as low, then high, gives swapped dates the same key: 2001-04-03 and
    // 2001-03-04 both give 20010304.
    const int lo = std::min(d.month(), d.day()), hi = std::max(d.month(), d.day());
    // Years before 1 cannot be a birth date here; keep the key positive for every valid date.
    return (std::clamp(d.year(), 1, 9999) * 100 + lo) * 100 + hi;
}

std::vector<Pair> likelyPairs(const std::vector<Person>& people)
{
    struct Folded {
        int key;
        int index;
        QString last, first;
    };
    std::vector<Folded> f;
    f.reserve(people.size());
    for (int i = 0; i < int(people.size()); ++i) {
        const Person& p = people[i];
        const int key = birthKey(p.birth);
        // A person without a valid birth date gets key 0 and is never paired.
        if (key != 0)
            f.push_back({key, i, fold(p.last), fold(p.first)});
    }
    // Sorting by key, then by index, makes each key a contiguous run with smaller original indices
    // first, so a is below b in each pair.
    std::sort(f.begin(), f.end(), [](const Folded& x, const Folded& y) {
        return x.key != y.key ? x.key < y.key : x.index < y.index;
    });
    std::vector<Pair> pairs;
    for (size_t begin = 0; begin < f.size();) {
        size_t end = begin + 1;
        while (end < f.size() && f[end].key == f[begin].key)
            ++end;
        for (size_t i = begin; i < end; ++i) {
            for (size_t j = i + 1; j < end; ++j) {
                if (!similarFolded(f[i].last, f[i].first, f[j].last, f[j].first))
                    continue;
                const Person& a = people[f[i].index];
                const Person& b = people[f[j].index];
                // same marks identical folded names; the last field is set when the birth dates
                // differ despite sharing a key.
                const bool same = f[i].last == f[j].last && f[i].first == f[j].first;
                pairs.push_back({f[i].index, f[j].index, same, a.birth != b.birth});
            }
        }
        begin = end;
    }
    // The final order is by the first index, then by the second.
    std::sort(pairs.begin(), pairs.end(),
              [](const Pair& x, const Pair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });
    return pairs;
}

} // namespace dz::names
