/*
 * A tab that lists the current season's matches, filters them, and opens the game sheet of an
 * ended match. Showing the tab files old sheets and then lists the season. The Trazi button
 * instead builds a filter from the bar. Both paths clear the print button and hand their result to
 * showRows. The button is then re-enabled only by a click or a column change on an ended match,
 * and it opens the sheet through the opener stored in m_open.
 */
#include "matches/gamesheetstab.h"

#include "stats/gamesheets.h"
#include "ui/idcombo.h"
#include "ui/rowsmodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTime>
#include <QUrl>

namespace dz {

namespace {
// Green while open, red once filed; a match that has not ended is aqua whatever its filing.
class MatchModel : public ui::RowsModel {
public:
    using ui::RowsModel::RowsModel;
    // A match counts as not ended when its Kraj time is 00:00, and that test is made before the
    // Zavedeno test. Centring is chosen by field name, so it keeps working if the columns are
    // reordered.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::ForegroundRole && index.isValid()) {
            if (value(index.row(), QStringLiteral("Kraj")).toTime() == QTime(0, 0))
                return QColor(0x00, 0xFF, 0xFF);
            return value(index.row(), QStringLiteral("Zavedeno")).toInt() == 0 ? QColor(0x00, 0x80, 0x00)
                                                                                : QColor(0xFF, 0x00, 0x00);
        }
        if (role == Qt::TextAlignmentRole && index.isValid()) {
            static const QStringList centred{QStringLiteral("BrUt"), QStringLiteral("Mesto"), QStringLiteral("Datum"),
                                             QStringLiteral("Skracenica"), QStringLiteral("Rezultat")};
            if (centred.contains(columns().value(index.column()).field))
                return int(Qt::AlignCenter);
        }
        return ui::RowsModel::data(index, role);
    }
};
} // namespace

GameSheetsTab::GameSheetsTab(ui::Context& ctx, QWidget* parent) : ui::TabPage(ctx, "TabSheetZapisnici", parent)
{
    // The default opener hands the sheet's path to the desktop, and openGameSheet passes this
    // callable on to stats::openGameSheet.
    m_open = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };

    auto* bar = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(24, 24));
    bar->addWidget(icon);
    // Each label gets the untranslated source text; QT_TR_NOOP only marks the text for extraction.
    const auto label = [&](const char* source) {
        auto* l = new QLabel(this);
        setCaption(l, source);
        bar->addWidget(l);
    };
    label(QT_TR_NOOP("Ekipa"));
    m_team = new QLineEdit(this);
    m_team->setObjectName(QStringLiteral("EditZapisEkipa"));
    m_team->setMinimumWidth(160);
    bar->addWidget(m_team);
    label(QT_TR_NOOP("Selekcija"));
    m_selection = new QComboBox(this);
    m_selection->setObjectName(QStringLiteral("ComboBoxZapisSelekcija"));
    m_selection->setMinimumWidth(100);
    bar->addWidget(m_selection);
    label(QT_TR_NOOP("Liga"));
    m_league = new QComboBox(this);
    m_league->setObjectName(QStringLiteral("ComboBoxZapisLiga"));
    m_league->setMinimumWidth(100);
    bar->addWidget(m_league);
    m_useDate = new QCheckBox(this);
    m_useDate->setObjectName(QStringLiteral("CBoxZapisnikDatum"));
    setCaption(m_useDate, QT_TR_NOOP("Datum"));
    bar->addWidget(m_useDate);
    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("DatePickerZapisnik"));
    m_date->setCalendarPopup(true);
    // The date picker stays hidden until the date check box is ticked.
    m_date->setVisible(false);
    bar->addWidget(m_date);
    m_search = new QPushButton(this);
    m_search->setObjectName(QStringLiteral("BitBtn6"));
    setCaption(m_search, QT_TR_NOOP("Trazi"));
    bar->addWidget(m_search);
    bar->addStretch(1);

    m_model = new MatchModel(this);
    // The addTitle calls below refer to columns by their position in this list: for example, 2 is
    // BrUt and 14 is Rezultat. Inserting or moving an entry means changing those numbers too.
    m_model->setColumns({{QStringLiteral("UtakmiceID"), {}, false},
                         {QStringLiteral("Zavedeno"), {}, false},
                         {QStringLiteral("BrUt"), {}, true, 50},
                         {QStringLiteral("Mesto"), {}, true, 165},
                         {QStringLiteral("ImeLiga"), {}, true, 80},
                         {QStringLiteral("Takmicenje"), {}, true, 172},
                         {QStringLiteral("Datum"), {}, true, 107},
                         {QStringLiteral("Skracenica"), {}, true, 80},
                         {QStringLiteral("Naziv"), {}, false},
                         {QStringLiteral("Domacin"), {}, true, 200},
                         {QStringLiteral("Gost"), {}, true, 260},
                         {QStringLiteral("IDDomacin"), {}, false},
                         {QStringLiteral("IDGost"), {}, false},
                         {QStringLiteral("Kraj"), {}, false},
                         {QStringLiteral("Rezultat"), {}, true, 83}});
    captions().addTitle(m_model, 2, Lng::BrUtakmice);
    captions().addTitle(m_model, 3, Lng::Mesto);
    captions().addTitle(m_model, 4, Lng::Liga);
    captions().addTitle(m_model, 5, Lng::Takmicenje);
    captions().addTitle(m_model, 6, Lng::Datum);
    captions().addTitle(m_model, 7, Lng::Selekcija);
    captions().addTitle(m_model, 9, Lng::Domacin);
    captions().addTitle(m_model, 10, Lng::Gost);
    captions().addTitle(m_model, 14, Lng::Rezultat);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBGridUtakmice"));
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    QFont gridFont(QStringLiteral("Tahoma"));
    gridFont.setPixelSize(13);
    m_grid->setFont(gridFont);
    // Only columns given a positive width are resized; the others keep the view's default.
    for (int c = 0; c < m_model->columns().size(); ++c) {
        const ui::GridColumn& col = m_model->columns().at(c);
        m_grid->setColumnHidden(c, !col.visible);
        if (col.width > 0)
            m_grid->setColumnWidth(c, col.width);
    }

    m_print = new QPushButton(this);
    m_print->setObjectName(QStringLiteral("ButtStampajZap"));
    setCaption(m_print, QT_TR_NOOP("Stampaj Zapisnik"));
    m_print->setFixedWidth(312);
    m_print->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    QFont printFont(QStringLiteral("Tahoma"));
    printFont.setPixelSize(21);
    printFont.setBold(true);
    m_print->setFont(printFont);
    // The button stays disabled until an ended match is chosen.
    m_print->setEnabled(false);

    auto* body = new QHBoxLayout;
    body->addWidget(m_grid, 1);
    body->addWidget(m_print);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(body, 1);

    connect(m_search, &QPushButton::clicked, this, &GameSheetsTab::search);
    // Every click, on or off, resets the date to today.
    connect(m_useDate, &QCheckBox::clicked, this, [this](bool checked) {
        m_date->setDate(QDate::currentDate());
        m_date->setVisible(checked);
    });
    // Only a click or a change of column decides the button; moving between rows by keyboard does not.
    connect(m_grid, &QTableView::clicked, this, &GameSheetsTab::selectMatch);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            &GameSheetsTab::selectMatch);
    connect(m_print, &QPushButton::clicked, this, &GameSheetsTab::openGameSheet);
    ctx.lookups.adopt(this);
}

