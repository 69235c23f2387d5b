/*
 * Keeps every foreign-key list in step with its source table. Screens register combo boxes and
 * check lists, either directly or through adopt, which matches object names against kRules. refill
 * runs the source's statement, caches the rows per source in m_rows, rebuilds every live list of
 * that source and then emits refilled. A list registered after its source was read is filled at
 * once from that cache. Lists are held through QPointer, so destroyed widgets are skipped.
 */
#include "ui/lookups.h"

#include "db/registrystatements.h"

#include <QComboBox>
#include <QListWidget>

namespace dz::ui {

namespace {
// Pairs an exact object name with its rule; ruleFor compares whole names.
struct NamedRule {
    const char* name;
    ListRule rule;
};

// Every id list of the program with what it shows, whether it starts with an empty item (filters)
// and whether its first item is selected after a fill.
const NamedRule kRules[] = {
    // clubs
    {"CBoxTimovi", {LookupSource::Clubs, "Naziv", false, false}},
    {"CBoxSEkipa", {LookupSource::Clubs, "Naziv", true, true}},
    {"CBoxLicEkipe", {LookupSource::Clubs, "Naziv", true, true}},
    {"CBTreneriTim", {LookupSource::Clubs, "Naziv", true, false}},
    // leagues
    {"ComboBoxLigaSkraceno", {LookupSource::Leagues, "Skracenica", false, true}},
    {"CBoxLigaSelekcije", {LookupSource::Leagues, "Skracenica", false, true}},
    {"CBoxLiga", {LookupSource::Leagues, "Skracenica", false, true}},
    {"CBoxStatLiga", {LookupSource::Leagues, "Skracenica", false, true}},
    {"ComboBoxZapisLiga", {LookupSource::Leagues, "Skracenica", true, true}},
    {"CBoxStatEkipaLiga", {LookupSource::Leagues, "Skracenica", false, true}},
    {"CBoxStatLigaGol", {LookupSource::Leagues, "Skracenica", false, true}},
    // selections by name
    {"ComboBoxSelekcije", {LookupSource::Selections, "Naziv", false, false}},
    {"CBoxSSelekcija", {LookupSource::Selections, "Naziv", true, true}},
    {"CBoxLicSelekcije", {LookupSource::Selections, "Naziv", true, true}},
    // selections by short name
    {"CBoxSSelekcijaSkraceno", {LookupSource::Selections, "Skracenica", true, false}},
    {"CBoxSelekcijeSkracenoIgraci", {LookupSource::Selections, "Skracenica", false, false}},
    {"CBoxLicSkracenoSelekcije", {LookupSource::Selections, "Skracenica", true, true}},
    {"CBoxStatSelekcija", {LookupSource::Selections, "Skracenica", true, true}},
    {"ComboBoxZapisSelekcija", {LookupSource::Selections, "Skracenica", true, true}},
    {"CBoxStatEkipaSelekcija", {LookupSource::Selections, "Skracenica", false, true}},
    {"CBoxStatSelekcijaGol", {LookupSource::Selections, "Skracenica", true, true}},
    // code lists
    {"DBLookupComboBoxMestoRodj", {LookupSource::Places, "Naziv", true, false}},
    {"DBLookupComboBoxMestoStan", {LookupSource::Places, "Naziv", true, false}},
    {"DBLookupComboBoxDrzavaRodj", {LookupSource::Countries, "Naziv", true, false}},
    {"DBLookupComboBoxPozicija", {LookupSource::Positions, "Naziv", true, false}},
    {"CBoxPozSkraceno", {LookupSource::Positions, "Skracenica", true, false}},
    {"DBComboTrenerUloga", {LookupSource::Roles, "Naziv", true, false}},
};
} // namespace

// Keeps only a reference to the database, so the database must outlive this object.
Lookups::Lookups(db::Database& db, QObject* parent) : QObject(parent), m_db(db) {}

std::optional<ListRule> Lookups::ruleFor(const QString& objectName)
{
    // Linear search in which the first matching name wins. An unknown name yields nullopt, so
    // adopt leaves that box alone.
    for (const NamedRule& r : kRules)
        if (objectName == QLatin1String(r.name))
            return r.rule;
    return std::nullopt;
}

QString Lookups::statement(LookupSource source)
{
    // fillCombo and fillCheck look up this result's id column and text column by name. Each
    // statement here must therefore return the column that idColumn names for the same source,
    // plus the text columns its rules use.
    switch (source) {
    case LookupSource::Clubs:
        return QStringLiteral("Select TimID,Naziv from timovi");
    case LookupSource::Leagues:
        return db::sql::leagueList();
    case LookupSource::Selections:
        return db::sql::selectionList();
    case LookupSource::Places:
        return db::sql::placeList();
    case LookupSource::Countries:
        return db::sql::countryList();
    case LookupSource::Positions:
        return db::sql::positionList();
    case LookupSource::Roles:
        return db::sql::roleList();
    }
    // Reached only for a value outside the enumeration; it returns an empty statement.
    return {};
}

QString Lookups::idColumn(LookupSource source)
{
    switch (source) {
    case LookupSource::Clubs:
        return QStringLiteral("TimID");
    case LookupSource::Leagues:
        return QStringLiteral("Id");
    case LookupSource::Selections:
        return QStringLiteral("SelekcijaID");
    case LookupSource::Places:
        return QStringLiteral("MestoID");
    case LookupSource::Countries:
        return QStringLiteral("DrzavaID");
    case LookupSource::Positions:
        return QStringLiteral("PozicijaID");
    case LookupSource::Roles:
        return QStringLiteral("UlogaID");
    }
    return {};
}

void Lookups::registerList(QComboBox* box, const ListRule& rule)
{
    // Lists of windows opened and closed again (the checks' windows) leave no entries behind.
    m_combos.removeIf([](const Combo& c) { return c.box.isNull(); });
    // A box that is already registered keeps its first rule, and a second call with another rule
    // is ignored.
    for (const Combo& c : std::as_const(m_combos))
        if (c.box == box)
            return;
    m_combos.append({box, rule});
    // A list registered after its source was read gets the rows at once.
    if (m_rows.contains(int(rule.source)))
        fillCombo(m_combos.last(), m_rows.value(int(rule.source)));
}

// Unlike registerList, this does not prune dead entries; refill passes over them through its null
// check.
void Lookups::registerCheckList(QListWidget* list, LookupSource source, const char* textColumn)
{
    for (const Check& c : std::as_const(m_checks))
        if (c.list == list)
            return;
    m_checks.append({list, source, textColumn});
    if (m_rows.contains(int(source)))
        fillCheck(m_checks.last(), m_rows.value(int(source)));
}

void Lookups::adopt(QWidget* root)
{
    // findChildren searches recursively, so lists on nested pages are found too.
    const auto boxes = root->findChildren<QComboBox*>();
    for (QComboBox* box : boxes)
        if (auto rule = ruleFor(box->objectName()))
            registerList(box, *rule);
    // The league check list has no entry in kRules and is registered by its fixed name.
    if (auto* check = root->findChild<QListWidget*>(QStringLiteral("CheckListLigaKlubovi")))
        registerCheckList(check, LookupSource::Leagues, "Skracenica");
}

db::Result Lookups::fillAll()
{
    // Stops at the first failure. If Places fails, clubs, leagues and selections are already
    // refilled and the later sources keep their old rows.
    for (LookupSource s : {LookupSource::Clubs, LookupSource::Leagues, LookupSource::Selections, LookupSource::Places,
                           LookupSource::Countries, LookupSource::Positions, LookupSource::Roles}) {
        db::Result r = refill(s);
        if (!r)
            return r;
    }
    // The success result is built fresh with only ok set and carries no rows.
    db::Result ok;
    ok.ok = true;
    return ok;
}

db::Result Lookups::refill(LookupSource source)
{
    // On failure, m_rows and every list keep their previous content.
    db::Result r = m_db.run(statement(source));
    if (!r)
        return r;
    // Cached so that lists registered later are filled without another query.
    m_rows.insert(int(source), r.rows);
    // c.box tests the QPointer, skipping boxes destroyed since registration.
    for (const Combo& c : std::as_const(m_combos))
        if (c.box && c.rule.source == source)
            fillCombo(c, r.rows);
    for (const Check& c : std::as_const(m_checks))
        if (c.list && c.source == source)
            fillCheck(c, r.rows);
    // Emitted only after every list of the source is rebuilt, so receivers see the new content.
    emit refilled(source);
    return r;
}

const db::Rows& Lookups::rows(LookupSource source) const
{
    // A source never read returns a shared empty set instead of adding an entry to m_rows.
    static const db::Rows empty;
    auto it = m_rows.constFind(int(source));
    return it == m_rows.cend() ? empty : *it;
}

void Lookups::fillCombo(const Combo& c, const db::Rows& rows) const
{
    QComboBox* box = c.box;
    // Signals stay blocked through clear, the adds and the final setCurrentIndex, so a fill sends
    // no change signals.
    const QSignalBlocker block(box);
    box->clear();
    // The empty item carries id 0, which comboId returns as the id of the empty choice.
    if (c.rule.emptyFirst)
        box->addItem(QString(), 0);
    const int text = rows.indexOf(QLatin1String(c.rule.textColumn));
    const int id = rows.indexOf(idColumn(c.rule.source));
    for (int r = 0; r < rows.rowCount(); ++r)
        box->addItem(rows.value(r, text).toString(), rows.value(r, id).toInt());
    // Without selectFirst the index is -1, so comboId returns -1 until the user picks an item.
    // With both emptyFirst and selectFirst, index 0 is the empty item, whose id is 0.
    box->setCurrentIndex(c.rule.selectFirst && box->count() > 0 ? 0 : -1);
}

void Lookups::fillCheck(const Check& c, const db::Rows& rows) const
{
    QListWidget* list = c.list;
    const QSignalBlocker block(list);
    list->clear();
    const int text = rows.indexOf(QLatin1String(c.textColumn));
    const int id = rows.indexOf(idColumn(c.source));
    for (int r = 0; r < rows.rowCount(); ++r) {
        auto* item = new QListWidgetItem(rows.value(r, text).toString(), list);
        // The id is kept under Qt::UserRole. Every item starts unchecked, so a refill drops
        // earlier checks.
        item->setData(Qt::UserRole, rows.value(r, id).toInt());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

} // namespace dz::ui
