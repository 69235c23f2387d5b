/*
 * Builds the scorekeepers editor tab: a grid listing every scorekeeper beside a form, navigator,
 * print button and photo group, all bound through the EditorTab base to one list query and the
 * insert, update and delete statements. The constructor first gives the base its key field, query,
 * statements and guard, then creates the widgets through the base's helpers, which register grid
 * titles and form fields with the shared captions and fields objects. presetNew fills the flags of
 * a new record, printCards hands card printing to the reports module, and screenshotScenes selects
 * the first record for a capture.
 */
#include "officials/scorekeeperstab.h"

#include "reports/licenceprint.h"

#include "db/officialsstatements.h"
#include "officials/officialwidgets.h"
#include "ui/picturegroup.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace dz {

namespace {
// Every name matches: the list shows all scorekeepers.
db::Params allNames()
{
    // Passed to setQuery by name rather than called here, so the editor obtains these parameters
    // itself whenever it runs the list query.
    return {{QStringLiteral("Ime"), QStringLiteral("%")}, {QStringLiteral("Prezime"), QStringLiteral("%")}};
}
} // namespace

ScorekeepersTab::ScorekeepersTab(ui::Context& context, QWidget* parent)
    : ui::EditorTab(context, "TabSheetZapisnicari", parent)
{
    // Id identifies a record; the same column is the guard key and is shown in the key label under
    // the form.
    editor().setKeyField(QStringLiteral("Id"));
    editor().setQuery(db::sql::scorekeeperList(), allNames);
    // The statements go in the order insert, update, delete.
    setStatements({db::sql::scorekeeperInsert(), db::sql::scorekeeperUpdate(), db::sql::scorekeeperDelete()});
    // The guard names the table, its Id key and the five columns the form edits, which are also
    // the five visible data columns of the grid.
    setGuard(QStringLiteral("zapisnicari"), QStringLiteral("Id"),
             {QStringLiteral("Ime"), QStringLiteral("Prezime"), QStringLiteral("Aktivan"), QStringLiteral("Suspendovan"),
              QStringLiteral("VaziDo")});

    auto* model = new ui::RowsModel(this);
    // Grid column indices follow this list: Id is 0, so the titles added below run from 1 (Ime) to
    // 5 (VaziDo) and must be renumbered if a column is added or moved.
    m_grid = makeGrid(QStringLiteral("DBGridZapisnicari"),
                      {{QStringLiteral("Id"), QStringLiteral("Id"), false},
                       {QStringLiteral("Ime"), {}, true, 120},
                       {QStringLiteral("Prezime"), {}, true, 120},
                       {.field = QStringLiteral("Aktivan"), .title = {}, .width = 70, .check = true},
                       {.field = QStringLiteral("Suspendovan"), .title = {}, .width = 70, .check = true},
                       {QStringLiteral("VaziDo"), {}, true, 70}},
                      model);
    // Titles come from Lng texts through captions(), so they change with the language; the Id
    // column gets none.
    captions().addTitle(model, 1, Lng::Ime);
    captions().addTitle(model, 2, Lng::Prezime);
    captions().addTitle(model, 3, Lng::Aktiv);
    captions().addTitle(model, 4, Lng::Suspendovan);
    captions().addTitle(model, 5, Lng::VaziDo);
    m_grid->setMinimumWidth(480);

    // Names are required: the list leaves out a scorekeeper without them.
    QLineEdit* first = makeEdit(QStringLiteral("Ime"), QStringLiteral("DBEditZapisnicarIme"), QT_TR_NOOP("Ime"), 100);
    QLineEdit* last =
        makeEdit(QStringLiteral("Prezime"), QStringLiteral("DBEditZapisnicarPrezime"), QT_TR_NOOP("Prezime"), 100);
    fields().setRequired(QStringLiteral("Ime"));
    fields().setRequired(QStringLiteral("Prezime"));
    QCheckBox* active =
        makeCheck(QStringLiteral("Aktivan"), QStringLiteral("DBCheckBoxZapisnicarAktivan"), QT_TR_NOOP("Aktivan"));
    QCheckBox* suspended = makeCheck(QStringLiteral("Suspendovan"), QStringLiteral("DBCheckBoxZapisnicarSuspendovan"),
                                     QT_TR_NOOP("Suspendovan"));
    // The picker is registered with fields() under VaziDo, so it loads and posts that column like
    // the other edits.
    m_validity = officials::makeValidityPicker(fields(), QStringLiteral("VaziDo"),
                                               QStringLiteral("DateTimePickerZapisnicar"), this);
    QLabel* validityLabel = makeLabel(QT_TR_NOOP("Vazi Do"), m_validity);
    validityLabel->setObjectName(QStringLiteral("LabZapisnicarVaziDo"));
    ui::Navigator* nav = makeNavigator(QStringLiteral("DBNavigatorZapisnicari"),
                                       {ui::NavAction::Insert, ui::NavAction::Delete, ui::NavAction::Edit,
                                        ui::NavAction::Post, ui::NavAction::Cancel, ui::NavAction::Refresh});
    QPushButton* print = officials::makeCardButton(session(), QStringLiteral("ButtPrintZApisnicari"), this);
    setCaption(print, QT_TR_NOOP("Print"));
    connect(print, &QPushButton::clicked, this, &ScorekeepersTab::printCards);

    auto* form = new QFormLayout;
    // labelOf returns the label makeEdit made for that field, so the form reuses it instead of
    // creating a second one.
    form->addRow(labelOf(QStringLiteral("Ime")), first);
    form->addRow(labelOf(QStringLiteral("Prezime")), last);
    form->addRow(QString(), active);
    form->addRow(QString(), suspended);
    form->addRow(validityLabel, m_validity);
    form->addRow(QString(), nav);

    ui::PictureSpec spec;
    spec.image = QStringLiteral("ImgZapisnicar");
    spec.load = QStringLiteral("ButtLoadImgZapisnik");
    spec.save = QStringLiteral("ButtSaveImgZapisnik");
    spec.remove = QStringLiteral("ButtDeleteImgZapisnik");
    spec.filter = QStringLiteral("all (*.gif *.png *.jpg *.jpeg *.bmp *.tif *.tiff *.ico *.emf *.wmf)");
    spec.readSql = db::sql::scorekeeperPhoto();
    spec.storeSql = db::sql::scorekeeperPhotoStore();
    spec.removeSql = db::sql::scorekeeperPhotoDelete();
    spec.size = QSize(97, 97);
    spec.clearPendingOnStore = true;
    spec.confirmRemove = false;
    m_photo = makePicture(spec, QStringLiteral("Prezime"));
    setCaption(m_photo->saveButton(), QT_TR_NOOP(" Save Sliku"));
    setCaption(m_photo->loadButton(), QT_TR_NOOP("Load Image"));
    setCaption(m_photo->removeButton(), QT_TR_NOOP("Delete Image"));

    auto* panel = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    top->addLayout(form);
    top->addWidget(print, 0, Qt::AlignTop);
    panel->addLayout(top);
    panel->addWidget(makeKeyLabel(QStringLiteral("Id"), QStringLiteral("DBTextZapisnik")));
    panel->addWidget(m_photo);
    panel->addStretch(1);

    // The grid gets stretch factor 1, so extra width goes to it and the side panel keeps its own
    // size.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(panel);
}

QString ScorekeepersTab::caption() const
{
    return tr("Zapisnicari");
}

// A new scorekeeper starts active and not suspended.
void ScorekeepersTab::presetNew()
{
    fields().setValue(QStringLiteral("Aktivan"), true);
    fields().setValue(QStringLiteral("Suspendovan"), false);
}

void ScorekeepersTab::printCards()
{
    // The shared officials printing routine, told by OfficialKind::Scorekeepers which cards to
    // print.
    reports::printOfficialsCards(ctx(), this, reports::OfficialKind::Scorekeepers);
}

std::vector<ui::ScreenshotScene> ScorekeepersTab::screenshotScenes()
{
    // The "record" scene moves the editor to the first row and returns no widget.
    return {{QStringLiteral("record"), [this]() -> QWidget* {
                 editor().moveTo(0);
                 return nullptr;
             }}};
}

} // namespace dz
