/*
 * A player's sub-tab page for medical examinations of the current season: a RecordTable grid over
 * lekarskipregledi beside a form for entering, modifying and deleting one examination. setPlayer
 * stores the player shown, load rereads that player's list for the session's season and fills the
 * form from the row found, and later row changes refill it through loadRow unless m_quiet is
 * nonzero. The counter m_loading marks dates set by code so the pickers' dateChanged handlers skip
 * their work. enter inserts from values(), modify updates the current row through modifyRow, and a
 * successful insert or grid Post ends in afterWrite with the row's key.
 */
#include "players/medicalpage.h"

#include "core/medicaldates.h"
#include "db/registrationstatements.h"
#include "ui/recordtable.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace dz {

namespace {
// Table columns handed to modifyRow together with the table and key; these are the examination
// columns values() writes, apart from the player, season and change fields.
const QStringList kGuarded{QStringLiteral("Datum"), QStringLiteral("Sposoban"), QStringLiteral("Napomena"),
                           QStringLiteral("VaziOd"), QStringLiteral("VaziDo")};
// Indices into the grid's columns list: Ime 0, Prezime 1, Sposoban 2, VaziOd 3, VaziDo 4; they
// must follow that list if it changes.
constexpr int kFromColumn = 3;
constexpr int kUntilColumn = 4;
} // namespace