QString GameSheetsTab::caption() const
{
    return tr("Zapisnici");
}

void GameSheetsTab::onShow()
{
    loadMatches();
}

void GameSheetsTab::loadMatches()
{
    // Filing runs first, on every load; its failure is the connection's to report.
    const db::Result filed = stats::fileOldGameSheets(ctx().db);
    if (!ctx().db.isOpen())
        return;
    if (!filed)
        reportFailure(filed);
    m_print->setEnabled(false);
    // The bar's filters are ignored here: a load always lists the whole season.
    showRows(stats::matchList(ctx().db, {.seasonId = session().mg_SezonaID}));
}

void GameSheetsTab::search()
{
    // A combo id below zero is sent as 0.
    stats::MatchFilter f{.seasonId = session().mg_SezonaID,
                         .search = true,
                         .team = m_team->text(),
                         .selectionId = qMax(0, ui::comboId(m_selection)),
                         .leagueId = qMax(0, ui::comboId(m_league))};
    // The date filters only while the check box is ticked, whatever the picker shows.
    if (m_useDate->isChecked())
        f.date = m_date->date();
    if (!ctx().db.isOpen())
        return;
    m_print->setEnabled(false);
    showRows(stats::matchList(ctx().db, f));
}

void GameSheetsTab::showRows(const db::Result& r)
{
    // A failed query empties the grid and shows a fixed message instead of the database text.
    if (!r) {
        m_model->setRows({});
        ctx().prompter.error(QStringLiteral("Nemate vezu sa Bazom\r\n Probajte ponovo!!"));
        return;
    }
    m_model->setRows(r.rows);
}

void GameSheetsTab::selectMatch()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid()) {
        m_print->setEnabled(false);
        return;
    }
    // Printing is allowed only for a match whose Kraj time is not 00:00.
    m_print->setEnabled(m_model->value(current.row(), QStringLiteral("Kraj")).toTime() != QTime(0, 0));
}

// A folder set in the session wins; otherwise the default report folder is used.
QString GameSheetsTab::reportFolder() const
{
    if (!session().mg_LocalSaveFolder.isEmpty())
        return session().mg_LocalSaveFolder;
    return defaultReportFolder();
}

void GameSheetsTab::openGameSheet()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid())
        return;
    const int matchId = m_model->value(current.row(), QStringLiteral("UtakmiceID")).toInt();
    // The loading notice is repainted at once so it is visible during the blocking open that
    // follows.
    ui::LoadingGuard loading(ctx().loading, session().msg(QStringLiteral("Ucitavanje Zapisnika     Sacekajte"),
                                                          QStringLiteral("Loading GameSheet      Please Wait")));
    ctx().loading.repaint();
    // A closed connection is opened again here, unlike on the loading and search paths, which
    // simply return.
    if (!ctx().db.isOpen())
        ctx().db.open();
    const stats::SheetOpening r = stats::openGameSheet(ctx().db, matchId, reportFolder(), m_open);
    // Only the Failed outcome is reported; every other outcome passes without a message.
    if (r.outcome == stats::SheetOutcome::Failed)
        ctx().prompter.error(session().msg(QStringLiteral("Doslo je do greske prilikom prikaza zapisnika"),
                                           QStringLiteral("Error in opening GameSheet      Try Again!!!!")));
}

std::vector<ui::ScreenshotScene> GameSheetsTab::screenshotScenes()
{
    // The screenshot scene types "a" into the team field, runs the search, and returns no widget.
    return {{QStringLiteral("search"), [this]() -> QWidget* {
                 m_team->setText(QStringLiteral("a"));
                 search();
                 return nullptr;
             }}};
}

} // namespace dz
