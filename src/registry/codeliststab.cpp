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
struct CodePage {
    ui::LookupSource source;
    const char* name; // page, grid and navigator names end with it
    const char* sr;
    const char* en;
    const char* table;
    const char* key;
    QString (*query)();
};
const CodePage kPages[] = {
    {ui::LookupSource::Places, "Mesta", "Mesta", "Places", "mesta", "MestoID", &db::sql::placeList},
    {ui::LookupSource::Countries, "Drzave", "Drzave", "Country", "drzave", "DrzavaID", &db::sql::countryList},
    {ui::LookupSource::Positions, "Pozicije", "Pozicije", "Position", "pozicije", "PozicijaID", &db::sql::positionList},
    {ui::LookupSource::Roles, "Uloga", "Kat. Osoblja", "Team Staff Category", "uloga", "UlogaID", &db::sql::roleList},
};
} // namespace

CodeListsTab::CodeListsTab(ui::Context& context, QWidget* parent)
    : ui::TabPage(context, "TabSheetPodesavanja", parent), m_captions(context.session)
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
        m_captions.addTitle(table->model(), 1, QStringLiteral("Naziv"), QStringLiteral("Name"));
        if (places)
            m_captions.addTitle(table->model(), 2, QStringLiteral("Postanski Broj"), QStringLiteral("ZIP Code"));
        if (hasShort)
            m_captions.addTitle(table->model(), 2, QStringLiteral("Skracenica"), QStringLiteral("Short"));

        auto* nav = new ui::Navigator(QStringLiteral("DBNavigator") + suffix,
                                      {ui::NavAction::Insert, ui::NavAction::Delete, ui::NavAction::Edit,
                                       ui::NavAction::Post, ui::NavAction::Cancel, ui::NavAction::Refresh},
                                      page);
        nav->setRecordset(table);

        auto* layout = new QVBoxLayout(page);
        layout->addWidget(grid, 1);
        layout->addWidget(nav);

        m_pages->addPage(page, QIcon(), session().ui(QLatin1String(def.sr), QLatin1String(def.en)));
        m_tables.append({def.source, table});

        // The lists fed from this table follow every change made here.
        const ui::LookupSource source = def.source;
        connect(table, &ui::Recordset::acted, this, [this, source](ui::NavAction a, bool ok) {
            if (ok && a != ui::NavAction::Insert && a != ui::NavAction::Edit)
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
    return session().ui(QStringLiteral("Podesavanja"), QStringLiteral("Settings"));
}

void CodeListsTab::retranslate()
{
    m_captions.apply();
    for (int i = 0; i < int(std::size(kPages)); ++i)
        m_pages->setTabText(i, session().ui(QLatin1String(kPages[i].sr), QLatin1String(kPages[i].en)));
}

void CodeListsTab::onShow()
{
    for (const Page& p : std::as_const(m_tables))
        if (!p.table->editing())
            if (!reportFailure(p.table->reload()))
                return;
}

ui::RecordTable* CodeListsTab::table(ui::LookupSource source) const
{
    for (const Page& p : m_tables)
        if (p.source == source)
            return p.table;
    return nullptr;
}

} // namespace dz
