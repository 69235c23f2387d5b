// Captions and grid titles of the officials' tabs and the evaluation viewer in both interface languages,
// and the card print buttons per edition.
#include "officialsfixture.h"

#include "officials/coachestab.h"
#include "officials/evaluationviewer.h"
#include "officials/refereestab.h"
#include "officials/scorekeeperstab.h"
#include "reports/preview.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

using namespace dz;
using namespace dz::test;

namespace {
// Names a widget by object name, with its expected Serbian caption (language 0) and English
// caption (language 1).
struct Caption {
    const char* object;
    const char* sr;
    const char* en;
};
// Names a grid by object name, with a column and that column's expected header text in each
// language.
struct Title {
    const char* grid;
    int column;
    const char* sr;
    const char* en;
};

// Finds a widget anywhere under root by object name and returns its visible caption according to
// its kind. The order matters only for types that are several kinds at once; QAbstractButton
// covers both push buttons and check boxes.
QString textOf(QWidget* root, const char* object)
{
    auto* w = root->findChild<QWidget*>(QLatin1String(object));
    if (!w)
        return QStringLiteral("<no widget %1>").arg(QLatin1String(object));
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return group->title();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    return QStringLiteral("<no caption on %1>").arg(QLatin1String(object));
}

// Reads the horizontal header text of the named grid's model, or a marker string when the grid is
// not found.
QString titleOf(QWidget* root, const char* grid, int column)
{
    auto* view = root->findChild<QTableView*>(QLatin1String(grid));
    return view ? view->model()->headerData(column, Qt::Horizontal).toString()
                : QStringLiteral("<no grid %1>").arg(QLatin1String(grid));
}

// The English texts these screens introduce, as the translation file will hold them.
void addEnglish(FallbackTranslator& t)
{
    // Rows of translator context, source text and English text. The context is the class name with
    // its namespace. Source texts are looked up exactly, so "Sudije" with trailing spaces and
    // plain "Sudije" are separate entries.
    const char* const texts[][3] = {
        {"dz::CoachesTab", "Osoblje", "Team Staff"},         {"dz::CoachesTab", "Ime", "Given Name"},
        {"dz::CoachesTab", "Prezime", "Family Name"},        {"dz::CoachesTab", "Aktivan", "Active"},
        {"dz::CoachesTab", "Suspendovan", "Suspended"},      {"dz::CoachesTab", "Funkcija", "Function"},
        {"dz::CoachesTab", "Tim", "Team"},                   {"dz::CoachesTab", "Vazi Do", "Valid until"},
        {"dz::CoachesTab", " Save Sliku", "Save Image"},     {"dz::RefereesTab", "Sudije        ", "Officials"},
        {"dz::RefereesTab", "Sudije", "Officials"},          {"dz::RefereesTab", "Ime", "Given Name"},
        {"dz::RefereesTab", "Prezime", "Family Name"},       {"dz::RefereesTab", "Aktivan", "Active"},
        {"dz::RefereesTab", "Suspendovan", "Suspended"},     {"dz::RefereesTab", "Vazi Do", "Valid until"},
        {"dz::RefereesTab", " Save Sliku", "Save Image"},    {"dz::RefereesTab", "Supervizori", "Supervisors"},
        {"dz::RefereesTab", "Ime i Prezime", "Name and Surname"}, {"dz::RefereesTab", "Korisnicko ime", "User Name"},
        {"dz::RefereesTab", "Lozinka", "Password"},          {"dz::ScorekeepersTab", "Zapisnicari", "ScoreKeeper"},
        {"dz::ScorekeepersTab", "Ime", "First Name"},        {"dz::ScorekeepersTab", "Prezime", "Last Name"},
        {"dz::ScorekeepersTab", "Aktivan", "Active"},        {"dz::ScorekeepersTab", "Suspendovan", "Suspended"},
        {"dz::ScorekeepersTab", "Vazi Do", "To"},            {"dz::ScorekeepersTab", " Save Sliku", "Save Image"},
        {"dz::EvaluationViewer", "Evaluacija", "Evaluation"},
    };
    // Each entry is registered on the fallback translator that initTestCase installs.
    for (const auto& t3 : texts)
        t.add(t3[0], t3[1], t3[2]);
}

// Runs every comparison twice: first with the Serbian interface, then with English. In each pass
// the translator's English switch and the session language change together. A mismatch reports the
// object, the column if any, the language and the text actually found.
void check(TabFixture& f, FallbackTranslator& english, QWidget* root, const std::function<QString()>& caption,
           const QString& captionSr, const QString& captionEn, const QList<Caption>& captions,
           const QList<Title>& titles)
{
    for (int language : {0, 1}) {
        // The fallback translator answers in English only while this flag is set.
        english.english = language == 1;
        lang::setInterfaceLanguage(f.session, language);
        // Picks the expected text for the current pass. Index 0 is Serbian and 1 is English.
        const auto pick = [language](const char* sr, const char* en) {
            return QString::fromUtf8(language == 0 ? sr : en);
        };
        QCOMPARE(caption(), language == 0 ? captionSr : captionEn);
        for (const Caption& c : captions)
            QVERIFY2(textOf(root, c.object) == pick(c.sr, c.en),
                     qPrintable(QStringLiteral("%1 [%2]: '%3'").arg(QLatin1String(c.object)).arg(language).arg(textOf(root, c.object))));
        for (const Title& t : titles)
            QVERIFY2(titleOf(root, t.grid, t.column) == pick(t.sr, t.en),
                     qPrintable(QStringLiteral("%1 %2 [%3]: '%4'")
                                    .arg(QLatin1String(t.grid))
                                    .arg(t.column)
                                    .arg(language)
                                    .arg(titleOf(root, t.grid, t.column))));
    }
}
} // namespace

