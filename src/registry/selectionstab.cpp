/*
 * Edits the selections table: two grids show the list in a Serbian or an English layout, and a
 * detail area holds the names, the league and numeric limits in five boxed groups. The kColumns
 * and kNumbers tables drive the grid columns and the number edits, and the Group of each entry
 * picks its colour and, for edits, its box. Typing an age limit or a birth year fills its partner
 * field from the season's starting year. Saving goes through checkRecord, which validates the
 * fields and gathers them into m_values; insertRecord and updateRecord send whatever parameters
 * checkRecord last gathered.
 */
#include "registry/selectionstab.h"

#include "core/agepairs.h"
#include "db/registrystatements.h"
#include "ui/idcombo.h"
#include "ui/recordset.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace dz {

namespace {
// Colours by group: each is used for grid cell text and for the captions of the matching number
// edits.
const QColor kBand(0xF1, 0x50, 0x4B);
const QColor kUnderAge(0x80, 0x40, 0x40);
const QColor kUnderAgeEnglishTitle(0x80, 0x40, 0x00);
const QColor kOverAge(0x00, 0x00, 0xA0);

// The order of the enumerators indexes the array in groupColour, so a new group needs a colour
// added at the same position there.
enum class Group { None, Band, UnderAge, OverAge };

// One entry per visible grid column, giving the database field, the two column titles, the colour
// group and whether the cell shows as a check.
struct SelectionColumn {
    const char* field;
    const char* serbian;
    const char* english;
    Group group;
    bool check;
};
// Entry order is the column order in both grids, after the leading SelekcijaID column; only
// CeoMinut is drawn as a check.
const SelectionColumn kColumns[] = {
    {"Naziv", "Naziv", "Name", Group::None, false},
    {"Skracenica", "Skracenica", "Short Name", Group::None, false},
    {"GodisteOD", "GodisteOD", "Year From", Group::Band, false},
    {"OgranicenjeGodine_OD", "Godine OD", "OLD From", Group::Band, false},
    {"GodisteDO", "GodisteDO", "Year Until", Group::Band, false},
    {"OgranicenjeGodine_DO", "Godine DO", "OLD Until", Group::Band, false},
    {"Broj_UA", "Broj_UA", "Max No Under Age", Group::UnderAge, false},
    {"GodisteUA", "GodisteUA", "Year UnderAge", Group::UnderAge, false},
    {"OgranicenjeGodine_UA", "Godine UA", "OLD Under Age", Group::UnderAge, false},
    {"Broj_OA", "Broj_OA", "Max No Over Age", Group::OverAge, false},
    {"GodisteOA", "GodisteOA", "Year Over Age", Group::OverAge, false},
    {"OgranicenjeGodine_OA", "Godine OA", "OLD Over Age", Group::OverAge, false},
    {"MinGolmana", "MinGolman", "MinGolie", Group::None, false},
    {"MaxGolmana", "MaxGolman", "MaxGolie", Group::None, false},
    {"MinIgraca", "MinIgraca", "MinPlayer", Group::None, false},
    {"MaxIgraca", "MaxIgraca", "MaxPlayer", Group::None, false},
    {"CeoMinut", "CeoMinut", "Penalty Full Minute", Group::None, true},
    {"TrecinaMinut", "TrecinaMinut", "Period Minutes", Group::None, false},
    {"ImeLige", "ImeLige", "LeagueName", Group::None, false},
};

// Group::None maps to a default QColor, which is invalid, so callers can test isValid() to leave a
// caption uncoloured.
QColor groupColour(Group g)
{
    const QColor colours[] = {{}, kBand, kUnderAge, kOverAge};
    return colours[int(g)];
}

// Builds one layout's columns: SelekcijaID first, built with its third member false, then every
// kColumns entry with the title for the chosen language.
QList<ui::GridColumn> selectionColumns(bool english)
{
    QList<ui::GridColumn> cols{{QStringLiteral("SelekcijaID"), QStringLiteral("SelekcijaID"), false}};
    for (const SelectionColumn& c : kColumns) {
        ui::GridColumn col{QLatin1String(c.field), QLatin1String(english ? c.english : c.serbian)};
        col.textColor = groupColour(c.group);
        // The English layout draws its under-age titles in a colour of their own.
        if (english && c.group == Group::UnderAge)
            col.titleColor = kUnderAgeEnglishTitle;
        col.check = c.check;
        cols << col;
    }
    return cols;
}

// Numeric fields of the detail area: field, caption, group, the kind of number (its plausible
// range) and whether only digits can be typed.
enum class Kind { Age, Year, Count };
struct NumberField {
    const char* field;
    const char* caption;
    Group group;
    Kind kind;
    bool digitsOnly;
};
// Order here is the row order inside each group box. Every field listed is also guarded and is
// preset to 0 for a new record.
const NumberField kNumbers[] = {
    {"OgranicenjeGodine_OD", QT_TRANSLATE_NOOP("dz::SelectionsTab", "OgranicenjeGodine OD"), Group::Band, Kind::Age, true},
    {"GodisteOD", QT_TRANSLATE_NOOP("dz::SelectionsTab", "GodisteOD"), Group::Band, Kind::Year, true},
    {"OgranicenjeGodine_DO", QT_TRANSLATE_NOOP("dz::SelectionsTab", "OgranicenjeGodine DO"), Group::Band, Kind::Age, true},
    {"GodisteDO", QT_TRANSLATE_NOOP("dz::SelectionsTab", "GodisteDO"), Group::Band, Kind::Year, true},
    {"Broj_UA", QT_TRANSLATE_NOOP("dz::SelectionsTab", "Max UNDER Age Players"), Group::UnderAge, Kind::Count, false},
    {"OgranicenjeGodine_UA", QT_TRANSLATE_NOOP("dz::SelectionsTab", "OgranicenjeGodine_UA"), Group::UnderAge, Kind::Age, true},
    {"GodisteUA", QT_TRANSLATE_NOOP("dz::SelectionsTab", "GodisteUA"), Group::UnderAge, Kind::Year, true},
    {"Broj_OA", QT_TRANSLATE_NOOP("dz::SelectionsTab", "Max OVER Age Players"), Group::OverAge, Kind::Count, false},
    {"OgranicenjeGodine_OA", QT_TRANSLATE_NOOP("dz::SelectionsTab", "OgranicenjeGodine_OA"), Group::OverAge, Kind::Age, true},
    {"GodisteOA", QT_TRANSLATE_NOOP("dz::SelectionsTab", "GodisteOA"), Group::OverAge, Kind::Year, true},
    {"MinIgraca", QT_TRANSLATE_NOOP("dz::SelectionsTab", "Min Igraca"), Group::None, Kind::Count, true},
    {"MaxIgraca", QT_TRANSLATE_NOOP("dz::SelectionsTab", "Max Igraca"), Group::None, Kind::Count, true},
    {"MinGolmana", QT_TRANSLATE_NOOP("dz::SelectionsTab", "MinGolmana"), Group::None, Kind::Count, true},
    {"MaxGolmana", QT_TRANSLATE_NOOP("dz::SelectionsTab", "MaxGolmana"), Group::None, Kind::Count, true},
    {"TrecinaMinut", QT_TRANSLATE_NOOP("dz::SelectionsTab", "TrecinaMinut"), Group::None, Kind::Count, true},
};

// Roster limits whose minimum may not exceed their maximum.
const char* const kMinMax[][2] = {{"MinIgraca", "MaxIgraca"}, {"MinGolmana", "MaxGolmana"}};

// Age limit and year of birth pairs.
const char* const kPairs[][2] = {
    {"OgranicenjeGodine_OD", "GodisteOD"},
    {"OgranicenjeGodine_DO", "GodisteDO"},
    {"OgranicenjeGodine_UA", "GodisteUA"},
    {"OgranicenjeGodine_OA", "GodisteOA"},
};

// For example "GodisteOD" gives "DBEditGodisteOD"; edit() looks widgets up by the same prefix, so
// the two must agree.
QString objectNameOf(const char* field)
{
    return QStringLiteral("DBEdit") + QLatin1String(field);
}
} // namespace

