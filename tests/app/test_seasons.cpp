#include "app/login.h"
#include "app/loginpanel.h"
#include "app/seasons.h"
#include "core/digest.h"
#include "support/appfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace dz;

namespace {
// Seasons 1-5: season 3 active, 4 and 5 prepared but not yet visible.
const char* kFiveSeasons = "INSERT INTO sezona (Id, Sezona, Pocetak, Aktiv, Visible) VALUES "
                           "(1, '2022/2023', '2022-09-01', 0, 1), (2, '2023/2024', '2023-09-01', 0, 1), "
                           "(3, '2024/2025', '2024-09-01', 1, 1), (4, '2025/2026', '2025-08-15', 0, 0), "
                           "(5, '2026/2027', '2026-09-01', 0, 0)";

void loginAs(test::AppFixture& f, const char* seasons)
{
    QCOMPARE(f.tdb.exec(seasons), QString());
    QCOMPARE(f.tdb.exec(QStringLiteral("INSERT INTO korisnici (`User`, Pass, Ime, Aktiv, `level`) VALUES "
                                       "('pera', '%1', 'Pera', 'D', 3)")
                            .arg(passwordDigest("x"))),
             QString());
    f.window->show();
    f.window->loginPanel()->user()->setText("pera");
    f.window->loginPanel()->password()->setText("x");
    QVERIFY(f.window->loginController()->login());
    f.prompter.clear();
}

QStringList items(QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << QStringLiteral("%1:%2").arg(box->itemData(i).toInt()).arg(box->itemText(i));
    return list;
}

QString flags(test::TestDb& db)
{
    return db.scalar("SELECT GROUP_CONCAT(CONCAT(Id, Aktiv, Visible) ORDER BY Id) FROM sezona").toString();
}
} // namespace

class TestSeasons : public QObject {
    Q_OBJECT
private slots:
    void openingTheNextSeason();
    void choosingAnEarlierSeason();
    void answeringNoChangesNothing();
    void lastSeasonActiveHasNothingToOpen();
    void failingStatementLeavesEverything();
    void seasonIdsWithGaps();
};

void TestSeasons::openingTheNextSeason()
{
    test::AppFixture f("seasons");
    loginAs(f, kFiveSeasons);
    QCOMPARE(f.session.mg_SezonaID, 3);
    f.prompter.queueAnswer(ui::Answer::Yes);
    f.window->seasons()->openNewSeason();

    QCOMPARE(f.prompter.shown().size(), 2);
    QCOMPARE(f.prompter.shown().at(0).text, QString("Create 2025/2026 season ??\r\n\r\n"));
    QCOMPARE(f.prompter.shown().at(1).text, QString("Season 2025/2026 is created\r\n\r\n"));
    QCOMPARE(int(f.prompter.shown().at(1).buttons), int(ui::Buttons::YesNo));
    QCOMPARE(items(f.window->seasonList()),
             QStringList({"1:2022/2023", "2:2023/2024", "3:2024/2025", "4:2025/2026"}));
    QCOMPARE(f.window->seasonList()->currentData().toInt(), 4);
    QCOMPARE(f.session.mg_SezonaID, 4);
    QCOMPARE(f.session.mg_SezonaGodPocetak, QDate(2025, 8, 15));
    QCOMPARE(flags(f.tdb), QString("101,201,301,411,500"));
    QVERIFY(!f.database->inTransaction());
}

void TestSeasons::choosingAnEarlierSeason()
{
    test::AppFixture f("seasons");
    loginAs(f, kFiveSeasons);
    f.window->seasonList()->setCurrentIndex(1);
    QCOMPARE(f.session.mg_SezonaID, 2);
    QCOMPARE(f.session.mg_SezonaGodPocetak, QDate(2024, 9, 1)); // the age rules keep the active season's start
    QVERIFY(f.prompter.shown().isEmpty());
}

void TestSeasons::answeringNoChangesNothing()
{
    test::AppFixture f("seasons", Edition::Alda);
    loginAs(f, kFiveSeasons);
    f.prompter.queueAnswer(ui::Answer::No);
    f.window->seasons()->openNewSeason();
    QCOMPARE(f.prompter.texts(), QStringList{"Kreiraj 2025/2026 sezonu ??\r\n\r\n"}); // no error follows
    QCOMPARE(flags(f.tdb), QString("101,201,311,400,500"));
    QCOMPARE(f.window->seasonList()->count(), 3);
    QCOMPARE(f.session.mg_SezonaID, 3);
    QVERIFY(!f.database->inTransaction());
}

void TestSeasons::lastSeasonActiveHasNothingToOpen()
{
    test::AppFixture f("seasons");
    loginAs(f, "INSERT INTO sezona (Id, Sezona, Pocetak, Aktiv, Visible) VALUES "
               "(1, '2024/2025', '2024-09-01', 0, 1), (2, '2025/2026', '2025-09-01', 1, 1)");
    f.window->seasons()->openNewSeason();
    QCOMPARE(f.prompter.texts(), QStringList{"No next season is prepared"});
    QCOMPARE(flags(f.tdb), QString("101,211"));
    QCOMPARE(f.session.mg_SezonaID, 2);
}

void TestSeasons::failingStatementLeavesEverything()
{
    test::AppFixture f("seasons");
    loginAs(f, kFiveSeasons);
    // The second update of the opening fails after the first one went through.
    QCOMPARE(f.tdb.exec("CREATE TRIGGER sezona_guard BEFORE UPDATE ON sezona FOR EACH ROW "
                        "IF NEW.Visible = 1 AND OLD.Visible = 0 THEN "
                        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'season locked'; END IF"),
             QString());
    f.prompter.queueAnswer(ui::Answer::Yes);
    f.window->seasons()->openNewSeason();
    QCOMPARE(f.prompter.shown().size(), 2);
    QVERIFY(f.prompter.shown().at(1).text.startsWith("Error while creating 2025/2026 season\r\n\r\n"));
    QVERIFY(f.prompter.shown().at(1).text.contains("season locked"));
    QCOMPARE(flags(f.tdb), QString("101,201,311,400,500"));
    QCOMPARE(f.window->seasonList()->count(), 3);
    QCOMPARE(f.session.mg_SezonaID, 3);
    QCOMPARE(f.session.mg_SezonaGodPocetak, QDate(2024, 9, 1));
    QVERIFY(!f.database->inTransaction());
}

void TestSeasons::seasonIdsWithGaps()
{
    test::AppFixture f("seasons");
    loginAs(f, "INSERT INTO sezona (Id, Sezona, Pocetak, Aktiv, Visible) VALUES "
               "(2, '2023/2024', '2023-09-01', 0, 1), (7, '2024/2025', '2024-09-01', 1, 1), "
               "(9, '2025/2026', '2025-09-01', 0, 0)");
    QCOMPARE(f.session.mg_SezonaID, 7);
    QCOMPARE(f.window->seasonList()->currentText(), QString("2024/2025"));
    f.window->seasonList()->setCurrentIndex(0);
    QCOMPARE(f.session.mg_SezonaID, 2);
    f.prompter.queueAnswer(ui::Answer::Yes);
    f.window->seasons()->openNewSeason();
    QCOMPARE(f.session.mg_SezonaID, 9);
    QCOMPARE(f.window->seasonList()->currentText(), QString("2025/2026"));
}

QTEST_MAIN(TestSeasons)
#include "test_seasons.moc"
