// Every caption and grid title of the registry tabs in both interface languages: a one-letter
// change of any of them fails a row. The clubs and selections lists have a fixed-language layout
// each (chosen by the message language), so their titles are checked per layout.
#include "tabfixture.h"

#include "registry/clubstab.h"
#include "registry/codeliststab.h"
#include "registry/leaguestab.h"
#include "registry/licencetab.h"
#include "registry/playerdetailstab.h"
#include "registry/selectionstab.h"
#include "ui/captions.h"
#include "ui/pagecontrol.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace dz;
using namespace dz::test;

namespace {
// One caption expectation: the objectName of a child widget of the tab and the UTF-8 text it must
// show under interface language 0 (sr) and 1 (en).
struct Caption {
    const char* object;
    const char* sr;
    const char* en;
};
// One header expectation: the objectName of a QTableView, a horizontal header section and the
// title expected in each language; rows built by fixed() carry the same text in both.
struct Title {
    const char* grid;
    int column;
    const char* sr;
    const char* en;
};

// Returns the shown caption of a named descendant found by findChild: a group box's title, a
// label's text, or the text of any QAbstractButton, so check boxes are covered as well as push
// buttons. A missing widget or one of another type yields a marker string instead of failing here,
// so the comparison in checkTab fails with a message that names the object.
QString textOf(QWidget* tab, const char* object)
{
    auto* w = tab->findChild<QWidget*>(QLatin1String(object));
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

// Reads the title the grid's model reports for the column, not what the header view paints. A
// missing grid yields a marker string, but the model pointer is used as found, so a named grid
// must already have a model when the tab is built.
QString titleOf(QWidget* tab, const char* grid, int column)
{
    auto* view = tab->findChild<QTableView*>(QLatin1String(grid));
    return view ? view->model()->headerData(column, Qt::Horizontal).toString()
                : QStringLiteral("<no grid %1>").arg(QLatin1String(grid));
}

// Checks a tab's captions, titles and tab caption in Serbian (0) and English (1).
template <class Tab>
void checkTab(const char* tag, const QString& caption_sr, const QString& caption_en, const QList<Caption>& captions,
              const QList<Title>& titles)
{
    // Each call gets its own fixture and database, named by tag, so tabs checked in one slot do
    // not share state.
    TabFixture f{QString::fromLatin1(tag)};
    REQUIRE_FIXTURE(f)
    Tab tab(f.ctx);
    // The tab is built once and both languages are applied to that same instance, so its captions
    // must follow a change of interface language after construction, not only at creation.
    for (int language : {0, 1}) {
        lang::setInterfaceLanguage(f.session, language);
        // fromUtf8 because some expected texts hold non-ASCII characters such as the ellipsis in
        // the licence and details buttons.
        const auto pick = [language](const char* sr, const char* en) {
            return QString::fromUtf8(language == 0 ? sr : en);
        };
        // The tab's own caption, used for its page, must switch language too.
        QCOMPARE(tab.caption(), language == 0 ? caption_sr : caption_en);
        // On a mismatch the message shows object, language and the actual text, e.g. "LabNaziv
        // [1]: 'Naziv'".
        for (const Caption& c : captions)
            QVERIFY2(textOf(&tab, c.object) == pick(c.sr, c.en),
                     qPrintable(QStringLiteral("%1 [%2]: '%3'").arg(QLatin1String(c.object)).arg(language).arg(textOf(&tab, c.object))));
        for (const Title& t : titles)
            QVERIFY2(titleOf(&tab, t.grid, t.column) == pick(t.sr, t.en),
                     qPrintable(QStringLiteral("%1 %2 [%3]: '%4'")
                                    .arg(QLatin1String(t.grid))
                                    .arg(t.column)
                                    .arg(language)
                                    .arg(titleOf(&tab, t.grid, t.column))));
    }
}

// The grids of a fixed language: the same titles whatever the interface language.
QList<Title> fixed(const char* grid, const QList<QPair<const char*, const char*>>& columns, bool english)
{
    // Turns column pairs into Title rows for sections 1..n, so section 0 is never checked. Only
    // the member for the chosen language is read, and it fills both the sr and en slots; for
    // example {"Naziv", "Name"} at index 0 with english false gives {grid, 1, "Naziv", "Naziv"}.
    QList<Title> out;
    for (int i = 0; i < columns.size(); ++i) {
        const char* t = english ? columns.at(i).second : columns.at(i).first;
        out.append({grid, i + 1, t, t});
    }
    return out;
}
} // namespace

// One slot per registry tab, plus one that compares the Save buttons of two tabs.
class TestCaptions : public QObject {
    Q_OBJECT
private slots:
    void clubs();
    void leagues();
    void selections();
    void codeLists();
    void licenceAndDetailsButtons();
    void saveButtonLooksTheSameEverywhere();
};

void TestCaptions::clubs()
{
    // Several captions, such as the record buttons, are the same in both languages, and the
    // expected texts are kept exactly as the tab shows them, spaces included.
    const QList<Caption> captions{
        {"LabNaziv", "Naziv", "Name"},
        {"LabSkraceniNaziv", "Skraceni naziv", "Short Name"},
        {"LabAdresa", "Adresa", "Address"},
        {"LabMesto", "Mesto", "City"},
        {"LabDrzava", "Drzava", "Country"},
        {"LabOdgovornoLice", "Odgovorno Lice", "Manager"},
        {"LabTelefon", "Telefon", "Phone"},
        {"LabFaks", "Fax", "Fax"},
        {"LabHala", "Hala", "Ice Ring"},
        {"LabIdLiga", "Liga", "League"},
        {"DBCheckBoxKlubAktiv", "Aktivan", "Active"},
        {"ButtLoadGrb", "Load Image", "Load Image"},
        {"ButtSaveGrb", " Save Sliku", "Save Image"},
        {"ButtKluboviNew", "New", "New"},
        {"ButtKluboviSave", "Save", "Save"},
        {"ButtKluboviDelete", "Delete", "Delete"},
        {"ButtKluboviCancel", "Cancel", "Cancel"},
        {"ButtKluboviRefresh", "Refresh", "Refresh"},
    };
    // Each pair is one column: its title in the Serbian grid and its title in the English grid.
    // Both grids keep their own language whatever the interface language, so each title is checked
    // twice, with the same text.
    const QList<QPair<const char*, const char*>> columns{
        {"Naziv", "Name"},   {"SkraceniNaziv", "Short Name"}, {"Adresa", "Address"},  {"PostanskiBroj", "ZIP code"},
        {"Mesto", "City"},   {"Drzava", "Country"},           {"Hala", "Ice Ring"},   {"OdgovornoLice", "Manager"},
        {"Telefon", "Phone"}, {"Faks", "Fax"},                {"Aktiv", "Active"},
    };
    // The titles of both grids are concatenated and checked under both interface languages,
    // although only one grid is visible for a given message language.
    checkTab<ClubsTab>("cap_clubs", QStringLiteral("Klubovi"), QStringLiteral("Teams"), captions,
                       fixed("DBGridKluboviSrpski", columns, false) + fixed("DBGridKluboviEnglish", columns, true));
}

void TestCaptions::leagues()
{
    const QList<Caption> captions{
        {"LabIme", "Pun Naziv Lige", "Leagues Full Name"},
        {"LabSkracenica", "Skraceni Naziv Lige", "League Short Name"},
        {"DBCheckBoxProvera", "Provera Igraca", "Check player"},
        {"DBCheckBoxVisible", "Visible", "Visible"},
        {"GroupBoxLogoLige", "Logo Lige", "Logo League"},
        {"ButtLoadLogoLige", "Load Logo Lige", "Load Logo League"},
        {"ButtSaveLogoLige", " Save Logo", " Save Logo"},
        {"GroupBoxPozadinaLicence", "Pozadina Licence", "Licence Background"},
        {"ButtLoadPozadinaLicence", "Load Pozadinu Licence", "Load Licence Background"},
        {"ButtSavePozadinaLicence", " Save Pozadinu Licence", "Save Licence Background"},
    };
    // Unlike the clubs grids, this single grid's titles switch with the interface language.
    const QList<Title> titles{
        {"DBGridLiga", 1, "Ime", "Name"},
        {"DBGridLiga", 2, "Skracenica", "Short"},
        {"DBGridLiga", 3, "Provera", "Check"},
        {"DBGridLiga", 4, "Visible", "Visible"},
    };
    checkTab<LeaguesTab>("cap_leagues", QStringLiteral("Lige"), QStringLiteral("League"), captions, titles);
}

void TestCaptions::selections()
{
    const QList<Caption> captions{
        {"LabNaziv", "Naziv", "Name"},
        {"LabSkracenica", "Skracenica", "Short Name"},
        {"LabLiga", "Liga", "League"},
        {"LabOgranicenjeGodine_OD", "OgranicenjeGodine OD", "Age Limit From"},
        {"LabOgranicenjeGodine_DO", "OgranicenjeGodine DO", "Age Limit Until"},
        {"LabGodisteOD", "GodisteOD", "Year of Birth From"},
        {"LabGodisteDO", "GodisteDO", "Year of Birth Until"},
        {"LabBroj_UA", "Max UNDER Age Players", "Max UNDER Age Players"},
        {"LabOgranicenjeGodine_UA", "OgranicenjeGodine_UA", "Age Limit UA"},
        {"LabGodisteUA", "GodisteUA", "Year of Birth UA"},
        {"LabBroj_OA", "Max OVER Age Players", "Max OVER Age Players"},
        {"LabOgranicenjeGodine_OA", "OgranicenjeGodine_OA", "Age Limit OA"},
        {"LabGodisteOA", "GodisteOA", "Year of Birth OA"},
        {"LabMinIgraca", "Min Igraca", "Min Players"},
        {"LabMaxIgraca", "Max Igraca", "Max Players"},
        {"LabMinGolmana", "MinGolmana", "Min Golies"},
        {"LabMaxGolmana", "MaxGolmana", "Max Golies"},
        {"LabCeoMinut", "Kazna CeoMinut", "Penalty Hole Minute"},
        {"LabTrecinaMinut", "TrecinaMinut", "Period Minute"},
        {"ButtSelekcijeNew", "New ", "New "},
        {"ButtSelekcijeSave", "Save", "Save"},
        {"ButtSelekcijeCancel", "Cancel", "Cancel"},
        {"ButtSelekcijeRefresh", "Refresh", "Refresh"},
    };
    // Only the first member is read, because fixed() is called with english false for this grid.
    // The null second members are never touched; the 19 entries map to sections 1..19.
    const QList<QPair<const char*, const char*>> sr{
        {"Naziv", nullptr},      {"Skracenica", nullptr}, {"GodisteOD", nullptr}, {"Godine OD", nullptr},
        {"GodisteDO", nullptr},  {"Godine DO", nullptr},  {"Broj_UA", nullptr},   {"GodisteUA", nullptr},
        {"Godine UA", nullptr},  {"Broj_OA", nullptr},    {"GodisteOA", nullptr}, {"Godine OA", nullptr},
        {"MinGolman", nullptr},  {"MaxGolman", nullptr},  {"MinIgraca", nullptr}, {"MaxIgraca", nullptr},
        {"CeoMinut", nullptr},   {"TrecinaMinut", nullptr}, {"ImeLige", nullptr},
    };
    // The mirror of the list above: fixed() with english true reads only the second members, so
    // the null first members stay unused.
    const QList<QPair<const char*, const char*>> en{
        {nullptr, "Name"},          {nullptr, "Short Name"},       {nullptr, "Year From"},
        {nullptr, "OLD From"},      {nullptr, "Year Until"},       {nullptr, "OLD Until"},
        {nullptr, "Max No Under Age"}, {nullptr, "Year UnderAge"}, {nullptr, "OLD Under Age"},
        {nullptr, "Max No Over Age"}, {nullptr, "Year Over Age"},  {nullptr, "OLD Over Age"},
        {nullptr, "MinGolie"},      {nullptr, "MaxGolie"},         {nullptr, "MinPlayer"},
        {nullptr, "MaxPlayer"},     {nullptr, "Penalty Full Minute"}, {nullptr, "Period Minutes"},
        {nullptr, "LeagueName"},
    };
    checkTab<SelectionsTab>("cap_sel", QStringLiteral("Selekcije"), QStringLiteral("Selection"), captions,
                            fixed("DBGridSelekcijeSrpski", sr, false) + fixed("DBGridSelekcijeEnglish", en, true));
}

void TestCaptions::codeLists()
{
    // Two titles are checked for places, positions and staff categories, one for countries.
    const QList<Title> titles{
        {"DBGridMesta", 1, "Naziv", "Name"},      {"DBGridMesta", 2, "Postanski Broj", "ZIP Code"},
        {"DBGridDrzave", 1, "Naziv", "Name"},     {"DBGridPozicije", 1, "Naziv", "Name"},
        {"DBGridPozicije", 2, "Skracenica", "Short"}, {"DBGridUloga", 1, "Naziv", "Name"},
        {"DBGridUloga", 2, "Skracenica", "Short"},
    };
    // An empty caption list: only the tab caption and the grid titles are checked here.
    checkTab<CodeListsTab>("cap_codes", QStringLiteral("Podesavanja"), QStringLiteral("Settings"), {}, titles);
    // A second fixture and tab check the page texts of the tab's page control, on a database of
    // their own.
    TabFixture f(QStringLiteral("cap_pages"));
    REQUIRE_FIXTURE(f)
    CodeListsTab tab(f.ctx);
    const QStringList sr{QStringLiteral("Mesta"), QStringLiteral("Drzave"), QStringLiteral("Pozicije"),
                         QStringLiteral("Kat. Osoblja")};
    const QStringList en{QStringLiteral("Places"), QStringLiteral("Country"), QStringLiteral("Position"),
                         QStringLiteral("Team Staff Category")};
    for (int language : {0, 1}) {
        lang::setInterfaceLanguage(f.session, language);
        // Only the first four pages are compared; tabText is read after each language switch on
        // the same tab.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(tab.pages()->tabText(i), (language == 0 ? sr : en).at(i));
    }
}

void TestCaptions::licenceAndDetailsButtons()
{
    // Licence and player details tabs: buttons and the tab caption only, with no grid titles.
    checkTab<LicenceTab>("cap_lic", QStringLiteral("Stampanje Licence"), QStringLiteral("Print Licences"),
                         {{"BitBtnLicencaTrazi", "Trazi", "Search"},
                          {"BitBtnLicencaPrint", "Print", "Print"},
                          {"BitBtnLicencaExport", "Data Export", "Data Export"},
                          {"BitBtnLicencaPravoNastupa", "Pravo nastupa na dan…", "Eligibility on…"}},
                         {});
    checkTab<PlayerDetailsTab>("cap_details", QStringLiteral("Podaci O Igracima"), QStringLiteral("Players Details"),
                               {{"BitBtnSviNovi", "Novi Igrac", "New Player"},
                                {"BitBtnSviIzbrisi", "Izbrisi", "Delete"},
                                {"BitBtnSviCancel", "Cancel", "Cancel"},
                                {"BitBtnSviSacuvaj", "Sacuvaj", "Save"},
                                {"BitBtnSviIgraciPrint", "Print", "Print"},
                                {"BitBtnSviDuplikati", "Moguci duplikati…", "Likely duplicates…"}},
                               {});
}

// The Save buttons of two different tabs must look alike: bold text and the same text colour.
void TestCaptions::saveButtonLooksTheSameEverywhere()
{
    TabFixture f(QStringLiteral("cap_save"));
    REQUIRE_FIXTURE(f)
    ClubsTab clubs(f.ctx);
    SelectionsTab selections(f.ctx);
    for (QPushButton* save : {clubs.findChild<QPushButton*>(QStringLiteral("ButtKluboviSave")),
                              selections.findChild<QPushButton*>(QStringLiteral("ButtSelekcijeSave"))}) {
        // A null result from findChild would be dereferenced here, so both object names must exist
        // on their tabs.
        QVERIFY(save->font().bold());
        // Green text: what the palette of the button resolves to after its style sheet.
        save->ensurePolished();
        // The comparison is made only after ensurePolished, which applies the style sheet; before
        // polishing, the palette would still hold the style's defaults.
        QCOMPARE(save->palette().color(QPalette::ButtonText), QColor(0x00, 0x80, 0x00));
    }
}

// QTEST_MAIN builds the application object the widgets need, then runs every private slot in
// order.
QTEST_MAIN(TestCaptions)
#include "test_captions.moc"
