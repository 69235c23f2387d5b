#include "registry/clubstab.h"

#include "db/registrystatements.h"
#include "ui/images.h"
#include "ui/recordpicture.h"
#include "ui/recordset.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace dz {

namespace {
struct ClubColumn {
    const char* field;
    const char* english;
};
const ClubColumn kColumns[] = {
    {"Naziv", "Name"},         {"SkraceniNaziv", "Short Name"}, {"Adresa", "Address"}, {"PostanskiBroj", "ZIP code"},
    {"Mesto", "City"},         {"Drzava", "Country"},           {"Hala", "Ice Ring"},  {"OdgovornoLice", "Manager"},
    {"Telefon", "Phone"},      {"Faks", "Fax"},                 {"Aktiv", "Active"},
};

QList<ui::GridColumn> clubColumns(bool english)
{
    QList<ui::GridColumn> cols{{QStringLiteral("TimID"), QStringLiteral("TimID"), false}};
    for (const ClubColumn& c : kColumns) {
        ui::GridColumn col{QLatin1String(c.field), english ? QLatin1String(c.english) : QLatin1String(c.field)};
        col.check = col.field == QLatin1String("Aktiv");
        col.width = col.check ? 50 : 0;
        cols << col;
    }
    return cols;
}

// Text fields of the detail area: field, object name, Serbian and English caption, maximum length.
struct ClubField {
    const char* field;
    const char* object;
    const char* sr;
    const char* en;
    int maxLength;
};
} // namespace

