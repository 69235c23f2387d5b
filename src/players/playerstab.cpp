/*
 * Builds the players tab: a search box, the registry grid over PlayerListModel painted by
 * SignalDelegate, a photo box and a hidden player panel with status, medical and transfer
 * sub-tabs. Each search change calls rebuild, which hands a statement to one AsyncQuery created on
 * first use. Every run gets a generation number, and only the rows or error of the latest
 * generation reach the model. Choosing a row passes the player to the three pages and runs
 * m_loaders, whose row counts show or hide a cover over each empty grid. After a sub-tab write the
 * list is read again and restoreRow makes the same player current, with m_restoring muting the
 * selection handlers meanwhile.
 */
#include "players/playerstab.h"

#include "checks/eligibilitydialog.h"
#include "core/eligibility.h"
#include "db/asyncquery.h"
#include "db/photostatements.h"
#include "players/medicalpage.h"
#include "players/playerlistmodel.h"
#include "players/signaldelegate.h"
#include "players/statuspage.h"
#include "players/transferdialog.h"
#include "players/transferpage.h"
#include "ui/gridfontsize.h"
#include "ui/idcombo.h"
#include "ui/pagecontrol.h"
#include "ui/picturegroup.h"
#include "ui/recordset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace dz {

namespace {
// Titles of DBGridIgraci from the named texts; the photo column keeps "Img".
const QList<QPair<int, Lng::Text>> kTitles{
    {0, Lng::Brojtk},      {2, Lng::Ime},      {3, Lng::Prezime},  {4, Lng::Lekarski},
    {7, Lng::Suspendovan}, {8, Lng::Transfer}, {9, Lng::PolisaOiguranja}, {10, Lng::Selekcija},
    {12, Lng::Ekipa},      {13, Lng::NazivLige},
};
// The same set of columns that PlayerListModel::isHiddenColumn reports.
const int kHiddenColumns[] = {1, 5, 6, 11}; // IgracID, LekarskiID, Sposoban, the selection's full name

// Object names and caption of each sub-tab page, in the order Status, Medical, Transfer, which is
// also the order of SubTab, m_loaders, m_headings and m_covers.
struct SubTabLook {
    const char* page;
    const char* caption;
    const char* heading;
    const char* cover;
};
const SubTabLook kSubTabs[] = {
    {"UnosSIgrac", QT_TRANSLATE_NOOP("dz::PlayersTab", "Unos Statusa Igraca"), "LabStatusIgrac", "PanStatusCover"},
    {"LekarskiPregled", QT_TRANSLATE_NOOP("dz::PlayersTab", "LekarskiPregled"), "LabLekarskiIgrac", "PanLekarskiCover"},
    {"TransferKarta", QT_TRANSLATE_NOOP("dz::PlayersTab", "Transfer Karta"), "LabTransferIgrac", "PanTransferCover"},
};
} // namespace

