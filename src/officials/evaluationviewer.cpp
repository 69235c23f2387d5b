/*
 * Shows the marks supervisors gave the season's evaluated officials and builds a yearly report
 * from them. The dialog keeps its own connection, which load reopens from the main settings on
 * every show; load then fills the officials list and clears both positions. A click on an official
 * runs selectOfficial, which sets m_official and calls fillPosition for "L" and then "R", each
 * filling a summary tree and a per-match grid. The Print buttons and the yearly report read
 * m_official and the current rows, so they refuse until an official has been clicked after the
 * last load.
 */
#include "officials/evaluationviewer.h"

#include "core/edition.h"
#include "db/officialsstatements.h"
#include "ui/rowsmodel.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QScopeGuard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace dz {

namespace {
// Both captions are marked for translation here and registered with m_captions by the quarter
// lambda, so the two group boxes of a position share one caption.
const char* const kLinesman = QT_TRANSLATE_NOOP("dz::EvaluationViewer", "Linesman");
const char* const kReferee = QT_TRANSLATE_NOOP("dz::EvaluationViewer", "Referee");

// Flat four-column list; the AVR column keeps its default width, and the supervisor width differs
// per position.
QTreeWidget* makeSummaryList(const QString& name, int supervisorWidth, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setColumnCount(4);
    list->setHeaderLabels({QStringLiteral("Category"), QStringLiteral("Evaluation"), QStringLiteral("AVR"),
                           QStringLiteral("Supervisor")});
    list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->setColumnWidth(0, 350);
    list->setColumnWidth(1, 70);
    list->setColumnWidth(3, supervisorWidth);
    list->header()->setMinimumSectionSize(40);
    list->setRootIsDecorated(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

// Row-wise single selection matters here: evaluationUrl takes the game from the current row.
QTableView* makeMatchGrid(const QString& name, ui::RowsModel* model, QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont f(QStringLiteral("Segoe UI"));
    f.setPixelSize(9);
    grid->setFont(f);
    QFont title = f;
    title.setPixelSize(8);
    grid->horizontalHeader()->setFont(title);
    grid->verticalHeader()->setDefaultSectionSize(18);
    return grid;
}

QString averageText(const QVariant& v)
{
    return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 2);
}
} // namespace

EvaluationViewer::EvaluationViewer(ui::Context& ctx, QWidget* parent)
    : QDialog(parent), m_ctx(ctx),
      m_db(std::make_unique<db::Database>(ctx.db.settings(), QStringLiteral("EvaluationViewer")))
{
    setObjectName(QStringLiteral("TForm6"));
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_captions.addCustom(this, QT_TR_NOOP("Evaluacija"), [this](const QString& t) { setWindowTitle(t); });

    m_officialsModel = new ui::RowsModel(this);
    m_officialsModel->setColumns({{QStringLiteral("Id"), QStringLiteral("Id"), false},
                                  {QStringLiteral("Ime Sudije"), QStringLiteral("Ime Sudije"), true, 140},
                                  {QStringLiteral("Count_Id"), QStringLiteral("Count_Id"), true, 30}});
    m_officials = new QTableView(this);
    m_officials->setObjectName(QStringLiteral("DBGridSudije"));
    m_officials->setModel(m_officialsModel);
    m_officials->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_officials->setSelectionMode(QAbstractItemView::SingleSelection);
    m_officials->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_officials->setColumnHidden(0, true);
    m_officials->setColumnWidth(1, 140);
    m_officials->setColumnWidth(2, 40);
    m_officials->setFixedWidth(215);
    // The clicked row is used as the model row, because the view shows m_officialsModel directly
    // without a sorting layer in between.
    connect(m_officials, &QTableView::clicked, this, [this](const QModelIndex& i) { failed(selectOfficial(i.row())); });
    auto* yearlyButton = new QPushButton(QStringLiteral("Stampaj Godisnji\nizvestaj za sudiju"), this);
    yearlyButton->setObjectName(QStringLiteral("Button3"));
    yearlyButton->setMinimumHeight(44);
    connect(yearlyButton, &QPushButton::clicked, this, &EvaluationViewer::showYearlyReport);
    auto* left = new QVBoxLayout;
    left->addWidget(m_officials, 1);
    left->addWidget(yearlyButton);

    m_listLinesman = makeSummaryList(QStringLiteral("ListViewLinesman"), 180, this);
    m_listReferee = makeSummaryList(QStringLiteral("ListViewReferee"), 170, this);
    m_modelLinesman = new ui::RowsModel(this);
    m_modelReferee = new ui::RowsModel(this);
    m_gridLinesman = makeMatchGrid(QStringLiteral("DBGridViRTableLinijski"), m_modelLinesman, this);
    m_gridReferee = makeMatchGrid(QStringLiteral("DBGridViRTableGlavni"), m_modelReferee, this);

    // Builds one quarter: a group box captioned through m_captions, its content stretched, and an
    // optional button aligned left below it.
    auto quarter = [this](const char* name, const char* caption, QWidget* content, QPushButton* button) {
        auto* box = new QGroupBox(this);
        box->setObjectName(QLatin1String(name));
        m_captions.add(box, caption);
        auto* l = new QVBoxLayout(box);
        l->addWidget(content, 1);
        if (button)
            l->addWidget(button, 0, Qt::AlignLeft);
        return box;
    };
    auto printButton = [this](const char* name, bool linesman) {
        auto* b = new QPushButton(QStringLiteral("Print"), this);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, [this, linesman] { openEvaluation(linesman); });
        return b;
    };
    auto* quarters = new QGridLayout;
    quarters->addWidget(quarter("GroupBoxLinesman", kLinesman, m_listLinesman, nullptr), 0, 0);
    quarters->addWidget(quarter("GroupBoxLinesmanGames", kLinesman, m_gridLinesman, printButton("Button1", true)), 0, 1);
    quarters->addWidget(quarter("GroupBoxReferee", kReferee, m_listReferee, nullptr), 1, 0);
    quarters->addWidget(quarter("GroupBoxRefereeGames", kReferee, m_gridReferee, printButton("Button2", false)), 1, 1);
    for (int i = 0; i < 2; ++i) {
        quarters->setRowStretch(i, 1);
        quarters->setColumnStretch(i, 1);
    }
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(quarters, 1);
    m_captions.apply();

