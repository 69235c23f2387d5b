// The player panel's three sub-tabs against a real database: season registrations, medical
// examinations and transfers, each write followed by the registry list and its signals.
#include "../registry/tabfixture.h"

#include "core/eligibility.h"
#include "players/medicalpage.h"
#include "players/playerlistmodel.h"
#include "players/playerstab.h"
#include "players/statuspage.h"
#include "players/transferdialog.h"
#include "players/transferpage.h"
#include "ui/pagecontrol.h"
#include "ui/recordset.h"
#include "ui/recordtable.h"
#include "ui/savefailure.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace dz;
using namespace dz::test;

namespace {
// Two leagues; Alfa plays in both, Beta only in the first; U16 belongs to the first league, U18
// and U20 to the second. Ana Antic is registered once this season (foreign, Beta, U16), Bora Boric
// not at all.
const char* kFederation[] = {
    "INSERT INTO liga (Ime, Skracenica) VALUES ('Prva', 'PL'), ('Druga', 'DL')",
    "INSERT INTO timovi (Naziv) VALUES ('Alfa'), ('Beta')",
    "INSERT INTO timovi_liga_veza (IdTim, IdLiga) VALUES (1, 1), (1, 2), (2, 1)",
    "INSERT INTO selekcije (Naziv, Skracenica, Liga, OgranicenjeGodine_OD, OgranicenjeGodine_DO, Redosled) VALUES "
    "('Kadeti', 'U16', 1, 14, 16, 1), ('Juniori', 'U18', 2, 16, 18, 2), ('Mladi', 'U20', 2, 18, 20, 3)",
    "INSERT INTO pozicije (Naziv, Skracenica) VALUES ('Napad', 'N'), ('Odbrana', 'O')",
    "INSERT INTO igraci (Ime, Prezime, DatumRodjenja) VALUES ('Ana', 'Antic', '2009-05-01'), "
    "('Bora', 'Boric', '2008-03-03')",
    "INSERT INTO igracistatus (IgracID, SezonaID, IdTima, Liga, IdSelekcije, Broj, Pozicija, Stranac, Aktivan, "
    "Suspendovan, PolisaOsiguranja, SuspendDo) VALUES (1, 1, 2, 1, 1, '9', 'O', 1, 1, 0, 1, '2020-02-02')",
};

const QString kToday = QDate::currentDate().toString(Qt::ISODate);

// Wraps a PlayersTab together with a spy on its listLoaded signal. The constructor starts the
// first registry load, so each test calls loaded() before it touches any widget.
struct Players {
    // Members are built in declaration order (fixture, tab, spy), so the spy attaches to a tab
    // that already exists; declaring spy before tab would connect it to an unbuilt object.
    explicit Players(TabFixture& f) : fixture(f), tab(f.ctx), spy(&tab, &PlayersTab::listLoaded)
    {
        // User id 7 comes back as IzmenaKorID in every row the tests expect to be written.
        f.session.mg_userid = 7;
        tab.resize(1300, 800);
        // Starts the first read of the registry list; the spy already exists, so that emission is
        // not missed.
        tab.onSeasonChanged();
    }
    // Returns true once a listLoaded has arrived and the tab is no longer loading, giving up after
    // 10 seconds per wait. Clearing the spy at the end makes each call consume the emissions it
    // saw, so the next call waits for a new read.
    bool loaded()
    {
        // An emission already caught since the last clear counts, so there is no waiting for it.
        if (spy.isEmpty() && !spy.wait(10000))
            return false;
        // A read started after the counted emission is still running; keep waiting until it too
        // reports.
        while (tab.loading())
            if (!spy.wait(10000))
                return false;
        spy.clear();
        return true;
    }
    // Linear search on the Ime column; the first matching row wins, and -1 means no such player.
    int rowOf(const QString& first) const
    {
        for (int r = 0; r < tab.model()->rowCount(); ++r)
            if (tab.model()->value(r, QStringLiteral("Ime")).toString() == first)
                return r;
        return -1;
    }
    // Selects the row in the view and also calls the tab's own selectRow; after this the sub-page
    // widgets show that player's data, as the tests then check.
    void choose(const QString& first)
    {
        const int row = rowOf(first);
        tab.playerGrid()->selectRow(row);
        tab.selectRow(row);
    }
    // Looks the widget up by object name among all of the tab's descendants; a missing name logs a
    // warning and returns null, so a renamed widget is reported before the null is used.
    template <class T> T* w(const char* name) const
    {
        T* found = tab.findChild<T*>(QLatin1String(name));
        if (!found)
            qWarning("no widget %s", name);
        return found;
    }
    QPushButton* button(const char* name) const { return w<QPushButton>(name); }
    // The registry list's signals of a player's first row.
    eligibility::Signals signalsOf(const QString& first) const
    {
        return eligibility::evaluate(tab.model()->input(rowOf(first)), QDateTime::currentDateTime(),
                                     fixture.session.mg_SezonaGodPocetak, 1);
    }
    // Opens the transfer dialog with the Enter button; `fill` types into it before OK. A dialog
    // still open after OK is closed with its close box; returns whether it was.
    bool enterTransfer(const std::function<void(TransferDialog&)>& fill = {})
    {
        TransferDialog* dialog = tab.transferDialog();
        bool stayed = false;
        QTimer::singleShot(0, dialog, [dialog, fill, &stayed] {
            if (fill)
                fill(*dialog);
            dialog->okButton()->click();
            // After a failed save the dialog is still visible (see databaseErrorOnEnter);
            // rejecting it ends the dialog so the click can return.
            stayed = dialog->isVisible();
            if (stayed)
                dialog->reject();
        });
        w<QPushButton>("ButtUnosTransfer")->click();
        return stayed;
    }

