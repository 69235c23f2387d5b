// The match-day list, the expiry radar and the duplicates list as the user opens and reads them.
#include "../registry/tabfixture.h"
#include "fixture.h"

#include "app/mainwindow.h"
#include "checks/duplicatesdialog.h"
#include "checks/eligibilitydialog.h"
#include "checks/expirydialog.h"
#include "players/playerstab.h"
#include "registry/licencetab.h"
#include "registry/playerdetailstab.h"
#include "reports/preview.h"
#include "support/appfixture.h"
#include "ui/idcombo.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

using namespace dz;
using namespace dz::test;

namespace {

// Looks the button up by object name and checks that it exists and is enabled before clicking,
// naming it in the failure message.
void click(QWidget* w, const QString& name)
{
    auto* b = w->findChild<QPushButton*>(name);
    QVERIFY2(b, qPrintable(name));
    QVERIFY2(b->isEnabled(), qPrintable(name));
    b->click();
}

// Gives one string per row, empty where a cell has no item, so the list length always equals the
// row count.
QStringList column(const QTableWidget* g, int c)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r)
        out << (g->item(r, c) ? g->item(r, c)->text() : QString());
    return out;
}

// Runs `inside` on the list window a tab's button opens, instead of a modal loop.
struct Opened {
    QString title;
    QString objectName;
    // Installs the hook as soon as the object is built, so it must exist before the click that
    // opens the dialog. The hook records the title and object name, then runs the checks.
    explicit Opened(std::function<void(checks::ListDialog&)> inside)
    {
        checks::ListDialog::setTestHook([this, inside](checks::ListDialog& d) {
            title = d.windowTitle();
            objectName = d.objectName();
            inside(d);
        });
    }
    // Clears the hook so that dialogs opened by later tests run normally.
    ~Opened() { checks::ListDialog::setTestHook({}); }
};

} // namespace

class TestChecksScreens : public QObject {
    Q_OBJECT
private slots:
    void eligibilityFromThePlayersTab();
    void eligibilityFromTheLicenceTab();
    void eligibilityNeedsATeam();
    void radarLine();
    void expiryList();
    void duplicatesList();
};

void TestChecksScreens::eligibilityFromThePlayersTab()
{
    TabFixture f(QStringLiteral("scr_elig"));
    REQUIRE_FIXTURE(f);
    QCOMPARE(loadChecksFixture(f.testDb), QString());
    // Selects season 2 for the session, which is 2025/26 in the expected summary below.
    f.session.mg_SezonaID = 2;
    QVERIFY(f.lookups.fillAll().ok);
    PlayersTab tab(f.ctx);
    auto* club = tab.findChild<QComboBox*>(QStringLiteral("CBoxSEkipa"));
    // Club 1 chosen in the tab's search is the club the eligibility dialog opens with.
    QVERIFY(ui::selectComboId(club, 1));
    int pages = 0;
    QString exported;
    Opened opened([&](checks::ListDialog& d) {
        // Opened on today for the club of the search; the match day is then chosen.
        auto* day = d.findChild<QDateEdit*>(QStringLiteral("DateEligibility"));
        QCOMPARE(day->date(), QDate::currentDate());
        QCOMPARE(ui::comboId(d.findChild<QComboBox*>(QStringLiteral("CBoxEligibilityTeam"))), 1);
        day->setDate(QDate(2026, 3, 15));
        click(&d, QStringLiteral("BtnEligibilityShow"));
        const QTableWidget* g = d.grid();
        // These rows match the database test for club 1 on that day, with the verdict in column 6
        // and the reasons in column 7.
        QCOMPARE(g->rowCount(), 7);
        QCOMPARE(column(g, 1), (QStringList{"Avramovic", "Bojic", "Cvetic", "Dragic", "Eric", "Filipovic", "Ilic"}));
        QCOMPARE(column(g, 6), (QStringList{"YES", "NO", "YES", "NO", "NO", "NO", "NO"}));
        QCOMPARE(g->item(5, 7)->text(), QStringLiteral("Unfit; No insurance; No photo; No licence number"));
        // Who may not play is red; who may play without a remark has no colour.
        QCOMPARE(g->item(1, 0)->background().color(), checks::kBarredFill);
        QCOMPARE(g->item(0, 0)->background().style(), Qt::NoBrush);
        QCOMPARE(d.summary(), QStringLiteral("HK Sever, season 2025/26: 7 players, 5 may not play"));
        // Print: the list on paper through the preview.
        reports::PreviewDialog::setTestHook([&](reports::PreviewDialog& p) { pages = p.pageCount(); });
        click(&d, QStringLiteral("BtnEligibilityPrint"));
        reports::PreviewDialog::setTestHook({});
        // Data Export: the same rows in a spreadsheet.
        exported = f.dir.filePath(QStringLiteral("elig.xlsx"));
        // The queued name answers the save prompt that the export raises.
        f.prompter.queueFile(exported);
        click(&d, QStringLiteral("BtnEligibilityExport"));
    });
    // The dialog runs its hook inside this click, so every value it captured is set once the click
    // returns.
    click(&tab, QStringLiteral("ButtPravoNastupa"));
    QCOMPARE(opened.title, QStringLiteral("Eligibility on…"));
    QCOMPARE(opened.objectName, QStringLiteral("EligibilityDialog"));
    QCOMPARE(pages, 1);
    QVERIFY(QFileInfo(exported).size() > 0);
    // The loading indicator must be hidden again once the dialog is done.
    QVERIFY(!f.loading.isVisible());
}

