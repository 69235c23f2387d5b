/*
 * Drives the main window's season menu entry against a test database: opening the season after the
 * active one, choosing an earlier season, declining, a failing statement and two workstations
 * racing to open the same season. Each test seeds seasons and a user through loginAs and acts on
 * the window. It then checks the prompter's messages, the combo of visible seasons, the session's
 * season fields and the Aktiv and Visible flags read back through flags. The race cases add a
 * second Workstation on the same database whose prompter runs a hook before answering a question.
 * That hook either opens the season on the first window or, on a thread, holds an uncommitted
 * opening on another connection.
 */
#include "app/login.h"
#include "app/loginpanel.h"
#include "app/seasons.h"
#include "core/digest.h"
#include "support/appfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <chrono>
#include <functional>
#include <future>
#include <thread>
#include <utility>

using namespace dz;

namespace {
// Seasons 1-5: season 3 active, 4 and 5 prepared but not yet visible.
const char* kFiveSeasons = "INSERT INTO sezona (Id, Sezona, Pocetak, Aktiv, Visible) VALUES "
                           "(1, '2022/2023', '2022-09-01', 0, 1), (2, '2023/2024', '2023-09-01', 0, 1), "
                           "(3, '2024/2025', '2024-09-01', 1, 1), (4, '2025/2026', '2025-08-15', 0, 0), "
                           "(5, '2026/2027', '2026-09-01', 0, 0)";

// Seeds the given seasons and a level-3 user pera with password x, logs in through the login panel
// and empties the prompter, so later checks see only messages caused by the test itself.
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

// Lists each combo entry as "id:text", e.g. "3:2024/2025", so both the stored Id and the shown
// name are compared.
QStringList items(QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << QStringLiteral("%1:%2").arg(box->itemData(i).toInt()).arg(box->itemText(i));
    return list;
}

QString flags(test::TestDb& db)
{
    // One three-digit group per season, Id then Aktiv then Visible: "311" is season 3 active and
    // visible, and "400" is season 4 neither.
    return db.scalar("SELECT GROUP_CONCAT(CONCAT(Id, Aktiv, Visible) ORDER BY Id) FROM sezona").toString();
}

// Scripted answers; a question first runs the hook, standing for what other workstations do
// while this one's user reads it.
class HookedPrompter : public ui::ScriptedPrompter {
public:
    std::function<void()> beforeAnswer;
    ui::Answer message(ui::Icon icon, const QString& title, const QString& text, ui::Buttons buttons) override
    {
        // std::exchange clears the hook before calling it, so it runs once, for the first question
        // only, even if it leads to further questions.
        if (icon == ui::Icon::Question && beforeAnswer)
            std::exchange(beforeAnswer, nullptr)();
        return ui::ScriptedPrompter::message(icon, title, text, buttons);
    }
};

// A second workstation on the fixture's database: connection, session, settings and window of its own.
struct Workstation {
    // Members are built in declaration order: dir before settings, which needs its path, and
    // prompter and database before the window that is handed them.
    Workstation(test::TestDb& tdb, Edition edition)
        : session(edition), settings(dir.filePath("settings.ini")), database(tdb.settings()),
          window(session, settings, database, prompter)
    {
        window.show();
        window.loginPanel()->user()->setText("pera");
        window.loginPanel()->password()->setText("x");
        // ok records whether the login succeeded; the test checks it after construction.
        ok = window.loginController()->login();
        prompter.clear();
    }

