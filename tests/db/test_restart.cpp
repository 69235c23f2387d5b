// The connection against a server that really goes down and comes back between two statements, or
// hangs (stopped with SIGSTOP) and runs on again.
#include "db/database.h"
#include "sleepwatch.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <csignal>
#include <mutex>

using namespace dz;

namespace {
// Stops the server as if it hung. It always runs on again by the end of the scope, and at the latest
// after `limitMs`, so that a client without timeouts cannot wait for ever.
class ServerPause {
public:
    explicit ServerPause(pid_t pid, int limitMs = 15000)
        : m_pid(pid), m_watchdog([this, limitMs] {
              std::unique_lock lock(m_mutex);
              m_cv.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return m_done; });
              resume();
          })
    {
    }
    ~ServerPause()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_cv.notify_all();
        m_watchdog.join();
    }
    void stop() { ::kill(m_pid, SIGSTOP); }
    void resume() { ::kill(m_pid, SIGCONT); }

private:
    pid_t m_pid;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    std::thread m_watchdog;
};
} // namespace

class TestRestart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void statementAfterRestartSucceeds();
    void transactionCutByRestartIsReported();
    void hungServerKeepAliveIsBounded();
    void hungServerWrite_data();
    void hungServerWrite();

private:
    bool script(const QString& name);
    pid_t serverPid() const;
    int count(db::Database& db);
    QString m_base;
    db::ConnectionSettings m_settings;
};

bool TestRestart::script(const QString& name)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DB_BASE", m_base);
    env.insert("DB_NAME", "dzrestart");
    env.insert("DB_USER", "dzrestart");
    env.insert("DB_PASS", "dzrestart_pw");
    env.remove("DB_PORT");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("bash", {QStringLiteral(DZ_SCRIPTS_DIR) + '/' + name});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(name), p.readAll().constData());
        return false;
    }
    return true;
}

pid_t TestRestart::serverPid() const
{
    QFile f(m_base + "/mariadbd.pid");
    return f.open(QIODevice::ReadOnly) ? pid_t(f.readAll().trimmed().toInt()) : 0;
}

int TestRestart::count(db::Database& db)
{
    const db::Result r = db.run("SELECT COUNT(*) AS n FROM zapis");
    return r.ok ? r.rows.first("n").toInt() : -1;
}

void TestRestart::initTestCase()
{
    m_base = QStringLiteral("/tmp/dzr.%1").arg(QCoreApplication::applicationPid());
    QVERIFY(script("db-start"));
    m_settings.socket = m_base + "/mysql.sock";
    m_settings.database = "dzrestart";
    m_settings.user = "dzrestart";
    m_settings.password = "dzrestart_pw";
    db::Database db(m_settings, "setup");
    QVERIFY2(db.open(), qPrintable(db.lastError()));
    QVERIFY(db.run("CREATE TABLE IF NOT EXISTS zapis (Id INT AUTO_INCREMENT PRIMARY KEY, Tekst VARCHAR(20))"));
    QVERIFY(db.run("DELETE FROM zapis"));
}

void TestRestart::cleanupTestCase()
{
    qputenv("DB_WIPE", "1");
    script("db-stop");
}

void TestRestart::statementAfterRestartSucceeds()
{
    db::Database db(m_settings);
    QVERIFY(db.open());
    QVERIFY(db.run("INSERT INTO zapis (Tekst) VALUES ('pre')"));
    QVERIFY(script("db-stop"));
    QVERIFY(script("db-start"));
    const db::Result r = db.run("INSERT INTO zapis (Tekst) VALUES ('posle')");
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(db.reconnectCount(), 1);
    QCOMPARE(count(db), 2);
}

void TestRestart::transactionCutByRestartIsReported()
{
    db::Database db(m_settings);
    QVERIFY(db.open());
    const int before = count(db);
    {
        db::Transaction tx = db.transaction();
        QVERIFY(tx.started());
        QVERIFY(db.run("INSERT INTO zapis (Tekst) VALUES ('u transakciji')"));
        QVERIFY(script("db-stop"));
        QVERIFY(script("db-start"));
        const db::Result r = db.run("INSERT INTO zapis (Tekst) VALUES ('druga polovina')");
        QVERIFY(!r.ok);
        QVERIFY(!tx.commit().ok);
    }
    QCOMPARE(count(db), before); // neither half was kept
}

