/*
 * Table-driven Qt tests of the eligibility evaluation. cells() passes one ListRow, a moment, a
 * season start and a language index to evaluate(), turns the returned Signals into short strings
 * through render and renderAll, and then checks only the signals that the row names. Every row
 * starts from eligibleRow() and changes one thing through with(), so a failure points at that one
 * change. seasonAge checks the age arithmetic on its own: the season start year minus the birth
 * year, with 0 when either date is invalid.
 */
#include "core/eligibility.h"

#include <QtTest>
#include <functional>

using namespace dz::eligibility;

// Lets ListRow travel through QTest::addColumn and QFETCH as a QVariant, which the data columns
// below need.
Q_DECLARE_METATYPE(dz::eligibility::ListRow)

namespace {

const QDate kToday(2024, 10, 15);
const QDate kYesterday = kToday.addDays(-1);
const QDate kTomorrow = kToday.addDays(1);
// kNow is mid-afternoon, so a stored date that ends today has already passed by kNow, while
// midnight of kToday falls exactly on that end.
const QDateTime kNow(kToday, QTime(14, 30));
// With this season start, a player born in 2009 has season age 2024 - 2009 = 15, the lower end of
// the U16 band.
const QDate kSeasonStart(2024, 9, 1);

// A registered player who may play: fit, insured, not suspended, no transfer, season age 15 in a 15-16 band.
ListRow eligibleRow()
{
    ListRow r;
    r.ekipa = "Vitezovi";
    // The examination id must be non-zero; the "medical id 0" row expects ERR.
    r.lekarskiId = 7;
    r.sposoban = 1;
    r.vaziOd = QDate(2024, 9, 1);
    r.vaziDo = QDate(2025, 3, 1);
    r.suspendovan = 0;
    r.polisaOsiguranja = 1;
    r.skracenica = "U16";
    r.ogranicenjeOd = 15;
    r.ogranicenjeDo = 16;
    r.datumRodjenja = QDate(2009, 5, 5);
    r.slikeId = 3;
    return r;
}

// Copies the eligible row and applies one change, so each data row differs from a passing row only
// in what its lambda sets.
ListRow with(const std::function<void(ListRow&)>& change)
{
    ListRow r = eligibleRow();
    change(r);
    return r;
}

// The empty value the database driver hands back for a column of that type.
template <typename T> QVariant sqlNull()
{
    // A typed but null QVariant, unlike QVariant(), which has no type at all; several rows feed
    // both forms and expect the same rendering.
    return QVariant(QMetaType::fromType<T>());
}

// Fill::Unchanged, and any value not listed in the switch, falls through to the shared "unchanged"
// return.
QString fillName(Fill f)
{
    switch (f) {
    case Fill::Green:
        return "green";
    case Fill::Red:
        return "red";
    case Fill::LightRed:
        return "lightred";
    case Fill::Unchanged:
        break;
    }
    return "unchanged";
}

// "-" for a cell left plain, else text/fill (and the font colour for the selection).
QString render(const Signal& s, bool selection = false)
{
    // A signal that was not evaluated renders as "-", so it cannot be mistaken for an evaluated
    // signal with empty text, which renders as "/unchanged" or "/lightred".
    if (!s.evaluated)
        return "-";
    QString out = s.text + '/' + fillName(s.fill);
    // Only the selection rendering carries the font colour, e.g. a player outside the band gives
    // "U16/unchanged/redfont".
    if (selection)
        out += s.redFont ? "/redfont" : "/greenfont";
    return out;
}

QMap<QString, QString> renderAll(const Signals& s)
{
    // The keys are the names used in the expected strings of cells_data; a name missing here fails
    // the QVERIFY2 in cells().
    return {{"medical", render(s.medical)},           {"suspension", render(s.suspension)},
            {"transfer", render(s.transfer)},         {"insurance", render(s.insurance)},
            {"selection", render(s.selection, true)}, {"photo", render(s.photo)}};
}

} // namespace

class TestEligibility : public QObject {
    Q_OBJECT
private slots:
    void cells_data();
    void cells();
    void seasonAge_data();
    void seasonAge();
};