    QTemporaryDir dir;
    Session session;
    AppSettings settings;
    HookedPrompter prompter;
    db::Database database;
    MainWindow window;
    bool ok = false;
};

// On a connection of its own (in a thread, as another workstation would be): moves the active mark from
// season 3 to 4 and keeps the transaction open for a while before it commits.
void openSeasonFourSlowly(db::ConnectionSettings settings, std::promise<QString> updated)
{
    // A connection of its own, so its transaction and row locks are separate from those of both
    // windows.
    db::Database other(settings, "OtherWorkstation");
    if (!other.open()) {
        updated.set_value(other.lastError());
        return;
    }
    db::Transaction tx = other.transaction();
    QString error = tx.error();
    for (const char* sql :
         {"UPDATE `sezona` SET `Aktiv`=0 WHERE `Aktiv`=1", "UPDATE `sezona` SET `Visible`=1,`Aktiv`=1 WHERE `Id`=4;"})
        if (const db::Result r = other.run(QLatin1String(sql)); !r && error.isEmpty())
            error = r.error;
    // Fulfilled after both updates but before the commit, so the waiting thread goes on while
    // season 4's change is still uncommitted and its rows are held; only the first error is kept.
    updated.set_value(error);
    // The pause keeps the transaction open while the second workstation confirms its own opening.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    tx.commit();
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
    void twoWorkstationsOpenTheSameSeason_data();
    void twoWorkstationsOpenTheSameSeason();
};

void TestSeasons::openingTheNextSeason()
{
    test::AppFixture f("seasons");
    loginAs(f, kFiveSeasons);
    QCOMPARE(f.session.mg_SezonaID, 3);
    f.prompter.queueAnswer(ui::Answer::Yes);
    // Answering Yes opens the season after the active one: season 4 becomes active and visible and
    // season 3 loses its active mark, as the flags below show.
    f.window->seasons()->openNewSeason();

    QCOMPARE(f.prompter.shown().size(), 2);
    QCOMPARE(f.prompter.shown().at(0).text, QString("Create 2025/2026 season ??\r\n\r\n"));
    QCOMPARE(f.prompter.shown().at(1).text, QString("Season 2025/2026 is created\r\n\r\n"));
    QCOMPARE(int(f.prompter.shown().at(1).buttons), int(ui::Buttons::YesNo));
    QCOMPARE(items(f.window->seasonList()),
             QStringList({"1:2022/2023", "2:2023/2024", "3:2024/2025", "4:2025/2026"}));
    // Only visible seasons are listed, so the combo grows from three entries to four and selects
    // the new one.
    QCOMPARE(f.window->seasonList()->currentData().toInt(), 4);
    QCOMPARE(f.session.mg_SezonaID, 4);
    // The session's start date follows the new active season's Pocetak.
    QCOMPARE(f.session.mg_SezonaGodPocetak, QDate(2025, 8, 15));
    QCOMPARE(flags(f.tdb), QString("101,201,301,411,500"));
    // No transaction is left open once the opening ends.
    QVERIFY(!f.database->inTransaction());
}

void TestSeasons::choosingAnEarlierSeason()
{
    test::AppFixture f("seasons");
    loginAs(f, kFiveSeasons);
    // Index 1 is season 2; choosing it changes the session's season but shows no prompt.
    f.window->seasonList()->setCurrentIndex(1);
    QCOMPARE(f.session.mg_SezonaID, 2);
    QCOMPARE(f.session.mg_SezonaGodPocetak, QDate(2024, 9, 1)); // the age rules keep the active season's start
    QVERIFY(f.prompter.shown().isEmpty());
}

void TestSeasons::answeringNoChangesNothing()
{
    // Edition::Alda gives the Serbian texts.
    test::AppFixture f("seasons", Edition::Alda);
    loginAs(f, kFiveSeasons);
    f.prompter.queueAnswer(ui::Answer::No);
    f.window->seasons()->openNewSeason();
    QCOMPARE(f.prompter.texts(), QStringList{"Kreiraj 2025/2026 sezonu ??\r\n\r\n"}); // no error follows
    // The flags are the seeded ones.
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
    // With the active season being the last one stored, nothing is asked; only a message is shown.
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
    // Season 3 is still active, so the first update, which had cleared that mark, was rolled back
    // together with the failing one.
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
    // Choosing season 2 moves the session away from the active season 7.
    f.window->seasonList()->setCurrentIndex(0);
    QCOMPARE(f.session.mg_SezonaID, 2);
    f.prompter.queueAnswer(ui::Answer::Yes);
    // The season opened is the next stored Id after the active one, 9. It is neither Id 8 nor a
    // season after the chosen season 2.
    f.window->seasons()->openNewSeason();
    QCOMPARE(f.session.mg_SezonaID, 9);
    QCOMPARE(f.window->seasonList()->currentText(), QString("2025/2026"));
}

void TestSeasons::twoWorkstationsOpenTheSameSeason_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("when"); // when the other workstation opens season 4
    QTest::addColumn<QStringList>("shown");
    const QStringList askedThenTold{"Create 2025/2026 season ??\r\n\r\n",
                                    "Season 2025/2026 was already opened on another workstation"};
    QTest::newRow("before the menu entry, sr")
        << 0 << "before" << QStringList{"Sezona 2025/2026 je vec otvorena na drugom racunaru"};
    QTest::newRow("while the question is read, en") << 1 << "question" << askedThenTold;
    // The other opening is not committed yet when this one is confirmed: the locking read waits for it.
    QTest::newRow("uncommitted while the question is read, en") << 1 << "uncommitted" << askedThenTold;
}