MedicalPage::MedicalPage(ui::Context& ctx, QWidget* parent) : SubTabPage(ctx, parent)
{
    setObjectName(QStringLiteral("GroupBoxUnosLekarskog"));
    m_captions.add(this, QT_TR_NOOP("Unos i Prepravka Lekarskog Pregleda"));

    m_table = new ui::RecordTable(ctx, this);
    m_table->setTable(QStringLiteral("lekarskipregledi"), QStringLiteral("LekarskiPregledID"),
                      {QStringLiteral("VaziOd"), QStringLiteral("VaziDo")});
    const QList<QPair<QString, Lng::Text>> columns{
        {QStringLiteral("Ime"), Lng::Ime},       {QStringLiteral("Prezime"), Lng::Prezime},
        {QStringLiteral("Sposoban"), Lng::Sposoban}, {QStringLiteral("VaziOd"), Lng::VaziOd},
        {QStringLiteral("VaziDo"), Lng::VaziDo}, {QStringLiteral("Napomena"), Lng::Napomena},
    };
    m_grid = subtab::makeGrid(*m_table, m_captions, QStringLiteral("DBGridLekarski"), columns,
                              {QStringLiteral("Sposoban")});
    // One delegate, owned by the grid, serves both date columns.
    auto* dates = new subtab::DateCellDelegate(m_grid);
    m_grid->setItemDelegateForColumn(kFromColumn, dates);
    m_grid->setItemDelegateForColumn(kUntilColumn, dates);

    m_id = readOnlyLabel(QStringLiteral("LabLekarskiID"));
    m_playerId = readOnlyLabel(QStringLiteral("LabLekIgracID"));
    m_ime = readOnlyLabel(QStringLiteral("LabLekIme"));
    m_prezime = readOnlyLabel(QStringLiteral("LabLekPrezime"));
    m_from = subtab::makePicker(this, QStringLiteral("DateVaziOd"));
    m_until = subtab::makePicker(this, QStringLiteral("DateVaziDo"));
    m_remark = new QLineEdit(this);
    m_remark->setObjectName(QStringLiteral("ENapomenaLekarski"));
    m_fit = new QCheckBox(this);
    m_fit->setObjectName(QStringLiteral("CheckBoxSposoban"));
    m_enter = new QPushButton(this);
    m_enter->setObjectName(QStringLiteral("ButtUnosLekarski"));
    m_modify = new QPushButton(this);
    m_modify->setObjectName(QStringLiteral("ButtPrepravkaLekarski"));
    m_delete = new QPushButton(this);
    m_delete->setObjectName(QStringLiteral("ButtBrisiLekarski"));
    m_lastMedical = readOnlyLabel(QStringLiteral("LabLekIzmenaLekarski"));
    m_lastStatus = readOnlyLabel(QStringLiteral("LabLekIzmenaStatus"));
    m_captions.add(m_fit, QT_TR_NOOP("Sposoban"));
    m_captions.add(m_enter, QT_TR_NOOP("Unos"));
    m_captions.add(m_modify, QT_TR_NOOP("Prepravka"));
    m_captions.add(m_delete, QT_TR_NOOP("Brisi"));

    auto* form = new QGridLayout(this);
    const QPair<QWidget*, const char*> rows[] = {
        {m_id, QT_TR_NOOP("Lekarski ID")},
        {m_playerId, QT_TR_NOOP("Igrac ID")},
        {m_ime, QT_TR_NOOP("Ime Igraca")},
        {m_prezime, QT_TR_NOOP("Prezime Igraca")},
        {m_from, QT_TR_NOOP("Vazi Od")},
        {m_until, QT_TR_NOOP("VaziDo")},
        {m_remark, QT_TR_NOOP("Napomena")},
        {m_lastMedical, QT_TR_NOOP("Zadnja Izmena Lekarski")},
        {m_lastStatus, QT_TR_NOOP("Zadnja Izmena Status")},
    };
    // Grid row counter; after the remark row two more rows are inserted, so the remark sits on row
    // 6, the fit box on 7, the buttons on 8 and the last-change labels on 9 and 10.
    int line = 0;
    for (const auto& [field, caption] : rows) {
        auto* label = new QLabel(this);
        // The label's name prefixes the field's name, e.g. LabLekarskiID gives LabLabLekarskiID.
        label->setObjectName(QStringLiteral("Lab") + field->objectName());
        label->setBuddy(field);
        m_captions.add(label, caption);
        form->addWidget(label, line, 0);
        form->addWidget(field, line++, 1);
        if (field == m_remark) {
            form->addWidget(m_fit, line++, 1);
            auto* buttons = new QHBoxLayout;
            buttons->addWidget(m_enter);
            buttons->addWidget(m_modify);
            buttons->addWidget(m_delete);
            form->addLayout(buttons, line++, 0, 1, 2);
        }
    }
    // Both stay off until loadRow shows a row that exists.
    m_modify->setEnabled(false);
    m_delete->setEnabled(false);

    // Picking a from date sets the until date to medical::validUntil(from) and checks fit; raising
    // m_loading makes the until handler skip the date set here, and the early return skips dates
    // set by loadRow.
    connect(m_from, &QDateEdit::dateChanged, this, [this](const QDate& from) {
        if (m_loading > 0)
            return;
        ++m_loading;
        subtab::setBlank(m_from, false);
        subtab::setBlank(m_until, false);
        m_until->setDate(medical::validUntil(from));
        m_fit->setChecked(true);
        --m_loading;
    });
    // An until date chosen by hand only marks both pickers as set; the from date is not
    // recomputed.
    connect(m_until, &QDateEdit::dateChanged, this, [this] {
        if (m_loading > 0)
            return;
        subtab::setBlank(m_from, false);
        subtab::setBlank(m_until, false);
    });
    connect(m_enter, &QPushButton::clicked, this, &MedicalPage::enter);
    connect(m_modify, &QPushButton::clicked, this, &MedicalPage::modify);
    connect(m_delete, &QPushButton::clicked, this, &MedicalPage::remove);
    // Selecting another grid row refills the form unless m_quiet is raised.
    connect(m_table, &ui::Recordset::currentChanged, this, [this] {
        if (m_quiet == 0)
            loadRow(m_table->currentRow());
    });
    // Leaving a date column writes the row edited in place.
    postWhenLeaving(kFromColumn, kUntilColumn);
    // A row edited in the grid and posted successfully goes through the same afterWrite as enter,
    // keyed by the current row.
    connect(m_table, &ui::Recordset::acted, this, [this](ui::NavAction action, bool ok) {
        if (ok && action == ui::NavAction::Post)
            afterWrite(m_table->currentKey());
    });
}

void MedicalPage::changeEvent(QEvent* e)
{
    // Captions are reapplied before the base class handles the event.
    if (e->type() == QEvent::LanguageChange)
        m_captions.apply();
    SubTabPage::changeEvent(e);
}

void MedicalPage::setPlayer(const PanelPlayer& player)
{
    m_player = player;
    // A player id of zero or less shows an empty label.
    m_playerId->setText(player.id > 0 ? QString::number(player.id) : QString());
    m_ime->setText(player.ime);
    m_prezime->setText(player.prezime);
    m_lastMedical->setText(player.lastMedical);
    m_lastStatus->setText(player.lastStatus);
}

// Leaves the form with no row selected: both pickers blank, fit checked as the default for a new
// examination.
void MedicalPage::reset()
{
    m_modify->setEnabled(false);
    m_delete->setEnabled(false);
    m_id->clear();
    subtab::setBlank(m_from, true);
    subtab::setBlank(m_until, true);
    m_fit->setChecked(true);
}