class OfficialsCaptionsTest : public QObject {
    Q_OBJECT
private slots:
    // Installed once for the whole test class. The translator is a member, so it outlives every
    // test that relies on it.
    void initTestCase() { addEnglish(m_english); QCoreApplication::installTranslator(&m_english); }

    void coaches()
    {
        TabFixture f(QStringLiteral("ocap_coach"));
        REQUIRE_FIXTURE(f)
        CoachesTab tab(f.ctx);
        // Grid headers and form labels use different English here: the grid shows "First Name"
        // while the label checked below reads "Given Name". Buttons such as New and Print keep the
        // same text in both languages.
        check(f, m_english, &tab, [&] { return tab.caption(); }, QStringLiteral("Osoblje"), QStringLiteral("Team Staff"),
              {{"ButtTreneriNew", "New", "New"},
               {"ButtTreneriSave", "Save", "Save"},
               {"ButtTreneriDelete", "Delete", "Delete"},
               {"ButtTreneriCancel", "Cancel", "Cancel"},
               {"ButtTreneriRefresh", "Refresh", "Refresh"},
               {"DBCheckBoxTrenerAktivan", "Aktivan", "Active"},
               {"DBCheckBoxTrenerSuspendovan", "Suspendovan", "Suspended"},
               {"LabTrenerVaziDo", "Vazi Do", "Valid until"},
               {"ButtPrintTreneri", "Print", "Print"},
               {"ButtLoadImgTrener", "Load Image", "Load Image"},
               {"ButtSaveImgTrener", " Save Sliku", "Save Image"},
               {"ButtDeleteImgTrener", "Delete Image", "Delete Image"}},
              {{"DBGridTreneri", 1, "Ime", "First Name"},
               {"DBGridTreneri", 2, "Prezime", "Last Name"},
               {"DBGridTreneri", 3, "Aktiv", "Active"},
               {"DBGridTreneri", 4, "Funkcija", "Function"},
               {"DBGridTreneri", 5, "Klub", "Club"}});
        // check leaves the English pass active, so these labels are expected in English.
        QCOMPARE(tab.labelOf(QStringLiteral("Ime"))->text(), QStringLiteral("Given Name"));
        QCOMPARE(tab.labelOf(QStringLiteral("Prezime"))->text(), QStringLiteral("Family Name"));
        QCOMPARE(tab.labelOf(QStringLiteral("IdUloga"))->text(), QStringLiteral("Function"));
        QCOMPARE(tab.labelOf(QStringLiteral("TimId"))->text(), QStringLiteral("Team"));
    }