// With the server hung, the keep-alive returns after one timeout instead of freezing the window, the
// loss is signalled once, the quiet reconnect attempts are bounded too, and the link comes back after.
void TestRestart::hungServerKeepAliveIsBounded()
{
    db::ConnectionSettings s = m_settings;
    s.timeout = 2;
    db::Database db(s);
    QVERIFY(db.open());
    QSignalSpy lost(&db, &db::Database::connectionLost);
    QSignalSpy restored(&db, &db::Database::connectionRestored);
    const pid_t pid = serverPid();
    QVERIFY(pid > 0);
    ServerPause pause(pid);
    pause.stop();
    QThread::msleep(200);

    QElapsedTimer clock;
    clock.start();
    QVERIFY(db.keepAliveTick());
    const qint64 first = clock.elapsed();
    QVERIFY2(first >= 1900 && first < 3500, qPrintable(QString::number(first))); // one wait of 2 s, no retry
    QCOMPARE(lost.count(), 1);

    clock.restart();
    QVERIFY(db.keepAliveTick()); // a reconnect attempt: the handshake waits no longer than the timeout
    const qint64 second = clock.elapsed();
    QVERIFY2(second < 3500, qPrintable(QString::number(second)));
    QCOMPARE(lost.count(), 1);
    QCOMPARE(restored.count(), 0);

    pause.resume();
    QVERIFY(db.keepAliveTick());
    QCOMPARE(restored.count(), 1);
    QVERIFY(db.run("SELECT 1").ok);
}

void TestRestart::hungServerWrite_data()
{
    QTest::addColumn<bool>("whileRunning");
    QTest::addColumn<bool>("uncertain");
    QTest::addColumn<int>("stored");
    // The server hung before it got the statement: the wait ends while preparing, nothing ran.
    QTest::newRow("hung before the write") << false << false << 0;
    // The server hung while running the statement: it finishes it once it runs on.
    QTest::newRow("hung while the write runs") << true << true << 1;
}

// A write to a hung server comes back after the timeout, is never sent again, and the connection works
// once the server runs on.
void TestRestart::hungServerWrite()
{
    QFETCH(bool, whileRunning);
    QFETCH(bool, uncertain);
    QFETCH(int, stored);
    db::ConnectionSettings s = m_settings;
    s.timeout = 2;
    db::Database db(s);
    QVERIFY(db.open());
    const int before = count(db);
    const db::Result id = db.run("SELECT CONNECTION_ID() AS c");
    QVERIFY(id.ok);
    const pid_t pid = serverPid();
    QVERIFY(pid > 0);
    ServerPause pause(pid);
    std::thread watcher;
    if (whileRunning) {
        watcher = test::whenSleeping(m_settings, id.rows.first("c").toLongLong(), [&pause] { pause.stop(); });
    } else {
        pause.stop();
        QThread::msleep(200);
    }
    QElapsedTimer clock;
    clock.start();
    const db::Result r = db.run("INSERT INTO zapis (Tekst) SELECT 'zaglavljen' FROM DUAL WHERE SLEEP(1) = 0");
    const qint64 waited = clock.elapsed();
    if (watcher.joinable())
        watcher.join();
    QVERIFY(!r.ok);
    QCOMPARE(r.uncertain, uncertain);
    QVERIFY(db::Database::isConnectionLost(r.nativeCode)); // reported like a lost connection
    QVERIFY2(waited < 3500, qPrintable(QString::number(waited)));

    pause.resume();
    QTRY_COMPARE_WITH_TIMEOUT(count(db), before + stored, 10000);
    QTest::qWait(1500); // time enough for a second copy, had one been sent
    QCOMPARE(count(db), before + stored);
}

QTEST_GUILESS_MAIN(TestRestart)
#include "test_restart.moc"