void TestEligibility::cells_data()
{
    QTest::addColumn<ListRow>("row");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDate>("seasonStart");
    QTest::addColumn<int>("language");
    // Space-separated signal=rendering pairs; only the named signals are checked.
    QTest::addColumn<QString>("expected");

    // Suspension is left out because its text depends on the language, so each of the two rows
    // appends its own. The selection keeps the Unchanged fill and shows the short name U16.
    const QString allGood = "medical=OK/green transfer=OK/green insurance=OK/green selection=U16/unchanged/greenfont "
                            "photo=Yes/green";
    QTest::newRow("eligible, Serbian") << eligibleRow() << kNow << kSeasonStart << 0
                                       << allGood + " suspension=NE/green";
    QTest::newRow("eligible, English") << eligibleRow() << kNow << kSeasonStart << 1
                                       << allGood + " suspension=NO/green";

    // Without a registration this season only the photo is judged, whatever the other columns hold.
    const QString unregistered = "medical=- suspension=- transfer=- insurance=- selection=- ";
    QTest::newRow("no registration, photo")
        << with([](ListRow& r) { r.ekipa.clear(); }) << kNow << kSeasonStart << 0 << unregistered + "photo=Yes/green";
    // Resets every column, the photo included, and keeps only the birth date, so the photo renders
    // as empty text with no fill.
    QTest::newRow("no registration, no photo") << with([](ListRow& r) {
        r = ListRow();
        r.datumRodjenja = QDate(2009, 5, 5);
    }) << kNow << kSeasonStart << 1 << unregistered + "photo=/unchanged";
    // Also checks medical, to show that a missing photo leaves the other signals untouched.
    QTest::newRow("no photo") << with([](ListRow& r) { r.slikeId = sqlNull<int>(); }) << kNow << kSeasonStart << 0
                              << "photo=/unchanged medical=OK/green";

    // Medical: a stored date is that day's midnight.
    QTest::newRow("medical valid until yesterday")
        << with([](ListRow& r) { r.vaziDo = kYesterday; }) << kNow << kSeasonStart << 0 << "medical=ERR/red";
    // A validity that ends today means midnight at the start of today, which is already past at
    // 14:30, so the row expects ERR.
    QTest::newRow("medical valid until today")
        << with([](ListRow& r) { r.vaziDo = kToday; }) << kNow << kSeasonStart << 0 << "medical=ERR/red";
    // At exactly that midnight the row expects OK, so the end of validity still counts at its own
    // instant.
    QTest::newRow("medical valid until today, now exactly midnight")
        << with([](ListRow& r) { r.vaziDo = kToday; }) << QDateTime(kToday, QTime(0, 0)) << kSeasonStart << 0
        << "medical=OK/green";
    QTest::newRow("medical valid until tomorrow")
        << with([](ListRow& r) { r.vaziDo = kTomorrow; }) << kNow << kSeasonStart << 0 << "medical=OK/green";
    QTest::newRow("medical valid from today")
        << with([](ListRow& r) { r.vaziOd = kToday; }) << kNow << kSeasonStart << 0 << "medical=OK/green";
    QTest::newRow("medical valid from tomorrow")
        << with([](ListRow& r) { r.vaziOd = kTomorrow; }) << kNow << kSeasonStart << 0 << "medical=ERR/red";
    QTest::newRow("medical unfit") << with([](ListRow& r) { r.sposoban = 0; }) << kNow << kSeasonStart << 0
                                   << "medical=ERR/red";
    // A bool false must read as unfit just like the int 0 above.
    QTest::newRow("medical unfit as bool")
        << with([](ListRow& r) { r.sposoban = false; }) << kNow << kSeasonStart << 0 << "medical=ERR/red";
    QTest::newRow("no examination") << with([](ListRow& r) {
        r.lekarskiId = sqlNull<int>();
        r.sposoban = sqlNull<bool>();
        r.vaziOd = sqlNull<QDate>();
        r.vaziDo = sqlNull<QDate>();
    }) << kNow << kSeasonStart << 0 << "medical=ERR/red";
    // An examination id that is present but 0 counts as no examination.
    QTest::newRow("medical id 0") << with([](ListRow& r) { r.lekarskiId = 0; }) << kNow << kSeasonStart << 0
                                  << "medical=ERR/red";
    // An absent start counts as already begun, but an absent end (next row) counts as already
    // over, so an examination without an end date never passes.
    QTest::newRow("medical empty from counts as begun")
        << with([](ListRow& r) { r.vaziOd = QVariant(); }) << kNow << kSeasonStart << 0 << "medical=OK/green";
    QTest::newRow("medical empty until counts as ended")
        << with([](ListRow& r) { r.vaziDo = QVariant(); }) << kNow << kSeasonStart << 0 << "medical=ERR/red";
    // QDate() is a typed but invalid date, and it is not read as an open end.
    QTest::newRow("medical invalid date")
        << with([](ListRow& r) { r.vaziDo = QDate(); }) << kNow << kSeasonStart << 0 << "medical=ERR/red";
    // QVariant::toBool() would call this fit.
    QTest::newRow("medical fit flag unreadable")
        << with([](ListRow& r) { r.sposoban = QString("ne"); }) << kNow << kSeasonStart << 0 << "medical=ERR/red";
    // An invalid moment cannot be compared with the validity dates, so the examination counts as
    // not valid.
    QTest::newRow("medical unknown now") << eligibleRow() << QDateTime() << kSeasonStart << 0 << "medical=ERR/red";

    // Transfer: incoming may play only inside the period, outgoing only outside it.
    QTest::newRow("no transfer") << eligibleRow() << kNow << kSeasonStart << 0 << "transfer=OK/green";
    // With no direction the dates are not judged, and the transfer reads OK even though kNow lies
    // inside them.
    QTest::newRow("transfer without direction") << with([](ListRow& r) {
        r.odlazniTransfer = sqlNull<bool>();
        r.transfOd = kYesterday;
        r.transfDo = kTomorrow;
    }) << kNow << kSeasonStart << 0 << "transfer=OK/green";
    // Builds a row with one transfer: outgoing picks the direction, and from/until give the
    // period, either of which may be empty or invalid.
    const auto transfer = [](bool outgoing, const QVariant& from, const QVariant& until) {
        return with([=](ListRow& r) {
            r.odlazniTransfer = outgoing;
            r.transfOd = from;
            r.transfDo = until;
        });
    };
    QTest::newRow("incoming ended") << transfer(false, QDate(2024, 1, 1), kYesterday) << kNow << kSeasonStart << 0
                                    << "transfer=ERR/red";
    // The period ends at midnight today, which is already past at kNow, the same rule as for the
    // medical dates.
    QTest::newRow("incoming ends today") << transfer(false, QDate(2024, 1, 1), kToday) << kNow << kSeasonStart << 0
                                         << "transfer=ERR/red";
    QTest::newRow("incoming in its period")
        << transfer(false, kToday, QDate(2025, 6, 30)) << kNow << kSeasonStart << 0 << "transfer=OK/green";
    QTest::newRow("incoming not begun") << transfer(false, kTomorrow, QDate(2025, 6, 30)) << kNow << kSeasonStart << 0
                                        << "transfer=ERR/red";
    // An incoming transfer with no end is not taken as open-ended; the row expects ERR.
    QTest::newRow("incoming without end")
        << transfer(false, kYesterday, QVariant()) << kNow << kSeasonStart << 0 << "transfer=ERR/red";
    QTest::newRow("outgoing in its period")
        << transfer(true, kToday, QDate(2025, 6, 30)) << kNow << kSeasonStart << 0 << "transfer=ERR/red";
    QTest::newRow("outgoing ended") << transfer(true, QDate(2024, 1, 1), kToday) << kNow << kSeasonStart << 0
                                    << "transfer=OK/green";
    QTest::newRow("outgoing not begun") << transfer(true, kTomorrow, QDate(2025, 6, 30)) << kNow << kSeasonStart << 0
                                        << "transfer=OK/green";
    // An outgoing transfer with no dates at all does not block play.
    QTest::newRow("outgoing without dates")
        << transfer(true, QVariant(), QVariant()) << kNow << kSeasonStart << 0 << "transfer=OK/green";
    // An int 1 reads as outgoing, the same as true, and kNow inside the period gives ERR.
    QTest::newRow("outgoing as 0/1") << with([](ListRow& r) {
        r.odlazniTransfer = 1;
        r.transfOd = kYesterday;
        r.transfDo = kTomorrow;
    }) << kNow << kSeasonStart << 0 << "transfer=ERR/red";
    // An outgoing transfer whose end is an invalid date is refused, unlike the empty dates in the
    // row above.
    QTest::newRow("outgoing with an unreadable date")
        << transfer(true, kYesterday, QDate()) << kNow << kSeasonStart << 0 << "transfer=ERR/red";
    // A direction that is neither a bool nor a number refuses the transfer.
    QTest::newRow("unreadable direction") << with([](ListRow& r) { r.odlazniTransfer = QString("out"); }) << kNow
                                          << kSeasonStart << 0 << "transfer=ERR/red";

    // Suspension and insurance: empty is neither a yes nor a no.
    const auto flags = [](const QVariant& suspended, const QVariant& insured) {
        return with([=](ListRow& r) {
            r.suspendovan = suspended;
            r.polisaOsiguranja = insured;
        });
    };
    // Language 0 gives DA/NE and language 1 gives YES/NO for suspension, while insurance shows
    // OK/ERR in both.
    QTest::newRow("suspended, Serbian") << flags(true, true) << kNow << kSeasonStart << 0
                                        << "suspension=DA/red insurance=OK/green";
    QTest::newRow("suspended, English") << flags(1, 1) << kNow << kSeasonStart << 1
                                        << "suspension=YES/red insurance=OK/green";
    QTest::newRow("not suspended, uninsured, Serbian")
        << flags(false, false) << kNow << kSeasonStart << 0 << "suspension=NE/green insurance=ERR/red";
    QTest::newRow("not suspended, uninsured, English")
        << flags(0, 0) << kNow << kSeasonStart << 1 << "suspension=NO/green insurance=ERR/red";
    // An empty typed value, an unset QVariant and an unreadable value are all treated alike: each
    // gets empty text and the LightRed fill.
    QTest::newRow("flags empty") << flags(sqlNull<bool>(), sqlNull<bool>()) << kNow << kSeasonStart << 0
                                 << "suspension=/lightred insurance=/lightred";
    QTest::newRow("flags never set") << flags(QVariant(), QVariant()) << kNow << kSeasonStart << 1
                                     << "suspension=/lightred insurance=/lightred";
    QTest::newRow("flags unreadable") << flags(QString("x"), QDate(2024, 1, 1)) << kNow << kSeasonStart << 0
                                      << "suspension=/lightred insurance=/lightred";

    // Selection: season age = season start year - birth year, inside OD..DO inclusive.
    const auto band = [](const QVariant& from, const QVariant& until, const QVariant& birth) {
        return with([=](ListRow& r) {
            r.ogranicenjeOd = from;
            r.ogranicenjeDo = until;
            r.datumRodjenja = birth;
        });
    };
    const QString green = "selection=U16/unchanged/greenfont";
    const QString red = "selection=U16/unchanged/redfont";
    // Born 31 Dec 2009: 2024 - 2009 = 15, the lower limit, so the day of birth plays no part.
    QTest::newRow("age equal to lower limit")
        << band(15, 16, QDate(2009, 12, 31)) << kNow << kSeasonStart << 0 << green;
    QTest::newRow("age equal to upper limit") << band(15, 16, QDate(2008, 1, 1)) << kNow << kSeasonStart << 0 << green;
    // Born 31 Dec 2008 is 16 by year alone, although that player is only 15 on 1 Sep 2024.
    QTest::newRow("born December, at upper limit")
        << band(15, 16, QDate(2008, 12, 31)) << kNow << kSeasonStart << 0 << green;
    QTest::newRow("above upper limit, born January")
        << band(15, 16, QDate(2007, 1, 1)) << kNow << kSeasonStart << 0 << red;
    QTest::newRow("above upper limit, born December")
        << band(15, 16, QDate(2007, 12, 31)) << kNow << kSeasonStart << 0 << red;
    QTest::newRow("below lower limit") << band(15, 16, QDate(2010, 1, 1)) << kNow << kSeasonStart << 1 << red;
    // With an empty upper limit the band is not judged at all: age 10 is below 15, yet the font
    // stays green.
    QTest::newRow("upper limit empty, below lower limit")
        << band(15, QVariant(), QDate(2014, 1, 1)) << kNow << kSeasonStart << 0 << green;
    QTest::newRow("upper limit empty, above it too")
        << band(15, sqlNull<int>(), QDate(1990, 1, 1)) << kNow << kSeasonStart << 0 << green;
    // With an empty lower limit only the upper one is checked: age 10 passes here, while age 24 in
    // the next row fails.
    QTest::newRow("lower limit empty") << band(sqlNull<int>(), 16, QDate(2014, 1, 1)) << kNow << kSeasonStart << 0
                                       << green;
    QTest::newRow("lower limit empty, above upper")
        << band(QVariant(), 16, QDate(2000, 1, 1)) << kNow << kSeasonStart << 0 << red;
    // Without a readable birth date there is no age to judge, and the font stays green rather than
    // red.
    QTest::newRow("birth date empty") << band(15, 16, sqlNull<QDate>()) << kNow << kSeasonStart << 0 << green;
    QTest::newRow("birth date unreadable") << band(15, 16, QDate()) << kNow << kSeasonStart << 0 << green;
    // Numeric text is read as a number: 2024 - 2007 = 17 is above "16".
    QTest::newRow("limits as text") << band(QString("15"), QString("16"), QDate(2007, 6, 1)) << kNow << kSeasonStart
                                    << 0 << red;
    // A limit that is not a number leaves the band unjudged, so age 24 still shows green.
    QTest::newRow("limit unreadable") << band(15, QString("U16"), QDate(2000, 1, 1)) << kNow << kSeasonStart << 0
                                      << green;
    // Without a season start there is no age to judge: an age of 0 would be below every band.
    QTest::newRow("season start unknown") << eligibleRow() << kNow << QDate() << 0 << green;
    // In 2026 the player born in 2008 would be 18, but the 2024 season start gives 16, which is
    // inside the band.
    QTest::newRow("season start decides, not now")
        << band(15, 16, QDate(2008, 6, 1)) << QDateTime(QDate(2026, 2, 1), QTime(9, 0)) << kSeasonStart << 0 << green;
    // An empty short name still renders the font colour, with empty text.
    QTest::newRow("selection without a short name") << with([](ListRow& r) { r.skracenica.clear(); }) << kNow
                                                    << kSeasonStart << 0 << "selection=/unchanged/greenfont";
}

