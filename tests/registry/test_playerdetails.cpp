/*
 * Exercises the player-details tab through its named widgets against a test database that each
 * test seeds with the same two players, one with all three dates and one with none. Each test
 * builds a fresh TabFixture and tab, then calls load so that rows and lookup lists exist before
 * onShow. After that it clicks buttons, types text or picks dates, and then checks the prompter's
 * messages, the rows in igraci, the editor's record state and the loading indicator. A date is set
 * only through a field's "Pick" button, which takes the date queued on the prompter beforehand.
 * Questions are answered the same way, with queueAnswer called before the click that asks.
 */
#include "tabfixture.h"

#include "registry/playerdetailstab.h"
#include "ui/recordbinder.h"

#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace dz;
using namespace dz::test;

namespace {
// Seeds two places (keys 1 and 2), one country, one position and two players. Ana (IgracID 1) has
// all three dates and birthplace 1, and Boban (IgracID 2) has no dates and birthplace 2; the tests
// below rely on these keys and on the count of two.
const char* kData[] = {
    "INSERT INTO mesta (MestoID, Naziv, PostanskiBroj) VALUES (1, 'Beograd', '11000'), (2, 'Novi Sad', '21000')",
    "INSERT INTO drzave (DrzavaID, Naziv) VALUES (1, 'Srbija')",
    "INSERT INTO pozicije (PozicijaID, Naziv, Skracenica) VALUES (1, 'Golman', 'G')",
    "INSERT INTO igraci (IgracID, Ime, Prezime, BrojTK, DatumRodjenja, MestoRodjenja, DatumIzdavanja, DatumVazenja) "
    "VALUES (1, 'Ana', 'Antic', 'T1', '2000-01-02', 1, '2020-05-06', '2030-05-06'), "
    "(2, 'Boban', 'Bobic', 'T2', NULL, 2, NULL, NULL)",
};

// A failed check inside a helper returns from the helper only, so the test itself goes on. Lookups
// are filled before onShow so the place combo boxes have items when the tab first shows, and the
// final check fixes the baseline of two rows that later counts start from.
void load(TabFixture& f, PlayerDetailsTab& tab)
{
    // exec returns the database error text, which is empty on success; QVERIFY2 prints the failing
    // statement.
    for (const char* sql : kData)
        QVERIFY2(f.testDb.exec(QLatin1String(sql)).isEmpty(), sql);
    QVERIFY(f.lookups.fillAll().ok);
    tab.onShow();
    QCOMPARE(tab.editor().rows().rowCount(), 2);
}

QLineEdit* edit(QWidget* tab, const QString& name)
{
    // Returns null when no line edit has that object name, and callers use the result without a
    // check.
    return tab->findChild<QLineEdit*>(name);
}

void click(QWidget* tab, const char* name)
{
    // Looks for QAbstractButton so that both push buttons and tool buttons, such as the date
    // "Pick" buttons, are found.
    auto* b = tab->findChild<QAbstractButton*>(QLatin1String(name));
    QVERIFY2(b, name);
    b->click();
}

void pickDate(TabFixture& f, QWidget* tab, const char* field, const QDate& d)
{
    // The date is queued before the click because the click opens the date dialog at once and
    // takes the queued value. For example, "EditDatumRodjenja" clicks "EditDatumRodjenjaPick".
    f.prompter.queueDate(d);
    click(tab, (QByteArray(field) + "Pick").constData());
}

// A new player with the three required texts and a birth date.
void typeNew(TabFixture& f, PlayerDetailsTab& tab, const QString& ime, const QString& prezime, const QString& tk,
             const QDate& born)
{
    // New has to come first so the typed texts go into a fresh record rather than the row on
    // screen.
    click(&tab, "BitBtnSviNovi");
    typeInto(edit(&tab, QStringLiteral("DBEditSviIme")), ime);
    typeInto(edit(&tab, QStringLiteral("DBEditSviPrezime")), prezime);
    typeInto(edit(&tab, QStringLiteral("DBEditBrojTK")), tk);
    // An invalid date skips the picker, which leaves the birth date empty for the missing-date
    // case.
    if (born.isValid())
        pickDate(f, &tab, "EditDatumRodjenja", born);
}
} // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows for the test of the
// same name.
class TestPlayerDetails : public QObject {
    Q_OBJECT
private slots:
    void missingInputWritesNothing_data();
    void missingInputWritesNothing();
    void namesakeAsksYesOrAbort_data();
    void namesakeAsksYesOrAbort();
    void likelyDuplicateAsks_data();
    void likelyDuplicateAsks();
    void datesFollowTheRow();
    void datesWrittenOnSave();
    void emptyPlaceItemWritesZero();
    void placeAddedElsewhereIsOfferedAtOnce();
    void failedSaveShowsTheDatabaseText();
    void searchFiltersTheList_data();
    void searchFiltersTheList();
    void searchKeepsAPendingPlayer();
};

