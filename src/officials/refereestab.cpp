/*
 * Edits referees and supervisors. The referee editor lists referees with a photo and an edit form,
 * whose validity picker and card button come from officialwidgets. Each shown row makes
 * showSeminar read that referee's seminar and test entries for the current season, and saveSeminar
 * replaces them inside one transaction. Supervisors have their own RecordEditor, which writes
 * through SupervisorWrites and is reloaded on each show of the tab unless it is being edited. The
 * Evaluations button opens an EvaluationViewer that is created once and reused.
 */
#include "officials/refereestab.h"

#include "reports/licenceprint.h"

#include "db/officialsstatements.h"
#include "officials/evaluationviewer.h"
#include "officials/officialwidgets.h"
#include "ui/picturegroup.h"
#include "ui/recordeditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace dz {

namespace {
// Both name parameters get "%"; the function itself, not its value, is handed to setQuery.
db::Params allNames()
{
    return {{QStringLiteral("Ime"), QStringLiteral("%")}, {QStringLiteral("Prezime"), QStringLiteral("%")}};
}

// One seminar box: the column it stores, the box's object name, its caption, and which value list
// it offers.
struct SeminarField {
    const char* field;
    const char* object;
    const char* caption;
    bool seminar; // seminar values, else test values
};
// Labels and values are the same in both languages.
const SeminarField kSeminar[] = {
    {"Prvi_Seminar", "CBoxPrviSeminar", "Prvi Seminar", true},
    {"Drugi_Seminar", "CBoxDrugiSeminar", "Drugi Seminar", true},
    {"Zadnji_Seminar", "CBoxZadnjiSeminar", "Zavrsni Seminar", true},
    {"Test_znanja", "CBoxTestZnanja", "Test Znanja", false},
    {"FizikalniTest", "CBoxFizikalniTest", "Fizikalni Test", false},
};
// The empty first entry lets a box show no choice; the chosen text itself is what gets stored.
const char* const kSeminarValues[] = {"", "Prisustvovao", "Odsustvovao", "Opravdano odsustvovao", "Nije bilo seminara"};
const char* const kTestValues[] = {"", "Uradio", "Nije Uradio", "Nije Bilo Testa"};
} // namespace

// The supervisors' list writes its rows with its own statements.
class RefereesTab::SupervisorWrites : public ui::RecordWrites {
public:
    // Holds references only; the tab owns both this object and the editor it reads from.
    SupervisorWrites(db::Database& db, ui::RecordEditor& editor) : m_db(db), m_editor(editor) {}
    db::Result insertRecord() override
    {
        // The editor's field values are passed through ui::paramsFor together with the insert
        // statement.
        return m_db.run(db::sql::supervisorInsert(), ui::paramsFor(db::sql::supervisorInsert(), m_editor.fields().params()));
    }
    db::Result updateRecord(const QVariant& key) override
    {
        db::Params p = m_editor.fields().params();
        // The key of the shown row is added as Old_Id next to the edited fields.
        p.insert(QStringLiteral("Old_Id"), key);
        return m_db.run(db::sql::supervisorUpdate(), ui::paramsFor(db::sql::supervisorUpdate(), p));
    }
    db::Result deleteRecord(const QVariant& key) override
    {
        return m_db.run(db::sql::supervisorDelete(), {{QStringLiteral("Id"), key}});
    }

private:
    db::Database& m_db;
    ui::RecordEditor& m_editor;
};

// Built once, in kSeminar order; the constructor appends the boxes in the same order, so index i
// names the column of m_seminar[i].
const QStringList& RefereesTab::seminarFields()
{
    static const QStringList fields = [] {
        QStringList out;
        for (const SeminarField& s : kSeminar)
            out << QLatin1String(s.field);
        return out;
    }();
    return fields;
}

