/*
 * Runs the transfers sub-tab. It keeps an editable list of the chosen player's transfers, with a
 * date picker over the two period columns, and an entry panel below it. `load` reads the list and
 * `loadRow` copies a row's id, direction and dates into the panel; `m_loading` keeps the date
 * handlers from reacting to those loads. Picking a start date fills the end date from
 * `medical::validUntil`. Enter opens the shared dialog, whose OK runs `store`: it inserts one row
 * from the panel and the dialog, and then `afterWrite` rereads the lists.
 */
#include "players/transferpage.h"

#include "core/medicaldates.h"
#include "db/registrationstatements.h"
#include "players/transferdialog.h"
#include "ui/recordset.h"
#include "ui/recordtable.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace dz {

namespace {
// Positions in the grid's column list: Ime 0, Prezime 1, OdlazniTransfer 2, Klub 3, TransfOd 4,
// TransfDo 5.
constexpr int kFromColumn = 4;
constexpr int kUntilColumn = 5;
} // namespace

TransferPage::TransferPage(ui::Context& ctx, TransferDialog& dialog, QWidget* parent)
    : SubTabPage(ctx, parent), m_dialog(dialog)
{
    setObjectName(QStringLiteral("GroupBoxUnosTransfera"));
    m_captions.add(this, QT_TR_NOOP("Unos i Prepravka Transfera Igraca"));

    m_table = new ui::RecordTable(ctx, this);
    m_table->setTable(QStringLiteral("transferigraca"), QStringLiteral("TransferID"),
                      {QStringLiteral("Klub"), QStringLiteral("TransfOd"), QStringLiteral("TransfDo"),
                       QStringLiteral("Napomena")});
    const QList<QPair<QString, Lng::Text>> columns{
        {QStringLiteral("Ime"), Lng::Ime},
        {QStringLiteral("Prezime"), Lng::Prezime},
        {QStringLiteral("OdlazniTransfer"), Lng::OdlazniTransfer},
        {QStringLiteral("Klub"), Lng::Klub},
        {QStringLiteral("TransfOd"), Lng::VaziOd},
        {QStringLiteral("TransfDo"), Lng::VaziDo},
        {QStringLiteral("Napomena"), Lng::Napomena},
    };
    // OdlazniTransfer is listed as a flag, so it shows as a check box.
    m_grid = subtab::makeGrid(*m_table, m_captions, QStringLiteral("DBGridTransfer"), columns,
                              {QStringLiteral("OdlazniTransfer")});
    // One delegate, owned by the grid, serves both date columns.
    auto* dates = new subtab::DateCellDelegate(m_grid);
    m_grid->setItemDelegateForColumn(kFromColumn, dates);
    m_grid->setItemDelegateForColumn(kUntilColumn, dates);
    // The navigator has no Insert action, so new transfers come from Enter and the dialog.
    m_navigator = new ui::Navigator(QStringLiteral("DBNavigatorTransfer"),
                                    {ui::NavAction::Delete, ui::NavAction::Post, ui::NavAction::Cancel,
                                     ui::NavAction::Refresh});
    m_navigator->setRecordset(m_table);

    m_id = readOnlyLabel(QStringLiteral("LabTransferID"));
    m_playerId = readOnlyLabel(QStringLiteral("LabTrIgracID"));
    m_ime = readOnlyLabel(QStringLiteral("LabTrIme"));
    m_prezime = readOnlyLabel(QStringLiteral("LabTrPrezime"));
    m_from = subtab::makePicker(this, QStringLiteral("DateTransfOd"));
    m_until = subtab::makePicker(this, QStringLiteral("DateTransfDo"));
    m_remark = new QLineEdit(this);
    m_remark->setObjectName(QStringLiteral("ENapomenaTransfer"));
    m_outgoing = new QCheckBox(this);
    m_outgoing->setObjectName(QStringLiteral("CheckBoxOdlazniTransfer"));
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("LabTransferHint"));
    // Green matches what `setDirection(false)` sets for an unchecked box.
    m_hint->setStyleSheet(QStringLiteral("color: #008000"));
    m_enter = new QPushButton(this);
    m_enter->setObjectName(QStringLiteral("ButtUnosTransfer"));
    m_captions.add(m_outgoing, QT_TR_NOOP("Odlazni Transfer?"));
    m_captions.add(m_hint, QT_TR_NOOP("------------- Igrac  moze da igra u ALDA Ligi  od - do ------------- "));
    m_captions.add(m_enter, QT_TR_NOOP("Unos"));

    auto* form = new QGridLayout(this);
    const QPair<QWidget*, const char*> rows[] = {
        {m_id, QT_TR_NOOP("Transfer ID")},       {m_playerId, QT_TR_NOOP("Igrac ID")},
        {m_ime, QT_TR_NOOP("Ime Igraca")},       {m_prezime, QT_TR_NOOP("Prezime Igraca")},
        {m_from, QT_TR_NOOP("Vazi Od")},         {m_until, QT_TR_NOOP("VaziDo")},
        {m_remark, QT_TR_NOOP("Napomena")},
    };
    int line = 0;
    for (const auto& [field, caption] : rows) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Lab") + field->objectName());
        label->setBuddy(field);
        m_captions.add(label, caption);
        form->addWidget(label, line, 0);
        form->addWidget(field, line++, 1);
    }
    form->addWidget(m_outgoing, line++, 1);
    form->addWidget(m_hint, line++, 0, 1, 2);
    form->addWidget(m_enter, line++, 0, 1, 2);

    connect(m_outgoing, &QCheckBox::toggled, this, &TransferPage::setDirection);
    // Skipped while a row is loading, so a stored end date is not replaced. Otherwise both pickers
    // are made visible and the end date follows the new start date; `m_loading` is raised so the
    // end picker's handler stays quiet meanwhile.
    connect(m_from, &QDateEdit::dateChanged, this, [this](const QDate& from) {
        if (m_loading > 0)
            return;
        ++m_loading;
        subtab::setBlank(m_from, false);
        subtab::setBlank(m_until, false);
        m_until->setDate(medical::validUntil(from));
        --m_loading;
    });
    // A date picked by hand makes both pickers show their dates again.
    connect(m_until, &QDateEdit::dateChanged, this, [this] {
        if (m_loading > 0)
            return;
        subtab::setBlank(m_from, false);
        subtab::setBlank(m_until, false);
    });
    connect(m_enter, &QPushButton::clicked, this, &TransferPage::enter);
    // `m_quiet` counts the page's own moves of the list; only moves made by the user reload the
    // panel here.
    connect(m_table, &ui::Recordset::currentChanged, this, [this] {
        if (m_quiet == 0)
            loadRow(m_table->currentRow());
    });
    // Leaving either date column posts the row edited in place.
    postWhenLeaving(kFromColumn, kUntilColumn);
    // After a successful Post or Delete from the navigator, the lists are read again on the
    // current key, and the other sub-tabs are told through `written`.
    connect(m_table, &ui::Recordset::acted, this, [this](ui::NavAction action, bool ok) {
        if (ok && (action == ui::NavAction::Post || action == ui::NavAction::Delete))
            afterWrite(m_table->currentKey());
    });
}

