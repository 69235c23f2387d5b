// The demo-data generator: reproducible output, sane arguments, and a script that loads
// into a database made from sql/schema.sql with the facts the screens rely on.

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Both the generator run and the "players" row below use this count; the "most players registered
// now" row takes 80% of it: 600 * 8 / 10 = 480.
constexpr int kLoadedPlayers = 600;
// Passed as --today to the generator that fills the loaded database; the suspension and
// examination rows compare stored dates with it.
const char* const kLoadedToday = "2026-03-15";

// An exitCode of -1 marks a generator that timed out or crashed; out and err then hold whatever
// was read, or nothing on a timeout.
struct RunResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the generator binary to completion and collects its exit code and both output streams.
// Tests that only need the exit code or the SQL text call it without a database.
RunResult runGenerator(const QStringList& args, const QString& outputFile = QString(),
                       const QString& timeZone = QString())
{
    QProcess p;
    // With a file given, standard output goes there, so RunResult::out stays empty and only err
    // carries text.
    if (!outputFile.isEmpty())
        p.setStandardOutputFile(outputFile);
    // TZ is set only for this child; every other variable is inherited unchanged.
    if (!timeZone.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TZ"), timeZone);
        p.setProcessEnvironment(env);
    }
    p.start(QStringLiteral(DEMO_GENERATOR), args);
    RunResult r;
    // After five minutes the result is returned with exitCode -1, which fails every exit-code
    // comparison below.
    if (!p.waitForFinished(300000))
        return r;
    // A crash yields -1 rather than whatever code QProcess reports, so a crash never passes the
    // "exit code 2" check.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

} // namespace

class DemoDataTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void sameOptionsGiveSameBytes_data();
    void sameOptionsGiveSameBytes();
    void activeSeasonFollowsToday_data();
    void activeSeasonFollowsToday();
    void rejectsBadArguments_data();
    void rejectsBadArguments();

    void loadedDatabaseFacts_data();
    void loadedDatabaseFacts();
    void namesSurviveByteExact();
    void picturesDecode_data();
    void picturesDecode();

private:
    QString query(const QString& sql);
    bool runClient(const QStringList& args, const QString& inputFile, QString* error);

    QTemporaryDir m_dir;
    // Path of a client options file for the mariadb tool; empty means no server, and every test
    // that needs a loaded database skips.
    QString m_cnf;
    // Stays empty unless initTestCase got as far as naming it, which is what cleanupTestCase
    // checks before dropping anything.
    QString m_database;
    // Set only after generation, database creation, schema and data script have all succeeded; a
    // failed check returns earlier and leaves it false.
    bool m_loaded = false;
};

void DemoDataTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_cnf = qEnvironmentVariable("DAZIZURA_TEST_CNF");
    // Without a server the byte-level generator tests still run; m_database stays empty, so
    // nothing is created or dropped.
    if (m_cnf.isEmpty())
        return;

    // The process id keeps the database name unique to this run, so two runs on one server do not
    // share or drop each other's data.
    m_database = QStringLiteral("dz_demo_%1").arg(QCoreApplication::applicationPid());
    const QString script = m_dir.filePath(QStringLiteral("demo.sql"));
    // The script is written straight to a file and later fed to the client as standard input, so
    // the large SQL text never passes through memory here.
    const RunResult gen =
        runGenerator({QStringLiteral("--players"), QString::number(kLoadedPlayers), QStringLiteral("--seed"),
                      QStringLiteral("3"), QStringLiteral("--today"), QString::fromLatin1(kLoadedToday)},
                     script);
    QCOMPARE(gen.exitCode, 0);

    QString error;
    QVERIFY2(
        runClient(
            {QStringLiteral("-e"),
             QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(m_database)},
            QString(), &error),
        qPrintable(error));
    // The schema must be loaded first: the generated script only inserts into tables that
    // sql/schema.sql creates.
    QVERIFY2(runClient({m_database}, QStringLiteral(DEMO_SCHEMA), &error), qPrintable(error));
    QVERIFY2(runClient({m_database}, script, &error), qPrintable(error));
    m_loaded = true;
}

void DemoDataTest::cleanupTestCase()
{
    if (!m_database.isEmpty()) {
        QString error;
        runClient({QStringLiteral("-e"), QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(m_database)}, QString(),
                  &error);
    }
}

