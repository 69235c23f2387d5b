/*
 * Checks the player list statement built by db::playerList, its delivery through db::AsyncQuery,
 * and the PlayerListModel that shows the rows, against a database that each case seeds from kData
 * through a TabFixture. load runs one statement and waits for either the finished or the failed
 * signal. keys turns the rows into sorted strings, so cases compare sets rather than order. The
 * cancellation cases slow the statement down with slowList and watch the server's process list
 * through sleepersOnServer to see when it starts and when it is gone.
 */
#include "../registry/tabfixture.h"

#include "db/asyncquery.h"
#include "db/playerstatements.h"
#include "players/playerlistmodel.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>

using namespace dz;
using namespace dz::test;
using F = db::PlayerRows;

namespace {
// Season 1: Marko has two registrations, Petar one, Jovan and Đorđe none (Jovan is registered in season 2).
// Marko's examinations and transfers: the higher id carries the earlier dates.
const char* kData[] = {
    "INSERT INTO korisnici (KorID, `User`, Ime) VALUES (1, 'ana', 'Ana Admin'), (2, 'bob', 'Bob Lekar')",
    "INSERT INTO timovi (TimID, Naziv) VALUES (1, 'Vojvodina'), (2, 'Partizan')",
    "INSERT INTO liga (Id, Ime, Skracenica) VALUES (1, 'Prva liga', 'PL')",
    "INSERT INTO selekcije (SelekcijaID, Naziv, Skracenica, Liga, OgranicenjeGodine_OD, OgranicenjeGodine_DO) VALUES "
    "(1, 'Kadeti', 'U16', 1, 14, 16), (2, 'Juniori', 'U18', 1, 16, 18)",
    "INSERT INTO igraci (IgracID, Ime, Prezime, BrojTK, DatumRodjenja) VALUES (1, 'Marko', 'Markovic', 'TK1', "
    "'2009-03-04'), (2, 'Petar', 'Petrovic', 'TK2', '2008-12-31'), (3, 'Jovan', 'Jovanovic', 'TK3', NULL), "
    "(4, 'Đorđe', 'O''Šćekić', 'TK4', '2010-01-01')",
    "INSERT INTO igracistatus (Id, IgracID, SezonaID, IdTima, Liga, IdSelekcije, Suspendovan, PolisaOsiguranja, Datum, "
    "IzmenaKorID) VALUES (1, 1, 1, 1, 1, 1, 0, 1, '2024-09-10', 1), (2, 1, 1, 2, 1, 2, 1, 0, '2024-09-11', 1), "
    "(3, 2, 1, 1, 1, 1, 0, 1, '2024-09-12', 2), (4, 3, 2, 2, 1, 2, 0, 1, '2023-09-12', 1)",
    "INSERT INTO lekarskipregledi (LekarskiPregledID, IgracID, SezonaID, Sposoban, VaziOd, VaziDo, IzmenaKorID, "
    "IzmenaDatum) VALUES (1, 1, 1, 1, '2029-01-01', '2030-06-30', 1, '2024-09-01'), "
    "(2, 1, 0, 0, '2019-01-01', '2019-06-30', 2, '2019-01-02'), (3, 2, 1, 1, '2024-09-01', '2025-02-28', 1, NULL)",
    "INSERT INTO transferigraca (TransferID, IgracID, OdlazniTransfer, TransfOd, TransfDo, Klub) VALUES "
    "(1, 1, 0, '2029-01-01', '2030-01-01', 'Novi'), (2, 1, 1, '2018-01-01', '2018-12-31', 'Stari')",
    "INSERT INTO slike (SlikeId, IgracID, Slika) VALUES (7, 2, 'xx')",
};

// Runs the inserts in array order and stops at the first one whose exec returns a non-empty error
// text, logging it, so the calling QVERIFY fails before any list is read.
bool seed(TabFixture& f)
{
    for (const char* sql : kData) {
        const QString error = f.testDb.exec(QString::fromUtf8(sql));
        if (!error.isEmpty()) {
            qWarning() << error;
            return false;
        }
    }
    return true;
}

// Runs a statement on a list loader and waits for its rows.
db::PlayerRows load(const db::ConnectionSettings& settings, const db::Statement& statement, QString* error = nullptr)
{
    db::AsyncQuery query(settings);
    QSignalSpy done(&query, &db::AsyncQuery::finished);
    QSignalSpy failed(&query, &db::AsyncQuery::failed);
    query.run(statement);
    // Gives up after ten seconds. A timeout returns no rows and leaves *error untouched, so a
    // caller that checks only the error text fails on the row comparison instead.
    if (!QTest::qWaitFor([&] { return !done.isEmpty() || !failed.isEmpty(); }, 10000))
        return {};
    if (!failed.isEmpty()) {
        if (error)
            *error = failed.first().at(1).toString();
        return {};
    }
    // finished carries the run id first and the rows second.
    return done.first().at(1).value<db::PlayerRows>();
}

// One entry per row: "id", or "id:club:selection" when not grouped; sorted (the list has no order).
QStringList keys(const db::PlayerRows& rows, bool grouped)
{
    // Example: Marko's Vojvodina registration gives "1:Vojvodina:U16", while Jovan, with no
    // season-1 registration, gives "3::" because both texts are empty. The two-argument arg fills
    // %2 and %3 at once.
    QStringList out;
    for (int r = 0; r < rows.rowCount(); ++r)
        out << (grouped ? QString::number(rows.igracId(r))
                        : QStringLiteral("%1:%2:%3")
                              .arg(rows.igracId(r))
                              .arg(rows.text(r, F::Ekipa), rows.text(r, F::Skracenica)));
    out.sort();
    return out;
}

int sleepersOnServer(TabFixture& f)
{
    // The own connection is left out because this counting statement holds the SLEEP(5) text in
    // its LIKE pattern and would otherwise count itself. A result of 1 means the slow list is
    // running, and 0 means it ended or was stopped.
    return f.count(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID <> CONNECTION_ID() "
                                  "AND INFO LIKE '%SLEEP(5)%'"));
}