void TestPlayerDetails::missingInputWritesNothing_data()
{
    // In these rows 1 gives the English messages and 0 the Serbian ones.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("empty"); // the field left empty
    QTest::addColumn<QString>("message");
    QTest::newRow("BrojTK") << 1 << "DBEditBrojTK" << "Fields with * are required !";
    QTest::newRow("BrojTK, Serbian") << 0 << "DBEditBrojTK" << "Polja oznacena sa * su obavezna !";
    QTest::newRow("Ime") << 1 << "DBEditSviIme" << "Fields with * are required !";
    QTest::newRow("Prezime blank") << 1 << "DBEditSviPrezime" << "Fields with * are required !";
    QTest::newRow("birth date") << 1 << "EditDatumRodjenja" << "Date of Birth is Empty";
    QTest::newRow("birth date, Serbian") << 0 << "EditDatumRodjenja" << "Datum Rodjenja Prazan";
}

void TestPlayerDetails::missingInputWritesNothing()
{
    QFETCH(int, language);
    QFETCH(QString, empty);
    QFETCH(QString, message);
    TabFixture f(QStringLiteral("pd_required"), language);
    REQUIRE_FIXTURE(f);
    PlayerDetailsTab tab(f.ctx);
    load(f, tab);
    // For the birth-date rows every text is filled and only the picker is skipped; every other row
    // enters a full player and then blanks one field.
    const bool noDate = empty == QLatin1String("EditDatumRodjenja");
    typeNew(f, tab, QStringLiteral("Ceca"), QStringLiteral("Cvetic"), QStringLiteral("T9"),
            noDate ? QDate() : QDate(2004, 4, 5));
    // The Prezime row types two spaces instead of nothing, so a surname of only spaces must also
    // count as missing.
    if (!noDate)
        typeInto(edit(&tab, empty), empty == QLatin1String("DBEditSviPrezime") ? QStringLiteral("  ") : QString());
    click(&tab, "BitBtnSviSacuvaj");
    // Exactly one message is shown, and the count stays at the two seeded players.
    QCOMPARE(f.prompter.texts(), QStringList{message});
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM igraci")), 2);
    // The loading indicator must be neither visible nor left nested, so validation fails before
    // any save starts.
    QVERIFY(!f.loading.isVisible());
    QCOMPARE(f.loading.depth(), 0);
    // The input stays on screen, still a new record.
    QCOMPARE(edit(&tab, QStringLiteral("DBEditSviIme"))->text(),
             empty == QLatin1String("DBEditSviIme") ? QString() : QStringLiteral("Ceca"));
    // Unlike an abort after a duplicate question, a validation failure keeps the record in Insert.
    QCOMPARE(tab.editor().state(), ui::RecordState::Insert);
}

void TestPlayerDetails::namesakeAsksYesOrAbort_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("players");
    // Yes stores a third player, while Abort leaves the two seeded ones.
    QTest::newRow("yes") << int(ui::Answer::Yes) << 3;
    QTest::newRow("abort") << int(ui::Answer::Abort) << 2;
}

