/*
 * Turns one player-list row into the coloured signals the list shows: photo, medical, transfer,
 * suspension, insurance, and the selection abbreviation marked when the player's age is outside
 * its band. Each stored value first goes through a reader that sorts it into Empty, Value or Bad,
 * so columns of mixed types compare the same way. Now then judges date periods against the current
 * time. evaluate fills only the photo signal when the row has no team and runs the remaining
 * checks otherwise.
 */
#include "core/eligibility.h"

#include <optional>

namespace dz::eligibility {

namespace {

// A stored value read for a comparison. Bad: present but of a type or form that cannot be evaluated.
enum class State { Empty, Value, Bad };

struct Flag {
    State state = State::Empty;
    bool value = false;
};

struct Number {
    State state = State::Empty;
    qlonglong value = 0;
};

struct Day {
    State state = State::Empty;
    QDate value;
};

// Bool counts as integral, so a real boolean column reads as 0 or 1.
bool isIntegral(int type)
{
    switch (type) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

Number readNumber(const QVariant& v)
{
    // A null value is Empty. Integers are read directly. Text and byte arrays are trimmed and
    // parsed, so " 42 " gives 42 while "4.2" is Bad. Any other type, such as a double, is Bad.
    if (v.isNull())
        return {};
    const int type = v.typeId();
    if (isIntegral(type))
        return {State::Value, v.toLongLong()};
    if (type == QMetaType::QString || type == QMetaType::QByteArray) {
        bool ok = false;
        const qlonglong n = v.toString().trimmed().toLongLong(&ok);
        return ok ? Number{State::Value, n} : Number{State::Bad, 0};
    }
    return {State::Bad, 0};
}

// QVariant::toBool() calls any non-empty text true; a flag column holds 0/1 (or true/false as text).
Flag readFlag(const QVariant& v)
{
    if (v.isNull())
        return {};
    const int type = v.typeId();
    // The words true and false are matched first, in any case. Other text falls through to number
    // parsing, so "1" is true, "0" is false and "yes" is Bad.
    if (type == QMetaType::QString || type == QMetaType::QByteArray) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return {State::Value, true};
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return {State::Value, false};
    }
    const Number n = readNumber(v);
    // The state passes through unchanged. The flag is true only for a non-zero Value.
    return {n.state, n.state == State::Value && n.value != 0};
}

Day readDay(const QVariant& v)
{
    if (v.isNull())
        return {};
    QDate d;
    // A QDate is taken as is and a QDateTime gives its date. Text counts only in ISO yyyy-MM-dd
    // form. Any other type, or text that does not parse, is Bad.
    switch (v.typeId()) {
    case QMetaType::QDate:
        d = v.toDate();
        break;
    case QMetaType::QDateTime:
        d = v.toDateTime().date();
        break;
    case QMetaType::QString:
        d = QDate::fromString(v.toString().trimmed(), Qt::ISODate);
        break;
    default:
        break;
    }
    return d.isValid() ? Day{State::Value, d} : Day{State::Bad, {}};
}

// A stored date stands for its midnight: on the day itself it has begun, but it has already ended
// unless now is exactly midnight.
struct Now {
    QDate today;
    bool atMidnight = false;
    bool valid = false;

    // An invalid time makes every period check below unknown rather than true or false.
    explicit Now(const QDateTime& now)
        : today(now.date()), atMidnight(now.time() == QTime(0, 0)), valid(now.isValid() && today.isValid())
    {
    }

    // date <= now; an empty date is smaller than any value, so it has begun.
    std::optional<bool> begun(const Day& d) const
    {
        if (d.state == State::Bad || !valid)
            return std::nullopt;
        // An empty start date counts as already begun.
        return d.state == State::Empty || d.value <= today;
    }

    // date >= now; an empty date is smaller than any value, so it has ended.
    std::optional<bool> notEnded(const Day& d) const
    {
        if (d.state == State::Bad || !valid)
            return std::nullopt;
        // An end date of today counts as ended unless the time is exactly 00:00. At 10:00 on that
        // day the period is already over.
        return d.state == State::Value && (d.value > today || (d.value == today && atMidnight));
    }