void TestChecksScreens::eligibilityFromTheLicenceTab()
{
    // With the 0 passed here, the verdict column reads "DA" where the other tests read "YES".
    TabFixture f(QStringLiteral("scr_elig_lic"), 0);
    REQUIRE_FIXTURE(f);
    QCOMPARE(loadChecksFixture(f.testDb), QString());
    QVERIFY(f.lookups.fillAll().ok);
    LicenceTab tab(f.ctx);
    // Club 2 holds only Hadzic, who may play.
    QVERIFY(ui::selectComboId(tab.findChild<QComboBox*>(QStringLiteral("CBoxLicEkipe")), 2));
    QStringList rows;
    Opened opened([&](checks::ListDialog& d) {
        d.findChild<QDateEdit*>(QStringLiteral("DateEligibility"))->setDate(QDate(2026, 3, 15));
        click(&d, QStringLiteral("BtnEligibilityShow"));
        // Names first, then verdicts, so a single list checks both columns.
        rows = column(d.grid(), 1) + column(d.grid(), 6);
        // Nothing to print or export before a list is read; Close returns.
        click(&d, QStringLiteral("BtnEligibilityClose"));
    });
    click(&tab, QStringLiteral("BitBtnLicencaPravoNastupa"));
    QCOMPARE(rows, (QStringList{"Hadzic", "DA"}));
}

void TestChecksScreens::eligibilityNeedsATeam()
{
    TabFixture f(QStringLiteral("scr_elig_none"));
    REQUIRE_FIXTURE(f);
    QCOMPARE(loadChecksFixture(f.testDb), QString());
    QVERIFY(f.lookups.fillAll().ok);
    checks::EligibilityDialog d(f.ctx);
    auto* team = d.findChild<QComboBox*>(QStringLiteral("CBoxEligibilityTeam"));
    // With no team chosen, refresh only prompts; the list and its print and export stay
    // unavailable.
    team->setCurrentIndex(-1);
    d.refresh();
    QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("Choose a team")});
    QVERIFY(!d.findChild<QPushButton*>(QStringLiteral("BtnEligibilityPrint"))->isEnabled());
    QVERIFY(!d.findChild<QPushButton*>(QStringLiteral("BtnEligibilityExport"))->isEnabled());
    // A day before the first season: the reason is shown, the list stays empty.
    ui::selectComboId(team, 1);
    // 1 January 2020 lies before the first season, so the read fails with a reason.
    d.findChild<QDateEdit*>(QStringLiteral("DateEligibility"))->setDate(QDate(2020, 1, 1));
    f.prompter.clear();
    d.refresh();
    // Exactly one prompt is shown for the failed read.
    QCOMPARE(f.prompter.shown().size(), 1);
    QCOMPARE(d.grid()->rowCount(), 0);
}

