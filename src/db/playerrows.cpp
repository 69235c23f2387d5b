/*
 * Keeps the rows of the player list statement in column-grouped form. Each field is stored as an
 * int, a flag byte, a Julian day or an index into a string pool, by its kind in kKinds. Layout
 * gives each field a slot among the fields of its kind, and the accessors find a value at row
 * times that kind's count plus the slot. read builds a new Data from a QSqlQuery and swaps it in
 * only on success. PlayerRows holds Data through a shared_ptr, so copies share one Data.
 */
#include "db/playerrows.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <array>
#include <climits>

namespace dz::db {

namespace {
// Reserved values mark NULL for each kind: INT_MIN for ints and dates, -1 for flags (read stores
// only 0 or 1) and pool index 0 for texts.
constexpr std::int32_t kNullInt = INT_MIN;
constexpr std::int8_t kNullFlag = -1;
constexpr std::uint32_t kNullText = 0; // pool entry 0 is the null string

// kNames and kKinds are indexed by the same field number, so the two tables must keep the same
// order and length.
const char* const kNames[PlayerRows::FieldCount] = {
    "IgracID", "Ime", "Prezime", "BrojTK", "DatumRodjenja", "Ekipa", "NazivLige", "Naziv", "Skracenica",
    "OgranicenjeGodine_OD", "OgranicenjeGodine_DO", "Suspendovan", "PolisaOsiguranja", "StatusIzmena", "ImeStat",
    "LekarskiID", "Sposoban", "VaziOd", "VaziDo", "LekarskiIzmena", "ImeLek", "TransferID", "OdlazniTransfer",
    "TransfOd", "TransfDo", "Klub", "SlikeId"};

using K = PlayerRows::Kind;
const K kKinds[PlayerRows::FieldCount] = {
    K::Int,  K::Text, K::Text, K::Text, K::Date, K::Text, K::Text, K::Text, K::Text,
    K::Int,  K::Int,  K::Flag, K::Flag, K::Date, K::Text,
    K::Int,  K::Flag, K::Date, K::Date, K::Date, K::Text, K::Int,  K::Flag, K::Date,
    K::Date, K::Text, K::Int};

// Position of each field inside the vectors of its kind.
struct Layout {
    // Example: the first fields are Int, Text, Text, Text, Date, so IgracID gets int slot 0, Ime,
    // Prezime and BrojTK get text slots 0 to 2, and DatumRodjenja gets date slot 0. The 27 kinds
    // give 6 ints, 4 flags, 7 dates and 10 texts per row.
    std::array<int, PlayerRows::FieldCount> slot{};
    int ints = 0, flags = 0, dates = 0, texts = 0;
    Layout()
    {
        for (int f = 0; f < PlayerRows::FieldCount; ++f) {
            switch (kKinds[f]) {
            case K::Int: slot[f] = ints++; break;
            case K::Flag: slot[f] = flags++; break;
            case K::Date: slot[f] = dates++; break;
            case K::Text: slot[f] = texts++; break;
            }
        }
    }
};
const Layout& layout()
{
    // The function-local static is built once, on first use, and its initialisation is thread-safe
    // under C++11.
    static const Layout s;
    return s;
}
} // namespace

struct PlayerRows::Data {
    int rows = 0;
    // Row-major within each kind: value of slot s in row r at [r * count + s].
    std::vector<std::int32_t> ints;
    std::vector<std::int8_t> flags;
    std::vector<std::int32_t> dates; // Julian day, kNullInt when empty
    std::vector<std::uint32_t> texts;
    // The pool starts with one null string so that index 0 can stand for NULL; distinctTexts
    // subtracts that entry.
    std::vector<QString> pool{QString()};
};

PlayerRows::PlayerRows() : m_d(std::make_shared<Data>()) {}

QString PlayerRows::fieldName(int field)
{
    return field >= 0 && field < FieldCount ? QLatin1String(kNames[field]) : QString();
}

int PlayerRows::fieldIndex(const QString& name)
{
    for (int f = 0; f < FieldCount; ++f)
        if (name.compare(QLatin1String(kNames[f]), Qt::CaseInsensitive) == 0)
            return f;
    return -1;
}

PlayerRows::Kind PlayerRows::kind(int field)
{
    // No range check, unlike fieldName, so field must be between 0 and FieldCount - 1.
    return kKinds[field];
}

int PlayerRows::rowCount() const
{
    return m_d->rows;
}

// row and field are not checked here; value checks both before calling this.
bool PlayerRows::isNull(int row, int field) const
{
    const Layout& s = layout();
    const int i = s.slot[field];
    switch (kKinds[field]) {
    case K::Int: return m_d->ints[std::size_t(row) * s.ints + i] == kNullInt;
    case K::Flag: return m_d->flags[std::size_t(row) * s.flags + i] == kNullFlag;
    case K::Date: return m_d->dates[std::size_t(row) * s.dates + i] == kNullInt;
    case K::Text: return m_d->texts[std::size_t(row) * s.texts + i] == kNullText;
    }
    return true;
}

int PlayerRows::intValue(int row, int field) const
{
    const Layout& s = layout();
    if (kKinds[field] == K::Int) {
        const std::int32_t v = m_d->ints[std::size_t(row) * s.ints + s.slot[field]];
        // NULL reads as 0 here; only isNull tells the two apart.
        return v == kNullInt ? 0 : v;
    }
    if (kKinds[field] == K::Flag) {
        const std::int8_t v = m_d->flags[std::size_t(row) * s.flags + s.slot[field]];
        return v == kNullFlag ? 0 : v;
    }
    // Date and text fields are converted through value.
    return value(row, field).toInt();
}

QDate PlayerRows::date(int row, int field) const
{
    if (kKinds[field] != K::Date)
        return {};
    const Layout& s = layout();
    const std::int32_t v = m_d->dates[std::size_t(row) * s.dates + s.slot[field]];
    return v == kNullInt ? QDate() : QDate::fromJulianDay(v);
}

const QString& PlayerRows::text(int row, int field) const
{
    // A non-text field gives the pool's null string.
    if (kKinds[field] != K::Text)
        return m_d->pool[0];
    const Layout& s = layout();
    // The returned reference points into the pool and stays valid only while some PlayerRows still
    // holds this Data.
    return m_d->pool[m_d->texts[std::size_t(row) * s.texts + s.slot[field]]];
}

QVariant PlayerRows::value(int row, int field) const
{
    // An out-of-range row or field and a NULL cell all give an invalid QVariant. Flags come back
    // as int 0 or 1.
    if (row < 0 || row >= m_d->rows || field < 0 || field >= FieldCount || isNull(row, field))
        return {};
    switch (kKinds[field]) {
    case K::Int:
    case K::Flag: return intValue(row, field);
    case K::Date: return date(row, field);
    case K::Text: return text(row, field);
    }
    return {};
}

int PlayerRows::distinctTexts() const
{
    return int(m_d->pool.size()) - 1;
}

std::size_t PlayerRows::bytes() const
{
    // An estimate: the four vectors' capacities times their element sizes, plus each pooled
    // string's UTF-16 capacity and 16 bytes per string.
    std::size_t n = m_d->ints.capacity() * 4 + m_d->flags.capacity() + m_d->dates.capacity() * 4 +
                    m_d->texts.capacity() * 4 + m_d->pool.capacity() * sizeof(QString);
    for (const QString& t : m_d->pool)
        n += std::size_t(t.capacity()) * 2 + 16;
    return n;
}

bool PlayerRows::read(QSqlQuery& query, PlayerRows& out)
{
    const Layout& s = layout();
    auto d = std::make_shared<Data>();
    const QSqlRecord rec = query.record();
    // Column positions are found once per read. A field the statement lacks gets -1 and is stored
    // as NULL in every row.
    std::array<int, FieldCount> column{};
    for (int f = 0; f < FieldCount; ++f)
        column[f] = rec.indexOf(QLatin1String(kNames[f]));

    // Equal strings share one pool entry, so a value repeated across rows is stored once.
    QHash<QString, std::uint32_t> interned;
    interned.reserve(4096);
    auto intern = [&](const QString& t) -> std::uint32_t {
        auto it = interned.constFind(t);
        if (it != interned.cend())
            return it.value();
        const auto id = std::uint32_t(d->pool.size());
        d->pool.push_back(t);
        interned.insert(t, id);
        return id;
    };

    // Scratch vectors hold one row's values, which are then appended to Data to keep the row-major
    // layout.
    std::vector<std::int32_t> ints(s.ints);
    std::vector<std::int8_t> flags(s.flags);
    std::vector<std::int32_t> dates(s.dates);
    std::vector<std::uint32_t> texts(s.texts);
    // query.size() is -1 when the driver cannot report it. Reserving is then skipped and the
    // vectors grow as rows arrive.
    if (const int size = query.size(); size > 0) {
        d->ints.reserve(std::size_t(size) * s.ints);
        d->flags.reserve(std::size_t(size) * s.flags);
        d->dates.reserve(std::size_t(size) * s.dates);
        d->texts.reserve(std::size_t(size) * s.texts);
    }
    while (query.next()) {
        for (int f = 0; f < FieldCount; ++f) {
            const int c = column[f];
            const QVariant v = c < 0 ? QVariant() : query.value(c);
            const bool null = v.isNull();
            const int i = s.slot[f];
            switch (kKinds[f]) {
            case K::Int: ints[i] = null ? kNullInt : std::int32_t(v.toInt()); break;
            // Any non-zero value is stored as 1.
            case K::Flag: flags[i] = null ? kNullFlag : std::int8_t(v.toInt() != 0); break;
            case K::Date: {
                const QDate date = null ? QDate() : v.toDate();
                // A value that does not convert to a valid date is stored as NULL, the same as a
                // real NULL.
                dates[i] = date.isValid() ? std::int32_t(date.toJulianDay()) : kNullInt;
                break;
            }
            case K::Text: texts[i] = null ? kNullText : intern(v.toString()); break;
            }
        }
        d->ints.insert(d->ints.end(), ints.begin(), ints.end());
        d->flags.insert(d->flags.end(), flags.begin(), flags.end());
        d->dates.insert(d->dates.end(), dates.begin(), dates.end());
        d->texts.insert(d->texts.end(), texts.begin(), texts.end());
        ++d->rows;
    }
    // On an error the partly filled Data is dropped and out keeps its previous rows.
    if (query.lastError().isValid())
        return false;
    // Drops spare capacity left by the reserve or by growth, so bytes() counts close to what is
    // held.
    d->ints.shrink_to_fit();
    d->flags.shrink_to_fit();
    d->dates.shrink_to_fit();
    d->texts.shrink_to_fit();
    // The new Data replaces out's only here. Copies made earlier still share the old Data.
    out.m_d = std::move(d);
    return true;
}

} // namespace dz::db