    m_openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

EvaluationViewer::~EvaluationViewer() = default;

void EvaluationViewer::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        m_captions.apply();
    QDialog::changeEvent(e);
}

void EvaluationViewer::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Each show reloads, so reopening the dialog picks up the current settings and season;
    // m_loading keeps a show that arrives during load from starting a second load.
    if (!m_loading)
        failed(load());
}

// Returns true on failure after showing the error, so callers can wrap any result in failed(...).
bool EvaluationViewer::failed(const db::Result& r)
{
    if (r)
        return false;
    m_ctx.prompter.error(r.error);
    return true;
}

db::Result EvaluationViewer::load()
{
    m_loading = true;
    // The guard clears m_loading on every return, including the early failures below.
    const auto done = qScopeGuard([this] { m_loading = false; });
    // The main connection's settings, now: they may have changed since this window was made.
    m_db->close();
    // Closing before setSettings makes the next open use the new settings instead of keeping the
    // old session.
    m_db->setSettings(m_ctx.db.settings());
    if (!m_db->open())
        return db::Result::failure(m_db->lastError());
    // This window only reads; the server refuses any write on its connection.
    if (db::Result ro = m_db->run(QStringLiteral("SET SESSION TRANSACTION READ ONLY")); !ro)
        return ro;
    db::Result r = m_db->run(db::sql::evaluatedOfficials(), {{QStringLiteral("SezonaId"), m_ctx.session.mg_SezonaID}});
    if (!r)
        return r;
    m_officialsModel->setRows(r.rows);
    // The previous official's data is cleared and m_official is reset to 0, so evaluationUrl and
    // yearly refuse until an official is clicked again.
    m_official = 0;
    m_listLinesman->clear();
    m_listReferee->clear();
    m_modelLinesman->setColumns({});
    m_modelLinesman->setRows({});
    m_modelReferee->setColumns({});
    m_modelReferee->setRows({});
    return r;
}

db::Result EvaluationViewer::selectOfficial(int row)
{
    // A row outside the list, such as row 0 of an empty list, fails without touching the views.
    if (row < 0 || row >= m_officialsModel->rowCount())
        return db::Result::failure(QStringLiteral("no official"));
    m_officials->selectRow(row);
    const int official = m_officialsModel->value(row, QStringLiteral("Id")).toInt();
    // m_official is set before the queries, so it changes even when filling fails; a failed
    // linesman fill leaves the referee views as they were.
    m_official = official;
    if (db::Result r = fillPosition(true, official); !r)
        return r;
    return fillPosition(false, official);
}