void TransferPage::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) {
        m_captions.apply();
        // `apply` also sets the hint from its caption, so the direction text and colour must be
        // set again after it.
        setDirection(m_outgoing->isChecked());
    }
    SubTabPage::changeEvent(e);
}

// Outgoing transfers show the "cannot play" text in red; incoming ones show the "can play" text in
// green.
void TransferPage::setDirection(bool outgoing)
{
    // The same texts under every language.
    m_hint->setText(outgoing ? QStringLiteral(" ------------- Igrac  NEMOZE da igra u ALDA Ligi  od - do ------------- ")
                             : QStringLiteral(" ------------- Igrac  MOZE da igra u ALDA Ligi  od - do ------------- "));
    m_hint->setStyleSheet(outgoing ? QStringLiteral("color: #FF0000") : QStringLiteral("color: #008000"));
}

void TransferPage::setPlayer(const PanelPlayer& player)
{
    m_player = player;
    // An id of zero or less means no player, shown as an empty label.
    m_playerId->setText(player.id > 0 ? QString::number(player.id) : QString());
    m_ime->setText(player.ime);
    m_prezime->setText(player.prezime);
}

int TransferPage::rowCount() const
{
    return m_table->model()->rowCount();
}

int TransferPage::load(int igracId)
{
    // The player's id is placed into the list query as the number Id; TransferID picks which row
    // stays current.
    const int row = readList(igracId, db::sql::withNumbers(db::sql::transferList(), {{QStringLiteral("Id"), igracId}}),
                             QStringLiteral("TransferID"));
    // An empty or unreadable list clears only the id label; the pickers, check box and remark keep
    // their earlier values.
    if (row < 0) {
        m_id->clear();
        return 0;
    }
    loadRow(row);
    return rowCount();
}

