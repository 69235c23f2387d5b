#include "db/database.h"
#include "linkcutter.h"
#include "sleepwatch.h"
#include "support/testdb.h"

#include <QtTest>

using namespace dz;

class TestDatabase : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tableNamesIgnoreCase();
    void parametersTextAndBlobs();
    void errorsComeBackAsValues();
    void closedConnectionSaysSo();
    void lostConnectionIsRetried_data();
    void lostConnectionIsRetried();
    void lostLinkIsNeverResentForAWrite_data();
    void lostLinkIsNeverResentForAWrite();
    void killedWriteIsUncertain();
    void lostConnectionInsideTransactionIsReported();
    void lostLinkAroundCommit_data();
    void lostLinkAroundCommit();
    void transactionGuard();
    void keepAlive();
    void lossAndRestoreAreSignalled();

private:
    void killConnection();
    qlonglong connectionId();
    db::ConnectionSettings viaTcp(int port) const;
    QString lockableUser();
    QString names(); // Naziv of every drzave row, in order, joined by commas
    std::unique_ptr<test::TestDb> m_tdb;
    std::unique_ptr<db::Database> m_db;
    QStringList m_users;
};

void TestDatabase::init()
{
    m_tdb = std::make_unique<test::TestDb>("database");
    QVERIFY2(m_tdb->ok(), qPrintable(m_tdb->error()));
    m_db = std::make_unique<db::Database>(m_tdb->settings());
    QVERIFY2(m_db->open(), qPrintable(m_db->lastError()));
}

void TestDatabase::cleanup()
{
    m_db.reset();
    for (const QString& user : std::as_const(m_users))
        m_tdb->exec(QStringLiteral("DROP USER IF EXISTS %1").arg(user));
    m_users.clear();
    m_tdb.reset();
}

qlonglong TestDatabase::connectionId()
{
    const db::Result id = m_db->run("SELECT CONNECTION_ID() AS c");
    return id.ok ? id.rows.first("c").toLongLong() : -1;
}

void TestDatabase::killConnection()
{
    const qlonglong id = connectionId();
    QVERIFY(id > 0);
    QCOMPARE(m_tdb->exec(QStringLiteral("KILL %1").arg(id)), QString());
    QTest::qWait(50);
}

db::ConnectionSettings TestDatabase::viaTcp(int port) const
{
    db::ConnectionSettings s = m_tdb->settings();
    s.socket.clear();
    s.host = QStringLiteral("127.0.0.1");
    s.port = port;
    return s;
}

// A user of the test's own that can be locked out, so a lost link stays down; m_db is switched to it.
QString TestDatabase::lockableUser()
{
    const QString name = QStringLiteral("dzlock_%1_%2").arg(QCoreApplication::applicationPid()).arg(m_users.size());
    const QStringList hosts{QStringLiteral("localhost"), QStringLiteral("%")};
    QStringList both;
    for (const QString& host : hosts) {
        const QString user = QStringLiteral("'%1'@'%2'").arg(name, host);
        m_users << user;
        both << user;
        if (!m_tdb->exec(QStringLiteral("CREATE USER %1 IDENTIFIED BY 'lock_pw'").arg(user)).isEmpty() ||
            !m_tdb->exec(QStringLiteral("GRANT ALL ON `%1`.* TO %2").arg(m_tdb->name(), user)).isEmpty())
            return {};
    }
    db::ConnectionSettings s = m_tdb->settings();
    s.user = name;
    s.password = QStringLiteral("lock_pw");
    m_db->setSettings(s);
    return m_db->open() ? both.join(',') : QString();
}

QString TestDatabase::names()
{
    return m_tdb->scalar("SELECT GROUP_CONCAT(Naziv ORDER BY DrzavaID SEPARATOR ',') FROM drzave").toString();
}

