// The players tab: the list read off the screen's thread, the player panel a chosen row loads, the
// photo box and its store rules, and the date dialog the details tab will use.
#include "../registry/tabfixture.h"

#include "players/playerlistmodel.h"
#include "players/playerstab.h"
#include "ui/datedialog.h"
#include "ui/images.h"
#include "ui/pagecontrol.h"
#include "ui/picturegroup.h"
#include "ui/recordbinder.h"
#include "ui/recordpicture.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace dz;
using namespace dz::test;

namespace {
// Two clubs, a league and a selection; Ana Antic registered twice this season with a photo and an
// outgoing transfer, Bora Boric registered once, Ceca Cvetic not registered.
const char* kFederation[] = {
    "INSERT INTO liga (Ime, Skracenica) VALUES ('Prva', 'PL')",
    "INSERT INTO timovi (Naziv) VALUES ('Alfa'), ('Beta')",
    "INSERT INTO selekcije (Naziv, Skracenica, Liga, OgranicenjeGodine_OD, OgranicenjeGodine_DO, Redosled) VALUES "
    "('Kadeti', 'U16', 1, 14, 16, 1)",
    "INSERT INTO igraci (Ime, Prezime, DatumRodjenja) VALUES ('Ana', 'Antic', '2009-05-01'), ('Bora', 'Boric', NULL), "
    "('Ceca', 'Cvetic', '2010-01-01')",
    "INSERT INTO igracistatus (IgracID, SezonaID, IdTima, Liga, IdSelekcije) VALUES (1, 1, 1, 1, 1), (1, 1, 2, 1, 1), "
    "(2, 1, 2, 1, 1), (3, 2, 1, 1, 1)",
    "INSERT INTO transferigraca (IgracID, OdlazniTransfer, TransfOd, TransfDo, Klub) VALUES (1, 1, '2020-01-01', "
    "'2020-06-30', 'Gama')",
};

// Encodes a solid 30×40 image as JPEG in memory. photoStoredOncePerPlayer compares the stored
// bytes with a second encoding of the same colour, so it relies on the encoder giving the same
// bytes for the same image.
QByteArray jpeg(QColor colour)
{
    QImage img(QSize(30, 40), QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG");
    return bytes;
}

// Couples a PlayersTab with a spy on listLoaded that exists from construction, so no emission is
// missed between starting a load and waiting for it.
struct Players {
    explicit Players(TabFixture& f) : tab(f.ctx), spy(&tab, &PlayersTab::listLoaded) {}
    // Waits for the list statement in flight.
    bool loaded()
    {
        // An emission already caught counts; otherwise it waits up to ten seconds for one.
        if (spy.isEmpty() && !spy.wait(10000))
            return false;
        // A newer load may still be running after an older one reported, so this keeps waiting
        // until the tab is idle. Clearing the spy makes the next call wait for a fresh emission.
        while (tab.loading())
            if (!spy.wait(10000))
                return false;
        spy.clear();
        return true;
    }
    int rowOf(const QString& first)
    {
        // Returns the first row whose Ime matches, which for Ana is her first registration, or -1
        // when nobody matches.
        for (int r = 0; r < tab.model()->rowCount(); ++r)
            if (tab.model()->value(r, QStringLiteral("Ime")).toString() == first)
                return r;
        return -1;
    }
    PlayersTab tab;
    QSignalSpy spy;
};

bool setUp(TabFixture& f)
{
    // The cases take Ana, Bora and Ceca to be IgracID 1, 2 and 3, as the slike queries and the
    // sub-tab loaders show.
    for (const char* sql : kFederation)
        if (!f.testDb.exec(QLatin1String(sql)).isEmpty())
            return false;
    // Lookups are filled after the inserts so they see the seeded rows; a failing insert returns
    // false before that.
    return f.lookups.fillAll().ok;
}
} // namespace

class TestPlayersTab : public QObject {
    Q_OBJECT
private slots:
    void searchBoxBuildsTheList();
    void newerSearchWins();
    void chosenRowLoadsThePanel_data();
    void chosenRowLoadsThePanel();
    void unreadablePhotoDoesNotStopTheSelection();
    void photoStoredOncePerPlayer();
    void photoForAnotherPlayerAsksFirst_data();
    void photoForAnotherPlayerAsksFirst();
    void dateDialog();
    void captionsAndTitles();
};

void TestPlayersTab::searchBoxBuildsTheList()
{
    TabFixture f(QStringLiteral("pl_search"));
    REQUIRE_FIXTURE(f)
    QVERIFY(setUp(f));
    Players p(f);
    p.tab.onSeasonChanged(); // as the login opens it
    QVERIFY(p.loaded());
    QCOMPARE(p.tab.model()->rowCount(), 4); // Ana twice, Bora, Ceca once without a registration

    // Grouping keeps one row per player: Ana, Bora and Ceca.
    p.tab.findChild<QCheckBox*>(QStringLiteral("CheckBoxGrupisi"))->click();
    QVERIFY(p.loaded());
    QCOMPARE(p.tab.model()->rowCount(), 3);
    // The second click unchecks grouping and reloads the full list.
    p.tab.findChild<QCheckBox*>(QStringLiteral("CheckBoxGrupisi"))->click();
    QVERIFY(p.loaded());

    p.tab.findChild<QComboBox*>(QStringLiteral("CBoxSEkipa"))->setCurrentIndex(2); // Beta
    QVERIFY(p.loaded());
    // Beta holds Ana's second registration and Bora's.
    QCOMPARE(p.tab.model()->rowCount(), 2);
    p.tab.findChild<QComboBox*>(QStringLiteral("CBoxSEkipa"))->setCurrentIndex(0);
    QVERIFY(p.loaded());

    // Each typed letter changes the filter and may start a load, so the loop drains every emission
    // until no load runs. Only Ceca contains ec.
    QTest::keyClicks(p.tab.findChild<QLineEdit*>(QStringLiteral("EImeIgraca")), QStringLiteral("ec"));
    while (p.tab.loading() || !p.spy.isEmpty())
        QVERIFY(p.loaded());
    QCOMPARE(p.tab.model()->rowCount(), 1);
    QCOMPARE(p.tab.model()->value(0, QStringLiteral("Prezime")).toString(), QStringLiteral("Cvetic"));
    // Ceca's only registration is in season 2, so her club is empty.
    QVERIFY(p.tab.model()->value(0, QStringLiteral("Ekipa")).toString().isEmpty());
}

void TestPlayersTab::newerSearchWins()
{
    TabFixture f(QStringLiteral("pl_newer"));
    REQUIRE_FIXTURE(f)
    QVERIFY(setUp(f));
    Players p(f);
    auto* first = p.tab.findChild<QLineEdit*>(QStringLiteral("EImeIgraca"));
    // Three searches in a row without waiting: only the last one's rows may be shown.
    first->setText(QStringLiteral("a"));
    first->setText(QStringLiteral("An"));
    first->setText(QStringLiteral("Bor"));
    QVERIFY(p.loaded());
    // QTRY_VERIFY keeps polling, up to its timeout, until the tab reports no load running.
    QTRY_VERIFY(!p.tab.loading());
    QTest::qWait(200); // a superseded answer arriving late would show now
    // Only Bora contains Bor.
    QCOMPARE(p.tab.model()->rowCount(), 1);
    QCOMPARE(p.tab.model()->value(0, QStringLiteral("Ime")).toString(), QStringLiteral("Bora"));
}

void TestPlayersTab::chosenRowLoadsThePanel_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("statusHeading");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("transferHeading");
    // Language 1 gives the English texts and 0 the Serbian ones.
    QTest::newRow("english") << 1 << "STATUS FOR PLAYER: Ana Antic" << "15 years" << "TRANSFER CARD FOR PLAYER: Ana Antic";
    QTest::newRow("serbian") << 0 << "UNOS STATUS ZA IGRACA: Ana Antic" << "15 godina"
                             << "TRANSFER KARTA ZA IGRACA: Ana Antic";
}