db::Result EvaluationViewer::fillPosition(bool linesman, int official)
{
    const QString position = linesman ? QStringLiteral("L") : QStringLiteral("R");
    // Both queries run before any widget changes, so a failed query leaves this position's
    // previous content in place.
    db::Result summary = m_db->run(db::sql::evaluationSummary(position), {{QStringLiteral("SudijaID"), official}});
    if (!summary)
        return summary;
    db::Result marks = m_db->run(db::sql::evaluationMarks(position), {{QStringLiteral("SudijaId"), official}});
    if (!marks)
        return marks;

    QTreeWidget* list = linesman ? m_listLinesman : m_listReferee;
    list->clear();
    // Rows must arrive grouped by main category: a new heading starts whenever the main category
    // differs from the previous row's, so A, A, B, A gives headings A, B, A.
    QTreeWidgetItem* group = nullptr;
    for (int r = 0; r < summary.rows.rowCount(); ++r) {
        const QString main = summary.rows.value(r, QStringLiteral("GlavnaKategorija")).toString();
        if (!group || group->text(0) != main) {
            group = new QTreeWidgetItem(list, {main});
            QFont f = group->font(0);
            f.setBold(true);
            group->setFont(0, f);
            group->setFirstColumnSpanned(true);
            group->setFlags(Qt::ItemIsEnabled);
            group->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(
            group, {summary.rows.value(r, QStringLiteral("Kategorija")).toString(),
                    officials::markList(summary.rows.value(r, QStringLiteral("Ocene")).toString()),
                    averageText(summary.rows.value(r, QStringLiteral("Avg_Ocena"))),
                    summary.rows.value(r, QStringLiteral("Supervisori")).toString()});
        // Only the AVR column is centered; the row's Hint becomes the category's tooltip.
        item->setTextAlignment(2, Qt::AlignCenter);
        item->setToolTip(0, summary.rows.value(r, QStringLiteral("Hint")).toString());
    }
    list->expandAll();

    // Each column's field and title are the same name, as matchTable gives them.
    const db::Rows table = officials::matchTable(marks.rows);
    QList<ui::GridColumn> columns;
    for (const QString& c : table.columns())
        columns << ui::GridColumn{c, c};
    ui::RowsModel* model = linesman ? m_modelLinesman : m_modelReferee;
    model->setColumns(columns);
    model->setRows(table);
    // Columns are sized after the rows are in, so the widths fit the marks and the category names.
    matches(linesman)->resizeColumnsToContents();
    return marks;
}

const db::Rows& EvaluationViewer::matchRows(bool linesman) const
{
    return (linesman ? m_modelLinesman : m_modelReferee)->rows();
}

QUrl EvaluationViewer::evaluationUrl(bool linesman) const
{
    QTableView* grid = matches(linesman);
    // The current index, not the selection, decides the game; with no current row or no official,
    // the result is an invalid QUrl.
    const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : -1;
    if (row < 0 || m_official <= 0)
        return {};
    const int game = matchRows(linesman).value(row, QStringLiteral("GameID")).toInt();
    // The host follows the message language, whatever the edition.
    const Edition site = m_ctx.session.mg_DefaultLanguage == 0 ? Edition::Alda : Edition::Brem;
    return QUrl(officials::evaluationAddress(QLatin1String(editionInfo(site).evaluationSite), m_official, game));
}

bool EvaluationViewer::openEvaluation(bool linesman)
{
    const QUrl url = evaluationUrl(linesman);
    // A missing official or match gives a warning and false; a failing opener gives an error that
    // names the address.
    if (!url.isValid()) {
        m_ctx.prompter.warning(m_ctx.session.msg(QStringLiteral("Izaberite sudiju i utakmicu."),
                                                 QStringLiteral("Choose an official and a match first.")));
        return false;
    }
    if (!m_openUrl(url)) {
        m_ctx.prompter.error(m_ctx.session.msg(QStringLiteral("Stranica se ne moze otvoriti: "),
                                               QStringLiteral("The page cannot be opened: ")) +
                             url.toString());
        return false;
    }
    return true;
}

db::Result EvaluationViewer::yearly(Yearly& out)
{
    // Reset first, so no data from an earlier call survives; after a referee failure, the linesman
    // averages are already filled.
    out = {};
    const int row = m_officials->currentIndex().isValid() ? m_officials->currentIndex().row() : -1;
    // Needs both a clicked official and a current row in the officials view; the name is read from
    // that row.
    if (m_official <= 0 || row < 0)
        return db::Result::failure(m_ctx.session.msg(QStringLiteral("Izaberite sudiju."),
                                                     QStringLiteral("Choose an official first.")));
    out.official = m_officialsModel->value(row, QStringLiteral("Ime Sudije")).toString();
    db::Result last;
    // The same statement runs once per position, "L" then "R"; the first failure ends the loop and
    // is returned.
    for (bool linesman : {true, false}) {
        last = m_db->run(db::sql::yearlyAverages(), {{QStringLiteral("SezonaID"), m_ctx.session.mg_SezonaID},
                                                    {QStringLiteral("SudijaID"), m_official},
                                                    {QStringLiteral("Pozicija"), linesman ? QStringLiteral("L") : QStringLiteral("R")}});
        if (!last)
            return last;
        (linesman ? out.linesman : out.referee) = officials::categoryAverages(last.rows);
    }
    return last;
}

namespace {
QChart* makeChart(const EvaluationViewer::Yearly& data)
{
    // The category axis holds the union of both positions' categories in first-seen order,
    // linesman first.
    QStringList categories;
    for (const auto* list : {&data.linesman, &data.referee})
        for (const auto& a : *list)
            if (!categories.contains(a.category))
                categories << a.category;
    auto* series = new QBarSeries;
    // The value axis runs from 0 to at least 10. Example: linesman A 8, B 9 and referee B 7, C 11
    // give categories A, B, C, sets 8 9 0 and 0 7 11, and a top of 11.
    double top = 10;
    for (bool linesman : {true, false}) {
        auto* set = new QBarSet(linesman ? QStringLiteral("Linesman") : QStringLiteral("Referee"));
        const auto& list = linesman ? data.linesman : data.referee;
        for (const QString& c : categories) {
            // A category missing from a position counts as 0 in that position's bar set.
            double v = 0;
            for (const auto& a : list)
                if (a.category == c)
                    v = a.average;
            *set << v;
            top = qMax(top, v);
        }
        series->append(set);
    }
    // The chart owns the series and axes once they are added; the QChartView in paintReport takes
    // ownership of the chart.
    auto* chart = new QChart;
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    y->setRange(0, top);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

QString seasonText(const Session& s)
{
    // A valid start date with year Y gives "Y/Y+1"; otherwise the season's id is shown.
    const int year = s.mg_SezonaGodPocetak.isValid() ? s.mg_SezonaGodPocetak.year() : 0;
    return year > 0 ? QStringLiteral("%1/%2").arg(year).arg(year + 1) : QString::number(s.mg_SezonaID);
}
} // namespace

void EvaluationViewer::paintReport(const Yearly& data, QPainter& painter, const QRect& page) const
{
    const Session& s = m_ctx.session;
    QFont title(QStringLiteral("DejaVu Sans"));
    // Sizes follow the page height, with floors of 12 and 10 px: a 1200 px page gets a 30 px title
    // and 20 px text, and a line is 1.5 text heights.
    title.setPixelSize(qMax(12, page.height() / 40));
    title.setBold(true);
    QFont text = title;
    text.setBold(false);
    text.setPixelSize(qMax(10, page.height() / 60));
    const int line = QFontMetrics(text).height() * 3 / 2;
    int y = page.top();
    painter.setFont(title);
    painter.drawText(QRect(page.left(), y, page.width(), line * 2), Qt::AlignLeft | Qt::AlignVCenter,
                     s.msg(QStringLiteral("Godisnji izvestaj za sudiju: %1"), QStringLiteral("Yearly report: %1"))
                         .arg(data.official));
    y += line * 2;
    painter.setFont(text);
    painter.drawText(QRect(page.left(), y, page.width(), line), Qt::AlignLeft,
                     s.msg(QStringLiteral("Sezona %1"), QStringLiteral("Season %1")).arg(seasonText(s)));
    y += line * 2;
    for (bool linesman : {true, false}) {
        const auto& list = linesman ? data.linesman : data.referee;
        QFont bold = text;
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(QRect(page.left(), y, page.width(), line), Qt::AlignLeft,
                         linesman ? QStringLiteral("Linesman") : QStringLiteral("Referee"));
        y += line;
        painter.setFont(text);
        // An empty position prints "-", so both headings always appear.
        if (list.isEmpty()) {
            painter.drawText(QRect(page.left(), y, page.width(), line), Qt::AlignLeft, QStringLiteral("-"));
            y += line;
        }
        for (const auto& a : list) {
            // Category names are indented by one line height and use two thirds of the width;
            // averages are right-aligned in the last third.
            painter.drawText(QRect(page.left() + line, y, page.width() * 2 / 3, line), Qt::AlignLeft, a.category);
            painter.drawText(QRect(page.left() + page.width() * 2 / 3, y, page.width() / 3, line), Qt::AlignRight,
                             QString::number(a.average, 'f', 2));
            y += line;
        }
        y += line / 2;
    }
    // The chart fills the rest of the page.
    QChartView view(makeChart(data));
    view.setRenderHint(QPainter::Antialiasing);
    // The chart is at least four lines high, even when the text has used up the page.
    const QRect area(page.left(), y, page.width(), qMax(page.bottom() - y, line * 4));
    // The view is laid out 900 wide with the area's proportions and then scaled into the area, so
    // the chart's fonts keep the same relative size on screen and in the PDF; an area of 1000 by
    // 500 gives a 900 by 450 view.
    view.resize(900, int(900.0 * area.height() / qMax(1, area.width())));
    view.chart()->resize(view.size());
    view.render(&painter, area);
}

bool EvaluationViewer::writeYearlyPdf(const Yearly& data, const QString& path)
{
    QPdfWriter writer(path);
    // The 60-pixel margins below are 0.4 inch at this 150 dpi resolution.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(150);
    writer.setTitle(data.official);
    QPainter painter;
    // A failed begin shows an error naming the path and writes nothing.
    if (!painter.begin(&writer)) {
        m_ctx.prompter.error(m_ctx.session.msg(QStringLiteral("Datoteka se ne moze snimiti: "),
                                               QStringLiteral("The file cannot be written: ")) +
                             path);
        return false;
    }
    const QRect page = painter.viewport().adjusted(60, 60, -60, -60);
    paintReport(data, painter, page);
    // The result of end is returned, so a failure while finishing the file also gives false.
    return painter.end();
}

namespace {
// The report on screen: the page painted at the window's size.
class ReportPage : public QWidget {
public:
    ReportPage(std::function<void(QPainter&, const QRect&)> paint, QWidget* parent)
        : QWidget(parent), m_paint(std::move(paint))
    {
        setObjectName(QStringLiteral("YearlyReportPage"));
        setMinimumSize(595, 842);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // The whole page is repainted at each paint event with a 30-pixel margin, so the report
        // follows the widget's size.
        m_paint(p, rect().adjusted(30, 30, -30, -30));
    }

private:
    std::function<void(QPainter&, const QRect&)> m_paint;
};
} // namespace

QWidget* EvaluationViewer::buildReport(const Yearly& data, QWidget* parent) const
{
    // The data is copied into the painter function and this is captured, so the page must not
    // outlive the viewer; showYearlyReport keeps it inside its own dialog.
    return new ReportPage([this, data](QPainter& p, const QRect& r) { paintReport(data, p, r); }, parent);
}

bool EvaluationViewer::showYearlyReport()
{
    Yearly data;
    // Without data, nothing is shown and false is returned; failed has already shown the error.
    if (failed(yearly(data)))
        return false;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("YearlyReport"));
    dialog.setWindowTitle(data.official);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(buildReport(data, &dialog), 1);
    auto* save = new QPushButton(m_ctx.session.msg(QStringLiteral("Snimi PDF"), QStringLiteral("Save PDF")), &dialog);
    save->setObjectName(QStringLiteral("ButtYearlyPdf"));
    // The button works on a copy of the data; an empty path writes nothing.
    connect(save, &QPushButton::clicked, &dialog, [this, data] {
        const QString path = m_ctx.prompter.saveFileName(
            m_ctx.session.msg(QStringLiteral("Snimi izvestaj"), QStringLiteral("Save report")),
            QStringLiteral("PDF (*.pdf)"), data.official + QStringLiteral(".pdf"));
        if (!path.isEmpty())
            writeYearlyPdf(data, path);
    });
    layout->addWidget(save, 0, Qt::AlignRight);
    // The dialog is modal; true is returned after it closes, whether or not a PDF was written.
    dialog.exec();
    return true;
}

} // namespace dz