    TabFixture& fixture;
    PlayersTab tab;
    QSignalSpy spy;
};

// exec returns the error text, which is empty on success, so the first failing statement stops the
// seeding. The lookup caches are filled only after all rows exist.
bool setUp(TabFixture& f)
{
    for (const char* sql : kFederation)
        if (!f.testDb.exec(QLatin1String(sql)).isEmpty())
            return false;
    return f.lookups.fillAll().ok;
}

// setCurrentIndex on its own does not emit activated, because Qt emits that signal only for user
// choices; emitting it here runs the same handler a real pick would. If the text is not in the
// box, both calls use -1.
void pick(QComboBox* box, const QString& text)
{
    box->setCurrentIndex(box->findText(text));
    emit box->activated(box->currentIndex());
}

void setLineText(QLineEdit* edit, const QString& text)
{
    typeInto(edit, text);
}
} // namespace

// Each test slot opens its own TabFixture on a named database and seeds it through setUp; each
// _data slot supplies rows for the slot of the same name.
class TestRegistration : public QObject {
    Q_OBJECT
private slots:
    // Sets the default locale for the whole run before any widget is created.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void statusEnterWritesItsColumns_data();
    void statusEnterWritesItsColumns();
    void statusModifyLeavesForeignAndSeason();
    void missingChoiceStops_data();
    void missingChoiceStops();
    void leagueChangeKeepsTheClubWherePlaying_data();
    void leagueChangeKeepsTheClubWherePlaying();
    void suspensionDateShownWhileSuspended();
    void changedElsewhereKeepsTheInput();
    void medicalEnter_data();
    void medicalEnter();
    void earlierSeasonExaminationDrivesTheSignal();
    void medicalDatesEditedInPlace_data();
    void medicalDatesEditedInPlace();
    void transferDirectionDecidesTheSignal_data();
    void transferDirectionDecidesTheSignal();
    void transferDialogKeepsItsFields();
    void databaseErrorOnEnter_data();
    void databaseErrorOnEnter();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
};

// The stored column joins the fields with '|' in the order of the CONCAT_WS select. In the first
// row: player 1, season 1, club 1 (Alfa), league 1, selection 1, number '', position N, today,
// note, active 1, suspended 0, non-null number 1, foreign 0, user 7, 2025-03-01, insurance 1.
void TestRegistration::statusEnterWritesItsColumns_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("suspended");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("stored");
    // SuspendDo is the picker's date also while the player is not suspended.
    QTest::newRow("empty number, not suspended")
        << "" << false << "N"
        << QStringLiteral("1|1|1|1|1||N|%1|note|1|0|1|0|7|2025-03-01|1").arg(kToday);
    // Here active stays 1 because the loaded registration was active and the test leaves that box
    // alone; insurance is 0 because it is set to !suspended.
    QTest::newRow("number, suspended, typed position")
        << "23" << true << "Golman"
        << QStringLiteral("1|1|1|1|1|23|Golman|%1|note|1|1|1|0|7|2025-03-01|0").arg(kToday);
}

