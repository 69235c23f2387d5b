/*
 * Tests the start-up update check that SplashScreen::runUpdateCheck performs against a loopback
 * update site, which a python3 script serves over FTP and HTTP from a temporary folder. Each test
 * builds an UpdateSite and a Workstation, writes files with chosen modification times on both
 * sides, runs the check with a ScriptedPrompter, and then inspects the Outcome, the recorded
 * prompts, the splash widgets and the files left behind. The cases cover template refresh by
 * modification time, program replacement with its question and backup, transfers the server
 * stalls, and sites or FTP servers that cannot be reached. Every file time is an offset from
 * kBase, and the Config limits are kept short so that failure cases finish within the timing
 * bounds the tests assert.
 */
#include "app/splash.h"
#include "ui/prompter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

using namespace dz;

namespace {
// The second is even so that an offset of +1 s stays in the same two-second step as the base time
// and +2 s crosses into the next one, as the template rows expect.
const QDateTime kBase(QDate(2026, 3, 1), QTime(10, 0, 0), QTimeZone::utc()); // an even second

// Flushes before setting the time so that buffered bytes written later, when the file closes,
// cannot move the modification time set here.
void writeFile(const QString& path, const QByteArray& content, const QDateTime& modified)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(content);
    f.flush();
    QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

// Returns the "<missing>" marker when the file cannot be opened, so one QCOMPARE covers both
// absence and content.
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Gives 400000 bytes of one character, for files whose whole content must be checked to have
// arrived intact, or that the server is told to stall.
QByteArray big(char fill)
{
    return QByteArray(400000, fill);
}

// Leftover partial downloads in a folder.
QStringList partFiles(const QString& dir)
{
    // QDir::Hidden also lists dot-prefixed partial files.
    return QDir(dir).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
}

// The listener closes when it goes out of scope on return, so the returned port was just free and
// a connection to it is refused.
int closedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort();
}

// The update site on loopback: an FTP server over a folder of our own and the reachability page.
class UpdateSite {
public:
    // Creates both edition folders, starts the script with the root path plus any options, and
    // reads its stdout until both "FTP <port>" and "HTTP <port>" lines are seen, or 10 s pass with
    // no output; all output so far is split again on each pass.
    explicit UpdateSite(const QStringList& options = {})
    {
        for (const char* e : {"BREMIA", "ALDIA"})
            QDir(m_root.path()).mkpath(QStringLiteral("top/public_html/update/") + QLatin1String(e));
        m_server.start(QStringLiteral("/usr/bin/python3"),
                       QStringList{QStringLiteral(DZ_FTP_SERVER_PY), QStringLiteral("--root"), m_root.path()} + options);
        QByteArray out;
        while ((m_ftp == 0 || m_http == 0) && m_server.waitForReadyRead(10000)) {
            out += m_server.readAllStandardOutput();
            for (const QByteArray& line : out.split('\n')) {
                if (line.startsWith("FTP "))
                    m_ftp = line.mid(4).trimmed().toInt();
                else if (line.startsWith("HTTP "))
                    m_http = line.mid(5).trimmed().toInt();
            }
        }
        // When either port is unknown, running() stays false and each test's QVERIFY on it fails.
        if (m_ftp == 0 || m_http == 0)
            qWarning("update site did not start: %s", m_server.readAllStandardError().constData());
    }
    // Stops the server in the destructor body, so it exits before the members are destroyed and
    // m_root removes the folder it served.
    ~UpdateSite()
    {
        m_server.kill();
        m_server.waitForFinished();
    }
    bool running() const { return m_ftp && m_http; }
    // Edition::Alda maps to ALDIA and every other edition to BREMIA.
    QString folder(Edition e) const
    {
        return m_root.filePath(QStringLiteral("top/public_html/update/") +
                               QLatin1String(e == Edition::Alda ? "ALDIA" : "BREMIA"));
    }
    // Both addresses point at loopback ports that the script announced; the unreachable test
    // overrides single fields of this value.
    UpdateDeployment deployment() const
    {
        return {QStringLiteral("127.0.0.1:%1").arg(m_http), QStringLiteral("127.0.0.1:%1").arg(m_ftp),
                QStringLiteral("upd"), QStringLiteral("k7m2q9vx"), QStringLiteral("top")};
    }

private:
    // Temporary root that the script serves; removed when the site is destroyed.
    QTemporaryDir m_root;
    QProcess m_server;
    // Ports read from the script's stdout; 0 until announced.
    int m_ftp = 0;
    int m_http = 0;
};