void TestDatabase::tableNamesIgnoreCase()
{
    QVERIFY(m_db->run("INSERT INTO `Liga` (Ime, Skracenica) VALUES (:Ime, :S)", {{"Ime", "Prva liga"}, {"S", "PL"}}));
    const db::Result r = m_db->run("SELECT * FROM liga WHERE skracenica = :S", {{"S", "PL"}});
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.rows.rowCount(), 1);
    QCOMPARE(r.rows.first("IME").toString(), QString("Prva liga")); // columns ignore case too
    QVERIFY(m_db->run("SELECT * FROM LIGA ORDER BY Id;").rows.rowCount() == 1);
}

void TestDatabase::parametersTextAndBlobs()
{
    QByteArray blob;
    for (int i = 0; i < 256; ++i)
        blob.append(char(i));
    blob.append(QByteArray(70000, '\0'));
    const QString name = QString::fromUtf8("Đorđe O'Brien \"Čiča\" Šćepanović; DROP TABLE igraci; --");
    const db::Result ins = m_db->run("INSERT INTO igraci (Ime, Prezime, DatumRodjenja, BrojTK) VALUES (:Ime, :Ime, :D, :T)",
                                     {{"Ime", name}, {"D", QDate(2012, 2, 29)}, {"T", QVariant(QMetaType::fromType<QString>())}});
    QVERIFY2(ins.ok, qPrintable(ins.error));
    const int id = ins.lastInsertId.toInt();
    QVERIFY(id > 0);
    QVERIFY(m_db->run("INSERT INTO slike (IgracID) VALUES (:Id)", {{"Id", id}}));
    QVERIFY(m_db->run("UPDATE slike SET Slika = :BlobValue WHERE IgracID = :Id", {{"BlobValue", blob}, {"Id", id}}));

    const db::Result r = m_db->run("SELECT i.Ime, i.Prezime, i.DatumRodjenja, i.BrojTK, s.Slika FROM igraci i "
                                   "JOIN slike s ON s.IgracID = i.IgracID WHERE i.IgracID = :Id",
                                   {{"Id", id}});
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.rows.first("Ime").toString(), name);
    QCOMPARE(r.rows.first("Prezime").toString(), name);
    QCOMPARE(r.rows.first("DatumRodjenja").toDate(), QDate(2012, 2, 29));
    QVERIFY(r.rows.first("BrojTK").isNull());
    QCOMPARE(r.rows.first("Slika").toByteArray(), blob);
    QCOMPARE(m_tdb->scalar("SELECT COUNT(*) FROM igraci").toInt(), 1);
}

void TestDatabase::errorsComeBackAsValues()
{
    const db::Result r = m_db->run("SELECT * FROM nepostojeca_tabela");
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains("nepostojeca_tabela"), qPrintable(r.error));
    QVERIFY(!r.nativeCode.isEmpty());
    QVERIFY(m_db->run("DO 1").ok); // the connection is still usable
}

void TestDatabase::closedConnectionSaysSo()
{
    db::ConnectionSettings bad = m_tdb->settings();
    bad.socket = "/nonexistent/dz.sock";
    bad.host = "localhost";
    db::Database closed(bad);
    QVERIFY(!closed.open());
    QVERIFY(!closed.lastError().isEmpty());
    const db::Result r = closed.run("SELECT 1");
    QVERIFY(!r.ok);
    QVERIFY2(r.error.startsWith("No connection to the database"), qPrintable(r.error));
    db::Transaction tx = closed.transaction();
    QVERIFY(!tx.started());
    QVERIFY(!tx.commit().ok);
}

void TestDatabase::lostConnectionIsRetried_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::newRow("socket") << false; // the dead link fails the send: 2006
    QTest::newRow("tcp") << true;     // the send passes, the answer is missing: 2013, still while preparing
}

// A link killed while idle is found by the statement's preparation, before anything ran: a write is
// safe to send again on a fresh connection.
void TestDatabase::lostConnectionIsRetried()
{
    QFETCH(bool, tcp);
    if (tcp) {
        const int port = test::TestDb::serverSettings().port;
        if (port <= 0)
            QSKIP("the test server has no TCP port");
        m_db->setSettings(viaTcp(port));
        QVERIFY2(m_db->open(), qPrintable(m_db->lastError()));
    }
    killConnection();
    const db::Result r = m_db->run("INSERT INTO drzave (Naziv) VALUES (:N)", {{"N", "Srbija"}});
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(!r.uncertain);
    QCOMPARE(m_db->reconnectCount(), 1);
    QCOMPARE(m_tdb->scalar("SELECT COUNT(*) FROM drzave").toInt(), 1); // written once, not twice
}

