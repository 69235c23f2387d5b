/*
 * Checks the update helpers against fixed inputs: the server-versus-local timestamp test, the two
 * listing parsers and the case-insensitive file lookup. Each data-driven slot pairs with a _data
 * slot whose rows QtTest feeds one by one through QFETCH, so a new case needs only a new row.
 */
#include "update/updatefiles.h"

#include <QTimeZone>
#include <QtTest>

using namespace dz::update;

namespace {
// Parses an ISO text with its zone suffix and returns it in UTC, so expected times in the tables
// are written once as instants.
QDateTime utc(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}
} // namespace

class TestUpdateFiles : public QObject {
    Q_OBJECT
private slots:
    void newer_data();
    void newer();
    void machineListing_data();
    void machineListing();
    void nameListing();
    void nameMatch_data();
    void nameMatch();
};

void TestUpdateFiles::newer_data()
{
    QTest::addColumn<QDateTime>("local");
    QTest::addColumn<QDateTime>("server");
    QTest::addColumn<bool>("newer");
    const QDateTime base = utc("2026-03-01T10:00:00Z");
    QTest::newRow("no local file") << QDateTime() << base << true;
    QTest::newRow("same second") << base << base << false;
    QTest::newRow("older") << base << base.addSecs(-60) << false;
    QTest::newRow("a minute newer") << base << base.addSecs(60) << true;
    // Base is on an even second, so 10:00:00 against 10:00:01 falls in the same two-second step
    // and is expected not to count as newer, while 10:00:01 against 10:00:02 crosses into the next
    // step and does.
    QTest::newRow("1 s newer, same two-second step") << base << base.addSecs(1) << false;
    QTest::newRow("1 s newer, next two-second step") << base.addSecs(1) << base.addSecs(2) << true;
    QTest::newRow("2 s newer") << base << base.addSecs(2) << true;
    // 23:59:58 against midnight tests that the step comparison carries across the date boundary.
    QTest::newRow("next day") << utc("2026-03-01T23:59:58Z") << utc("2026-03-02T00:00:00Z") << true;
    // 12:00 at UTC+2 is 10:00 UTC, the same instant as the server time, so only the instant may be
    // compared, not the wall-clock fields.
    QTest::newRow("same instant, other zone")
        << QDateTime(QDate(2026, 3, 1), QTime(12, 0), QTimeZone(2 * 3600)) << utc("2026-03-01T10:00:00Z") << false;
    QTest::newRow("zone hides a newer file")
        << QDateTime(QDate(2026, 3, 1), QTime(12, 0), QTimeZone(2 * 3600)) << utc("2026-03-01T10:00:30Z") << true;
    // A missing local time means download; a missing server time means do not, so an unknown
    // listing never forces an update.
    QTest::newRow("server time unknown") << base << QDateTime() << false;
    // Both times before 1980 are expected to compare equal, while a 1980 time two seconds past
    // midnight still beats any earlier one.
    QTest::newRow("both before 1980") << utc("1975-01-01T00:00:00Z") << utc("1979-06-01T00:00:00Z") << false;
    QTest::newRow("before 1980 against 1980") << utc("1975-01-01T00:00:00Z") << utc("1980-01-01T00:00:02Z") << true;
}

void TestUpdateFiles::newer()
{
    QFETCH(QDateTime, local);
    QFETCH(QDateTime, server);
    QFETCH(bool, newer);
    QCOMPARE(serverIsNewer(local, server), newer);
}