void TestPlayersTab::chosenRowLoadsThePanel()
{
    QFETCH(int, language);
    QFETCH(QString, statusHeading);
    QFETCH(QString, age);
    QFETCH(QString, transferHeading);
    TabFixture f(QStringLiteral("pl_panel"), language);
    REQUIRE_FIXTURE(f)
    QVERIFY(setUp(f));
    Players p(f);
    // Each sub-tab loader receives the player id. Here the status loader returns 2 and the
    // transfer loader 1 for player 1, and both return 0 for anyone else.
    p.tab.setSubTabLoader(PlayersTab::SubTab::Status, [](int id) { return id == 1 ? 2 : 0; });
    p.tab.setSubTabLoader(PlayersTab::SubTab::Transfer, [](int id) { return id == 1 ? 1 : 0; });
    p.tab.onSeasonChanged();
    QVERIFY(p.loaded());
    // The panel stays hidden until a row is chosen.
    QVERIFY(p.tab.playerPanel()->isHidden());

    p.tab.selectRow(p.rowOf(QStringLiteral("Ana")));
    QVERIFY(!p.tab.playerPanel()->isHidden());
    QCOMPARE(p.tab.findChild<QLabel*>(QStringLiteral("LabStatusIgrac"))->text(), statusHeading);
    QCOMPARE(p.tab.findChild<QLabel*>(QStringLiteral("LabIgracGodina"))->text(), age); // 2024 - 2009
    // The age is also kept in the session.
    QCOMPARE(f.session.mg_IgracGodina, 15);
    QCOMPARE(p.tab.findChild<QLabel*>(QStringLiteral("LabTransferIgrac"))->text(), transferHeading);
    // The status and transfer loaders returned non-zero for Ana, so their covers are hidden. The
    // medical page has no loader set here and keeps its cover.
    QVERIFY(p.tab.findChild<QFrame*>(QStringLiteral("PanStatusCover"))->isHidden());
    QVERIFY(!p.tab.findChild<QFrame*>(QStringLiteral("PanLekarskiCover"))->isHidden());
    QVERIFY(p.tab.findChild<QFrame*>(QStringLiteral("PanTransferCover"))->isHidden());
    // The transfer status comes from Ana's outgoing transfer to Gama and is the same text in both
    // languages.
    QCOMPARE(p.tab.findChild<QLabel*>(QStringLiteral("LabTransferStatus"))->text(),
             QStringLiteral("Otisao da igra za klub: Gama"));

    // Bora: no birth date (age 0), no transfer; the cover lies over the transfer list.
    p.tab.selectRow(p.rowOf(QStringLiteral("Bora")));
    QCOMPARE(f.session.mg_IgracGodina, 0);
    // The transfer loader returned 0 for Bora, so the cover is shown and the status label is
    // hidden.
    QVERIFY(!p.tab.findChild<QFrame*>(QStringLiteral("PanTransferCover"))->isHidden());
    QVERIFY(p.tab.findChild<QLabel*>(QStringLiteral("LabTransferStatus"))->isHidden());
    // Showing the tab again hides the panel until the next choice.
    p.tab.onShow();
    QVERIFY(p.tab.playerPanel()->isHidden());
}