// Sets up the editor's query and key, builds both grids, the detail area and the buttons, links
// the age/year pairs and registers the tab for lookup refills.
SelectionsTab::SelectionsTab(ui::Context& context, QWidget* parent) : ui::EditorTab(context, "TabSheetSelekcije", parent)
{
    editor().setKeyField(QStringLiteral("SelekcijaID"));
    editor().setQuery(db::sql::selectionList());
    // Only the delete statement is given; inserts and updates go through insertRecord and
    // updateRecord.
    setStatements({{}, {}, db::sql::selectionDelete()});
    // The names, the league, CeoMinut and every numeric field of kNumbers are handed to setGuard
    // for the selekcije table keyed by SelekcijaID.
    QStringList guarded{QStringLiteral("Naziv"), QStringLiteral("Skracenica"), QStringLiteral("Liga"),
                        QStringLiteral("CeoMinut")};
    for (const NumberField& n : kNumbers)
        guarded << QLatin1String(n.field);
    setGuard(QStringLiteral("selekcije"), QStringLiteral("SelekcijaID"), guarded);

    m_gridSr = makeGrid(QStringLiteral("DBGridSelekcijeSrpski"), selectionColumns(false));
    m_gridEn = makeGrid(QStringLiteral("DBGridSelekcijeEnglish"), selectionColumns(true));
    // Only one grid is shown: a default language of 0 shows the Serbian layout, any other value
    // the English one.
    m_gridSr->setVisible(session().mg_DefaultLanguage == 0);
    m_gridEn->setVisible(session().mg_DefaultLanguage != 0);

    // Names (required), league and key.
    QLineEdit* name = makeEdit(QStringLiteral("Naziv"), QStringLiteral("DBEditNaziv"), QT_TR_NOOP("Naziv"), 100);
    QLineEdit* shortName =
        makeEdit(QStringLiteral("Skracenica"), QStringLiteral("DBEditSkracenica"), QT_TR_NOOP("Skracenica"), 30);
    fields().setRequired(QStringLiteral("Naziv"));
    fields().setRequired(QStringLiteral("Skracenica"));
    m_league = makeList(QStringLiteral("Liga"), QStringLiteral("CBoxLigaSelekcije"), QT_TR_NOOP("Liga"));
    m_league->setMinimumWidth(120);
    // A new selection belongs to the league chosen in the list.
    fields().keepOnNew(QStringLiteral("Liga"));
    auto* key = makeKeyLabel(QStringLiteral("SelekcijaID"), QStringLiteral("DBTextSelekcijaID"));

    auto* top = new QHBoxLayout;
    top->addWidget(labelOf(QStringLiteral("Naziv")));
    top->addWidget(name, 2);
    top->addWidget(labelOf(QStringLiteral("Skracenica")));
    top->addWidget(shortName, 1);
    top->addWidget(labelOf(QStringLiteral("Liga")));
    top->addWidget(m_league, 1);
    top->addWidget(new QLabel(QStringLiteral("SelekcijaID"), this));
    top->addWidget(key);

    // Groups of numeric fields.
    auto makeGroup = [this](const char* object, const char* caption) {
        auto* g = new QGroupBox(this);
        g->setObjectName(QLatin1String(object));
        setCaption(g, caption);
        new QFormLayout(g);
        return g;
    };
    QGroupBox* band = makeGroup("GroupBoxGodine", QT_TR_NOOP("Uzrast"));
    QGroupBox* under = makeGroup("GroupBoxUA", QT_TR_NOOP("Mladji igraci"));
    QGroupBox* over = makeGroup("GroupBoxOA", QT_TR_NOOP("Stariji igraci"));
    QGroupBox* roster = makeGroup("GroupBoxSastav", QT_TR_NOOP("Sastav"));
    QGroupBox* match = makeGroup("GroupBoxUtakmica", QT_TR_NOOP("Utakmica"));

    // Birth years may be typed up to next calendar year; with current year Y the limit is Y+1.
    const int nextYear = QDate::currentDate().year() + 1;
    for (const NumberField& n : kNumbers) {
        const QString field = QLatin1String(n.field);
        // Ages and counts share the range 0 to 99.
        const int max = n.kind == Kind::Year ? nextYear : 99;
        QLineEdit* e = makeNumber(field, objectNameOf(n.field), n.caption, 0, max, n.digitsOnly);
        e->setMaximumWidth(90);
        QLabel* label = labelOf(field);
        if (const QColor c = groupColour(n.group); c.isValid())
            label->setStyleSheet(QStringLiteral("color: %1;").arg(c.name()));
        // Grouped fields go to their own box; among the ungrouped ones TrecinaMinut goes to the
        // match box and the others to the roster box.
        QGroupBox* g = n.group == Group::Band       ? band
                       : n.group == Group::UnderAge ? under
                       : n.group == Group::OverAge  ? over
                       : field == QLatin1String("TrecinaMinut") ? match
                                                                 : roster;
        // makeGroup gave every box a QFormLayout, which is what this cast relies on.
        static_cast<QFormLayout*>(g->layout())->addRow(label, e);
    }
    m_wholeMinute = makeList(QStringLiteral("CeoMinut"), QStringLiteral("CBoxCeoMinut"), QT_TR_NOOP("Kazna CeoMinut"));
    {
        const QSignalBlocker quiet(m_wholeMinute); // filling the list is no edit
        m_wholeMinute->addItem(QStringLiteral("NO"), 0);
        m_wholeMinute->addItem(QStringLiteral("YES"), 1);
        // An index of -1 leaves the list empty until a record or preset sets a value.
        m_wholeMinute->setCurrentIndex(-1);
    }
    // Row 0 places the penalty choice above TrecinaMinut, which the loop already added to the
    // match box.
    static_cast<QFormLayout*>(match->layout())->insertRow(0, labelOf(QStringLiteral("CeoMinut")), m_wholeMinute);

    auto* groups = new QHBoxLayout;
    for (QGroupBox* g : {band, under, over, roster, match})
        groups->addWidget(g);
    groups->addStretch(1);

    // The limit and year of birth of each pair follow each other.
    for (const auto& pair : kPairs) {
        QLineEdit* limit = edit(QLatin1String(pair[0]));
        QLineEdit* year = edit(QLatin1String(pair[1]));
        // A changed limit recomputes the year (partnerIsYear true) and a changed year recomputes
        // the limit. The partner's setText raises its own textChanged, so pairChanged also runs
        // for the partner.
        connect(limit, &QLineEdit::textChanged, this, [this, limit, year] { pairChanged(limit, year, true); });
        connect(year, &QLineEdit::textChanged, this, [this, limit, year] { pairChanged(year, limit, false); });
    }

    QWidget* buttons = makeButtonRow({{ui::EditorButton::New, QStringLiteral("ButtSelekcijeNew"), QT_TR_NOOP("New ")},
                                      {ui::EditorButton::Save, QStringLiteral("ButtSelekcijeSave")},
                                      {ui::EditorButton::Cancel, QStringLiteral("ButtSelekcijeCancel")},
                                      {ui::EditorButton::Refresh, QStringLiteral("ButtSelekcijeRefresh")}});
    ui::Navigator* nav = makeNavigator(QStringLiteral("DBNavigatorSelekcije"),
                                       {ui::NavAction::Insert, ui::NavAction::Delete, ui::NavAction::Edit,
                                        ui::NavAction::Post, ui::NavAction::Cancel, ui::NavAction::Refresh});
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buttons);
    bottom->addWidget(nav);
    bottom->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_gridSr, 1);
    layout->addWidget(m_gridEn, 1);
    layout->addLayout(top);
    layout->addLayout(groups);
    layout->addLayout(bottom);

    // Every selection list of the program follows the selections after each change here.
    refillAfter({ui::NavAction::Delete, ui::NavAction::Post, ui::NavAction::Cancel, ui::NavAction::Refresh},
                ui::LookupSource::Selections);
    // Registers this tab with the shared lookups.
    context.lookups.adopt(this);
}