// The workstation: report folder and program folder.
struct Workstation {
    QTemporaryDir dir;
    QString saveFolder() const { return dir.filePath(QStringLiteral("docs/Darizudu_RAZovo")); }
    QString programFolder() const { return dir.filePath(QStringLiteral("bin")); }

    // The folders point into this workstation's temporary directory, which is not created here;
    // tests create the folders they need.
    update::Config config(Edition e, const UpdateDeployment& d) const
    {
        update::Config c;
        c.edition = e;
        c.messageLanguage = 1;
        c.deployment = d;
        c.saveFolder = saveFolder();
        c.programFolder = programFolder();
        c.programFile = programFileName(e);
        c.programBackup = programBackupName(e);
        // Short limits keep failing cases quick; stalledTransfer checks that it finishes under
        // transferMs + 2000 ms and unreachable under 3 × connectMs.
        c.limits.connectMs = 2000;
        c.limits.transferMs = 4000;
        c.limits.stallMs = 1000;
        c.limits.probeMs = 1000;
        c.limits.totalMs = 10000;
        return c;
    }
};

const QByteArray kOldProgram = "#!/bin/sh\nexit 0\n# the program as it was\n";
const QByteArray kNewProgram = "#!/bin/sh\necho started > \"$(dirname \"$0\")/started.txt\"\n";
} // namespace

class TestSelfUpdate : public QObject {
    Q_OBJECT
private slots:
    void templates_data();
    void templates();
    void program_data();
    void program();
    void stalledTransfer_data();
    void stalledTransfer();
    void unreachable_data();
    void unreachable();
};

void TestSelfUpdate::templates_data()
{
    // A case-changed name in this column tests case-insensitive matching against the local name.
    QTest::addColumn<QString>("serverName"); // empty: not on the server
    QTest::addColumn<int>("serverOffset");   // seconds after the local file's time
    QTest::addColumn<bool>("localPresent");
    QTest::addColumn<bool>("machineListing");
    // Whether the local template ends up holding the server's content.
    QTest::addColumn<bool>("replaced");
    const QString name = QStringLiteral("LicenceBremia.fr3");
    QTest::newRow("missing locally") << name << 0 << false << true << true;
    QTest::newRow("newer on the server") << name << 60 << true << true << true;
    QTest::newRow("older on the server") << name << -60 << true << true << false;
    QTest::newRow("as old") << name << 0 << true << true << false;
    // Example: base + 1 s falls in the base's two-second step, so the copies count as equally old.
    QTest::newRow("1 s newer, same two-second step") << name << 1 << true << true << false;
    QTest::newRow("2 s newer") << name << 2 << true << true << true;
    // Differs from the local name only in case, yet still matches and replaces it.
    QTest::newRow("name in other case") << QStringLiteral("licencebremia.FR3") << 60 << true << true << true;
    // Nothing local and nothing on the server, so the local file stays missing.
    QTest::newRow("absent on the server") << QString() << 0 << false << true << false;
    // With --no-mlsd the server offers only name listings, yet the time rules still hold, as these
    // two rows show.
    QTest::newRow("names-only server, newer") << name << 60 << true << false << true;
    QTest::newRow("names-only server, as old") << name << 0 << true << false << false;
}