void TestPlayerDetails::namesakeAsksYesOrAbort()
{
    QFETCH(int, answer);
    QFETCH(int, players);
    TabFixture f(QStringLiteral("pd_namesake"));
    REQUIRE_FIXTURE(f);
    PlayerDetailsTab tab(f.ctx);
    load(f, tab);
    // Name, surname and birth date match Ana (IgracID 1), and only the BrojTK (T7) differs.
    typeNew(f, tab, QStringLiteral("Ana"), QStringLiteral("Antic"), QStringLiteral("T7"), QDate(2000, 1, 2));
    f.prompter.queueAnswer(ui::Answer(answer));
    click(&tab, "BitBtnSviSacuvaj");
    QCOMPARE(f.prompter.shown().size(), 1);
    QCOMPARE(f.prompter.shown().at(0).text,
             QStringLiteral("Ovaj podatak vec postoji -- [Ime,Prezime,Datum] --        Nastavi sa unosom igraca?"));
    QCOMPARE(f.prompter.shown().at(0).buttons, ui::Buttons::YesAbort);
    // Lets queued events run after the answer before the table is counted.
    QCoreApplication::processEvents();
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM igraci")), players);
    // After Yes there are two rows for Ana on that date and after Abort only hers, hence players
    // minus one.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM igraci WHERE Ime = 'Ana' AND DatumRodjenja = '2000-01-02'")),
             players - 1);
    // Both answers end in Browse; Abort drops the new record instead of keeping it in Insert.
    QCOMPARE(tab.editor().state(), ui::RecordState::Browse);
    QVERIFY(!f.loading.isVisible());
    // After Yes the current key is the new row, and its BrojTK being T7 shows that the editor
    // moved to it rather than to Ana.
    if (players == 3)
        QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT BrojTK FROM igraci WHERE IgracID = %1")
                                     .arg(tab.editor().currentKey().toInt()))
                     .toString(),
                 QStringLiteral("T7"));
}

void TestPlayerDetails::likelyDuplicateAsks_data()
{
    QTest::addColumn<QString>("ime");
    QTest::addColumn<QString>("prezime");
    QTest::addColumn<QDate>("born");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("players");
    // Rows that ask are a swapped day and month (2000-02-01 against Ana's 2000-01-02) and a
    // surname with one letter doubled. A different year, or a different name on Ana's birth date,
    // saves with no question.
    QTest::newRow("day and month swapped, abort") << "Ana" << "Antic" << QDate(2000, 2, 1) << int(ui::Answer::Abort) << true << 2;
    QTest::newRow("a typing slip, yes") << "Ana" << "Anntic" << QDate(2000, 1, 2) << int(ui::Answer::Yes) << true << 3;
    QTest::newRow("another birth date: no question") << "Ana" << "Antic" << QDate(2001, 1, 2) << int(ui::Answer::Yes)
                                                     << false << 3;
    QTest::newRow("another name on the same day: no question")
        << "Petar" << "Peric" << QDate(2000, 1, 2) << int(ui::Answer::Yes) << false << 3;
}

void TestPlayerDetails::likelyDuplicateAsks()
{
    QFETCH(QString, ime);
    QFETCH(QString, prezime);
    QFETCH(QDate, born);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(int, players);
    TabFixture f(QStringLiteral("pd_likely"));
    REQUIRE_FIXTURE(f);
    PlayerDetailsTab tab(f.ctx);
    load(f, tab);
    typeNew(f, tab, ime, prezime, QStringLiteral("T8"), born);
    // An answer is queued only when a question is expected, so the unasked rows also check that
    // none is shown.
    if (asked)
        f.prompter.queueAnswer(ui::Answer(answer));
    click(&tab, "BitBtnSviSacuvaj");
    QCoreApplication::processEvents();
    if (asked) {
        QCOMPARE(f.prompter.shown().size(), 1);
        // Who the likely duplicate is: name, birth date, club and licence ("-" when none).
        QCOMPARE(f.prompter.shown().at(0).text,
                 QStringLiteral("This player may already be registered:\nAntic Ana, 02.01.2000, -, -\n\n"
                                "Continue entering the player?"));
        QCOMPARE(f.prompter.shown().at(0).buttons, ui::Buttons::YesAbort);
    } else {
        QCOMPARE(f.prompter.texts(), QStringList{});
    }
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM igraci")), players);
    // Every row ends in Browse, including the aborted one.
    QCOMPARE(tab.editor().state(), ui::RecordState::Browse);
}