QString SelectionsTab::caption() const
{
    return tr("Selekcije");
}

// Returns null when no QLineEdit carries that object name, for example for a field outside
// kNumbers.
QLineEdit* SelectionsTab::edit(const QString& field) const
{
    return findChild<QLineEdit*>(QStringLiteral("DBEdit") + field);
}

// Nothing happens while a record is being loaded or when the session has no valid season start, so
// stored values are never rewritten on display.
void SelectionsTab::pairChanged(QLineEdit* changed, QLineEdit* partner, bool partnerIsYear)
{
    // A stored record is shown as stored; only typed values (and presets) are paired.
    const QDate start = session().mg_SezonaGodPocetak;
    if (fields().loading() || !start.isValid())
        return;
    // The partner is written only when agePairPartner yields a text; an empty result leaves it as
    // it is.
    if (const auto text = agePairPartner(changed->text(), start.year(), partner->text(),
                                         partnerIsYear ? PairPartner::Year : PairPartner::Age))
        partner->setText(*text);
}

// Every number starts at 0, then four fields are overridden: TrecinaMinut 20, both Broj counts 99,
// and CeoMinut 1, the value of the YES item.
void SelectionsTab::presetNew()
{
    for (const NumberField& n : kNumbers)
        fields().setValue(QLatin1String(n.field), 0);
    fields().setValue(QStringLiteral("TrecinaMinut"), 20);
    fields().setValue(QStringLiteral("Broj_UA"), 99);
    fields().setValue(QStringLiteral("Broj_OA"), 99);
    fields().setValue(QStringLiteral("CeoMinut"), 1);
}

