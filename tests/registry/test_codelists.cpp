/*
 * Tests the code-lists tab, whose pages each edit one code table in place through a record table
 * with a grid and a navigator. Posting or deleting a row refills the lookup lists that draw on
 * that table, so other tabs offer the new values at once. Each test builds a fixture on its own
 * database and fills the lookups. It then calls onShow before it drives the grid, because the
 * grids are empty until then. The last test checks page sizes and captions, and that switching the
 * interface language renames them on a tab that is already built.
 */
#include "tabfixture.h"

#include "registry/codeliststab.h"
#include "ui/pagecontrol.h"
#include "ui/recordset.h"
#include "ui/recordtable.h"

#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace dz;
using namespace dz::test;

// QFETCH and addColumn need the lookup source registered as a metatype before it can be a data
// column.
Q_DECLARE_METATYPE(dz::ui::LookupSource)

namespace {
// Finds the navigator's tool button by the navigator's name plus the action, e.g.
// "DBNavigatorMesta" + "Insert", and clicks it. A failed QVERIFY here returns only from this
// helper and records the failure, so the calling test carries on to its next check.
void navClick(QWidget* tab, const QString& navigator, const char* action)
{
    auto* b = tab->findChild<QToolButton*>(navigator + QLatin1String(action));
    QVERIFY(b);
    // A disabled button would ignore the click without any sign, so the click is refused when the
    // action is disabled.
    QVERIFY(b->isEnabled());
    b->click();
}
} // namespace

// Each private slot runs as one test function; a slot ending in _data supplies the rows for the
// slot of the same name.
class TestCodeLists : public QObject {
    Q_OBJECT
private slots:
    void placeAddedIsOfferedInBothPlaceLists();
    void eachPageWritesItsTable_data();
    void eachPageWritesItsTable();
    void deleteAsksAndRefills();
    void pagesAndCaptions();
};

