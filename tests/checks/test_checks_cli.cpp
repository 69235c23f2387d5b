// dazizura-cli eligibility, expiring and duplicates, run as an operator would run them.
#include "fixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace dz;

namespace {

// A status of -1 means the process did not finish within the time limit or did not exit normally.
// In either case the output strings stay empty.
struct Run {
    int status = -1;
    QString out, err;
};

// The CLI is started at the path given by DZ_CLI, and the test database's connection settings are
// passed through DAZIZURA_DB_* environment variables. HOME and XDG_CONFIG_HOME point at one
// temporary directory, which is static and therefore shared by every call for the whole run. As a
// result, anything the CLI reads or writes under the home directory never touches the real one.
Run runCli(const test::TestDb& db, const QStringList& args)
{
    static QTemporaryDir home;
    const db::ConnectionSettings s = db.settings();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("DAZIZURA_DB_HOST"), s.host);
    env.insert(QStringLiteral("DAZIZURA_DB_PORT"), QString::number(s.port));
    env.insert(QStringLiteral("DAZIZURA_DB_SOCKET"), s.socket);
    env.insert(QStringLiteral("DAZIZURA_DB_NAME"), s.database);
    env.insert(QStringLiteral("DAZIZURA_DB_USER"), s.user);
    env.insert(QStringLiteral("DAZIZURA_DB_PASSWORD"), s.password);
    QProcess cli;
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(DZ_CLI), args);
    Run r;
    // The wait is capped at 60 seconds. On timeout, the default Run is returned with status -1.
    if (!cli.waitForFinished(60000))
        return r;
    // The exit code is used only after a normal exit. A crash is reported as -1 so that it can
    // never match an expected status.
    r.status = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    r.out = QString::fromUtf8(cli.readAllStandardOutput());
    r.err = QString::fromUtf8(cli.readAllStandardError());
    return r;
}

} // namespace

// Each slot creates its own database under a distinct name and loads one fixture into it, so no
// test depends on another.
class TestChecksCli : public QObject {
    Q_OBJECT
private slots:
    void eligibility_data();
    void eligibility();
    void eligibilityToFile();
    void eligibilityPdf();
    void expiring();
    void duplicates();
};

void TestChecksCli::eligibility_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("says"); // parts of what it prints, in order
    // The expected statuses follow one pattern across all rows. The status is 3 when someone may
    // not play and 0 when everyone may. It is 1 for failures at run time, such as an unwritable
    // PDF path or an unknown team, and 2 for bad or missing arguments.
    QTest::newRow("someone may not play")
        << QStringList{"--team", "1", "--date", "2026-03-15", "--csv", "-"} << 3
        << QStringList{"Reasons", "Bojic", "Medical expired", "Dragic", "Suspended", "Eric",
                       "Outgoing transfer in force"};
    QTest::newRow("everyone may play") << QStringList{"--team", "2", "--date", "2026-03-15"} << 0
                                       << QStringList{"Hadzic,Hana", "YES"};
    // Selection 2 narrows the team to Filipovic, whose four reasons appear in a fixed order joined
    // by "; ".
    QTest::newRow("one selection") << QStringList{"--team", "1", "--date", "2026-03-15", "--selection", "2"} << 3
                                   << QStringList{"Filipovic", "Unfit; No insurance; No photo; No licence number"};
    QTest::newRow("pdf to an unwritable place")
        << QStringList{"--team", "1", "--date", "2026-03-15", "--pdf", "/nonexistent-dir/x.pdf"} << 1
        << QStringList{"/nonexistent-dir/x.pdf"};
    QTest::newRow("unknown team") << QStringList{"--team", "99", "--date", "2026-03-15"} << 1
                                  << QStringList{"no team with id 99"};
    QTest::newRow("bad date") << QStringList{"--team", "1", "--date", "15.3.2026"} << 2 << QStringList{"--date"};
    QTest::newRow("no team") << QStringList{"--date", "2026-03-15"} << 2 << QStringList{"--team"};
}

void TestChecksCli::eligibility()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QStringList, says);
    test::TestDb db(QStringLiteral("cli_elig"));
    QVERIFY2(db.ok(), qPrintable(db.error()));
    QCOMPARE(test::loadChecksFixture(db), QString());
    const Run r = runCli(db, QStringList{"eligibility"} + args);
    // Stdout and stderr are searched together because the error rows expect their message, such as
    // "no team with id 99", somewhere in the combined output.
    const QString all = r.out + r.err;
    qsizetype at = 0;
    for (const QString& s : says) {
        // Each search starts where the previous match began, so the expected strings must appear
        // in the listed order.
        at = all.indexOf(s, at);
        QVERIFY2(at >= 0, qPrintable(s + " not in: " + all));
    }
    // The status is compared last, so a missing string is reported together with the full output
    // first.
    QCOMPARE(r.status, status);
}