void TestDatabase::lostLinkIsNeverResentForAWrite_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QByteArray>("command"); // where the link breaks: 0x16 prepare, 0x17 execute
    QTest::addColumn<int>("when");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("uncertain");
    QTest::addColumn<QString>("stored");
    const QByteArray prepare("\x16"), execute("\x17");
    const int after = int(test::LinkCutter::Cut::AfterAnswer), before = int(test::LinkCutter::Cut::BeforeServer);
    const QString insert = "INSERT INTO drzave (Naziv) VALUES ('B')";
    const QString update = "UPDATE drzave SET Naziv = CONCAT(Naziv, '+')";
    QTest::newRow("insert ran, answer lost") << insert << execute << after << false << true << "A,B";
    QTest::newRow("insert lost on the way") << insert << execute << before << false << true << "A";
    QTest::newRow("update ran, answer lost") << update << execute << after << false << true << "A+";
    QTest::newRow("insert lost while prepared") << insert << prepare << after << true << false << "A,B";
    QTest::newRow("select answer lost") << "SELECT COUNT(*) AS n FROM drzave" << execute << after << true << false
                                        << "A";
    QTest::newRow("select in a comment and parentheses")
        << "/* broj */ (SELECT COUNT(*) AS n FROM drzave)" << execute << after << true << false << "A";
}

// The link breaks at a chosen point of one statement (a relay between client and server cuts it): a
// write that may have run is reported uncertain and never sent again; other statements are repeated.
void TestDatabase::lostLinkIsNeverResentForAWrite()
{
    QFETCH(QString, sql);
    QFETCH(QByteArray, command);
    QFETCH(int, when);
    QFETCH(bool, ok);
    QFETCH(bool, uncertain);
    QFETCH(QString, stored);
    const int port = test::TestDb::serverSettings().port;
    if (port <= 0)
        QSKIP("the test server has no TCP port");
    QVERIFY(m_db->run("INSERT INTO drzave (Naziv) VALUES ('A')"));
    test::LinkCutter cutter(port);
    QVERIFY(cutter.port() > 0);
    m_db->setSettings(viaTcp(cutter.port()));
    QVERIFY2(m_db->open(), qPrintable(m_db->lastError()));
    QSignalSpy lost(m_db.get(), &db::Database::connectionLost);

    cutter.arm(command, test::LinkCutter::Cut(when));
    const db::Result r = m_db->run(sql);
    QCOMPARE(cutter.cuts(), 1);
    QVERIFY2(r.ok == ok, qPrintable(r.error));
    QCOMPARE(r.uncertain, uncertain);
    if (uncertain)
        QVERIFY2(r.error.contains("may or may not"), qPrintable(r.error));
    QCOMPARE(names(), stored);
    QCOMPARE(m_db->reconnectCount(), 1);
    QCOMPARE(lost.count(), 0); // the link came back at once: nothing to tell
    QVERIFY(m_db->run("SELECT 1").ok);
    QCOMPARE(names(), stored); // and nothing was sent again later
}

// A write killed on the server while it runs comes back uncertain and is not repeated (the server has
// rolled it back: nothing is stored, where a repeat would have stored it).
void TestDatabase::killedWriteIsUncertain()
{
    const qlonglong id = connectionId();
    QVERIFY(id > 0);
    std::thread killer = test::whenSleeping(test::TestDb::serverSettings(), id, [id] {
        db::Database admin(test::TestDb::serverSettings(), QStringLiteral("killer"));
        if (admin.open())
            admin.run(QStringLiteral("KILL %1").arg(id));
    });
    const db::Result r = m_db->run("INSERT INTO drzave (Naziv) SELECT 'Srbija' FROM DUAL WHERE SLEEP(3) = 0");
    killer.join();
    QVERIFY(!r.ok);
    QVERIFY2(r.uncertain, qPrintable(r.error));
    QVERIFY(db::Database::isConnectionLost(r.nativeCode));
    QCOMPARE(m_db->reconnectCount(), 1);
    QCOMPARE(m_tdb->scalar("SELECT COUNT(*) FROM drzave").toInt(), 0);
    QVERIFY(m_db->run("SELECT 1").ok); // the connection is usable again
}

