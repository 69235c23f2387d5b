/*
 * Drives the leagues tab through its widgets against a test database, then checks what the tab
 * wrote and what the shared lookup lists show afterwards. Each test builds a TabFixture, seeds
 * rows with plain SQL, creates the tab on the fixture's context and calls onShow before touching
 * the grid or the navigator. Lists taken from the fixture by name, and other tabs built on the
 * same context, are compared after a post to prove that one change reaches all of them. Prompts,
 * file dialogs and the loading panel are read back through the fixture's prompter and loading
 * records.
 */
#include "tabfixture.h"

#include "registry/clubstab.h"
#include "registry/leaguestab.h"
#include "registry/selectionstab.h"
#include "ui/images.h"
#include "ui/recordpicture.h"
#include "ui/recordset.h"

#include <QBuffer>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace dz;
using namespace dz::test;

namespace {
// Encodes a solid-colour 32×24 image as JPEG in memory. The fixed size lets imagesShown check that
// a decoded picture keeps its dimensions, and different colours give different byte arrays.
QByteArray jpegBytes(QColor colour)
{
    QImage img(32, 24, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG");
    return bytes;
}

// Presses the navigator button whose name is the prefix plus the action, after checking that it
// exists and is enabled. A failing QVERIFY here records the failure and returns from this helper
// only, so the calling test keeps running.
void navClick(QWidget* tab, const char* action)
{
    auto* b = tab->findChild<QToolButton*>(QStringLiteral("DBNavigatorLiga") + QLatin1String(action));
    QVERIFY(b);
    QVERIFY(b->isEnabled());
    b->click();
}
} // namespace

class TestLeagues : public QObject {
    Q_OBJECT
private slots:
    void postedLeagueReachesEveryList();
    void editedLeagueIsRenamedEverywhere();
    void navigatorHasNoDelete();
    void imagesShown_data();
    void imagesShown();
    void imagesStoredByTheirButtons_data();
    void imagesStoredByTheirButtons();
    void flagsShownAsTicks();
};

void TestLeagues::postedLeagueReachesEveryList()
{
    TabFixture f(QStringLiteral("lg_post"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO liga (Ime, Skracenica) VALUES ('Prva liga', 'PL')"));
    f.testDb.exec(QStringLiteral("INSERT INTO timovi (Naziv) VALUES ('Zvezda')"));
    f.testDb.exec(QStringLiteral("INSERT INTO timovi_liga_veza (IdTim, IdLiga) VALUES (1, 1)"));
    // These three lists are taken from the fixture before any tab exists. After the post they must
    // also hold the new league, so the refresh has to reach lists the leagues tab did not create.
    QComboBox* licence = f.namedList("CBoxLiga");
    QComboBox* matches = f.namedList("ComboBoxZapisLiga");
    QComboBox* status = f.namedList("ComboBoxLigaSkraceno");
    ClubsTab clubs(f.ctx);
    SelectionsTab selections(f.ctx);
    LeaguesTab leagues(f.ctx);
    // Watches the grid model during the insert and the post, so a row added or reset without the
    // proper model signals fails the test.
    QAbstractItemModelTester tester(leagues.grid()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(f.lookups.fillAll());
    clubs.onShow();
    // Each entry reads as short name, id and a trailing plus for a ticked league. The club is
    // linked to league 1, so PL carries the tick.
    QCOMPARE(items(clubs.leagueList()), QStringList{QStringLiteral("PL=1+")});
    leagues.onShow();
    QCOMPARE(leagues.grid()->model()->rowCount(), 1);

    // Insert starts with the visible box already ticked, so only the other check box has to be
    // clicked to store both flags as 1.
    navClick(&leagues, "Insert");
    QVERIFY(leagues.findChild<QCheckBox*>(QStringLiteral("DBCheckBoxVisible"))->isChecked());
    QTest::keyClicks(leagues.findChild<QLineEdit*>(QStringLiteral("DBEditLigaIme")), QStringLiteral("Juniorska liga"));
    QTest::keyClicks(leagues.findChild<QLineEdit*>(QStringLiteral("DBEditLigaSkracenica")), QStringLiteral("JL"));
    leagues.findChild<QCheckBox*>(QStringLiteral("DBCheckBoxProvera"))->click();
    navClick(&leagues, "Post");

    // A successful post must show no prompt. If one appears, the joined prompt texts become the
    // failure message.
    QVERIFY2(f.prompter.shown().isEmpty(), qPrintable(f.prompter.texts().join('|')));
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM liga WHERE Skracenica = 'JL' AND Provera = 1 AND Visible = 1")),
             1);
    const QStringList both{QStringLiteral("PL=1"), QStringLiteral("JL=2")};
    // Each list keeps its first entry selected after the refresh instead of jumping to the new
    // league.
    for (QComboBox* box : {licence, status, selections.findChild<QComboBox*>(QStringLiteral("CBoxLigaSelekcije"))}) {
        QCOMPARE(items(box), both);
        QCOMPARE(box->currentIndex(), 0);
    }
    // This list starts with an empty entry of id 0 ahead of the leagues.
    QCOMPARE(items(matches), QStringList{QStringLiteral("=0")} + both);
    QCOMPARE(matches->currentIndex(), 0);
    // New league unticked; the shown club keeps its own tick.
    QCOMPARE(items(clubs.leagueList()), (QStringList{QStringLiteral("PL=1+"), QStringLiteral("JL=2")}));
    // The id label shows the key the database assigned: 2, after the seeded league 1.
    QCOMPARE(leagues.findChild<QLabel*>(QStringLiteral("DBTextLigaId"))->text(), QStringLiteral("2"));
}

void TestLeagues::editedLeagueIsRenamedEverywhere()
{
    TabFixture f(QStringLiteral("lg_edit"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO liga (Ime, Skracenica) VALUES ('Prva liga', 'PL'), ('Druga liga', 'DL')"));
    QComboBox* stats = f.namedList("CBoxStatLiga");
    LeaguesTab leagues(f.ctx);
    QVERIFY(f.lookups.fillAll());
    leagues.onShow();
    // Selecting the second row makes Edit and Post act on league 2.
    leagues.grid()->setCurrentIndex(leagues.grid()->model()->index(1, 1));
    navClick(&leagues, "Edit");
    // The short name becomes L2. The row count checked afterwards shows that Post updated the row
    // rather than inserting a new one.
    typeInto(leagues.findChild<QLineEdit*>(QStringLiteral("DBEditLigaSkracenica")), QStringLiteral("L2"));
    navClick(&leagues, "Post");
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT Skracenica FROM liga WHERE Id = 2")).toString(), QStringLiteral("L2"));
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM liga")), 2);
    QCOMPARE(items(stats), (QStringList{QStringLiteral("PL=1"), QStringLiteral("L2=2")}));
    // After the lists refresh, the grid must still have the edited row selected.
    QCOMPARE(leagues.grid()->currentIndex().row(), 1);
}

void TestLeagues::navigatorHasNoDelete()
{
    TabFixture f(QStringLiteral("lg_nav"));
    REQUIRE_FIXTURE(f)
    LeaguesTab leagues(f.ctx);
    // Insert is built, but no Delete button exists for this navigator.
    QVERIFY(leagues.findChild<QToolButton*>(QStringLiteral("DBNavigatorLigaInsert")));
    QVERIFY(!leagues.findChild<QToolButton*>(QStringLiteral("DBNavigatorLigaDelete")));
    QCOMPARE(leagues.caption(), QStringLiteral("League"));
    QCOMPARE(leagues.findChild<QGroupBox*>(QStringLiteral("GroupBoxLogoLige"))->title(), QStringLiteral("Logo League"));
    // Switching to language 0 retitles the group box on the existing tab. The grid header for
    // column 1 then reads Ime.
    lang::setInterfaceLanguage(f.session, 0);
    QCOMPARE(leagues.findChild<QGroupBox*>(QStringLiteral("GroupBoxLogoLige"))->title(), QStringLiteral("Logo Lige"));
    QCOMPARE(leagues.grid()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Ime"));
}

void TestLeagues::imagesShown_data()
{
    QTest::addColumn<QByteArray>("logo");
    QTest::addColumn<QByteArray>("background");
    // An empty byte array stands for a NULL column. The last row stores arbitrary bytes as the
    // background.
    QTest::newRow("neither stored") << QByteArray() << QByteArray();
    QTest::newRow("logo only") << jpegBytes(Qt::red) << QByteArray();
    QTest::newRow("both") << jpegBytes(Qt::red) << jpegBytes(Qt::blue);
    QTest::newRow("garbage background") << jpegBytes(Qt::red) << QByteArray("\x89PNG garbage", 12);
}

void TestLeagues::imagesShown()
{
    QFETCH(QByteArray, logo);
    QFETCH(QByteArray, background);
    TabFixture f(QStringLiteral("lg_img"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO liga (Ime, Skracenica) VALUES ('Prva liga', 'PL')"));
    // Empty arrays are bound as a null QVariant, so the column stays NULL rather than holding an
    // empty blob.
    QVERIFY(f.db.run(QStringLiteral("UPDATE liga SET ImgLogo = :Logo, ImgLicenca = :Back WHERE Id = 1"),
                     {{QStringLiteral("Logo"), logo.isEmpty() ? QVariant() : QVariant(logo)},
                      {QStringLiteral("Back"), background.isEmpty() ? QVariant() : QVariant(background)}}));
    LeaguesTab leagues(f.ctx);
    leagues.onShow();
    // Each picture shows its empty state exactly when decodeJpeg fails on the stored bytes, so
    // undecodable data is treated like no picture.
    QCOMPARE(leagues.logo()->showsNoImage(), ui::decodeJpeg(logo).isNull());
    QCOMPARE(leagues.background()->showsNoImage(), ui::decodeJpeg(background).isNull());
    if (!logo.isEmpty())
        QCOMPARE(leagues.logo()->image().size(), QSize(32, 24));
}

void TestLeagues::imagesStoredByTheirButtons_data()
{
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("column");
    // Each row pairs a load button and a save button with the column they write, so the same steps
    // run for the logo and for the background.
    QTest::newRow("logo") << "ButtLoadLogoLige" << "ButtSaveLogoLige" << "ImgLogo";
    QTest::newRow("background") << "ButtLoadPozadinaLicence" << "ButtSavePozadinaLicence" << "ImgLicenca";
}

void TestLeagues::imagesStoredByTheirButtons()
{
    QFETCH(QString, load);
    QFETCH(QString, save);
    QFETCH(QString, column);
    TabFixture f(QStringLiteral("lg_store"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO liga (Ime, Skracenica) VALUES ('Prva liga', 'PL'), ('Druga liga', 'DL')"));
    LeaguesTab leagues(f.ctx);
    leagues.onShow();

    // Nothing chosen yet: a message, no loading panel, nothing written.
    leagues.findChild<QPushButton*>(save)->click();
    QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("Choose a picture first")});
    QCOMPARE(f.loadingShows.shows, 0);

    // The picture is written to a file in the fixture's directory, and its path is queued as the
    // next file-dialog answer. The load button then reads it without a real dialog.
    const QByteArray jpeg = jpegBytes(Qt::green);
    const QString path = f.dir.filePath(QStringLiteral("pic.jpg"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(jpeg);
    out.close();
    f.prompter.queueFile(path);
    leagues.findChild<QPushButton*>(load)->click();
    QCOMPARE(f.prompter.fileFilters(), QStringList{QStringLiteral("JPG Image (*.jpg)")});
    // Saving shows one prompt and shows the loading panel with its text, then hides the panel
    // again. The column must hold the file's bytes unchanged.
    leagues.findChild<QPushButton*>(save)->click();
    QCOMPARE(f.prompter.shown().size(), 1);
    QCOMPARE(f.loadingShows.texts, QStringList{QStringLiteral("Saving data")});
    QVERIFY(f.loading.isHidden());
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT %1 FROM liga WHERE Id = 1").arg(column)).toByteArray(), jpeg);

    // The chosen file stays pending: the second league gets it too, once the user agrees to store a
    // picture chosen on the first league.
    leagues.grid()->setCurrentIndex(leagues.grid()->model()->index(1, 1));
    // Clearing the prompter drops earlier prompts, so the next size check counts only the
    // confirmation.
    f.prompter.clear();
    leagues.findChild<QPushButton*>(save)->click();
    // With no answer queued, the Yes/No confirmation leads to no write, so league 2 stays empty.
    QCOMPARE(f.prompter.shown().size(), 1);
    QCOMPARE(f.prompter.shown().first().buttons, ui::Buttons::YesNo);
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT %1 FROM liga WHERE Id = 2").arg(column)).toByteArray(), QByteArray());
    f.prompter.queueAnswer(ui::Answer::Yes);
    leagues.findChild<QPushButton*>(save)->click();
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT %1 FROM liga WHERE Id = 2").arg(column)).toByteArray(), jpeg);
    // Each save touches only its own column, so no league ends up with both pictures.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM liga WHERE ImgLogo IS NOT NULL AND ImgLicenca IS NOT NULL")),
             0);
}

void TestLeagues::flagsShownAsTicks()
{
    TabFixture f(QStringLiteral("lg_ticks"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO liga (Ime, Skracenica, Provera, Visible) VALUES ('Prva', 'PL', 1, 0)"));
    LeaguesTab leagues(f.ctx);
    leagues.onShow();
    QAbstractItemModel* m = leagues.grid()->model();
    QCOMPARE(m->index(0, 3).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(m->index(0, 4).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(m->index(0, 3).data().isNull()); // a tick, not the number
    // The tick column's header carries no foreground colour.
    QVERIFY(!m->headerData(3, Qt::Horizontal, Qt::ForegroundRole).isValid());
}

QTEST_MAIN(TestLeagues)
#include "test_leagues.moc"
