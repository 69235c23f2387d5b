/*
 * Exercises the selections tab, in which age limits and birth years are paired fields: typing into
 * one may fill its partner. The tests also cover digit-only input, the presets of a new record, a
 * duplicate check within one league, error messages that name a field or carry the database's
 * text, and colouring in both grids. Most tests seed two leagues and one ordered selection, fill
 * the lookups and then call onShow. Others check that a save, a Refresh or a navigator delete
 * refills selection lists on other screens, which the tests obtain from the fixture by name
 * through namedList.
 */
#include "tabfixture.h"

#include "registry/selectionstab.h"
#include "ui/recordset.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace dz;
using namespace dz::test;

namespace {
// Only push buttons are searched for here; the navigator's delete is a tool button and is clicked
// directly. A failed QVERIFY returns from this helper only.
void click(QWidget* tab, const char* name)
{
    auto* b = tab->findChild<QPushButton*>(QLatin1String(name));
    QVERIFY(b);
    b->click();
}

// In a fresh table the leagues get keys 1 (PL) and 2 (DL) in insert order, and the tests rely on
// those keys.
const char* kLeagues = "INSERT INTO liga (Ime, Skracenica) VALUES ('Prva', 'PL'), ('Druga', 'DL')";
// Seeds one selection, Kadeti/U16, in league 1 with Redosled 1. Its age limit 14 is stored with
// the year 2000, a pair the pair rule would not produce from the typed values.
const char* kSelection =
    "INSERT INTO selekcije (Naziv, Skracenica, Liga, OgranicenjeGodine_OD, OgranicenjeGodine_DO, GodisteOD, GodisteDO, "
    "Broj_UA, Broj_OA, OgranicenjeGodine_UA, OgranicenjeGodine_OA, GodisteUA, GodisteOA, MinIgraca, MaxIgraca, "
    "MinGolmana, MaxGolmana, CeoMinut, TrecinaMinut, Redosled) VALUES ('Kadeti', 'U16', 1, 14, 16, 2000, 2000, 2, 2, "
    "13, 17, 2011, 2007, 10, 22, 2, 3, 0, 15, 1)";

// Fills a new selection with a name, short name and league; everything else keeps its preset.
void fillNew(SelectionsTab& tab, const QString& name, const QString& shortName, int leagueIndex)
{
    // New comes first so the typed texts go into a new record. In the league box, index 0 holds
    // key 1 (PL) and index 1 holds key 2 (DL).
    click(&tab, "ButtSelekcijeNew");
    QTest::keyClicks(tab.edit(QStringLiteral("Naziv")), name);
    QTest::keyClicks(tab.edit(QStringLiteral("Skracenica")), shortName);
    tab.findChild<QComboBox*>(QStringLiteral("CBoxLigaSelekcije"))->setCurrentIndex(leagueIndex);
}
} // namespace

class TestSelections : public QObject {
    Q_OBJECT
private slots:
    void pairRule_data();
    void pairRule();
    void storedPairsShownAsStored();
    void digitsOnly_data();
    void digitsOnly();
    void newPresets();
    void duplicateRefusedInSameLeague_data();
    void duplicateRefusedInSameLeague();
    void nonNumberNamesTheField();
    void failedWriteShowsDatabaseText();
    void updateKeepsOrderAndRefillsLists();
    void groupColours();
    void listsFollowDeleteAndRefresh();
};

void TestSelections::pairRule_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<QString>("partnerBefore");
    QTest::addColumn<QString>("partnerAfter");
    // In every row that changes the partner, age plus year stays constant: 12 goes with 2012 and
    // 14 with 2010. The typed value "00" sets the partner to 0.
    QTest::newRow("limit 12 gives 2012") << "OgranicenjeGodine_OD" << "12" << "GodisteOD" << "0" << "2012";
    QTest::newRow("year 2010 gives 14") << "GodisteDO" << "2010" << "OgranicenjeGodine_DO" << "0" << "14";
    QTest::newRow("00 gives 0 (under age)") << "OgranicenjeGodine_UA" << "00" << "GodisteUA" << "2000" << "0";
    QTest::newRow("00 gives 0 (year over age)") << "GodisteOA" << "00" << "OgranicenjeGodine_OA" << "17" << "0";
    QTest::newRow("one digit changes nothing") << "OgranicenjeGodine_OA" << "1" << "GodisteOA" << "1999" << "1999";
    QTest::newRow("partner already right") << "OgranicenjeGodine_DO" << "14" << "GodisteDO" << "2010" << "2010";
    // The partner is recomputed after each key. For "20100" no prefix yields a plausible age
    // except "2010", which gives 14, the value already there. For "2100", the prefix "21" gives
    // 2003, and the longer prefixes "210" and "2100" are implausible and keep it.
    QTest::newRow("no implausible age from a year") << "GodisteDO" << "20100" << "OgranicenjeGodine_DO" << "14" << "14";
    QTest::newRow("no implausible year from an age") << "OgranicenjeGodine_OD" << "2100" << "GodisteOD" << "0" << "2003";
}

