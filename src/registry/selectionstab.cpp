#include "registry/selectionstab.h"

#include "core/agepairs.h"
#include "db/registrystatements.h"
#include "ui/idcombo.h"
#include "ui/recordset.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

namespace dz {

namespace {
const QColor kBand(0xF1, 0x50, 0x4B);
const QColor kUnderAge(0x80, 0x40, 0x40);
const QColor kUnderAgeEnglishTitle(0x80, 0x40, 0x00);
const QColor kOverAge(0x00, 0x00, 0xA0);

enum class Group { None, Band, UnderAge, OverAge };

struct SelectionColumn {
    const char* field;
    const char* serbian;
    const char* english;
    Group group;
    bool check;
};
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

QColor groupColour(Group g)
{
    switch (g) {
    case Group::Band:
        return kBand;
    case Group::UnderAge:
        return kUnderAge;
    case Group::OverAge:
        return kOverAge;
    case Group::None:
        break;
    }
    return {};
}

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

// Numeric fields of the detail area: field, Serbian and English caption, group, digits only.
struct NumberField {
    const char* field;
    const char* sr;
    const char* en;
    Group group;
    bool digitsOnly;
};
const NumberField kNumbers[] = {
    {"OgranicenjeGodine_OD", "OgranicenjeGodine OD", "Age Limit From", Group::Band, true},
    {"GodisteOD", "GodisteOD", "Year of Birth From", Group::Band, true},
    {"OgranicenjeGodine_DO", "OgranicenjeGodine DO", "Age Limit Until", Group::Band, true},
    {"GodisteDO", "GodisteDO", "Year of Birth Until", Group::Band, true},
    {"Broj_UA", "Max UNDER Age Players", "Max UNDER Age Players", Group::UnderAge, false},
    {"OgranicenjeGodine_UA", "OgranicenjeGodine_UA", "Age Limit UA", Group::UnderAge, true},
    {"GodisteUA", "GodisteUA", "Year of Birth UA", Group::UnderAge, true},
    {"Broj_OA", "Max OVER Age Players", "Max OVER Age Players", Group::OverAge, false},
    {"OgranicenjeGodine_OA", "OgranicenjeGodine_OA", "Age Limit OA", Group::OverAge, true},
    {"GodisteOA", "GodisteOA", "Year of Birth OA", Group::OverAge, true},
    {"MinIgraca", "Min Igraca", "Min Players", Group::None, true},
    {"MaxIgraca", "Max Igraca", "Max Players", Group::None, true},
    {"MinGolmana", "MinGolmana", "Min Golies", Group::None, true},
    {"MaxGolmana", "MaxGolmana", "Max Golies", Group::None, true},
    {"TrecinaMinut", "TrecinaMinut", "Period Minute", Group::None, true},
};

// Age limit and year of birth pairs.
const char* const kPairs[][2] = {
    {"OgranicenjeGodine_OD", "GodisteOD"},
    {"OgranicenjeGodine_DO", "GodisteDO"},
    {"OgranicenjeGodine_UA", "GodisteUA"},
    {"OgranicenjeGodine_OA", "GodisteOA"},
};

QString objectNameOf(const char* field)
{
    return QStringLiteral("DBEdit") + QLatin1String(field);
}
} // namespace

SelectionsTab::SelectionsTab(ui::Context& context, QWidget* parent) : ui::EditorTab(context, "TabSheetSelekcije", parent)
{
    editor().setKeyField(QStringLiteral("SelekcijaID"));
    editor().setQuery(db::sql::selectionList());
    setStatements({{}, {}, db::sql::selectionDelete()});

    m_gridSr = makeGrid(QStringLiteral("DBGridSelekcijeSrpski"), selectionColumns(false));
    m_gridEn = makeGrid(QStringLiteral("DBGridSelekcijeEnglish"), selectionColumns(true));
    m_gridSr->setVisible(session().mg_DefaultLanguage == 0);
    m_gridEn->setVisible(session().mg_DefaultLanguage != 0);

    // Names, league and key.
    auto* name = makeEdit(QStringLiteral("Naziv"), QStringLiteral("DBEditNaziv"));
    name->setMaxLength(100);
    auto* shortName = makeEdit(QStringLiteral("Skracenica"), QStringLiteral("DBEditSkracenica"));
    shortName->setMaxLength(30);
    m_league = new QComboBox(this);
    m_league->setObjectName(QStringLiteral("CBoxLigaSelekcije"));
    m_league->setMinimumWidth(120);
    fields().bind(QStringLiteral("Liga"), m_league);
    // A new selection belongs to the league chosen in the list.
    fields().keepOnNew(QStringLiteral("Liga"));
    auto* key = makeKeyLabel(QStringLiteral("SelekcijaID"), QStringLiteral("DBTextSelekcijaID"));

    auto* top = new QHBoxLayout;
    top->addWidget(makeLabel(QStringLiteral("Naziv"), QStringLiteral("Name"), name));
    top->addWidget(name, 2);
    top->addWidget(makeLabel(QStringLiteral("Skracenica"), QStringLiteral("Short Name"), shortName));
    top->addWidget(shortName, 1);
    top->addWidget(makeLabel(QStringLiteral("Liga"), QStringLiteral("League"), m_league));
    top->addWidget(m_league, 1);
    top->addWidget(new QLabel(QStringLiteral("SelekcijaID"), this));
    top->addWidget(key);

    // Groups of numeric fields.
    auto makeGroup = [this](const char* object, const QString& sr, const QString& en) {
        auto* g = new QGroupBox(this);
        g->setObjectName(QLatin1String(object));
        setCaption(g, sr, en);
        new QFormLayout(g);
        return g;
    };
    QGroupBox* band = makeGroup("GroupBoxGodine", QStringLiteral("Uzrast"), QStringLiteral("Age Band"));
    QGroupBox* under = makeGroup("GroupBoxUA", QStringLiteral("Mladji igraci"), QStringLiteral("Under Age"));
    QGroupBox* over = makeGroup("GroupBoxOA", QStringLiteral("Stariji igraci"), QStringLiteral("Over Age"));
    QGroupBox* roster = makeGroup("GroupBoxSastav", QStringLiteral("Sastav"), QStringLiteral("Roster"));
    QGroupBox* match = makeGroup("GroupBoxUtakmica", QStringLiteral("Utakmica"), QStringLiteral("Match"));

    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (const NumberField& n : kNumbers) {
        QLineEdit* e = makeEdit(QLatin1String(n.field), objectNameOf(n.field));
        e->setMaximumWidth(90);
        if (n.digitsOnly)
            e->setValidator(digits);
        QLabel* label = makeLabel(QLatin1String(n.sr), QLatin1String(n.en), e);
        if (const QColor c = groupColour(n.group); c.isValid())
            label->setStyleSheet(QStringLiteral("color: %1;").arg(c.name()));
        QGroupBox* g = n.group == Group::Band       ? band
                       : n.group == Group::UnderAge ? under
                       : n.group == Group::OverAge  ? over
                       : QLatin1String(n.field) == QLatin1String("TrecinaMinut") ? match
                                                                                   : roster;
        static_cast<QFormLayout*>(g->layout())->addRow(label, e);
    }
    m_wholeMinute = new QComboBox(this);
    m_wholeMinute->setObjectName(QStringLiteral("CBoxCeoMinut"));
    m_wholeMinute->addItem(QStringLiteral("NO"), 0);
    m_wholeMinute->addItem(QStringLiteral("YES"), 1);
    fields().bind(QStringLiteral("CeoMinut"), m_wholeMinute);
    static_cast<QFormLayout*>(match->layout())
        ->insertRow(0, makeLabel(QStringLiteral("Kazna CeoMinut"), QStringLiteral("Penalty Hole Minute"), m_wholeMinute),
                    m_wholeMinute);

    auto* groups = new QHBoxLayout;
    for (QGroupBox* g : {band, under, over, roster, match})
        groups->addWidget(g);
    groups->addStretch(1);

    // The limit and year of birth of each pair follow each other.
    for (const auto& pair : kPairs) {
        QLineEdit* limit = edit(QLatin1String(pair[0]));
        QLineEdit* year = edit(QLatin1String(pair[1]));
        connect(limit, &QLineEdit::textChanged, this, [this, limit, year] { pairChanged(limit, year); });
        connect(year, &QLineEdit::textChanged, this, [this, limit, year] { pairChanged(year, limit); });
    }

    QWidget* buttons = makeButtonRow({
        {ui::EditorButton::New, QStringLiteral("ButtSelekcijeNew"), QStringLiteral("New "), QStringLiteral("New ")},
        {ui::EditorButton::Save, QStringLiteral("ButtSelekcijeSave"), QStringLiteral("Save"), QStringLiteral("Save")},
        {ui::EditorButton::Cancel, QStringLiteral("ButtSelekcijeCancel"), QStringLiteral("Cancel"),
         QStringLiteral("Cancel")},
        {ui::EditorButton::Refresh, QStringLiteral("ButtSelekcijeRefresh"), QStringLiteral("Refresh"),
         QStringLiteral("Refresh")},
    });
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
    connect(&editor(), &ui::Recordset::acted, this, [this](ui::NavAction a, bool ok) {
        if (ok && a != ui::NavAction::Insert && a != ui::NavAction::Edit)
            reportFailure(ctx().lookups.refill(ui::LookupSource::Selections));
    });
    context.lookups.adopt(this);
}

QString SelectionsTab::caption() const
{
    return session().ui(QStringLiteral("Selekcije"), QStringLiteral("Selection"));
}

void SelectionsTab::onShow()
{
    if (!editor().editing())
        reportFailure(editor().reload());
}

QLineEdit* SelectionsTab::edit(const QString& field) const
{
    return findChild<QLineEdit*>(QStringLiteral("DBEdit") + field);
}

void SelectionsTab::pairChanged(QLineEdit* changed, QLineEdit* partner)
{
    // A stored record is shown as stored; only typed values (and presets) are paired.
    const QDate start = session().mg_SezonaGodPocetak;
    if (fields().loading() || !start.isValid())
        return;
    if (const auto text = agePairPartner(changed->text(), start.year(), partner->text()))
        partner->setText(*text);
}

void SelectionsTab::presetNew()
{
    for (const NumberField& n : kNumbers)
        fields().setValue(QLatin1String(n.field), QStringLiteral("0"));
    fields().setValue(QStringLiteral("TrecinaMinut"), QStringLiteral("20"));
    fields().setValue(QStringLiteral("Broj_UA"), QStringLiteral("99"));
    fields().setValue(QStringLiteral("Broj_OA"), QStringLiteral("99"));
    fields().setValue(QStringLiteral("CeoMinut"), 1);
}

bool SelectionsTab::checkRecord(bool isNew)
{
    const Session& s = session();
    m_values.clear();
    for (const NumberField& n : kNumbers) {
        const QString field = QLatin1String(n.field);
        bool ok = false;
        const int value = fields().text(field).trimmed().toInt(&ok);
        if (!ok) {
            const QString caption = s.ui(QLatin1String(n.sr), QLatin1String(n.en));
            ctx().prompter.error(s.msg(QStringLiteral("Polje \"%1\" mora sadrzati ceo broj."),
                                       QStringLiteral("The field \"%1\" must hold a whole number."))
                                     .arg(caption));
            edit(field)->setFocus();
            return false;
        }
        m_values.insert(field, value);
    }
    // A selection outside every league would drop out of every list.
    const int league = ui::comboId(m_league);
    if (league <= 0) {
        ctx().prompter.error(s.msg(QStringLiteral("Izaberite ligu."), QStringLiteral("Choose a league.")));
        return false;
    }
    m_values.insert(QStringLiteral("Liga"), league);
    m_values.insert(QStringLiteral("Naziv"), fields().text(QStringLiteral("Naziv")));
    m_values.insert(QStringLiteral("Skracenica"), fields().text(QStringLiteral("Skracenica")));
    m_values.insert(QStringLiteral("CeoMinut"), fields().value(QStringLiteral("CeoMinut")).toInt() == 1);

    if (isNew) {
        const db::Result dup = ctx().db.run(db::sql::selectionDuplicate(),
                                            ui::paramsFor(db::sql::selectionDuplicate(), m_values));
        if (!reportFailure(dup))
            return false;
        if (!dup.rows.isEmpty()) {
            ctx().prompter.warning(
                s.msg(QStringLiteral("Ova selekcija vec postoji u bazi !"), QStringLiteral("This data is in DaziZura !")));
            return false;
        }
    }
    return true;
}

db::Result SelectionsTab::insertRecord()
{
    db::Params p = m_values;
    p.insert(QStringLiteral("Redosled"), 99); // new selections are listed after the ordered ones
    return ctx().db.run(db::sql::selectionInsert(), ui::paramsFor(db::sql::selectionInsert(), p));
}

db::Result SelectionsTab::updateRecord(const QVariant& key)
{
    db::Params p = m_values;
    p.insert(QStringLiteral("Old_SelekcijaID"), key);
    return ctx().db.run(db::sql::selectionUpdate(), ui::paramsFor(db::sql::selectionUpdate(), p));
}

} // namespace dz