// Runs the mariadb client with the options file, UTF-8 connection and the given arguments,
// optionally feeding a file on standard input. On a timeout of ten minutes, a crash or a non-zero
// exit it stores standard error in *error, which must therefore point to a string.
bool DemoDataTest::runClient(const QStringList& args, const QString& inputFile, QString* error)
{
    QProcess p;
    if (!inputFile.isEmpty())
        p.setStandardInputFile(inputFile);
    p.start(QStringLiteral("mariadb"),
            QStringList{QStringLiteral("--defaults-file=") + m_cnf, QStringLiteral("--default-character-set=utf8mb4")} +
                args);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QString::fromUtf8(p.readAllStandardError());
        return false;
    }
    return true;
}

// Runs one statement through the mariadb client with -N (no header) and -B (tab-separated rows,
// one per line) and returns the trimmed output, so a single value comes back as plain text such as
// "12".
QString DemoDataTest::query(const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("mariadb"),
            {QStringLiteral("--defaults-file=") + m_cnf, QStringLiteral("--default-character-set=utf8mb4"),
             QStringLiteral("-N"), QStringLiteral("-B"), QStringLiteral("-e"), sql, m_database});
    // A failure comes back as text starting with "ERROR: " and the server's message, so a QCOMPARE
    // against the expected value shows why it failed.
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return QStringLiteral("ERROR: ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void DemoDataTest::sameOptionsGiveSameBytes_data()
{
    QTest::addColumn<int>("players");
    QTest::newRow("a photo per player") << 300;
    QTest::newRow("shared photo pool") << 2500;
}

void DemoDataTest::sameOptionsGiveSameBytes()
{
    QFETCH(int, players);
    const QStringList base = {QStringLiteral("--players"), QString::number(players), QStringLiteral("--today"),
                              QStringLiteral("2026-12-12")};
    // The first two runs share seed 11 and date; only the time zone of the second differs.
    const RunResult first = runGenerator(base + QStringList{QStringLiteral("--seed"), QStringLiteral("11")});
    // The second run sits in another time zone: nothing may depend on the machine's clock settings.
    const RunResult second = runGenerator(base + QStringList{QStringLiteral("--seed"), QStringLiteral("11")}, QString(),
                                          QStringLiteral("Asia/Kolkata"));
    // Seed 12 must change the output, or the seed would have no effect.
    const RunResult other = runGenerator(base + QStringList{QStringLiteral("--seed"), QStringLiteral("12")});
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(second.exitCode, 0);
    QCOMPARE(other.exitCode, 0);
    QVERIFY(first.out.startsWith("-- "));
    QVERIFY(first.out.contains("\nSET NAMES utf8mb4;\n"));
    QVERIFY(first.out.size() > 100000);
    // QVERIFY rather than QCOMPARE: a failure should not print megabytes of SQL.
    QVERIFY2(second.out == first.out, "same seed and date, different output");
    QVERIFY2(other.out != first.out, "another seed, same output");
}

void DemoDataTest::activeSeasonFollowsToday_data()
{
    QTest::addColumn<QString>("today");
    QTest::addColumn<QByteArray>("activeRow");
    QTest::addColumn<QByteArray>("firstRow");
    // The season rows move on 1 September: 2026-08-31 still gives 2025/2026 as season 4, while
    // 2026-09-01 gives 2026/2027, and the first of the six rows moves from 2022/2023 to 2023/2024.
    QTest::newRow("spring") << QStringLiteral("2026-03-15") << QByteArray("(4,'2025/2026','2025-09-01',1,1)")
                            << QByteArray("(1,'2022/2023','2022-09-01',0,1)");
    QTest::newRow("last day of August") << QStringLiteral("2026-08-31")
                                        << QByteArray("(4,'2025/2026','2025-09-01',1,1)")
                                        << QByteArray("(1,'2022/2023','2022-09-01',0,1)");
    QTest::newRow("first of September") << QStringLiteral("2026-09-01")
                                        << QByteArray("(4,'2026/2027','2026-09-01',1,1)")
                                        << QByteArray("(1,'2023/2024','2023-09-01',0,1)");
    QTest::newRow("New Year's Eve") << QStringLiteral("2026-12-31") << QByteArray("(4,'2026/2027','2026-09-01',1,1)")
                                    << QByteArray("(6,'2028/2029','2028-09-01',0,0)");
}

void DemoDataTest::activeSeasonFollowsToday()
{
    QFETCH(QString, today);
    QFETCH(QByteArray, activeRow);
    QFETCH(QByteArray, firstRow);
    const RunResult r =
        runGenerator({QStringLiteral("--players"), QStringLiteral("40"), QStringLiteral("--today"), today});
    QCOMPARE(r.exitCode, 0);
    // Cuts out just the season INSERT, from its start up to the first ";\n" after it, so matches
    // in other statements cannot satisfy the checks.
    const qsizetype at = r.out.indexOf("INSERT INTO `sezona`");
    QVERIFY(at >= 0);
    const QByteArray seasons = r.out.mid(at, r.out.indexOf(";\n", at) - at);
    QVERIFY2(seasons.contains(activeRow), seasons.constData());
    QVERIFY2(seasons.contains(firstRow), seasons.constData());
    QCOMPARE(seasons.count(",1,1)"), 1); // exactly one active season
}

void DemoDataTest::rejectsBadArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("players not a number") << QStringList{QStringLiteral("--players"), QStringLiteral("many")};
    QTest::newRow("negative players") << QStringList{QStringLiteral("--players"), QStringLiteral("-5")};
    QTest::newRow("impossible date") << QStringList{QStringLiteral("--today"), QStringLiteral("2026-02-30")};
    QTest::newRow("date in another format") << QStringList{QStringLiteral("--today"), QStringLiteral("15.03.2026")};
    QTest::newRow("seed not a number") << QStringList{QStringLiteral("--seed"), QStringLiteral("abc")};
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--colour")};
}

