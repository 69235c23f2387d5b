/*
 * Shows computed player, goalkeeper and team statistics on three pages of a page control, each
 * page with a filter bar and one or two sortable tables, each table with a bar chart beside it. A
 * search button builds a filter from the current season, the chosen selection and league ids and
 * the typed name, fetches fresh tables from the stats functions and hands them to a StatModel,
 * which resets. That reset makes the chart beside the table rebuild its bars. A click on a column
 * title sorts the model in place, which also resets it and so redraws the chart in the new row
 * order.
 */
#include "matches/statisticstab.h"

#include "stats/goaliestats.h"
#include "stats/playerstats.h"
#include "stats/teamstats.h"
#include "ui/idcombo.h"
#include "ui/pagecontrol.h"
#include "ui/spreadsheetexport.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QValueAxis>

namespace dz {

// The swap sits inside a full reset because the field list can change along with the rows; views
// and every StatChart connected to modelReset re-read the whole table.
void StatModel::setTable(stats::Table t)
{
    beginResetModel();
    m_table = std::move(t);
    endResetModel();
}

// The index comes from the grid's sectionClicked signal. Indexes outside the field list are
// ignored. toggleSort receives the field name rather than the index, and the reset afterwards
// makes the chart rebuild in the new row order.
void StatModel::sortByColumn(int column)
{
    if (column < 0 || column >= m_table.fields.size())
        return;
    beginResetModel();
    stats::toggleSort(m_table, m_table.fields.at(column));
    endResetModel();
}

// The title is kept even when the current table lacks the field, so a later setTable that brings
// the field shows it at once. Only one header section is signalled, with no reset. Example: with
// "Ekipa" at field index 1, setTitle("Ekipa", "Club") emits headerDataChanged for section 1 only.
void StatModel::setTitle(const QString& field, const QString& title)
{
    m_titles.insert(field, title);
    const int c = m_table.fieldIndex(field);
    if (c >= 0)
        emit headerDataChanged(Qt::Horizontal, c, c);
}

// The table is flat: only the invalid root index has rows and columns.
int StatModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_table.rows.size());
}

int StatModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_table.fields.size());
}

// Out-of-range indexes return an empty variant before the row is read. Rows hold their values in
// field order, so the column number indexes both fields and rows. A null value shows as an empty
// cell. "Min" is right-aligned, the name and club columns keep the view's default alignment, and
// every other column is centred.
QVariant StatModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const QVariant& v = m_table.rows[index.row()][index.column()];
    if (role == Qt::DisplayRole)
        return v.isNull() ? QVariant() : QVariant(v.toString());
    if (role == Qt::TextAlignmentRole) {
        const QString& f = m_table.fields.at(index.column());
        if (f == QLatin1String("Min"))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (f != QLatin1String("Ime Igraca") && f != QLatin1String("Ekipa"))
            return int(Qt::AlignCenter);
    }
    return {};
}