ClubsTab::ClubsTab(ui::Context& context, QWidget* parent) : ui::EditorTab(context, "TabSheetKlubovi", parent)
{
    editor().setKeyField(QStringLiteral("TimID"));
    editor().setQuery(db::sql::clubList());
    setStatements({{}, {}, db::sql::clubDelete()});

    m_gridSr = makeGrid(QStringLiteral("DBGridKluboviSrpski"), clubColumns(false));
    m_gridEn = makeGrid(QStringLiteral("DBGridKluboviEnglish"), clubColumns(true));
    // The message language decides which layout is shown.
    m_gridSr->setVisible(session().mg_DefaultLanguage == 0);
    m_gridEn->setVisible(session().mg_DefaultLanguage != 0);

    // Crest panel.
    m_crestPanel = new QFrame(this);
    m_crestPanel->setObjectName(QStringLiteral("PanGrb"));
    m_crestPanel->setFrameShape(QFrame::StyledPanel);
    m_crest = new ui::RecordPicture(QStringLiteral("ImageGrb"), &ui::decodeCrest, m_crestPanel);
    m_crest->setFixedSize(130, 130);
    auto* loadCrest = new QPushButton(m_crestPanel);
    loadCrest->setObjectName(QStringLiteral("ButtLoadGrb"));
    setCaption(loadCrest, QStringLiteral("Load Image"), QStringLiteral("Load Image"));
    auto* saveCrest = new QPushButton(m_crestPanel);
    saveCrest->setObjectName(QStringLiteral("ButtSaveGrb"));
    setCaption(saveCrest, QStringLiteral(" Save Sliku"), QStringLiteral("Save Image"));
    auto* crestLayout = new QVBoxLayout(m_crestPanel);
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(new QLabel(QStringLiteral("TimID"), m_crestPanel));
    auto* key = makeKeyLabel(QStringLiteral("TimID"), QStringLiteral("DBTextTimID"));
    idRow->addWidget(key);
    idRow->addStretch(1);
    crestLayout->addLayout(idRow);
    crestLayout->addWidget(m_crest, 0, Qt::AlignHCenter);
    crestLayout->addWidget(loadCrest);
    crestLayout->addWidget(saveCrest);

    // Name, address, contact and rink fields in three columns.
    static const ClubField kFields[] = {
        {"Naziv", "DBEditKlubNaziv", "Naziv", "Name", 150},
        {"SkraceniNaziv", "DBEditKlubSkraceniNaziv", "Skraceni naziv", "Short Name", 60},
        {"Adresa", "DBEditKlubAdresa", "Adresa", "Address", 255},
        {"Mesto", "DBEditKlubMesto", "Mesto", "City", 100},
        {"Drzava", "DBEditKlubDrzava", "Drzava", "Country", 100},
        {"OdgovornoLice", "DBEditKlubOdgovornoLice", "Odgovorno Lice", "Manager", 150},
        {"Telefon", "DBEditKlubTelefon", "Telefon", "Phone", 60},
        {"Faks", "DBEditKlubFaks", "Fax", "Fax", 60},
        {"Hala", "DBEditKlubHala", "Hala", "Ice Ring", 150},
    };
    QFormLayout* forms[3] = {new QFormLayout, new QFormLayout, new QFormLayout};
    for (int i = 0; i < int(std::size(kFields)); ++i) {
        const ClubField& f = kFields[i];
        QLineEdit* edit = makeEdit(QLatin1String(f.field), QLatin1String(f.object));
        edit->setMaxLength(f.maxLength);
        edit->setMinimumWidth(170);
        QFormLayout* form = forms[i < 2 ? 0 : (i < 5 ? 1 : 2)];
        form->addRow(makeLabel(QLatin1String(f.sr), QLatin1String(f.en), edit), edit);
        if (i == 1)
            form->addRow(QString(), makeCheck(QStringLiteral("Aktiv"), QStringLiteral("DBCheckBoxKlubAktiv"),
                                              QStringLiteral("Aktivan"), QStringLiteral("Active")));
    }

    // Leagues the club plays in; items carry the league id and are filled by the lookup service.
    m_leagues = new QListWidget(this);
    m_leagues->setObjectName(QStringLiteral("CheckListLigaKlubovi"));
    m_leagues->setMinimumWidth(150);
    m_leagues->setMaximumHeight(150);
    fields().bindCustom(
        QStringLiteral("IdLiga"), m_leagues,
        [this] {
            QVariantList ids;
            for (int id : tickedLeagues())
                ids << id;
            return QVariant(ids);
        },
        [this](const QVariant& v) {
            m_ticks.clear();
            for (const QVariant& id : v.toList())
                m_ticks.insert(id.toInt());
            applyTicks();
        });
    connect(m_leagues, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int id = item->data(Qt::UserRole).toInt();
        if (item->checkState() == Qt::Checked)
            m_ticks.insert(id);
        else
            m_ticks.remove(id);
        fields().changed(QStringLiteral("IdLiga"));
    });
    auto* leagueBox = new QVBoxLayout;
    leagueBox->addWidget(makeLabel(QStringLiteral("Liga"), QStringLiteral("League"), m_leagues));
    leagueBox->addWidget(m_leagues);
    leagueBox->addStretch(1);

    auto* details = new QHBoxLayout;
    details->addWidget(m_crestPanel);
    for (QFormLayout* f : forms) {
        auto* column = new QVBoxLayout;
        column->addLayout(f);
        column->addStretch(1);
        details->addLayout(column);
    }
    details->addLayout(leagueBox);
    details->addStretch(1);

    QWidget* buttons = makeButtonRow({
        {ui::EditorButton::New, QStringLiteral("ButtKluboviNew"), QStringLiteral("New"), QStringLiteral("New")},
        {ui::EditorButton::Save, QStringLiteral("ButtKluboviSave"), QStringLiteral("Save"), QStringLiteral("Save")},
        {ui::EditorButton::Delete, QStringLiteral("ButtKluboviDelete"), QStringLiteral("Delete"),
         QStringLiteral("Delete")},
        {ui::EditorButton::Cancel, QStringLiteral("ButtKluboviCancel"), QStringLiteral("Cancel"),
         QStringLiteral("Cancel")},
        {ui::EditorButton::Refresh, QStringLiteral("ButtKluboviRefresh"), QStringLiteral("Refresh"),
         QStringLiteral("Refresh")},
    });
    ui::Navigator* nav = makeNavigator(QStringLiteral("DBNavigatorKlubovi"),
                                       {ui::NavAction::Insert, ui::NavAction::Delete, ui::NavAction::Cancel,
                                        ui::NavAction::Refresh});
    nav->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_gridSr, 1);
    layout->addWidget(m_gridEn, 1);
    layout->addLayout(details);
    layout->addWidget(buttons);
    layout->addWidget(nav);

    connect(loadCrest, &QPushButton::clicked, this, [this] {
        m_crest->choose(ctx().prompter, QStringLiteral("Load Image"), QStringLiteral("PNG Image (*.png)"));
    });
    connect(saveCrest, &QPushButton::clicked, this,
            [this] { ui::storePicture(ctx(), *m_crest, db::sql::clubCrestStore(), editor().shownKey()); });

    connect(&editor(), &ui::RecordEditor::rowShown, this, &ClubsTab::showClub);
    // Club lists of the other tabs follow deletes, cancels and refreshes; a save alone does not reload them.
    connect(&editor(), &ui::Recordset::acted, this, [this](ui::NavAction a, bool) {
        if (a == ui::NavAction::Delete || a == ui::NavAction::Cancel || a == ui::NavAction::Refresh)
            reportFailure(ctx().lookups.refill(ui::LookupSource::Clubs));
    });
    // A refill of the leagues rebuilds the check list unticked: show the club's ticks again.
    connect(&context.lookups, &ui::Lookups::refilled, this, [this](ui::LookupSource s) {
        if (s == ui::LookupSource::Leagues)
            applyTicks();
    });
    context.lookups.adopt(this);
    m_crestPanel->hide();
}

