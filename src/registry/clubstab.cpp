/*
 * Runs the clubs registry tab on top of the shared editor tab. It sets the list query, key, delete
 * statement and change guard over `timovi`, and shows the list in one of two grids, Serbian or
 * English titles, chosen by the session language. Below the grid sit the crest panel, nine text
 * fields in three columns, the Aktiv check box and the league check list. When a row is shown,
 * `showClub` reads the club's league links, ticks them and remembers their ids. `relatedChanged`
 * compares those ids with a locked reread, and `writeClub` writes the club row and then replaces
 * its links.
 */
#include "registry/clubstab.h"

#include "db/registrystatements.h"
#include "ui/images.h"
#include "ui/picturegroup.h"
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
// The two layouts of the list: Serbian titles are the column names.
struct ClubColumn {
    const char* field;
    const char* english;
};
// The grid shows these columns in this order, after TimID.
const ClubColumn kColumns[] = {
    {"Naziv", "Name"},         {"SkraceniNaziv", "Short Name"}, {"Adresa", "Address"}, {"PostanskiBroj", "ZIP code"},
    {"Mesto", "City"},         {"Drzava", "Country"},           {"Hala", "Ice Ring"},  {"OdgovornoLice", "Manager"},
    {"Telefon", "Phone"},      {"Faks", "Fax"},                 {"Aktiv", "Active"},
};

// Each title is the English text or the field name itself. For example, PostanskiBroj is titled
// "ZIP code" in English and "PostanskiBroj" in Serbian. Only Aktiv is a check column, 50 wide.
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

// Text fields of the detail area in their three columns: field, object name, caption, maximum length.
struct ClubField {
    const char* field;
    const char* object;
    const char* caption;
    int maxLength;
    // Index into the three form columns built in the constructor, so it must be 0, 1 or 2.
    int column;
};
const ClubField kFields[] = {
    {"Naziv", "DBEditKlubNaziv", QT_TRANSLATE_NOOP("dz::ClubsTab", "Naziv"), 150, 0},
    {"SkraceniNaziv", "DBEditKlubSkraceniNaziv", QT_TRANSLATE_NOOP("dz::ClubsTab", "Skraceni naziv"), 60, 0},
    {"Adresa", "DBEditKlubAdresa", QT_TRANSLATE_NOOP("dz::ClubsTab", "Adresa"), 255, 1},
    {"Mesto", "DBEditKlubMesto", QT_TRANSLATE_NOOP("dz::ClubsTab", "Mesto"), 100, 1},
    {"Drzava", "DBEditKlubDrzava", QT_TRANSLATE_NOOP("dz::ClubsTab", "Drzava"), 100, 1},
    {"OdgovornoLice", "DBEditKlubOdgovornoLice", QT_TRANSLATE_NOOP("dz::ClubsTab", "Odgovorno Lice"), 150, 2},
    {"Telefon", "DBEditKlubTelefon", QT_TRANSLATE_NOOP("dz::ClubsTab", "Telefon"), 60, 2},
    {"Faks", "DBEditKlubFaks", QT_TRANSLATE_NOOP("dz::ClubsTab", "Fax"), 60, 2},
    {"Hala", "DBEditKlubHala", QT_TRANSLATE_NOOP("dz::ClubsTab", "Hala"), 150, 2},
};

// The club columns handed to the change guard: the nine text fields plus Aktiv.
const QStringList kClubColumns{QStringLiteral("Naziv"),        QStringLiteral("SkraceniNaziv"), QStringLiteral("Adresa"),
                               QStringLiteral("Mesto"),        QStringLiteral("Drzava"),        QStringLiteral("OdgovornoLice"),
                               QStringLiteral("Telefon"),      QStringLiteral("Faks"),          QStringLiteral("Hala"),
                               QStringLiteral("Aktiv")};

// Collects each row's IdLiga and sorts them, so two reads compare equal whatever their row order.
// For example, rows 7 and 3 give [3, 7]; duplicates are kept.
QList<int> linkIds(const db::Rows& rows)
{
    QList<int> ids;
    for (int r = 0; r < rows.rowCount(); ++r)
        ids << rows.value(r, QStringLiteral("IdLiga")).toInt();
    std::sort(ids.begin(), ids.end());
    return ids;
}
} // namespace