void TransferPage::loadRow(int row)
{
    const ui::EditRowsModel* model = m_table->model();
    // Rows out of range, such as -1, leave the panel as it is.
    if (row < 0 || row >= model->rowCount())
        return;
    // Raised so that setting the start date does not overwrite the end date with its computed
    // value.
    ++m_loading;
    m_id->setText(model->value(row, QStringLiteral("TransferID")).toString());
    subtab::setBlank(m_from, false);
    subtab::setBlank(m_until, false);
    m_outgoing->setChecked(model->value(row, QStringLiteral("OdlazniTransfer")).toBool());
    setDirection(m_outgoing->isChecked());
    // A NULL or invalid stored date leaves the picker on its previous date.
    if (const QDate d = model->value(row, QStringLiteral("TransfOd")).toDate(); d.isValid())
        m_from->setDate(d);
    if (const QDate d = model->value(row, QStringLiteral("TransfDo")).toDate(); d.isValid())
        m_until->setDate(d);
    --m_loading;
}

bool TransferPage::enter()
{
    // With no player chosen, no dialog opens.
    if (m_player.id <= 0)
        return false;
    m_dialog.setDescription(Lng::tr(m_outgoing->isChecked() ? Lng::Odlaziuklub : Lng::Dolaziuklub));
    // True only when OK in the dialog stored the transfer.
    return m_dialog.ask([this] { return store(); });
}

bool TransferPage::store()
{
    // The dates are whatever the pickers hold, even while they show blank. Datum is today, the
    // flag is written as 0 or 1, and the texts go through `subtab::text`, so empty ones are
    // written as empty strings.
    const db::Params p{
        {QStringLiteral("IgracID"), m_player.id},
        {QStringLiteral("Datum"), QDate::currentDate()},
        {QStringLiteral("OdlazniTransfer"), int(m_outgoing->isChecked())},
        {QStringLiteral("Napomena"), subtab::text(m_remark->text())},
        {QStringLiteral("TransfOd"), m_from->date()},
        {QStringLiteral("TransfDo"), m_until->date()},
        {QStringLiteral("IzmenaKorID"), m_ctx.session.mg_userid},
        {QStringLiteral("SezonaID"), m_ctx.session.mg_SezonaID},
        {QStringLiteral("Klub"), subtab::text(m_dialog.club())},
        {QStringLiteral("Grad"), subtab::text(m_dialog.place())},
        {QStringLiteral("Liga"), subtab::text(m_dialog.league())},
        {QStringLiteral("Drzava"), subtab::text(m_dialog.country())},
    };
    db::Result stored;
    // An insert has no stored row to guard, so there is no guard, key or read function; `stored`
    // receives the new id.
    const auto outcome = subtab::write(
        m_ctx, nullptr, {}, {}, [&] { return m_ctx.db.run(db::sql::transferInsert(), p); }, &stored);
    // The answer was lost, so the row may exist. Returning true closes the dialog so OK cannot
    // send it twice, and the lists are read again with no key to keep.
    if (outcome == subtab::Outcome::Reread) {
        // It may be stored: never sent again from the still open dialog; the lists show what is stored.
        afterWrite({});
        return true;
    }
    // On failure the dialog stays open with the typed fields.
    if (outcome != subtab::Outcome::Written)
        return false;
    // The new id keeps the list on the inserted transfer.
    afterWrite(stored.lastInsertId);
    return true;
}


} // namespace dz