void TestRegistration::statusEnterWritesItsColumns()
{
    QFETCH(QString, number);
    QFETCH(bool, suspended);
    QFETCH(QString, position);
    QFETCH(QString, stored);
    TabFixture f(QStringLiteral("reg_enter"));
    REQUIRE_FIXTURE(f)
    QVERIFY(setUp(f));
    Players p(f);
    QVERIFY(p.loaded());
    p.choose(QStringLiteral("Ana"));
    // The loaded registration fills the boxes; Enter adds a second one in the same season.
    QCOMPARE(p.w<QComboBox>("CBoxTimovi")->currentText(), QStringLiteral("Beta"));
    QCOMPARE(p.w<QLineEdit>("EBrojDresa")->text(), QStringLiteral("9"));
    // Alfa is club 1 and plays in league 1, so the league and selection stay valid.
    p.w<QComboBox>("CBoxTimovi")->setCurrentIndex(p.w<QComboBox>("CBoxTimovi")->findText(QStringLiteral("Alfa")));
    setLineText(p.w<QLineEdit>("EBrojDresa"), number);
    p.w<QComboBox>("CBoxPozSkraceno")->setEditText(position);
    setLineText(p.w<QLineEdit>("ENapomenaStatus"), QStringLiteral("note"));
    // The new row stores foreign as 0, unlike the seeded row.
    p.w<QCheckBox>("CheckBoxStranac")->setChecked(false);
    // click() is used so that the suspension handler runs; it proposes today's date, which is why
    // the date is set only afterwards.
    if (suspended)
        p.w<QCheckBox>("CheckBoxSuspendovan")->click();
    if (!suspended)
        p.w<QCheckBox>("CheckBoxAktivan")->setChecked(true);
    p.w<QCheckBox>("CheckBoxPolisa")->setChecked(!suspended);
    // Set after the suspension click so that 2025-03-01 reaches both rows. In the first row it
    // shows that SuspendDo is written even when the player is not suspended.
    p.w<QDateEdit>("DateSuspendDo")->setDate(QDate(2025, 3, 1));
    p.button("ButtUnosStatus")->click();
    // No message may have been shown; on failure the shown texts are printed.
    QVERIFY2(f.prompter.shown().isEmpty(), qPrintable(f.prompter.texts().join('|')));
    // The seeded registration plus the one just entered.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM igracistatus WHERE IgracID = 1 AND SezonaID = 1")), 2);
    // Id 2 is the entered row; the seeded row is Id 1. CONCAT_WS skips NULLs, so a NULL Broj would
    // drop a field, and the 12th field shows 1 only for a non-NULL Broj. The empty-number row
    // therefore proves that an empty string was stored.
    QCOMPARE(f.testDb.scalar(QStringLiteral(
                 "SELECT CONCAT_WS('|', IgracID, SezonaID, IdTima, Liga, IdSelekcije, Broj, Pozicija, Datum, "
                 "Napomena, Aktivan, Suspendovan, IFNULL(Broj IS NOT NULL, 'null'), Stranac, IzmenaKorID, "
                 "SuspendDo, PolisaOsiguranja) FROM igracistatus WHERE Id = 2"))
                 .toString(),
             stored);
    // The registry list is read again with both registrations, the same player's row current.
    QVERIFY(p.loaded());
    // Ana has two rows and Bora one.
    QCOMPARE(p.tab.model()->rowCount(), 3);
    // After the reread the current row still belongs to player 1.
    QCOMPARE(p.tab.model()->igracId(p.tab.playerGrid()->currentIndex().row()), 1);
    QCOMPARE(p.tab.statusPage()->table()->model()->rowCount(), 2);
    // The written registration is loaded again, its number as stored.
    QCOMPARE(p.tab.statusPage()->table()->currentKey().toInt(), 2);
    QCOMPARE(p.w<QLineEdit>("EBrojDresa")->text(), number);
    QCOMPARE(p.w<QCheckBox>("CheckBoxSuspendovan")->isChecked(), suspended);
}

// Modify updates the one seeded row in place. It keeps the stored season although the session now
// says 5, and it keeps foreign = 1 although the box is unchecked.
void TestRegistration::statusModifyLeavesForeignAndSeason()
{
    TabFixture f(QStringLiteral("reg_modify"));
    REQUIRE_FIXTURE(f)
    QVERIFY(setUp(f));
    Players p(f);
    QVERIFY(p.loaded());
    p.choose(QStringLiteral("Ana"));
    // A loaded registration is what enables Modify.
    QVERIFY(p.w<QPushButton>("ButtPrepravkaStatus")->isEnabled());
    p.w<QComboBox>("CBoxTimovi")->setCurrentIndex(p.w<QComboBox>("CBoxTimovi")->findText(QStringLiteral("Alfa")));
    setLineText(p.w<QLineEdit>("EBrojDresa"), QString());
    p.w<QCheckBox>("CheckBoxStranac")->setChecked(false);
    p.w<QCheckBox>("CheckBoxAktivan")->setChecked(false);
    // The expected row shows that index 1 stores position N.
    p.w<QComboBox>("CBoxPozSkraceno")->setCurrentIndex(1);
    f.session.mg_SezonaID = 5; // the season is not written by Modify
    p.button("ButtPrepravkaStatus")->click();
    QVERIFY2(f.prompter.shown().isEmpty(), qPrintable(f.prompter.texts().join('|')));
    // The table still holds a single row, so the scalar reads the modified one. Expected: club 1,
    // empty number, N, active 0, foreign still 1, today, user 7.
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT CONCAT_WS('|', IgracID, SezonaID, IdTima, Liga, IdSelekcije, "
                                            "Broj, Pozicija, Aktivan, Stranac, Datum, IzmenaKorID) FROM igracistatus"))
                 .toString(),
             QStringLiteral("1|1|1|1|1||N|0|1|%1|7").arg(kToday));
    QVERIFY(p.loaded());
}

// Language 1 gives English texts and 0 Serbian. Enter reports one general required-fields text,
// while Modify names the empty box.
void TestRegistration::missingChoiceStops_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("enter, club, en") << "ButtUnosStatus" << "CBoxTimovi" << 1 << "Fields with * are required !";
    QTest::newRow("enter, selection, sr") << "ButtUnosStatus" << "CBoxSelekcijeSkracenoIgraci" << 0
                                          << "Polja oznacena sa * su obavezna !";
    QTest::newRow("modify, club, en") << "ButtPrepravkaStatus" << "CBoxTimovi" << 1
                                      << "Nothing is chosen in \"Team where play\".";
    QTest::newRow("modify, club, sr") << "ButtPrepravkaStatus" << "CBoxTimovi" << 0
                                      << "Nije izabrano polje \"Tim za koga Igra\".";
    QTest::newRow("modify, league, en") << "ButtPrepravkaStatus" << "ComboBoxLigaSkraceno" << 1
                                        << "Nothing is chosen in \"League\".";
    QTest::newRow("modify, selection, sr") << "ButtPrepravkaStatus" << "CBoxSelekcijeSkracenoIgraci" << 0
                                           << "Nije izabrano polje \"Selkcija\".";
}