RefereesTab::RefereesTab(ui::Context& context, QWidget* parent) : ui::EditorTab(context, "TabSheetSudije", parent)
{
    editor().setKeyField(QStringLiteral("Id"));
    editor().setQuery(db::sql::refereeList(), allNames);
    setStatements({db::sql::refereeInsert(), db::sql::refereeUpdate(), db::sql::refereeDelete()});
    setGuard(QStringLiteral("sudije"), QStringLiteral("Id"),
             {QStringLiteral("Ime"), QStringLiteral("Prezime"), QStringLiteral("Aktivan"), QStringLiteral("Suspendovan"),
              QStringLiteral("e_mail"), QStringLiteral("VaziDo")});

    // Referee panel: grid and photo area.
    auto* model = new ui::RowsModel(this);
    m_grid = makeGrid(QStringLiteral("DBGridSudije"),
                      {{QStringLiteral("Id"), QStringLiteral("Id"), false},
                       {QStringLiteral("Ime"), {}, true, 70},
                       {QStringLiteral("Prezime"), {}, true, 70},
                       {.field = QStringLiteral("Aktivan"), .title = {}, .width = 70, .check = true},
                       {.field = QStringLiteral("Suspendovan"), .title = {}, .width = 70, .check = true},
                       {QStringLiteral("e_mail"), QStringLiteral("e_mail"), true, 150},
                       {QStringLiteral("VaziDo"), {}, true, 70}},
                      model);
    // Titles are tied to column positions: 1 Ime, 2 Prezime, 3 Aktivan, 4 Suspendovan, 6 VaziDo,
    // while e_mail at 5 keeps its own title. Reordering the columns above means changing these
    // indexes too.
    captions().addTitle(model, 1, Lng::Ime);
    captions().addTitle(model, 2, Lng::Prezime);
    captions().addTitle(model, 3, Lng::Aktiv);
    captions().addTitle(model, 4, Lng::Suspendovan);
    captions().addTitle(model, 6, Lng::VaziDo);

    ui::PictureSpec spec;
    spec.image = QStringLiteral("ImgSudije");
    spec.load = QStringLiteral("ButtLoadImgSudije");
    spec.save = QStringLiteral("ButtSaveImageSudije");
    spec.remove = QStringLiteral("Button19");
    spec.filter = QStringLiteral("all (*.gif *.png *.jpg *.jpeg *.bmp *.tif *.tiff *.ico *.emf *.wmf)");
    spec.readSql = db::sql::refereePhoto();
    spec.storeSql = db::sql::refereePhotoStore();
    spec.removeSql = db::sql::refereePhotoDelete();
    spec.size = QSize(97, 97);
    spec.preview = true;
    spec.clearPendingOnStore = true;
    spec.confirmRemove = false;
    m_photo = makePicture(spec, QStringLiteral("Prezime"));
    setCaption(m_photo->loadButton(), QT_TR_NOOP("Load Image"));
    setCaption(m_photo->saveButton(), QT_TR_NOOP(" Save Sliku"));
    setCaption(m_photo->removeButton(), QT_TR_NOOP("Delete Image"));
    auto* refereePanel = new QWidget(this);
    auto* refereeLayout = new QVBoxLayout(refereePanel);
    refereeLayout->setContentsMargins(0, 0, 0, 0);
    refereeLayout->addWidget(m_grid, 1);
    auto* photoRow = new QHBoxLayout;
    photoRow->addWidget(makeKeyLabel(QStringLiteral("Id"), QStringLiteral("DBTextSudije")));
    // The key label and the photo sit under the grid; the stretch pushes them to the left.
    photoRow->addWidget(m_photo);
    photoRow->addStretch(1);
    refereeLayout->addLayout(photoRow);

    // Edit panel. Names are required: the list leaves out a referee without them.
    auto* editPanel = new QWidget(this);
    auto* form = new QFormLayout(editPanel);
    QLineEdit* first = makeEdit(QStringLiteral("Ime"), QStringLiteral("DBEditSudijeIme"), QT_TR_NOOP("Ime"), 100);
    form->addRow(labelOf(QStringLiteral("Ime")), first);
    QLineEdit* last =
        makeEdit(QStringLiteral("Prezime"), QStringLiteral("DBEditSudijePrezime"), QT_TR_NOOP("Prezime"), 100);
    form->addRow(labelOf(QStringLiteral("Prezime")), last);
    fields().setRequired(QStringLiteral("Ime"));
    fields().setRequired(QStringLiteral("Prezime"));
    form->addRow(QString(),
                 makeCheck(QStringLiteral("Aktivan"), QStringLiteral("DBCheckBoxSudijeAktivan"), QT_TR_NOOP("Aktivan")));
    form->addRow(QString(), makeCheck(QStringLiteral("Suspendovan"), QStringLiteral("DBCheckBoxSudijeSuspendovan"),
                                      QT_TR_NOOP("Suspendovan")));
    QLineEdit* mail = makeEdit(QStringLiteral("e_mail"), QStringLiteral("DBEditSudijeEmail"), QT_TR_NOOP("e-mail"), 150);
    form->addRow(labelOf(QStringLiteral("e_mail")), mail);
    m_validity = officials::makeValidityPicker(fields(), QStringLiteral("VaziDo"),
                                               QStringLiteral("DateTimePickerSudije"), this);
    QLabel* validityLabel = makeLabel(QT_TR_NOOP("Vazi Do"), m_validity);
    validityLabel->setObjectName(QStringLiteral("LabSudijeVaziDo"));
    form->addRow(validityLabel, m_validity);
    form->addRow(QString(), makeNavigator(QStringLiteral("DBNavigatorSudije"),
                                          {ui::NavAction::Insert, ui::NavAction::Delete, ui::NavAction::Edit,
                                           ui::NavAction::Post, ui::NavAction::Cancel, ui::NavAction::Refresh}));
    QPushButton* print = officials::makeCardButton(session(), QStringLiteral("ButtPrintSudije"), editPanel);
    setCaption(print, QT_TR_NOOP("Print"));
    connect(print, &QPushButton::clicked, this, &RefereesTab::printCards);
    form->addRow(QString(), print);

    // Seminar panel.
    auto* seminarPanel = new QFrame(this);
    seminarPanel->setObjectName(QStringLiteral("PanEvalStat"));
    seminarPanel->setFrameShape(QFrame::StyledPanel);
    auto* seminarForm = new QFormLayout(seminarPanel);
    // The boxes are editable, so text outside the list can be typed and saved; index -1 starts
    // each one blank.
    for (const SeminarField& s : kSeminar) {
        auto* box = new QComboBox(seminarPanel);
        box->setObjectName(QLatin1String(s.object));
        box->setEditable(true);
        box->setMinimumWidth(170);
        if (s.seminar)
            for (const char* v : kSeminarValues)
                box->addItem(QLatin1String(v));
        else
            for (const char* v : kTestValues)
                box->addItem(QLatin1String(v));
        box->setCurrentIndex(-1);
        m_seminar << box;
        seminarForm->addRow(new QLabel(QLatin1String(s.caption), seminarPanel), box);
    }
    m_comment = new QPlainTextEdit(seminarPanel);
    m_comment->setObjectName(QStringLiteral("MemoKomentar"));
    m_comment->setMaximumHeight(90);
    seminarForm->addRow(m_comment);
    auto* saveSeminarButton = new QPushButton(seminarPanel);
    saveSeminarButton->setObjectName(QStringLiteral("ButtSaveEvalStat"));
    saveSeminarButton->setText(QStringLiteral("Save"));
    connect(saveSeminarButton, &QPushButton::clicked, this, &RefereesTab::saveSeminar);
    seminarForm->addRow(saveSeminarButton);

    auto* upper = new QGroupBox(this);
    upper->setObjectName(QStringLiteral("GBoxSudije"));
    setCaption(upper, QT_TR_NOOP("Sudije"));
    auto* upperLayout = new QHBoxLayout(upper);
    upperLayout->addWidget(refereePanel, 1);
    upperLayout->addWidget(editPanel);
    upperLayout->addWidget(seminarPanel);

    // Supervisors: their own list, fields and navigator.
    m_supervisors = new ui::RecordEditor(context, this);
    // The supervisors' writes go through the main connection and refer to this tab's supervisors'
    // editor, unlike the evaluation viewer, which opens its own connection.
    m_supervisorWrites = std::make_unique<SupervisorWrites>(context.db, *m_supervisors);
    // The editor writes through this object instead of the tab's referee statements.
    m_supervisors->setWrites(m_supervisorWrites.get());
    m_supervisors->setKeyField(QStringLiteral("Id"));
    m_supervisors->setQuery(db::sql::supervisorList());
    m_supervisors->setGuard({QStringLiteral("supervisors"), QStringLiteral("Id"),
                             {QStringLiteral("FullName"), QStringLiteral("User"), QStringLiteral("pass"),
                              QStringLiteral("Aktiv"), QStringLiteral("e_mail")}});
    auto* lower = new QGroupBox(this);
    lower->setObjectName(QStringLiteral("GBoxSupervizori"));
    setCaption(lower, QT_TR_NOOP("Supervizori"));
    auto* supGrid = new QTableView(lower);
    supGrid->setObjectName(QStringLiteral("DBGridSupervisori"));
    m_supervisors->addGrid(supGrid, {{QStringLiteral("Id"), QStringLiteral("Id"), false},
                                     {QStringLiteral("FullName"), QStringLiteral("FullName"), true, 150},
                                     {QStringLiteral("User"), QStringLiteral("User"), true, 80},
                                     {QStringLiteral("e_mail"), QStringLiteral("e_mail"), true, 150},
                                     {.field = QStringLiteral("Aktiv"), .title = QStringLiteral("Aktiv"), .check = true},
                                     {QStringLiteral("pass"), QStringLiteral("pass"), false}});
    auto* supForm = new QFormLayout;
    // The key is bound to a hidden label, so the binder's fields include Id while it cannot be
    // edited.
    auto* supKey = new QLabel(lower);
    supKey->setObjectName(QStringLiteral("DBTextSupervisorId"));
    supKey->hide();
    m_supervisors->fields().bind(QStringLiteral("Id"), supKey);
    struct SupField {
        const char* field;
        const char* object;
        const char* caption;
        int maxLength;
    };
    const SupField supFields[] = {
        {"FullName", "DBEditSupFullName", QT_TR_NOOP("Ime i Prezime"), 150},
        {"User", "DBEditSupUser", QT_TR_NOOP("Korisnicko ime"), 100},
        {"pass", "DBEditSupPass", QT_TR_NOOP("Lozinka"), 100},
        {"e_mail", "DBEditSupEmail", QT_TR_NOOP("e-mail"), 150},
    };
    for (const SupField& f : supFields) {
        auto* edit = new QLineEdit(lower);
        edit->setObjectName(QLatin1String(f.object));
        // Length limits come from the table above: 150 for full name and mail, 100 for user and
        // password.
        edit->setMaxLength(f.maxLength);
        if (QLatin1String(f.field) == QLatin1String("pass"))
            edit->setEchoMode(QLineEdit::Password); // never shown, also not while typed
        m_supervisors->fields().bind(QLatin1String(f.field), edit);
        auto* label = new QLabel(lower);
        // Each label is named after its edit, serves as the edit's buddy, and is registered with
        // the binder as that field's label.
        label->setObjectName(QStringLiteral("Lab") + QLatin1String(f.object));
        label->setBuddy(edit);
        setCaption(label, f.caption);
        m_supervisors->fields().setLabel(QLatin1String(f.field), label);
        supForm->addRow(label, edit);
    }
    m_supervisors->fields().setRequired(QStringLiteral("FullName"));
    auto* supActive = new QCheckBox(lower);
    supActive->setObjectName(QStringLiteral("DBCheckBoxSupAktiv"));
    setCaption(supActive, QT_TR_NOOP("Aktivan"));
    m_supervisors->fields().bind(QStringLiteral("Aktiv"), supActive);
    supForm->addRow(QString(), supActive);
    // A new supervisor starts out active.
    connect(m_supervisors, &ui::RecordEditor::inserted, this,
            [this] { m_supervisors->fields().setValue(QStringLiteral("Aktiv"), true); });
    auto* supNav = new ui::Navigator(QStringLiteral("DBNavigatorSupervisori"),
                                     {ui::NavAction::Insert, ui::NavAction::Delete, ui::NavAction::Edit,
                                      ui::NavAction::Post, ui::NavAction::Cancel, ui::NavAction::Refresh},
                                     lower);
    supNav->setRecordset(m_supervisors);
    supForm->addRow(QString(), supNav);
    auto* evaluations = new QPushButton(lower);
    evaluations->setObjectName(QStringLiteral("Button41"));
    setCaption(evaluations, QT_TR_NOOP("Evaluations"));
    connect(evaluations, &QPushButton::clicked, this, &RefereesTab::openEvaluations);
    supForm->addRow(QString(), evaluations);
    auto* lowerLayout = new QHBoxLayout(lower);
    lowerLayout->addWidget(supGrid, 1);
    lowerLayout->addLayout(supForm);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(upper);
    splitter->addWidget(lower);
    // The referee part gets three fifths of the height and the supervisors two fifths.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    // Each row the referee editor shows reloads the seminar panel.
    connect(&editor(), &ui::RecordEditor::rowShown, this, [this] { showSeminar(); });
}