void TestPlayersTab::unreadablePhotoDoesNotStopTheSelection()
{
    TabFixture f(QStringLiteral("pl_badphoto"));
    REQUIRE_FIXTURE(f)
    QVERIFY(setUp(f));
    // Bora gets a stored photo whose bytes are no image.
    QCOMPARE(f.testDb.exec(QStringLiteral("INSERT INTO slike (IgracID, Slika) VALUES (2, 'not a jpeg at all')")), QString());
    Players p(f);
    p.tab.onSeasonChanged();
    QVERIFY(p.loaded());
    p.tab.selectRow(p.rowOf(QStringLiteral("Bora")));
    // The picture box shows no image, the photo box records that the stored photo is unreadable, a
    // note says so, and no message box is raised.
    QVERIFY(p.tab.photo()->picture()->showsNoImage());
    QVERIFY(p.tab.photo()->storedUnreadable());
    QCOMPARE(p.tab.findChild<QLabel*>(QStringLiteral("ImgIgracNote"))->text(),
             QStringLiteral("The stored picture cannot be shown"));
    QVERIFY(f.prompter.shown().isEmpty());
    // Every panel after the photo was loaded as well.
    QCOMPARE(p.tab.findChild<QLabel*>(QStringLiteral("LabTransferIgrac"))->text(),
             QStringLiteral("TRANSFER CARD FOR PLAYER: Bora Boric"));
}