void TestCodeLists::placeAddedIsOfferedInBothPlaceLists()
{
    TabFixture f(QStringLiteral("cd_place"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO mesta (Naziv, PostanskiBroj) VALUES ('Beograd', '11000')"));
    // The fixture's database holds one place, Beograd, before the tab is built. Both the
    // birth-place and home-place lists draw on the places table, so both must pick up a place
    // added here.
    QComboBox* birth = f.namedList("DBLookupComboBoxMestoRodj");
    QComboBox* home = f.namedList("DBLookupComboBoxMestoStan");
    CodeListsTab tab(f.ctx);
    // The lists are filled once before the tab is shown, so the refill after Post is what brings
    // in the new place.
    QVERIFY(f.lookups.fillAll());
    tab.onShow();
    // The tab opens on the roles page (see pagesAndCaptions), so the places page, index 0, is
    // chosen by hand.
    tab.pages()->setCurrentIndex(0);
    auto* grid = tab.findChild<QTableView*>(QStringLiteral("DBGridMesta"));
    // The tester checks every change the model reports during the insert and post against the
    // item-model contract, and fails the test on a breach.
    QAbstractItemModelTester tester(grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(grid->model()->rowCount(), 1);

    // Insert adds row 1 and opens a line editor in the viewport for the new row's name cell.
    navClick(&tab, QStringLiteral("DBNavigatorMesta"), "Insert");
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("Novi Sad"));
    QTest::keyClick(editor, Qt::Key_Tab); // on to the postal code of the same row
    // After Tab the viewport can still hold the first editor hidden, so the visible editor found
    // last is taken as the postal-code editor.
    QLineEdit* next = nullptr;
    const auto editors = grid->viewport()->findChildren<QLineEdit*>();
    for (QLineEdit* e : editors)
        if (!e->isHidden())
            next = e;
    QVERIFY(next && next != editor);
    // Column 0 is the id and column 1 the name, so (1, 2) is the postal code of the new row.
    QCOMPARE(grid->currentIndex(), grid->model()->index(1, 2));
    QTest::keyClicks(next, QStringLiteral("21000"));
    navClick(&tab, QStringLiteral("DBNavigatorMesta"), "Post");

    // No message may be shown at all; any texts are joined with '|' into the failure report.
    QVERIFY2(f.prompter.shown().isEmpty(), qPrintable(f.prompter.texts().join('|')));
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM mesta WHERE Naziv = 'Novi Sad' AND PostanskiBroj = '21000'")), 1);
    // items() gives each entry as "text=data": an empty entry with 0 first, then the places with
    // their ids, Beograd 1 and the new Novi Sad 2.
    const QStringList offered{QStringLiteral("=0"), QStringLiteral("Beograd=1"), QStringLiteral("Novi Sad=2")};
    QCOMPARE(items(birth), offered);
    QCOMPARE(items(home), offered);
    // Choosing it gives its id.
    home->setCurrentIndex(2);
    // Index 2 is the Novi Sad entry, so the list yields its id, 2, as the choice.
    QCOMPARE(home->currentData().toInt(), 2);
}

// Each row names a page's lookup source, the table that page writes and a list filled from that
// table.
void TestCodeLists::eachPageWritesItsTable_data()
{
    QTest::addColumn<ui::LookupSource>("source");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("list");
    QTest::newRow("countries") << ui::LookupSource::Countries << "drzave" << "DBLookupComboBoxDrzavaRodj";
    QTest::newRow("positions") << ui::LookupSource::Positions << "pozicije" << "DBLookupComboBoxPozicija";
    QTest::newRow("roles") << ui::LookupSource::Roles << "uloga" << "DBComboTrenerUloga";
}

void TestCodeLists::eachPageWritesItsTable()
{
    QFETCH(ui::LookupSource, source);
    QFETCH(QString, table);
    QFETCH(QString, list);
    // The expected "Prvi=1" and "Drugi=2" take the page's table as holding no rows at the start.
    TabFixture f(QStringLiteral("cd_pages"));
    REQUIRE_FIXTURE(f)
    QComboBox* box = f.namedList(qPrintable(list));
    CodeListsTab tab(f.ctx);
    QVERIFY(f.lookups.fillAll());
    tab.onShow();
    // table(source) returns the record table behind the page for that source.
    ui::RecordTable* t = tab.table(source);
    QVERIFY(t);
    // The table is empty, so the inserted row is row 0; column 1 is its name.
    QVERIFY(t->insert());
    QVERIFY(t->model()->setData(t->model()->index(0, 1), QStringLiteral("Prvi")));
    // A successful post must both store the row and refill the list that shows that table.
    QVERIFY(t->post());
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Naziv = 'Prvi'").arg(table)), 1);
    QCOMPARE(items(box), (QStringList{QStringLiteral("=0"), QStringLiteral("Prvi=1")}));

    // An edit posted by moving on is offered at once as well.
    QVERIFY(t->insert());
    QVERIFY(t->model()->setData(t->model()->index(1, 1), QStringLiteral("Drugi")));
    QVERIFY(t->post());
    // Row 0 is made current first, so the change to its name is a pending edit of the current
    // record.
    t->grid()->setCurrentIndex(t->model()->index(0, 1));
    QVERIFY(t->model()->setData(t->model()->index(0, 1), QStringLiteral("Prvi bis")));
    // Moving the current cell to row 1 posts row 0's edit with no explicit post call.
    t->grid()->setCurrentIndex(t->model()->index(1, 1));
    // Browse shows the move did post rather than leave the edit pending.
    QCOMPARE(t->state(), ui::RecordState::Browse);
    // The list refill after that implicit post shows the new name under the same id 1.
    QCOMPARE(items(box), (QStringList{QStringLiteral("=0"), QStringLiteral("Prvi bis=1"), QStringLiteral("Drugi=2")}));
}

void TestCodeLists::deleteAsksAndRefills()
{
    TabFixture f(QStringLiteral("cd_delete"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO uloga (Naziv, Skracenica) VALUES ('Trener', 'TR'), ('Lekar', 'LK')"));
    QComboBox* roles = f.namedList("DBComboTrenerUloga");
    CodeListsTab tab(f.ctx);
    QVERIFY(f.lookups.fillAll());
    tab.onShow();
    auto* grid = tab.findChild<QTableView*>(QStringLiteral("DBGridUloga"));
    // Trener in row 0 is current, so both delete clicks aim at it.
    grid->setCurrentIndex(grid->model()->index(0, 1));
    navClick(&tab, QStringLiteral("DBNavigatorUloga"), "Delete"); // answered Cancel
    // No answer was queued, and the Cancel answer left both rows in place.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM uloga")), 2);
    // The queued Ok answers the next question only.
    f.prompter.queueAnswer(ui::Answer::Ok);
    navClick(&tab, QStringLiteral("DBNavigatorUloga"), "Delete");
    // Each click asks the same question once, so two texts are recorded in order.
    QCOMPARE(f.prompter.texts(), (QStringList{QStringLiteral("Delete record?"), QStringLiteral("Delete record?")}));
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM uloga")), 1);
    // The list is refilled after the delete: only Lekar stays, still under its id 2.
    QCOMPARE(items(roles), (QStringList{QStringLiteral("=0"), QStringLiteral("Lekar=2")}));
    // The short name is kept but not offered for editing.
    QVERIFY(grid->isColumnHidden(2));
    // The one stored short name is Lekar's, so the deleted row was Trener's.
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT Skracenica FROM uloga")).toString(), QStringLiteral("LK"));
}

void TestCodeLists::pagesAndCaptions()
{
    // No language is passed here and the captions come out in English; language 0 later switches
    // them to Serbian.
    TabFixture f(QStringLiteral("cd_pages"));
    REQUIRE_FIXTURE(f)
    CodeListsTab tab(f.ctx);
    // The tab has four pages, and the roles page is current at the start.
    QCOMPARE(tab.pages()->count(), 4);
    QCOMPARE(tab.pages()->currentWidget()->objectName(), QStringLiteral("TabSheetUloga"));
    // Every page button is 200 by 40; only the first one is checked.
    QCOMPARE(tab.pages()->tabButton(0)->size(), QSize(200, 40));
    QCOMPARE(tab.pages()->tabText(3), QStringLiteral("Team Staff Category"));
    auto* places = tab.findChild<QTableView*>(QStringLiteral("DBGridMesta"));
    // Column 2 of the places grid is the postal code.
    QCOMPARE(places->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("ZIP Code"));
    // Setting language 0 on the session renames the pages and grid headers of the existing tab
    // without rebuilding it.
    lang::setInterfaceLanguage(f.session, 0);
    QCOMPARE(tab.pages()->tabText(3), QStringLiteral("Kat. Osoblja"));
    QCOMPARE(tab.pages()->tabText(1), QStringLiteral("Drzave"));
    QCOMPARE(places->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Naziv"));
    QCOMPARE(places->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Postanski Broj"));
}

// QTEST_MAIN supplies main() and runs the slots; the .moc include is needed because the Q_OBJECT
// class is defined in this .cpp.
QTEST_MAIN(TestCodeLists)
#include "test_codelists.moc"