RefereesTab::~RefereesTab() = default;

QString RefereesTab::caption() const
{
    return tr("Sudije        ");
}

void RefereesTab::onShow()
{
    EditorTab::onShow();
    // The reload is skipped while the supervisors' editor is editing; a failed reload is reported.
    if (!m_supervisors->editing())
        reportFailure(m_supervisors->reload());
}

void RefereesTab::onSeasonChanged()
{
    // The seminar entries are per season, so the shown referee's entries are read again.
    showSeminar();
}

QComboBox* RefereesTab::seminarBox(const QString& field) const
{
    const int i = seminarFields().indexOf(field);
    // Returns nullptr for a name that is not a seminar column.
    return i < 0 ? nullptr : m_seminar.value(i);
}

void RefereesTab::showSeminar()
{
    // Cleared first, so a new row, a failed read, or a referee without entries leaves the panel
    // blank.
    for (QComboBox* box : m_seminar) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    m_comment->clear();
    // A new, unsaved row has no key and reads nothing.
    const QVariant key = editor().shownKeyIsNew() ? QVariant() : editor().shownKey();
    if (key.isNull())
        return;
    const db::Result r = ctx().db.run(db::sql::evalStatRead(), {{QStringLiteral("ID_Sudija"), key.toInt()},
                                                               {QStringLiteral("ID_Sezona"), session().mg_SezonaID}});
    // Stops when reportFailure gives false, or when no row exists for this referee and season.
    if (!reportFailure(r) || r.rows.isEmpty())
        return;
    for (int i = 0; i < m_seminar.size(); ++i)
        if (const QVariant v = r.rows.first(seminarFields().at(i)); !v.isNull())
            m_seminar[i]->setEditText(v.toString());
    if (const QVariant v = r.rows.first(QStringLiteral("Komentar")); !v.isNull())
        m_comment->setPlainText(v.toString());
}