PlayersTab::PlayersTab(ui::Context& context, QWidget* parent) : ui::TabPage(context, "TabSheetIgraci", parent)
{
    // Search box.
    auto* search = new QGroupBox(this);
    search->setObjectName(QStringLiteral("GroupBoxPretraga"));
    setCaption(search, QT_TR_NOOP("Pretraga"));
    m_firstName = new QLineEdit(search);
    m_firstName->setObjectName(QStringLiteral("EImeIgraca"));
    m_lastName = new QLineEdit(search);
    m_lastName->setObjectName(QStringLiteral("EPrezimeIgraca"));
    m_club = new QComboBox(search);
    m_club->setObjectName(QStringLiteral("CBoxSEkipa"));
    m_selectionShort = new QComboBox(search);
    m_selectionShort->setObjectName(QStringLiteral("CBoxSSelekcijaSkraceno"));
    m_selectionFull = new QComboBox(search);
    m_selectionFull->setObjectName(QStringLiteral("CBoxSSelekcija"));
    // Kept hidden with its items in step with m_selectionShort, so filter can read the full name
    // at the short list's index.
    m_selectionFull->hide();
    m_group = new QCheckBox(search);
    m_group->setObjectName(QStringLiteral("CheckBoxGrupisi"));
    setCaption(m_group, QT_TR_NOOP("  Grupisi Po Igracu"));
    auto* refreshButton = new QPushButton(search);
    refreshButton->setObjectName(QStringLiteral("ButtOsveziIgrace"));
    setCaption(refreshButton, QT_TR_NOOP("Osvezi"));
    auto* form = new QGridLayout(search);
    const QList<QPair<QWidget*, const char*>> fields{{m_firstName, QT_TR_NOOP("Ime Igraca")},
                                                     {m_lastName, QT_TR_NOOP("Prezime")},
                                                     {m_club, QT_TR_NOOP("Ekipa")},
                                                     {m_selectionShort, QT_TR_NOOP("Selekcija")}};
    for (int i = 0; i < fields.size(); ++i) {
        auto* label = new QLabel(search);
        // The label's name comes from its field, e.g. "LabEImeIgraca" for the first-name box.
        label->setObjectName(QStringLiteral("Lab") + fields.at(i).first->objectName());
        label->setBuddy(fields.at(i).first);
        captions().add(label, fields.at(i).second);
        // Labels on grid row 0 and their fields below them on row 1, one column per field.
        form->addWidget(label, 0, i);
        form->addWidget(fields.at(i).first, 1, i);
    }
    form->addWidget(m_group, 1, 4);
    form->addWidget(refreshButton, 1, 5);
    auto* eligibilityButton = new QPushButton(search);
    eligibilityButton->setObjectName(QStringLiteral("ButtPravoNastupa"));
    setCaption(eligibilityButton, QT_TR_NOOP("Pravo nastupa na dan…"));
    form->addWidget(eligibilityButton, 1, 6);
    connect(eligibilityButton, &QPushButton::clicked, this, &PlayersTab::openEligibility);

    // The registry list with its signals.
    m_model = new PlayerListModel(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBGridIgraci"));
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(new SignalDelegate(*m_model, context.session, m_grid));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing is off at the view as well, since the model is read-only.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    m_grid->horizontalHeader()->setHighlightSections(false);
    for (int c : kHiddenColumns)
        m_grid->setColumnHidden(c, true);
    for (const auto& [column, text] : kTitles)
        captions().addCustom(m_model, text, [this, column = column](const QString& t) { m_model->setTitle(column, t); });
    // The photo column's title is set once and never registered for translation.
    m_model->setTitle(SignalDelegate::Photo, QStringLiteral("Img"));

    m_smaller = new QToolButton(this);
    m_smaller->setObjectName(QStringLiteral("SpeedButton1"));
    m_smaller->setText(QStringLiteral("A-"));
    m_larger = new QToolButton(this);
    m_larger->setObjectName(QStringLiteral("SpeedButton2"));
    m_larger->setText(QStringLiteral("A+"));

    // Photo box.
    auto* photoBox = new QGroupBox(this);
    photoBox->setObjectName(QStringLiteral("GroupBoxSlikaIgraca"));
    setCaption(photoBox, QT_TR_NOOP("Slika Igraca"));
    ui::PictureSpec spec;
    spec.image = QStringLiteral("ImgIgrac");
    spec.load = QStringLiteral("ButtLoadImage");
    spec.save = QStringLiteral("ButtSaveImage");
    spec.remove = QStringLiteral("ButtDeleteImage");
    spec.filter = QStringLiteral("JPG Image (*.jpg)");
    spec.readSql = db::sql::photoRead();
    // The store step is built from an existence check plus update and insert statements.
    spec.store = ui::updateOrInsert(db::sql::photoExists(), db::sql::photoUpdate(), db::sql::photoInsert());
    spec.removeSql = db::sql::photoDelete();
    spec.size = QSize(120, 150);
    spec.preview = true;
    spec.clearPendingOnStore = true;
    spec.confirmRemove = false;
    spec.quietWithoutFile = true;
    spec.otherRecordSr = QStringLiteral("Sacuvati ucitanu sliku za %1?");
    spec.otherRecordEn = QStringLiteral("Store the loaded photo for %1?");
    m_photo = new ui::PictureGroup(context, spec, photoBox);
    setCaption(m_photo->loadButton(), QT_TR_NOOP("Load Image"));
    setCaption(m_photo->saveButton(), QT_TR_NOOP("Save Image"));
    setCaption(m_photo->removeButton(), QT_TR_NOOP("Delete Image"));
    m_photoId = new QLabel(photoBox);
    m_photoId->setObjectName(QStringLiteral("DBTextIgracID"));
    auto* photoLayout = new QVBoxLayout(photoBox);
    photoLayout->addWidget(m_photoId, 0, Qt::AlignHCenter);
    photoLayout->addWidget(m_photo);

    // Player panel: hidden until a row is chosen.
    m_transferDialog = new TransferDialog(this);
    // Without the dialog flag the parented dialog would be drawn inside the tab rather than as its
    // own window.
    m_transferDialog->setWindowFlag(Qt::Dialog);
    // Created without a parent; they are reparented when added to their page layouts below.
    m_status = new StatusPage(context);
    m_medical = new MedicalPage(context);
    m_transfer = new TransferPage(context, *m_transferDialog);
    // Both arrays are indexed like kSubTabs, so index i is always the same sub-tab.
    QWidget* const pagePanels[3] = {m_status, m_medical, m_transfer};
    QTableView* const pageGrids[3] = {m_status->grid(), m_medical->grid(), m_transfer->grid()};
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("PanIgrac"));
    m_pages = new ui::PageControl(m_panel);
    m_pages->setObjectName(QStringLiteral("PageControlIgrac"));
    m_pages->setButtonSize(QSize(180, 30));
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(kSubTabs[i].page));
        m_headings[i] = new QLabel(page);
        m_headings[i]->setObjectName(QLatin1String(kSubTabs[i].heading));
        QFont bold = m_headings[i]->font();
        bold.setBold(true);
        m_headings[i]->setFont(bold);
        m_covers[i] = new QFrame(page);
        m_covers[i]->setObjectName(QLatin1String(kSubTabs[i].cover));
        m_covers[i]->setAutoFillBackground(true);
        m_covers[i]->setMinimumHeight(120);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(m_headings[i]);
        // Only the status page gets the age label and only the transfer page gets the
        // transfer-status label, which stays hidden until a player with transfers is chosen.
        if (i == 0) {
            m_age = new QLabel(page);
            m_age->setObjectName(QStringLiteral("LabIgracGodina"));
            pageLayout->addWidget(m_age);
        } else if (i == 2) {
            m_transferStatus = new QLabel(page);
            m_transferStatus->setObjectName(QStringLiteral("LabTransferStatus"));
            m_transferStatus->hide();
            pageLayout->addWidget(m_transferStatus);
        }
        // The cover lies over the grid while the list is empty.
        auto* area = new QWidget(page);
        auto* areaLayout = new QGridLayout(area);
        areaLayout->setContentsMargins(0, 0, 0, 0);
        areaLayout->addWidget(pageGrids[i], 0, 0);
        // Grid and cover share cell 0,0 of one layout; raising the cover puts it above the grid,
        // so showing it hides the grid.
        m_covers[i]->setParent(area);
        areaLayout->addWidget(m_covers[i], 0, 0);
        m_covers[i]->raise();
        pageLayout->addWidget(area, 1);
        // On the transfer page the navigator sits between its grid and its entry panel.
        if (i == 2)
            pageLayout->addWidget(m_transfer->navigator());
        pageLayout->addWidget(pagePanels[i]);
        // The tab's index is captured so a language change relabels the right tab.
        const int index = m_pages->addPage(page, QIcon(), QString());
        captions().addCustom(page, kSubTabs[i].caption, [this, index](const QString& t) { m_pages->setTabText(index, t); });
    }
    // Default loaders; setSubTabLoader may replace any of them. Each returns the row count its
    // cover depends on.
    m_loaders[0] = [this](int id) { return m_status->load(id); };
    m_loaders[1] = [this](int id) { return m_medical->load(id); };
    m_loaders[2] = [this](int id) { return m_transfer->load(id); };
    connect(m_status, &StatusPage::written, this, &PlayersTab::afterSubTabWrite);
    connect(m_medical, &MedicalPage::written, this, &PlayersTab::afterSubTabWrite);
    connect(m_transfer, &TransferPage::written, this, [this] {
        // A first transfer lifts the cover from the list it now has.
        if (m_transfer->rowCount() > 0)
            m_covers[2]->hide();
        afterSubTabWrite();
    });
    auto* panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(m_pages);
    // Stays hidden until selectRow shows it.
    m_panel->hide();

    // Under the list: the photo box, and the font-size buttons beside it.
    auto* under = new QHBoxLayout;
    under->addWidget(photoBox, 0, Qt::AlignTop);
    under->addWidget(m_smaller, 0, Qt::AlignTop);
    under->addWidget(m_larger, 0, Qt::AlignTop);
    under->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(search);
    left->addWidget(m_grid, 1);
    left->addLayout(under);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addWidget(m_panel, 2);

    // Each button steps the registry grid's font size by one.
    connect(m_smaller, &QToolButton::clicked, this, [this] { ui::stepGridFontSize(m_grid, -1, this->ctx().settings); });
    connect(m_larger, &QToolButton::clicked, this, [this] { ui::stepGridFontSize(m_grid, +1, this->ctx().settings); });
    // Every field of the search box rebuilds the list; the short selection list drives the full one.
    connect(m_firstName, &QLineEdit::textChanged, this, &PlayersTab::rebuild);
    connect(m_lastName, &QLineEdit::textChanged, this, &PlayersTab::rebuild);
    connect(m_club, &QComboBox::currentIndexChanged, this, &PlayersTab::rebuild);
    connect(m_selectionShort, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The blocker keeps the full-name list from emitting while its index follows the short
        // one, so the list is rebuilt once per change.
        const QSignalBlocker quiet(m_selectionFull);
        m_selectionFull->setCurrentIndex(index);
        rebuild();
    });
    // clicked, unlike toggled, fires only for a user's click, so a programmatic setChecked does
    // not rebuild the list.
    connect(m_group, &QCheckBox::clicked, this, &PlayersTab::rebuild);
    connect(refreshButton, &QPushButton::clicked, this, &PlayersTab::refresh);
    // A click loads everything, including the age and the transfer sub-tab.
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex& index) { selectRow(index.row()); });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            [this](const QModelIndex& current) {
                // Entering another column of a row loads only the status and medical lists; this
                // is skipped while the panel is hidden and while restoreRow moves the current row
                // itself.
                if (current.isValid() && m_panel->isVisible() && !m_restoring)
                    selectRow(current.row(), false);
            });
    // The entry panels write for the current row's player, wherever the keyboard moved it.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid() || m_restoring)
                    return;
                // A keyboard move only hands the new player to the entry panels; their lists are
                // not reloaded here.
                const PanelPlayer player = panelPlayer(current.row());
                m_status->setPlayer(player);
                m_medical->setPlayer(player);
                m_transfer->setPlayer(player);
            });
    // The stored photo shows in the list's photo column after the next read.
    connect(m_photo, &ui::PictureGroup::stored, this, &PlayersTab::refresh);
    context.lookups.adopt(this);
}