    std::optional<bool> inPeriod(const QVariant& from, const QVariant& until) const
    {
        const std::optional<bool> b = begun(readDay(from));
        const std::optional<bool> e = notEnded(readDay(until));
        // A Bad date at either end makes the whole period unknown. Both callers treat that as an
        // error.
        if (!b || !e)
            return std::nullopt;
        return *b && *e;
    }
};

Signal verdict(bool ok)
{
    static const QString okText = QStringLiteral("OK");
    static const QString errText = QStringLiteral("ERR");
    // Gives "OK" on green for success and "ERR" on red for failure, reusing static texts on every
    // call.
    return Signal{ok ? okText : errText, ok ? Fill::Green : Fill::Red, true, false};
}

Signal medical(const ListRow& row, const Now& now)
{
    const Flag fit = readFlag(row.sposoban);
    const Number id = readNumber(row.lekarskiId);
    // OK only when the fitness flag is true, the lekarski id is a positive number and now falls in
    // the validity period. An empty or Bad value anywhere gives ERR.
    const std::optional<bool> valid = now.inPeriod(row.vaziOd, row.vaziDo);
    return verdict(fit.state == State::Value && fit.value && id.state == State::Value && id.value > 0 &&
                   valid.value_or(false));
}

Signal transfer(const ListRow& row, const Now& now)
{
    const Flag outgoing = readFlag(row.odlazniTransfer);
    // With no transfer flag there is no transfer, which is OK. An unreadable flag is ERR.
    if (outgoing.state == State::Empty)
        return verdict(true);
    if (outgoing.state == State::Bad)
        return verdict(false);
    const std::optional<bool> inside = now.inPeriod(row.transfOd, row.transfDo);
    // An unreadable date in the transfer period is ERR.
    if (!inside)
        return verdict(false);
    // Incoming players may play only inside the period, outgoing ones only outside it.
    return verdict(outgoing.value ? !*inside : *inside);
}

Signal flagSignal(const QVariant& v, const QString& trueText, Fill trueFill, const QString& falseText, Fill falseFill)
{
    const Flag f = readFlag(v);
    // An empty or unreadable flag shows as blank text on light red.
    if (f.state != State::Value)
        return Signal{QString(), Fill::LightRed, true, false};
    return f.value ? Signal{trueText, trueFill, true, false} : Signal{falseText, falseFill, true, false};
}

bool outsideAgeBand(const ListRow& row, const QDate& seasonStart)
{
    const Number until = readNumber(row.ogranicenjeDo);
    const Day birth = readDay(row.datumRodjenja);
    // Without an upper limit, a birth date or a valid season start, the player is never marked.
    if (until.state != State::Value || birth.state != State::Value || !seasonStart.isValid())
        return false;
    const int age = seasonAge(seasonStart, birth.value);
    // Born 17 years before the season's start year gives an age of 17. An upper limit of 16 marks
    // the player, and so does a lower limit of 18.
    if (until.value < age)
        return true;
    // An empty lower limit is smaller than any age.
    const Number from = readNumber(row.ogranicenjeOd);
    return from.state == State::Value && from.value > age;
}

} // namespace

// Uses the difference of the years alone, with months and days ignored. An invalid date on either
// side gives 0.
int seasonAge(const QDate& seasonStart, const QDate& birth)
{
    if (!seasonStart.isValid() || !birth.isValid())
        return 0;
    return seasonStart.year() - birth.year();
}

Signals evaluate(const ListRow& row, const QDateTime& now, const QDate& seasonStart, int language)
{
    Signals s;
    static const QString yes = QStringLiteral("Yes");
    // A present photo id shows "Yes" on green. Without one the signal keeps its defaults but is
    // marked as evaluated.
    if (!row.slikeId.isNull())
        s.photo = Signal{yes, Fill::Green, true, false};
    else
        s.photo.evaluated = true;

    // A row without a team gets only the photo signal, and the rest keep their defaults.
    if (row.ekipa.isEmpty())
        return s;

    const Now current(now);
    s.medical = medical(row, current);
    s.transfer = transfer(row, current);

    static const QString da = QStringLiteral("DA"), ne = QStringLiteral("NE");
    static const QString yesEn = QStringLiteral("YES"), noEn = QStringLiteral("NO");
    static const QString ok = QStringLiteral("OK"), err = QStringLiteral("ERR");
    // Language 0 gets the Serbian words, and every other value the English ones.
    const bool serbian = language == 0;
    s.suspension = flagSignal(row.suspendovan, serbian ? da : yesEn, Fill::Red, serbian ? ne : noEn, Fill::Green);
    s.insurance = flagSignal(row.polisaOsiguranja, ok, Fill::Green, err, Fill::Red);

    // The selection shows its abbreviation with its fill left unchanged. Its last field carries
    // whether the age falls outside the band.
    s.selection = Signal{row.skracenica, Fill::Unchanged, true, outsideAgeBand(row, seasonStart)};
    return s;
}

} // namespace dz::eligibility