// The list statement made slow: five seconds per player.
db::Statement slowList()
{
    db::Statement s = db::playerList({.seasonId = 1});
    // SLEEP returns 0, so the added condition keeps every row and only adds the delay. If the
    // built SQL no longer contains this WHERE text, replace changes nothing and the waits for a
    // sleeper time out.
    s.sql.replace(QStringLiteral("WHERE `igraci`"), QStringLiteral("WHERE SLEEP(5) = 0 AND `igraci`"));
    return s;
}
} // namespace

class TestPlayerList : public QObject {
    Q_OBJECT
private slots:
    void statementText();
    void filters_data();
    void filters();
    void latestExaminationAndTransfer();
    void failureDelivered();
    void supersededRunNeverDelivers();
    void destroyedWithStatementInFlight();
    void model();
};

void TestPlayerList::statementText()
{
    // With only a first name given, the name is wrapped in % so it matches anywhere inside. An
    // empty last name becomes %%, which matches every value, and no club or selection parameters
    // are bound.
    const db::Statement plain = db::playerList({.firstName = "ar", .seasonId = 3});
    // The list statement does not select the photo column.
    QVERIFY(!plain.sql.contains(QStringLiteral("`Slika`")));
    QVERIFY(plain.sql.endsWith(QStringLiteral("`igraci`.`Prezime` LIKE :Prezime")));
    QCOMPARE(plain.params.value("Ime").toString(), QStringLiteral("%ar%"));
    QCOMPARE(plain.params.value("Prezime").toString(), QStringLiteral("%%"));
    QCOMPARE(plain.params.value("SezonaID").toInt(), 3);
    QVERIFY(!plain.params.contains("Ekipa") && !plain.params.contains("Selekcija"));

    // Club and selection are compared with = against the full Naziv, and group adds GROUP BY on
    // the player id at the very end.
    const db::Statement all = db::playerList({.club = "K", .selection = "S", .group = true, .seasonId = 1});
    QVERIFY(all.sql.endsWith(QStringLiteral(" AND `timovi`.`Naziv` = :Ekipa AND `selekcije`.`Naziv` = :Selekcija"
                                            " GROUP BY `igraci`.`IgracID`;")));
    QCOMPARE(all.params.value("Ekipa").toString(), QStringLiteral("K"));
    QCOMPARE(all.params.value("Selekcija").toString(), QStringLiteral("S"));
}

