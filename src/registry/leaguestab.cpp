#include "registry/leaguestab.h"

#include "db/registrystatements.h"
#include "ui/images.h"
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
const QString kJpgFilter = QStringLiteral("JPG Image (*.jpg)");
}

LeaguesTab::LeaguesTab(ui::Context& context, QWidget* parent) : ui::EditorTab(context, "TabSheet1", parent)
{
    editor().setKeyField(QStringLiteral("Id"));
    editor().setQuery(db::sql::leagueList());
    setStatements({db::sql::leagueInsert(), db::sql::leagueUpdate(), {}});
    setGuard(QStringLiteral("liga"), QStringLiteral("Id"),
             {QStringLiteral("Ime"), QStringLiteral("Skracenica"), QStringLiteral("Provera"), QStringLiteral("Visible")});

    auto* model = new ui::RowsModel(this);
    m_grid = makeGrid(QStringLiteral("DBGridLiga"),
                      {{QStringLiteral("Id"), QStringLiteral("Id"), false},
                       {QStringLiteral("Ime"), {}, true, 260},
                       {QStringLiteral("Skracenica"), {}, true, 110},
                       {QStringLiteral("Provera"), {}, true, 60, {}, true},
                       {QStringLiteral("Visible"), {}, true, 60, {}, true}},
                      model);
    captions().addTitle(model, 1, QT_TR_NOOP("Ime"));
    captions().addTitle(model, 2, QT_TR_NOOP("Skracenica"));
    captions().addTitle(model, 3, QT_TR_NOOP("Provera"));
    captions().addTitle(model, 4, QT_TR_NOOP("Visible"));
    m_grid->setMinimumWidth(520);

    // Names (both required: every league list shows the short one), flags and the navigator.
    QLineEdit* name = makeEdit(QStringLiteral("Ime"), QStringLiteral("DBEditLigaIme"), QT_TR_NOOP("Pun Naziv Lige"), 150);
    QLineEdit* shortName = makeEdit(QStringLiteral("Skracenica"), QStringLiteral("DBEditLigaSkracenica"),
                                    QT_TR_NOOP("Skraceni Naziv Lige"), 60);
    fields().setRequired(QStringLiteral("Ime"));
    fields().setRequired(QStringLiteral("Skracenica"));
    auto* flags = new QHBoxLayout;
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

    // Logo group: the key, the logo and its two buttons.
    auto* logoGroup = new QGroupBox(this);
    logoGroup->setObjectName(QStringLiteral("GroupBoxLogoLige"));
    setCaption(logoGroup, QT_TR_NOOP("Logo Lige"));
    m_logo = new ui::RecordPicture(QStringLiteral("ImgLogoLige"), &ui::decodeJpeg, logoGroup);
    m_logo->setFixedSize(180, 180);
    auto* loadLogo = new QPushButton(logoGroup);
    loadLogo->setObjectName(QStringLiteral("ButtLoadLogoLige"));
    setCaption(loadLogo, QT_TR_NOOP("Load Logo Lige"));
    auto* saveLogo = new QPushButton(logoGroup);
    saveLogo->setObjectName(QStringLiteral("ButtSaveLogoLige"));
    setCaption(saveLogo, QT_TR_NOOP(" Save Logo"));
    auto* logoLayout = new QVBoxLayout(logoGroup);
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(new QLabel(QStringLiteral("Id"), logoGroup));
    idRow->addWidget(makeKeyLabel(QStringLiteral("Id"), QStringLiteral("DBTextLigaId")));
    idRow->addStretch(1);
    logoLayout->addLayout(idRow);
    logoLayout->addWidget(m_logo, 0, Qt::AlignHCenter);
    logoLayout->addWidget(loadLogo);
    logoLayout->addWidget(saveLogo);
    logoLayout->addStretch(1);

    // Licence background group.
    auto* backGroup = new QGroupBox(this);
    backGroup->setObjectName(QStringLiteral("GroupBoxPozadinaLicence"));
    setCaption(backGroup, QT_TR_NOOP("Pozadina Licence"));
    m_background = new ui::RecordPicture(QStringLiteral("ImgPozadinaLicence"), &ui::decodeJpeg, backGroup);
    m_background->setFixedSize(280, 180);
    auto* loadBack = new QPushButton(backGroup);
    loadBack->setObjectName(QStringLiteral("ButtLoadPozadinaLicence"));
    setCaption(loadBack, QT_TR_NOOP("Load Pozadinu Licence"));
    auto* saveBack = new QPushButton(backGroup);
    saveBack->setObjectName(QStringLiteral("ButtSavePozadinaLicence"));
    setCaption(saveBack, QT_TR_NOOP(" Save Pozadinu Licence"));
    auto* backLayout = new QVBoxLayout(backGroup);
    backLayout->addWidget(m_background, 0, Qt::AlignHCenter);
    backLayout->addWidget(loadBack);
    backLayout->addWidget(saveBack);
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
    layout->addWidget(m_grid, 1);
    layout->addLayout(right, 1);

    connect(loadLogo, &QPushButton::clicked, this, [this, loadLogo] {
        m_logo->choose(ctx().prompter, loadLogo->text().trimmed(), kJpgFilter);
    });
    connect(loadBack, &QPushButton::clicked, this, [this, loadBack] {
        m_background->choose(ctx().prompter, loadBack->text().trimmed(), kJpgFilter);
    });
    connect(saveLogo, &QPushButton::clicked, this, [this] { storeImage(m_logo, db::sql::leagueLogoStore()); });
    connect(saveBack, &QPushButton::clicked, this,
            [this] { storeImage(m_background, db::sql::leagueBackgroundStore()); });

    connect(&editor(), &ui::RecordEditor::rowShown, this, &LeaguesTab::showImages);
    // Every league list of the program follows a posted league at once.
    refillAfter({ui::NavAction::Post}, ui::LookupSource::Leagues);
    context.lookups.adopt(this);
}

QString LeaguesTab::caption() const
{
    return tr("Lige");
}

void LeaguesTab::presetNew()
{
    fields().setValue(QStringLiteral("Visible"), true);
}

void LeaguesTab::showImages(int row)
{
    m_logo->showNoImage();
    m_background->showNoImage();
    if (row < 0)
        return;
    const db::Result r = ctx().db.run(db::sql::leagueImages(), {{QStringLiteral("Id"), editor().currentKey()}});
    if (!r)
        return;
    m_logo->showBytes(r.rows.first(QStringLiteral("ImgLogo")));
    m_background->showBytes(r.rows.first(QStringLiteral("ImgLicenca")));
}

void LeaguesTab::storeImage(ui::RecordPicture* picture, const QString& sql)
{
    if (!ui::storePicture(ctx(), *picture, sql, editor().shownKey()))
        return;
    // The list is read again; typed changes of a league being edited stay.
    if (!editor().editing())
        editor().refresh();
}

} // namespace dz