void TestPlayersTab::photoStoredOncePerPlayer()
{
    TabFixture f(QStringLiteral("pl_photo"));
    REQUIRE_FIXTURE(f)
    QVERIFY(setUp(f));
    Players p(f);
    p.tab.onSeasonChanged();
    QVERIFY(p.loaded());
    // Save right after start: nothing happens, no message, no loading panel.
    p.tab.findChild<QPushButton*>(QStringLiteral("ButtSaveImage"))->click();
    QVERIFY(f.prompter.shown().isEmpty());
    QCOMPARE(f.loadingShows.shows, 0);

    // Bora has no stored photo at first. The loop saves twice, so the second pass tests replacing
    // an existing photo.
    p.tab.selectRow(p.rowOf(QStringLiteral("Bora")));
    for (const QColor& colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        // The same file is rewritten on each pass, and Truncate drops the old bytes so the file
        // holds exactly the new image.
        const QString path = f.dir.filePath(QStringLiteral("photo.jpg"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(jpeg(colour));
        out.close();
        // The queued path answers the file prompt that ButtLoadImage opens.
        f.prompter.queueFile(path);
        p.tab.findChild<QPushButton*>(QStringLiteral("ButtLoadImage"))->click();
        p.tab.findChild<QPushButton*>(QStringLiteral("ButtSaveImage"))->click();
        // Any message shown is printed to explain the failure.
        QVERIFY2(f.prompter.shown().isEmpty(), qPrintable(f.prompter.texts().join('|')));
        // After each save there is exactly one slike row for Bora, holding the bytes of this
        // pass's colour.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM slike WHERE IgracID = 2")), 1);
        QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT Slika FROM slike WHERE IgracID = 2")).toByteArray(), jpeg(colour));
        QVERIFY(p.loaded()); // the list is read again: its photo column has the photo
        // The loaded photo is no longer pending once stored.
        QVERIFY(!p.tab.photo()->hasPending());
    }
    // After the reload, Bora's SlikeId is filled.
    QVERIFY(!p.tab.model()->value(p.rowOf(QStringLiteral("Bora")), QStringLiteral("SlikeId")).isNull());
    // Delete asks nothing and takes the row away.
    p.tab.findChild<QPushButton*>(QStringLiteral("ButtDeleteImage"))->click();
    QVERIFY(f.prompter.shown().isEmpty());
    // Delete removes Bora's row, which was the only photo in the table.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM slike")), 0);
}

void TestPlayersTab::photoForAnotherPlayerAsksFirst_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::newRow("no keeps it") << 1 << false << "Store the loaded photo for Bora Boric?";
    QTest::newRow("yes stores") << 1 << true << "Store the loaded photo for Bora Boric?";
    QTest::newRow("serbian") << 0 << true << "Sacuvati ucitanu sliku za Bora Boric?";
}

void TestPlayersTab::photoForAnotherPlayerAsksFirst()
{
    QFETCH(int, language);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    TabFixture f(QStringLiteral("pl_other"), language);
    REQUIRE_FIXTURE(f)
    QVERIFY(setUp(f));
    Players p(f);
    p.tab.onSeasonChanged();
    QVERIFY(p.loaded());
    const QString path = f.dir.filePath(QStringLiteral("ana.jpg"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(jpeg(Qt::green));
    out.close();
    // The photo is loaded while Ana is chosen, then Bora is chosen before saving, so the save
    // happens with a different player selected than at load time.
    p.tab.selectRow(p.rowOf(QStringLiteral("Ana")));
    f.prompter.queueFile(path);
    p.tab.findChild<QPushButton*>(QStringLiteral("ButtLoadImage"))->click();
    p.tab.selectRow(p.rowOf(QStringLiteral("Bora")));
    // The answer is queued before the click because the question is asked during it.
    f.prompter.queueAnswer(yes ? ui::Answer::Yes : ui::Answer::No);
    p.tab.findChild<QPushButton*>(QStringLiteral("ButtSaveImage"))->click();
    // There is exactly one question, and it names the player chosen now, not the one the photo was
    // loaded for.
    QCOMPARE(f.prompter.texts(), QStringList{question});
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM slike WHERE IgracID = 2")), yes ? 1 : 0);
    // Ana gets no photo whatever the answer.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM slike WHERE IgracID = 1")), 0);
    // Answering No keeps the loaded photo pending; Yes stores it and clears it.
    QCOMPARE(p.tab.photo()->hasPending(), !yes);
}

void TestPlayersTab::dateDialog()
{
    TabFixture f(QStringLiteral("pl_date"));
    REQUIRE_FIXTURE(f)
    QLineEdit field;
    // The field holds a date in the locale's short date format, the form chooseDate reads and
    // writes.
    field.setText(QLocale().toString(QDate(2010, 3, 4), ui::shortDateFormat()));
    // Cancel leaves the field as it was; OK writes the picked date; an empty field presets today.
    QVERIFY(!ui::chooseDate(f.prompter, &field));
    QCOMPARE(field.text(), QLocale().toString(QDate(2010, 3, 4), ui::shortDateFormat()));
    // datePresets records the date each dialog was opened with, which here is the field's own
    // date.
    QCOMPARE(f.prompter.datePresets().last(), QDate(2010, 3, 4));
    // A queued date is returned as if OK were pressed.
    f.prompter.queueDate(QDate(2011, 12, 31));
    QVERIFY(ui::chooseDate(f.prompter, &field));
    QCOMPARE(field.text(), QLocale().toString(QDate(2011, 12, 31), ui::shortDateFormat()));
    field.clear();
    QVERIFY(!ui::chooseDate(f.prompter, &field));
    QCOMPARE(f.prompter.datePresets().last(), QDate::currentDate());

    // The dialog itself: fixed size, the same texts in every language, Cancel and OK.
    ui::DateDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Set Date"));
    QCOMPARE(dialog.okButton()->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    dialog.setDate(QDate(2012, 1, 2));
    // exec blocks in its own event loop, so the click is queued on a zero timer that fires once
    // that loop runs.
    QTimer::singleShot(0, dialog.cancelButton(), &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QTimer::singleShot(0, dialog.okButton(), &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // The date that was set survives both a rejected and an accepted run.
    QCOMPARE(dialog.date(), QDate(2012, 1, 2));
}

void TestPlayersTab::captionsAndTitles()
{
    TabFixture f(QStringLiteral("pl_captions"));
    REQUIRE_FIXTURE(f)
    PlayersTab tab(f.ctx);
    struct Caption {
        const char* object;
        const char* sr;
        const char* en;
    };
    const Caption captions[] = {
        {"GroupBoxPretraga", "Pretraga", "Search"},
        {"LabEImeIgraca", "Ime Igraca", "First Name"},
        {"LabEPrezimeIgraca", "Prezime", "Last Name"},
        {"LabCBoxSEkipa", "Ekipa", "Team"},
        {"LabCBoxSSelekcijaSkraceno", "Selekcija", "Selection"},
        {"CheckBoxGrupisi", "  Grupisi Po Igracu", "Group by Player"},
        {"ButtOsveziIgrace", "Osvezi", "Refresh"},
        {"ButtPravoNastupa", "Pravo nastupa na dan…", "Eligibility on…"},
        {"GroupBoxSlikaIgraca", "Slika Igraca", "Image of player"},
        {"ButtLoadImage", "Load Image", "Load Image"},
        {"ButtSaveImage", "Save Image", "Save Image"},
        {"ButtDeleteImage", "Delete Image", "Delete Image"},
    };
    const QStringList titles[] = {
        {"BrojTK", "Ime", "Prezime", "Lekarski", "Suspendovan", "Transfer", "Polisa Oiguranja", "Selekcija", "Ekipa",
         "Naziv Lige", "Img"},
        {"NoTK", "First Name", "Last Name", "Medical", "Suspended", "Transfer", "Ensurance Policy", "Selection", "Team",
         "League", "Img"},
    };
    const QStringList pages[] = {{"Unos Statusa Igraca", "LekarskiPregled", "Transfer Karta"},
                                 {"Input Players Status", "Medical examination", "Transfer Card"}};
    // Every column except the hidden 1, 5, 6 and 11.
    const int shown[] = {0, 2, 3, 4, 7, 8, 9, 10, 12, 13, 14};
    for (int language : {0, 1}) {
        // The language is switched on the same tab, so each text must be replaced in place.
        lang::setInterfaceLanguage(f.session, language);
        QCOMPARE(tab.caption(), language == 0 ? QStringLiteral("Igraci") : QStringLiteral("Players"));
        for (const Caption& c : captions) {
            auto* w = tab.findChild<QWidget*>(QLatin1String(c.object));
            QVERIFY2(w, c.object);
            // A group box gives its title, a label its text, and any other widget is read as a
            // button.
            const QString text = qobject_cast<QGroupBox*>(w)   ? static_cast<QGroupBox*>(w)->title()
                                 : qobject_cast<QLabel*>(w)    ? static_cast<QLabel*>(w)->text()
                                                               : static_cast<QAbstractButton*>(w)->text();
            // Captions are stored as UTF-8 because of the ellipsis.
            QCOMPARE(text, QString::fromUtf8(language == 0 ? c.sr : c.en));
        }
        QStringList seen;
        for (int column : shown)
            seen << tab.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(seen, titles[language]);
        auto* control = tab.findChild<ui::PageControl*>(QStringLiteral("PageControlIgrac"));
        QCOMPARE((QStringList{control->tabText(0), control->tabText(1), control->tabText(2)}), pages[language]);
        // Hidden columns stay hidden after each language switch.
        for (int hidden : {1, 5, 6, 11})
            QVERIFY(tab.playerGrid()->isColumnHidden(hidden));
    }
}

QTEST_MAIN(TestPlayersTab)
#include "test_playerstab.moc"