void DemoDataTest::rejectsBadArguments()
{
    QFETCH(QStringList, args);
    const RunResult r = runGenerator(args);
    // Exit code 2 with an empty standard output and a message on standard error is the generator's
    // answer to each rejected argument list.
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY(!r.err.isEmpty());
}

void DemoDataTest::loadedDatabaseFacts_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    // Each row's query must print exactly the expected text; comparisons and boolean expressions
    // print as "1" when they hold.
    const QString today = QString::fromLatin1(kLoadedToday);

    QTest::newRow("season ids") << "SELECT GROUP_CONCAT(Id ORDER BY Id) FROM sezona"
                                << "1,2,3,4,5,6";
    QTest::newRow("only season 4 active") << "SELECT GROUP_CONCAT(Id ORDER BY Id) FROM sezona WHERE Aktiv = 1"
                                          << "4";
    QTest::newRow("seasons 1-4 visible") << "SELECT GROUP_CONCAT(Id ORDER BY Id) FROM sezona WHERE Visible = 1"
                                         << "1,2,3,4";
    QTest::newRow("active season holds today") << "SELECT CONCAT(Sezona, ' ', Pocetak) FROM sezona WHERE Aktiv = 1"
                                               << "2025/2026 2025-09-01";
    QTest::newRow("clubs") << "SELECT COUNT(*) FROM timovi"
                           << "12";
    QTest::newRow("leagues") << "SELECT COUNT(*) FROM liga"
                             << "3";
    QTest::newRow("players") << "SELECT COUNT(*) FROM igraci" << QString::number(kLoadedPlayers);
    QTest::newRow("one user per level")
        << "SELECT GROUP_CONCAT(`level` ORDER BY `level`) FROM korisnici WHERE Aktiv = 'D'"
        << "1,2,3,10";
    // BINARY makes the comparison exact in case, so the stored hex must match MD5 of the user name
    // with '123' appended, letter for letter.
    QTest::newRow("passwords are MD5 hex")
        << "SELECT GROUP_CONCAT(`User` ORDER BY KorID) FROM korisnici WHERE BINARY Pass = MD5(CONCAT(`User`, '123'))"
        << "admin,uprava,kontrolor,korisnik,blokiran";
    QTest::newRow("blocked user") << "SELECT CONCAT(`User`, ' ', Aktiv) FROM korisnici WHERE Aktiv <> 'D'"
                                  << "blokiran N";
    QTest::newRow("suspension ending today")
        << QStringLiteral("SELECT COUNT(*) FROM igracistatus WHERE Suspendovan = 1 AND SuspendDo = '%1'").arg(today)
        << "1";
    QTest::newRow("ended and running suspensions")
        << QStringLiteral(
               "SELECT SUM(SuspendDo < '%1') > 0 AND SUM(SuspendDo > '%1') > 0 AND SUM(SuspendDo IS NULL) = 1 "
               "FROM igracistatus WHERE Suspendovan = 1")
               .arg(today)
        << "1";
    QTest::newRow("suspension in an earlier season")
        << "SELECT COUNT(*) > 0 FROM igracistatus WHERE Suspendovan = 1 AND SezonaID < 4"
        << "1";
    // With 600 players this asks for more than 480 distinct players registered in season 4.
    QTest::newRow("most players registered now")
        << QStringLiteral("SELECT COUNT(DISTINCT IgracID) > %1 FROM igracistatus WHERE SezonaID = 4")
               .arg(kLoadedPlayers * 8 / 10)
        << "1";
    QTest::newRow("registrations point at club, league and selection")
        << "SELECT COUNT(*) FROM igracistatus s LEFT JOIN timovi t ON t.TimID = s.IdTima "
           "LEFT JOIN selekcije x ON x.SelekcijaID = s.IdSelekcije AND x.Liga = s.Liga "
           "LEFT JOIN timovi_liga_veza v ON v.IdTim = s.IdTima AND v.IdLiga = s.Liga "
           "WHERE t.TimID IS NULL OR x.SelekcijaID IS NULL OR v.Id IS NULL"
        << "0";
    // 2025 is the starting year of the active season; a limit of 0 must give 0, and a limit of 12,
    // for example, must give 2025 - 12 = 2013.
    QTest::newRow("year-of-birth pairs follow the active season")
        << "SELECT COUNT(*) FROM selekcije WHERE GodisteOD <> IF(OgranicenjeGodine_OD = 0, 0, 2025 - "
           "OgranicenjeGodine_OD) "
           "OR GodisteDO <> IF(OgranicenjeGodine_DO = 0, 0, 2025 - OgranicenjeGodine_DO) "
           "OR GodisteUA <> IF(OgranicenjeGodine_UA = 0, 0, 2025 - OgranicenjeGodine_UA) "
           "OR GodisteOA <> IF(OgranicenjeGodine_OA = 0, 0, 2025 - OgranicenjeGodine_OA)"
        << "0";
    QTest::newRow("at most one photo per player") << "SELECT COUNT(*) - COUNT(DISTINCT IgracID) FROM slike"
                                                  << "0";
    QTest::newRow("every photo is a JPEG") << "SELECT COUNT(*) FROM slike WHERE HEX(LEFT(Slika, 3)) <> 'FFD8FF'"
                                           << "0";
    QTest::newRow("latest examination decides: some valid, some expired")
        << QStringLiteral(
               "SELECT SUM(VaziDo >= '%1' AND Sposoban = 1) > 0 AND SUM(VaziDo < '%1') > 0 AND SUM(Sposoban = 0) > 0 "
               "FROM lekarskipregledi WHERE LekarskiPregledID IN "
               "(SELECT MAX(LekarskiPregledID) FROM lekarskipregledi GROUP BY IgracID)")
               .arg(today)
        << "1";
    // A finished match (Kraj not 00:00:00) needs Rezultat equal to the two scores joined by ':',
    // exactly one of WIN and OVTW set, points summing to 3 with the loser on 0 for WIN or 1 for
    // OVTW, and the winner being the side with the higher score.
    QTest::newRow("match results agree with points")
        << "SELECT COUNT(*) FROM utakmice WHERE Kraj <> '00:00:00' AND NOT ("
           "Rezultat = CONCAT(RezDom, ':', RezGosti) AND ("
           "(WIN IS NOT NULL AND OVTW IS NULL AND PointHOME + PointAWAY = 3 AND LEAST(PointHOME, PointAWAY) = 0) OR "
           "(OVTW IS NOT NULL AND WIN IS NULL AND PointHOME + PointAWAY = 3 AND LEAST(PointHOME, PointAWAY) = 1)) AND "
           "IF(RezDom > RezGosti, Domacin, Gost) = COALESCE(WIN, OVTW))"
        << "0";
    QTest::newRow("rosters hold players registered for the two clubs")
        << "SELECT COUNT(*) FROM game_spisakigraca g JOIN utakmice u ON u.UtakmiceID = g.IdUtakmice "
           "WHERE NOT EXISTS (SELECT 1 FROM igracistatus s WHERE s.IgracID = g.IdIgrac AND s.SezonaID = u.SezonaID "
           "AND s.IdTima IN (u.Domacin, u.Gost))"
        << "0";
    QTest::newRow("goalkeeper totals match the periods") << "SELECT COUNT(*) FROM game_statgolman g JOIN game_odbrane "
                                                            "t ON t.IdUtakmice = g.IdUtakmice AND t.Trecina = 'Total' "
                                                            "WHERE g.GAA <> t.GKA1Golovi OR g.GAB <> t.GKB1Golovi"
                                                         << "0";
    // Counts game sheets starting with the PDF header in each of the two tables, printed as one
    // "count count" string.
    QTest::newRow("game sheets in both stores")
        << "SELECT CONCAT((SELECT COUNT(*) FROM utakmice WHERE LEFT(ZapisnikPDF, 5) = '%PDF-'), ' ', "
           "(SELECT COUNT(*) FROM utakmice_pdf WHERE LEFT(ZapisnikPDF, 5) = '%PDF-'))"
        << "4 2";
}