void TestPlayerDetails::datesFollowTheRow()
{
    TabFixture f(QStringLiteral("pd_dates"));
    REQUIRE_FIXTURE(f);
    PlayerDetailsTab tab(f.ctx);
    load(f, tab);
    const QStringList dates{QStringLiteral("DatumRodjenja"), QStringLiteral("DatumIzdavanja"),
                            QStringLiteral("DatumVazenja")};
    // Moving to Ana fills all three date fields from her stored row.
    QVERIFY(tab.editor().moveToKey(1));
    for (const QString& d : dates)
        QVERIFY2(!tab.dateField(d)->text().isEmpty(), qPrintable(d));
    // Dates are shown in the locale with ui::shortDateFormat, not in the database's ISO form.
    QCOMPARE(tab.dateField(QStringLiteral("DatumRodjenja"))->text(), QLocale().toString(QDate(2000, 1, 2), ui::shortDateFormat()));
    // The next player has no dates: the fields empty, none keeps Ana's.
    QVERIFY(tab.editor().moveToKey(2));
    for (const QString& d : dates)
        QVERIFY2(tab.dateField(d)->text().isEmpty(), qPrintable(d));
    // The field cannot be typed into, so the picker is the only way to enter a date.
    QVERIFY(tab.dateField(QStringLiteral("DatumRodjenja"))->isReadOnly());
    // The dialog is preset with the field's date, today when it has none; Cancel changes nothing.
    QVERIFY(tab.editor().moveToKey(1));
    // No date is queued here, so the dialog is left without one and the field is expected to keep
    // its value.
    click(&tab, "EditDatumVazenjaPick");
    // The preset passed to the dialog is Ana's stored DatumVazenja.
    QCOMPARE(f.prompter.datePresets().last(), QDate(2030, 5, 6));
    QVERIFY(tab.editor().moveToKey(2));
    click(&tab, "EditDatumVazenjaPick");
    // Boban has no DatumVazenja, so the dialog is preset with today.
    QCOMPARE(f.prompter.datePresets().last(), QDate::currentDate());
    QVERIFY(tab.dateField(QStringLiteral("DatumVazenja"))->text().isEmpty());
}

void TestPlayerDetails::datesWrittenOnSave()
{
    TabFixture f(QStringLiteral("pd_datesave"));
    REQUIRE_FIXTURE(f);
    PlayerDetailsTab tab(f.ctx);
    load(f, tab);
    // Boban has no dates, so both picked dates are new values and DatumVazenja stays NULL.
    QVERIFY(tab.editor().moveToKey(2));
    pickDate(f, &tab, "EditDatumRodjenja", QDate(2001, 3, 4));
    pickDate(f, &tab, "EditDatumIzdavanja", QDate(2022, 2, 2));
    click(&tab, "BitBtnSviSacuvaj");
    // No message may appear; if one does, the joined texts show up in the failure output.
    QVERIFY2(f.prompter.shown().isEmpty(), qPrintable(f.prompter.texts().join(QLatin1Char('|'))));
    // IFNULL turns the untouched NULL DatumVazenja into "-", because CONCAT_WS would otherwise
    // skip it and the check could not tell it apart.
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT CONCAT_WS('/', DatumRodjenja, DatumIzdavanja, IFNULL(DatumVazenja, '-')) "
                                            "FROM igraci WHERE IgracID = 2"))
                 .toString(),
             QStringLiteral("2001-03-04/2022-02-02/-"));
    // The last caption shown by the loading indicator is the save text, and the indicator is
    // hidden again afterwards.
    QCOMPARE(f.loadingShows.texts.last(), QStringLiteral("Saving Players data"));
    QVERIFY(!f.loading.isVisible());
    // Ana's passport dates stay as stored when she is saved with other changes.
    QVERIFY(tab.editor().moveToKey(1));
    typeInto(edit(&tab, QStringLiteral("DBEditTelefon")), QStringLiteral("011/123"));
    click(&tab, "BitBtnSviSacuvaj");
    // Only the phone changes, while both of Ana's stored passport dates come back unchanged.
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT CONCAT_WS('/', Telefon, DatumIzdavanja, DatumVazenja) FROM igraci "
                                            "WHERE IgracID = 1"))
                 .toString(),
             QStringLiteral("011/123/2020-05-06/2030-05-06"));
}

