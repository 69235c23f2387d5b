/*
 * Builds the settings tab with one page per entry of kPages. Each page holds a RecordTable bound
 * to its code-list table and query, a grid showing it and a navigator driving it. The constructor
 * records each page's lookup source with its table in m_tables. It also wires each table's acted
 * signal to refill the program-wide lookup list of the same source. onShow reloads the tables that
 * are not being edited, and table() finds a page's table by its source.
 */
#include "registry/codeliststab.h"

#include "db/registrystatements.h"
#include "ui/pagecontrol.h"
#include "ui/recordset.h"
#include "ui/recordtable.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace dz {

namespace {
// One code list's page: its lookup source, the suffix added to page, grid and navigator names, the
// translatable tab caption, the table, its key column and the function that builds its select
// query.
struct CodePage {
    ui::LookupSource source;
    const char* name; // page, grid and navigator names end with it
    const char* caption;
    const char* table;
    const char* key;
    QString (*query)();
};
// The order here is the page order, and the constructor opens on the last entry, so moving a row
// changes which page shows first.
const CodePage kPages[] = {
    {ui::LookupSource::Places, "Mesta", QT_TRANSLATE_NOOP("dz::CodeListsTab", "Mesta"), "mesta", "MestoID",
     &db::sql::placeList},
    {ui::LookupSource::Countries, "Drzave", QT_TRANSLATE_NOOP("dz::CodeListsTab", "Drzave"), "drzave", "DrzavaID",
     &db::sql::countryList},
    {ui::LookupSource::Positions, "Pozicije", QT_TRANSLATE_NOOP("dz::CodeListsTab", "Pozicije"), "pozicije",
     "PozicijaID", &db::sql::positionList},
    {ui::LookupSource::Roles, "Uloga", QT_TRANSLATE_NOOP("dz::CodeListsTab", "Kat. Osoblja"), "uloga", "UlogaID",
     &db::sql::roleList},
};
} // namespace

CodeListsTab::CodeListsTab(ui::Context& context, QWidget* parent)
    : ui::TabPage(context, "TabSheetPodesavanja", parent)
{
    m_pages = new ui::PageControl(this);
    m_pages->setObjectName(QStringLiteral("PageControlPodesavanja"));
    m_pages->setButtonSize(QSize(200, 40));

    for (const CodePage& def : kPages) {
        const QString suffix = QLatin1String(def.name);
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabSheet") + suffix);

        auto* table = new ui::RecordTable(context, this);
        const bool places = def.source == ui::LookupSource::Places;
        // Short names of positions and roles are kept but not edited here.
        const bool hasShort = def.source == ui::LookupSource::Positions || def.source == ui::LookupSource::Roles;
        QStringList editable{QStringLiteral("Naziv")};
        // The key column comes first, is not editable and keeps the key's own name as title; Naziv
        // follows at width 260 and is the only editable column except PostanskiBroj on places.
        QList<ui::GridColumn> cols{{QLatin1String(def.key), QLatin1String(def.key), false},
                                   {QStringLiteral("Naziv"), {}, true, 260}};
        if (places) {
            editable << QStringLiteral("PostanskiBroj");
            cols << ui::GridColumn{QStringLiteral("PostanskiBroj"), {}, true, 120};
        }
        if (hasShort)
            cols << ui::GridColumn{QStringLiteral("Skracenica"), {}, false};
        table->setTable(QLatin1String(def.table), QLatin1String(def.key), editable);
        table->setQuery(def.query());
        table->setColumns(cols);

        auto* grid = new QTableView(page);
        grid->setObjectName(QStringLiteral("DBGrid") + suffix);
        grid->horizontalHeader()->setHighlightSections(false);
        grid->horizontalHeader()->setStretchLastSection(true);
        grid->setMaximumWidth(520);
        table->attachGrid(grid);
        // Column 1 is always Naziv; column 2 is PostanskiBroj for places or Skracenica for
        // positions and roles, never both, since a source can match only one of the two flags.
        captions().addTitle(table->model(), 1, Lng::Naziv);
        if (places)
            captions().addTitle(table->model(), 2, Lng::PostBroj);
        if (hasShort)
            captions().addTitle(table->model(), 2, Lng::Skracenica);

        auto* nav = new ui::Navigator(QStringLiteral("DBNavigator") + suffix,
                                      {ui::NavAction::Insert, ui::NavAction::Delete, ui::NavAction::Edit,
                                       ui::NavAction::Post, ui::NavAction::Cancel, ui::NavAction::Refresh},
                                      page);
        nav->setRecordset(table);

        auto* layout = new QVBoxLayout(page);
        layout->addWidget(grid, 1);
        layout->addWidget(nav);

        const int index = m_pages->addPage(page, QIcon(), QString());
        // The tab is added with empty text; the caption callback fills it and captures index, so a
        // later language switch retitles the right tab.
        captions().addCustom(page, def.caption, [this, index](const QString& t) { m_pages->setTabText(index, t); });
        m_tables.append({def.source, table});

        // The lists fed from this table follow every change made here.
        const ui::LookupSource source = def.source;
        connect(table, &ui::Recordset::acted, this, [this, source](ui::NavAction a, bool ok) {
            // A successful Insert is not followed by a refill; every other successful action of
            // the navigator refills this source's lookups.
            if (ok && a != ui::NavAction::Insert)
                reportFailure(ctx().lookups.refill(source));
        });
    }
    // The staff-role page comes first.
    m_pages->setCurrentIndex(int(std::size(kPages)) - 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
}

QString CodeListsTab::caption() const
{
    return tr("Podesavanja");
}

void CodeListsTab::onShow()
{
    // A reload that reportFailure marks as failed stops the loop, so the tables after it keep
    // their old rows; a table in edit is skipped and its pending row left as it is.
    for (const Page& p : std::as_const(m_tables))
        if (!p.table->editing())
            if (!reportFailure(p.table->reload()))
                return;
}

// Linear search over the pages; a source without a page here gets nullptr.
ui::RecordTable* CodeListsTab::table(ui::LookupSource source) const
{
    for (const Page& p : m_tables)
        if (p.source == source)
            return p.table;
    return nullptr;
}

} // namespace dz
