// Editing coaches, referees (with their seminar results and the supervisors) and scorekeepers.
#include "officialsfixture.h"

#include "officials/coachestab.h"
#include "officials/officialwidgets.h"
#include "officials/refereestab.h"
#include "officials/scorekeeperstab.h"
#include "ui/picturegroup.h"
#include "ui/recordeditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace dz;
using namespace dz::test;

namespace {
// Writes a 40 by 40 solid image as a JPEG in the fixture's temporary folder and returns its path.
// The colour keeps the files distinct. The result of save is not checked.
QString jpeg(const QTemporaryDir& dir, const QString& name, Qt::GlobalColor colour)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path, "JPG");
    return path;
}

// Finds a child of the given type by object name, or returns null.
template <class T>
T* child(QWidget* root, const char* name)
{
    return root->findChild<T*>(QLatin1String(name));
}

// A statement on the table fails with this text, as a server-side refusal would.
QString failingTrigger(const QString& name, const QString& when, const QString& table)
{
    // A row trigger that raises SQLSTATE '45000' with a fixed message, so every statement of that
    // kind on the table fails with that text. The arguments fill in name, timing and table in that
    // order.
    return QStringLiteral("CREATE TRIGGER %1 %2 ON %3 FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                          "'refused by the test'")
        .arg(name, when, table);
}
} // namespace