void TestRegistration::missingChoiceStops()
{
    QFETCH(QString, button);
    QFETCH(QString, box);
    QFETCH(int, language);
    QFETCH(QString, message);
    // The second argument selects the message language.
    TabFixture f(QStringLiteral("reg_missing"), language);
    REQUIRE_FIXTURE(f)
    QVERIFY(setUp(f));
    Players p(f);
    QVERIFY(p.loaded());
    p.choose(QStringLiteral("Ana"));
    // The typed number must still be in the box after the refusal.
    setLineText(p.w<QLineEdit>("EBrojDresa"), QStringLiteral("44"));
    // Index -1 clears the choice without emitting activated, so the other boxes are not
    // refiltered.
    p.tab.findChild<QComboBox*>(box)->setCurrentIndex(-1);
    p.tab.findChild<QPushButton*>(button)->click();
    QCOMPARE(f.prompter.texts(), QStringList{message});
    // GROUP_CONCAT over all rows is still just "9": nothing was inserted and the seeded number did
    // not change.
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT GROUP_CONCAT(Broj) FROM igracistatus")).toString(),
             QStringLiteral("9"));
    QCOMPARE(p.w<QLineEdit>("EBrojDresa")->text(), QStringLiteral("44"));
}

// Alfa plays in both leagues and Beta only in the first. After switching to DL, Alfa stays chosen
// while Beta is dropped and the box shows nothing.
void TestRegistration::leagueChangeKeepsTheClubWherePlaying_data()
{
    QTest::addColumn<QString>("club");
    QTest::addColumn<QString>("kept");
    QTest::newRow("plays in the new league") << "Alfa" << "Alfa";
    QTest::newRow("does not play there") << "Beta" << "";
}

void TestRegistration::leagueChangeKeepsTheClubWherePlaying()
{
    QFETCH(QString, club);
    QFETCH(QString, kept);
    TabFixture f(QStringLiteral("reg_league"));
    REQUIRE_FIXTURE(f)
    QVERIFY(setUp(f));
    Players p(f);
    QVERIFY(p.loaded());
    // Bora has no registration this season, so the boxes start unfiltered.
    p.choose(QStringLiteral("Bora"));
    auto* clubs = p.w<QComboBox>("CBoxTimovi");
    auto* selections = p.w<QComboBox>("CBoxSelekcijeSkracenoIgraci");
    // With the first league never changed: every club and every selection.
    QCOMPARE(items(clubs), (QStringList{"Alfa=1", "Beta=2"}));
    QCOMPARE(items(selections), (QStringList{"U16=1", "U18=2", "U20=3"}));
    clubs->setCurrentIndex(clubs->findText(club));
    // U18 belongs to league 2, so this choice survives the switch to DL.
    selections->setCurrentIndex(selections->findText(QStringLiteral("U18")));
    // Goes through activated, which is what refilters the clubs and selections.
    pick(p.w<QComboBox>("ComboBoxLigaSkraceno"), QStringLiteral("DL"));
    QCOMPARE(items(clubs), (QStringList{"Alfa=1"}));
    QCOMPARE(clubs->currentText(), kept);
    QCOMPARE(items(selections), (QStringList{"U18=2", "U20=3"}));
    QCOMPARE(selections->currentText(), QStringLiteral("U18"));
    // Back in the first league the selection is not among its own: no choice.
    pick(p.w<QComboBox>("ComboBoxLigaSkraceno"), QStringLiteral("PL"));
    // U16 is the only selection of league 1.
    QCOMPARE(items(selections), QStringList{"U16=1"});
    QCOMPARE(selections->currentIndex(), -1);
    QVERIFY(f.prompter.shown().isEmpty());
}

// The suspension date and its label are visible only while the suspended box is checked. Each
// click that checks the box proposes today's date.
void TestRegistration::suspensionDateShownWhileSuspended()
{
    TabFixture f(QStringLiteral("reg_suspend"));
    REQUIRE_FIXTURE(f)
    QVERIFY(setUp(f));
    Players p(f);
    QVERIFY(p.loaded());
    p.choose(QStringLiteral("Bora"));
    auto* picker = p.w<QDateEdit>("DateSuspendDo");
    // A player with no registration starts unsuspended, so the picker is hidden.
    QVERIFY(picker->isHidden());
    // An old date lets the check below prove that the click replaced it.
    picker->setDate(QDate(2020, 1, 1));
    p.w<QCheckBox>("CheckBoxSuspendovan")->click();
    QVERIFY(!picker->isHidden() && !p.w<QLabel>("LabSuspendDo")->isHidden());
    QCOMPARE(picker->date(), QDate::currentDate()); // a click proposes today
    p.w<QCheckBox>("CheckBoxSuspendovan")->click();
    QVERIFY(picker->isHidden() && p.w<QLabel>("LabSuspendDo")->isHidden());
}