void TestSelfUpdate::templates()
{
    QFETCH(QString, serverName);
    QFETCH(int, serverOffset);
    QFETCH(bool, localPresent);
    QFETCH(bool, machineListing);
    QFETCH(bool, replaced);
    UpdateSite site(machineListing ? QStringList{} : QStringList{QStringLiteral("--no-mlsd")});
    QVERIFY(site.running());
    Workstation ws;
    const QString local = QDir(ws.saveFolder()).filePath(QStringLiteral("LicenceBremia.fr3"));
    if (localPresent) {
        QVERIFY(QDir().mkpath(ws.saveFolder()));
        // The local copy always carries kBase, so the server offset alone decides.
        writeFile(local, "old template", kBase);
    }
    if (!serverName.isEmpty())
        writeFile(QDir(site.folder(Edition::Brem)).filePath(serverName), "new template", kBase.addSecs(serverOffset));
    // Another template on the server, never present locally: fetched in every case.
    writeFile(QDir(site.folder(Edition::Brem)).filePath(QStringLiteral("PlayerBremia.fr3")), big('p'), kBase);

    Session session(Edition::Brem);
    SplashScreen splash(session);
    ui::ScriptedPrompter prompter;
    const update::Outcome out = splash.runUpdateCheck(session, ws.config(Edition::Brem, site.deployment()), prompter);

    // A template refresh alone never asks a question and still ends as Current.
    QVERIFY2(out.ending == update::Outcome::Current, qPrintable(out.error));
    QVERIFY(prompter.shown().isEmpty());
    // The check stores the configured folders in the session.
    QCOMPARE(session.mg_LocalSaveFolder, ws.saveFolder());
    QCOMPARE(session.mg_Exepath, ws.programFolder());
    // Example: the row "older on the server" gives replaced false and localPresent true, so "old
    // template" is expected.
    const QByteArray expected = replaced ? "new template" : localPresent ? "old template" : "<missing>";
    QCOMPARE(contentOf(local), expected);
    QCOMPARE(contentOf(QDir(ws.saveFolder()).filePath(QStringLiteral("PlayerBremia.fr3"))), big('p'));
    // Only templates actually replaced are listed in refreshed.
    QCOMPARE(out.refreshed.contains(QStringLiteral("LicenceBremia.fr3")), replaced);
    QVERIFY(partFiles(ws.saveFolder()).isEmpty());
}

void TestSelfUpdate::program_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("localPresent");
    QTest::addColumn<int>("serverOffset");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("offered");
    // Tells the update to use this name for the local program and its backup instead of the
    // edition's default names.
    QTest::addColumn<QString>("installedAs"); // the running program's own name; empty: the server's name
    QTest::newRow("newer, accepted") << 1 << true << 60 << true << true << QString();
    QTest::newRow("newer, declined") << 1 << true << 60 << false << true << QString();
    // A +1 s offset stays within the same two-second step, so it is not offered.
    QTest::newRow("as old") << 1 << true << 1 << true << false << QString();
    QTest::newRow("older") << 1 << true << -60 << true << false << QString();
    // A missing program is offered even though the server copy is an hour older.
    QTest::newRow("missing locally, accepted") << 0 << false << -3600 << true << true << QString();
    QTest::newRow("missing locally, declined") << 0 << false << -3600 << false << true << QString();
    QTest::newRow("installed under its own name, newer") << 1 << true << 60 << true << true << "dazizura";
    QTest::newRow("installed under its own name, as old") << 1 << true << 1 << true << false << "dazizura";
}