void TestPlayerDetails::emptyPlaceItemWritesZero()
{
    TabFixture f(QStringLiteral("pd_place"));
    REQUIRE_FIXTURE(f);
    PlayerDetailsTab tab(f.ctx);
    load(f, tab);
    QVERIFY(tab.editor().moveToKey(1));
    auto* place = tab.findChild<QComboBox*>(QStringLiteral("DBLookupComboBoxMestoRodj"));
    // Ana's birthplace key 1 shows as Beograd.
    QCOMPARE(place->currentText(), QStringLiteral("Beograd"));
    // Item 0 is the empty entry, whose data is 0.
    QCOMPARE(place->itemData(0).toInt(), 0);
    place->setCurrentIndex(0);
    auto* living = tab.findChild<QComboBox*>(QStringLiteral("DBLookupComboBoxMestoStan"));
    living->setCurrentIndex(living->findText(QStringLiteral("Novi Sad")));
    click(&tab, "BitBtnSviSacuvaj");
    // The empty entry stores 0 and Novi Sad stores its key 2, giving "0/2".
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT CONCAT(MestoRodjenja, '/', MestoStanovanja) FROM igraci WHERE IgracID = 1"))
                 .toString(),
             QStringLiteral("0/2"));
    // The list shows the names of the places as stored now.
    QCOMPARE(tab.editor().currentValue(QStringLiteral("Mesto Stan")).toString(), QStringLiteral("Novi Sad"));
    // No place has key 0, so the list's birthplace column has no name to show.
    QVERIFY(tab.editor().currentValue(QStringLiteral("Mesto Rodj")).isNull());
}

void TestPlayerDetails::placeAddedElsewhereIsOfferedAtOnce()
{
    TabFixture f(QStringLiteral("pd_lookup"));
    REQUIRE_FIXTURE(f);
    PlayerDetailsTab tab(f.ctx);
    load(f, tab);
    QVERIFY(tab.editor().moveToKey(1));
    // What the code-list editor does after saving a place.
    f.testDb.exec(QStringLiteral("INSERT INTO mesta (MestoID, Naziv) VALUES (3, 'Nis')"));
    // Only the Places source is refilled, and the tab is not shown again.
    QVERIFY(f.lookups.refill(ui::LookupSource::Places).ok);
    // Both place boxes use the Places list, so each gets Nis=3; items gives "text=data" for each
    // entry, starting with the empty one.
    for (const char* name : {"DBLookupComboBoxMestoRodj", "DBLookupComboBoxMestoStan"}) {
        auto* box = tab.findChild<QComboBox*>(QLatin1String(name));
        QCOMPARE(items(box), (QStringList{QStringLiteral("=0"), QStringLiteral("Beograd=1"), QStringLiteral("Novi Sad=2"),
                                          QStringLiteral("Nis=3")}));
    }
    // The shown player keeps his place.
    QCOMPARE(tab.findChild<QComboBox*>(QStringLiteral("DBLookupComboBoxMestoRodj"))->currentText(), QStringLiteral("Beograd"));
}