void DemoDataTest::loadedDatabaseFacts()
{
    // Each loaded-database test skips rather than fails when initTestCase found no options file.
    if (!m_loaded)
        QSKIP("DAZIZURA_TEST_CNF is not set: no database to load into");
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    QCOMPARE(query(sql), expected);
}

void DemoDataTest::namesSurviveByteExact()
{
    if (!m_loaded)
        QSKIP("DAZIZURA_TEST_CNF is not set: no database to load into");
    // Players 1-3 carry fixed names: đ, č and an apostrophe must arrive unchanged.
    const auto hex = [](const char* utf8) { return QString::fromLatin1(QByteArray(utf8).toHex().toUpper()); };
    // Names are compared as hex so that no character-set conversion in the client or terminal can
    // hide a changed byte; rows are joined by newline and columns by tab, as -B prints them.
    const QString expected = hex("Đorđe") + '\t' + hex("Đorđević") + '\n' + hex("Vuk") + '\t' + hex("Čolić") + '\n' +
                             hex("Patrick") + '\t' + hex("O'Brien");
    QCOMPARE(query(QStringLiteral("SELECT HEX(Ime), HEX(Prezime) FROM igraci WHERE IgracID <= 3 ORDER BY IgracID")),
             expected);
}

void DemoDataTest::picturesDecode_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("player photo") << "SELECT HEX(Slika) FROM slike ORDER BY SlikeId LIMIT 1" << QByteArray("JPEG")
                                  << QSize(160, 200);
    QTest::newRow("last player photo") << "SELECT HEX(Slika) FROM slike ORDER BY SlikeId DESC LIMIT 1"
                                       << QByteArray("JPEG") << QSize(160, 200);
    QTest::newRow("coach photo") << "SELECT HEX(Slika) FROM treneri WHERE Slika IS NOT NULL ORDER BY Id LIMIT 1"
                                 << QByteArray("JPEG") << QSize(160, 200);
    QTest::newRow("referee photo") << "SELECT HEX(Slika) FROM sudije WHERE Slika IS NOT NULL ORDER BY Id LIMIT 1"
                                   << QByteArray("JPEG") << QSize(160, 200);
    QTest::newRow("PNG crest") << "SELECT HEX(grb) FROM timovi WHERE TimID = 1" << QByteArray("PNG") << QSize(200, 240);
    QTest::newRow("JPEG crest") << "SELECT HEX(grb) FROM timovi WHERE TimID = 5" << QByteArray("JPEG")
                                << QSize(200, 240);
    QTest::newRow("league logo") << "SELECT HEX(ImgLogo) FROM liga WHERE Id = 1" << QByteArray("JPEG")
                                 << QSize(240, 240);
    QTest::newRow("licence background") << "SELECT HEX(ImgLicenca) FROM liga WHERE Id = 2" << QByteArray("JPEG")
                                        << QSize(856, 540);
}

void DemoDataTest::picturesDecode()
{
    if (!m_loaded)
        QSKIP("DAZIZURA_TEST_CNF is not set: no database to load into");
    QFETCH(QString, sql);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    // The image comes back as hex text, since raw binary would not survive the client's
    // tab-separated output.
    const QByteArray bytes = QByteArray::fromHex(query(sql).toLatin1());
    QVERIFY(!bytes.isEmpty());
    // The format is given explicitly, so a PNG stored where a JPEG is expected fails to decode and
    // gives a null image.
    const QImage image = QImage::fromData(bytes, format.constData());
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
}

QTEST_GUILESS_MAIN(DemoDataTest)
#include "test_demodata.moc"