void TestSelfUpdate::program()
{
    QFETCH(int, edition);
    QFETCH(bool, localPresent);
    QFETCH(int, serverOffset);
    QFETCH(bool, accept);
    QFETCH(bool, offered);
    QFETCH(QString, installedAs);
    const auto e = static_cast<Edition>(edition);
    UpdateSite site;
    QVERIFY(site.running());
    Workstation ws;
    QVERIFY(QDir().mkpath(ws.programFolder()));
    const QDir bin(ws.programFolder());
    // The program and backup paths follow installedAs when it is set, otherwise the edition's
    // names.
    const QString program = bin.filePath(installedAs.isEmpty() ? programFileName(e) : installedAs);
    const QString backup = bin.filePath(installedAs.isEmpty() ? programBackupName(e) : installedAs + ".bak");
    update::Config config = ws.config(e, site.deployment());
    if (!installedAs.isEmpty()) {
        config.localProgram = installedAs;
        config.programBackup = installedAs + ".bak";
    }
    if (localPresent) {
        writeFile(program, kOldProgram, kBase);
        // Owner read, write and execute, like an installed program.
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // The earlier backup is older than everything else, so a replaced program can be told apart
    // from it.
    writeFile(backup, "backup of an earlier update", kBase.addDays(-30));
    // The Linux program file stands beside the Windows one on the server; only ours is looked at.
    const QString serverFolder = site.folder(e);
    writeFile(QDir(serverFolder).filePath(programFileName(e)), kNewProgram, kBase.addSecs(serverOffset));
    // This file is a day newer than any other; were it compared, even the "as old" rows would be
    // offered an update.
    writeFile(QDir(serverFolder).filePath(QString::fromLatin1(editionInfo(e).programFile)), "MZ", kBase.addDays(1));

    Session session(e);
    SplashScreen splash(session);
    ui::ScriptedPrompter prompter;
    // One answer is queued; when no question is asked it simply goes unused.
    prompter.queueAnswer(accept ? ui::Answer::Yes : ui::Answer::No);
    const update::Outcome out = splash.runUpdateCheck(session, config, prompter);

    QCOMPARE(prompter.shown().size(), offered ? 1 : 0);
    if (offered) {
        const auto& q = prompter.shown().first();
        QCOMPARE(q.text, QStringLiteral("Download???"));
        QCOMPARE(q.buttons, ui::Buttons::YesNo);
        QCOMPARE(q.icon, ui::Icon::None);
    }
    QVERIFY(partFiles(ws.programFolder()).isEmpty());
    // Without an accepted offer nothing may change: program, backup, status text and hidden
    // progress bar stay as they were.
    if (!offered || !accept) {
        // Declined only when a question was actually asked and answered No; otherwise Current.
        QCOMPARE(out.ending, offered ? update::Outcome::Declined : update::Outcome::Current);
        QCOMPARE(splash.statusLabel()->text(), QStringLiteral("Checking for update...."));
        QCOMPARE(contentOf(program), localPresent ? kOldProgram : QByteArray("<missing>"));
        QCOMPARE(contentOf(backup), QByteArray("backup of an earlier update"));
        QVERIFY(!splash.progressBar()->isVisibleTo(&splash));
        return;
    }

    QVERIFY2(out.ending == update::Outcome::Restart, qPrintable(out.error));
    QCOMPARE(out.program, program);
    QCOMPARE(splash.statusLabel()->text(), QStringLiteral("Downloading ............"));
    QCOMPARE(contentOf(program), kNewProgram);
    QVERIFY(QFileInfo(program).isExecutable());
    // The replaced program is the backup now; without one to replace, the earlier backup stays.
    QCOMPARE(contentOf(backup), localPresent ? kOldProgram : QByteArray("backup of an earlier update"));
    QVERIFY(splash.progressBar()->isVisibleTo(&splash));
    // The progress bar counts bytes, so maximum and final value both equal the new program's size.
    QCOMPARE(splash.progressBar()->maximum(), int(kNewProgram.size()));
    QCOMPARE(splash.progressBar()->value(), int(kNewProgram.size()));

    // The restart runs the new file.
    QVERIFY(update::startProgram(out.program));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(bin.filePath(QStringLiteral("started.txt"))), 10000);
}