bool RefereesTab::saveSeminar()
{
    const Session& s = session();
    const QString failed = s.msg(QStringLiteral("Greska prilikom snimanja"), QStringLiteral("Saving Error"));
    const int key = editor().shownKeyIsNew() ? 0 : editor().shownKey().toInt();
    // Without a saved referee, the save stops with a warning and an error and returns false.
    if (key <= 0) {
        ctx().prompter.warning(s.msg(QStringLiteral("Izaberi Sudiju"), QStringLiteral("Select a official")));
        ctx().prompter.error(failed);
        return false;
    }
    db::Params p{{QStringLiteral("ID_Sudija"), key},
                 {QStringLiteral("ID_Sezona"), s.mg_SezonaID},
                 {QStringLiteral("Komentar"), m_comment->toPlainText()}};
    // Each box contributes its current text under its column name; a blank box gives an empty
    // string.
    for (int i = 0; i < m_seminar.size(); ++i)
        p.insert(seminarFields().at(i), m_seminar.at(i)->currentText());

    // Delete then insert inside one transaction, so the season's row is replaced rather than
    // updated; a transaction that did not start becomes a failure carrying its error.
    db::Transaction t = ctx().db.transaction();
    db::Result r = t.started() ? ctx().db.run(db::sql::evalStatDelete(), ui::paramsFor(db::sql::evalStatDelete(), p))
                               : db::Result::failure(t.error());
    if (r)
        r = t.finish(ctx().db.run(db::sql::evalStatInsert(), ui::paramsFor(db::sql::evalStatInsert(), p)));
    else
        t.rollback();
    if (!r) {
        // The database's message is added on a new line when there is one.
        QString text = failed;
        if (!r.error.isEmpty())
            text += QStringLiteral("\r\n") + r.error;
        if (r.uncertain)
            text += QStringLiteral("\r\n") + s.msg(QStringLiteral("Podaci su mozda snimljeni."),
                                                   QStringLiteral("The data may or may not have been saved."));
        ctx().prompter.error(text);
        return false;
    }
    // Success is reported only after finish has succeeded.
    ctx().prompter.information(s.msg(QStringLiteral("Podaci snimljeni"), QStringLiteral("Saving Successful")));
    return true;
}