// The direct UPDATE stands for another user changing the row after it was loaded. The first Modify
// is refused with the changed-elsewhere text and keeps the typed value; the second one writes it.
void TestRegistration::changedElsewhereKeepsTheInput()
{
    TabFixture f(QStringLiteral("reg_changed"));
    REQUIRE_FIXTURE(f)
    QVERIFY(setUp(f));
    Players p(f);
    QVERIFY(p.loaded());
    p.choose(QStringLiteral("Ana"));
    // exec returns an empty string on success.
    QCOMPARE(f.testDb.exec(QStringLiteral("UPDATE igracistatus SET Broj = '77' WHERE Id = 1")), QString());
    setLineText(p.w<QLineEdit>("EBrojDresa"), QStringLiteral("10"));
    p.button("ButtPrepravkaStatus")->click();
    QCOMPARE(f.prompter.texts(), QStringList{ui::changedElsewhereText(f.session)});
    // The refused save left the other user's value in place.
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT Broj FROM igracistatus")).toString(), QStringLiteral("77"));
    QCOMPARE(p.w<QLineEdit>("EBrojDresa")->text(), QStringLiteral("10"));
    // Saving again overwrites knowingly.
    p.button("ButtPrepravkaStatus")->click();
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT Broj FROM igracistatus")).toString(), QStringLiteral("10"));
    QVERIFY(p.loaded());
}

// The medical page is run once with Serbian texts and once with English texts.
void TestRegistration::medicalEnter_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("serbian") << 0;
    QTest::newRow("english") << 1;
}

void TestRegistration::medicalEnter()
{
    QFETCH(int, language);
    {
        TabFixture f(QStringLiteral("reg_medical"), language);
        REQUIRE_FIXTURE(f)
        QVERIFY(setUp(f));
        Players p(f);
        QVERIFY(p.loaded());
        p.choose(QStringLiteral("Ana"));
        // After the reset the pickers show nothing: Enter asks for dates instead of storing unseen ones.
        auto* from = p.w<QDateEdit>("DateVaziOd");
        auto* until = p.w<QDateEdit>("DateVaziDo");
        // After the player is chosen, the pickers display no date.
        QCOMPARE(from->text().trimmed(), QString());
        p.button("ButtUnosLekarski")->click();
        QCOMPARE(f.prompter.texts(), QStringList{language == 0 ? "Izaberite datume Vazi Od i Vazi Do"
                                                               : "Pick the Valid from and Valid until dates"});
        // The refused Enter stored no examination.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM lekarskipregledi")), 0);
        f.prompter.clear();
        // Unchecked first, so the check below proves that setting the from-date checks the box
        // again.
        p.w<QCheckBox>("CheckBoxSposoban")->setChecked(false);
        // The until-date follows six months later, clamped to the month's end: 31 Aug 2025 gives
        // 28 Feb 2026.
        from->setDate(QDate(2025, 8, 31));
        QCOMPARE(until->date(), QDate(2026, 2, 28));
        // The picker shows dd.MM.yyyy, not the UK default locale's format.
        QCOMPARE(until->text(), QStringLiteral("28.02.2026"));
        QVERIFY(p.w<QCheckBox>("CheckBoxSposoban")->isChecked());
        setLineText(p.w<QLineEdit>("ENapomenaLekarski"), QStringLiteral("ok"));
        p.button("ButtUnosLekarski")->click();
        QVERIFY2(f.prompter.shown().isEmpty(), qPrintable(f.prompter.texts().join('|')));
        // Datum and IzmenaDatum are both today; the season is 1 and the user is 7.
        QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT CONCAT_WS('|', IgracID, Datum, Sposoban, Napomena, VaziOd, "
                                                "VaziDo, IzmenaKorID, SezonaID, IzmenaDatum) FROM lekarskipregledi"))
                     .toString(),
                 QStringLiteral("1|%1|1|ok|2025-08-31|2026-02-28|7|1|%1").arg(kToday));
        QVERIFY(p.loaded());
        // The cover frame hides once the player has an examination this season;
        // earlierSeasonExaminationDrivesTheSignal shows it visible when there is none.
        QVERIFY(p.w<QFrame>("PanLekarskiCover")->isHidden());
        // The label shows the new examination's id, 1.
        QCOMPARE(p.w<QLabel>("LabLekarskiID")->text(), QStringLiteral("1"));
        // Modify writes the loaded examination again, moved into the season now current.
        p.w<QCheckBox>("CheckBoxSposoban")->setChecked(false);
        f.session.mg_SezonaID = 1;
        p.button("ButtPrepravkaLekarski")->click();
        // The only row now has Sposoban 0.
        QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT Sposoban FROM lekarskipregledi")).toInt(), 0);
        QVERIFY(p.loaded());
        // After the reread the registry list carries the modified value.
        QCOMPARE(p.tab.model()->value(p.rowOf(QStringLiteral("Ana")), QStringLiteral("Sposoban")).toInt(), 0);
    }
}