PlayersTab::~PlayersTab() = default;

void PlayersTab::openEligibility()
{
    checks::EligibilityDialog dlg(ctx(), this);
    // Preset with the ids of the chosen club and selection and with today's date.
    dlg.preset(ui::comboId(m_club), ui::comboId(m_selectionShort), QDate::currentDate());
    dlg.run();
}

QString PlayersTab::caption() const
{
    return tr("Igraci");
}

void PlayersTab::setSubTabLoader(SubTab tab, std::function<int(int)> load)
{
    m_loaders[int(tab)] = std::move(load);
}

db::PlayerListFilter PlayersTab::filter() const
{
    db::PlayerListFilter f;
    f.firstName = m_firstName->text();
    f.lastName = m_lastName->text();
    // Index 0 means no club filter; the club is filtered by its shown text.
    if (m_club->currentIndex() > 0)
        f.club = m_club->currentText();
    // The selection is filtered by the full name at the short list's index.
    if (m_selectionShort->currentIndex() > 0)
        f.selection = m_selectionFull->itemText(m_selectionShort->currentIndex());
    f.group = m_group->isChecked();
    // The season always comes from the session, never from the search box.
    f.seasonId = session().mg_SezonaID;
    return f;
}

void PlayersTab::rebuild()
{
    run(db::playerList(filter()));
}

