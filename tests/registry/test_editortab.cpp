// The editor-tab pattern on its own: binder, record editor with its buttons and navigator,
// editable code-table grid, stored pictures.
#include "tabfixture.h"

#include "ui/celldelegate.h"
#include "ui/editortab.h"
#include "ui/images.h"
#include "ui/picturegroup.h"
#include "ui/recordpicture.h"
#include "ui/recordset.h"
#include "ui/recordtable.h"

#include <QBuffer>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace dz;
using namespace dz::test;

// Registers the prompter's answer type so it can be a QTest data column.
Q_DECLARE_METATYPE(dz::ui::Answer)

namespace {

// The smallest editor tab: countries with a name.
class CountryTab : public ui::EditorTab {
public:
    // The smallest editor tab, on countries. The key field and the query drive reading, and the
    // three statements are run with named parameters taken from the bound fields: Naziv, Old_Id
    // for the update and Id for the delete. Grid, key label, name edit, button row and navigator
    // are made with fixed object names, which the tests use to find them.
    explicit CountryTab(ui::Context& c) : ui::EditorTab(c, "TabSheetTest")
    {
        editor().setKeyField(QStringLiteral("DrzavaID"));
        editor().setQuery(QStringLiteral("SELECT * FROM drzave ORDER BY DrzavaID"));
        setStatements({QStringLiteral("INSERT INTO drzave (Naziv) VALUES (:Naziv)"),
                       QStringLiteral("UPDATE drzave SET Naziv = :Naziv WHERE DrzavaID = :Old_Id"),
                       QStringLiteral("DELETE FROM drzave WHERE DrzavaID = :Id")});
        // The id column is listed with false and the name column is listed without it.
        grid = makeGrid(QStringLiteral("DBGridTest"), {{QStringLiteral("DrzavaID"), QStringLiteral("Id"), false},
                                                      {QStringLiteral("Naziv"), QStringLiteral("Naziv")}});
        key = makeKeyLabel(QStringLiteral("DrzavaID"), QStringLiteral("DBTextId"));
        name = makeEdit(QStringLiteral("Naziv"), QStringLiteral("DBEditNaziv"));
        // The button names given here, such as "Save", are the object names that click() looks up.
        makeButtonRow({{ui::EditorButton::New, QStringLiteral("New")},
                       {ui::EditorButton::Save, QStringLiteral("Save")},
                       {ui::EditorButton::Delete, QStringLiteral("Delete")},
                       {ui::EditorButton::Cancel, QStringLiteral("Cancel")},
                       {ui::EditorButton::Refresh, QStringLiteral("Refresh")}});
        // Navigator buttons are named "Nav" plus the action, e.g. "NavPost", as
        // navigatorFollowsState finds them.
        makeNavigator(QStringLiteral("Nav"), {ui::NavAction::Insert, ui::NavAction::Delete, ui::NavAction::Edit,
                                              ui::NavAction::Post, ui::NavAction::Cancel, ui::NavAction::Refresh});
    }
    QString caption() const override { return QStringLiteral("Test"); }
    // Looks up a push button by the object name given in makeButtonRow and clicks it.
    void click(const char* name) { findChild<QPushButton*>(QLatin1String(name))->click(); }

    QTableView* grid;
    QLabel* key;
    QLineEdit* name;
};

// A save whose answer was lost: the row may have been stored (here by another connection) or not.
class LostAnswerTab : public CountryTab {
public:
    // A country tab whose insert runs into a lost answer. With stored set, the row is first
    // written through the fixture's own connection, so the database really holds it. Either way
    // the insert reports a failure with a connection-lost text and an error code.
    LostAnswerTab(ui::Context& c, test::TestDb& db, bool stored) : CountryTab(c), m_db(db), m_stored(stored) {}
    db::Result insertRecord() override
    {
        if (m_stored)
            m_db.exec(QStringLiteral("INSERT INTO drzave (Naziv) VALUES ('Crna Gora')"));
        db::Result r = db::Result::failure(QStringLiteral("Lost connection to server during query"),
                                           QStringLiteral("2013"));
        // Marking the result uncertain makes the tab give the warning "may or may not be stored"
        // and read the list again, as lostAnswerOfASave checks, instead of reporting a plain
        // error.
        r.uncertain = true;
        return r;
    }

private:
    test::TestDb& m_db;
    bool m_stored;
};

// Cell editor that is not a line edit (as date and list cells are).
class SpinDelegate : public ui::CellDelegate {
public:
    using ui::CellDelegate::CellDelegate;

protected:
    // A spin box stands in for non-text cell editors; its range 0 to 99999 takes the postal code
    // 11080 used below.
    QWidget* makeEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* spin = new QSpinBox(parent);
        spin->setRange(0, 99999);
        return spin;
    }
    // The number goes into the model as text, the same form a line-edit cell would give.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, QString::number(static_cast<QSpinBox*>(editor)->value()));
    }
};

// Encodes a solid 40 by 30 image as JPEG in memory. The same bytes are written to a file and then
// compared with the stored blob.
QByteArray jpegBytes(QSize size = QSize(40, 30))
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(10, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG");
    return bytes;
}

} // namespace

namespace {
// The countries as an in-place grid: the name editable.
void countryTable(ui::RecordTable& table, QTableView& grid)
{
    // Table, key column and the only written column: only Naziv goes into the insert and update.
    table.setTable(QStringLiteral("drzave"), QStringLiteral("DrzavaID"), {QStringLiteral("Naziv")});
    table.setQuery(QStringLiteral("SELECT * FROM drzave"));
    // The id column has an empty caption and false; in tableTypesPostsAndDeletes the column marked
    // this way is checked as not editable.
    table.setColumns({{QStringLiteral("DrzavaID"), {}, false}, {QStringLiteral("Naziv"), QStringLiteral("Naziv")}});
    // Attaching the grid makes it show and edit the table's model.
    table.attachGrid(&grid);
}
} // namespace

