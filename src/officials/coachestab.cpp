/*
 * Edits staff records: a grid over the coach list query, a form bound to the record's fields, the
 * editor buttons, a photo group and a card print button. The EditorTab base runs the record cycle.
 * This class supplies the defaults for a new record and the insert and update calls. Both calls
 * build their parameters through values(), so a missing role or club is stored as 0. Column titles
 * and field captions follow the interface language through the caption registry.
 */
#include "officials/coachestab.h"

#include "reports/licenceprint.h"

#include "db/officialsstatements.h"
#include "officials/officialwidgets.h"
#include "ui/picturegroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace dz {

CoachesTab::CoachesTab(ui::Context& context, QWidget* parent) : ui::EditorTab(context, "TabSheetTreneri", parent)
{
    editor().setKeyField(QStringLiteral("Id"));
    editor().setQuery(db::sql::coachList());
    setStatements({db::sql::coachInsert(), db::sql::coachUpdate(), db::sql::coachDelete()});
    setGuard(QStringLiteral("treneri"), QStringLiteral("Id"),
             {QStringLiteral("Ime"), QStringLiteral("Prezime"), QStringLiteral("Aktivan"), QStringLiteral("Suspendovan"),
              QStringLiteral("VaziDo"), QStringLiteral("IdUloga"), QStringLiteral("TimId")});

    auto* model = new ui::RowsModel(this);
    // Column order matters: the title registrations below use indexes 1 to 5 for Ime, Prezime,
    // Aktivan, Naziv and NazivEkipe.
    m_grid = makeGrid(QStringLiteral("DBGridTreneri"),
                      {{QStringLiteral("Id"), QStringLiteral("Id"), false},
                       {QStringLiteral("Ime"), {}, true, 133},
                       {QStringLiteral("Prezime"), {}, true, 109},
                       {.field = QStringLiteral("Aktivan"), .title = {}, .width = 56, .check = true},
                       {QStringLiteral("Naziv"), {}, true, 109},
                       {QStringLiteral("NazivEkipe"), {}, true, 84},
                       {QStringLiteral("Suspendovan"), QStringLiteral("Suspendovan"), false},
                       {QStringLiteral("VaziDo"), QStringLiteral("VaziDo"), false},
                       {QStringLiteral("IdUloga"), QStringLiteral("IdUloga"), false},
                       {QStringLiteral("TimId"), QStringLiteral("TimId"), false}},
                      model);
    captions().addTitle(model, 1, Lng::Ime);
    captions().addTitle(model, 2, Lng::Prezime);
    captions().addTitle(model, 3, Lng::Aktiv);
    // The role name column (Naziv) is titled as the function.
    captions().addTitle(model, 4, Lng::Funkc);
    captions().addTitle(model, 5, Lng::Klub);
    m_grid->setMinimumWidth(520);

    QLineEdit* first = makeEdit(QStringLiteral("Ime"), QStringLiteral("DBEditTrenerIme"), QT_TR_NOOP("Ime"), 100);
    QLineEdit* last =
        makeEdit(QStringLiteral("Prezime"), QStringLiteral("DBEditTrenerPrezime"), QT_TR_NOOP("Prezime"), 100);
    // Both name fields must be filled before a record can be stored.
    fields().setRequired(QStringLiteral("Ime"));
    fields().setRequired(QStringLiteral("Prezime"));
    QCheckBox* active =
        makeCheck(QStringLiteral("Aktivan"), QStringLiteral("DBCheckBoxTrenerAktivan"), QT_TR_NOOP("Aktivan"));
    QCheckBox* suspended = makeCheck(QStringLiteral("Suspendovan"), QStringLiteral("DBCheckBoxTrenerSuspendovan"),
                                     QT_TR_NOOP("Suspendovan"));
    // The two lists are bound to IdUloga and TimId, whose values are the chosen entry's id.
    m_role = makeList(QStringLiteral("IdUloga"), QStringLiteral("DBComboTrenerUloga"), QT_TR_NOOP("Funkcija"));
    m_club = makeList(QStringLiteral("TimId"), QStringLiteral("CBTreneriTim"), QT_TR_NOOP("Tim"));
    m_role->setMinimumWidth(160);
    m_club->setMinimumWidth(160);
    // The picker is bound to VaziDo, the card validity date.
    m_validity = officials::makeValidityPicker(fields(), QStringLiteral("VaziDo"),
                                               QStringLiteral("DateTimePickerTrener"), this);
    QLabel* validityLabel = makeLabel(QT_TR_NOOP("Vazi Do"), m_validity);
    validityLabel->setObjectName(QStringLiteral("LabTrenerVaziDo"));

    QPushButton* print = officials::makeCardButton(session(), QStringLiteral("ButtPrintTreneri"), this);
    setCaption(print, QT_TR_NOOP("Print"));
    // Printing covers staff cards of the coaches kind, not only the current record.
    connect(print, &QPushButton::clicked, this, &CoachesTab::printCards);

    auto* form = new QFormLayout;
    form->addRow(labelOf(QStringLiteral("Ime")), first);
    form->addRow(labelOf(QStringLiteral("Prezime")), last);
    form->addRow(QString(), active);
    form->addRow(QString(), suspended);
    form->addRow(labelOf(QStringLiteral("IdUloga")), m_role);
    form->addRow(labelOf(QStringLiteral("TimId")), m_club);
    form->addRow(validityLabel, m_validity);
    auto* formRow = new QHBoxLayout;
    formRow->addLayout(form);
    formRow->addWidget(print, 0, Qt::AlignTop);

    QWidget* buttons = makeButtonRow({{ui::EditorButton::New, QStringLiteral("ButtTreneriNew")},
                                      {ui::EditorButton::Save, QStringLiteral("ButtTreneriSave")},
                                      {ui::EditorButton::Delete, QStringLiteral("ButtTreneriDelete")},
                                      {ui::EditorButton::Cancel, QStringLiteral("ButtTreneriCancel")},
                                      {ui::EditorButton::Refresh, QStringLiteral("ButtTreneriRefresh")}});
    // Only New, Cancel and Refresh get bold captions; Save and Delete keep the normal font.
    for (auto b : {ui::EditorButton::New, ui::EditorButton::Cancel, ui::EditorButton::Refresh}) {
        QFont f = button(b)->font();
        f.setBold(true);
        button(b)->setFont(f);
    }

    ui::PictureSpec spec;
    spec.image = QStringLiteral("ImgTrener");
    spec.load = QStringLiteral("ButtLoadImgTrener");
    spec.save = QStringLiteral("ButtSaveImgTrener");
    spec.remove = QStringLiteral("ButtDeleteImgTrener");
    spec.filter = QStringLiteral("all (*.gif *.png *.jpg *.jpeg *.bmp *.tif *.tiff *.ico *.emf *.wmf)");
    // The photo is read, stored and removed with its own statements, separate from the record's
    // insert and update.
    spec.readSql = db::sql::coachPhoto();
    spec.storeSql = db::sql::coachPhotoStore();
    spec.removeSql = db::sql::coachPhotoDelete();
    spec.size = QSize(97, 97);
    spec.clearPendingOnStore = true;
    spec.confirmRemove = false;
    m_photo = makePicture(spec, QStringLiteral("Prezime"));
    setCaption(m_photo->loadButton(), QT_TR_NOOP("Load Image"));
    setCaption(m_photo->saveButton(), QT_TR_NOOP(" Save Sliku"));
    setCaption(m_photo->removeButton(), QT_TR_NOOP("Delete Image"));
    auto* photoArea = new QVBoxLayout;
    // The record key is shown above the photo.
    photoArea->addWidget(makeKeyLabel(QStringLiteral("Id"), QStringLiteral("DBTextIdTrener")));
    photoArea->addWidget(m_photo);
    photoArea->addStretch(1);

    auto* panel = new QVBoxLayout;
    panel->addLayout(formRow);
    panel->addWidget(buttons);
    panel->addLayout(photoArea, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(panel);
    context.lookups.adopt(this);
}

QString CoachesTab::caption() const
{
    return tr("Osoblje");
}

// A new record starts active and not suspended, with role and club at 0, the same value values()
// uses for none.
void CoachesTab::presetNew()
{
    fields().setValue(QStringLiteral("IdUloga"), 0);
    fields().setValue(QStringLiteral("TimId"), 0);
    fields().setValue(QStringLiteral("Aktivan"), true);
    fields().setValue(QStringLiteral("Suspendovan"), false);
}

db::Params CoachesTab::values() const
{
    // fields() is only available without const, hence the cast; params() is read and nothing is
    // changed.
    db::Params p = const_cast<CoachesTab*>(this)->fields().params();
    // No entry chosen (a club or role deleted meanwhile) is stored as none.
    for (const char* key : {"IdUloga", "TimId"})
        if (p.value(QLatin1String(key)).isNull())
            p.insert(QLatin1String(key), 0);
    return p;
}

db::Result CoachesTab::insertRecord()
{
    // The parameters are fitted to the insert statement by ui::paramsFor.
    return ctx().db.run(db::sql::coachInsert(), ui::paramsFor(db::sql::coachInsert(), values()));
}

db::Result CoachesTab::updateRecord(const QVariant& key)
{
    db::Params p = values();
    // The key the record had before editing goes in as Old_Id, so the update matches the stored
    // row even when the form's Id differs.
    p.insert(QStringLiteral("Old_Id"), key);
    return ctx().db.run(db::sql::coachUpdate(), ui::paramsFor(db::sql::coachUpdate(), p));
}

void CoachesTab::printCards()
{
    reports::printOfficialsCards(ctx(), this, reports::OfficialKind::Coaches);
}

std::vector<ui::ScreenshotScene> CoachesTab::screenshotScenes()
{
    return {{QStringLiteral("record"), [this]() -> QWidget* {
                 // The scene selects the first record so that the form shows data.
                 editor().moveTo(0);
                 return nullptr;
             }}};
}

} // namespace dz