EvaluationViewer* RefereesTab::evaluationViewer()
{
    // Created on first use with the top-level window as parent and then kept, so later opens reuse
    // it; its showEvent reloads the lists each time.
    if (!m_viewer)
        m_viewer = new EvaluationViewer(ctx(), window());
    return m_viewer;
}

void RefereesTab::openEvaluations()
{
    EvaluationViewer* viewer = evaluationViewer();
    // Maximized on top of whatever state it already has, then run modal.
    viewer->setWindowState(viewer->windowState() | Qt::WindowMaximized);
    viewer->exec();
}

void RefereesTab::printCards()
{
    reports::printOfficialsCards(ctx(), this, reports::OfficialKind::Referees);
}

std::vector<ui::ScreenshotScene> RefereesTab::screenshotScenes()
{
    // The "record" scene moves both editors to their first row and returns no widget. The
    // "evaluations" scene sizes the viewer to 1366 by 800 and shows it, which loads the lists. It
    // then selects the first official, ignoring any failure.
    return {{QStringLiteral("record"),
             [this]() -> QWidget* {
                 editor().moveTo(0);
                 m_supervisors->moveTo(0);
                 return nullptr;
             }},
            {QStringLiteral("evaluations"), [this]() -> QWidget* {
                 EvaluationViewer* viewer = evaluationViewer();
                 viewer->resize(1366, 800);
                 viewer->show(); // showing reads the lists
                 viewer->selectOfficial(0);
                 return viewer;
             }}};
}

} // namespace dz