void TestSelections::pairRule()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, partner);
    QFETCH(QString, partnerBefore);
    QFETCH(QString, partnerAfter);
    TabFixture f(QStringLiteral("sel_pair"));
    REQUIRE_FIXTURE(f)
    SelectionsTab tab(f.ctx);
    // New gives a blank record, so the partner's value is set only by this test.
    click(&tab, "ButtSelekcijeNew");
    QLineEdit* other = tab.edit(partner);
    // The partner is set and the field cleared before the spies start, so those changes are not
    // counted.
    other->setText(partnerBefore);
    QLineEdit* edit = tab.edit(field);
    edit->clear();
    QSignalSpy partnerChanges(other, &QLineEdit::textChanged);
    QSignalSpy ownChanges(edit, &QLineEdit::textChanged);
    QTest::keyClicks(edit, typed);
    QCOMPARE(other->text(), partnerAfter);
    QCOMPARE(edit->text(), typed);
    // One round only: the partner changes at most once per typed key and nothing comes back.
    QVERIFY(partnerChanges.count() <= typed.size() - 1);
    // Each key changes the field once; a count above that would mean the partner wrote back into
    // it.
    QCOMPARE(ownChanges.count(), typed.size());
}

void TestSelections::storedPairsShownAsStored()
{
    TabFixture f(QStringLiteral("sel_stored"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QLatin1String(kLeagues));
    // exec results are not checked here; a failed insert would show up only in the checks below.
    f.testDb.exec(QLatin1String(kSelection)); // years of another season: 14 with 2000
    SelectionsTab tab(f.ctx);
    QVERIFY(f.lookups.fillAll());
    tab.onShow();
    // The stored pair 14 and 2000 is shown as it is, not recomputed, and the record stays in
    // Browse.
    QCOMPARE(tab.edit(QStringLiteral("OgranicenjeGodine_OD"))->text(), QStringLiteral("14"));
    QCOMPARE(tab.edit(QStringLiteral("GodisteOD"))->text(), QStringLiteral("2000"));
    QCOMPARE(tab.editor().state(), ui::RecordState::Browse);
    QCOMPARE(tab.findChild<QComboBox*>(QStringLiteral("CBoxLigaSelekcije"))->currentText(), QStringLiteral("PL"));
    // CeoMinut 0 is shown as NO.
    QCOMPARE(tab.findChild<QComboBox*>(QStringLiteral("CBoxCeoMinut"))->currentText(), QStringLiteral("NO"));
}

void TestSelections::digitsOnly_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("kept");
    QTest::newRow("age limit") << "OgranicenjeGodine_OD" << "12";
    QTest::newRow("year of birth") << "GodisteUA" << "12";
    QTest::newRow("roster") << "MaxGolmana" << "12";
    QTest::newRow("period") << "TrecinaMinut" << "12";
    // For Broj_UA and Broj_OA every character is kept, so their expected text is the whole typed
    // string.
    QTest::newRow("max under age takes anything") << "Broj_UA" << "1a2-";
    QTest::newRow("max over age takes anything") << "Broj_OA" << "1a2-";
}