void TestUpdateFiles::machineListing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<qint64>>("sizes");
    QTest::addColumn<QList<QDateTime>>("times");
    // The current, parent and subfolder entries must be dropped, and a name may contain spaces
    // because everything after the first "; " is kept.
    QTest::newRow("files and folders")
        << QByteArray("type=cdir;modify=20260101000000; .\r\n"
                      "type=pdir;modify=20260101000000; ..\r\n"
                      "type=dir;modify=20260101000000; old\r\n"
                      "modify=20261212181746;perm=r;size=300000;type=file;unique=fe0; LicenceBremia.fr3\r\n"
                      "modify=20261212181747;perm=r;size=3;type=file; DaziZura Bremia\r\n")
        << QStringList{"LicenceBremia.fr3", "DaziZura Bremia"} << QList<qint64>{300000, 3}
        << QList<QDateTime>{utc("2026-12-12T18:17:46Z"), utc("2026-12-12T18:17:47Z")};
    // Fact names match regardless of case, the .512 fraction is discarded leaving 10:00:02, and a
    // bare LF also ends a line.
    QTest::newRow("fact names in capitals, fraction, no CR")
        << QByteArray("Type=File;Size=12;Modify=20260301100002.512; a b.fr3\n")
        << QStringList{"a b.fr3"} << QList<qint64>{12} << QList<QDateTime>{utc("2026-03-01T10:00:02Z")};
    // A negative size is reported as -1 and an unreadable modify fact as an invalid time, but the
    // entry itself is kept.
    QTest::newRow("no time, bad size")
        << QByteArray("type=file;size=-4; x.fr3\r\ntype=file;modify=garbage;size=7; y.fr3\r\n")
        << QStringList{"x.fr3", "y.fr3"} << QList<qint64>{-1, 7} << QList<QDateTime>{QDateTime(), QDateTime()};
    // Empty lines and lines without a facts/name separator yield no entries.
    QTest::newRow("junk lines") << QByteArray("\r\nnospace\r\n;;; \r\n") << QStringList{} << QList<qint64>{}
                                << QList<QDateTime>{};
}

void TestUpdateFiles::machineListing()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, names);
    QFETCH(QList<qint64>, sizes);
    QFETCH(QList<QDateTime>, times);
    const QList<RemoteFile> files = parseMachineListing(text);
    QCOMPARE(files.size(), names.size());
    for (int i = 0; i < files.size(); ++i) {
        QCOMPARE(files[i].name, names[i]);
        QCOMPARE(files[i].size, sizes[i]);
        QCOMPARE(files[i].modified, times[i]);
    }
}

void TestUpdateFiles::nameListing()
{
    // Directory prefixes are stripped, "." and ".." and blank lines skipped, and a bare name
    // listing carries no size (-1) or time.
    const QList<RemoteFile> files = parseNameListing("LicenceBremia.fr3\r\nsub/DaziZura Bremia\r\n.\r\n..\r\n\r\n");
    QCOMPARE(files.size(), 2);
    QCOMPARE(files[0].name, QStringLiteral("LicenceBremia.fr3"));
    QCOMPARE(files[1].name, QStringLiteral("DaziZura Bremia"));
    QVERIFY(!files[1].modified.isValid());
    QCOMPARE(files[1].size, qint64(-1));
}

void TestUpdateFiles::nameMatch_data()
{
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("found");
    QTest::newRow("same") << "LicenceBremia.fr3" << "LicenceBremia.fr3" << true;
    QTest::newRow("other case") << "licencebremia.FR3" << "LicenceBremia.fr3" << true;
    QTest::newRow("program, other case") << "DAZIZURA BREMIA" << "DaziZura Bremia" << true;
    QTest::newRow("prefix only") << "LicenceBremia.fr3" << "LicenceBremia" << false;
    QTest::newRow("windows program") << "DaziZura Bremia.exe" << "DaziZura Bremia" << false;
}

void TestUpdateFiles::nameMatch()
{
    QFETCH(QString, listed);
    QFETCH(QString, wanted);
    QFETCH(bool, found);
    // The decoy entry has size 1 and the tested one size 2, so the size check confirms that the
    // matching entry, not merely some entry, was returned.
    const QList<RemoteFile> listing{{QStringLiteral("other.fr3"), {}, 1}, {listed, {}, 2}};
    const RemoteFile* f = findFile(listing, wanted);
    QCOMPARE(f != nullptr, found);
    if (found)
        QCOMPARE(f->size, qint64(2));
}

// Runs the tests without a GUI application object, so no display is required.
QTEST_GUILESS_MAIN(TestUpdateFiles)
#include "test_updatefiles.moc"