// Calls evaluate() once per row, then looks up each expected pair by its name and compares it
// whole, so a mismatch shows both the name and the rendering.
void TestEligibility::cells()
{
    QFETCH(ListRow, row);
    QFETCH(QDateTime, now);
    QFETCH(QDate, seasonStart);
    QFETCH(int, language);
    QFETCH(QString, expected);
    const QMap<QString, QString> got = renderAll(evaluate(row, now, seasonStart, language));
    const QStringList pairs = expected.split(' ', Qt::SkipEmptyParts);
    // Guards against a row whose expected string is empty, which would otherwise pass without
    // checking anything.
    QVERIFY(!pairs.isEmpty());
    for (const QString& pair : pairs) {
        // The name is the text before the first '='. The rendering after it may contain '/' but no
        // blanks, since blanks separate the pairs.
        const QString name = pair.section('=', 0, 0);
        QVERIFY2(got.contains(name), qPrintable(name));
        QCOMPARE(name + '=' + got.value(name), pair);
    }
}

void TestEligibility::seasonAge_data()
{
    QTest::addColumn<QDate>("seasonStart");
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<int>("age");
    QTest::newRow("plain") << QDate(2024, 9, 1) << QDate(2009, 5, 5) << 15;
    QTest::newRow("born in January") << QDate(2024, 9, 1) << QDate(2008, 1, 1) << 16;
    QTest::newRow("born in December, same age") << QDate(2024, 9, 1) << QDate(2008, 12, 31) << 16;
    // A season that starts on 1 January: 2025 - 2008 = 17, one more than for the 2024 season with
    // the same birth date.
    QTest::newRow("season starting on 1 January") << QDate(2025, 1, 1) << QDate(2008, 12, 31) << 17;
    // 2024 - 2024 = 0, the same result as for an invalid date.
    QTest::newRow("born in the season's year") << QDate(2024, 9, 1) << QDate(2024, 2, 1) << 0;
    QTest::newRow("birth date empty") << QDate(2024, 9, 1) << QDate() << 0;
    QTest::newRow("season start empty") << QDate() << QDate(2009, 5, 5) << 0;
    QTest::newRow("both empty") << QDate() << QDate() << 0;
}

void TestEligibility::seasonAge()
{
    QFETCH(QDate, seasonStart);
    QFETCH(QDate, birth);
    QFETCH(int, age);
    // Qualified because, inside this member, a plain seasonAge would name the slot itself.
    QCOMPARE(dz::eligibility::seasonAge(seasonStart, birth), age);
}

// Runs the slots without a GUI application. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestEligibility)
#include "test_eligibility.moc"