    void referees()
    {
        TabFixture f(QStringLiteral("ocap_ref"));
        REQUIRE_FIXTURE(f)
        RefereesTab tab(f.ctx);
        // The Serbian tab caption keeps its trailing spaces. The Serbian comparison is exact, so
        // trimming them would fail.
        check(f, m_english, &tab, [&] { return tab.caption(); }, QStringLiteral("Sudije        "),
              QStringLiteral("Officials"),
              {{"GBoxSudije", "Sudije", "Officials"},
               {"GBoxSupervizori", "Supervizori", "Supervisors"},
               {"DBCheckBoxSudijeAktivan", "Aktivan", "Active"},
               {"DBCheckBoxSudijeSuspendovan", "Suspendovan", "Suspended"},
               {"LabSudijeVaziDo", "Vazi Do", "Valid until"},
               {"ButtPrintSudije", "Print", "Print"},
               {"ButtLoadImgSudije", "Load Image", "Load Image"},
               {"ButtSaveImageSudije", " Save Sliku", "Save Image"},
               {"Button19", "Delete Image", "Delete Image"},
               {"ButtSaveEvalStat", "Save", "Save"},
               {"LabDBEditSupFullName", "Ime i Prezime", "Name and Surname"},
               {"LabDBEditSupUser", "Korisnicko ime", "User Name"},
               {"LabDBEditSupPass", "Lozinka", "Password"},
               {"LabDBEditSupEmail", "e-mail", "e-mail"},
               {"DBCheckBoxSupAktiv", "Aktivan", "Active"},
               {"Button41", "Evaluations", "Evaluations"}},
              {{"DBGridSudije", 1, "Ime", "First Name"},
               {"DBGridSudije", 2, "Prezime", "Last Name"},
               {"DBGridSudije", 3, "Aktiv", "Active"},
               {"DBGridSudije", 4, "Suspendovan", "Suspended"},
               {"DBGridSudije", 5, "e_mail", "e_mail"},
               {"DBGridSudije", 6, "Vazi Do", "Valid until"},
               {"DBGridSupervisori", 1, "FullName", "FullName"},
               {"DBGridSupervisori", 2, "User", "User"},
               {"DBGridSupervisori", 3, "e_mail", "e_mail"},
               {"DBGridSupervisori", 4, "Aktiv", "Aktiv"}});
        QCOMPARE(tab.labelOf(QStringLiteral("Ime"))->text(), QStringLiteral("Given Name"));
        QCOMPARE(tab.labelOf(QStringLiteral("Prezime"))->text(), QStringLiteral("Family Name"));
    }

    void scorekeepers()
    {
        TabFixture f(QStringLiteral("ocap_zap"));
        REQUIRE_FIXTURE(f)
        ScorekeepersTab tab(f.ctx);
        check(f, m_english, &tab, [&] { return tab.caption(); }, QStringLiteral("Zapisnicari"),
              QStringLiteral("ScoreKeeper"),
              {{"DBCheckBoxZapisnicarAktivan", "Aktivan", "Active"},
               {"DBCheckBoxZapisnicarSuspendovan", "Suspendovan", "Suspended"},
               {"LabZapisnicarVaziDo", "Vazi Do", "To"},
               {"ButtPrintZApisnicari", "Print", "Print"},
               {"ButtLoadImgZapisnik", "Load Image", "Load Image"},
               {"ButtSaveImgZapisnik", " Save Sliku", "Save Image"},
               {"ButtDeleteImgZapisnik", "Delete Image", "Delete Image"}},
              {{"DBGridZapisnicari", 1, "Ime", "First Name"},
               {"DBGridZapisnicari", 2, "Prezime", "Last Name"},
               {"DBGridZapisnicari", 3, "Aktiv", "Active"},
               {"DBGridZapisnicari", 4, "Suspendovan", "Suspended"},
               {"DBGridZapisnicari", 5, "Vazi Do", "Valid until"}});
        // The scorekeepers tab translates "Ime" as "First Name", unlike the coaches and referees
        // tabs, as the translation table gives it.
        QCOMPARE(tab.labelOf(QStringLiteral("Ime"))->text(), QStringLiteral("First Name"));
    }