// The examination belongs to season 0, so the medical page for season 1 lists nothing and keeps
// its cover. The eligibility signal is still OK because it is computed from the registry list's
// input.
void TestRegistration::earlierSeasonExaminationDrivesTheSignal()
{
    TabFixture f(QStringLiteral("reg_earlier"));
    REQUIRE_FIXTURE(f)
    QVERIFY(setUp(f));
    // A period from ten days before today to ten days after keeps the examination valid on
    // whatever day the test runs.
    const QString around = QStringLiteral("INSERT INTO lekarskipregledi (IgracID, SezonaID, Sposoban, VaziOd, VaziDo) "
                                          "VALUES (1, 0, 1, CURDATE() - INTERVAL 10 DAY, CURDATE() + INTERVAL 10 DAY)");
    QCOMPARE(f.testDb.exec(around), QString());
    Players p(f);
    QVERIFY(p.loaded());
    p.choose(QStringLiteral("Ana"));
    QCOMPARE(p.tab.medicalPage()->table()->model()->rowCount(), 0);
    QVERIFY(!p.w<QFrame>("PanLekarskiCover")->isHidden());
    QCOMPARE(p.signalsOf(QStringLiteral("Ana")).medical.text, QStringLiteral("OK"));
}

// In both rows the edited date is written.
void TestRegistration::medicalDatesEditedInPlace_data()
{
    QTest::addColumn<bool>("chooseAnotherPlayer");
    QTest::newRow("leaving the date column") << false;
    // The user picks another player straight from the registry list: the edited date is not lost.
    QTest::newRow("choosing another player") << true;
}

// The date delegate's editor must commit its value when the cell loses focus, whether the user
// moves to another column or picks another player.
void TestRegistration::medicalDatesEditedInPlace()
{
    QFETCH(bool, chooseAnotherPlayer);
    TabFixture f(QStringLiteral("reg_inplace"));
    REQUIRE_FIXTURE(f)
    QVERIFY(setUp(f));
    QCOMPARE(f.testDb.exec(QStringLiteral("INSERT INTO lekarskipregledi (IgracID, SezonaID, Sposoban, VaziOd, VaziDo) "
                                          "VALUES (1, 1, 1, '2025-01-01', '2025-06-30')")),
             QString());
    Players p(f);
    QVERIFY(p.loaded());
    // The editor geometry and the cell rectangles are only meaningful in a shown, exposed window.
    p.tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.tab));
    p.choose(QStringLiteral("Ana"));
    // Sub-tab 1 is the medical page, as in deleteAsksFirst.
    p.tab.subTabs()->setCurrentIndex(1);
    QTableView* grid = p.tab.medicalPage()->grid();
    // Column 4 holds VaziDo, checked below as 2025-06-30.
    grid->setCurrentIndex(grid->model()->index(0, 4));
    grid->edit(grid->currentIndex());
    // The open editor is a QDateEdit child of the grid.
    auto* cell = grid->findChild<QDateEdit*>();
    QVERIFY(cell);
    QCOMPARE(cell->date(), QDate(2025, 6, 30));
    const QRect rect = grid->visualRect(grid->currentIndex());
    // The editor sits 2 pixels inside the cell's top-left corner.
    QCOMPARE(cell->geometry().topLeft(), rect.topLeft() + QPoint(2, 2));
    cell->setDate(QDate(2025, 7, 31));
    if (chooseAnotherPlayer)
        p.choose(QStringLiteral("Bora"));
    else
        grid->setCurrentIndex(grid->model()->index(0, 5)); // leaving the date column writes the row
    // The table has one examination, so the scalar reads the edited one.
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT VaziDo FROM lekarskipregledi")).toDate(), QDate(2025, 7, 31));
    QVERIFY(f.prompter.shown().isEmpty());
    QVERIFY(p.loaded());
}

// One transfer is entered for each element, in order, with true meaning outgoing. The last
// transfer decides the signal: ERR after an outgoing one, OK after an incoming one, even one
// entered after an outgoing transfer.
void TestRegistration::transferDirectionDecidesTheSignal_data()
{
    QTest::addColumn<QList<bool>>("outgoing");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("hint");
    QTest::newRow("outgoing") << QList<bool>{true} << "ERR"
                              << " ------------- Igrac  NEMOZE da igra u ALDA Ligi  od - do ------------- ";
    QTest::newRow("incoming") << QList<bool>{false} << "OK"
                              << " ------------- Igrac  MOZE da igra u ALDA Ligi  od - do ------------- ";
    QTest::newRow("newer incoming after outgoing") << QList<bool>{true, false} << "OK"
                                                   << " ------------- Igrac  MOZE da igra u ALDA Ligi  od - do "
                                                      "------------- ";
}

