/*
 * Builds the leagues editor: a grid and form bound to the tab's record editor over the league list
 * query, with insert and update statements (the third left empty) and a navigator without Delete.
 * Two picture groups read and store the logo and the licence background through their own SQL,
 * keyed on the current league. Edits go through the navigator to the editor, which posts them with
 * the statements set here; after a Post the Leagues lookup is refilled. Storing a picture re-reads
 * the list only while no edit is pending, and presetNew turns Visible on for a new league.
 */
#include "registry/leaguestab.h"

#include "db/registrystatements.h"
#include "ui/images.h"
#include "ui/picturegroup.h"
#include "ui/recordpicture.h"
#include "ui/recordset.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace dz {

namespace {
// Both picture groups offer only .jpg files through this filter when loading or saving.
const QString kJpgFilter = QStringLiteral("JPG Image (*.jpg)");
}

LeaguesTab::LeaguesTab(ui::Context& context, QWidget* parent) : ui::EditorTab(context, "TabSheet1", parent)
{
    // Id is the key for the editor, the guard, the grid's first column and the key label in the
    // logo group.
    editor().setKeyField(QStringLiteral("Id"));
    editor().setQuery(db::sql::leagueList());
    setStatements({db::sql::leagueInsert(), db::sql::leagueUpdate(), {}});
    // The guard names the table, its key and the four columns this form edits.
    setGuard(QStringLiteral("liga"), QStringLiteral("Id"),
             {QStringLiteral("Ime"), QStringLiteral("Skracenica"), QStringLiteral("Provera"), QStringLiteral("Visible")});

    auto* model = new ui::RowsModel(this);
    // Column 0 (Id) is not shown; the titles added below go by position 1 to 4, so reordering this
    // list means moving those captions too.
    m_grid = makeGrid(QStringLiteral("DBGridLiga"),
                      {{QStringLiteral("Id"), QStringLiteral("Id"), false},
                       {QStringLiteral("Ime"), {}, true, 260},
                       {QStringLiteral("Skracenica"), {}, true, 110},
                       {.field = QStringLiteral("Provera"), .width = 60, .check = true},
                       {.field = QStringLiteral("Visible"), .width = 60, .check = true}},
                      model);
    captions().addTitle(model, 1, QT_TR_NOOP("Ime"));
    captions().addTitle(model, 2, QT_TR_NOOP("Skracenica"));
    captions().addTitle(model, 3, QT_TR_NOOP("Provera"));
    captions().addTitle(model, 4, QT_TR_NOOP("Visible"));
    // The minimum width keeps the four shown columns readable beside the form.
    m_grid->setMinimumWidth(520);

    // Names (both required: every league list shows the short one), flags and the navigator.
    QLineEdit* name = makeEdit(QStringLiteral("Ime"), QStringLiteral("DBEditLigaIme"), QT_TR_NOOP("Pun Naziv Lige"), 150);
    QLineEdit* shortName = makeEdit(QStringLiteral("Skracenica"), QStringLiteral("DBEditLigaSkracenica"),
                                    QT_TR_NOOP("Skraceni Naziv Lige"), 60);
    fields().setRequired(QStringLiteral("Ime"));
    fields().setRequired(QStringLiteral("Skracenica"));
    auto* flags = new QHBoxLayout;
    // The two check boxes share one row of the form, pushed left by the stretch.
    flags->addWidget(makeCheck(QStringLiteral("Provera"), QStringLiteral("DBCheckBoxProvera"), QT_TR_NOOP("Provera Igraca")));
    flags->addWidget(makeCheck(QStringLiteral("Visible"), QStringLiteral("DBCheckBoxVisible"), QT_TR_NOOP("Visible")));
    flags->addStretch(1);
    auto* form = new QFormLayout;
    form->addRow(labelOf(QStringLiteral("Ime")), name);
    form->addRow(labelOf(QStringLiteral("Skracenica")), shortName);
    form->addRow(QString(), flags);
    form->addRow(QString(), makeNavigator(QStringLiteral("DBNavigatorLiga"),
                                          {ui::NavAction::Insert, ui::NavAction::Edit, ui::NavAction::Post,
                                           ui::NavAction::Cancel, ui::NavAction::Refresh}));

    // Logo group: the key, the logo and its two buttons; licence background group.
    auto picture = [this](const char* image, const char* load, const char* save, const QString& read,
                          const QString& store, QSize size) {
        // The lambda fills one PictureSpec per group, so the logo and the background differ only
        // in object names, SQL and size.
        ui::PictureSpec spec;
        spec.image = QLatin1String(image);
        spec.load = QLatin1String(load);
        spec.save = QLatin1String(save);
        spec.filter = kJpgFilter;
        spec.readSql = read;
        spec.storeSql = store;
        spec.size = size;
        ui::PictureGroup* group = makePicture(spec, QStringLiteral("Skracenica"));
        // The list is read again; typed changes of a league being edited stay.
        connect(group, &ui::PictureGroup::stored, this, [this] {
            // When an edit is pending only the picture was stored; re-reading the list is left
            // until the edit ends.
            if (!editor().editing())
                editor().refresh();
        });
        return group;
    };
    // The logo is shown 180 by 180 and the background 280 by 180.
    m_logo = picture("ImgLogoLige", "ButtLoadLogoLige", "ButtSaveLogoLige", db::sql::leagueLogo(),
                     db::sql::leagueLogoStore(), QSize(180, 180));
    setCaption(m_logo->loadButton(), QT_TR_NOOP("Load Logo Lige"));
    // The leading space in the save captions is part of the translation source.
    setCaption(m_logo->saveButton(), QT_TR_NOOP(" Save Logo"));
    m_background = picture("ImgPozadinaLicence", "ButtLoadPozadinaLicence", "ButtSavePozadinaLicence",
                           db::sql::leagueBackground(), db::sql::leagueBackgroundStore(), QSize(280, 180));
    setCaption(m_background->loadButton(), QT_TR_NOOP("Load Pozadinu Licence"));
    setCaption(m_background->saveButton(), QT_TR_NOOP(" Save Pozadinu Licence"));

    auto* logoGroup = new QGroupBox(this);
    logoGroup->setObjectName(QStringLiteral("GroupBoxLogoLige"));
    setCaption(logoGroup, QT_TR_NOOP("Logo Lige"));
    auto* logoLayout = new QVBoxLayout(logoGroup);
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(new QLabel(QStringLiteral("Id"), logoGroup));
    // The key label shows the current league's Id beside a fixed "Id" text, so the picture being
    // stored can be matched to its league.
    idRow->addWidget(makeKeyLabel(QStringLiteral("Id"), QStringLiteral("DBTextLigaId")));
    idRow->addStretch(1);
    logoLayout->addLayout(idRow);
    logoLayout->addWidget(m_logo);
    logoLayout->addStretch(1);
    auto* backGroup = new QGroupBox(this);
    backGroup->setObjectName(QStringLiteral("GroupBoxPozadinaLicence"));
    setCaption(backGroup, QT_TR_NOOP("Pozadina Licence"));
    auto* backLayout = new QVBoxLayout(backGroup);
    backLayout->addWidget(m_background);
    backLayout->addStretch(1);

    auto* images = new QHBoxLayout;
    images->addWidget(logoGroup);
    images->addWidget(backGroup);
    images->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addLayout(form);
    right->addSpacing(8);
    right->addLayout(images);
    right->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    // The grid and the right column get equal stretch, so they share the width half and half.
    layout->addWidget(m_grid, 1);
    layout->addLayout(right, 1);

    // Every league list of the program follows a posted league at once.
    refillAfter({ui::NavAction::Post}, ui::LookupSource::Leagues);
    context.lookups.adopt(this);
}

// m_logo is set in the constructor, so this returns the picture inside the group for the tab's
// whole life.
ui::RecordPicture* LeaguesTab::logo() const
{
    return m_logo->picture();
}

ui::RecordPicture* LeaguesTab::background() const
{
    return m_background->picture();
}

QString LeaguesTab::caption() const
{
    return tr("Lige");
}

// Only Visible is preset; the names and Provera start as the editor leaves them for a new record.
void LeaguesTab::presetNew()
{
    fields().setValue(QStringLiteral("Visible"), true);
}

} // namespace dz
