#include "db/database.h"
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
    void lostConnectionIsRetried();
    void lostConnectionInsideTransactionIsReported();
    void transactionGuard();
    void keepAlive();

private:
    void killConnection();
    std::unique_ptr<test::TestDb> m_tdb;
    std::unique_ptr<db::Database> m_db;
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
    m_tdb.reset();
}

void TestDatabase::killConnection()
{
    const db::Result id = m_db->run("SELECT CONNECTION_ID() AS c");
    QVERIFY(id.ok);
    QCOMPARE(m_tdb->exec(QStringLiteral("KILL %1").arg(id.rows.first("c").toLongLong())), QString());
    QTest::qWait(50);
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

void TestDatabase::lostConnectionIsRetried()
{
    killConnection();
    const db::Result r = m_db->run("INSERT INTO drzave (Naziv) VALUES (:N)", {{"N", "Srbija"}});
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(m_db->reconnectCount(), 1);
    QCOMPARE(m_tdb->scalar("SELECT COUNT(*) FROM drzave").toInt(), 1); // written once, not twice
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

QTEST_GUILESS_MAIN(TestDatabase)
#include "test_database.moc"