void TestChecksCli::eligibilityToFile()
{
    test::TestDb db(QStringLiteral("cli_elig_file"));
    QVERIFY2(db.ok(), qPrintable(db.error()));
    QCOMPARE(test::loadChecksFixture(db), QString());
    QTemporaryDir dir;
    const QString csv = dir.filePath("elig.csv");
    const Run r = runCli(db, {"eligibility", "--team", "1", "--date", "2026-03-15", "--csv", csv});
    QCOMPARE(r.status, 3);
    // This checks the summary line: 7 HK Sever players in season 2, of whom 5 may not play.
    QVERIFY2(r.out.contains("HK Sever, 2026-03-15 (2025/26): 7 players, 5 may not play"), qPrintable(r.out));
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    // The file has 8 lines: one header plus the 7 players.
    QCOMPARE(rows.size(), 8);
    QCOMPARE(rows.at(0).trimmed(), QStringLiteral("PlayerID,Last Name,First Name,Date of Birth,Team,Selection,May Play,"
                                                  "Reasons"));
    // The second data row belongs to player 2. Only its start and end are pinned, so the
    // birth-date column is not checked.
    QVERIFY2(rows.at(2).startsWith("2,Bojic,Boris,") && rows.at(2).trimmed().endsWith(",HK Sever,U18,NO,Medical "
                                                                                      "expired"),
             qPrintable(rows.at(2)));
}

void TestChecksCli::eligibilityPdf()
{
    test::TestDb db(QStringLiteral("cli_elig_pdf"));
    QVERIFY2(db.ok(), qPrintable(db.error()));
    QCOMPARE(test::loadChecksFixture(db), QString());
    QTemporaryDir dir;
    const QString pdf = dir.filePath("elig.pdf");
    const Run r = runCli(db, {"eligibility", "--team", "1", "--date", "2026-03-15", "--pdf", pdf});
    QCOMPARE(r.status, 3);
    QVERIFY2(r.out.contains("7 players, 5 may not play"), qPrintable(r.out + r.err));
    QProcess text;
    // pdftotext is an external tool that must be installed. With -layout and "-", it writes the
    // page text to standard output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    // (NFKC: the PDF's text may carry ligatures such as "ﬁ")
    const QString page = QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC).simplified();
    // Every player of the club is listed with his reasons, as the CSV lists them.
    const Run csv = runCli(db, {"eligibility", "--team", "1", "--date", "2026-03-15", "--csv", "-"});
    // The list drops the CSV header and keeps the 7 player rows, which serve as the reference for
    // what the PDF must show.
    const QStringList rows = csv.out.split('\n', Qt::SkipEmptyParts).mid(1);
    QCOMPARE(rows.size(), 7);
    QVERIFY2(page.contains(QStringLiteral("Eligibility on 15.03.2026")), qPrintable(page));
    for (const QString& row : rows) {
        // Splitting on commas assumes that no cell contains a comma. Cell 1 is the last name, and
        // the last cell holds the reasons separated by "; ".
        const QStringList cells = row.trimmed().split(',');
        QVERIFY2(page.contains(cells.at(1)), qPrintable(cells.at(1) + " not in: " + page));
        for (const QString& reason : cells.last().split(QStringLiteral("; "), Qt::SkipEmptyParts))
            QVERIFY2(page.contains(reason), qPrintable(reason + " not in: " + page));
    }
}

void TestChecksCli::expiring()
{
    test::TestDb db(QStringLiteral("cli_exp"));
    QVERIFY2(db.ok(), qPrintable(db.error()));
    QCOMPARE(test::loadRadarFixture(db), QString());
    Run r = runCli(db, {"expiring", "--date", "2026-03-15", "--days", "7", "--team", "1", "--csv", "-"});
    QCOMPARE(r.status, 0);
    const QStringList rows = r.out.split('\n', Qt::SkipEmptyParts);
    // The output has 5 lines: the header plus 4 entries due within 7 days for team 1.
    QCOMPARE(rows.size(), 5);
    QVERIFY2(rows.at(0).startsWith("Team,Due,Document,Holder,Id,Last Name,First Name,Valid Until"),
             qPrintable(rows.at(0)));
    // The coach whose card ends on 22 March, exactly 7 days after the reference date, is the last
    // row, so the window includes its final day.
    QVERIFY2(rows.at(4).startsWith("HK Sever,within 7 days,Card,Coach,1,TrenerPlus7,T,"), qPrintable(rows.at(4)));
    QTemporaryDir dir;
    // Team 3's only player has a card ending 40 days out, and without --days nothing falls due.
    // Because the CSV goes to a file, stdout carries only the summary.
    r = runCli(db, {"expiring", "--date", "2026-03-15", "--team", "3", "--csv", dir.filePath("e.csv")});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out.trimmed(), QStringLiteral("Nothing due"));
    // A non-numeric --days value is an argument error, so the status is 2.
    r = runCli(db, {"expiring", "--days", "x"});
    QCOMPARE(r.status, 2);
}

void TestChecksCli::duplicates()
{
    test::TestDb db(QStringLiteral("cli_dup"));
    QVERIFY2(db.ok(), qPrintable(db.error()));
    QCOMPARE(test::loadDuplicateFixture(db), QString());
    const Run r = runCli(db, {"duplicates", "--csv", "-"});
    QCOMPARE(r.status, 0);
    const QStringList rows = r.out.split('\n', Qt::SkipEmptyParts);
    // The output has 3 lines: the header plus the two pairs. Pairs 5/6, 7/8 and 9/10 must not be
    // reported.
    QCOMPARE(rows.size(), 3);
    // Each row holds both people of a pair, with the lower id first, followed by the reason they
    // were matched.
    QVERIFY2(rows.at(1).startsWith(QStringLiteral("1,Đorđević,Bojan,")) &&
                 rows.at(1).contains(",2,Djordjevic,Bojan,") && rows.at(1).contains("same name, same birth date"),
             qPrintable(rows.at(1)));
    QVERIFY2(rows.at(2).contains("day and month swapped"), qPrintable(rows.at(2)));
}

QTEST_GUILESS_MAIN(TestChecksCli)
#include "test_checks_cli.moc"