void TestSelections::digitsOnly()
{
    QFETCH(QString, field);
    QFETCH(QString, kept);
    TabFixture f(QStringLiteral("sel_digits"));
    REQUIRE_FIXTURE(f)
    SelectionsTab tab(f.ctx);
    QLineEdit* edit = tab.edit(field);
    // In the digit-only fields "1a2-" keeps "12", Backspace leaves "1", and the last character of
    // kept restores "12". In the free fields "1a2-" is kept whole, Backspace leaves "1a2", and "-"
    // gives "1a2-" again.
    QTest::keyClicks(edit, QStringLiteral("1a2-"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, kept.right(1));
    QCOMPARE(edit->text(), kept);
}

void TestSelections::newPresets()
{
    TabFixture f(QStringLiteral("sel_new"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QLatin1String(kLeagues));
    f.testDb.exec(QLatin1String(kSelection));
    SelectionsTab tab(f.ctx);
    QVERIFY(f.lookups.fillAll());
    tab.onShow();
    auto* league = tab.findChild<QComboBox*>(QStringLiteral("CBoxLigaSelekcije"));
    // Chosen before New, whose presets keep this league.
    league->setCurrentIndex(1); // the league chosen in the list before New
    click(&tab, "ButtSelekcijeNew");
    QCOMPARE(tab.editor().state(), ui::RecordState::Insert);
    // A new selection starts with empty names, TrecinaMinut 20, 99 for both Broj fields and 0
    // everywhere else.
    const QList<QPair<const char*, const char*>> expected{
        {"Naziv", ""},         {"Skracenica", ""},       {"OgranicenjeGodine_OD", "0"}, {"OgranicenjeGodine_DO", "0"},
        {"TrecinaMinut", "20"}, {"Broj_UA", "99"},        {"Broj_OA", "99"},             {"GodisteOD", "0"},
        {"GodisteDO", "0"},    {"GodisteUA", "0"},       {"GodisteOA", "0"},            {"MinIgraca", "0"},
        {"MaxIgraca", "0"},    {"MinGolmana", "0"},      {"MaxGolmana", "0"},           {"OgranicenjeGodine_UA", "0"},
        {"OgranicenjeGodine_OA", "0"}};
    for (const auto& [name, value] : expected)
        QCOMPARE(tab.edit(QLatin1String(name))->text(), QLatin1String(value));
    // CeoMinut YES is stored as 1 (see the save checks below).
    QCOMPARE(tab.findChild<QComboBox*>(QStringLiteral("CBoxCeoMinut"))->currentText(), QStringLiteral("YES"));
    // The league chosen before New, key 2, is kept.
    QCOMPARE(league->currentData().toInt(), 2);
    // No key is shown until the record is saved.
    QVERIFY(tab.findChild<QLabel*>(QStringLiteral("DBTextSelekcijaID"))->text().isEmpty());
}

void TestSelections::duplicateRefusedInSameLeague_data()
{
    QTest::addColumn<int>("leagueIndex");
    QTest::addColumn<bool>("stored");
    QTest::newRow("same league refused") << 0 << false;
    QTest::newRow("other league stored") << 1 << true;
}

void TestSelections::duplicateRefusedInSameLeague()
{
    QFETCH(int, leagueIndex);
    QFETCH(bool, stored);
    TabFixture f(QStringLiteral("sel_dup"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QLatin1String(kLeagues));
    f.testDb.exec(QLatin1String(kSelection));
    // Selection lists on other screens, checked below for whether a save refills them.
    QComboBox* stats = f.namedList("CBoxStatSelekcija");
    QComboBox* search = f.namedList("CBoxSSelekcija");
    SelectionsTab tab(f.ctx);
    // Attached before the fill and the save, so every change to the grid's model is checked as it
    // happens.
    QAbstractItemModelTester tester(tab.englishGrid()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(f.lookups.fillAll());
    tab.onShow();
    fillNew(tab, QStringLiteral("Kadeti"), QStringLiteral("U16"), leagueIndex);
    // The pair rule fills GodisteOD with 2010, which the stored row is checked for below.
    typeInto(tab.edit(QStringLiteral("OgranicenjeGodine_OD")), QStringLiteral("14"));
    click(&tab, "ButtSelekcijeSave");

    // Kadeti/U16 already exists in league 1, so index 0 is refused, while league 2 accepts the
    // same names.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM selekcije")), stored ? 2 : 1);
    if (!stored) {
        QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("This data is in DaziZura !")});
        // After the refusal the record stays in Insert, the input is kept, and the lists still
        // hold only the seeded selection.
        QCOMPARE(tab.editor().state(), ui::RecordState::Insert);
        QCOMPARE(tab.edit(QStringLiteral("Naziv"))->text(), QStringLiteral("Kadeti"));
        QCOMPARE(items(stats), (QStringList{QStringLiteral("=0"), QStringLiteral("U16=1")}));
        return;
    }
    QVERIFY2(f.prompter.shown().isEmpty(), qPrintable(f.prompter.texts().join('|')));
    // The stored row keeps the new record's presets: Redosled 99, CeoMinut 1, TrecinaMinut 20 and
    // 99 for both Broj fields.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM selekcije WHERE Liga = 2 AND Redosled = 99 AND "
                                    "OgranicenjeGodine_OD = 14 AND GodisteOD = 2010 AND CeoMinut = 1 AND "
                                    "TrecinaMinut = 20 AND Broj_UA = 99 AND Broj_OA = 99 AND GodisteDO = 0")),
             1);
    // Listed after the ordered selections, shown as the current row; every selection list has it.
    QCOMPARE(tab.englishGrid()->model()->rowCount(), 2);
    // Redosled 99 puts the new selection after Kadeti's 1, as row 1, and that row becomes current.
    QCOMPARE(tab.englishGrid()->currentIndex().row(), 1);
    QCOMPARE(tab.findChild<QLabel*>(QStringLiteral("DBTextSelekcijaID"))->text(), QStringLiteral("2"));
    // The stats list shows Skracenica while the search list shows Naziv, and each keeps the empty
    // "=0" entry first.
    QCOMPARE(items(stats), (QStringList{QStringLiteral("=0"), QStringLiteral("U16=1"), QStringLiteral("U16=2")}));
    QCOMPARE(items(search), (QStringList{QStringLiteral("=0"), QStringLiteral("Kadeti=1"), QStringLiteral("Kadeti=2")}));
}