// Only horizontal titles are shown. A replacement title from setTitle wins, and the field name
// itself is the fallback.
QVariant StatModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_table.fields.size())
        return {};
    if (role == Qt::DisplayRole) {
        const QString& f = m_table.fields.at(section);
        return m_titles.value(f, f);
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

namespace {
// Bars of one field over the first rows of the table, in its current order: horizontal, the first row at
// the top, so that every name can be read in full beside its bar. The chart shows as many rows (up to
// its limit) as leave each name a line of its own: a name squeezed below its line is drawn as "…".
class StatChart : public QChartView {
public:
    // rows is the most bars the chart ever shows; its height may let it show fewer.
    StatChart(StatModel* model, QString field, int rows, QWidget* parent)
        : QChartView(parent), m_model(model), m_field(std::move(field)), m_rows(rows)
    {
        setRenderHint(QPainter::Antialiasing);
        setMinimumWidth(360);
        chart()->legend()->hide();
        chart()->setMargins(QMargins(4, 2, 8, 2));
        chart()->setBackgroundRoundness(0);
        // One pair of axes for the chart's life: axes removed and added on every refill leave their old
        // labels drawn over the new ones.
        m_x = new QBarCategoryAxis(this);
        // Both axes share this 10-pixel label font.
        QFont small = m_x->labelsFont();
        small.setPixelSize(10);
        m_x->setLabelsFont(small);
        chart()->addAxis(m_x, Qt::AlignLeft);
        m_y = new QValueAxis(this);
        m_y->setLabelFormat(QStringLiteral("%.0f"));
        m_y->setLabelsFont(small);
        chart()->addAxis(m_y, Qt::AlignBottom);
        // Every model reset, from a new search or a sort, redraws the bars.
        connect(model, &QAbstractItemModel::modelReset, this, &StatChart::rebuild);
        // The first build gives the chart its title even before any search.
        rebuild();
    }

protected:
    // Resizing can change how many names fit, so the row count is checked again.
    void resizeEvent(QResizeEvent* e) override
    {
        QChartView::resizeEvent(e);
        refit();
    }
    // Before it is shown the chart counts all its rows, so the first show recomputes them from its
    // real height.
    void showEvent(QShowEvent* e) override
    {
        QChartView::showEvent(e);
        refit();
    }

private:
    // Room for the title and the value axis, and the height of one name's line.
    static constexpr int Frame = 64, Line = 24;

    // A chart not shown yet has no height of its own: it holds all its rows until it is shown.
    int shownRows() const
    {
        // Example: a height of 300 gives (300 - 64) / 24 = 9 rows, which is within a limit of 10.
        // A height of 80 gives 0, which qBound raises to 1.
        return isVisible() ? qBound(1, (height() - Frame) / Line, m_rows) : m_rows;
    }

    // A rebuild happens only when the number of rows that fit changes, so a resize of a few pixels
    // leaves the bars alone.
    void refit()
    {
        if (shownRows() != m_shown)
            rebuild();
    }

    void rebuild()
    {
        // m_shown is stored first so that refit compares against the count this build actually
        // uses.
        m_shown = shownRows();
        QChart* c = chart();
        // removeAllSeries also deletes the old series, while the two axes stay; clearing the
        // categories and resetting the range keeps stale labels off an empty chart.
        c->removeAllSeries();
        m_x->clear();
        m_y->setRange(0, 1);
        const stats::Table& t = m_model->table();
        // The index is -1 when the table lacks the charted field, and then nothing is drawn.
        const int valueCol = t.fieldIndex(m_field);
        // Players and goalkeepers are named by the player, the standings by the club.
        int nameCol = t.fieldIndex(QStringLiteral("Ime Igraca"));
        if (nameCol < 0)
            nameCol = t.fieldIndex(QStringLiteral("Ekipa"));
        c->setTitle(m_field);
        // No rows, no scale: an empty chart shows its title only.
        const bool any = valueCol >= 0 && !t.rows.empty();
        m_x->setVisible(any);
        m_y->setVisible(any);
        if (!any)
            return;
        // Categories run from the bottom up: the rows go in last first.
        auto* set = new QBarSet(m_field);
        QStringList names;
        double top = 0;
        // Example: with 15 rows and 9 shown, r runs from 8 down to 0, so row 0 is appended last
        // and drawn at the top.
        for (int r = qMin(int(t.rows.size()), m_shown) - 1; r >= 0; --r) {
            const QVariant& v = t.rows[r][valueCol];
            const double value = m_field == QLatin1String("Sav") ? stats::savePercentKey(v.toString()) : v.toDouble();
            *set << value;
            top = qMax(top, value);
            QString name = nameCol >= 0 ? t.rows[r][nameCol].toString() : QString();
            // A row without a name is labelled by its 1-based position, e.g. row index 2 becomes
            // "#3".
            names << (name.isEmpty() ? QStringLiteral("#%1").arg(r + 1) : name);
        }
        auto* series = new QHorizontalBarSeries;
        series->append(set);
        // The series must be in the chart before it is attached to the axes, which were added once
        // in the constructor.
        c->addSeries(series);
        m_x->append(names);
        series->attachAxis(m_x);
        // Save percentages on their own scale; other figures on round numbers just above the highest.
        if (m_field == QLatin1String("Sav")) {
            m_y->setRange(0, 100);
            m_y->setTickCount(6);
        } else {
            // When the highest value is 0 or below, the range is 0 to 1, so the axis never gets an
            // empty span.
            m_y->setRange(0, top > 0 ? top : 1);
            m_y->applyNiceNumbers();
        }
        series->attachAxis(m_y);
    }

    // The model belongs to the tab; the chart only reads its table.
    StatModel* m_model;
    QString m_field;
    int m_rows;
    // This is 0 until the first rebuild, so the first refit after showing always compares against
    // a real count.
    int m_shown = 0;
    QBarCategoryAxis* m_x = nullptr;
    QValueAxis* m_y = nullptr;
};

// This is the loading text shown while a search runs; both wordings go to Session::msg, which
// returns one of them.
QString preparing(const Session& s)
{
    return s.msg(QStringLiteral("Priprema statistike      SACEKAJTE"),
                 QStringLiteral("Preparing Statistic Data          Please Wait"));
}

// The export takes the model's current rows, so it follows the last sort.
xport::Table exportTable(const stats::Table& t)
{
    return {t.fields, t.rows};
}
} // namespace

// Each model starts with its field list and no rows, so the grids show their titles before the
// first search.
StatisticsTab::StatisticsTab(ui::Context& ctx, QWidget* parent) : ui::TabPage(ctx, "TabSheetStatistika", parent)
{
    m_points = new StatModel(this);
    m_penalties = new StatModel(this);
    m_goalies = new StatModel(this);
    m_teams = new StatModel(this);
    m_points->setTable({stats::pointsFields(), {}, {}});
    m_penalties->setTable({stats::penaltyFields(), {}, {}});
    m_goalies->setTable({stats::goalieFields(), {}, {}});
    m_teams->setTable({stats::teamFields(), {}, {}});
    for (StatModel* m : {m_points, m_penalties, m_goalies, m_teams}) {
        // In every model, the name and club column titles follow the interface language through
        // the caption registry.
        captions().addCustom(m, Lng::Ime, [m](const QString& t) { m->setTitle(QStringLiteral("Ime Igraca"), t); });
        captions().addCustom(m, Lng::Klub, [m](const QString& t) { m->setTitle(QStringLiteral("Ekipa"), t); });
    }

    m_pages = new ui::PageControl(this);
    m_pages->setObjectName(QStringLiteral("PageControl4"));
    m_pages->setButtonSize(QSize(150, 30));

    // A filter bar: name edit, selection and league lists, search button.
    const auto filterBar = [this](QWidget* page, const char* nameCaption, const char* editName, const char* selName,
                                  const char* leagueName, const char* buttonName, QLineEdit*& edit, QComboBox*& sel,
                                  QComboBox*& league) {
        // The layout is returned without a parent; the caller either sets it on a group box or
        // nests it, and that takes ownership.
        auto* bar = new QHBoxLayout;
        auto* icon = new QLabel(page);
        icon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(24, 24));
        bar->addWidget(icon);
        const auto label = [&](const char* source) {
            auto* l = new QLabel(page);
            setCaption(l, source);
            bar->addWidget(l);
        };
        label(nameCaption);
        edit = new QLineEdit(page);
        edit->setObjectName(QLatin1String(editName));
        edit->setMinimumWidth(160);
        bar->addWidget(edit);
        label(QT_TR_NOOP("Selekcija"));
        sel = new QComboBox(page);
        sel->setObjectName(QLatin1String(selName));
        sel->setMinimumWidth(100);
        bar->addWidget(sel);
        label(QT_TR_NOOP("Liga"));
        league = new QComboBox(page);
        league->setObjectName(QLatin1String(leagueName));
        league->setMinimumWidth(100);
        bar->addWidget(league);
        auto* button = new QPushButton(page);
        button->setObjectName(QLatin1String(buttonName));
        setCaption(button, QT_TR_NOOP("Trazi"));
        bar->addWidget(button);
        bar->addStretch(1);
        // The button goes back to the caller, which connects it to that page's search. The edit
        // and lists are written into the tab's members through the reference parameters.
        return std::pair{bar, button};
    };

    // Players: scoring and penalties.
    auto* players = new QWidget(this);
    players->setObjectName(QStringLiteral("TabStatIgraci"));
    {
        auto* layout = new QVBoxLayout(players);
        auto* group = new QGroupBox(players);
        setCaption(group, QT_TR_NOOP("Igraci"));
        auto [bar, button] = filterBar(players, QT_TR_NOOP("Ime Igraca   "), "Edit8", "CBoxStatSelekcija",
                                       "CBoxStatLiga", "BitBtnPoints", m_playerName, m_playerSelection, m_playerLeague);
        group->setLayout(bar);
        layout->addWidget(group);
        // The points and penalties tables share the page height 3 to 2. Their charts plot "P" and
        // "Min" over at most 10 rows each.
        layout->addWidget(tableGroup(players, QT_TR_NOOP("Igraci Poeni"), "DBGridPoints", "BitBtnExcel", m_points,
                                     QStringLiteral("P"), 10),
                          3);
        layout->addWidget(tableGroup(players, QT_TR_NOOP("Kazne"), "DBGridPenalty", "BitBtn1", m_penalties,
                                     QStringLiteral("Min"), 10),
                          2);
        connect(button, &QPushButton::clicked, this, &StatisticsTab::searchPlayers);
    }
    auto* goalies = new QWidget(this);
    goalies->setObjectName(QStringLiteral("TabStatGolmani"));
    {
        auto* layout = new QVBoxLayout(goalies);
        auto* group = new QGroupBox(goalies);
        setCaption(group, QT_TR_NOOP("Golmani"));
        auto [bar, button] = filterBar(goalies, QT_TR_NOOP("   Ime Igraca   "), "Edit9", "CBoxStatSelekcijaGol",
                                       "CBoxStatLigaGol", "BitBtn2", m_goalieName, m_goalieSelection, m_goalieLeague);
        group->setLayout(bar);
        layout->addWidget(group);
        // Goalkeepers are charted by "Sav" over at most 15 rows.
        layout->addWidget(tableGroup(goalies, QT_TR_NOOP("Igraci Poeni"), "DBGridStatGolami", "BitBtn4", m_goalies,
                                     QStringLiteral("Sav"), 15),
                          1);
        connect(button, &QPushButton::clicked, this, &StatisticsTab::searchGoalkeepers);
    }
    auto* teams = new QWidget(this);
    teams->setObjectName(QStringLiteral("Ekipe"));
    {
        auto* layout = new QVBoxLayout(teams);
        auto [bar, button] = filterBar(teams, QT_TR_NOOP("Ekipa"), "EditStatEkipaTim", "CBoxStatEkipaSelekcija",
                                       "CBoxStatEkipaLiga", "BitBtnEkipaStat", m_teamName, m_teamSelection, m_teamLeague);
        // The team filter bar is nested directly in the page, without a group box.
        layout->addLayout(bar);
        // Teams are charted by "Points" over at most 20 rows.
        layout->addWidget(tableGroup(teams, QT_TR_NOOP("Igraci Poeni"), "DBGridStatEkipe", "BitBtn5", m_teams,
                                     QStringLiteral("Points"), 20),
                          1);
        connect(button, &QPushButton::clicked, this, &StatisticsTab::searchTeams);
    }
    // The page order (players, goalkeepers, teams) must match pageCaptions below and the indexes
    // used in screenshotScenes.
    m_pages->addPage(players, style()->standardIcon(QStyle::SP_FileDialogListView), QString());
    m_pages->addPage(goalies, style()->standardIcon(QStyle::SP_FileDialogListView), QString());
    m_pages->addPage(teams, style()->standardIcon(QStyle::SP_FileDialogListView), QString());
    const char* const pageCaptions[] = {QT_TR_NOOP("Igraci"), QT_TR_NOOP("Golmani"), QT_TR_NOOP("Ekipe")};
    QFont pageFont(QStringLiteral("Tahoma"));
    pageFont.setPixelSize(16);
    pageFont.setBold(true);
    for (int i = 0; i < 3; ++i) {
        m_pages->tabButton(i)->setFont(pageFont);
        m_pages->tabButton(i)->setAutoRaise(true);
        // Tab texts start empty and are filled in by the caption registry for each index.
        captions().addCustom(m_pages, pageCaptions[i], [this, i](const QString& t) { m_pages->setTabText(i, t); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    ctx.lookups.adopt(this);
}

QWidget* StatisticsTab::tableGroup(QWidget* parent, const char* caption, const char* gridName, const char* exportName,
                                   StatModel* model, const QString& chartField, int chartRows)
{
    auto* group = new QGroupBox(parent);
    setCaption(group, caption);
    auto* grid = new QTableView(group);
    grid->setObjectName(QLatin1String(gridName));
    grid->setModel(model);
    // Grids are read-only. Sorting goes through the model on a header click, not through the
    // view's own sorting.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionsClickable(true);
    connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, model, &StatModel::sortByColumn);
    auto* exportButton = new QPushButton(QStringLiteral("Data Export"), group);
    exportButton->setObjectName(QLatin1String(exportName));
    // The table is read when the button is clicked, so the export reflects the latest search and
    // sort.
    connect(exportButton, &QPushButton::clicked, this,
            [this, model] { ui::exportToSpreadsheet(ctx(), this, exportTable(model->table())); });
    // The chart shares the grid's model, so both show the same rows in the same order.
    auto* chart = new StatChart(model, chartField, chartRows, group);
    // Example: grid "DBGridPoints" gets a chart named "DBGridPointsChart".
    chart->setObjectName(QLatin1String(gridName) + QStringLiteral("Chart"));
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(grid, 3);
    layout->addWidget(exportButton, 0, Qt::AlignTop);
    layout->addWidget(chart, 2);
    return group;
}

QString StatisticsTab::caption() const
{
    return tr("Statistika");
}

stats::Filter StatisticsTab::filterOf(QLineEdit* name, QComboBox* selection, QComboBox* league) const
{
    // A negative id from comboId is sent as 0, e.g. -1 becomes 0. The season always comes from the
    // session, not from this page.
    return {session().mg_SezonaID, qMax(0, ui::comboId(selection)), qMax(0, ui::comboId(league)), name->text()};
}

void StatisticsTab::searchPlayers()
{
    // The guard keeps the loading text up for the whole function. The repaint paints it before the
    // blocking query starts.
    ui::LoadingGuard loading(ctx().loading, preparing(session()));
    ctx().loading.repaint();
    stats::PlayerTables t = stats::playerTables(ctx().db, filterOf(m_playerName, m_playerSelection, m_playerLeague));
    if (!reportFailure(t.status))
        return; // the tables keep what they showed
    // A single query call fills both player tables, so they always come from the same filter.
    m_points->setTable(std::move(t.points));
    m_penalties->setTable(std::move(t.penalties));
}

void StatisticsTab::searchGoalkeepers()
{
    ui::LoadingGuard loading(ctx().loading, preparing(session()));
    ctx().loading.repaint();
    stats::GoalieTable t = stats::goalieTable(ctx().db, filterOf(m_goalieName, m_goalieSelection, m_goalieLeague));
    if (!reportFailure(t.status))
        return;
    m_goalies->setTable(std::move(t.table));
}

void StatisticsTab::searchTeams()
{
    ui::LoadingGuard loading(ctx().loading, preparing(session()));
    ctx().loading.repaint();
    stats::TeamTable t = stats::teamTable(ctx().db, filterOf(m_teamName, m_teamSelection, m_teamLeague));
    if (!reportFailure(t.status))
        return;
    m_teams->setTable(std::move(t.table));
}

// Each scene switches to its page and runs that page's search with the filters as they stand.
std::vector<ui::ScreenshotScene> StatisticsTab::screenshotScenes()
{
    return {{QStringLiteral("players"),
             [this]() -> QWidget* {
                 m_pages->setCurrentIndex(0);
                 searchPlayers();
                 return nullptr;
             }},
            {QStringLiteral("goalkeepers"),
             [this]() -> QWidget* {
                 m_pages->setCurrentIndex(1);
                 searchGoalkeepers();
                 return nullptr;
             }},
            {QStringLiteral("teams"), [this]() -> QWidget* {
                 m_pages->setCurrentIndex(2);
                 // The first selection with a standing to show.
                 for (int i = 0; i < m_teamSelection->count(); ++i) {
                     m_teamSelection->setCurrentIndex(i);
                     searchTeams();
                     // The loop stops at the first selection that gives rows; if none does, the
                     // last selection stays chosen with an empty table.
                     if (m_teams->rowCount() > 0)
                         break;
                 }
                 return nullptr;
             }}};
}

} // namespace dz