void TestSelfUpdate::stalledTransfer_data()
{
    QTest::addColumn<bool>("program");
    QTest::newRow("template") << false;
    QTest::newRow("program") << true;
}

void TestSelfUpdate::stalledTransfer()
{
    QFETCH(bool, program);
    // The server is told to stall on this file: the Brem program in one row, the second template
    // in the other.
    const QString stalled = program ? programFileName(Edition::Brem) : QStringLiteral("LicenceBremiaM.fr3");
    UpdateSite site({QStringLiteral("--stall"), stalled});
    QVERIFY(site.running());
    Workstation ws;
    QVERIFY(QDir().mkpath(ws.saveFolder()));
    QVERIFY(QDir().mkpath(ws.programFolder()));
    const QDir docs(ws.saveFolder());
    const QDir bin(ws.programFolder());
    const QDir server(site.folder(Edition::Brem));
    writeFile(docs.filePath(QStringLiteral("LicenceBremiaM.fr3")), "old template", kBase);
    writeFile(bin.filePath(programFileName(Edition::Brem)), kOldProgram, kBase);
    // The backup is a day old, so a program moved over it would show.
    writeFile(bin.filePath(programBackupName(Edition::Brem)), "earlier backup", kBase.addDays(-1));
    // Templates before the stalled one are refreshed and stay so.
    writeFile(server.filePath(QStringLiteral("LicenceBremia.fr3")), "fresh", kBase);
    // Both server files are 60 s newer, so both would be fetched if transfers went through.
    writeFile(server.filePath(QStringLiteral("LicenceBremiaM.fr3")), big('t'), kBase.addSecs(60));
    writeFile(server.filePath(programFileName(Edition::Brem)), big('x'), kBase.addSecs(60));

    Session session(Edition::Brem);
    SplashScreen splash(session);
    ui::ScriptedPrompter prompter;
    prompter.queueAnswer(ui::Answer::Yes);
    update::Config config = ws.config(Edition::Brem, site.deployment());
    if (!program) // the program is not reached
        QVERIFY(QFile::remove(server.filePath(programFileName(Edition::Brem))));
    QElapsedTimer took;
    took.start();
    const update::Outcome out = splash.runUpdateCheck(session, config, prompter);

    // Example: transferMs 4000 gives a bound of 6000 ms for detecting the stall and giving up.
    QVERIFY2(took.elapsed() < config.limits.transferMs + 2000, qPrintable(QString::number(took.elapsed())));
    QCOMPARE(out.ending, update::Outcome::Failed);
    QVERIFY(!out.error.isEmpty());
    // The failure is said, after the question when there was one.
    const auto& said = prompter.shown().last();
    QCOMPARE(said.icon, ui::Icon::Error);
    QCOMPARE(said.text, out.error);
    // Two prompts in the program case (the question, then the error), one in the template case.
    QCOMPARE(prompter.shown().size(), program ? 2 : 1);
    QCOMPARE(contentOf(docs.filePath(QStringLiteral("LicenceBremia.fr3"))), QByteArray("fresh"));
    // In the program row the second template was fetched before the program stalled; in the
    // template row its stalled download leaves the old copy in place.
    QCOMPARE(contentOf(docs.filePath(QStringLiteral("LicenceBremiaM.fr3"))), program ? big('t') : "old template");
    // A failed program download leaves both the program and the earlier backup untouched.
    QCOMPARE(contentOf(bin.filePath(programFileName(Edition::Brem))), kOldProgram);
    QCOMPARE(contentOf(bin.filePath(programBackupName(Edition::Brem))), QByteArray("earlier backup"));
    // Abandoned downloads leave no partial files in either folder.
    QVERIFY(partFiles(ws.saveFolder()).isEmpty());
    QVERIFY(partFiles(ws.programFolder()).isEmpty());
    QVERIFY(!splash.progressBar()->isVisibleTo(&splash));
}