void TestRegistration::transferDirectionDecidesTheSignal()
{
    QFETCH(QList<bool>, outgoing);
    QFETCH(QString, signal);
    QFETCH(QString, hint);
    TabFixture f(QStringLiteral("reg_transfer"));
    REQUIRE_FIXTURE(f)
    QVERIFY(setUp(f));
    Players p(f);
    QVERIFY(p.loaded());
    p.choose(QStringLiteral("Ana"));
    // The cover frame is visible while the player has no transfer.
    QVERIFY(!p.w<QFrame>("PanTransferCover")->isHidden());
    for (bool out : outgoing) {
        // A period around today; the until-date follows six months after the from-date.
        p.w<QDateEdit>("DateTransfOd")->setDate(QDate::currentDate().addDays(-3));
        QCOMPARE(p.w<QDateEdit>("DateTransfDo")->date(), QDate::currentDate().addDays(-3).addMonths(6));
        // The checkbox decides the direction written for this transfer.
        p.w<QCheckBox>("CheckBoxOdlazniTransfer")->setChecked(out);
        p.enterTransfer([](TransferDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("EImeKluba"))->setText(QStringLiteral("Gama"));
        });
        QVERIFY2(f.prompter.shown().isEmpty(), qPrintable(f.prompter.texts().join('|')));
        // Each saved transfer rereads the registry list, so loaded() is needed before the next
        // entry.
        QVERIFY(p.loaded());
    }
    // One row per entry, all for player 1 in season 1 by user 7.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM transferigraca WHERE IgracID = 1 AND SezonaID = 1 AND "
                                    "IzmenaKorID = 7 AND Klub = 'Gama'")),
             int(outgoing.size()));
    QCOMPARE(p.signalsOf(QStringLiteral("Ana")).transfer.text, signal);
    // Once a transfer exists, the cover hides and the hint text is shown.
    QVERIFY(p.w<QFrame>("PanTransferCover")->isHidden());
    QCOMPARE(p.w<QLabel>("LabTransferHint")->text(), hint);
    // The transfer page lists every entry.
    QCOMPARE(p.tab.transferPage()->table()->model()->rowCount(), int(outgoing.size()));
}

// The dialog keeps its text fields from one use to the next. Bora's incoming transfer types
// nothing yet stores the club, league, city and country typed for Ana.
void TestRegistration::transferDialogKeepsItsFields()
{
    TabFixture f(QStringLiteral("reg_dialog"));
    REQUIRE_FIXTURE(f)
    QVERIFY(setUp(f));
    Players p(f);
    QVERIFY(p.loaded());
    p.choose(QStringLiteral("Ana"));
    QString description;
    p.w<QCheckBox>("CheckBoxOdlazniTransfer")->setChecked(true);
    p.enterTransfer([&](TransferDialog& d) {
        // The description is read before typing, as the dialog first shows it.
        description = d.findChild<QLabel*>(QStringLiteral("LabOpis"))->text();
        const QPair<const char*, const char*> typed[] = {
            {"EImeKluba", "Gama"}, {"ELigaKluba", "Liga G"}, {"EGradKluba", "Grad G"}, {"EDrzavaKluba", "Drzava G"}};
        for (const auto& [name, text] : typed)
            d.findChild<QLineEdit*>(QLatin1String(name))->setText(QLatin1String(text));
    });
    // Outgoing transfers are labelled as leaving.
    QCOMPARE(description, QStringLiteral("Leaving to Club"));
    QVERIFY(p.loaded());
    p.choose(QStringLiteral("Bora"));
    p.w<QCheckBox>("CheckBoxOdlazniTransfer")->setChecked(false);
    // No field is typed here, so only the dialog's leftover values can fill the row.
    p.enterTransfer([&](TransferDialog& d) { description = d.findChild<QLabel*>(QStringLiteral("LabOpis"))->text(); });
    QCOMPARE(description, QStringLiteral("Comming from Club"));
    QVERIFY(p.loaded());
    // The rows are ordered by TransferID: Ana's outgoing one (1/1) first, then Bora's incoming one
    // (2/0), with the same four values.
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('/', IgracID, OdlazniTransfer, Klub, Liga, "
                                            "Grad, Drzava) ORDER BY TransferID SEPARATOR ' ') FROM transferigraca"))
                 .toString(),
             QStringLiteral("1/1/Gama/Liga G/Grad G/Drzava G 2/0/Gama/Liga G/Grad G/Drzava G"));
    // The close box writes nothing.
    QTimer::singleShot(0, p.tab.transferDialog(), [&] { p.tab.transferDialog()->reject(); });
    p.button("ButtUnosTransfer")->click();
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM transferigraca")), 2);
}

// For each table, a trigger refuses every insert with a server error. The error must be shown
// once, nothing may be written, and the typed input on all three pages must stay.
void TestRegistration::databaseErrorOnEnter_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("button");
    QTest::newRow("status") << "igracistatus" << "ButtUnosStatus";
    QTest::newRow("medical") << "lekarskipregledi" << "ButtUnosLekarski";
    QTest::newRow("transfer") << "transferigraca" << "ButtUnosTransfer";
}