class TestEditorTab : public QObject {
    Q_OBJECT
private slots:
    void binderLoadsReadsAndReportsTyping();
    void typedBindings();
    void newSaveThenUpdate();
    void failedWriteKeepsInput();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void movingOffAPendingRecord_data();
    void movingOffAPendingRecord();
    void refreshWithAFailingSaveKeepsInput();
    void tableRefreshPostsTypedValue();
    void navigatorFollowsState();
    void usualButtons();
    void tableTypesPostsAndDeletes();
    void tableFailedPostKeepsTypedValue();
    void storePicture_data();
    void storePicture();
    void cancelOfNewReturnsToThePreviousRow();
    void refreshKeepsTheCurrentRecord();
    void failedPostOnMovingOffKeepsInput();
    void lostAnswerOfASave_data();
    void lostAnswerOfASave();
    void tableFailedDeleteKeepsTypedValue();
    void tableCommitsAnyCellEditor();
};

// The binder fills the bound widgets from a row without emitting edited, matches row columns to
// field names ignoring case ("naziv" fills Naziv and "ID" fills Id), reports typing, builds
// parameters, restores list choices after a refill and clears for a new record.
void TestEditorTab::binderLoadsReadsAndReportsTyping()
{
    ui::FieldBinder binder;
    QLineEdit edit;
    QCheckBox check;
    QComboBox list;
    QLabel key;
    // Each list entry carries its id as item data: 0 for the empty entry, then 7 and 9.
    list.addItem(QString(), 0);
    list.addItem(QStringLiteral("A"), 7);
    list.addItem(QStringLiteral("B"), 9);
    binder.bind(QStringLiteral("Naziv"), &edit);
    binder.bind(QStringLiteral("Aktiv"), &check);
    binder.bind(QStringLiteral("Liga"), &list);
    binder.bind(QStringLiteral("Id"), &key);
    // Liga is kept by clearForNew, so a new record starts in the same league.
    binder.keepOnNew(QStringLiteral("Liga"));
    QSignalSpy edited(&binder, &ui::FieldBinder::edited);

    const db::Rows rows({QStringLiteral("ID"), QStringLiteral("naziv"), QStringLiteral("Aktiv"), QStringLiteral("Liga")},
                        {{5, QStringLiteral("Beograd"), 1, 9}});
    // Row 0 is loaded: Liga 9 selects "B", and Aktiv 1 ticks the box.
    binder.load(rows, 0);
    QCOMPARE(edited.count(), 0);
    QCOMPARE(edit.text(), QStringLiteral("Beograd"));
    QVERIFY(check.isChecked());
    QCOMPARE(list.currentText(), QStringLiteral("B"));
    // The key label's value reads back as text.
    QCOMPARE(binder.value(QStringLiteral("Id")).toString(), QStringLiteral("5"));

    // One typed character emits edited once.
    QTest::keyClicks(&edit, QStringLiteral("X"));
    QCOMPARE(edited.count(), 1);
    // Parameters are read from the widgets: the edit's current text, the box as a bool and the
    // list's item data.
    const db::Params p = binder.params();
    QCOMPARE(p.value(QStringLiteral("Naziv")).toString(), QStringLiteral("BeogradX"));
    QCOMPARE(p.value(QStringLiteral("Aktiv")).toBool(), true);
    QCOMPARE(p.value(QStringLiteral("Liga")).toInt(), 9);

    // A refill of the list (signals blocked, as the lookup service does) loses its choice; the
    // record's choice comes back.
    {
        // Blocking the list's signals hides the refill from the binder. Afterwards the list shows
        // entry 1, now "A" with id 7, not the record's 9.
        const QSignalBlocker block(&list);
        list.clear();
        list.addItem(QStringLiteral("B"), 9);
        list.addItem(QStringLiteral("A"), 7);
        list.setCurrentIndex(1);
    }
    // reselectLists picks the record's own value, 9, again from its new place in the refilled
    // list.
    binder.reselectLists();
    QCOMPARE(list.currentData().toInt(), 9);

    // clearForNew empties the fields and the key, but keeps Liga.
    binder.clearForNew();
    QVERIFY(edit.text().isEmpty());
    QVERIFY(!check.isChecked());
    QVERIFY(binder.value(QStringLiteral("Id")).isNull());
    QCOMPARE(binder.value(QStringLiteral("Liga")).toInt(), 9); // kept for the new record

    // clear() also drops the kept Liga value.
    binder.clear();
    QVERIFY(binder.value(QStringLiteral("Liga")).isNull());
    // paramsFor keeps only the parameters the statement names, under the statement's own spelling:
    // Naziv becomes NAZIV, Old_Id stays, and Other is dropped.
    QCOMPARE(ui::paramsFor(QStringLiteral("UPDATE t SET naziv = :NAZIV WHERE x = :Old_Id"),
                           {{QStringLiteral("Naziv"), 1}, {QStringLiteral("Old_Id"), 2}, {QStringLiteral("Other"), 3}})
                 .keys(),
             (QStringList{QStringLiteral("NAZIV"), QStringLiteral("Old_Id")}));
}

