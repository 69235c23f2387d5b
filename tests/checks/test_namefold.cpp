// Folding names, small slips, matching birth dates and the blocked search for likely pairs.
#include "core/namefold.h"

#include <QtTest>

using namespace dz;

// Data-driven tests for the name helpers in namefold.h; each *_data slot fills rows that the slot
// of the same name reads back through QFETCH, so a new case needs only a new row.
class TestNameFold : public QObject {
    Q_OBJECT
private slots:
    void fold_data();
    void fold();
    void editDistance_data();
    void editDistance();
    void similarNames_data();
    void similarNames();
    void birthDates_data();
    void birthDates();
    void likelyPairs();
};

// The rows fix the folding rules. Diacritics map to plain Latin letters, and the typed spellings
// Dj, Ch, Sh and Zh collapse to the same single letter. Cyrillic is transliterated, with Џ, Љ and
// Њ giving two letters. Case is lowered, and so "Djordjevic", "Dordevic" and "Đorđević" all fold
// to "dordevic".
void TestNameFold::fold_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folded");
    QTest::newRow("Đ and ć") << QStringLiteral("Đorđević") << "dordevic";
    QTest::newRow("Dj typed for Đ") << "Djordjevic" << "dordevic";
    QTest::newRow("D typed for Đ") << "Dordevic" << "dordevic";
    QTest::newRow("capitals") << QStringLiteral("ĐORĐEVIĆ") << "dordevic";
    QTest::newRow("Č") << QStringLiteral("Čolić") << "colic";
    QTest::newRow("Ch typed for Č") << "Cholic" << "colic";
    QTest::newRow("Š and Ž") << QStringLiteral("Šiljžić") << "siljzic";
    QTest::newRow("Sh and Zh") << "Shiljzhic" << "siljzic";
    QTest::newRow("Cyrillic") << QStringLiteral("Ђорђевић") << "dordevic";
    QTest::newRow("Cyrillic Џ, Љ, Њ") << QStringLiteral("Џајић Љубо Његош") << "dzajic ljubo njegos";
    QTest::newRow("other diacritics") << QStringLiteral("Müller-Ødegård") << "muller odegard";
    // Marks and runs of blanks inside a name become one space, while those at either end vanish: "
    // O'Neil   Jr. " gives "o neil jr".
    QTest::newRow("blanks and marks") << "  O'Neil   Jr. " << "o neil jr";
    QTest::newRow("empty") << "" << "";
    // A name made only of blanks and marks folds to the empty string, the same as an empty name.
    QTest::newRow("only marks") << " - ' " << "";
}

void TestNameFold::fold()
{
    QFETCH(QString, name);
    QFETCH(QString, folded);
    QCOMPARE(names::fold(name), folded);
}

// The distance counts single-letter changes, drops and inserts, so two swapped neighbours cost 2.
// When the true distance is above the limit, the result is limit + 1 rather than the exact count:
// "abcdef" against "uvwxyz" differs in 6 letters but gives 3 with limit 2.
void TestNameFold::editDistance_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("distance");
    QTest::newRow("equal") << "petrovic" << "petrovic" << 2 << 0;
    QTest::newRow("one changed") << "petrovic" << "petrovik" << 2 << 1;
    QTest::newRow("one dropped") << "petrovic" << "petrovc" << 2 << 1;
    QTest::newRow("two swapped letters") << "petrovic" << "petorvic" << 2 << 2;
    QTest::newRow("above the limit") << "abcdef" << "uvwxyz" << 2 << 3;
    // The lengths alone differ by 5, which is already above limit 2, so the capped value 3 comes
    // back.
    QTest::newRow("length alone above the limit") << "a" << "abcdef" << 2 << 3;
    // With limit 5 the exact distance is returned, and an empty string against three letters costs
    // three inserts.
    QTest::newRow("empty against three") << "" << "abc" << 5 << 3;
}

void TestNameFold::editDistance()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, limit);
    QFETCH(int, distance);
    // Both argument orders must give the same distance.
    QCOMPARE(names::editDistance(a, b, limit), distance);
    QCOMPARE(names::editDistance(b, a, limit), distance);
}

