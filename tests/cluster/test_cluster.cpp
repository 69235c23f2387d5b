// A federation whose database runs on three servers of a cluster: the program moves on to another server
// when the one in use stops, never half-writes a save, and two openings of a season on two servers at once
// leave exactly one active season. Run by run-cluster-tests.sh, which starts and stops the cluster.
#include "tabfixture.h"

#include "registry/clubstab.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <cstdlib>
#include <thread>

using namespace dz;
using namespace dz::test;

namespace {
int nodePort(int node)
{
    return qEnvironmentVariableIntValue("CLUSTER_PORT") + node - 1;
}

QString server(int node)
{
    return QStringLiteral("127.0.0.1:%1").arg(nodePort(node));
}

int script(const QString& command)
{
    const QString line = qEnvironmentVariable("DAZIZURA_CLUSTER_SCRIPTS") + QLatin1Char('/') + command +
                         QStringLiteral(" >/dev/null 2>&1");
    return std::system(line.toLocal8Bit().constData());
}

// Stops one server: cleanly, or hard as a crash or a pulled cable would.
void stopNode(int node, bool hard)
{
    const QString line = QStringLiteral("env CLUSTER_SIGNAL=%1 %2/cluster-stop %3 >/dev/null 2>&1")
                             .arg(hard ? "KILL" : "TERM", qEnvironmentVariable("DAZIZURA_CLUSTER_SCRIPTS"))
                             .arg(node);
    std::system(line.toLocal8Bit().constData());
}

// Brings every stopped server back into the cluster.
bool startNodes()
{
    return script(QStringLiteral("cluster-start")) == 0;
}

// A value read on one server after it has applied everything the cluster committed before.
QVariant onNode(int node, const QString& database, const QString& sql)
{
    const QString name = QStringLiteral("node_%1").arg(node);
    QVariant value;
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        c.setHostName(QStringLiteral("127.0.0.1"));
        c.setPort(nodePort(node));
        c.setDatabaseName(database);
        c.setUserName(QStringLiteral("dztest"));
        c.setPassword(QStringLiteral("dztest_pw"));
        if (c.open()) {
            QSqlQuery q(c);
            q.exec(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
            if (q.exec(sql) && q.next())
                value = q.value(0);
            else
                value = QStringLiteral("error: ") + q.lastError().text();
        } else {
            value = QStringLiteral("error: ") + c.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

void useServers(TabFixture& f, const QList<int>& nodes)
{
    db::ConnectionSettings s = f.db.settings();
    s.socket.clear();
    s.port = 0;
    QStringList hosts;
    for (int n : nodes)
        hosts << server(n);
    s.host = hosts.join(QLatin1Char(','));
    f.db.setSettings(s);
}

void click(QWidget* tab, const char* name)
{
    auto* b = tab->findChild<QPushButton*>(QLatin1String(name));
    QVERIFY(b);
    b->click();
}

void newClub(ClubsTab& tab, const QString& name)
{
    click(&tab, "ButtKluboviNew");
    QTest::keyClicks(tab.findChild<QLineEdit*>(QStringLiteral("DBEditKlubNaziv")), name);
}

const char* kLeagues = "INSERT INTO liga (Ime, Skracenica) VALUES ('Prva', 'PL'), ('Druga', 'DL')";
} // namespace

class TestCluster : public QObject {
    Q_OBJECT
private slots:
    void nextServerTakesOverBetweenSaves();
    void serverLostDuringASaveLeavesNothing();
    void seasonOpenedOnTwoServersAtOnce();
};

void TestCluster::nextServerTakesOverBetweenSaves()
{
    TabFixture f(QStringLiteral("cluster"));
    REQUIRE_FIXTURE(f);
    f.testDb.exec(QLatin1String(kLeagues));
    // A server that has just rejoined may still be applying what came before: the lists read next must
    // see the leagues on every server.
    for (int node : {1, 2, 3})
        QCOMPARE(onNode(node, f.testDb.name(), QStringLiteral("SELECT COUNT(*) FROM liga")).toInt(), 2);
    useServers(f, {2, 3, 1});
    QVERIFY2(f.db.open(), qPrintable(f.db.lastError()));
    QCOMPARE(f.db.currentServer(), server(2));
    QSignalSpy moved(&f.db, &db::Database::serverChanged);
    ClubsTab tab(f.ctx);
    QVERIFY(f.lookups.fillAll());
    tab.onShow();

    newClub(tab, QStringLiteral("Partizan"));
    click(&tab, "ButtKluboviSave");
    QVERIFY2(f.prompter.shown().isEmpty(), qPrintable(f.prompter.texts().join('|')));

    stopNode(2, false);
    QTest::qWait(2100); // the user types the next club
    newClub(tab, QStringLiteral("Zvezda"));
    click(&tab, "ButtKluboviSave");
    QVERIFY2(f.prompter.shown().isEmpty(), qPrintable(f.prompter.texts().join('|')));

    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toString(), server(3));
    QCOMPARE(moved.at(0).at(1).toString(), server(2));
    QCOMPARE(f.db.currentServer(), server(3));
    for (int node : {1, 3})
        QCOMPARE(onNode(node, f.testDb.name(), QStringLiteral("SELECT GROUP_CONCAT(Naziv ORDER BY Naziv) FROM timovi"))
                     .toString(),
                 QStringLiteral("Partizan,Zvezda"));

    QVERIFY(startNodes());
    QCOMPARE(onNode(2, f.testDb.name(), QStringLiteral("SELECT COUNT(*) FROM timovi")).toInt(), 2);
}

void TestCluster::serverLostDuringASaveLeavesNothing()
{
    TabFixture f(QStringLiteral("cluster"));
    REQUIRE_FIXTURE(f);
    f.testDb.exec(QLatin1String(kLeagues));
    // A server that has just rejoined may still be applying what came before: the lists read next must
    // see the leagues on every server.
    for (int node : {1, 2, 3})
        QCOMPARE(onNode(node, f.testDb.name(), QStringLiteral("SELECT COUNT(*) FROM liga")).toInt(), 2);
    // The save writes the club, then its league links; the link insert waits long enough for the server
    // to be stopped in the middle of the transaction.
    QCOMPARE(f.testDb.exec(QStringLiteral("CREATE TRIGGER slow_link BEFORE INSERT ON timovi_liga_veza FOR EACH ROW "
                                          "SET @waited = SLEEP(5)")),
             QString());
    useServers(f, {3, 1, 2});
    QVERIFY2(f.db.open(), qPrintable(f.db.lastError()));
    ClubsTab tab(f.ctx);
    QVERIFY(f.lookups.fillAll());
    tab.onShow();
    newClub(tab, QStringLiteral("Vojvodina"));
    QListWidget* leagues = tab.leagueList();
    QVERIFY(leagues->count() > 0);
    leagues->item(0)->setCheckState(Qt::Checked);

    std::thread crash([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        stopNode(3, true);
    });
    click(&tab, "ButtKluboviSave");
    crash.join();

    // Told, and nothing of the save on the servers left.
    QVERIFY(!f.prompter.shown().isEmpty());
    QVERIFY2(f.prompter.texts().join('|').contains(QStringLiteral("lost")), qPrintable(f.prompter.texts().join('|')));
    for (int node : {1, 2}) {
        QCOMPARE(onNode(node, f.testDb.name(), QStringLiteral("SELECT COUNT(*) FROM timovi")).toInt(), 0);
        QCOMPARE(onNode(node, f.testDb.name(), QStringLiteral("SELECT COUNT(*) FROM timovi_liga_veza")).toInt(), 0);
    }
    // The typed club is still there to be saved again, now on another server.
    QCOMPARE(tab.findChild<QLineEdit*>(QStringLiteral("DBEditKlubNaziv"))->text(), QStringLiteral("Vojvodina"));
    f.testDb.exec(QStringLiteral("DROP TRIGGER slow_link"));
    f.prompter.clear();
    click(&tab, "ButtKluboviSave");
    QVERIFY2(f.prompter.shown().isEmpty(), qPrintable(f.prompter.texts().join('|')));
    QCOMPARE(onNode(1, f.testDb.name(), QStringLiteral("SELECT COUNT(*) FROM timovi WHERE Naziv = 'Vojvodina'")).toInt(),
             1);
    QVERIFY(startNodes());
}

void TestCluster::seasonOpenedOnTwoServersAtOnce()
{
    TabFixture f(QStringLiteral("cluster"));
    REQUIRE_FIXTURE(f);
    f.testDb.exec(QStringLiteral("INSERT INTO sezona (Id, Sezona, Pocetak, Aktiv, Visible) VALUES "
                                 "(1, '2023/2024', '2023-08-15', 0, 1), (2, '2024/2025', '2024-08-15', 1, 1), "
                                 "(3, '2025/2026', '2025-08-15', 0, 0)"));
    // Two workstations, each on another server, both confirm the opening of 2025/2026 at the same time.
    db::ConnectionSettings s = f.db.settings();
    s.socket.clear();
    s.port = 0;
    s.host = server(1);
    db::Database first(s, QStringLiteral("first"));
    s.host = server(2);
    db::Database second(s, QStringLiteral("second"));
    QVERIFY(first.open());
    QVERIFY(second.open());
    QCOMPARE(second.run(QStringLiteral("SET SESSION wsrep_sync_wait = 1")).error, QString());

    const QStringList opening{QStringLiteral("SELECT Id, Aktiv FROM sezona ORDER BY Id FOR UPDATE"),
                              QStringLiteral("UPDATE `sezona` SET `Aktiv`=0 WHERE `Aktiv`=1"),
                              QStringLiteral("UPDATE `sezona` SET `Visible`=1,`Aktiv`=1 WHERE `Id`=3;")};
    db::Transaction a = first.transaction();
    db::Transaction b = second.transaction();
    QVERIFY(a.started());
    QVERIFY(b.started());
    for (const QString& sql : opening) {
        QVERIFY2(first.run(sql).ok, qPrintable(sql));
        QVERIFY2(second.run(sql).ok, qPrintable(sql));
    }
    const db::Result firstDone = a.commit();
    const db::Result secondDone = b.commit();

    QVERIFY2(firstDone.ok, qPrintable(firstDone.error));
    QVERIFY(!secondDone.ok);
    QVERIFY2(db::isConflict(secondDone), qPrintable(secondDone.nativeCode + ' ' + secondDone.error));
    QVERIFY2(secondDone.error.startsWith(QStringLiteral("Another workstation changed the same data at the same moment")),
             qPrintable(secondDone.error));
    QVERIFY(!secondDone.uncertain);
    for (int node : {1, 2, 3})
        QCOMPARE(onNode(node, f.testDb.name(),
                        QStringLiteral("SELECT GROUP_CONCAT(CONCAT(Id, ':', Aktiv) ORDER BY Id) FROM sezona"))
                     .toString(),
                 QStringLiteral("1:0,2:0,3:1"));
}

QTEST_MAIN(TestCluster)
#include "test_cluster.moc"