void TestPlayerList::filters_data()
{
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("club");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("group");
    QTest::addColumn<QStringList>("expected");
    // Season 1 without filters gives one row per registration for Marko (2) and Petar (1), plus
    // one row with empty club and selection each for Jovan and Đorđe: 5 rows in all.
    const QStringList all{"1:Partizan:U18", "1:Vojvodina:U16", "2:Vojvodina:U16", "3::", "4::"};
    QTest::newRow("everyone, one row per registration") << "" << "" << "" << "" << false << all;
    QTest::newRow("grouped: one row per player") << "" << "" << "" << "" << true << QStringList{"1", "2", "3", "4"};
    QTest::newRow("club") << "" << "" << "Partizan" << "" << false << QStringList{"1:Partizan:U18"};
    // Selection matches the full Naziv, so Kadeti finds both U16 registrations.
    QTest::newRow("selection by full name") << "" << "" << "" << "Kadeti" << false
                                            << QStringList{"1:Vojvodina:U16", "2:Vojvodina:U16"};
    // Marko's Juniori registration is in Partizan, so this pair matches no row.
    QTest::newRow("club and selection") << "" << "" << "Vojvodina" << "Juniori" << false << QStringList{};
    QTest::newRow("club, grouped") << "" << "" << "Vojvodina" << "" << true << QStringList{"1", "2"};
    QTest::newRow("first name inside") << "ark" << "" << "" << "" << false
                                       << QStringList{"1:Partizan:U18", "1:Vojvodina:U16"};
    QTest::newRow("last name inside") << "" << "trov" << "" << "" << false << QStringList{"2:Vojvodina:U16"};
    // Both values go in as bound parameters, so the apostrophe and the non-ASCII letters match as
    // typed.
    QTest::newRow("quote and non-ASCII") << "Đor" << "O'Šć" << "" << "" << false << QStringList{"4::"};
    // Petar is only a first name, so searching for it as a last name finds nobody.
    QTest::newRow("first name not searched as last") << "" << "Petar" << "" << "" << false << QStringList{};
}