    void viewer()
    {
        TabFixture f(QStringLiteral("ocap_view"));
        REQUIRE_FIXTURE(f)
        EvaluationViewer viewer(f.ctx);
        QVERIFY(viewer.load());
        // The viewer's caption is its window title, and its grid headers are the raw column names
        // in both languages.
        check(f, m_english, &viewer, [&] { return viewer.windowTitle(); }, QStringLiteral("Evaluacija"),
              QStringLiteral("Evaluation"),
              {{"GroupBoxLinesman", "Linesman", "Linesman"},
               {"GroupBoxLinesmanGames", "Linesman", "Linesman"},
               {"GroupBoxReferee", "Referee", "Referee"},
               {"GroupBoxRefereeGames", "Referee", "Referee"},
               {"Button1", "Print", "Print"},
               {"Button2", "Print", "Print"}},
              {{"DBGridSudije", 1, "Ime Sudije", "Ime Sudije"}, {"DBGridSudije", 2, "Count_Id", "Count_Id"}});
        // The tree and Button3 are checked after check returns, with English still active. The
        // tree headers are English, and Button3 keeps its Serbian text.
        auto* list = viewer.findChild<QTreeWidget*>(QStringLiteral("ListViewReferee"));
        QVERIFY(list);
        QCOMPARE(list->headerItem()->text(0), QStringLiteral("Category"));
        QCOMPARE(list->headerItem()->text(3), QStringLiteral("Supervisor"));
        // simplified collapses the button's line breaks and repeated spaces before the comparison.
        QCOMPARE(textOf(&viewer, "Button3").simplified(), QStringLiteral("Stampaj Godisnji izvestaj za sudiju"));
    }

    // The card buttons exist on every tab; only the edition that prints cards shows them, and a click
    // previews one card per official of the tab's kind.
    void cardButtons_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("shown");
        QTest::newRow("BREM english") << 1 << 1 << true;
        QTest::newRow("BREM serbian") << 1 << 0 << true;
        QTest::newRow("ALDA serbian") << 0 << 0 << false;
    }
    void cardButtons()
    {
        QFETCH(int, edition);
        QFETCH(int, language);
        QFETCH(bool, shown);
        TabFixture f(QStringLiteral("ocap_cards"), language);
        REQUIRE_FIXTURE(f)
        f.session.mg_ZaKoga = edition;
        f.session.mg_LocalSaveFolder = f.dir.path(); // the shipped templates are installed there
        // Each kind's table gets the same two officials, so every card statement has two rows to
        // print.
        for (const char* table : {"sudije", "treneri", "zapisnicari"})
            QCOMPARE(f.testDb.exec(QStringLiteral("INSERT INTO %1 (Id, Ime, Prezime) VALUES (1, 'Ana', 'Avic'), "
                                                  "(2, 'Bora', 'Boric')")
                                       .arg(QLatin1String(table))),
                     QString());
        int previews = 0;
        QStringList cards;
        // The hook runs with each preview dialog. It counts the previews and collects every page
        // item whose text holds either surname.
        reports::PreviewDialog::setTestHook([&](reports::PreviewDialog& d) {
            ++previews;
            for (const auto& page : d.document().pages)
                for (const auto& item : page.items)
                    if (item.text.contains(QStringLiteral("Avic")) || item.text.contains(QStringLiteral("Boric")))
                        cards << item.text;
        });
        CoachesTab coaches(f.ctx);
        RefereesTab referees(f.ctx);
        ScorekeepersTab scorekeepers(f.ctx);
        // Pairs each tab with the object name of its print button.
        const QList<QPair<QWidget*, const char*>> buttons{
            {&coaches, "ButtPrintTreneri"}, {&referees, "ButtPrintSudije"}, {&scorekeepers, "ButtPrintZApisnicari"}};
        for (const auto& [tab, name] : buttons) {
            auto* b = tab->findChild<QPushButton*>(QLatin1String(name));
            QVERIFY2(b, name);
            // isHidden is used because the tabs are never shown. isVisible would be false for
            // every button, while isHidden reflects only an explicit hide.
            QCOMPARE(!b->isHidden(), shown);
            if (!shown)
                continue;
            // Resets the prompter and counters per button, so each click is judged on its own.
            f.prompter.clear();
            previews = 0;
            cards.clear();
            b->click();
            // A successful print shows no message at all.
            QVERIFY2(f.prompter.texts().isEmpty(), qPrintable(f.prompter.texts().join('|')));
            // One click must open exactly one preview, which holds both officials' cards.
            QCOMPARE(previews, 1);
            QVERIFY2(cards.join('|').contains(QStringLiteral("Avic")) && cards.join('|').contains(QStringLiteral("Boric")),
                     qPrintable(name + QStringLiteral(": ") + cards.join('|')));
        }
        // Clears the hook so later previews in this process are not intercepted.
        reports::PreviewDialog::setTestHook({});
    }

private:
    // Installed on the application in initTestCase and toggled between languages by check.
    FallbackTranslator m_english;
};

QTEST_MAIN(OfficialsCaptionsTest)
#include "test_officials_captions.moc"