// Names are compared after folding, and the last and first parts may arrive in either order. How
// many slips a part may have depends on its length. A part of three or four letters allows none
// (Ivan/Iva, Sara/Saša). A five-letter part already allows one (Marko/Mirko). A long part
// tolerates one slip but not the several between "Stojanovski" and "Stanovik".
void TestNameFold::similarNames_data()
{
    QTest::addColumn<QString>("lastA");
    QTest::addColumn<QString>("firstA");
    QTest::addColumn<QString>("lastB");
    QTest::addColumn<QString>("firstB");
    QTest::addColumn<bool>("similar");
    QTest::newRow("Đ against Dj") << QStringLiteral("Đorđević") << "Bojan" << "Djordjevic" << "Bojan" << true;
    QTest::newRow("Đ against D") << QStringLiteral("Đorđević") << "Bojan" << "Dordevic" << "Bojan" << true;
    QTest::newRow("one slip in the last name") << QStringLiteral("Petrović") << "Marko" << "Petrovc" << "Marko"
                                               << true;
    QTest::newRow("one slip in a short first name") << "Petrovic" << "Marko" << "Petrovic" << "Mirko" << true;
    QTest::newRow("parts swapped") << "Bojan" << QStringLiteral("Đorđević") << "Djordjevic" << "Bojan" << true;
    QTest::newRow("different first names") << QStringLiteral("Nikolić") << "Ana" << QStringLiteral("Nikolić")
                                           << "Iva" << false;
    QTest::newRow("a three-letter name allows no slip") << QStringLiteral("Ilić") << "Ivan" << QStringLiteral("Ilić")
                                                        << "Iva" << false;
    QTest::newRow("a four-letter name allows no slip") << QStringLiteral("Vasić") << "Sara" << QStringLiteral("Vasić")
                                                       << QStringLiteral("Saša") << false;
    QTest::newRow("different people") << QStringLiteral("Jovanović") << "Stefan" << QStringLiteral("Nikolić")
                                      << "Stefan" << false;
    QTest::newRow("two slips in a long name") << "Stojanovski" << "Aleksandar" << "Stojanovki" << "Aleksander"
                                              << true;
    QTest::newRow("too many slips in one part") << "Stojanovski" << "Aleksandar" << "Stanovik" << "Aleksandar"
                                                << false;
    // Empty names never count as similar, even though they are equal.
    QTest::newRow("empty names") << "" << "" << "" << "" << false;
}

void TestNameFold::similarNames()
{
    QFETCH(QString, lastA);
    QFETCH(QString, firstA);
    QFETCH(QString, lastB);
    QFETCH(QString, firstB);
    QFETCH(bool, similar);
    QCOMPARE(names::similarNames(lastA, firstA, lastB, firstB), similar);
    // The result must not depend on which person is passed first.
    QCOMPARE(names::similarNames(lastB, firstB, lastA, firstA), similar);
}

// Dates match when they are equal, or when the same year has day and month exchanged (4 March
// against 3 April). Any other difference fails, and a missing date never matches, not even another
// missing one.
void TestNameFold::birthDates_data()
{
    QTest::addColumn<QDate>("a");
    QTest::addColumn<QDate>("b");
    QTest::addColumn<bool>("match");
    QTest::newRow("same day") << QDate(2008, 3, 4) << QDate(2008, 3, 4) << true;
    QTest::newRow("day and month swapped") << QDate(2008, 3, 4) << QDate(2008, 4, 3) << true;
    QTest::newRow("other year") << QDate(2008, 3, 4) << QDate(2009, 3, 4) << false;
    QTest::newRow("next day") << QDate(2008, 3, 4) << QDate(2008, 3, 5) << false;
    QTest::newRow("day above 12 has no swap") << QDate(2008, 3, 14) << QDate(2008, 3, 4) << false;
    QTest::newRow("missing") << QDate() << QDate() << false;
}

void TestNameFold::birthDates()
{
    QFETCH(QDate, a);
    QFETCH(QDate, b);
    QFETCH(bool, match);
    QCOMPARE(names::birthDatesMatch(a, b), match);
    QCOMPARE(names::birthDatesMatch(b, a), match);
    // birthKey must agree with birthDatesMatch: two valid dates share a key exactly when they
    // match. The isValid guard keeps missing dates out, because they must fail whatever key they
    // get.
    QCOMPARE(a.isValid() && names::birthKey(a) == names::birthKey(b), match);
}

// Traced through the rows: 10, 12 and 20 all fold to "dordevic bojan", and their dates are equal
// or day/month-swapped, which gives three pairs. 11 and 13 have swapped dates. 14 and 15 differ in
// year, 16 and 17 have dissimilar first names, and 18 and 19 have no dates. That leaves four
// pairs, listed in order of their first and then second person.
void TestNameFold::likelyPairs()
{
    const std::vector<names::Person> people{
        {10, QStringLiteral("Đorđević"), "Bojan", QDate(2008, 3, 4)},
        {11, "Petrovic", "Marko", QDate(2009, 6, 5)},
        {12, "Djordjevic", "Bojan", QDate(2008, 3, 4)},
        {13, QStringLiteral("Petrović"), "Marko", QDate(2009, 5, 6)},
        {14, QStringLiteral("Jovanović"), "Nikola", QDate(2010, 1, 1)},
        {15, QStringLiteral("Jovanović"), "Nikola", QDate(2011, 1, 1)},
        {16, QStringLiteral("Nikolić"), "Ana", QDate(2010, 2, 2)},
        {17, QStringLiteral("Nikolić"), "Iva", QDate(2010, 2, 2)},
        {18, QStringLiteral("Marković"), "Stefan", QDate()},
        {19, "Markovic", "Stefan", QDate()},
        {20, "Dordevic", "Bojan", QDate(2008, 4, 3)},
    };
    QStringList found;
    // p.a and p.b index into people, so the ids are looked up before printing.
    for (const names::Pair& p : names::likelyPairs(people))
        found << QStringLiteral("%1-%2 %3 %4")
                     .arg(people[p.a].id)
                     .arg(people[p.b].id)
                     .arg(p.sameName ? "same" : "similar", p.swappedDate ? "swapped" : "equal");
    QCOMPARE(found, (QStringList{"10-12 same equal", "10-20 same swapped", "11-13 same swapped",
                                 "12-20 same swapped"}));
}

QTEST_GUILESS_MAIN(TestNameFold)
#include "test_namefold.moc"