QString ClubsTab::caption() const
{
    return session().ui(QStringLiteral("Klubovi"), QStringLiteral("Teams"));
}

void ClubsTab::onShow()
{
    if (!editor().editing())
        reportFailure(editor().reload());
}

void ClubsTab::presetNew()
{
    m_crestPanel->hide();
    fields().setValue(QStringLiteral("Aktiv"), true);
}

QList<int> ClubsTab::tickedLeagues() const
{
    QList<int> ids;
    for (int i = 0; i < m_leagues->count(); ++i)
        if (m_leagues->item(i)->checkState() == Qt::Checked)
            ids << m_leagues->item(i)->data(Qt::UserRole).toInt();
    return ids;
}

void ClubsTab::applyTicks()
{
    const QSignalBlocker block(m_leagues);
    for (int i = 0; i < m_leagues->count(); ++i) {
        QListWidgetItem* item = m_leagues->item(i);
        item->setCheckState(m_ticks.contains(item->data(Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked);
    }
}

void ClubsTab::showClub(int row)
{
    m_crestPanel->setVisible(row >= 0);
    if (row < 0) {
        m_crest->showNoImage();
        return;
    }
    const QVariant id = editor().currentKey();
    const db::Result crest = ctx().db.run(db::sql::clubCrest(), {{QStringLiteral("Id"), id}});
    m_crest->showBytes(crest ? crest.rows.first(QStringLiteral("grb")) : QVariant());
    const db::Result links = ctx().db.run(db::sql::clubLinks(), {{QStringLiteral("Id"), id}});
    if (!reportFailure(crest) || !reportFailure(links))
        return;
    m_ticks.clear();
    for (int r = 0; r < links.rows.rowCount(); ++r)
        m_ticks.insert(links.rows.value(r, QStringLiteral("IdLiga")).toInt());
    applyTicks();
}

db::Result ClubsTab::insertRecord()
{
    return writeClub(true, {});
}

db::Result ClubsTab::updateRecord(const QVariant& key)
{
    return writeClub(false, key);
}

db::Result ClubsTab::writeClub(bool isNew, const QVariant& key)
{
    // The club row and its league links are saved together or not at all.
    db::Transaction tx = ctx().db.transaction();
    if (!tx.started())
        return db::Result::failure(tx.error());
    db::Params p;
    for (const char* f : {"Naziv", "SkraceniNaziv", "Adresa", "Mesto", "Drzava", "OdgovornoLice", "Telefon", "Faks",
                          "Hala"})
        p.insert(QLatin1String(f), fields().text(QLatin1String(f)));
    p.insert(QStringLiteral("Aktiv"), fields().value(QStringLiteral("Aktiv")).toBool());
    if (isNew)
        p.insert(QStringLiteral("Aktivan"), QVariant());
    else
        p.insert(QStringLiteral("Old_Id"), key);
    db::Result club = ctx().db.run(isNew ? db::sql::clubInsert() : db::sql::clubUpdate(), p);
    if (!club)
        return club;
    // The id the insert returns, so a club added meanwhile by another workstation is never taken for ours.
    const QVariant id = isNew ? club.lastInsertId : key;
    if (const db::Result r = ctx().db.run(db::sql::clubLinksDelete(), {{QStringLiteral("IdTim"), id}}); !r)
        return r;
    for (int league : tickedLeagues())
        if (const db::Result r = ctx().db.run(db::sql::clubLinkInsert(),
                                              {{QStringLiteral("IdTim"), id}, {QStringLiteral("IdLiga"), league}});
            !r)
            return r;
    if (db::Result c = tx.commit(); !c)
        return c;
    club.lastInsertId = id;
    return club;
}

} // namespace dz