ClubsTab::ClubsTab(ui::Context& context, QWidget* parent) : ui::EditorTab(context, "TabSheetKlubovi", parent)
{
    editor().setKeyField(QStringLiteral("TimID"));
    editor().setQuery(db::sql::clubList());
    // Only the delete statement is set; the club row and its links are written by `writeClub`.
    setStatements({{}, {}, db::sql::clubDelete()});
    setGuard(QStringLiteral("timovi"), QStringLiteral("TimID"), kClubColumns);

    m_gridSr = makeGrid(QStringLiteral("DBGridKluboviSrpski"), clubColumns(false));
    m_gridEn = makeGrid(QStringLiteral("DBGridKluboviEnglish"), clubColumns(true));
    // The message language decides which layout is shown.
    m_gridSr->setVisible(session().mg_DefaultLanguage == 0);
    m_gridEn->setVisible(session().mg_DefaultLanguage != 0);

    // Crest panel: the key, the crest and its two buttons.
    m_crestPanel = new QFrame(this);
    m_crestPanel->setObjectName(QStringLiteral("PanGrb"));
    m_crestPanel->setFrameShape(QFrame::StyledPanel);
    ui::PictureSpec crest;
    crest.image = QStringLiteral("ImageGrb");
    crest.load = QStringLiteral("ButtLoadGrb");
    crest.save = QStringLiteral("ButtSaveGrb");
    crest.decoder = &ui::decodeCrest;
    crest.filter = QStringLiteral("PNG Image (*.png)");
    crest.readSql = db::sql::clubCrest();
    crest.storeSql = db::sql::clubCrestStore();
    // The crest is shown at 130 by 130.
    crest.size = QSize(130, 130);
    m_crest = makePicture(crest, QStringLiteral("Naziv"));
    setCaption(m_crest->loadButton(), QT_TR_NOOP("Load Image"));
    setCaption(m_crest->saveButton(), QT_TR_NOOP(" Save Sliku"));
    auto* crestLayout = new QVBoxLayout(m_crestPanel);
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(new QLabel(QStringLiteral("TimID"), m_crestPanel));
    idRow->addWidget(makeKeyLabel(QStringLiteral("TimID"), QStringLiteral("DBTextTimID")));
    idRow->addStretch(1);
    crestLayout->addLayout(idRow);
    crestLayout->addWidget(m_crest);

    // Name, address, contact and rink fields in three columns; the name is required.
    QFormLayout* forms[3] = {new QFormLayout, new QFormLayout, new QFormLayout};
    for (const ClubField& f : kFields) {
        const QString field = QLatin1String(f.field);
        QLineEdit* edit = makeEdit(field, QLatin1String(f.object), f.caption, f.maxLength);
        edit->setMinimumWidth(170);
        forms[f.column]->addRow(labelOf(field), edit);
        // The Aktiv check box goes right after the short-name row in the first column.
        if (field == QLatin1String("SkraceniNaziv"))
            forms[0]->addRow(QString(),
                             makeCheck(QStringLiteral("Aktiv"), QStringLiteral("DBCheckBoxKlubAktiv"), QT_TR_NOOP("Aktivan")));
    }
    // A club cannot be written without a name.
    fields().setRequired(QStringLiteral("Naziv"));

    // Leagues the club plays in; the lookup service fills the items, the binding keeps the ticks.
    m_leagues = makeCheckList(QStringLiteral("IdLiga"), QStringLiteral("CheckListLigaKlubovi"), QT_TR_NOOP("Liga"));
    m_leagues->setMinimumWidth(150);
    m_leagues->setMaximumHeight(150);
    auto* leagueBox = new QVBoxLayout;
    leagueBox->addWidget(labelOf(QStringLiteral("IdLiga")));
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

    QWidget* buttons = makeButtonRow(QStringLiteral("ButtKlubovi"), {ui::EditorButton::New, ui::EditorButton::Save,
                                                                     ui::EditorButton::Delete, ui::EditorButton::Cancel,
                                                                     ui::EditorButton::Refresh});
    // The navigator is built and then hidden; the button row above is what the user works with.
    makeNavigator(QStringLiteral("DBNavigatorKlubovi"), {ui::NavAction::Insert, ui::NavAction::Delete,
                                                         ui::NavAction::Cancel, ui::NavAction::Refresh})
        ->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_gridSr, 1);
    layout->addWidget(m_gridEn, 1);
    layout->addLayout(details);
    layout->addWidget(buttons);
    layout->addWidget(navigator());

    // Each row shown, or cleared, reloads the league ticks and the crest panel.
    connect(&editor(), &ui::RecordEditor::rowShown, this, &ClubsTab::showClub);
    // Club lists of the other tabs follow deletes, cancels and refreshes; a save alone does not reload them.
    refillAfter({ui::NavAction::Delete, ui::NavAction::Cancel, ui::NavAction::Refresh}, ui::LookupSource::Clubs);
    context.lookups.adopt(this);
    // Stays hidden until `showClub` shows an existing club.
    m_crestPanel->hide();
}