void TestDatabase::lostConnectionInsideTransactionIsReported()
{
    {
        db::Transaction tx = m_db->transaction();
        QVERIFY(tx.started());
        QVERIFY(m_db->inTransaction());
        QVERIFY(m_db->run("INSERT INTO drzave (Naziv) VALUES ('prva')"));
        killConnection();
        const db::Result second = m_db->run("INSERT INTO drzave (Naziv) VALUES ('druga')");
        QVERIFY(!second.ok);
        QVERIFY2(second.error.contains("transaction"), qPrintable(second.error));
        // Nothing more runs in the lost transaction, and commit does not claim success.
        QVERIFY(!m_db->run("INSERT INTO drzave (Naziv) VALUES ('treca')").ok);
        QVERIFY(!tx.commit().ok);
    }
    QVERIFY(!m_db->inTransaction());
    QCOMPARE(m_tdb->scalar("SELECT COUNT(*) FROM drzave").toInt(), 0);
    QVERIFY(m_db->run("INSERT INTO drzave (Naziv) VALUES ('posle')").ok); // usable again
    QCOMPARE(m_tdb->scalar("SELECT COUNT(*) FROM drzave").toInt(), 1);
}

void TestDatabase::lostLinkAroundCommit_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("secondOk");
    QTest::addColumn<bool>("commitUncertain");
    QTest::addColumn<QString>("stored");
    // A write that lost the link before COMMIT: the server rolled the transaction back, surely.
    QTest::newRow("second write ran, answer lost") << "write-after" << false << false << "";
    // COMMIT ran and its answer was lost: stored, but the client cannot know.
    QTest::newRow("commit ran, answer lost") << "commit-after" << true << true << "prva,druga";
    // COMMIT lost on the way looks the same to the client: uncertain, although nothing is stored.
    QTest::newRow("commit lost on the way") << "commit-before" << true << true << "";
    // A link killed while idle fails the COMMIT's send (2006): it never reached the server.
    QTest::newRow("killed before commit") << "kill" << true << false << "";
}

void TestDatabase::lostLinkAroundCommit()
{
    QFETCH(QString, how);
    QFETCH(bool, secondOk);
    QFETCH(bool, commitUncertain);
    QFETCH(QString, stored);
    std::unique_ptr<test::LinkCutter> cutter;
    if (how == "kill") {
        if (m_tdb->settings().socket.isEmpty())
            QSKIP("the test server has no local socket");
    } else {
        const int port = test::TestDb::serverSettings().port;
        if (port <= 0)
            QSKIP("the test server has no TCP port");
        cutter = std::make_unique<test::LinkCutter>(port);
        m_db->setSettings(viaTcp(cutter->port()));
        QVERIFY2(m_db->open(), qPrintable(m_db->lastError()));
    }
    db::Result commit;
    {
        db::Transaction tx = m_db->transaction();
        QVERIFY(tx.started());
        QVERIFY(m_db->run("INSERT INTO drzave (Naziv) VALUES ('prva')"));
        if (how == "write-after")
            cutter->arm("\x17", test::LinkCutter::Cut::AfterAnswer);
        const db::Result second = m_db->run("INSERT INTO drzave (Naziv) VALUES ('druga')");
        QVERIFY2(second.ok == secondOk, qPrintable(second.error));
        QVERIFY(!second.uncertain);
        if (how == "commit-after")
            cutter->arm(QByteArray("\x03") + "COMMIT", test::LinkCutter::Cut::AfterAnswer);
        if (how == "commit-before")
            cutter->arm(QByteArray("\x03") + "COMMIT", test::LinkCutter::Cut::BeforeServer);
        if (how == "kill")
            killConnection();
        commit = tx.commit();
    }
    QVERIFY(!commit.ok);
    QCOMPARE(commit.uncertain, commitUncertain);
    QVERIFY2(commit.error.contains(commitUncertain ? "may or may not" : "rolled back"), qPrintable(commit.error));
    QCOMPARE(names(), stored);
    QVERIFY(!m_db->inTransaction());
    QVERIFY(m_db->run("INSERT INTO drzave (Naziv) VALUES ('posle')").ok); // usable again
}