void TestPlayerList::filters()
{
    QFETCH(QString, firstName);
    QFETCH(QString, lastName);
    QFETCH(QString, club);
    QFETCH(QString, selection);
    QFETCH(bool, group);
    QFETCH(QStringList, expected);
    TabFixture f(QStringLiteral("plist"));
    REQUIRE_FIXTURE(f);
    QVERIFY(seed(f));
    QString error;
    const db::PlayerRows rows = load(
        f.testDb.settings(), db::playerList({firstName, lastName, club, selection, group, f.session.mg_SezonaID}), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(keys(rows, group), expected);
}

void TestPlayerList::latestExaminationAndTransfer()
{
    TabFixture f(QStringLiteral("plist"));
    REQUIRE_FIXTURE(f);
    QVERIFY(seed(f));
    const db::PlayerRows rows = load(f.testDb.settings(), db::playerList({.club = "Vojvodina", .seasonId = 1}));
    QCOMPARE(rows.rowCount(), 2);
    // Row order is not fixed, so Marko is found by his id.
    const int marko = rows.igracId(0) == 1 ? 0 : 1;
    const int petar = 1 - marko;
    // The highest id wins even though its dates are the earliest.
    QCOMPARE(rows.value(marko, F::LekarskiID).toInt(), 2);
    QCOMPARE(rows.value(marko, F::Sposoban).toInt(), 0);
    QCOMPARE(rows.date(marko, F::VaziDo), QDate(2019, 6, 30));
    QCOMPARE(rows.text(marko, F::ImeLek), QStringLiteral("Bob Lekar"));
    QCOMPARE(rows.date(marko, F::LekarskiIzmena), QDate(2019, 1, 2));
    QCOMPARE(rows.value(marko, F::TransferID).toInt(), 2);
    QCOMPARE(rows.value(marko, F::OdlazniTransfer).toInt(), 1);
    QCOMPARE(rows.text(marko, F::Klub), QStringLiteral("Stari"));
    QCOMPARE(rows.date(marko, F::TransfDo), QDate(2018, 12, 31));
    // Registration fields.
    QCOMPARE(rows.text(marko, F::NazivLige), QStringLiteral("PL"));
    QCOMPARE(rows.text(marko, F::Naziv), QStringLiteral("Kadeti"));
    QCOMPARE(rows.value(marko, F::OgranicenjeGodine_DO).toInt(), 16);
    // PolisaOsiguranja 1 comes from Marko's Vojvodina registration (status 1); his Partizan one
    // has 0.
    QCOMPARE(rows.value(marko, F::PolisaOsiguranja).toInt(), 1);
    QCOMPARE(rows.date(marko, F::StatusIzmena), QDate(2024, 9, 10));
    QCOMPARE(rows.text(marko, F::ImeStat), QStringLiteral("Ana Admin"));
    QCOMPARE(rows.date(marko, F::DatumRodjenja), QDate(2009, 3, 4));
    QVERIFY(rows.isNull(marko, F::SlikeId));
    // No transfer, a photo, an examination without a change date.
    QVERIFY(rows.isNull(petar, F::TransferID) && rows.isNull(petar, F::OdlazniTransfer));
    QCOMPARE(rows.value(petar, F::SlikeId).toInt(), 7);
    QVERIFY(rows.isNull(petar, F::LekarskiIzmena));
    // Petar's registration was changed by user 2, so his ImeStat is Bob Lekar while Marko's is Ana
    // Admin.
    QCOMPARE(rows.text(petar, F::ImeStat), QStringLiteral("Bob Lekar"));

    // Not registered this season: listed once, registration fields empty, his own fields there.
    const db::PlayerRows everyone = load(f.testDb.settings(), db::playerList({.firstName = "Jovan", .seasonId = 1}));
    QCOMPARE(everyone.rowCount(), 1);
    QCOMPARE(everyone.text(0, F::BrojTK), QStringLiteral("TK3"));
    for (int field : {F::Ekipa, F::NazivLige, F::Naziv, F::Skracenica, F::Suspendovan, F::PolisaOsiguranja,
                      F::StatusIzmena, F::ImeStat, F::OgranicenjeGodine_OD, F::LekarskiID, F::TransferID,
                      F::DatumRodjenja})
        QVERIFY2(everyone.isNull(0, field), qPrintable(F::fieldName(field)));
}

void TestPlayerList::failureDelivered()
{
    TabFixture f(QStringLiteral("plist"));
    REQUIRE_FIXTURE(f);
    QString error;
    // A statement naming an unknown column must fail on the server and reach the caller through
    // failed, with the server's text naming the column and no rows.
    const db::PlayerRows rows = load(f.testDb.settings(), {QStringLiteral("SELECT NoSuchColumn FROM igraci"), {}}, &error);
    QCOMPARE(rows.rowCount(), 0);
    QVERIFY2(error.contains(QStringLiteral("NoSuchColumn")), qPrintable(error));
}

void TestPlayerList::supersededRunNeverDelivers()
{
    TabFixture f(QStringLiteral("plist"));
    REQUIRE_FIXTURE(f);
    QVERIFY(seed(f));
    db::AsyncQuery query(f.testDb.settings());
    QSignalSpy done(&query, &db::AsyncQuery::finished);
    QSignalSpy failed(&query, &db::AsyncQuery::failed);
    QElapsedTimer clock;
    clock.start();
    // run returns an id for each run, and a later run gets a larger id, as checked below.
    const quint64 slow = query.run(slowList());
    // Waiting until the slow statement is really on the server forces the next run to stop a
    // running statement, not one still queued.
    QVERIFY(QTest::qWaitFor([&] { return sleepersOnServer(f) == 1; }, 5000));
    const quint64 fast = query.run(db::playerList({.lastName = "Petrov", .seasonId = 1}));
    QVERIFY(fast > slow);

    // The wait allows fifteen seconds, but the timing check below requires under five, which a
    // statement left to finish its SLEEP could not meet.
    QVERIFY(QTest::qWaitFor([&] { return !done.isEmpty() || !failed.isEmpty(); }, 15000));
    QVERIFY2(clock.elapsed() < 5000, "the slow statement was waited out instead of cancelled");
    QCOMPARE(sleepersOnServer(f), 0);
    // Gives a late result or error from the superseded run time to arrive, so the counts below
    // would see it.
    QTest::qWait(300);
    QCOMPARE(failed.size(), 0);
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(0).toULongLong(), fast);
    // Petrov matches only Petrovic.
    QCOMPARE(keys(done.first().at(1).value<db::PlayerRows>(), false), QStringList{"2:Vojvodina:U16"});
    QVERIFY(!query.busy());

    // The connection is still good for the next run after a cancel.
    const quint64 next = query.run(db::playerList({.seasonId = 1}));
    QVERIFY(QTest::qWaitFor([&] { return done.size() == 2; }, 10000));
    QCOMPARE(done.last().at(0).toULongLong(), next);
    QCOMPARE(done.last().at(1).value<db::PlayerRows>().rowCount(), 5);
}

void TestPlayerList::destroyedWithStatementInFlight()
{
    TabFixture f(QStringLiteral("plist"));
    REQUIRE_FIXTURE(f);
    QVERIFY(seed(f));
    QElapsedTimer clock;
    clock.start();
    {
        // Held in a unique_ptr so the query can be destroyed at a chosen moment while its
        // statement is still sleeping on the server.
        auto query = std::make_unique<db::AsyncQuery>(f.testDb.settings());
        QSignalSpy done(query.get(), &db::AsyncQuery::finished);
        query->run(slowList());
        QVERIFY(QTest::qWaitFor([&] { return sleepersOnServer(f) == 1; }, 5000));
        query.reset();
        // Destruction must not deliver the run's rows.
        QCOMPARE(done.size(), 0);
    }
    QVERIFY2(clock.elapsed() < 5000, "the destructor waited for the statement");
    // Within two seconds of destruction, the server must have no sleeping list statement left.
    QVERIFY(QTest::qWaitFor([&] { return sleepersOnServer(f) == 0; }, 2000));
}