void PlayersTab::refresh()
{
    // Before the first run there is no last statement, so the search box supplies one.
    run(m_last.sql.isEmpty() ? db::playerList(filter()) : m_last);
}

bool PlayersTab::loading() const
{
    // False before the first run, when no query exists yet.
    return m_query && m_query->busy();
}

void PlayersTab::run(const db::Statement& statement)
{
    // Recorded before the run, so refresh repeats this statement even if it fails.
    m_last = statement;
    // The query object and its two connections are made once, on the first run.
    if (!m_query) {
        m_query = new db::AsyncQuery(ctx().db.settings(), this);
        connect(m_query, &db::AsyncQuery::finished, this, &PlayersTab::onRows);
        connect(m_query, &db::AsyncQuery::failed, this, [this](quint64 generation, const QString& error) {
            // Failures of superseded runs are dropped; the current one shows its error and still
            // emits listLoaded, so anything waiting on the list is released.
            if (generation != m_generation)
                return;
            ctx().prompter.error(error);
            emit listLoaded();
        });
    }
    // Each run returns a new generation number; results of older runs then fail the check in
    // onRows and in the failure handler.
    m_generation = m_query->run(statement);
}

void PlayersTab::onRows(quint64 generation, const db::PlayerRows& rows)
{
    // A superseded search never overwrites the newer one.
    if (generation != m_generation)
        return;
    m_model->setRows(rows);
    // A restore is pending only after afterSubTabWrite has stored a player.
    if (m_restorePlayer > 0)
        restoreRow();
    emit listLoaded();
}