int MedicalPage::load(int igracId)
{
    reset();
    // readList gets the list statement with the player id and the session's season filled in, and
    // returns the row to show or a negative number when there is none.
    const int row = readList(igracId,
                             db::sql::withNumbers(db::sql::medicalList(), {{QStringLiteral("Id"), igracId},
                                                                           {QStringLiteral("SezonaID"), m_ctx.session.mg_SezonaID}}),
                             QStringLiteral("LekarskiPregledID"));
    // With no row found the page reports 0 examinations; otherwise it reports the grid's row
    // count.
    if (row < 0)
        return 0;
    loadRow(row);
    return m_table->model()->rowCount();
}

void MedicalPage::loadRow(int row)
{
    const ui::EditRowsModel* model = m_table->model();
    // A row outside the model, such as -1 for an empty list, disables modify and delete and clears
    // the id but leaves the pickers as they were.
    if (row < 0 || row >= model->rowCount()) {
        m_modify->setEnabled(false);
        m_delete->setEnabled(false);
        m_id->clear();
        return;
    }
    // Raised for the whole fill, so the setDate calls below neither recompute the until date nor
    // check fit.
    ++m_loading;
    m_modify->setEnabled(true);
    m_delete->setEnabled(true);
    m_id->setText(model->value(row, QStringLiteral("LekarskiPregledID")).toString());
    subtab::setBlank(m_from, false);
    subtab::setBlank(m_until, false);
    m_fit->setChecked(model->value(row, QStringLiteral("Sposoban")).toBool());
    // An empty date leaves the picker's date as it was.
    if (const QDate d = model->value(row, QStringLiteral("VaziOd")).toDate(); d.isValid())
        m_from->setDate(d);
    if (const QDate d = model->value(row, QStringLiteral("VaziDo")).toDate(); d.isValid())
        m_until->setDate(d);
    --m_loading;
}

db::Params MedicalPage::values() const
{
    // Datum and IzmenaDatum both take today's date, and the fit flag is stored as 0 or 1.
    return {
        {QStringLiteral("IgracID"), m_player.id},
        {QStringLiteral("Datum"), QDate::currentDate()},
        {QStringLiteral("Sposoban"), int(m_fit->isChecked())},
        {QStringLiteral("Napomena"), subtab::text(m_remark->text())},
        {QStringLiteral("VaziOd"), m_from->date()},
        {QStringLiteral("VaziDo"), m_until->date()},
        {QStringLiteral("IzmenaKorID"), m_ctx.session.mg_userid},
        {QStringLiteral("SezonaID"), m_ctx.session.mg_SezonaID},
        {QStringLiteral("IzmenaDatum"), QDate::currentDate()},
    };
}

bool MedicalPage::enter()
{
    // Dates the user never saw are not stored.
    if (subtab::isBlank(m_from) || subtab::isBlank(m_until)) {
        // session.msg picks the text of the session's language from the two given.
        m_ctx.prompter.warning(m_ctx.session.msg(QStringLiteral("Izaberite datume Vazi Od i Vazi Do"),
                                                 QStringLiteral("Pick the Valid from and Valid until dates")));
        m_from->setFocus();
        return false;
    }
    // Without a player the insert is skipped and no message is shown.
    if (m_player.id <= 0)
        return false;
    const db::Params p = values();
    db::Result stored;
    // subtab::write runs the insert and reports the outcome; on Reread the list is reread, and
    // every outcome but Written returns false.
    const auto outcome = subtab::write(
        m_ctx, nullptr, {}, {}, [&] { return m_ctx.db.run(db::sql::medicalInsert(), p); }, &stored);
    if (outcome == subtab::Outcome::Reread)
        reread();
    if (outcome != subtab::Outcome::Written)
        return false;
    // The key of the new row goes to afterWrite, as the grid's Post handler passes the current
    // key.
    afterWrite(stored.lastInsertId);
    return true;
}

bool MedicalPage::modify()
{
    // Modify works on the grid's current row; with none selected it returns false.
    const int row = m_table->currentRow();
    if (row < 0 || row >= m_table->model()->rowCount())
        return false;
    // modifyRow gets the table, key and guarded columns along with freshly gathered values and the
    // update statement.
    return modifyRow(row, {QStringLiteral("lekarskipregledi"), QStringLiteral("LekarskiPregledID"), kGuarded}, values(),
                     db::sql::medicalUpdate());
}




} // namespace dz