// Checks run in a fixed order and stop at the first failure, which shows an error and focuses the
// field: year ranges, then min/max pairs, then the league, and for a new record a duplicate
// search.
bool SelectionsTab::checkRecord(bool isNew)
{
    const Session& s = session();
    // The fields hold whole numbers in their ranges here (checked by the binding).
    const db::Params values = fields().params();
    auto refuse = [&](const QString& field, const QString& message) {
        ctx().prompter.error(message);
        if (QWidget* w = fields().widget(field))
            w->setFocus();
        return false;
    };
    for (const NumberField& n : kNumbers) {
        const QString field = QLatin1String(n.field);
        const int v = values.value(field).toInt();
        // A year of 0 passes and so does 1950, while 1850 is refused; the upper bound is left to
        // the binding.
        if (n.kind == Kind::Year && v != 0 && v < 1900)
            return refuse(field, s.msg(QStringLiteral("Polje \"%1\" mora biti 0 ili izmedju 1900 i %2."),
                                       QStringLiteral("The field \"%1\" must be 0 or between 1900 and %2."))
                                     .arg(fields().caption(field))
                                     .arg(QDate::currentDate().year() + 1));
    }
    for (const auto& pair : kMinMax) {
        const QString min = QLatin1String(pair[0]);
        const QString max = QLatin1String(pair[1]);
        // Min 5 with Max 3 is refused; equal values pass.
        if (values.value(min).toInt() > values.value(max).toInt())
            return refuse(min, s.msg(QStringLiteral("Polje \"%1\" ne sme biti vece od polja \"%2\"."),
                                     QStringLiteral("The field \"%1\" must not be greater than the field \"%2\"."))
                                   .arg(fields().caption(min), fields().caption(max)));
    }
    // A selection outside every league would drop out of every list.
    const int league = ui::comboId(m_league);
    // A league id of 0 or less is refused here without moving the focus.
    if (league <= 0) {
        ctx().prompter.error(s.msg(QStringLiteral("Izaberite ligu."), QStringLiteral("Choose a league.")));
        return false;
    }
    // m_values is filled before the duplicate search, so it also holds these values when that
    // search refuses the record.
    m_values = values;
    m_values.insert(QStringLiteral("Liga"), league);
    m_values.insert(QStringLiteral("Naziv"), fields().text(QStringLiteral("Naziv")));
    m_values.insert(QStringLiteral("Skracenica"), fields().text(QStringLiteral("Skracenica")));
    // CeoMinut is stored as a boolean, true only when the chosen value is 1.
    m_values.insert(QStringLiteral("CeoMinut"), fields().value(QStringLiteral("CeoMinut")).toInt() == 1);

    if (isNew) {
        // The duplicate query takes its parameters from m_values; a failed query is reported and
        // the record is not saved.
        const db::Result dup = ctx().db.run(db::sql::selectionDuplicate(),
                                            ui::paramsFor(db::sql::selectionDuplicate(), m_values));
        if (!reportFailure(dup))
            return false;
        // Any returned row counts as an existing selection.
        if (!dup.rows.isEmpty()) {
            ctx().prompter.warning(
                s.msg(QStringLiteral("Ova selekcija vec postoji u bazi !"), QStringLiteral("This data is in DaziZura !")));
            return false;
        }
    }
    return true;
}

// Uses the values gathered by the last checkRecord call.
db::Result SelectionsTab::insertRecord()
{
    db::Params p = m_values;
    p.insert(QStringLiteral("Redosled"), 99); // new selections are listed after the ordered ones
    return ctx().db.run(db::sql::selectionInsert(), ui::paramsFor(db::sql::selectionInsert(), p));
}

// Sends the gathered values with the current key as Old_SelekcijaID, which selects the row to
// change.
db::Result SelectionsTab::updateRecord(const QVariant& key)
{
    db::Params p = m_values;
    p.insert(QStringLiteral("Old_SelekcijaID"), key);
    return ctx().db.run(db::sql::selectionUpdate(), ui::paramsFor(db::sql::selectionUpdate(), p));
}

} // namespace dz
