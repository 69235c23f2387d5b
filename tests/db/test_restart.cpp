// The connection against a server that really goes down and comes back between two statements.
#include "db/database.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace dz;

class TestRestart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void statementAfterRestartSucceeds();
    void transactionCutByRestartIsReported();

private:
    bool script(const QString& name);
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

QTEST_GUILESS_MAIN(TestRestart)
#include "test_restart.moc"