void TestRegistration::databaseErrorOnEnter()
{
    QFETCH(QString, table);
    QFETCH(QString, button);
    TabFixture f(QStringLiteral("reg_error"));
    REQUIRE_FIXTURE(f)
    QVERIFY(setUp(f));
    Players p(f);
    QVERIFY(p.loaded());
    p.choose(QStringLiteral("Ana"));
    const int before = f.count(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    // SQLSTATE 45000 makes each insert on the table fail, carrying the given message text.
    QCOMPARE(f.testDb.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 FOR EACH ROW SIGNAL SQLSTATE "
                                          "'45000' SET MESSAGE_TEXT = 'refused by the server'")
                               .arg(table)),
             QString());
    // The same inputs are typed on every page, whichever table is tested, so any reset caused by
    // the failed save would show.
    p.w<QDateEdit>("DateVaziOd")->setDate(QDate(2025, 1, 1));
    setLineText(p.w<QLineEdit>("EBrojDresa"), QStringLiteral("31"));
    setLineText(p.w<QLineEdit>("ENapomenaLekarski"), QStringLiteral("typed"));
    // Cleared so that the final wait detects any reread started by the failed save.
    p.spy.clear();
    if (table == QLatin1String("transferigraca")) {
        // The dialog stays open with what was typed.
        QVERIFY(p.enterTransfer([](TransferDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("EImeKluba"))->setText(QStringLiteral("Kept"));
        }));
        QCOMPARE(p.tab.transferDialog()->club(), QStringLiteral("Kept"));
    } else {
        p.tab.findChild<QPushButton*>(button)->click();
    }
    // Exactly one message, and it carries the server's own text.
    QCOMPARE(f.prompter.texts().size(), 1);
    QVERIFY2(f.prompter.texts().first().contains(QStringLiteral("refused by the server")),
             qPrintable(f.prompter.texts().join('|')));
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM ") + table), before);
    QCOMPARE(p.w<QLineEdit>("EBrojDresa")->text(), QStringLiteral("31"));
    QCOMPARE(p.w<QLineEdit>("ENapomenaLekarski")->text(), QStringLiteral("typed"));
    QCOMPARE(p.w<QDateEdit>("DateVaziOd")->date(), QDate(2025, 1, 1));
    // The wait runs for 300 milliseconds and must time out.
    QVERIFY(!p.spy.wait(300)); // nothing written: the list is not read again
}

// Six rows: each of the three tables, once cancelled and once confirmed. Page 0 is status, 1
// medical and 2 transfer.
void TestRegistration::deleteAsksFirst_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("ok");
    for (bool ok : {false, true}) {
        const char* answer = ok ? "ok" : "cancel";
        QTest::addRow("status, %s", answer) << "igracistatus" << 0 << ok;
        QTest::addRow("medical, %s", answer) << "lekarskipregledi" << 1 << ok;
        QTest::addRow("transfer, %s", answer) << "transferigraca" << 2 << ok;
    }
}

void TestRegistration::deleteAsksFirst()
{
    QFETCH(QString, table);
    QFETCH(int, page);
    QFETCH(bool, ok);
    // Language 0, so the confirmation reads in Serbian.
    TabFixture f(QStringLiteral("reg_delete"), 0);
    REQUIRE_FIXTURE(f)
    QVERIFY(setUp(f));
    // Together with the seeded registration, player 1 now has one row in each of the three tables.
    QCOMPARE(f.testDb.exec(QStringLiteral("INSERT INTO lekarskipregledi (IgracID, SezonaID, Sposoban, VaziOd, VaziDo) "
                                          "VALUES (1, 1, 1, '2025-01-01', '2025-06-30')")),
             QString());
    QCOMPARE(f.testDb.exec(QStringLiteral("INSERT INTO transferigraca (IgracID, OdlazniTransfer, TransfOd, TransfDo) "
                                          "VALUES (1, 1, '2025-01-01', '2025-06-30')")),
             QString());
    Players p(f);
    QVERIFY(p.loaded());
    p.choose(QStringLiteral("Ana"));
    p.tab.subTabs()->setCurrentIndex(page);
    // Queued before the click, so the confirmation returns this answer instead of waiting.
    f.prompter.queueAnswer(ok ? ui::Answer::Ok : ui::Answer::Cancel);
    p.spy.clear();
    if (page == 0)
        p.button("ButtBrisiStatus")->click();
    else if (page == 1)
        p.button("ButtBrisiLekarski")->click();
    else
        p.tab.transferPage()->navigator()->button(ui::NavAction::Delete)->click();
    // The question is asked in both cases, with OK and Cancel buttons.
    QCOMPARE(f.prompter.texts(), QStringList{"Obrisati zapis?"});
    QCOMPARE(f.prompter.shown().first().buttons, ui::Buttons::OkCancel);
    // Cancel keeps the single row; OK removes it.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM ") + table), ok ? 0 : 1);
    if (ok) {
        // The registry list follows the stored data.
        QVERIFY(p.loaded());
        const int row = p.rowOf(QStringLiteral("Ana"));
        // After the reread player 1 is still current.
        QCOMPARE(p.tab.model()->igracId(p.tab.playerGrid()->currentIndex().row()), 1);
        // The registry list column for the emptied page must now be null: Ekipa, LekarskiID or
        // TransferID.
        if (page == 0)
            QVERIFY(p.tab.model()->value(row, QStringLiteral("Ekipa")).isNull());
        else if (page == 1)
            QVERIFY(p.tab.model()->value(row, QStringLiteral("LekarskiID")).isNull());
        else
            QVERIFY(p.tab.model()->value(row, QStringLiteral("TransferID")).isNull());
    }
}

// Creates the application object and runs the slots in the order they are declared.
QTEST_MAIN(TestRegistration)
#include "test_registration.moc"
