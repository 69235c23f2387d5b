/*
 * Builds the player details editor: a name search, a player list in two grids, a photo group, five
 * groups of fields described by kFields and a button row. The tab's record editor reads the list
 * with the two search texts each wrapped in %, and one grid is shown depending on the session's
 * default language. The fields are bound to the editor by kind, and dates sit in read-only edits
 * that only a date dialog fills. A post passes checkRecord (required fields, then namesakes or
 * likely duplicates for a new player); insertRecord or updateRecord then write the non-date
 * columns and writeDates writes the dates with a second statement. save() wraps the post, stores a
 * pending photo afterwards and cancels a new record the user aborted, and fitColumns sizes the
 * shown grid's columns after showing, saving and refreshing.
 */
#include "registry/playerdetailstab.h"

#include "checks/duplicatesdialog.h"
#include "db/duplicatestatements.h"
#include "reports/licenceprint.h"

#include "db/photostatements.h"
#include "db/playerdetailstatements.h"
#include "db/tablestatements.h"
#include "ui/datedialog.h"
#include "ui/picturegroup.h"
#include "ui/recordbinder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace dz {

namespace {
// The list's columns: Serbian titles are the column names (but one), English ones are their own.
struct ListColumn {
    // A list column's field name and its English title.
    const char* field;
    const char* english;
};
// This order is the grid's column order; fitColumns measures rows.value(current, c) for grid
// column c, so it has to follow the query's column order.
const ListColumn kList[] = {
    {"IgracID", "ID"},
    {"Ime", "Given Name"},
    {"Prezime", "Family Name"},
    {"BrojTK", "IDNo Player"},
    {"BrojLicence", "No Licence"},
    {"DatumRodjenja", "Date Of Birth"},
    {"Mesto Rodj", "Place of Birth"},
    {"Drzava", "Country"},
    {"Drzavljanstvo1_1", "Citizenship 1"},
    {"Drzavljanstvo2_1", "Citizenship 2"},
    {"AdresaStanovanja", "Address"},
    {"Mesto Stan", "Place"},
    {"Telefon", "Phone"},
    {"Mobilni", "Mobile"},
    {"Email", "Email"},
    {"BrojPasosa", "Passport No"},
    {"PasosIzdatOD", "Passport issued by"},
    {"DatumIzdavanja", "Date of issued"},
    {"DatumVazenja", "Date Valid"},
    {"AdresaUPasosu", "Passport Address"},
    {"Visina", "Height"},
    {"Tezina", "Wieght"},
    {"Pozicija_1", "Position"},
    {"ImeOca", "Father Given Name"},
    {"PrezimeOca", "Father Family Name"},
    {"TelefonOca", "Father Phone"},
    {"ImeMajke", "Mother Given Name"},
    {"PrezimeMajke", "Mother Family Name"},
    {"DevojackoPrezimeMajke", "Mother Born Name"},
    {"TelefonMajke", "Mother Phone"},
    {"HitniKontakt", "Emergency Contact"},
    {"TelefonZaKontakt", "Emergency Phone"},
    {"Doktor", "Doctor"},
    {"TelefonDoktora", "Doctor Phone"},
    {"MedicinskoStanje", "MedicinskoStanje"},
    {"Povrede", "Injuries"},
    {"Alergije", "Allergies"},
    {"Terapije", "Therapy"},
    {"JMBG", "Social No"},
    {"PostanskiBroj", "ZIP Code"},
};

// Serbian titles are the field names themselves, except DatumRodjenja which becomes "Datum
// Rodjenja"; English titles come from the second entry of each row.
QList<ui::GridColumn> listColumns(bool english)
{
    QList<ui::GridColumn> cols;
    for (const ListColumn& c : kList) {
        const QString field = QLatin1String(c.field);
        QString title = english ? QLatin1String(c.english) : field;
        if (!english && field == QLatin1String("DatumRodjenja"))
            title = QStringLiteral("Datum Rodjenja");
        cols << ui::GridColumn{field, title};
    }
    return cols;
}

// The kind decides which widget the constructor builds for a field and whether insert and update
// write it.
enum class Kind { Text, Date, Place, Country, Position, Decimal };

// The edit fields in their five groups: column, object name, caption, kind, maximum length, unit.
struct DetailField {
    const char* column;
    const char* object;
    const char* caption; // null: no caption shown
    // Text, list and date fields get their label from makeEdit, makeList or makeDateField; Decimal
    // builds its own label and unit row.
    Kind kind;
    // Used only by Text fields as the edit's maximum length; the other kinds carry 0.
    int maxLength;
    // Index into kGroups, 0 to 4, naming the box the field's row goes into.
    int group;
    // Only adds the red asterisk; checkRecord and save test Ime, Prezime, BrojTK and DatumRodjenja
    // by name, so changing this flag does not change what is enforced.
    bool required = false;
    // Shown beside Decimal fields only; the constructor reads it for no other kind.
    const char* unit = nullptr;
};
// Within a group the order here is the row order of its form.
const DetailField kFields[] = {
    {"Ime", "DBEditSviIme", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Ime"), Kind::Text, 100, 0, true},
    {"Prezime", "DBEditSviPrezime", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Prezime"), Kind::Text, 100, 0, true},
    {"BrojTK", "DBEditBrojTK", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "BrojTK"), Kind::Text, 50, 0, true},
    {"BrojLicence", "DBEditBrojLicence", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Broj Licence"), Kind::Text, 50, 0},
    {"DatumRodjenja", "EditDatumRodjenja", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Datum Rodj."), Kind::Date, 0, 0,
     true},
    {"MestoRodjenja", "DBLookupComboBoxMestoRodj", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Mesto Rodj."), Kind::Place,
     0, 0},
    {"DrzavaRodjenja", "DBLookupComboBoxDrzavaRodj", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Drzava Rodj."),
     Kind::Country, 0, 0},
    {"JMBG", "DBEditJMBG", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "JMBG"), Kind::Text, 20, 0},
    {"AdresaStanovanja", "DBEditAdresaStanovanja", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Adresa Stanov."),
     Kind::Text, 255, 1},
    {"MestoStanovanja", "DBLookupComboBoxMestoStan", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Mesto Stanov."),
     Kind::Place, 0, 1},
    {"Telefon", "DBEditTelefon", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Telefon"), Kind::Text, 60, 1},
    {"Mobilni", "DBEditMobilni", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Mobilni"), Kind::Text, 60, 1},
    {"Email", "DBEditEmail", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "e-mail"), Kind::Text, 150, 1},
    {"BrojPasosa", "DBEditBrojPasosa", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Broj Pasosa"), Kind::Text, 60, 1},
    {"PasosIzdatOD", "DBEditPasosIzdatOD", nullptr, Kind::Text, 150, 1},
    {"DatumIzdavanja", "EditDatumIzdavanja", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Datum Izdavanja"), Kind::Date,
     0, 1},
    {"DatumVazenja", "EditDatumVazenja", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Datum Vazenja"), Kind::Date, 0, 1},
    {"AdresaUPasosu", "DBEditAdresaUPasosu", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Adresa u pasosu"), Kind::Text,
     255, 1},
    {"Visina", "DBEditVisina", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Visina"), Kind::Decimal, 0, 2, false, "cm"},
    {"Tezina", "DBEditTezina", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Tezina"), Kind::Decimal, 0, 2, false, "kg"},
    {"Pozicija", "DBLookupComboBoxPozicija", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Pozicija"), Kind::Position, 0,
     2},
    {"BrojDresa", "DBEditBrojDresa", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Broj Dresa"), Kind::Text, 10, 2},
    {"MaticniKlub", "DBEditMaticniKlub", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Maticni Klub"), Kind::Text, 150, 2},
    {"ImeOca", "DBEditImeOca", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Ime Oca"), Kind::Text, 100, 3},
    {"PrezimeOca", "DBEditPrezimeOca", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Prezime Oca"), Kind::Text, 100, 3},
    {"TelefonOca", "DBEditTelefonOca", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Telefon Oca"), Kind::Text, 60, 3},
    {"ImeMajke", "DBEditImeMajke", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Ime Majke"), Kind::Text, 100, 3},
    {"PrezimeMajke", "DBEditPrezimeMajke", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Prezime Majke"), Kind::Text, 100,
     3},
    {"DevojackoPrezimeMajke", "DBEditDevojackoPrezimeMajke", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Devojacko"),
     Kind::Text, 100, 3},
    {"TelefonMajke", "DBEditTelefonMajke", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Telefon Majke"), Kind::Text, 60,
     3},
    {"MedicinskoStanje", "DBEditMedicinskoStanje", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Medicinsko Stanj"),
     Kind::Text, 4000, 4},
    {"Povrede", "DBEditPovrede", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Povrede"), Kind::Text, 4000, 4},
    {"Alergije", "DBEditAlergije", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Alergije"), Kind::Text, 4000, 4},
    {"Terapije", "DBEditTerapije", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Terapija"), Kind::Text, 4000, 4},
    {"HitniKontakt", "DBEditHitniKontakt", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Hitni Kontakt"), Kind::Text, 150,
     4},
    {"TelefonZaKontakt", "DBEditTelefonZaKontakt", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Tel za Kontakt"),
     Kind::Text, 60, 4},
    {"Doktor", "DBEditDoktor", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Doktor"), Kind::Text, 150, 4},
    {"TelefonDoktora", "DBEditTelefonDoktora", QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Tel. Doktor"), Kind::Text, 60,
     4},
};

// The index of each title is the group number kFields uses.
const char* const kGroups[] = {
    QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Licni podaci"),
    QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Adresa i pasos"),
    QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Telo i igra"),
    QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Roditelji"),
    QT_TRANSLATE_NOOP("dz::PlayerDetailsTab", "Zdravlje i kontakti"),
};

// The columns of igraci this screen writes with the record (the dates go by their own statement).
QStringList writtenColumns()
{
    // Date columns are left out because writeDates sets them with their own statement after the
    // row is written.
    QStringList cols;
    for (const DetailField& f : kFields)
        if (f.kind != Kind::Date)
            cols << QLatin1String(f.column);
    return cols;
}

// The guard covers every field, dates included.
QStringList guardedColumns()
{
    QStringList cols;
    for (const DetailField& f : kFields)
        cols << QLatin1String(f.column);
    return cols;
}

// Parses with the current locale and ui::shortDateFormat, the format the date setter writes; empty
// or unparsable text gives an invalid QDate.
QDate fieldDate(const QLineEdit* edit)
{
    return QLocale().toDate(edit->text().trimmed(), ui::shortDateFormat());
}

// Opens the date dialog when the read-only date field is clicked.
class ClickToPick : public QObject {
public:
    // Parented to the edit, so the filter is deleted together with it.
    ClickToPick(QLineEdit* edit, std::function<void()> pick) : QObject(edit), m_pick(std::move(pick))
    {
        edit->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Only a mouse release on an enabled edit opens the dialog; returning false lets the edit
        // handle the event as well.
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QWidget*>(watched)->isEnabled())
            m_pick();
        return false;
    }

private:
    std::function<void()> m_pick;
};
} // namespace

PlayerDetailsTab::PlayerDetailsTab(ui::Context& context, QWidget* parent)
    : ui::EditorTab(context, "TabSheetSviIgraci", parent)
{
    // IgracID is the key for the editor, the guard and the key label above the photo.
    editor().setKeyField(QStringLiteral("IgracID"));
    setGuard(QStringLiteral("igraci"), QStringLiteral("IgracID"), guardedColumns());

    // Search box: an empty field matches everyone.
    auto* searchBox = new QGroupBox(this);
    setCaption(searchBox, QT_TR_NOOP("Pretraga"));
    m_searchFirst = new QLineEdit(searchBox);
    m_searchFirst->setObjectName(QStringLiteral("EditSviIgraciIme"));
    m_searchLast = new QLineEdit(searchBox);
    m_searchLast->setObjectName(QStringLiteral("EditSviIgraciPrezime"));
    auto* searchRefresh = new QPushButton(searchBox);
    searchRefresh->setObjectName(QStringLiteral("BitBtnSviIgraciOsvezi"));
    setCaption(searchRefresh, QT_TR_NOOP("Osvezi"));
    auto* firstLabel = new QLabel(searchBox);
    setCaption(firstLabel, QT_TR_NOOP("Ime Igraca"));
    auto* lastLabel = new QLabel(searchBox);
    setCaption(lastLabel, QT_TR_NOOP("Prezime"));
    auto* searchLayout = new QHBoxLayout(searchBox);
    searchLayout->addWidget(firstLabel);
    searchLayout->addWidget(m_searchFirst);
    searchLayout->addWidget(lastLabel);
    searchLayout->addWidget(m_searchLast);
    searchLayout->addWidget(searchRefresh);
    searchLayout->addStretch(1);

    editor().setQuery(db::sql::playerDetailsList(), [this] {
        // Each search text is wrapped in %, e.g. "Mar" is sent as "%Mar%" and an empty field as
        // "%%".
        return db::Params{{QStringLiteral("Ime"), QString(QLatin1Char('%') + m_searchFirst->text() + QLatin1Char('%'))},
                          {QStringLiteral("Prezime"), QString(QLatin1Char('%') + m_searchLast->text() + QLatin1Char('%'))}};
    });

    m_gridSr = makeGrid(QStringLiteral("DBGridSviIgraci"), listColumns(false));
    m_gridEn = makeGrid(QStringLiteral("DBGridSviIgraciEng"), listColumns(true));
    // A default language of 0 shows the Serbian grid, any other value the English one; exactly one
    // of the two is visible.
    m_gridSr->setVisible(session().mg_DefaultLanguage == 0);
    m_gridEn->setVisible(session().mg_DefaultLanguage != 0);
    m_print = new QPushButton(this);
    m_print->setObjectName(QStringLiteral("BitBtnSviIgraciPrint"));
    m_print->setMinimumSize(110, 60);
    setCaption(m_print, QT_TR_NOOP("Print"));
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(m_gridSr, 1);
    listRow->addWidget(m_gridEn, 1);
    auto* duplicates = new QPushButton(this);
    duplicates->setObjectName(QStringLiteral("BitBtnSviDuplikati"));
    duplicates->setMinimumSize(110, 40);
    setCaption(duplicates, QT_TR_NOOP("Moguci duplikati…"));
    connect(duplicates, &QPushButton::clicked, this, &PlayerDetailsTab::openDuplicates);
    auto* printColumn = new QVBoxLayout;
    printColumn->addWidget(m_print);
    printColumn->addWidget(duplicates);
    printColumn->addStretch(1);
    listRow->addLayout(printColumn);

    // Photo with the player's id above it; Save stores a chosen file, the photo's own buttons load and delete.
    ui::PictureSpec spec;
    spec.image = QStringLiteral("ImageSviIgraci");
    spec.load = QStringLiteral("BitBtnSviLoadImage");
    spec.remove = QStringLiteral("BitBtnSviDeleteImage");
    spec.filter = QStringLiteral("JPG Image (*.jpg)");
    spec.readSql = db::sql::photoRead();
    // The photo is stored by the update statement when the exists query finds one and by the
    // insert statement otherwise.
    spec.store = ui::updateOrInsert(db::sql::photoExists(), db::sql::photoUpdate(), db::sql::photoInsert());
    spec.removeSql = db::sql::photoDelete();
    spec.size = QSize(120, 150);
    spec.preview = true;
    spec.clearPendingOnStore = true;
    spec.confirmRemove = false;
    spec.quietWithoutFile = true;
    m_photo = makePicture(spec, QStringLiteral("Prezime"));
    setCaption(m_photo->loadButton(), QT_TR_NOOP("Load Image"));
    setCaption(m_photo->removeButton(), QT_TR_NOOP("Delete Image"));
    auto* photoColumn = new QVBoxLayout;
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(new QLabel(QStringLiteral("IgracID"), this));
    idRow->addWidget(makeKeyLabel(QStringLiteral("IgracID"), QStringLiteral("DBTextSviIgracID")));
    photoColumn->addLayout(idRow);
    photoColumn->addWidget(m_photo);
    photoColumn->addStretch(1);

    // The five groups of fields; required ones carry a red asterisk.
    auto* details = new QHBoxLayout;
    details->addLayout(photoColumn);
    // One form layout per group, created before the fields so any field can reach its group's
    // form.
    QFormLayout* forms[std::size(kGroups)];
    for (size_t g = 0; g < std::size(kGroups); ++g) {
        auto* box = new QGroupBox(this);
        box->setObjectName(QStringLiteral("GroupSvi%1").arg(g + 1));
        setCaption(box, kGroups[g]);
        forms[g] = new QFormLayout(box);
        details->addWidget(box, 1);
    }
    const QDoubleValidator::Notation notation = QDoubleValidator::StandardNotation;
    for (const DetailField& f : kFields) {
        const QString column = QLatin1String(f.column);
        const QString object = QLatin1String(f.object);
        QWidget* field = nullptr;
        switch (f.kind) {
        case Kind::Text:
            field = makeEdit(column, object, f.caption, f.maxLength);
            break;
        case Kind::Date:
            field = makeDateField(column, object, f.caption);
            break;
        case Kind::Place:
        case Kind::Country:
        case Kind::Position:
            field = makeList(column, object, f.caption);
            break;
        case Kind::Decimal: {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(object);
            // Accepts 0 to 9999.99 with two decimals in the C locale, so the decimal separator is
            // '.' whatever the system locale, e.g. "182.5".
            auto* validator = new QDoubleValidator(0, 9999.99, 2, edit);
            validator->setNotation(notation);
            validator->setLocale(QLocale::c());
            edit->setValidator(validator);
            fields().bindCustom(
                column, edit,
                [edit]() -> QVariant {
                    const QString t = edit->text().trimmed();
                    bool ok = false;
                    const double v = QLocale::c().toDouble(t, &ok);
                    // Empty or unparsable text reads as a null value, so the column is written
                    // empty; "182.5" reads as 182.5.
                    return t.isEmpty() || !ok ? QVariant() : QVariant(v);
                },
                [edit](const QVariant& v) { edit->setText(v.isNull() ? QString() : v.toString()); });
            // Only typing marks the column changed; the setter's setText does not, so loading a
            // record leaves it clean.
            connect(edit, &QLineEdit::textEdited, this, [this, column] { fields().changed(column); });
            auto* label = makeLabel(f.caption, edit);
            label->setObjectName(QStringLiteral("Lab") + column);
            fields().setLabel(column, label);
            auto* withUnit = new QWidget(this);
            auto* unitRow = new QHBoxLayout(withUnit);
            unitRow->setContentsMargins(0, 0, 0, 0);
            unitRow->addWidget(edit);
            unitRow->addWidget(new QLabel(QLatin1String(f.unit), withUnit));
            forms[f.group]->addRow(label, withUnit);
            // The Decimal row is already in its form, so the asterisk and label steps below are
            // skipped for it.
            continue;
        }
        }
        QWidget* row = field;
        if (f.required) {
            // The asterisk stands beside the field, bold and red.
            row = new QWidget(this);
            auto* rowLayout = new QHBoxLayout(row);
            rowLayout->setContentsMargins(0, 0, 0, 0);
            rowLayout->addWidget(field, 1);
            auto* star = new QLabel(QStringLiteral("*"), row);
            star->setObjectName(QStringLiteral("LabStar") + column);
            star->setStyleSheet(QStringLiteral("color: #FF0000; font-weight: bold;"));
            rowLayout->addWidget(star);
        }
        // Text and list fields have a label registered under their column; a date field carries
        // its label in the box's "dateLabel" property instead.
        QLabel* label = labelOf(column);
        if (!label)
            label = qobject_cast<QLabel*>(field->property("dateLabel").value<QObject*>());
        if (label)
            forms[f.group]->addRow(label, row);
        else
            forms[f.group]->addRow(QString(), row);
    }

    // Button row: Save and Refresh post through this tab's own checks.
    QWidget* buttons = makeButtonRow({{ui::EditorButton::New, QStringLiteral("BitBtnSviNovi"), QT_TR_NOOP("Novi Igrac")},
                                      {ui::EditorButton::Delete, QStringLiteral("BitBtnSviIzbrisi"), QT_TR_NOOP("Izbrisi")},
                                      {ui::EditorButton::Cancel, QStringLiteral("BitBtnSviCancel"), QT_TR_NOOP("Cancel")}});
    auto* saveButton = new QPushButton(buttons);
    saveButton->setObjectName(QStringLiteral("BitBtnSviSacuvaj"));
    saveButton->setMinimumWidth(90);
    QFont bold = saveButton->font();
    bold.setBold(true);
    saveButton->setFont(bold);
    saveButton->setStyleSheet(QStringLiteral("color: #008000;"));
    setCaption(saveButton, QT_TR_NOOP("Sacuvaj"));
    auto* refreshButton = new QPushButton(buttons);
    refreshButton->setObjectName(QStringLiteral("BitBtnSviRefresh"));
    refreshButton->setMinimumWidth(90);
    setCaption(refreshButton, QT_TR_NOOP("Refresh"));
    auto* buttonLayout = static_cast<QHBoxLayout*>(buttons->layout());
    // The indexes count the layout's items: with New, Delete and Cancel as the row's first items,
    // Save lands after New and Refresh after Cancel.
    buttonLayout->insertWidget(1, saveButton);
    buttonLayout->insertWidget(4, refreshButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(searchBox);
    layout->addLayout(listRow, 1);
    layout->addLayout(details);
    layout->addWidget(buttons);

    // A new search reads the list again as Refresh does: a pending record is saved first, never dropped.
    connect(m_searchFirst, &QLineEdit::textChanged, this, [this] { editor().refresh(); });
    connect(m_searchLast, &QLineEdit::textChanged, this, [this] { editor().refresh(); });
    connect(searchRefresh, &QPushButton::clicked, this, &PlayerDetailsTab::refreshList);
    connect(saveButton, &QPushButton::clicked, this, &PlayerDetailsTab::save);
    connect(refreshButton, &QPushButton::clicked, this, &PlayerDetailsTab::refreshList);
    connect(m_print, &QPushButton::clicked, this, &PlayerDetailsTab::print);
    // Save follows the editor's saveBlockedChanged signal and is enabled whenever saving is not
    // blocked.
    connect(&editor(), &ui::RecordEditor::saveBlockedChanged, saveButton, [saveButton](bool blocked) {
        saveButton->setEnabled(!blocked);
    });
    context.lookups.adopt(this);
    retranslate();
}

QString PlayerDetailsTab::caption() const
{
    return tr("Podaci O Igracima");
}

QLineEdit* PlayerDetailsTab::dateField(const QString& column) const
{
    // Matches only date fields, ignoring case; any other column, or an object name not found,
    // gives nullptr.
    for (const DetailField& f : kFields)
        if (f.kind == Kind::Date && column.compare(QLatin1String(f.column), Qt::CaseInsensitive) == 0)
            return findChild<QLineEdit*>(QLatin1String(f.object));
    return nullptr;
}

QWidget* PlayerDetailsTab::makeDateField(const QString& column, const QString& objectName, const char* caption)
{
    // Read-only: a date is only picked with the dialog, and cannot be emptied by hand.
    auto* edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    // Read-only stops typing, so the text only ever holds what the setter or the dialog put there.
    edit->setReadOnly(true);
    fields().bindCustom(
        column, edit,
        [edit]() -> QVariant {
            const QDate d = fieldDate(edit);
            // An invalid date is returned as a null QVariant of type QDate rather than an untyped
            // empty value.
            return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
        },
        [edit](const QVariant& v) {
            const QDate d = v.toDate();
            // A null or invalid date shows as empty text, otherwise in the short date format that
            // fieldDate parses back.
            edit->setText(v.isNull() || !d.isValid() ? QString() : QLocale().toString(d, ui::shortDateFormat()));
        });
    auto pick = [this, edit, column] {
        // The column is marked changed only when the dialog reports that a date was chosen.
        if (ui::chooseDate(ctx().prompter, edit))
            fields().changed(column);
    };
    new ClickToPick(edit, pick);
    auto* icon = new QToolButton(this);
    icon->setObjectName(objectName + QStringLiteral("Pick"));
    // The button shows a calendar glyph instead of a caption.
    icon->setText(QStringLiteral("\U0001F4C5"));
    connect(icon, &QToolButton::clicked, this, pick);
    QLabel* label = makeLabel(caption, edit);
    label->setObjectName(QStringLiteral("Lab") + column);
    fields().setLabel(column, label);
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(edit, 1);
    row->addWidget(icon);
    // The form places the label beside the whole box.
    box->setProperty("dateLabel", QVariant::fromValue<QObject*>(label));
    return box;
}

void PlayerDetailsTab::onShow()
{
    ui::EditorTab::onShow();
    fitColumns();
}

void PlayerDetailsTab::fitColumns()
{
    // The same language test as the grids' visibility picks which grid is measured.
    QTableView* grid = session().mg_DefaultLanguage == 0 ? m_gridSr : m_gridEn;
    QAbstractItemModel* model = grid->model();
    const db::Rows& rows = editor().rows();
    const QFontMetrics fm(grid->font());
    const int cols = model->columnCount();
    QList<int> widths(cols, 0);
    // Start from the current record's values in the order of the query's columns, as measured by the grid.
    const int current = editor().currentRow();
    for (int c = 0; c < cols; ++c)
        if (current >= 0 && c < rows.columnCount())
            widths[c] = fm.horizontalAdvance(ui::displayText(rows.value(current, c))) + 2;
    // At most the first ten rows are measured, each text plus 60 pixels, keeping the larger of the
    // two widths.
    for (int r = 0; r < qMin(10, model->rowCount()); ++r)
        for (int c = 0; c < cols; ++c)
            widths[c] = qMax(widths[c], fm.horizontalAdvance(model->index(r, c).data().toString().trimmed()) + 60);
    // A column still at 0 (no record, no rows) keeps its current width.
    for (int c = 0; c < cols; ++c)
        if (widths[c] > 0)
            grid->setColumnWidth(c, widths[c]);
}

void PlayerDetailsTab::presetNew()
{
    // Focus goes to the first name field of a new record; nothing else is preset.
    if (QLineEdit* first = findChild<QLineEdit*>(QStringLiteral("DBEditSviIme")))
        first->setFocus();
}

bool PlayerDetailsTab::checkRecord(bool isNew)
{
    // The four required fields are checked here by name, so the message matches the asterisks only
    // while kFields marks the same four.
    const bool complete = fieldDate(dateField(QStringLiteral("DatumRodjenja"))).isValid() &&
                          !fields().text(QStringLiteral("Ime")).trimmed().isEmpty() &&
                          !fields().text(QStringLiteral("Prezime")).trimmed().isEmpty() &&
                          !fields().text(QStringLiteral("BrojTK")).trimmed().isEmpty();
    if (!complete) {
        ctx().prompter.warning(session().msg(QStringLiteral("Polja oznacena sa * su obavezna !"),
                                             QStringLiteral("Fields with * are required !")));
        return false;
    }
    // An existing record skips the namesake and duplicate checks.
    if (!isNew)
        return true;
    const db::Result same = ctx().db.run(
        db::sql::playerNamesake(), {{QStringLiteral("Ime"), fields().text(QStringLiteral("Ime"))},
                                    {QStringLiteral("Prezime"), fields().text(QStringLiteral("Prezime"))},
                                    {QStringLiteral("DatumRodjenja"), fieldDate(dateField(QStringLiteral("DatumRodjenja")))}});
    // A failed namesake query stops the post after the failure has been reported.
    if (!reportFailure(same))
        return false;
    QString question;
    // An exact namesake wins; the looser duplicate search runs only when there is none.
    if (!same.rows.isEmpty()) {
        // A second player of the same name and birth date is allowed once the user says so.
        question = QStringLiteral("Ovaj podatak vec postoji -- [Ime,Prezime,Datum] --        Nastavi sa unosom igraca?");
    } else {
        // Also a likely duplicate: the name spelt otherwise (diacritics, Dj/D, a typing slip) or the
        // birth date's day and month swapped. Asked the same way, with who they are.
        const db::DuplicateCandidates likely =
            db::findDuplicates(ctx().db, fields().text(QStringLiteral("Prezime")), fields().text(QStringLiteral("Ime")),
                               fieldDate(dateField(QStringLiteral("DatumRodjenja"))));
        // A failed duplicate search also stops the post, with its own error shown.
        if (!likely.ok) {
            ctx().prompter.error(likely.error);
            return false;
        }
        // No likely duplicate means the new player is posted without asking.
        if (likely.candidates.empty())
            return true;
        QStringList who;
        // Each candidate becomes "last name first name, birth date as dd.MM.yyyy, team, licence",
        // with "-" for an empty team or licence.
        for (const db::DuplicateCandidate& c : likely.candidates)
            who << QStringLiteral("%1 %2, %3, %4, %5")
                       .arg(c.lastName, c.firstName, c.birth.toString(QStringLiteral("dd.MM.yyyy")),
                            c.team.isEmpty() ? QStringLiteral("-") : c.team,
                            c.licence.isEmpty() ? QStringLiteral("-") : c.licence);
        question = session().msg(QStringLiteral("Mozda je ovaj igrac vec upisan:\n%1\n\nNastavi sa unosom igraca?"),
                                 QStringLiteral("This player may already be registered:\n%1\n\nContinue entering the player?"))
                       .arg(who.join(QLatin1Char('\n')));
    }
    const ui::Answer a =
        ctx().prompter.message(ui::Icon::Question, ctx().prompter.title(), question, ui::Buttons::YesAbort);
    // Yes lets the post go on; any other answer aborts it.
    if (a == ui::Answer::Yes)
        return true;
    // Both save() and the queued call clear the flag before cancelling, so the new record is
    // cancelled once, whichever runs first.
    m_abortedNew = true;
    // A post started elsewhere (moving to another row) drops the new record once it has returned.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // When save() has already cleared the flag, the queued call does nothing.
            if (m_abortedNew) {
                m_abortedNew = false;
                editor().cancel();
            }
        },
        Qt::QueuedConnection);
    return false;
}

void PlayerDetailsTab::openDuplicates()
{
    checks::DuplicatesDialog dlg(ctx(), this);
    dlg.refresh();
    dlg.run();
}

db::Result PlayerDetailsTab::writeDates(const QVariant& id)
{
    const QDate issued = fieldDate(dateField(QStringLiteral("DatumIzdavanja")));
    const QDate valid = fieldDate(dateField(QStringLiteral("DatumVazenja")));
    // The birth date is always written; the passport dates only when valid, and the statement is
    // chosen by which of them are present.
    db::Params p{{QStringLiteral("DatumRodjenja"), fieldDate(dateField(QStringLiteral("DatumRodjenja")))},
                 {QStringLiteral("IgracID"), id.toInt()}};
    if (issued.isValid())
        p.insert(QStringLiteral("DatumIzdavanja"), issued);
    if (valid.isValid())
        p.insert(QStringLiteral("DatumVazenja"), valid);
    return ctx().db.run(db::sql::playerDatesUpdate(issued.isValid(), valid.isValid()), p);
}

db::Result PlayerDetailsTab::insertRecord()
{
    // Runs inside the editor's transaction: the row and its dates together or not at all.
    const QStringList cols = writtenColumns();
    const QString sql = db::sql::insertInto(QStringLiteral("igraci"), cols);
    // The column list and the statement come from writtenColumns, so a new non-date field in
    // kFields is written without further changes here.
    db::Result r = ctx().db.run(sql, ui::paramsFor(sql, fields().params()));
    if (!r)
        return r;
    // The dates are written for the key the insert just created.
    const db::Result dates = writeDates(r.lastInsertId);
    if (!dates)
        return dates;
    // The insert's own result is returned, so the caller gets its lastInsertId rather than the
    // dates' result.
    return r;
}

db::Result PlayerDetailsTab::updateRecord(const QVariant& key)
{
    const QString sql = db::sql::updateOf(QStringLiteral("igraci"), writtenColumns(), QStringLiteral("IgracID"));
    db::Params p = fields().params();
    // The key is passed under the parameter name Id, beside the field values.
    p.insert(QStringLiteral("Id"), key);
    db::Result r = ctx().db.run(sql, ui::paramsFor(sql, p));
    if (!r)
        return r;
    const db::Result dates = writeDates(key);
    if (!dates)
        return dates;
    return r;
}

db::Result PlayerDetailsTab::deleteRecord(const QVariant& key)
{
    return ctx().db.run(db::sql::playerDelete(), {{QStringLiteral("Id"), key}});
}

bool PlayerDetailsTab::save()
{
    // The birth date is checked before posting to give this specific message; checkRecord repeats
    // the test for posts started elsewhere.
    if (!fieldDate(dateField(QStringLiteral("DatumRodjenja"))).isValid()) {
        ctx().prompter.warning(
            session().msg(QStringLiteral("Datum Rodjenja Prazan"), QStringLiteral("Date of Birth is Empty")));
        return false;
    }
    bool written = false;
    {
        ui::LoadingGuard loading(ctx().loading,
                                 session().msg(QStringLiteral("Podaci se snimaju"), QStringLiteral("Saving Players data")));
        // Cleared before the post, so only an abort during this post is acted on below.
        m_abortedNew = false;
        written = editor().post();
        // A pending photo is stored only after a successful post and only when the group has a
        // record to attach it to.
        if (written && m_photo->hasPending() && m_photo->hasRecord())
            m_photo->store();
    }
    // The cancel comes after the guard has ended, so the loading message is gone first.
    if (m_abortedNew) {
        m_abortedNew = false;
        editor().cancel();
    }
    if (written)
        fitColumns();
    return written;
}

bool PlayerDetailsTab::refreshList()
{
    // Refresh first, then resize the columns to the newly read rows; the result reports the
    // refresh.
    const bool ok = editor().refresh();
    fitColumns();
    return ok;
}

void PlayerDetailsTab::print()
{
    // The sheet is printed with the search texts as they are, not with the current record.
    reports::printPlayerSheet(ctx(), this, m_searchFirst->text(), m_searchLast->text());
}

std::vector<ui::ScreenshotScene> PlayerDetailsTab::screenshotScenes()
{
    return {{QStringLiteral("player"), [this]() -> QWidget* {
                 // Reads the list, moves to its first row and sizes the columns before the
                 // screenshot.
                 reportFailure(editor().reload());
                 editor().moveTo(0);
                 fitColumns();
                 return nullptr;
             }},
            {QStringLiteral("duplicates"), [this]() -> QWidget* {
                 // The dialog is parented to the tab and shown without run(), so it stays open
                 // when the scene returns.
                 auto* dlg = new checks::DuplicatesDialog(ctx(), this);
                 dlg->refresh();
                 dlg->show();
                 // (left to the tab, which owns it: the screenshot is taken after this returns)
                 return dlg;
             }}};
}

} // namespace dz
