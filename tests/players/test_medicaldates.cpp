// The end of a validity period: six calendar months after its start, clamped to the month's end.
#include "core/medicaldates.h"

#include <QtTest>

class TestMedicalDates : public QObject {
    Q_OBJECT
private slots:
    void sixCalendarMonths_data();
    void sixCalendarMonths();
};

void TestMedicalDates::sixCalendarMonths_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("until");
    // Each row pairs a start with its expected end, and a day the target month lacks is pulled
    // back to its last day: 31 Aug 2025 plus six months falls in February 2026, which has 28 days,
    // so the result is 28 Feb.
    QTest::newRow("31 Aug, common year") << QDate(2025, 8, 31) << QDate(2026, 2, 28);
    QTest::newRow("31 Aug, leap year") << QDate(2023, 8, 31) << QDate(2024, 2, 29);
    // Day 30 clamps as well, since a leap February stops at 29.
    QTest::newRow("30 Aug, leap year") << QDate(2023, 8, 30) << QDate(2024, 2, 29);
    QTest::newRow("31 Mar") << QDate(2025, 3, 31) << QDate(2025, 9, 30);
    QTest::newRow("31 Dec into June") << QDate(2025, 12, 31) << QDate(2026, 6, 30);
    QTest::newRow("29 Feb") << QDate(2024, 2, 29) << QDate(2024, 8, 29);
    QTest::newRow("mid month, across the year") << QDate(2025, 9, 15) << QDate(2026, 3, 15);
    QTest::newRow("first of month") << QDate(2025, 1, 1) << QDate(2025, 7, 1);
    // An invalid start date must give an invalid date back, not a computed one.
    QTest::newRow("no date") << QDate() << QDate();
}

void TestMedicalDates::sixCalendarMonths()
{
    QFETCH(QDate, from);
    QFETCH(QDate, until);
    QCOMPARE(dz::medical::validUntil(from), until);
}

QTEST_APPLESS_MAIN(TestMedicalDates)
#include "test_medicaldates.moc"