void TestEditorTab::typedBindings()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // short format M/d/yy
    ui::FieldBinder binder;
    QLineEdit number, date;
    QComboBox flag;
    QListWidget leagues;
    QLabel numberLabel(QStringLiteral("Broj"));
    // Three checkable leagues with ids 1 to 3 as UserRole data, all unticked.
    for (int id : {1, 2, 3}) {
        auto* item = new QListWidgetItem(QStringLiteral("L%1").arg(id), &leagues);
        item->setData(Qt::UserRole, id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // A number field limited to 0 to 99; its label's text "Broj" is the name used in messages.
    binder.bindNumber(QStringLiteral("Broj"), &number, 0, 99);
    binder.setLabel(QStringLiteral("Broj"), &numberLabel);
    binder.bindDate(QStringLiteral("Datum"), &date);
    // The flag list shows "NE" for a stored "N", and the value of a "D" row reads back as "D".
    binder.bindFlagDN(QStringLiteral("Aktiv"), &flag);
    // A check list's value is the list of the ticked entries' ids.
    binder.bindCheckList(QStringLiteral("Lige"), &leagues);
    QSignalSpy edited(&binder, &ui::FieldBinder::edited);
    // validate takes the session, and the messages checked below come out in Serbian.
    Session serbian(Edition::Alda);

    // Row 0 has full values. Row 1 has a null number, a null date of QDate type, flag "D" and no
    // ticked leagues.
    const db::Rows rows({QStringLiteral("Broj"), QStringLiteral("Datum"), QStringLiteral("Aktiv"), QStringLiteral("Lige")},
                        {{7, QDate(2024, 2, 29), QStringLiteral("N"), QVariantList{1, 3}},
                         {QVariant(), QVariant(QMetaType::fromType<QDate>()), QStringLiteral("D"), QVariantList{}}});
    binder.load(rows, 0);
    QCOMPARE(edited.count(), 0);
    QCOMPARE(number.text(), QStringLiteral("7"));
    QCOMPARE(date.text(), QStringLiteral("2/29/2024")); // four-digit year: "24" would read back as 1924
    QCOMPARE(flag.currentText(), QStringLiteral("NE"));
    // The shown date reads back as the stored date, with the four-digit year.
    QCOMPARE(binder.value(QStringLiteral("Datum")).toDate(), QDate(2024, 2, 29));
    QCOMPARE(binder.value(QStringLiteral("Lige")).toList(), (QVariantList{1, 3}));
    // validate returns an empty result when every field holds a valid value.
    QVERIFY(!binder.validate(serbian));

    // A refill of the check list's items keeps the record's ticks.
    leagues.item(0)->setCheckState(Qt::Unchecked);
    // The user's untick of id 1 stands after reselectLists, leaving only 3.
    binder.reselectLists();
    QCOMPARE(binder.value(QStringLiteral("Lige")).toList(), (QVariantList{3})); // the user unticked 1
    {
        // The refill lists the ids in the order 3, 1 with all entries unticked, so the ticks must
        // come back by id, not by position.
        const QSignalBlocker quiet(&leagues); // as the lookup service refills
        leagues.clear();
        for (int id : {3, 1}) {
            auto* item = new QListWidgetItem(QStringLiteral("L%1").arg(id), &leagues);
            item->setData(Qt::UserRole, id);
            item->setCheckState(Qt::Unchecked);
        }
    }
    binder.reselectLists();
    QCOMPARE(binder.value(QStringLiteral("Lige")).toList(), (QVariantList{3}));

    // Row 1 clears the date and stores the null date as a null value.
    binder.load(rows, 1);
    QVERIFY(date.text().isEmpty());
    QVERIFY(binder.value(QStringLiteral("Datum")).isNull());
    QCOMPARE(binder.value(QStringLiteral("Aktiv")).toString(), QStringLiteral("D"));
    // An empty number is no number; a date that is no date names its format.
    const auto noNumber = binder.validate(serbian);
    // A result is returned, naming the first field that fails.
    QVERIFY(noNumber);
    // The message names the field by its label text.
    QCOMPARE(noNumber->message, QStringLiteral("Polje \"Broj\" mora sadrzati ceo broj."));
    number.setText(QStringLiteral("12"));
    // 31 is no month in M/d/yyyy, so the date check fails once the number is valid.
    date.setText(QStringLiteral("31/31/2024"));
    const auto noDate = binder.validate(serbian);
    QVERIFY(noDate);
    QCOMPARE(noDate->message, QStringLiteral("Polje \"Datum\" mora sadrzati datum (M/d/yyyy)."));
    // The result also points at the widget that holds the bad value.
    QCOMPARE(noDate->widget, &date);
    // Restores the default locale so later tests see C formats again.
    QLocale::setDefault(QLocale::c());
}

// A new record is saved as an insert. It then becomes the current record with its new id, so the
// next Save updates that row rather than adding one.
void TestEditorTab::newSaveThenUpdate()
{
    TabFixture f(QStringLiteral("ed_save"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO drzave (Naziv) VALUES ('Srbija'), ('Hrvatska')"));
    CountryTab tab(f.ctx);
    QAbstractItemModelTester tester(tab.grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(tab.editor().refresh());
    // refresh reads both rows and makes the first current, so the edit shows Srbija.
    QCOMPARE(tab.grid->model()->rowCount(), 2);
    QCOMPARE(tab.name->text(), QStringLiteral("Srbija"));

    tab.click("New");
    QCOMPARE(tab.editor().state(), ui::RecordState::Insert);
    QVERIFY(tab.name->text().isEmpty());
    // New clears the key label, which marks the record as not stored yet.
    QVERIFY(tab.key->text().isEmpty());
    QTest::keyClicks(tab.name, QStringLiteral("Crna Gora"));
    tab.click("Save");
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM drzave")), 3);
    const int id = f.testDb.scalar(QStringLiteral("SELECT DrzavaID FROM drzave WHERE Naziv = 'Crna Gora'")).toInt();
    // After the insert the editor is back in Browse and the key label shows the id the database
    // gave.
    QCOMPARE(tab.editor().state(), ui::RecordState::Browse);
    QCOMPARE(tab.key->text(), QString::number(id));
    // Ordered by DrzavaID, the new country is the third row, at index 2.
    QCOMPARE(tab.grid->currentIndex().row(), 2);

    // The id is shown now: Save updates the same row.
    typeInto(tab.name, QStringLiteral("Montenegro"));
    // Changing the name of a stored record puts the editor into Edit.
    QCOMPARE(tab.editor().state(), ui::RecordState::Edit);
    tab.click("Save");
    // Still three rows, so this save was an update.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM drzave")), 3);
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT Naziv FROM drzave WHERE DrzavaID = %1").arg(id)).toString(),
             QStringLiteral("Montenegro"));
    QVERIFY(f.prompter.shown().isEmpty());
}

void TestEditorTab::failedWriteKeepsInput()
{
    TabFixture f(QStringLiteral("ed_fail"));
    REQUIRE_FIXTURE(f)
    CountryTab tab(f.ctx);
    QVERIFY(tab.editor().refresh());
    tab.click("New");
    // 150 characters are typed into a column that takes at most 100.
    const QString tooLong(150, QLatin1Char('x')); // the column holds 100
    // The edit's length limit is raised so the edit takes all 150 characters and the database is
    // the one to refuse them.
    tab.name->setMaxLength(1000);
    QTest::keyClicks(tab.name, tooLong);
    tab.click("Save");
    // Exactly one message is shown: an error that names the Naziv field.
    QCOMPARE(f.prompter.shown().size(), 1);
    QCOMPARE(f.prompter.shown().first().icon, ui::Icon::Error);
    QVERIFY2(f.prompter.shown().first().text.contains(QStringLiteral("Naziv")), qPrintable(f.prompter.texts().join('|')));
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM drzave")), 0);
    // The record stays in Insert with the typed text, so the user can correct it and save again.
    QCOMPARE(tab.editor().state(), ui::RecordState::Insert);
    QCOMPARE(tab.name->text(), tooLong);
}

void TestEditorTab::deleteAsksFirst_data()
{
    QTest::addColumn<ui::Answer>("answer");
    // left is the number of rows expected afterwards: 1 when Ok deletes, 2 when Cancel keeps;
    // language 0 asks in Serbian.
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("question");
    QTest::newRow("ok deletes") << ui::Answer::Ok << 1 << 1 << "Delete record?";
    QTest::newRow("cancel keeps") << ui::Answer::Cancel << 2 << 1 << "Delete record?";
    QTest::newRow("asked in serbian") << ui::Answer::Ok << 1 << 0 << "Obrisati zapis?";
}

void TestEditorTab::deleteAsksFirst()
{
    QFETCH(ui::Answer, answer);
    QFETCH(int, left);
    QFETCH(int, language);
    QFETCH(QString, question);
    TabFixture f(QStringLiteral("ed_del"), language);
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO drzave (Naziv) VALUES ('Srbija'), ('Hrvatska')"));
    CountryTab tab(f.ctx);
    QVERIFY(tab.editor().refresh());
    // Row 0, Srbija, is the record to delete.
    QVERIFY(tab.editor().moveTo(0));
    f.prompter.queueAnswer(answer);
    tab.click("Delete");
    QCOMPARE(f.prompter.texts(), QStringList{question});
    // The question offers Ok and Cancel.
    QCOMPARE(f.prompter.shown().first().buttons, ui::Buttons::OkCancel);
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM drzave")), left);
    QCOMPARE(tab.grid->model()->rowCount(), left);
    // When Srbija is deleted, Hrvatska becomes the current record; after Cancel, Srbija is still
    // shown.
    QCOMPARE(tab.name->text(), left == 1 ? QStringLiteral("Hrvatska") : QStringLiteral("Srbija"));
}

void TestEditorTab::movingOffAPendingRecord_data()
{
    // insert starts a new record first. An empty typed value means nothing is typed. rows and
    // firstName give the stored row count and the name of the lowest id afterwards.
    QTest::addColumn<bool>("insert");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refresh"); // Refresh instead of a click on the second row
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("firstName");
    QTest::newRow("changed record is posted") << false << QStringLiteral("Serbia") << false << 2 << QStringLiteral("Serbia");
    QTest::newRow("new record is posted") << true << QStringLiteral("Bosna") << false << 3 << QStringLiteral("Srbija");
    QTest::newRow("untouched new record is dropped") << true << QString() << false << 2 << QStringLiteral("Srbija");
    // Refresh keeps what was typed: it is saved before the list is read again.
    QTest::newRow("refresh posts a changed record") << false << QStringLiteral("Serbia") << true << 2
                                                    << QStringLiteral("Serbia");
    QTest::newRow("refresh posts a new record") << true << QStringLiteral("Bosna") << true << 3 << QStringLiteral("Srbija");
    QTest::newRow("refresh drops an untouched new record") << true << QString() << true << 2 << QStringLiteral("Srbija");
}

// Leaving a pending record, by clicking another row or by Refresh, posts it if anything was typed.
// It drops a new record nobody typed into. Either way the editor ends in Browse.
void TestEditorTab::movingOffAPendingRecord()
{
    QFETCH(bool, insert);
    QFETCH(QString, typed);
    QFETCH(bool, refresh);
    QFETCH(int, rows);
    QFETCH(QString, firstName);
    TabFixture f(QStringLiteral("ed_move"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO drzave (Naziv) VALUES ('Srbija'), ('Hrvatska')"));
    CountryTab tab(f.ctx);
    QVERIFY(tab.editor().refresh());
    if (insert)
        tab.click("New");
    if (!typed.isEmpty())
        typeInto(tab.name, typed);
    if (refresh) {
        tab.click("Refresh");
    } else {
        // The user clicks the second row.
        tab.grid->setCurrentIndex(tab.grid->model()->index(1, 1));
        // The click both posts the pending record and loads the clicked row.
        QCOMPARE(tab.name->text(), QStringLiteral("Hrvatska"));
    }
    QCOMPARE(tab.editor().state(), ui::RecordState::Browse);
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM drzave")), rows);
    // The name of the lowest id shows whether a changed record was posted onto row 1 or left
    // alone.
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT Naziv FROM drzave ORDER BY DrzavaID LIMIT 1")).toString(),
             firstName);
    if (refresh && !typed.isEmpty())
        QCOMPARE(tab.name->text(), typed); // the saved record stays current
    // The grid holds exactly the stored rows afterwards: a dropped new record leaves no row
    // behind.
    QCOMPARE(tab.grid->model()->rowCount(), rows);
}

// A pending change that cannot be saved stops the Refresh. The error is shown, the input and the
// Edit state stay, and only Cancel drops the change.
void TestEditorTab::refreshWithAFailingSaveKeepsInput()
{
    TabFixture f(QStringLiteral("ed_refresh_fail"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO drzave (Naziv) VALUES ('Srbija'), ('Hrvatska')"));
    CountryTab tab(f.ctx);
    QVERIFY(tab.editor().refresh());
    const QString tooLong(150, QLatin1Char('x'));
    tab.name->setMaxLength(1000);
    typeInto(tab.name, tooLong);
    tab.click("Refresh");
    // The one message is the save error; the list is not read again over the input.
    QCOMPARE(f.prompter.shown().size(), 1);
    QCOMPARE(tab.editor().state(), ui::RecordState::Edit);
    QCOMPARE(tab.name->text(), tooLong);
    // Cancel is the way to drop it.
    tab.click("Cancel");
    // Cancel brings back the stored name of the current record.
    QCOMPARE(tab.name->text(), QStringLiteral("Srbija"));
}

// A record table on its own, with no tab. Refresh first posts a typed new row, and Cancel still
// drops a typed row.
void TestEditorTab::tableRefreshPostsTypedValue()
{
    TabFixture f(QStringLiteral("ed_trefresh"));
    REQUIRE_FIXTURE(f)
    ui::RecordTable table(f.ctx);
    // The grid is parented to the fixture's window, so both go away with the fixture.
    QTableView grid(&f.window);
    countryTable(table, grid);
    QVERIFY(table.refresh());
    QVERIFY(table.insert());
    QVERIFY(table.model()->setData(table.model()->index(0, 1), QStringLiteral("Makedonija")));
    QVERIFY(table.refresh());
    // The refresh stored the typed row before reading the list again.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM drzave WHERE Naziv = 'Makedonija'")), 1);
    QCOMPARE(table.state(), ui::RecordState::Browse);
    // Cancel still drops what was typed.
    QVERIFY(table.insert());
    // The earlier row is row 0 now, so the new row is row 1.
    QVERIFY(table.model()->setData(table.model()->index(1, 1), QStringLiteral("Albanija")));
    QVERIFY(table.cancel());
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM drzave")), 1);
    // Cancel removed the unstored row from the model as well as leaving the database alone.
    QCOMPARE(table.model()->rowCount(), 1);
}

void TestEditorTab::navigatorFollowsState()
{
    TabFixture f(QStringLiteral("ed_nav"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO drzave (Naziv) VALUES ('Srbija')"));
    CountryTab tab(f.ctx);
    QVERIFY(tab.editor().refresh());
    // Tells whether the navigator button for an action, looked up as "Nav" plus the action, is
    // enabled.
    auto on = [&](const char* action) {
        return tab.findChild<QToolButton*>(QStringLiteral("Nav") + QLatin1String(action))->isEnabled();
    };
    // In Browse the navigator offers Insert, Delete, Edit and Refresh, and holds Post and Cancel
    // off.
    QVERIFY(on("Insert") && on("Delete") && on("Edit") && on("Refresh"));
    QVERIFY(!on("Post") && !on("Cancel"));
    QTest::keyClicks(tab.name, QStringLiteral("a"));
    // Typing puts the record into Edit: Post and Cancel come on and Edit goes off.
    QVERIFY(on("Post") && on("Cancel") && !on("Edit"));
    tab.findChild<QToolButton*>(QStringLiteral("NavCancel"))->click();
    QCOMPARE(tab.name->text(), QStringLiteral("Srbija"));
    // Cancel restored the stored name and returned to Browse, so Post is off again.
    QVERIFY(!on("Post"));
    tab.findChild<QToolButton*>(QStringLiteral("NavInsert"))->click();
    // While a new record is pending, Delete is off and Post is on.
    QVERIFY(!on("Delete") && on("Post"));
}

// The Save button is captioned Save, bold and green; Refresh has its English caption.
void TestEditorTab::usualButtons()
{
    TabFixture f(QStringLiteral("ed_buttons"));
    REQUIRE_FIXTURE(f)
    CountryTab tab(f.ctx);
    auto* save = tab.findChild<QPushButton*>(QStringLiteral("Save"));
    QCOMPARE(save->text(), QStringLiteral("Save"));
    QVERIFY(save->font().bold());
    QCOMPARE(save->styleSheet(), QStringLiteral("color: #008000;"));
    QCOMPARE(tab.findChild<QPushButton*>(QStringLiteral("Refresh"))->text(), QStringLiteral("Refresh"));
}

void TestEditorTab::tableTypesPostsAndDeletes()
{
    TabFixture f(QStringLiteral("ed_table"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO mesta (Naziv, PostanskiBroj) VALUES ('Beograd', '11000')"));
    // A record table on places that writes name and postal code, and shows the id in column 0.
    ui::RecordTable table(f.ctx);
    table.setTable(QStringLiteral("mesta"), QStringLiteral("MestoID"),
                   {QStringLiteral("Naziv"), QStringLiteral("PostanskiBroj")});
    table.setQuery(QStringLiteral("SELECT * FROM mesta ORDER BY MestoID"));
    table.setColumns({{QStringLiteral("MestoID"), {}, false},
                      {QStringLiteral("Naziv"), QStringLiteral("Naziv")},
                      {QStringLiteral("PostanskiBroj"), QStringLiteral("PB")}});
    QTableView grid(&f.window);
    table.attachGrid(&grid);
    // The grid is shown, and the editors checked below are looked up in its viewport.
    grid.show();
    QAbstractItemModelTester tester(table.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(table.refresh());
    QCOMPARE(table.model()->rowCount(), 1);
    // The id column is not editable.
    QVERIFY(!(table.model()->flags(table.model()->index(0, 0)) & Qt::ItemIsEditable));

    // Insert opens an editor in the new row; typed text goes into the cell.
    QVERIFY(table.insert());
    // Insert puts the table into Insert and opens an editor in the new row.
    QCOMPARE(table.state(), ui::RecordState::Insert);
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("Novi Sad"));
    // The postal code was never touched, so it is stored as NULL.
    QVERIFY(table.post()); // hands the open editor's text over first
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT COUNT(*) FROM mesta WHERE Naziv = 'Novi Sad' AND "
                                            "PostanskiBroj IS NULL"))
                 .toInt(),
             1);
    QCOMPARE(table.model()->rowCount(), 2);
    // The posted row becomes the current row, row 1.
    QCOMPARE(table.currentRow(), 1);

    // Typing into a stored row and moving away posts it.
    grid.setCurrentIndex(table.model()->index(0, 2));
    // Row 0 is current, so the change makes its record the pending edit.
    QVERIFY(table.model()->setData(table.model()->index(0, 2), QStringLiteral("11080")));
    QCOMPARE(table.state(), ui::RecordState::Edit);
    grid.setCurrentIndex(table.model()->index(1, 1));
    // Moving to row 1 posted row 0's change, as Browse and the stored 11080 show.
    QCOMPARE(table.state(), ui::RecordState::Browse);
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT PostanskiBroj FROM mesta WHERE Naziv = 'Beograd'")).toString(),
             QStringLiteral("11080"));

    // Cancel puts the stored value back.
    QVERIFY(table.model()->setData(table.model()->index(1, 1), QStringLiteral("Nis")));
    // Cancel drops "Nis" and puts the stored "Novi Sad" back in the cell.
    QVERIFY(table.cancel());
    QCOMPARE(table.model()->index(1, 1).data().toString(), QStringLiteral("Novi Sad"));

    f.prompter.queueAnswer(ui::Answer::Ok);
    // With Ok queued, remove deletes the current row, Novi Sad, leaving Beograd.
    QVERIFY(table.remove());
    QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("Delete record?")});
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM mesta")), 1);
}

void TestEditorTab::tableFailedPostKeepsTypedValue()
{
    TabFixture f(QStringLiteral("ed_tfail"));
    REQUIRE_FIXTURE(f)
    ui::RecordTable table(f.ctx);
    QTableView grid(&f.window);
    countryTable(table, grid);
    QVERIFY(table.refresh());
    QVERIFY(table.insert());
    // 120 characters are more than the name column's 100.
    const QString tooLong(120, QLatin1Char('y'));
    QVERIFY(table.model()->setData(table.model()->index(0, 1), tooLong));
    // post() returns false and shows exactly one error message.
    QVERIFY(!table.post());
    QCOMPARE(f.prompter.shown().size(), 1);
    QCOMPARE(f.prompter.shown().first().icon, ui::Icon::Error);
    // The row stays in Insert with the typed value in its cell, and nothing is stored.
    QCOMPARE(table.state(), ui::RecordState::Insert);
    QCOMPARE(table.model()->index(0, 1).data().toString(), tooLong);
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM drzave")), 0);
}

void TestEditorTab::storePicture_data()
{
    // file selects what is offered as the picture: no file, a path with no file, a file that is no
    // image, or a real JPEG.
    QTest::addColumn<QString>("file"); // "", "missing", "garbage", "jpeg"
    // id 0 stands for a record that has no id yet.
    QTest::addColumn<int>("id");
    // message is the expected start of the last message, empty when none may be shown.
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("refused"); // the database refuses the write
    QTest::addColumn<int>("language");
    QTest::newRow("no file chosen") << QString() << 1 << QStringLiteral("Choose a picture first") << false << false << 1;
    QTest::newRow("record not saved") << QStringLiteral("jpeg") << 0 << QStringLiteral("Save the record first") << false
                                      << false << 1;
    QTest::newRow("file gone") << QStringLiteral("missing") << 1 << QStringLiteral("The file cannot be read: ") << false
                               << false << 1;
    QTest::newRow("not a picture") << QStringLiteral("garbage") << 1
                                   << QStringLiteral("The file is not a picture that can be shown: ") << false << false << 1;
    QTest::newRow("database refuses") << QStringLiteral("jpeg") << 1 << QStringLiteral("picture refused") << false
                                      << true << 1;
    QTest::newRow("picture stored") << QStringLiteral("jpeg") << 1 << QString() << true << false << 1;
    QTest::newRow("no file chosen, serbian") << QString() << 1 << QStringLiteral("Izaberite sliku") << false << false << 0;
    QTest::newRow("record not saved, serbian") << QStringLiteral("jpeg") << 0 << QStringLiteral("Prvo sacuvajte zapis")
                                               << false << false << 0;
    QTest::newRow("file gone, serbian") << QStringLiteral("missing") << 1
                                        << QStringLiteral("Datoteka se ne moze procitati: ") << false << false << 0;
    QTest::newRow("not a picture, serbian") << QStringLiteral("garbage") << 1
                                            << QStringLiteral("Datoteka nije slika koja se moze prikazati: ") << false
                                            << false << 0;
    QTest::newRow("picture stored, serbian") << QStringLiteral("jpeg") << 1 << QString() << true << false << 0;
}

// Stores a chosen file as the league's logo blob through the picture group. Checks what is stored,
// the last message and how often the loading panel shows for each kind of file.
void TestEditorTab::storePicture()
{
    QFETCH(QString, file);
    QFETCH(int, id);
    QFETCH(QString, message);
    QFETCH(bool, stored);
    QFETCH(bool, refused);
    QFETCH(int, language);
    TabFixture f(QStringLiteral("ed_pic"), language);
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO liga (Ime, Skracenica) VALUES ('Liga', 'L')"));
    // The trigger fails each update of liga with the text 'picture refused'; exec returns an empty
    // string when the statement succeeds.
    if (refused)
        QCOMPARE(f.testDb.exec(QStringLiteral("CREATE TRIGGER refuse_picture BEFORE UPDATE ON liga FOR EACH ROW "
                                              "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'picture refused'")),
                 QString());
    // The picture spec names the image widget, the query that reads the blob by :Id and the
    // statement that writes :BlobValue for :Id.
    ui::PictureSpec spec;
    spec.image = QStringLiteral("Pic");
    spec.readSql = QStringLiteral("select ImgLogo from Liga where Id = :Id");
    spec.storeSql = QStringLiteral("UPDATE `Liga` SET ImgLogo = :BlobValue WHERE Id = :Id;");
    ui::PictureGroup picture(f.ctx, spec);
    // Id 0 becomes a null record, which the group answers with "save the record first".
    QVERIFY(picture.setRecord(id == 0 ? QVariant() : QVariant(id)));
    const QByteArray jpeg = jpegBytes();
    if (!file.isEmpty()) {
        // The file lives in the fixture's directory; for "missing" the path is used but nothing is
        // written there.
        const QString path = f.dir.filePath(file + QStringLiteral(".jpg"));
        if (file != QLatin1String("missing")) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file == QLatin1String("jpeg") ? jpeg : QByteArray("not a picture at all"));
        }
        picture.setPendingFile(path);
        // A real JPEG is shown as soon as it is chosen; any other choice leaves the picture
        // showing no image.
        QCOMPARE(picture.picture()->showsNoImage(), file != QLatin1String("jpeg"));
    }
    const bool ok = picture.store();
    QCOMPARE(ok, stored);
    // Only the last message's start is compared, because the file cases add the reason after the
    // fixed text.
    if (message.isEmpty())
        QVERIFY(f.prompter.shown().isEmpty());
    else
        // An unusable file is reported when it is chosen and again when it would be stored.
        QVERIFY2(!f.prompter.texts().isEmpty() && f.prompter.texts().last().startsWith(message),
                 qPrintable(f.prompter.texts().join('|')));
    // The blob holds the JPEG bytes only after a successful store; every other case leaves it
    // empty.
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT ImgLogo FROM liga WHERE Id = 1")).toByteArray(),
             stored ? jpeg : QByteArray());
    // The loading panel shows only around the write itself.
    QCOMPARE(f.loadingShows.shows, stored || refused ? 1 : 0);
    if (stored || refused)
        QCOMPARE(f.loadingShows.texts,
                 QStringList{language == 0 ? QStringLiteral("Podaci se snimaju") : QStringLiteral("Saving data")});
    // The panel is hidden again once store() returns, on success and on failure.
    QVERIFY(f.loading.isHidden());
}

void TestEditorTab::cancelOfNewReturnsToThePreviousRow()
{
    TabFixture f(QStringLiteral("ed_cancel"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO drzave (Naziv) VALUES ('Srbija'), ('Hrvatska'), ('Slovenija')"));
    CountryTab tab(f.ctx);
    QVERIFY(tab.editor().refresh());
    // Row 1, Hrvatska, is current before New.
    QVERIFY(tab.editor().moveTo(1));
    tab.click("New");
    QTest::keyClicks(tab.name, QStringLiteral("Typed"));
    tab.click("Cancel");
    QCOMPARE(tab.editor().state(), ui::RecordState::Browse);
    // Cancel of the new record goes back to the row that was current before, not to the first row.
    QCOMPARE(tab.grid->currentIndex().row(), 1);
    QCOMPARE(tab.name->text(), QStringLiteral("Hrvatska"));
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM drzave")), 3);
}

// Refresh and onShow both keep the same record current by its key, wherever the re-read list puts
// it.
void TestEditorTab::refreshKeepsTheCurrentRecord()
{
    TabFixture f(QStringLiteral("ed_refresh"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO drzave (Naziv) VALUES ('Srbija'), ('Hrvatska'), ('Slovenija')"));
    CountryTab tab(f.ctx);
    QVERIFY(tab.editor().refresh());
    // Slovenija, id 3, is current.
    QVERIFY(tab.editor().moveTo(2));
    // Rows before it go away elsewhere: the same record stays current, at its new place.
    f.testDb.exec(QStringLiteral("DELETE FROM drzave WHERE Naziv IN ('Srbija', 'Hrvatska')"));
    tab.click("Refresh");
    // With the two rows before it gone, Slovenija is now row 0 and is still current.
    QCOMPARE(tab.grid->currentIndex().row(), 0);
    QCOMPARE(tab.name->text(), QStringLiteral("Slovenija"));
    // Showing the tab again reads the list again and keeps the record too.
    f.testDb.exec(QStringLiteral("INSERT INTO drzave (DrzavaID, Naziv) VALUES (1, 'Austrija')"));
    tab.onShow();
    // Austrija gets id 1, sorts before Slovenija, and moves it to row 1, which stays current.
    QCOMPARE(tab.grid->currentIndex().row(), 1);
    QCOMPARE(tab.name->text(), QStringLiteral("Slovenija"));
}

// A pending change that the database refuses keeps the user on the record: the grid stays on row 0
// in Edit with the text, and the stored name is unchanged.
void TestEditorTab::failedPostOnMovingOffKeepsInput()
{
    TabFixture f(QStringLiteral("ed_moveoff"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO drzave (Naziv) VALUES ('Srbija'), ('Hrvatska')"));
    CountryTab tab(f.ctx);
    QVERIFY(tab.editor().refresh());
    const QString tooLong(150, QLatin1Char('x'));
    tab.name->setMaxLength(1000);
    typeInto(tab.name, tooLong);
    // The click on row 1 first tries to post row 0's change.
    tab.grid->setCurrentIndex(tab.grid->model()->index(1, 1));
    QCOMPARE(f.prompter.shown().size(), 1);
    QCOMPARE(tab.editor().state(), ui::RecordState::Edit);
    QCOMPARE(tab.grid->currentIndex().row(), 0);
    QCOMPARE(tab.name->text(), tooLong);
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT Naziv FROM drzave WHERE DrzavaID = 1")).toString(),
             QStringLiteral("Srbija"));
}

void TestEditorTab::lostAnswerOfASave_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("message");
    // The same warning is expected whether or not the row reached the database.
    const QString en = QStringLiteral("The connection was lost while saving; the change may or may not be stored. The "
                                      "list was read again.");
    QTest::newRow("stored before the link dropped") << true << 1 << en;
    QTest::newRow("never stored") << false << 1 << en;
    QTest::newRow("serbian") << true << 0
                             << QStringLiteral("Veza je prekinuta tokom snimanja; izmena mozda nije sacuvana. Lista je "
                                               "ponovo ucitana.");
}

// The lost answer is reported as a warning, and the list is read again to show what is stored. The
// input stays in Insert for the user to save again or drop.
void TestEditorTab::lostAnswerOfASave()
{
    QFETCH(bool, stored);
    QFETCH(int, language);
    QFETCH(QString, message);
    TabFixture f(QStringLiteral("ed_lost"), language);
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO drzave (Naziv) VALUES ('Srbija')"));
    LostAnswerTab tab(f.ctx, f.testDb, stored);
    QVERIFY(tab.editor().refresh());
    tab.click("New");
    QTest::keyClicks(tab.name, QStringLiteral("Crna Gora"));
    tab.click("Save");
    QCOMPARE(f.prompter.texts(), QStringList{message});
    QCOMPARE(f.prompter.shown().first().icon, ui::Icon::Warning);
    // The list shows what is stored now; the input stays for the user to decide.
    QCOMPARE(tab.grid->model()->rowCount(), stored ? 2 : 1);
    QCOMPARE(tab.editor().state(), ui::RecordState::Insert);
    QCOMPARE(tab.name->text(), QStringLiteral("Crna Gora"));
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM drzave")), stored ? 2 : 1);
}

// A trigger refuses every delete from drzave. A failed remove must keep the typed, unposted
// change, and the update still goes through afterwards.
void TestEditorTab::tableFailedDeleteKeepsTypedValue()
{
    TabFixture f(QStringLiteral("ed_tdel"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO drzave (Naziv) VALUES ('Srbija')"));
    QCOMPARE(f.testDb.exec(QStringLiteral("CREATE TRIGGER keep_country BEFORE DELETE ON drzave FOR EACH ROW "
                                          "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'still in use'")),
             QString());
    ui::RecordTable table(f.ctx);
    QTableView grid(&f.window);
    countryTable(table, grid);
    QVERIFY(table.refresh());
    // Setting the cell puts the stored row into Edit.
    QVERIFY(table.model()->setData(table.model()->index(0, 1), QStringLiteral("Serbia")));
    f.prompter.queueAnswer(ui::Answer::Ok);
    // With Ok queued, the delete is tried, and remove returns false.
    QVERIFY(!table.remove());
    // The trigger's message is shown as the last text.
    QCOMPARE(f.prompter.texts().last(), QStringLiteral("still in use"));
    QCOMPARE(table.state(), ui::RecordState::Edit);
    QCOMPARE(table.model()->index(0, 1).data().toString(), QStringLiteral("Serbia"));
    // The trigger covers deletes only, so posting the kept change updates the row.
    QVERIFY(table.post());
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT Naziv FROM drzave")).toString(), QStringLiteral("Serbia"));
}

// A post hands over the value of any open cell editor, not only a line edit, through the
// delegate's setModelData.
void TestEditorTab::tableCommitsAnyCellEditor()
{
    TabFixture f(QStringLiteral("ed_tspin"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO mesta (Naziv, PostanskiBroj) VALUES ('Beograd', '11000')"));
    ui::RecordTable table(f.ctx);
    table.setTable(QStringLiteral("mesta"), QStringLiteral("MestoID"),
                   {QStringLiteral("Naziv"), QStringLiteral("PostanskiBroj")});
    table.setQuery(QStringLiteral("SELECT * FROM mesta ORDER BY MestoID"));
    table.setColumns({{QStringLiteral("MestoID"), {}, false},
                      {QStringLiteral("Naziv"), QStringLiteral("Naziv")},
                      {QStringLiteral("PostanskiBroj"), QStringLiteral("PB")}});
    QTableView grid(&f.window);
    // Column 2, the postal code, gets the spin-box editor.
    grid.setItemDelegateForColumn(2, new SpinDelegate(&grid));
    table.attachGrid(&grid);
    grid.show();
    QVERIFY(table.refresh());
    // edit() puts the current record into Edit before a cell editor is opened.
    QVERIFY(table.edit());
    grid.setCurrentIndex(table.model()->index(0, 2));
    // Opening the editor on column 2 uses the spin delegate, so the viewport holds a spin box.
    grid.edit(table.model()->index(0, 2));
    auto* spin = grid.viewport()->findChild<QSpinBox*>();
    QVERIFY(spin);
    // The value stays in the spin box and reaches the model only when post hands it over.
    spin->setValue(11080);
    QVERIFY(table.post()); // the open editor hands its value over first
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT PostanskiBroj FROM mesta")).toString(), QStringLiteral("11080"));
}

QTEST_MAIN(TestEditorTab)
#include "test_editortab.moc"