void TestChecksScreens::radarLine()
{
    AppFixture f(QStringLiteral("scr_radar"));
    QVERIFY2(f.tdb.ok(), qPrintable(f.tdb.error()));
    QCOMPARE(loadRadarFixture(f.tdb), QString());
    // Language 1 gives the English wording that the checks below look for.
    f.session.mg_DefaultLanguage = 1;
    f.session.mg_SezonaID = 2;
    // Everything of the fixture lies in the past by now: all expired, and the line says so. It is read
    // on a thread of its own.
    f.window->refreshRadar();
    // QTRY polls until the threaded read has finished and the button has been updated.
    QTRY_VERIFY(!f.window->radarReading());
    QTRY_VERIFY(!f.window->radarButton()->isHidden());
    QVERIFY2(f.window->radarButton()->text().contains(QStringLiteral("expired")),
             qPrintable(f.window->radarButton()->text()));
    // A season without registrations and no officials' cards due: no line.
    QVERIFY(f.tdb.exec(QStringLiteral("DELETE FROM treneri")).isEmpty());
    QVERIFY(f.tdb.exec(QStringLiteral("DELETE FROM sudije")).isEmpty());
    QVERIFY(f.tdb.exec(QStringLiteral("DELETE FROM zapisnicari")).isEmpty());
    f.session.mg_SezonaID = 1;
    QVERIFY(f.tdb.exec(QStringLiteral("DELETE FROM igracistatus WHERE SezonaID = 1")).isEmpty());
    f.window->refreshRadar();
    QTRY_VERIFY(f.window->radarButton()->isHidden());
    // A radar that cannot be read says so instead of looking like nothing due.
    QVERIFY(f.tdb.exec(QStringLiteral("DROP TABLE lekarskipregledi")).isEmpty());
    f.window->refreshRadar();
    QTRY_VERIFY(!f.window->radarButton()->isHidden());
    QCOMPARE(f.window->radarButton()->text(), QStringLiteral("Expiry dates could not be read"));
    QVERIFY(f.window->radarButton()->toolTip().contains(QStringLiteral("lekarskipregledi")));
}

void TestChecksScreens::expiryList()
{
    TabFixture f(QStringLiteral("scr_expiry"));
    REQUIRE_FIXTURE(f);
    QCOMPARE(loadRadarFixture(f.testDb), QString());
    f.session.mg_SezonaID = 2;
    QVERIFY(f.lookups.fillAll().ok);
    const QDate day(2026, 3, 15);
    // For the same day this is the line the database test expects for every club with a 30-day
    // horizon.
    QCOMPARE(checks::radar(f.ctx, day).line,
             QStringLiteral("2 medicals expired, 1 medical expires within 7 days, 2 medicals expire within 14 days, "
                            "2 medicals expire within 30 days, 2 cards expired, 1 card expires within 7 days, "
                            "1 card expires within 14 days"));
    checks::ExpiryDialog d(f.ctx);
    QCOMPARE(d.windowTitle(), QStringLiteral("Expiring medicals and cards"));
    // A fixed reference day, a single club and a 7-day horizon give the same four rows as the
    // database test's "7 days, one club".
    d.setReference(day);
    ui::selectComboId(d.findChild<QComboBox*>(QStringLiteral("CBoxExpiryTeam")), 1);
    d.findChild<QSpinBox*>(QStringLiteral("SpinExpiryDays"))->setValue(7);
    click(&d, QStringLiteral("BtnExpiryShow"));
    QCOMPARE(column(d.grid(), 5), (QStringList{"BezKraja", "Minus1", "Plus7", "TrenerPlus7"}));
    // Expired rows get the barred fill; rows expiring within the horizon get the soon fill.
    QCOMPARE(d.grid()->item(0, 0)->background().color(), checks::kBarredFill);
    QCOMPARE(d.grid()->item(2, 0)->background().color(), checks::kSoonFill);
}

void TestChecksScreens::duplicatesList()
{
    TabFixture f(QStringLiteral("scr_dups"));
    REQUIRE_FIXTURE(f);
    QCOMPARE(loadDuplicateFixture(f.testDb), QString());
    QVERIFY(f.lookups.fillAll().ok);
    PlayerDetailsTab tab(f.ctx);
    QStringList pairs;
    Opened opened([&](checks::ListDialog& d) {
        for (int r = 0; r < d.grid()->rowCount(); ++r)
            pairs << d.grid()->item(r, 1)->text() + QLatin1Char('/') + d.grid()->item(r, 7)->text();
        // The summary counts every player checked and one duplicate per listed pair.
        QCOMPARE(d.summary(), QStringLiteral("Players checked: 8, likely duplicates: %1").arg(pairs.size()));
    });
    click(&tab, QStringLiteral("BitBtnSviDuplikati"));
    QCOMPARE(opened.title, QStringLiteral("Likely duplicate players"));
    QVERIFY2(pairs.contains(QStringLiteral("Đorđević/Djordjevic")), qPrintable(pairs.join(' ')));
    QVERIFY2(pairs.contains(QStringLiteral("Petrović/Petrovic")), qPrintable(pairs.join(' ')));
    // The Jovanović name must not show up as a pair with itself.
    QVERIFY2(!pairs.contains(QStringLiteral("Jovanović/Jovanović")), qPrintable(pairs.join(' ')));
}

// QTEST_MAIN, unlike the GUI-less main of the other tests, gives the widgets an application to run
// in.
QTEST_MAIN(TestChecksScreens)
#include "test_checks_screens.moc"
