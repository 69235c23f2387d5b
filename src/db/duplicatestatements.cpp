/*
 * Finds likely duplicate player records in two ways. For one player about to be saved,
 * findDuplicates asks for every other player born on the same day or on the swapped day, then
 * filters those rows in memory by folded-name similarity. Across the whole registry,
 * readDuplicatePairs reads every player's names and birth date and lets names::likelyPairs choose
 * the pairs. It then fetches the shown details only for the players in a pair. Both paths read
 * their rows through the same column list and the same candidate() reader. duplicateColumns and
 * duplicateCells turn a pair into a 13-column row in Serbian (language 0) or English.
 */
#include "db/duplicatestatements.h"

#include <algorithm>
#include <unordered_map>

namespace dz::db {

namespace sql {

namespace {
// The correlated subquery picks one club per player: the registration with the highest SezonaID,
// ties broken by the highest Id. A player with no registration gets NULL, which is read later as
// an empty team. The trailing blank lets a WHERE clause be appended directly.
QString detailColumns()
{
    return QStringLiteral(
        "SELECT `igraci`.`IgracID`, `igraci`.`Ime`, `igraci`.`Prezime`, `igraci`.`BrojTK`, `igraci`.`BrojLicence`, "
        "`igraci`.`DatumRodjenja`, (SELECT `timovi`.`Naziv` FROM `igracistatus` INNER JOIN `timovi` ON "
        "`timovi`.`TimID` = `igracistatus`.`IdTima` WHERE `igracistatus`.`IgracID` = `igraci`.`IgracID` ORDER BY "
        "`igracistatus`.`SezonaID` DESC, `igracistatus`.`Id` DESC LIMIT 1) AS `Ekipa` FROM `igraci` ");
}
} // namespace

// The date test is only a coarse prefilter done by the server; the exact date rule and name
// similarity are applied afterwards in findDuplicates.
QString duplicateCandidates()
{
    return detailColumns() + QStringLiteral("WHERE `igraci`.`DatumRodjenja` IN (:D1, :D2) "
                                            "AND `igraci`.`IgracID` <> :Id ORDER BY `igraci`.`IgracID`");
}

QString duplicateScan()
{
    return QStringLiteral("SELECT `igraci`.`IgracID`, `igraci`.`Ime`, `igraci`.`Prezime`, `igraci`.`DatumRodjenja` "
                          "FROM `igraci` WHERE `igraci`.`DatumRodjenja` IS NOT NULL");
}

// The ids are written into the text instead of being bound, since the list length varies;
// QString::number keeps them plain integers. For example, {5, 12} gives IN (5,12). An empty list
// becomes IN (0), so the statement never ends in the invalid form IN ().
QString duplicateDetails(const std::vector<qint64>& ids)
{
    QStringList list;
    list.reserve(qsizetype(ids.size()));
    for (const qint64 id : ids)
        list << QString::number(id);
    if (list.isEmpty())
        list << QStringLiteral("0");
    return detailColumns() + QStringLiteral("WHERE `igraci`.`IgracID` IN (%1)").arg(list.join(QLatin1Char(',')));
}

} // namespace sql

namespace {

// Reads the row by column name, so it serves the results of both duplicateCandidates and
// duplicateDetails, which share detailColumns. A NULL Ekipa becomes an empty team and a NULL birth
// date becomes an invalid QDate.
DuplicateCandidate candidate(const Rows& rows, int i)
{
    DuplicateCandidate c;
    c.id = rows.value(i, QStringLiteral("IgracID")).toLongLong();
    c.firstName = rows.value(i, QStringLiteral("Ime")).toString();
    c.lastName = rows.value(i, QStringLiteral("Prezime")).toString();
    c.brojTK = rows.value(i, QStringLiteral("BrojTK")).toString();
    c.licence = rows.value(i, QStringLiteral("BrojLicence")).toString();
    c.birth = rows.value(i, QStringLiteral("DatumRodjenja")).toDate();
    c.team = rows.value(i, QStringLiteral("Ekipa")).toString();
    return c;
}

} // namespace

DuplicateCandidates findDuplicates(Database& db, const QString& lastName, const QString& firstName,
                                   const QDate& birth, qint64 excludeId)
{
    DuplicateCandidates out;
    // Without a birth date the query has nothing to match on, so the result is a success with no
    // candidates rather than an error.
    if (!birth.isValid()) {
        out.ok = true;
        return out;
    }
    // When swappedBirthDate gives no valid date, :D2 repeats the birth date, so both placeholders
    // stay bound and the IN list simply holds one value.
    const QDate swapped = names::swappedBirthDate(birth);
    const Result r = db.run(sql::duplicateCandidates(), {{QStringLiteral("D1"), birth},
                                                         {QStringLiteral("D2"), swapped.isValid() ? swapped : birth},
                                                         {QStringLiteral("Id"), excludeId}});
    if (!r.ok) {
        out.error = r.error;
        return out;
    }
    // The entered names are folded once; each row's names are folded inside the loop and compared
    // in folded form.
    const QString last = names::fold(lastName), first = names::fold(firstName);
    for (int i = 0; i < r.rows.rowCount(); ++i) {
        DuplicateCandidate c = candidate(r.rows, i);
        const QString cl = names::fold(c.lastName), cf = names::fold(c.firstName);
        // The server matched on dates only, so birthDatesMatch and similarFolded decide here which
        // rows really count as candidates.
        if (!names::birthDatesMatch(birth, c.birth) || !names::similarFolded(last, first, cl, cf))
            continue;
        // A name also counts as the same when first and last name are exchanged, for example "A B"
        // against "B A".
        c.sameName = (cl == last && cf == first) || (cl == first && cf == last);
        // The candidate's date differs from the entered one only when it matched through the
        // swapped date :D2.
        c.swappedDate = c.birth != birth;
        out.candidates.push_back(std::move(c));
    }
    out.ok = true;
    return out;
}

DuplicatePairs readDuplicatePairs(Database& db)
{
    DuplicatePairs out;
    const Result scan = db.run(sql::duplicateScan());
    if (!scan.ok) {
        out.error = scan.error;
        return out;
    }
    std::vector<names::Person> people;
    people.reserve(scan.rows.rowCount());
    for (int i = 0; i < scan.rows.rowCount(); ++i) {
        const QVector<QVariant>& row = scan.rows.row(i);
        // The scan's column order is IgracID, Ime, Prezime, DatumRodjenja, so the Person gets the
        // id, then Prezime (index 2), then Ime (index 1), then the date.
        people.push_back({row.value(0).toLongLong(), row.value(2).toString(), row.value(1).toString(),
                          row.value(3).toDate()});
    }
    // This counts every scanned player with a birth date, including those that end up in no pair.
    out.players = int(people.size());
    const std::vector<names::Pair> pairs = names::likelyPairs(people);
    if (pairs.empty()) {
        out.ok = true;
        return out;
    }
    std::vector<qint64> ids;
    for (const names::Pair& p : pairs) {
        ids.push_back(people[p.a].id);
        ids.push_back(people[p.b].id);
    }
    // A player in several pairs must be listed once; for example, {7,3,7,9} becomes {3,7,9} after
    // the sort and unique.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    const Result details = db.run(sql::duplicateDetails(ids));
    if (!details.ok) {
        out.error = details.error;
        return out;
    }
    std::unordered_map<qint64, DuplicateCandidate> byId;
    for (int i = 0; i < details.rows.rowCount(); ++i) {
        DuplicateCandidate c = candidate(details.rows, i);
        byId.emplace(c.id, std::move(c));
    }
    for (const names::Pair& p : pairs) {
        qint64 a = people[p.a].id, b = people[p.b].id;
        // The lower id goes to a, so DuplicatePair keeps a.id < b.id whatever order likelyPairs
        // returned the pair in.
        if (a > b)
            std::swap(a, b);
        const auto ia = byId.find(a), ib = byId.find(b);
        if (ia == byId.end() || ib == byId.end())
            continue; // deleted between the two statements
        DuplicatePair pair{ia->second, ib->second};
        // The match kind belongs to the pair, so both sides carry the same flags.
        pair.a.sameName = pair.b.sameName = p.sameName;
        pair.a.swappedDate = pair.b.swappedDate = p.swappedDate;
        out.pairs.push_back(std::move(pair));
    }
    std::sort(out.pairs.begin(), out.pairs.end(), [](const DuplicatePair& x, const DuplicatePair& y) {
        return x.a.id != y.a.id ? x.a.id < y.a.id : x.b.id < y.b.id;
    });
    out.ok = true;
    return out;
}

QStringList duplicateColumns(int language)
{
    if (language == 0)
        return {QStringLiteral("IgracID 1"), QStringLiteral("Prezime 1"), QStringLiteral("Ime 1"),
                QStringLiteral("Datum rodjenja 1"), QStringLiteral("Ekipa 1"), QStringLiteral("Broj licence 1"),
                QStringLiteral("IgracID 2"), QStringLiteral("Prezime 2"), QStringLiteral("Ime 2"),
                QStringLiteral("Datum rodjenja 2"), QStringLiteral("Ekipa 2"), QStringLiteral("Broj licence 2"),
                QStringLiteral("Slicnost")};
    return {QStringLiteral("PlayerID 1"), QStringLiteral("Last Name 1"), QStringLiteral("First Name 1"),
            QStringLiteral("Date of Birth 1"), QStringLiteral("Team 1"), QStringLiteral("Licence No 1"),
            QStringLiteral("PlayerID 2"), QStringLiteral("Last Name 2"), QStringLiteral("First Name 2"),
            QStringLiteral("Date of Birth 2"), QStringLiteral("Team 2"), QStringLiteral("Licence No 2"),
            QStringLiteral("Match")};
}

// Returns 13 values aligned with duplicateColumns. The last value joins the match kind taken from
// a's flags, for example "same name, day and month swapped". An invalid date becomes a null
// QVariant, so its cell stays empty.
std::vector<QVariant> duplicateCells(const DuplicatePair& p, int language)
{
    const bool sr = language == 0;
    QStringList how;
    how << (p.a.sameName ? (sr ? QStringLiteral("isto ime") : QStringLiteral("same name"))
                         : (sr ? QStringLiteral("slicno ime") : QStringLiteral("similar name")));
    how << (p.a.swappedDate ? (sr ? QStringLiteral("zamenjeni dan i mesec") : QStringLiteral("day and month swapped"))
                            : (sr ? QStringLiteral("isti datum rodjenja") : QStringLiteral("same birth date")));
    const auto date = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); };
    return {p.a.id, p.a.lastName, p.a.firstName, date(p.a.birth), p.a.team, p.a.licence,
            p.b.id, p.b.lastName, p.b.firstName, date(p.b.birth), p.b.team, p.b.licence,
            how.join(QLatin1String(", "))};
}

} // namespace dz::db