void TestSelfUpdate::unreachable_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("ending");
    // Faults on the HTTP side end as Unreachable; faults on the FTP side end as NoServer.
    QTest::newRow("site refuses") << "site refuses" << int(update::Outcome::Unreachable);
    QTest::newRow("site unroutable") << "site unroutable" << int(update::Outcome::Unreachable);
    QTest::newRow("page missing") << "page missing" << int(update::Outcome::Unreachable);
    QTest::newRow("no site configured") << "no site" << int(update::Outcome::Unreachable);
    QTest::newRow("FTP refuses") << "ftp refuses" << int(update::Outcome::NoServer);
    QTest::newRow("FTP never answers") << "ftp silent" << int(update::Outcome::NoServer);
    QTest::newRow("wrong password") << "wrong password" << int(update::Outcome::NoServer);
}

void TestSelfUpdate::unreachable()
{
    QFETCH(QString, fault);
    QFETCH(int, ending);
    // Only the "page missing" fault needs a server option; every other fault is made by editing
    // the deployment below.
    UpdateSite site(fault == QLatin1String("page missing") ? QStringList{QStringLiteral("--page-missing")}
                                                           : QStringList{});
    QVERIFY(site.running());
    // Files the check would fetch if it got through, so the absence checks at the end are
    // meaningful.
    writeFile(QDir(site.folder(Edition::Brem)).filePath(QStringLiteral("LicenceBremia.fr3")), "new", kBase);
    writeFile(QDir(site.folder(Edition::Brem)).filePath(programFileName(Edition::Brem)), kNewProgram, kBase);
    QTcpServer silent; // takes connections and never says a word
    QVERIFY(silent.listen(QHostAddress::LocalHost));

    UpdateDeployment d = site.deployment();
    if (fault == QLatin1String("site refuses"))
        d.site = QStringLiteral("127.0.0.1:%1").arg(closedPort());
    else if (fault == QLatin1String("site unroutable"))
        d.site = QStringLiteral("192.0.2.1"); // a documentation address: nobody answers
    else if (fault == QLatin1String("no site"))
        d.site.clear();
    else if (fault == QLatin1String("ftp refuses"))
        d.ftpHost = QStringLiteral("127.0.0.1:%1").arg(closedPort());
    else if (fault == QLatin1String("ftp silent"))
        d.ftpHost = QStringLiteral("127.0.0.1:%1").arg(silent.serverPort());
    else if (fault == QLatin1String("wrong password"))
        d.ftpPassword = QStringLiteral("wrong");

    Workstation ws;
    const update::Config config = ws.config(Edition::Brem, d);
    Session session(Edition::Brem);
    SplashScreen splash(session);
    const QString initialStatus = splash.statusLabel()->text();
    ui::ScriptedPrompter prompter;
    QElapsedTimer took;
    took.start();
    // No prompter answers are queued, since no question is expected.
    const update::Outcome out = splash.runUpdateCheck(session, config, prompter);

    // Example: connectMs 2000 gives a 6000 ms bound, so even a silent or unroutable host must give
    // up within the connect limit.
    QVERIFY2(took.elapsed() < 3 * config.limits.connectMs, qPrintable(QString::number(took.elapsed())));
    QCOMPARE(int(out.ending), ending);
    QVERIFY(prompter.shown().isEmpty()); // silent: start-up just goes on
    // An unreachable site leaves the status text as it was at start-up.
    if (ending == update::Outcome::Unreachable)
        QCOMPARE(splash.statusLabel()->text(), initialStatus);
    // The check fails before creating either workstation folder.
    QVERIFY(!QFileInfo::exists(ws.saveFolder()));
    QVERIFY(!QFileInfo::exists(ws.programFolder()));
}

// Runs every private slot in declared order, feeding each test the rows of its _data table.
QTEST_MAIN(TestSelfUpdate)
#include "test_selfupdate.moc"
