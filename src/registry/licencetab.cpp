/*
 * Builds the licence-printing tab: a search box of name, team, selection and league filters, a
 * read-only grid over LicenceModel, and buttons to print, export and open the eligibility dialog.
 * search() turns the box into a db::LicenceSearch through currentSearch, reads the rows under a
 * loading guard, puts them in the model and enables Print and Export only when rows came back.
 * print then rebuilds the search from the box, while exportList uses the rows already in the
 * model. LicenceModel draws the medical, suspension and insurance columns from licence helpers
 * with a fill colour, white text and centred alignment, and leaves every other cell to the base
 * model. onShow disables Print and Export again until the next search.
 */
#include "registry/licencetab.h"

#include "checks/eligibilitydialog.h"
#include "reports/licenceprint.h"

#include "core/licencesignals.h"
#include "export/rowstable.h"
#include "ui/idcombo.h"
#include "ui/spreadsheetexport.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <optional>

namespace dz {

namespace {
// One grid column; its index in kColumns is also the model column index that titles and hiding go
// by.
struct LicenceColumn {
    const char* field;
    const char* title; // Serbian source; the English title comes from the translation
    bool visible;
};
// LicenceModel::data finds this column by name and computes it from Sposoban, LekarskiID, VaziOd
// and VaziDo of the same row.
const char* const kMedical = "Lekarski"; // computed: no column of the query
// VaziOd and Slika are model columns but hidden in the grid; Slika's empty title means it gets no
// caption at all.
const LicenceColumn kColumns[] = {
    {"IgracID", QT_TRANSLATE_NOOP("dz::LicenceTab", "IgracID"), true},
    {"Ime", QT_TRANSLATE_NOOP("dz::LicenceTab", "Ime"), true},
    {"Prezime", QT_TRANSLATE_NOOP("dz::LicenceTab", "Prezime"), true},
    {"BrojLicence", QT_TRANSLATE_NOOP("dz::LicenceTab", "Broj Licence"), true},
    {"Ekipa", QT_TRANSLATE_NOOP("dz::LicenceTab", "Ekipa"), true},
    {"Selekcija", QT_TRANSLATE_NOOP("dz::LicenceTab", "Selekcija"), true},
    {"Skracenica", QT_TRANSLATE_NOOP("dz::LicenceTab", "Skracenica"), true},
    {kMedical, QT_TRANSLATE_NOOP("dz::LicenceTab", "Lekarski"), true},
    {"Suspendovan", QT_TRANSLATE_NOOP("dz::LicenceTab", "Suspendovan"), true},
    {"PolisaOsiguranja", QT_TRANSLATE_NOOP("dz::LicenceTab", "Polisa Oiguranja"), true},
    {"VaziOd", QT_TRANSLATE_NOOP("dz::LicenceTab", "Vazi Od"), false},
    {"VaziDo", QT_TRANSLATE_NOOP("dz::LicenceTab", "Vazi Do"), true},
    {"Sposoban", QT_TRANSLATE_NOOP("dz::LicenceTab", "Sposoban"), true},
    {"DatumRodjenja", QT_TRANSLATE_NOOP("dz::LicenceTab", "Datum Rodjenja"), true},
    {"Slika", "", false},
    {"BrojDresa", QT_TRANSLATE_NOOP("dz::LicenceTab", "Broj Dresa"), true},
    {"StatusIzmena", QT_TRANSLATE_NOOP("dz::LicenceTab", "Izmena Status"), true},
    {"LekarskiIzmena", QT_TRANSLATE_NOOP("dz::LicenceTab", "Izmena Lekarski"), true},
};

// Maps each fill to an RGB colour, e.g. Maroon to 80 00 00; a value outside the three cases falls
// through to an invalid QColor.
QColor fillColour(licence::Fill f)
{
    switch (f) {
    case licence::Fill::Green:
        return QColor(0x00, 0x80, 0x00);
    case licence::Fill::Red:
        return QColor(0xFF, 0x00, 0x00);
    case licence::Fill::Maroon:
        return QColor(0x80, 0x00, 0x00);
    }
    return {};
}
} // namespace

LicenceModel::LicenceModel(const Session& session, QObject* parent)
    : ui::RowsModel(parent), m_session(session), m_now([] { return QDateTime::currentDateTime(); })
{
}

QVariant LicenceModel::data(const QModelIndex& index, int role) const
{
    // Out-of-range indexes return an empty value before any row or column is read.
    if (!index.isValid() || index.row() >= rows().rowCount() || index.column() >= columns().size())
        return {};
    const QString& field = columns().at(index.column()).field;
    const int row = index.row();
    // cell stays empty for every column but the three status ones, and then the base model answers
    // for every role.
    std::optional<licence::Cell> cell;
    if (field == QLatin1String(kMedical))
        cell = licence::medical(rows().value(row, QStringLiteral("Sposoban")), rows().value(row, QStringLiteral("LekarskiID")),
                                rows().value(row, QStringLiteral("VaziOd")), rows().value(row, QStringLiteral("VaziDo")),
                                m_now());
    else if (field == QLatin1String("Suspendovan"))
        cell = licence::suspended(rows().value(row, field), m_session.mg_DefaultLanguage);
    else if (field == QLatin1String("PolisaOsiguranja"))
        cell = licence::insurance(rows().value(row, field));
    if (!cell)
        return ui::RowsModel::data(index, role);
    // For a status cell any role other than these four gets an empty value, so nothing of the base
    // model's data reaches it.
    switch (role) {
    case Qt::DisplayRole:
        return cell->text;
    case Qt::BackgroundRole:
        return fillColour(cell->fill);
    case Qt::ForegroundRole:
        return QColor(Qt::white);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

LicenceTab::LicenceTab(ui::Context& context, QWidget* parent) : ui::TabPage(context, "TabSheetStampanje", parent)
{
    auto* title = new QLabel(this);
    QFont tf = title->font();
    // The title is six points larger than the default font and bold.
    tf.setPointSize(tf.pointSize() + 6);
    tf.setBold(true);
    title->setFont(tf);
    setCaption(title, QT_TR_NOOP("Stampanje Licence"));

    auto* box = new QGroupBox(this);
    setCaption(box, QT_TR_NOOP("Pretraga"));
    auto makeLabel = [this, box](const char* source) {
        auto* l = new QLabel(box);
        setCaption(l, source);
        return l;
    };
    m_firstName = new QLineEdit(box);
    m_firstName->setObjectName(QStringLiteral("EditLicIme"));
    m_lastName = new QLineEdit(box);
    m_lastName->setObjectName(QStringLiteral("EditLicPrezime"));
    m_team = new QComboBox(box);
    m_team->setObjectName(QStringLiteral("CBoxLicEkipe"));
    m_selectionShort = new QComboBox(box);
    m_selectionShort->setObjectName(QStringLiteral("CBoxLicSkracenoSelekcije"));
    m_selectionFull = new QComboBox(box);
    m_selectionFull->setObjectName(QStringLiteral("CBoxLicSelekcije"));
    // The full-name list stays hidden; it follows the shown short-name list by index, so both must
    // hold the same entries in the same order.
    m_selectionFull->hide();
    m_league = new QComboBox(box);
    m_league->setObjectName(QStringLiteral("CBoxLiga"));
    m_search = new QPushButton(box);
    m_search->setObjectName(QStringLiteral("BitBtnLicencaTrazi"));
    m_search->setMinimumHeight(40);
    setCaption(m_search, QT_TR_NOOP("Trazi"));
    QLabel* leagueLabel = makeLabel(QT_TR_NOOP("Liga"));
    QFont bold = leagueLabel->font();
    bold.setBold(true);
    leagueLabel->setFont(bold);
    m_league->setFont(bold);

    auto* boxLayout = new QHBoxLayout(box);
    auto addPair = [boxLayout](QLabel* label, QWidget* field) {
        auto* column = new QVBoxLayout;
        column->addWidget(label);
        column->addWidget(field);
        boxLayout->addLayout(column);
    };
    addPair(makeLabel(QT_TR_NOOP("Ime Igraca")), m_firstName);
    addPair(makeLabel(QT_TR_NOOP("Prezime")), m_lastName);
    addPair(makeLabel(QT_TR_NOOP("Ekipa")), m_team);
    addPair(makeLabel(QT_TR_NOOP("Selekcija")), m_selectionShort);
    addPair(leagueLabel, m_league);
    boxLayout->addWidget(m_search);
    boxLayout->addWidget(m_selectionFull);
    boxLayout->addStretch(1);

    m_model = new LicenceModel(context.session, this);
    QList<ui::GridColumn> cols;
    for (const LicenceColumn& c : kColumns)
        cols << ui::GridColumn{QLatin1String(c.field), QString(), c.visible};
    m_model->setColumns(cols);
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        if (*kColumns[i].title)
            captions().addTitle(m_model, i, kColumns[i].title);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBGridLicence"));
    m_grid->setModel(m_model);
    // The grid is read-only and selects whole rows.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        m_grid->setColumnHidden(i, !kColumns[i].visible);

    m_print = new QPushButton(this);
    m_print->setObjectName(QStringLiteral("BitBtnLicencaPrint"));
    m_print->setMinimumSize(120, 60);
    setCaption(m_print, QT_TR_NOOP("Print"));
    m_export = new QPushButton(this);
    m_export->setObjectName(QStringLiteral("BitBtnLicencaExport"));
    setCaption(m_export, QT_TR_NOOP("Data Export"));
    auto* eligibility = new QPushButton(this);
    eligibility->setObjectName(QStringLiteral("BitBtnLicencaPravoNastupa"));
    eligibility->setMinimumSize(120, 40);
    setCaption(eligibility, QT_TR_NOOP("Pravo nastupa na dan…"));
    connect(eligibility, &QPushButton::clicked, this, &LicenceTab::openEligibility);
    auto* side = new QVBoxLayout;
    side->addWidget(m_print);
    side->addWidget(m_export);
    side->addSpacing(12);
    side->addWidget(eligibility);
    side->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addWidget(m_grid, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(box);
    layout->addLayout(body, 1);

    // The shown short name picks the full name at the same place of the hidden list.
    connect(m_selectionShort, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 (cleared list) or one past the hidden list's end leaves the full name as
        // it was.
        if (index >= 0 && index < m_selectionFull->count())
            m_selectionFull->setCurrentIndex(index);
    });
    connect(m_search, &QPushButton::clicked, this, [this] { search(); });
    connect(m_print, &QPushButton::clicked, this, &LicenceTab::print);
    connect(m_export, &QPushButton::clicked, this, &LicenceTab::exportList);
    context.lookups.adopt(this);
    // Print and Export stay off until a search finds rows.
    m_print->setEnabled(false);
    m_export->setEnabled(false);
    retranslate();
}

QString LicenceTab::caption() const
{
    return tr("Stampanje Licence");
}

void LicenceTab::onShow()
{
    m_print->setEnabled(false);
    m_export->setEnabled(false);
}

db::LicenceSearch LicenceTab::currentSearch() const
{
    db::LicenceSearch s;
    s.firstName = m_firstName->text();
    s.lastName = m_lastName->text();
    // The season comes from the session, not from the box.
    s.seasonId = session().mg_SezonaID;
    // The league goes by the id behind the chosen item, not by its text.
    s.league = ui::comboId(m_league);
    // The first item of either list stands for all of them.
    if (m_team->currentIndex() > 0)
        s.team = m_team->currentText();
    // A selection is searched only when both lists are past their first item, and then by the
    // hidden list's full name.
    if (m_selectionShort->currentIndex() > 0 && m_selectionFull->currentIndex() > 0)
        s.selection = m_selectionFull->currentText();
    return s;
}

bool LicenceTab::search()
{
    db::Result r;
    {
        // The block ends the guard before the buttons are set and a failure is reported, so the
        // loading message is gone by then.
        ui::LoadingGuard loading(ctx().loading, session().msg(QStringLiteral("Ucitavanje...      SACEKAJTE"),
                                                              QStringLiteral("Loading...      Please Wait")));
        r = db::readLicences(ctx().db, currentSearch());
        // After a failed read the model is emptied rather than keeping the previous result.
        m_model->setRows(r.ok ? r.rows : db::Rows());
    }
    const bool found = r.ok && !r.rows.isEmpty();
    m_print->setEnabled(found);
    m_export->setEnabled(found);
    // An empty list after a failed read would look like "nobody registered".
    reportFailure(r);
    return found;
}

void LicenceTab::openEligibility()
{
    checks::EligibilityDialog dlg(ctx(), this);
    // The dialog opens with the team chosen in the search and today's date.
    dlg.preset(ui::comboId(m_team), 0, QDate::currentDate());
    dlg.run();
}

void LicenceTab::exportList()
{
    // The export takes the model's rows as the last search left them, without reading again.
    ui::exportToSpreadsheet(ctx(), this, xport::fromRows(m_model->rows()));
}

void LicenceTab::print()
{
    // The search is rebuilt from the box now, so filters changed since the last search also shape
    // the print.
    const db::LicenceSearch s = currentSearch();
    reports::LicenceSearch search;
    search.firstName = s.firstName;
    search.lastName = s.lastName;
    search.team = s.team;
    search.selection = s.selection;
    search.seasonId = s.seasonId;
    search.leagueId = s.league;
    reports::printLicences(ctx(), this, search);
}

std::vector<ui::ScreenshotScene> LicenceTab::screenshotScenes()
{
    // The scene runs a search, sizes the columns to their contents and returns no widget of its
    // own.
    return {{QStringLiteral("search"), [this]() -> QWidget* {
                 search();
                 m_grid->resizeColumnsToContents();
                 return nullptr;
             }}};
}

} // namespace dz