class OfficialsEditingTest : public QObject {
    Q_OBJECT
private slots:
    // Save writes every field, the club included; so does the list's own post when the user moves to
    // another row after choosing a club.
    void coachSaveKeepsClub()
    {
        TabFixture f(QStringLiteral("oed_coach"));
        REQUIRE_FIXTURE(f)
        QVERIFY(f.testDb.exec(QStringLiteral("INSERT INTO timovi (TimID, Naziv, SkraceniNaziv) VALUES (7, 'Zvezda', 'CZ'), "
                                             "(8, 'Partizan', 'PAR')")).isEmpty());
        QVERIFY(f.testDb.exec(QStringLiteral("INSERT INTO uloga (UlogaID, Naziv) VALUES (3, 'Trener')")).isEmpty());
        QVERIFY(f.testDb.exec(QStringLiteral("INSERT INTO treneri (Id, Ime, Prezime, IdUloga, TimId) VALUES "
                                             "(1, 'Ana', 'Avic', 0, 0), (2, 'Bora', 'Bozic', 0, 0)")).isEmpty());
        CoachesTab tab(f.ctx);
        // The lookups are filled before onShow, so the role and club combos have entries for
        // findData to select.
        QVERIFY(f.lookups.fillAll());
        tab.onShow();
        // Both inserted coaches are listed.
        QCOMPARE(tab.editor().rows().rowCount(), 2);

        // A new coach: active by default, role and club chosen, Save.
        child<QPushButton>(&tab, "ButtTreneriNew")->click();
        // A new record starts with the active box checked.
        QVERIFY(child<QCheckBox>(&tab, "DBCheckBoxTrenerAktivan")->isChecked());
        typeInto(child<QLineEdit>(&tab, "DBEditTrenerIme"), QStringLiteral("Cvijan"));
        typeInto(child<QLineEdit>(&tab, "DBEditTrenerPrezime"), QStringLiteral("Cvetic"));
        auto* role = child<QComboBox>(&tab, "DBComboTrenerUloga");
        auto* club = child<QComboBox>(&tab, "CBTreneriTim");
        // findData selects by stored id (role 3, club 8), not by row position.
        role->setCurrentIndex(role->findData(3));
        club->setCurrentIndex(club->findData(8));
        child<QPushButton>(&tab, "ButtTreneriSave")->click();
        // The new row carries the chosen role and club. Aktivan is 1, and VaziDo stays NULL
        // because the validity picker was never touched.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM treneri WHERE Ime = 'Cvijan' AND IdUloga = 3 AND TimId = 8 "
                                        "AND Aktivan = 1 AND VaziDo IS NULL")),
                 1);

        // A club chosen, then another row clicked: the pending edit is posted with its club.
        QVERIFY(tab.editor().moveToKey(1));
        // Changing the club starts an edit on coach 1. Moving to coach 2 must post it without
        // Save, which is checked below.
        club->setCurrentIndex(club->findData(7));
        QVERIFY(tab.editor().moveToKey(2));
        QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT TimId FROM treneri WHERE Id = 1")).toInt(), 7);
        // The grid shows the club's full name and the coach without club the empty entry.
        QVERIFY(tab.editor().moveToKey(1));
        // The grid field shows the club's full name rather than its short name.
        QCOMPARE(tab.editor().currentValue(QStringLiteral("NazivEkipe")).toString(), QStringLiteral("Zvezda"));
        QVERIFY(tab.editor().moveToKey(2));
        // Coach 2 has TimId 0, which selects the combo's empty entry.
        QCOMPARE(club->currentData().toInt(), 0);
        // No step of the test raised a message.
        QVERIFY(f.prompter.texts().isEmpty());
    }

    // The validity picker: NULL shows empty, focus writes nothing, a real change writes the date.
    void validityPicker_data()
    {
        // The data rows pick one of three tab kinds; the table name below follows the same index.
        QTest::addColumn<int>("kind"); // 0 coaches, 1 referees, 2 scorekeepers
        QTest::newRow("coaches") << 0;
        QTest::newRow("referees") << 1;
        QTest::newRow("scorekeepers") << 2;
    }
    void validityPicker()
    {
        QFETCH(int, kind);
        TabFixture f(QStringLiteral("oed_valid"));
        REQUIRE_FIXTURE(f)
        const QString table = QStringList{"treneri", "sudije", "zapisnicari"}.at(kind);
        QVERIFY(f.testDb.exec(QStringLiteral("INSERT INTO %1 (Id, Ime, Prezime, VaziDo) VALUES (1, 'Ana', 'Avic', "
                                             "'2025-06-30'), (2, 'Bora', 'Bozic', NULL)").arg(table)).isEmpty());
        // The tab is owned through its EditorTab base. The picker pointer is taken while the
        // concrete type is still known.
        std::unique_ptr<ui::EditorTab> tab;
        QDateEdit* picker = nullptr;
        if (kind == 0) {
            auto* t = new CoachesTab(f.ctx);
            picker = t->validity();
            tab.reset(t);
        } else if (kind == 1) {
            auto* t = new RefereesTab(f.ctx);
            picker = t->validity();
            tab.reset(t);
        } else {
            auto* t = new ScorekeepersTab(f.ctx);
            picker = t->validity();
            tab.reset(t);
        }
        QVERIFY(f.lookups.fillAll());
        tab->onShow();
        QVERIFY(tab->editor().moveToKey(1));
        // A stored date shows as that date.
        QCOMPARE(picker->date(), QDate(2025, 6, 30));
        QVERIFY(tab->editor().moveToKey(2));
        // A NULL VaziDo leaves the picker empty, in its flag and in its text.
        QVERIFY(officials::pickerIsEmpty(picker));
        QVERIFY(picker->text().trimmed().isEmpty());
        // Entering the picker is no edit.
        tab->window()->show();
        picker->setFocus();
        QCoreApplication::processEvents();
        // Taking focus alone neither modifies nor starts editing the record.
        QVERIFY(!tab->editor().modified());
        QVERIFY(!tab->editor().editing());
        // A picked date is, and is stored by the post.
        picker->setDate(QDate(2026, 1, 31));
        QVERIFY(tab->editor().editing());
        QVERIFY(tab->editor().post());
        QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT VaziDo FROM %1 WHERE Id = 2").arg(table)).toDate(),
                 QDate(2026, 1, 31));
        // Record 1 keeps its date, so the post touched only the current record.
        QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT VaziDo FROM %1 WHERE Id = 1").arg(table)).toDate(),
                 QDate(2025, 6, 30));
    }

    // Photos of every kind of official: no file chosen says so (no loading panel), a file chosen under one
    // record asks before it is stored for another, is forgotten once stored, and a failing write shows
    // the database's text.
    void photos_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("choose");
        // The message shown when saving with no file chosen follows the fixture language.
        QTest::newRow("coaches en") << 0 << 1 << QStringLiteral("Choose a picture first");
        QTest::newRow("referees sr") << 1 << 0 << QStringLiteral("Izaberite sliku");
        QTest::newRow("scorekeepers en") << 2 << 1 << QStringLiteral("Choose a picture first");
    }
    void photos()
    {
        QFETCH(int, kind);
        QFETCH(int, language);
        QFETCH(QString, choose);
        TabFixture f(QStringLiteral("oed_photo"), language);
        REQUIRE_FIXTURE(f)
        const QString table = QStringList{"treneri", "sudije", "zapisnicari"}.at(kind);
        QVERIFY(f.testDb.exec(QStringLiteral("INSERT INTO %1 (Id, Ime, Prezime) VALUES (1, 'Ana', 'Avic'), "
                                             "(2, 'Bora', 'Bozic')").arg(table)).isEmpty());
        std::unique_ptr<ui::EditorTab> tab;
        ui::PictureGroup* photo = nullptr;
        if (kind == 0) {
            auto* t = new CoachesTab(f.ctx);
            photo = t->photo();
            tab.reset(t);
        } else if (kind == 1) {
            auto* t = new RefereesTab(f.ctx);
            photo = t->photo();
            tab.reset(t);
        } else {
            auto* t = new ScorekeepersTab(f.ctx);
            photo = t->photo();
            tab.reset(t);
        }
        tab->onShow();
        QVERIFY(tab->editor().moveToKey(1));

        // Saving with nothing chosen only shows that message. The loading panel counter stays at
        // zero.
        photo->saveButton()->click();
        QCOMPARE(f.prompter.texts(), QStringList{choose});
        QCOMPARE(f.loadingShows.shows, 0);

        // Chosen for the first, stored while the second is shown: asked; No stores nothing.
        f.prompter.clear();
        // queueFile answers the next file dialog with this path.
        f.prompter.queueFile(jpeg(f.dir, QStringLiteral("a.jpg"), Qt::red));
        photo->loadButton()->click();
        QVERIFY(photo->hasPending());
        QVERIFY(tab->editor().moveToKey(2));
        // The chosen file stays pending after moving to record 2.
        QVERIFY(photo->hasPending());
        // Answering No to the single Yes/No question leaves every photo column NULL.
        f.prompter.queueAnswer(ui::Answer::No);
        photo->saveButton()->click();
        QCOMPARE(f.prompter.shown().size(), 1);
        QCOMPARE(f.prompter.shown().first().buttons, ui::Buttons::YesNo);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Slika IS NOT NULL").arg(table)), 0);
        // Yes stores it for the record shown, and the file is forgotten.
        f.prompter.queueAnswer(ui::Answer::Yes);
        photo->saveButton()->click();
        // Yes stores the photo for record 2, the one shown, not record 1 where the file was
        // chosen. The pending file is then dropped.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Slika IS NOT NULL AND Id = 2").arg(table)), 1);
        QVERIFY(!photo->hasPending());

        // A refused write shows the server's text; the photo stays.
        QVERIFY(f.testDb.exec(failingTrigger(QStringLiteral("no_photo"), QStringLiteral("BEFORE UPDATE"), table)).isEmpty());
        f.prompter.clear();
        photo->removeButton()->click();
        QVERIFY2(f.prompter.texts().join(QLatin1Char('|')).contains(QStringLiteral("refused by the test")),
                 qPrintable(f.prompter.texts().join(QLatin1Char('|'))));
        f.prompter.clear();
        f.prompter.queueFile(jpeg(f.dir, QStringLiteral("b.jpg"), Qt::blue));
        photo->loadButton()->click();
        photo->saveButton()->click();
        QVERIFY2(f.prompter.texts().join(QLatin1Char('|')).contains(QStringLiteral("refused by the test")),
                 qPrintable(f.prompter.texts().join(QLatin1Char('|'))));
        // Record 2 still has its earlier photo.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Slika IS NOT NULL AND Id = 2").arg(table)), 1);
        // The file stays pending, so the user can save again.
        QVERIFY(photo->hasPending()); // not stored: still chosen
    }

    // Seminar results: one row per referee and season holding the last values; messages in both languages.
    void seminar_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("error");
        // The three messages in each language: saved, choose a referee, and save error.
        QTest::newRow("sr") << 0 << QStringLiteral("Podaci snimljeni") << QStringLiteral("Izaberi Sudiju")
                            << QStringLiteral("Greska prilikom snimanja");
        QTest::newRow("en") << 1 << QStringLiteral("Saving Successful") << QStringLiteral("Select a official")
                            << QStringLiteral("Saving Error");
    }
    void seminar()
    {
        QFETCH(int, language);
        QFETCH(QString, saved);
        QFETCH(QString, select);
        QFETCH(QString, error);
        TabFixture f(QStringLiteral("oed_sem"), language);
        REQUIRE_FIXTURE(f)
        RefereesTab tab(f.ctx);

        // No referee at all: the selection message, then the error; nothing written.
        tab.onShow();
        // With no referee at all, saveSeminar returns false and shows the selection message, then
        // the error. Nothing is written.
        QVERIFY(!tab.saveSeminar());
        QCOMPARE(f.prompter.texts(), (QStringList{select, error}));
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM eval_stat")), 0);

        QVERIFY(f.testDb.exec(QStringLiteral("INSERT INTO sudije (Id, Ime, Prezime) VALUES (4, 'Ana', 'Avic'), "
                                             "(5, 'Bora', 'Bozic')")).isEmpty());
        // Referee 4 already has a row for season 2, used below to check per-season loading.
        QVERIFY(f.testDb.exec(QStringLiteral("INSERT INTO eval_stat (ID_Sudija, ID_Sezona, Prvi_Seminar, Komentar) "
                                             "VALUES (4, 2, 'Odsustvovao', 'other season')")).isEmpty());
        tab.onShow();
        QVERIFY(tab.editor().moveToKey(4));
        // The session's season (1) has no row for referee 4 yet, so the box starts empty.
        QVERIFY(tab.seminarBox(QStringLiteral("Prvi_Seminar"))->currentText().isEmpty());

        // Fills both seminar combos by their edit text, plus the comment memo.
        auto fill = [&](const QString& first, const QString& test, const QString& comment) {
            tab.seminarBox(QStringLiteral("Prvi_Seminar"))->setEditText(first);
            tab.seminarBox(QStringLiteral("Test_znanja"))->setEditText(test);
            child<QPlainTextEdit>(&tab, "MemoKomentar")->setPlainText(comment);
        };
        fill(QStringLiteral("Prisustvovao"), QStringLiteral("Uradio"), QStringLiteral("prvi"));
        f.prompter.clear();
        QVERIFY(tab.saveSeminar());
        fill(QStringLiteral("Opravdano odsustvovao"), QStringLiteral("nesto upisano"), QStringLiteral("drugi"));
        // The second save replaces the first, leaving one row for referee 4 and season 1 that
        // holds the latest values. The untouched Drugi_Seminar is stored as an empty string, not
        // NULL.
        QVERIFY(tab.saveSeminar());
        QCOMPARE(f.prompter.texts(), (QStringList{saved, saved}));
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM eval_stat WHERE ID_Sudija = 4 AND ID_Sezona = 1")), 1);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM eval_stat WHERE ID_Sudija = 4 AND ID_Sezona = 1 AND "
                                        "Prvi_Seminar = 'Opravdano odsustvovao' AND Test_znanja = 'nesto upisano' AND "
                                        "Komentar = 'drugi' AND Drugi_Seminar = ''")),
                 1);
        // The season 2 row is left alone by saves in season 1.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM eval_stat WHERE ID_Sezona = 2")), 1);

        // Another referee shows empty fields; coming back shows the stored values; another season its own.
        QVERIFY(tab.editor().moveToKey(5));
        QVERIFY(child<QPlainTextEdit>(&tab, "MemoKomentar")->toPlainText().isEmpty());
        QVERIFY(tab.editor().moveToKey(4));
        QCOMPARE(tab.seminarBox(QStringLiteral("Prvi_Seminar"))->currentText(), QStringLiteral("Opravdano odsustvovao"));
        // Changing the session season and calling onSeasonChanged reloads the fields for that
        // season. Season 1 is restored, so the failing save below targets the existing row.
        f.session.mg_SezonaID = 2;
        tab.onSeasonChanged();
        QCOMPARE(child<QPlainTextEdit>(&tab, "MemoKomentar")->toPlainText(), QStringLiteral("other season"));
        f.session.mg_SezonaID = 1;
        tab.onSeasonChanged();

        // The insert refused inside the transaction: the delete before it is undone, the old row stays.
        QVERIFY(f.testDb.exec(failingTrigger(QStringLiteral("no_stat"), QStringLiteral("BEFORE INSERT"),
                                             QStringLiteral("eval_stat"))).isEmpty());
        fill(QStringLiteral("Odsustvovao"), QString(), QStringLiteral("treci"));
        f.prompter.clear();
        // The single message starts with the translated error and carries the server's text.
        QVERIFY(!tab.saveSeminar());
        QCOMPARE(f.prompter.texts().size(), 1);
        QVERIFY(f.prompter.texts().first().startsWith(error));
        QVERIFY(f.prompter.texts().first().contains(QStringLiteral("refused by the test")));
        // The failed save does not leave a transaction open.
        QVERIFY(!f.db.inTransaction());
        // The rolled-back delete leaves the last good row, with comment 'drugi', in place.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM eval_stat WHERE ID_Sudija = 4 AND ID_Sezona = 1 AND "
                                        "Komentar = 'drugi'")),
                 1);
    }

    // Supervisors: kept through their own navigator; the password never shows.
    void supervisors()
    {
        TabFixture f(QStringLiteral("oed_sup"));
        REQUIRE_FIXTURE(f)
        RefereesTab tab(f.ctx);
        tab.onShow();
        auto* pass = child<QLineEdit>(&tab, "DBEditSupPass");
        // The password field masks its input.
        QCOMPARE(pass->echoMode(), QLineEdit::Password);
        // The supervisors have their own navigator, separate from the referees' editor.
        QVERIFY(tab.supervisors().insert());
        typeInto(child<QLineEdit>(&tab, "DBEditSupFullName"), QStringLiteral("Dara Djokic"));
        typeInto(child<QLineEdit>(&tab, "DBEditSupUser"), QStringLiteral("dara"));
        // The quote is typed as is. The check below doubles it only to write an SQL literal, so
        // the stored value is tajna'1.
        typeInto(pass, QStringLiteral("tajna'1"));
        QVERIFY(pass->displayText() != QStringLiteral("tajna'1"));
        QVERIFY(tab.supervisors().post());
        // Aktiv was never set, so 1 here is the default for a new supervisor.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM supervisors WHERE FullName = 'Dara Djokic' AND "
                                        "`User` = 'dara' AND pass = 'tajna''1' AND Aktiv = 1")),
                 1);
        auto* grid = child<QTableView>(&tab, "DBGridSupervisori");
        QVERIFY(grid->isColumnHidden(5)); // pass
        QVERIFY(grid->isColumnHidden(0)); // Id
    }

    // A scorekeeper added through the navigator can get a photo after selecting it.
    void scorekeeperInsert()
    {
        TabFixture f(QStringLiteral("oed_zap"));
        REQUIRE_FIXTURE(f)
        ScorekeepersTab tab(f.ctx);
        tab.onShow();
        // The record is inserted through the tab's editor.
        QVERIFY(tab.editor().insert());
        typeInto(child<QLineEdit>(&tab, "DBEditZapisnicarIme"), QStringLiteral("Lela"));
        typeInto(child<QLineEdit>(&tab, "DBEditZapisnicarPrezime"), QStringLiteral("Lukic"));
        QVERIFY(tab.editor().post());
        // A scorekeeper saved without touching the check boxes or the picker is active, not
        // suspended, and has NULL VaziDo.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM zapisnicari WHERE Ime = 'Lela' AND Aktivan = 1 AND "
                                        "Suspendovan = 0 AND VaziDo IS NULL")),
                 1);
        // After the post the list holds the new record and it is current.
        QCOMPARE(tab.editor().rows().rowCount(), 1);
        f.prompter.queueFile(jpeg(f.dir, QStringLiteral("z.jpg"), Qt::green));
        // load takes the queued file, and store writes it to the newly inserted record.
        QVERIFY(tab.photo()->load());
        QVERIFY(tab.photo()->store());
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM zapisnicari WHERE Slika IS NOT NULL")), 1);
    }
};

QTEST_MAIN(OfficialsEditingTest)
#include "test_officials_editing.moc"