void TestSelections::nonNumberNamesTheField()
{
    TabFixture f(QStringLiteral("sel_num"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QLatin1String(kLeagues));
    SelectionsTab tab(f.ctx);
    QVERIFY(f.lookups.fillAll());
    tab.onShow();
    fillNew(tab, QStringLiteral("Juniori"), QStringLiteral("U18"), 0);
    // Broj_UA accepts letters, so it is the save that rejects "abc" and names the field by its
    // label.
    typeInto(tab.edit(QStringLiteral("Broj_UA")), QStringLiteral("abc"));
    click(&tab, "ButtSelekcijeSave");
    QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("The field \"Max UNDER Age Players\" must hold a whole number.")});
    tab.edit(QStringLiteral("Broj_UA"))->setText(QStringLiteral("3"));
    // An empty field also fails as not a whole number.
    tab.edit(QStringLiteral("MinIgraca"))->clear();
    click(&tab, "ButtSelekcijeSave");
    // Each save reports one field: the second save names MinIgraca once Broj_UA is valid, and
    // nothing is stored by either save.
    QCOMPARE(f.prompter.texts().last(), QStringLiteral("The field \"Min Players\" must hold a whole number."));
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM selekcije")), 0);
    QCOMPARE(tab.edit(QStringLiteral("Naziv"))->text(), QStringLiteral("Juniori"));
}

void TestSelections::failedWriteShowsDatabaseText()
{
    TabFixture f(QStringLiteral("sel_fail"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QLatin1String(kLeagues));
    // exec returns an empty text on success; the trigger refuses every insert with its own message
    // text.
    QCOMPARE(f.testDb.exec(QStringLiteral("CREATE TRIGGER refuse_selection BEFORE INSERT ON selekcije FOR EACH ROW "
                                          "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'selection refused'")),
             QString());
    SelectionsTab tab(f.ctx);
    QVERIFY(f.lookups.fillAll());
    tab.onShow();
    fillNew(tab, QStringLiteral("Juniori"), QStringLiteral("U18"), 0);
    click(&tab, "ButtSelekcijeSave");
    // The prompter shows exactly the text the database sent, with nothing added.
    QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("selection refused")});
    // The new record stays in Insert with its input kept.
    QCOMPARE(tab.editor().state(), ui::RecordState::Insert);
    QCOMPARE(tab.edit(QStringLiteral("Skracenica"))->text(), QStringLiteral("U18"));
}

void TestSelections::updateKeepsOrderAndRefillsLists()
{
    TabFixture f(QStringLiteral("sel_upd"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QLatin1String(kLeagues));
    f.testDb.exec(QLatin1String(kSelection));
    QComboBox* matches = f.namedList("ComboBoxZapisSelekcija");
    SelectionsTab tab(f.ctx);
    QVERIFY(f.lookups.fillAll());
    tab.onShow();
    // onShow shows Kadeti, so this edits the stored row rather than a new one.
    typeInto(tab.edit(QStringLiteral("Skracenica")), QStringLiteral("U17"));
    // Index 1 is YES, which is stored as 1.
    tab.findChild<QComboBox*>(QStringLiteral("CBoxCeoMinut"))->setCurrentIndex(1);
    click(&tab, "ButtSelekcijeSave");
    QVERIFY2(f.prompter.shown().isEmpty(), qPrintable(f.prompter.texts().join('|')));
    // Redosled 1 and the stored year 2000 stay as they were, since only the edited fields change.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM selekcije WHERE Skracenica = 'U17' AND Redosled = 1 AND "
                                    "CeoMinut = 1 AND GodisteOD = 2000 AND Liga = 1")),
             1);
    // The matches list is refilled with the new short name U17.
    QCOMPARE(items(matches), (QStringList{QStringLiteral("=0"), QStringLiteral("U17=1")}));
    QCOMPARE(tab.editor().state(), ui::RecordState::Browse);
}