void TestDatabase::transactionGuard()
{
    {
        db::Transaction tx = m_db->transaction();
        QVERIFY(m_db->run("INSERT INTO mesta (Naziv) VALUES ('Novi Sad')"));
        // left without commit: rolled back
    }
    QCOMPARE(m_tdb->scalar("SELECT COUNT(*) FROM mesta").toInt(), 0);
    {
        db::Transaction tx = m_db->transaction();
        QVERIFY(m_db->run("INSERT INTO mesta (Naziv) VALUES ('Beograd')"));
        {
            db::Transaction inner = m_db->transaction(); // joins the open one
            QVERIFY(inner.started());
            QVERIFY(m_db->run("INSERT INTO mesta (Naziv) VALUES ('Niš')"));
            QVERIFY(inner.commit().ok);
            QVERIFY(m_db->inTransaction()); // the owner decides
        }
        QVERIFY(tx.commit().ok);
    }
    QCOMPARE(m_tdb->scalar("SELECT COUNT(*) FROM mesta").toInt(), 2);
}

void TestDatabase::keepAlive()
{
    QCOMPARE(m_db->keepAliveTimer()->objectName(), QString("TimConnect"));
    QCOMPARE(m_db->keepAliveTimer()->interval(), 30000);
    QVERIFY(!m_db->keepAliveTimer()->isActive()); // only from login on
    m_db->startKeepAlive();
    QVERIFY(m_db->keepAliveTimer()->isActive());

    const qint64 before = m_db->statementCount();
    {
        db::Transaction tx = m_db->transaction();
        QVERIFY(!m_db->keepAliveTick());
        QCOMPARE(m_db->statementCount(), before);
    }
    killConnection();
    const qint64 afterKill = m_db->statementCount();
    QVERIFY(m_db->keepAliveTick()); // outside a transaction: sent, and it revives the link
    QVERIFY(m_db->statementCount() > afterKill);
    QVERIFY(m_db->run("SELECT 1").ok);
}

// The link goes down and stays down (the user is locked out after the kill): one connectionLost, no
// repeats while it stays down, connectionRestored on the first statement that gets through again.
// A link that comes back at once is not worth a word.
void TestDatabase::lossAndRestoreAreSignalled()
{
    const QString user = lockableUser();
    QVERIFY(!user.isEmpty());
    QSignalSpy lost(m_db.get(), &db::Database::connectionLost);
    QSignalSpy restored(m_db.get(), &db::Database::connectionRestored);

    killConnection();
    QVERIFY(m_db->keepAliveTick());
    QCOMPARE(lost.count(), 0);
    QCOMPARE(restored.count(), 0);

    QCOMPARE(m_tdb->exec(QStringLiteral("ALTER USER %1 ACCOUNT LOCK").arg(user)), QString());
    killConnection();
    QVERIFY(m_db->keepAliveTick());
    QCOMPARE(lost.count(), 1);
    QVERIFY(!m_db->run("SELECT 1").ok);
    QVERIFY(m_db->keepAliveTick());
    QCOMPARE(lost.count(), 1); // once per loss
    QCOMPARE(restored.count(), 0);

    QCOMPARE(m_tdb->exec(QStringLiteral("ALTER USER %1 ACCOUNT UNLOCK").arg(user)), QString());
    QVERIFY(m_db->keepAliveTick());
    QCOMPARE(restored.count(), 1);
    QVERIFY(m_db->run("SELECT 1").ok);
    QCOMPARE(restored.count(), 1);
    QCOMPARE(lost.count(), 1);
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "test_database.moc"