void TestPlayerList::model()
{
    TabFixture f(QStringLiteral("plist"));
    REQUIRE_FIXTURE(f);
    QVERIFY(seed(f));
    PlayerListModel model;
    // The tester checks the model's structure and signals on every change and reports any breach
    // as a QtTest failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.columnCount(), 15);
    // The photo column has no title until setTitle gives it one.
    QCOMPARE(model.headerData(PlayerListModel::ColPhoto, Qt::Horizontal, Qt::DisplayRole).toString(), QString());
    model.setTitle(PlayerListModel::ColPhoto, QStringLiteral("Img"));
    QCOMPARE(model.headerData(PlayerListModel::ColPhoto, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Img"));

    model.setRows(load(f.testDb.settings(), db::playerList({.firstName = "Petar", .seasonId = 1})));
    QCOMPARE(model.rowCount(), 1);
    const QStringList shown{"BrojTK", "IgracID", "Ime", "Prezime", "VaziDo", "LekarskiID", "Sposoban", "Suspendovan",
                            "TransfDo", "PolisaOsiguranja", "Skracenica", "Naziv", "Ekipa", "NazivLige", "SlikeId"};
    // columnField names the PlayerRows field behind each column, and the display data must equal
    // the value looked up by that name.
    for (int c = 0; c < model.columnCount(); ++c) {
        QCOMPARE(PlayerListModel::columnField(c), shown[c]);
        QCOMPARE(model.data(model.index(0, c), Qt::DisplayRole), model.value(0, shown[c]));
    }
    QCOMPARE(model.data(model.index(0, PlayerListModel::ColBrojTK), Qt::DisplayRole).toString(), QStringLiteral("TK2"));
    // The medical column shows VaziDo, which is Petar's examination end of 2025-02-28.
    QCOMPARE(model.data(model.index(0, PlayerListModel::ColMedical), Qt::DisplayRole).toDate(), QDate(2025, 2, 28));
    // Columns 1, 5, 6 and 11 hold IgracID, LekarskiID, Sposoban and Naziv.
    for (int c : {1, 5, 6, 11})
        QVERIFY(PlayerListModel::isHiddenColumn(c));
    QCOMPARE(model.igracId(0), 2);
    // Lookup by name ignores case, so ekipa finds Ekipa, and an unknown name gives a null value.
    QCOMPARE(model.value(0, QStringLiteral("ekipa")).toString(), QStringLiteral("Vojvodina"));
    QVERIFY(model.value(0, QStringLiteral("NoSuchField")).isNull());

    // input builds the eligibility row, including fields that have no column here, such as VaziOd,
    // OgranicenjeGodine_OD and DatumRodjenja.
    const eligibility::ListRow in = model.input(0);
    QCOMPARE(in.ekipa, QStringLiteral("Vojvodina"));
    QCOMPARE(in.lekarskiId.toInt(), 3);
    QCOMPARE(in.sposoban.toInt(), 1);
    QCOMPARE(in.vaziOd.toDate(), QDate(2024, 9, 1));
    QCOMPARE(in.suspendovan.toInt(), 0);
    // Petar has no transfer, so all three transfer values are null.
    QVERIFY(in.odlazniTransfer.isNull() && in.transfOd.isNull() && in.transfDo.isNull());
    QCOMPARE(in.polisaOsiguranja.toInt(), 1);
    QCOMPARE(in.skracenica, QStringLiteral("U16"));
    QCOMPARE(in.ogranicenjeOd.toInt(), 14);
    QCOMPARE(in.datumRodjenja.toDate(), QDate(2008, 12, 31));
    QCOMPARE(in.slikeId.toInt(), 7);

    // Repeated names are stored once.
    const db::PlayerRows all = load(f.testDb.settings(), db::playerList({.seasonId = 1}));
    model.setRows(all);
    QCOMPARE(model.rowCount(), 5);
    int vojvodina = 0;
    // Marko's Vojvodina registration and Petar's give two rows with the same club text.
    for (int r = 0; r < all.rowCount(); ++r)
        vojvodina += all.text(r, F::Ekipa) == QLatin1String("Vojvodina");
    QCOMPARE(vojvodina, 2);
    // The check requires fewer than 50 distinct stored texts across the 5 rows.
    QVERIFY(all.distinctTexts() < 5 * 10);
    // An empty PlayerRows clears the model.
    model.setRows({});
    QCOMPARE(model.rowCount(), 0);
}

QTEST_MAIN(TestPlayerList)
#include "test_playerlist.moc"