void TestSelections::groupColours()
{
    TabFixture f(QStringLiteral("sel_colour"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QLatin1String(kLeagues));
    f.testDb.exec(QLatin1String(kSelection));
    SelectionsTab tab(f.ctx);
    // Lookups are not filled here, so the checks below cover only the grids.
    tab.onShow();
    QAbstractItemModel* en = tab.englishGrid()->model();
    QAbstractItemModel* sr = tab.serbianGrid()->model();
    // Columns: 0 key, 3 GodisteOD (band), 8 GodisteUA (under age), 11 GodisteOA (over age), 1 Naziv.
    QCOMPARE(en->index(0, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(0xF1, 0x50, 0x4B));
    QCOMPARE(en->index(0, 8).data(Qt::ForegroundRole).value<QColor>(), QColor(0x80, 0x40, 0x40));
    QCOMPARE(en->index(0, 11).data(Qt::ForegroundRole).value<QColor>(), QColor(0x00, 0x00, 0xA0));
    // Naziv (column 1) has no colour of its own.
    QVERIFY(!en->index(0, 1).data(Qt::ForegroundRole).isValid());
    // Column 8's header has different colours in the English and the Serbian grid.
    QCOMPARE(en->headerData(8, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(0x80, 0x40, 0x00));
    QCOMPARE(sr->headerData(8, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(0x80, 0x40, 0x40));
    QCOMPARE(en->headerData(4, Qt::Horizontal).toString(), QStringLiteral("OLD From"));
    QCOMPARE(sr->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Godine OD"));
    QCOMPARE(en->headerData(19, Qt::Horizontal).toString(), QStringLiteral("LeagueName"));
    // Column 19 shows the short name of league 1, PL.
    QCOMPARE(en->index(0, 19).data().toString(), QStringLiteral("PL"));
}

void TestSelections::listsFollowDeleteAndRefresh()
{
    TabFixture f(QStringLiteral("sel_refill"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QLatin1String(kLeagues));
    f.testDb.exec(QLatin1String(kSelection));
    QComboBox* search = f.namedList("CBoxSSelekcija");
    QComboBox* licences = f.namedList("CBoxLicSkracenoSelekcije");
    SelectionsTab tab(f.ctx);
    QVERIFY(f.lookups.fillAll());
    tab.onShow();

    // Another workstation adds one: Refresh brings it into every selection list.
    f.testDb.exec(QStringLiteral("INSERT INTO selekcije (Naziv, Skracenica, Liga, Redosled) VALUES ('Juniori', 'U18', 1, 2)"));
    // Refresh reloads the grid and also refills the selection lists.
    click(&tab, "ButtSelekcijeRefresh");
    QCOMPARE(tab.englishGrid()->model()->rowCount(), 2);
    // The search list shows Naziv while the licence list shows Skracenica.
    QCOMPARE(items(search), (QStringList{QStringLiteral("=0"), QStringLiteral("Kadeti=1"), QStringLiteral("Juniori=2")}));
    QCOMPARE(items(licences), (QStringList{QStringLiteral("=0"), QStringLiteral("U16=1"), QStringLiteral("U18=2")}));

    // The navigator's delete takes it out of them again.
    tab.englishGrid()->setCurrentIndex(tab.englishGrid()->model()->index(1, 1));
    // Queued before the click so the delete's confirmation is answered with Ok.
    f.prompter.queueAnswer(ui::Answer::Ok);
    tab.findChild<QToolButton*>(QStringLiteral("DBNavigatorSelekcijeDelete"))->click();
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM selekcije")), 1);
    // After the delete both lists are back to the seeded selection.
    QCOMPARE(items(search), (QStringList{QStringLiteral("=0"), QStringLiteral("Kadeti=1")}));
    QCOMPARE(items(licences), (QStringList{QStringLiteral("=0"), QStringLiteral("U16=1")}));
}

QTEST_MAIN(TestSelections)
#include "test_selections.moc"