void PlayersTab::onShow()
{
    // The player panel waits for the next chosen player.
    m_panel->hide();
    // The status and medical panels are emptied.
    m_status->reset();
    m_medical->reset();
}

PanelPlayer PlayersTab::panelPlayer(int row) const
{
    PanelPlayer p;
    if (row < 0 || row >= m_model->rowCount())
        return p;
    auto value = [&](const char* field) { return m_model->value(row, QLatin1String(field)); };
    // Joins the change date as dd.MM.yyyy with the user's name; trimmed, so a missing date gives
    // just the name and both missing give an empty text.
    auto change = [&](const char* day, const char* user) {
        const QDate d = value(day).toDate();
        return ((d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString()) + QLatin1Char(' ') +
                value(user).toString())
            .trimmed();
    };
    p.id = m_model->igracId(row);
    p.ime = value("Ime").toString();
    p.prezime = value("Prezime").toString();
    p.brojTK = value("BrojTK").toString();
    p.birth = value("DatumRodjenja").toDate();
    p.lastMedical = change("LekarskiIzmena", "ImeLek");
    p.lastStatus = change("StatusIzmena", "ImeStat");
    return p;
}

void PlayersTab::afterSubTabWrite()
{
    const QModelIndex current = m_grid->currentIndex();
    // Taken before refresh, since the model reset that follows drops the grid's current index.
    m_restorePlayer = m_selectedPlayer;
    m_restoreRow = current.isValid() ? current.row() : -1;
    refresh();
}

void PlayersTab::restoreRow()
{
    const int player = m_restorePlayer;
    // Cleared first so later lists that arrive do not restore again.
    m_restorePlayer = 0;
    // The same row when it still holds the player, else his first row.
    int row = m_restoreRow >= 0 && m_restoreRow < m_model->rowCount() && m_model->igracId(m_restoreRow) == player
                  ? m_restoreRow
                  : -1;
    for (int r = 0; r < m_model->rowCount() && row < 0; ++r)
        if (m_model->igracId(r) == player)
            row = r;
    if (row < 0)
        return;
    // The flag stops the row and column handlers from reacting to the setCurrentIndex call below;
    // selectRow then runs once, explicitly.
    m_restoring = true;
    // The current column is kept; qMax turns the -1 of an invalid index into column 0.
    const int column = qMax(0, m_grid->currentIndex().column());
    m_grid->selectionModel()->setCurrentIndex(m_model->index(row, column),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_restoring = false;
    selectRow(row, false);
}

void PlayersTab::onSeasonChanged()
{
    onShow();
    // The new season's list by name only; the club, selection and grouping apply at their next change.
    db::PlayerListFilter f = filter();
    // Only the name fields of the search box still apply to the new season's first list.
    f.club.clear();
    f.selection.clear();
    f.group = false;
    run(db::playerList(f));
}

QString PlayersTab::playerName(int row) const
{
    return m_model->value(row, QStringLiteral("Ime")).toString() + QLatin1Char(' ') +
           m_model->value(row, QStringLiteral("Prezime")).toString();
}

void PlayersTab::selectRow(int row, bool all)
{
    // A row outside the list changes nothing, so the panel keeps its player.
    if (row < 0 || row >= m_model->rowCount())
        return;
    Session& s = ctx().session;
    const int id = m_model->igracId(row);
    const QString name = playerName(row);
    // Stored before the pages load, as afterSubTabWrite reads it to restore this player later.
    m_selectedPlayer = id;
    m_panel->show();
    const PanelPlayer player = panelPlayer(row);
    m_status->setPlayer(player);
    m_medical->setPlayer(player);
    m_transfer->setPlayer(player);
    // The panels start empty; each list then loads its first row.
    m_status->reset();
    m_medical->reset();

    // The cover is shown when the loader reports no rows.
    m_covers[0]->setVisible(m_loaders[0](id) == 0);
    m_headings[0]->setText(s.msg(QStringLiteral("UNOS STATUS ZA IGRACA: "), QStringLiteral("STATUS FOR PLAYER: ")) + name);
    // Only a full load (all) recomputes the age; a column change leaves it and the transfer
    // sub-tab as they were.
    if (all) {
        // An empty birth date gives the age 0.
        s.mg_IgracGodina = eligibility::seasonAge(s.mg_SezonaGodPocetak,
                                                  m_model->value(row, QStringLiteral("DatumRodjenja")).toDate());
        m_age->setText(QString::number(s.mg_IgracGodina) + s.msg(QStringLiteral(" godina"), QStringLiteral(" years")));
    }
    m_covers[1]->setVisible(m_loaders[1](id) == 0);
    m_headings[1]->setText(s.msg(QStringLiteral("LEKARSKI PREGLED ZA IGRACA: "), QStringLiteral("MEDICAL FOR PLAYER : ")) +
                           name);
    if (all) {
        // The transfer-status label is shown only when the player has at least one transfer.
        const bool transfers = m_loaders[2](id) > 0;
        m_covers[2]->setVisible(!transfers);
        m_transferStatus->setVisible(transfers);
        if (transfers) {
            const QString club = m_model->value(row, QStringLiteral("Klub")).toString();
            // The same texts in both languages.
            m_transferStatus->setText(m_model->value(row, QStringLiteral("OdlazniTransfer")).toBool()
                                          ? QStringLiteral("Otisao da igra za klub: ") + club
                                          : QStringLiteral("Dosao je da igra za ALDA iz ") + club +
                                                QStringLiteral(" kluba"));
        }
        m_headings[2]->setText(
            s.msg(QStringLiteral("TRANSFER KARTA ZA IGRACA: "), QStringLiteral("TRANSFER CARD FOR PLAYER: ")) + name);
    }
    // A photo that cannot be decoded shows the no-image picture with a note; the panels load all the same.
    m_photo->setRecord(id, name);
    // The id label shows the record the photo box now works on.
    m_photoId->setText(QString::number(id));
    // Emitted after all the pages have loaded.
    emit playerSelected(id);
}

} // namespace dz