ui::RecordPicture* ClubsTab::crest() const
{
    return m_crest->picture();
}

QString ClubsTab::caption() const
{
    return tr("Klubovi");
}

// A new club has no key yet, so the crest panel is hidden. The save is unblocked, and Aktiv is
// ticked by default.
void ClubsTab::presetNew()
{
    m_crestPanel->hide();
    editor().unblockSave();
    fields().setValue(QStringLiteral("Aktiv"), true);
}

void ClubsTab::showClub(int row)
{
    // The fields were just cleared or loaded from the row (the crest group reads the crest); the
    // league ticks follow.
    m_crestPanel->setVisible(row >= 0);
    // Cleared first, so a failed read leaves no ids from the previous club.
    m_linksRead.clear();
    // A save blocked after a failed read lasts only until another row is shown, as the message
    // says.
    editor().unblockSave();
    // With no row there is nothing to tick; the fields were already cleared.
    if (row < 0)
        return;
    const QVariant id = editor().currentKey();
    const db::Result links = ctx().db.run(db::sql::clubLinks(), {{QStringLiteral("Id"), id}});
    if (!links) {
        // Saving now would write the empty ticks as the club's leagues.
        editor().blockSave(session().msg(
            QStringLiteral("Lige kluba nisu ucitane; klub se ne moze sacuvati dok se ponovo ne izabere.\r\n") + links.error,
            QStringLiteral("The club's leagues could not be read; the club cannot be saved until it is selected again.\r\n") +
                links.error));
        reportFailure(links);
        return;
    }
    // These sorted ids are what `relatedChanged` compares with later.
    m_linksRead = linkIds(links.rows);
    QVariantList ticks;
    for (int league : m_linksRead)
        ticks << league;
    fields().loadValue(QStringLiteral("IdLiga"), ticks);
}

db::Result ClubsTab::insertRecord()
{
    return writeClub(true, {});
}

db::Result ClubsTab::updateRecord(const QVariant& key)
{
    return writeClub(false, key);
}

// Rereads the club's links with FOR UPDATE, which locks them for the rest of the transaction.
// `changed` is true when the sorted ids differ from those last read: read [3, 7] but now [3, 7, 9]
// gives true. On a failed read, `changed` is left untouched and the error is returned.
db::Result ClubsTab::relatedChanged(const QVariant& key, bool& changed)
{
    db::Result r = ctx().db.run(db::sql::clubLinks() + QStringLiteral(" FOR UPDATE"), {{QStringLiteral("Id"), key}});
    if (r) {
        const QList<int> stored = linkIds(r.rows);
        changed = stored != m_linksRead;
        m_linksRead = stored; // told once: saving again overwrites them knowingly
    }
    return r;
}

db::Result ClubsTab::writeClub(bool isNew, const QVariant& key)
{
    // Runs inside the editor's transaction: the club row and its league links together or not at all.
    db::Params p;
    for (const ClubField& f : kFields)
        p.insert(QLatin1String(f.field), fields().text(QLatin1String(f.field)));
    // The flag comes from the check box; the text fields above are read as text.
    p.insert(QStringLiteral("Aktiv"), fields().value(QStringLiteral("Aktiv")).toBool());
    // An insert also takes Aktivan, passed as NULL; an update takes the key as Old_Id.
    if (isNew)
        p.insert(QStringLiteral("Aktivan"), QVariant());
    else
        p.insert(QStringLiteral("Old_Id"), key);
    db::Result club = ctx().db.run(isNew ? db::sql::clubInsert() : db::sql::clubUpdate(), p);
    // A failed club write returns at once, before any link is touched.
    if (!club)
        return club;
    // The id the insert returns, so a club added meanwhile by another workstation is never taken for ours.
    const QVariant id = isNew ? club.lastInsertId : key;
    // All links of the club are deleted, and one is inserted per ticked league. The first failure
    // returns its result with the rest left undone.
    if (const db::Result r = ctx().db.run(db::sql::clubLinksDelete(), {{QStringLiteral("IdTim"), id}}); !r)
        return r;
    for (const QVariant& league : fields().value(QStringLiteral("IdLiga")).toList())
        if (const db::Result r = ctx().db.run(db::sql::clubLinkInsert(),
                                              {{QStringLiteral("IdTim"), id}, {QStringLiteral("IdLiga"), league}});
            !r)
            return r;
    // Both inserts and updates hand back the club's key in `lastInsertId`.
    club.lastInsertId = id;
    return club;
}

} // namespace dz