void TestSeasons::twoWorkstationsOpenTheSameSeason()
{
    QFETCH(int, edition);
    QFETCH(QString, when);
    QFETCH(QStringList, shown);
    test::AppFixture first("seasons", static_cast<Edition>(edition));
    loginAs(first, kFiveSeasons);
    // The second workstation logs in while season 3 is still active.
    Workstation second(first.tdb, static_cast<Edition>(edition));
    QVERIFY(second.ok);
    QCOMPARE(second.session.mg_SezonaID, 3);

    auto openOnFirst = [&] {
        first.prompter.queueAnswer(ui::Answer::Yes);
        first.window->seasons()->openNewSeason();
    };
    std::thread slow;
    // For "before", the first window opens season 4 before the second window's menu entry is used,
    // so the second window is never asked.
    if (when == "before")
        openOnFirst();
    else if (when == "question")
        second.prompter.beforeAnswer = openOnFirst;
    else
        second.prompter.beforeAnswer = [&] {
            std::promise<QString> updated;
            std::future<QString> done = updated.get_future();
            slow = std::thread(openSeasonFourSlowly, first.tdb.settings(), std::move(updated));
            QCOMPARE(done.get(), QString());
        };
    second.prompter.queueAnswer(ui::Answer::Yes);
    second.window.seasons()->openNewSeason();
    // Joined after the second window's opening, so the slow commit has finished before the flags
    // are read.
    if (slow.joinable())
        slow.join();

    QCOMPARE(second.prompter.texts(), shown);
    // Whichever way the race goes, season 4 is opened once.
    QCOMPARE(flags(first.tdb), QString("101,201,301,411,500")); // season 5 stays closed
    // The second workstation shows the seasons as they now are.
    QCOMPARE(items(second.window.seasonList()),
             QStringList({"1:2022/2023", "2:2023/2024", "3:2024/2025", "4:2025/2026"}));
    QCOMPARE(second.window.seasonList()->currentData().toInt(), 4);
    QCOMPARE(second.session.mg_SezonaID, 4);
    QCOMPARE(second.session.mg_SezonaGodPocetak, QDate(2025, 8, 15));
    QVERIFY(!second.database.inTransaction());

    // From there it offers the season after the one now active.
    second.prompter.clear();
    // No answer is queued after clear; the flags below show that this second question opened
    // nothing.
    second.window.seasons()->openNewSeason();
    // Edition 0 asks in Serbian, edition 1 in English.
    QCOMPARE(second.prompter.texts().value(0), edition == 0 ? QString("Kreiraj 2026/2027 sezonu ??\r\n\r\n")
                                                            : QString("Create 2026/2027 season ??\r\n\r\n"));
    QCOMPARE(flags(first.tdb), QString("101,201,301,411,500"));
}

QTEST_MAIN(TestSeasons)
#include "test_seasons.moc"