namespace dz {

std::vector<ui::ScreenshotScene> PlayersTab::screenshotScenes()
{
    // A player with a registration, an examination and a transfer shows all three sub-tabs filled.
    auto choose = [this](int page) -> QWidget* {
        int best = -1;
        for (int r = 0; r < m_model->rowCount() && best < 0; ++r)
            if (!m_model->value(r, QStringLiteral("Ekipa")).toString().isEmpty() &&
                !m_model->value(r, QStringLiteral("LekarskiID")).isNull() &&
                !m_model->value(r, QStringLiteral("TransferID")).isNull())
                best = r;
        for (int r = 0; r < m_model->rowCount() && best < 0; ++r)
            if (!m_model->value(r, QStringLiteral("Ekipa")).toString().isEmpty())
                best = r;
        // A row whose player is already chosen is not selected again, so later scenes do not
        // reload the panel.
        if (best >= 0 && m_model->igracId(best) != m_selectedPlayer) {
            m_grid->selectRow(best);
            selectRow(best);
        }
        m_pages->setCurrentIndex(page);
        return nullptr;
    };
    // The match-day list of the first listed player's club, today.
    auto eligibility = [this]() -> QWidget* {
        int team = 0;
        // Takes the club of the first row whose club text is found in the club list past index 0,
        // the no-filter entry; a club not found gives 0 and the next row is tried.
        for (int r = 0; r < m_model->rowCount() && team <= 0; ++r) {
            const int at = m_club->findText(m_model->value(r, QStringLiteral("Ekipa")).toString());
            team = at > 0 ? m_club->itemData(at).toInt() : 0;
        }
        // The dialog is parented to the tab and is not deleted here.
        auto* dlg = new checks::EligibilityDialog(ctx(), this);
        dlg->preset(team, 0, QDate::currentDate());
        dlg->show();
        // Sized after show, so the columns fit the rows the dialog has loaded.
        dlg->grid()->resizeColumnsToContents();
        // (left to the tab, which owns it: the screenshot is taken after this returns)
        return dlg;
    };
    return {{QStringLiteral("status"), [choose] { return choose(0); }},
            {QStringLiteral("medical"), [choose] { return choose(1); }},
            {QStringLiteral("transfer"), [choose] { return choose(2); }},
            {QStringLiteral("eligibility"), eligibility}};
}

} // namespace dz