void TestPlayerDetails::failedSaveShowsTheDatabaseText()
{
    TabFixture f(QStringLiteral("pd_fail"));
    REQUIRE_FIXTURE(f);
    PlayerDetailsTab tab(f.ctx);
    load(f, tab);
    // exec returns an empty text on success; the CHECK makes the database refuse BrojTK 'BAD' and
    // name the constraint in its error.
    QVERIFY(f.testDb.exec(QStringLiteral("ALTER TABLE igraci ADD CONSTRAINT no_bad CHECK (BrojTK <> 'BAD')")).isEmpty());
    QVERIFY(tab.editor().moveToKey(1));
    typeInto(edit(&tab, QStringLiteral("DBEditBrojTK")), QStringLiteral("BAD"));
    click(&tab, "BitBtnSviSacuvaj");
    QCOMPARE(f.prompter.shown().size(), 1);
    // The message carries the database's own text, found here by the constraint name no_bad.
    QVERIFY2(f.prompter.shown().at(0).text.contains(QStringLiteral("no_bad")), qPrintable(f.prompter.shown().at(0).text));
    // After the failure the typed value stays, the record stays in Edit and the stored BrojTK is
    // still T1.
    QCOMPARE(edit(&tab, QStringLiteral("DBEditBrojTK"))->text(), QStringLiteral("BAD"));
    QCOMPARE(tab.editor().state(), ui::RecordState::Edit);
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT BrojTK FROM igraci WHERE IgracID = 1")).toString(), QStringLiteral("T1"));
    QVERIFY(!f.loading.isVisible());
}

void TestPlayerDetails::searchFiltersTheList_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("rows");
    // "a" matches Ana and also Boban, where it sits in the middle, and "bob" matches Boban. So the
    // filter looks for the text anywhere in the name and ignores case.
    QTest::newRow("both empty") << "" << "" << 2;
    QTest::newRow("a in the first name") << "a" << "" << 2;
    QTest::newRow("bob") << "bob" << "" << 1;
    QTest::newRow("last name") << "" << "Antic" << 1;
    QTest::newRow("nobody") << "x" << "" << 0;
}

void TestPlayerDetails::searchFiltersTheList()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, rows);
    TabFixture f(QStringLiteral("pd_search"));
    REQUIRE_FIXTURE(f);
    PlayerDetailsTab tab(f.ctx);
    load(f, tab);
    // Setting the text is enough to filter; no button is clicked.
    edit(&tab, QStringLiteral("EditSviIgraciIme"))->setText(first);
    edit(&tab, QStringLiteral("EditSviIgraciPrezime"))->setText(last);
    QCOMPARE(tab.editor().rows().rowCount(), rows);
    QVERIFY(tab.englishGrid()->isVisibleTo(&tab));
    // The English grid is the visible one, while the Serbian grid holds the same columns under
    // Serbian headers.
    QCOMPARE(tab.englishGrid()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Given Name"));
    QCOMPARE(tab.serbianGrid()->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Datum Rodjenja"));
    // The tester checks the filtered model at once and on any signal the model emits afterwards.
    QAbstractItemModelTester tester(tab.englishGrid()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void TestPlayerDetails::searchKeepsAPendingPlayer()
{
    TabFixture f(QStringLiteral("pd_search_pending"));
    REQUIRE_FIXTURE(f);
    PlayerDetailsTab tab(f.ctx);
    load(f, tab);
    typeNew(f, tab, QStringLiteral("Ceca"), QStringLiteral("Cvetic"), QStringLiteral("T9"), QDate(2004, 4, 5));
    // Typing a search while a new player is on screen saves him first, as moving off him does.
    edit(&tab, QStringLiteral("EditSviIgraciPrezime"))->setText(QStringLiteral("Cvetic"));
    // The pending player is stored once, before the filter is applied.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM igraci WHERE Prezime = 'Cvetic'")), 1);
    // The filter on Cvetic then lists only the player just saved.
    QCOMPARE(tab.editor().rows().rowCount(), 1);
    QCOMPARE(tab.editor().state(), ui::RecordState::Browse);
}

QTEST_MAIN(TestPlayerDetails)
#include "test_playerdetails.moc"
