/*
 * Builds the season status page for one player: a read-only list of the player's status rows for
 * the session's season, and an entry panel of boxes, checkboxes and buttons. Choosing a list row
 * copies it into the panel through loadRow. Enter inserts the panel's values, modify updates the
 * chosen row after guarding it against changes made elsewhere, and delete goes through the base
 * page. After every successful write, SubTabPage::afterWrite reads the list again and chooses the
 * written row. While the base page reloads the list, m_quiet keeps the table's current-row signal
 * from reloading the panel.
 */
#include "players/statuspage.h"

#include "db/registrationstatements.h"
#include "ui/idcombo.h"
#include "ui/recordtable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>

namespace dz {

namespace {
// The selection column drawn against the chosen player's season age: green within the
// selection's limits, red outside them.
class SelectionDelegate : public ui::CellDelegate {
public:
    // The table is held so that each painted row's selection limits can be read from its model,
    // and the session supplies the player's season age.
    SelectionDelegate(const ui::RecordTable& table, const Session& session, QObject* parent)
        : ui::CellDelegate(parent), m_table(table), m_session(session)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        ui::CellDelegate::initStyleOption(option, index);
        const ui::EditRowsModel* model = m_table.model();
        // Rows without a selection abbreviation keep the plain style and are not coloured.
        if (model->value(index.row(), QStringLiteral("Skracenica")).toString().isEmpty())
            return;
        const int age = m_session.mg_IgracGodina;
        const QVariant from = model->value(index.row(), QStringLiteral("OgranicenjeGodine_OD"));
        const QVariant until = model->value(index.row(), QStringLiteral("OgranicenjeGodine_DO"));
        // An empty limit is smaller than any age.
        const bool outside = (!until.isNull() && until.toInt() < age) || (!from.isNull() && from.toInt() > age);
        option->displayAlignment = Qt::AlignCenter;
        option->palette.setColor(QPalette::Text, outside ? QColor(0xFF, 0, 0) : QColor(0, 0x80, 0));
        // The highlighted colour is set too, so that a selected row still shows red or green.
        option->palette.setColor(QPalette::HighlightedText, outside ? QColor(0xFF, 0, 0) : QColor(0, 0x80, 0));
    }

private:
    const ui::RecordTable& m_table;
    const Session& m_session;
};

// The columns that modifyRow's guard compares with the stored row before an update is written;
// they are the ones the panel changes.
const QStringList kGuarded{QStringLiteral("Broj"),        QStringLiteral("Pozicija"),         QStringLiteral("Napomena"),
                           QStringLiteral("IdTima"),      QStringLiteral("Aktivan"),          QStringLiteral("Suspendovan"),
                           QStringLiteral("SuspendDo"),   QStringLiteral("IdSelekcije"),      QStringLiteral("PolisaOsiguranja"),
                           QStringLiteral("Stranac")};

// An empty text, or a text with no case-insensitive match, sets index -1, which leaves the box
// with no choice. The index is returned so that callers can react when nothing matched.
int chooseText(QComboBox* box, const QString& text)
{
    const int index = text.isEmpty() ? -1 : box->findText(text, Qt::MatchFixedString);
    box->setCurrentIndex(index);
    return index;
}

// Refills an id list from rows, choosing the remembered id again (or nothing).
void refill(QComboBox* box, const db::Rows& rows, const QString& textColumn, const QString& idColumn)
{
    // The remembered id is read before clearing; a negative id means that nothing was chosen and
    // nothing is chosen again.
    const int keep = ui::comboId(box);
    // Blocking signals keeps clear and addItem from emitting index changes to the box's listeners
    // while it is rebuilt.
    const QSignalBlocker quiet(box);
    box->clear();
    for (int r = 0; r < rows.rowCount(); ++r)
        box->addItem(rows.value(r, textColumn).toString(), rows.value(r, idColumn).toInt());
    // If the remembered id is not among the new rows, findData gives -1 and the box is left
    // without a choice.
    box->setCurrentIndex(keep < 0 ? -1 : box->findData(keep));
}
} // namespace

StatusPage::StatusPage(ui::Context& ctx, QWidget* parent) : SubTabPage(ctx, parent)
{
    setObjectName(QStringLiteral("GroupBoxUnosStatusa"));
    m_captions.add(this, QT_TR_NOOP("Unos i Prepravka Statusa Igraca"));

    m_table = new ui::RecordTable(ctx, this);
    // The list is bound to the igracistatus table keyed by Id; its rows come from the query that
    // load sets through readList.
    m_table->setTable(QStringLiteral("igracistatus"), QStringLiteral("Id"), {});
    // The position of each entry is its grid column: Ime is 0, so Skracenica is column 4, which
    // receives the SelectionDelegate below.
    const QList<QPair<QString, Lng::Text>> columns{
        {QStringLiteral("Ime"), Lng::Ime},
        {QStringLiteral("Prezime"), Lng::Prezime},
        {QStringLiteral("Naziv"), Lng::Klub},
        {QStringLiteral("Broj"), Lng::Broj},
        {QStringLiteral("Skracenica"), Lng::Selekcija},
        {QStringLiteral("Sposoban"), Lng::Sposoban},
        {QStringLiteral("VaziOd"), Lng::VaziOd},
        {QStringLiteral("VaziDo"), Lng::VaziDo},
        {QStringLiteral("PolisaOsiguranja"), Lng::PolisaOiguranja},
        {QStringLiteral("Suspendovan"), Lng::Suspendovan},
        {QStringLiteral("LekarskiID"), Lng::LekarskiID},
        {QStringLiteral("Stranac"), Lng::Stranac},
        {QStringLiteral("Aktivan"), Lng::Aktivan},
        {QStringLiteral("Napomena"), Lng::Napomena},
        {QStringLiteral("OgranicenjeGodine_DO"), Lng::GodineDo},
        {QStringLiteral("LigaNaziv"), Lng::Liga},
    };
    // These columns are shown as check columns in the grid.
    const QStringList flags{QStringLiteral("Sposoban"), QStringLiteral("PolisaOsiguranja"),
                            QStringLiteral("Suspendovan"), QStringLiteral("Stranac"), QStringLiteral("Aktivan")};
    m_grid = subtab::makeGrid(*m_table, m_captions, QStringLiteral("DBGridStatus"), columns, flags);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The list cannot be edited in place; every change goes through the panel and its buttons.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setItemDelegateForColumn(4, new SelectionDelegate(*m_table, ctx.session, m_grid));

    m_playerId = readOnlyLabel(QStringLiteral("LabStatIgracID"));
    m_ime = readOnlyLabel(QStringLiteral("LabStatIme"));
    m_prezime = readOnlyLabel(QStringLiteral("LabStatPrezime"));
    m_brojTK = readOnlyLabel(QStringLiteral("LabStatBrojTK"));
    m_birth = readOnlyLabel(QStringLiteral("LabStatRodjen"));
    m_club = new QComboBox(this);
    m_club->setObjectName(QStringLiteral("CBoxTimovi"));
    m_league = new QComboBox(this);
    m_league->setObjectName(QStringLiteral("ComboBoxLigaSkraceno"));
    m_selection = new QComboBox(this);
    m_selection->setObjectName(QStringLiteral("CBoxSelekcijeSkracenoIgraci"));
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("EBrojDresa"));
    m_number->setMaxLength(10);
    // Only digits can be typed, and the empty text is accepted, so the number may be left out.
    m_number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_number));
    m_position = new QComboBox(this);
    m_position->setObjectName(QStringLiteral("CBoxPozSkraceno"));
    m_position->setEditable(true);
    // Typed positions are kept as edit text and are never added to the list, so the list stays as
    // it was filled.
    m_position->setInsertPolicy(QComboBox::NoInsert);
    m_position->lineEdit()->setMaxLength(20);
    m_remark = new QLineEdit(this);
    m_remark->setObjectName(QStringLiteral("ENapomenaStatus"));
    m_active = new QCheckBox(this);
    m_active->setObjectName(QStringLiteral("CheckBoxAktivan"));
    m_suspended = new QCheckBox(this);
    m_suspended->setObjectName(QStringLiteral("CheckBoxSuspendovan"));
    m_insured = new QCheckBox(this);
    m_insured->setObjectName(QStringLiteral("CheckBoxPolisa"));
    m_foreign = new QCheckBox(this);
    m_foreign->setObjectName(QStringLiteral("CheckBoxStranac"));
    m_untilLabel = new QLabel(this);
    m_untilLabel->setObjectName(QStringLiteral("LabSuspendDo"));
    m_until = subtab::makePicker(this, QStringLiteral("DateSuspendDo"));
    m_enter = new QPushButton(this);
    m_enter->setObjectName(QStringLiteral("ButtUnosStatus"));
    m_modify = new QPushButton(this);
    m_modify->setObjectName(QStringLiteral("ButtPrepravkaStatus"));
    m_delete = new QPushButton(this);
    m_delete->setObjectName(QStringLiteral("ButtBrisiStatus"));
    m_lastMedical = readOnlyLabel(QStringLiteral("LabIzmenaLekarski"));
    m_lastStatus = readOnlyLabel(QStringLiteral("LabIzmenaStatus"));

    m_captions.add(m_active, QT_TR_NOOP("Aktivan"));
    m_captions.add(m_suspended, QT_TR_NOOP("Suspendovan"));
    m_captions.add(m_insured, QT_TR_NOOP("Polisa Osiguranja"));
    m_captions.add(m_foreign, QT_TR_NOOP("Stranac"));
    m_captions.add(m_untilLabel, QT_TR_NOOP("do"));
    m_captions.add(m_enter, QT_TR_NOOP("Unos"));
    m_captions.add(m_modify, QT_TR_NOOP("Prepravka"));
    m_captions.add(m_delete, QT_TR_NOOP("Brisi"));

    auto* form = new QGridLayout(this);
    struct Row {
        QWidget* field;
        const char* caption;
        bool required;
    };
    const Row rows[] = {
        {m_playerId, QT_TR_NOOP("Igrac ID"), false},
        {m_ime, QT_TR_NOOP("Ime Igraca"), false},
        {m_prezime, QT_TR_NOOP("Prezime Igraca"), false},
        {m_brojTK, QT_TR_NOOP("Broj TK"), false},
        {m_birth, QT_TR_NOOP("God. Rodjenja"), false},
        {m_club, QT_TR_NOOP("Tim za koga Igra"), true},
        {m_league, QT_TR_NOOP("Liga"), true},
        {m_selection, QT_TR_NOOP("Selkcija"), true},
        {m_number, QT_TR_NOOP("Broj Dresa"), false},
        {m_position, QT_TR_NOOP("Pozicija"), false},
        {m_remark, QT_TR_NOOP("Napomena"), false},
    };
    int line = 0;
    // Each row gets a caption label at column 0, linked as the field's buddy. The field spans
    // columns 1 to 3, and required fields get a red star in column 4.
    for (const Row& r : rows) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Lab") + r.field->objectName());
        label->setBuddy(r.field);
        m_captions.add(label, r.caption);
        form->addWidget(label, line, 0);
        form->addWidget(r.field, line, 1, 1, 3);
        if (r.required) {
            auto* star = new QLabel(QStringLiteral("*"), this);
            star->setStyleSheet(QStringLiteral("color: #FF0000; font-weight: bold"));
            form->addWidget(star, line, 4);
        }
        ++line;
    }
    form->addWidget(m_active, line, 0);
    form->addWidget(m_suspended, line, 1);
    form->addWidget(m_untilLabel, line, 2);
    form->addWidget(m_until, line, 3);
    ++line;
    form->addWidget(m_insured, line, 0);
    form->addWidget(m_foreign, line, 1);
    ++line;
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_enter);
    buttons->addWidget(m_modify);
    buttons->addWidget(m_delete);
    // The buttons span all five form columns.
    form->addLayout(buttons, line++, 0, 1, 5);
    const QPair<QLabel*, const char*> changes[] = {{m_lastMedical, QT_TR_NOOP("Zadnja Izmena Lekarski")},
                                                   {m_lastStatus, QT_TR_NOOP("Zadnja Izmena Status")}};
    for (const auto& [field, caption] : changes) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Lab") + field->objectName());
        m_captions.add(label, caption);
        form->addWidget(label, line, 0);
        form->addWidget(field, line++, 1, 1, 3);
    }

    // Change and delete stay disabled until loadRow has a valid row to act on.
    m_modify->setEnabled(false);
    m_delete->setEnabled(false);
    m_untilLabel->hide();
    m_until->hide();

    // toggled also fires for setChecked from loadRow and reset, so the date picker follows every
    // change of the checkbox.
    connect(m_suspended, &QCheckBox::toggled, this, [this](bool on) {
        m_until->setVisible(on);
        m_untilLabel->setVisible(on);
    });
    // A click proposes today as the end of the suspension.
    connect(m_suspended, &QCheckBox::clicked, this, [this] { m_until->setDate(QDate::currentDate()); });
    // activated fires only on the user's choice, so setting the league from code (chooseText in
    // loadRow) does not refill its dependent boxes.
    connect(m_league, &QComboBox::activated, this, &StatusPage::leagueChanged);
    connect(m_enter, &QPushButton::clicked, this, &StatusPage::enter);
    connect(m_modify, &QPushButton::clicked, this, &StatusPage::modify);
    connect(m_delete, &QPushButton::clicked, this, &StatusPage::remove);
    connect(m_table, &ui::Recordset::currentChanged, this, [this] {
        // Skipped while the base page reloads or deletes. Those paths choose the row themselves,
        // and load calls loadRow directly.
        if (m_quiet == 0)
            loadRow(m_table->currentRow());
    });
}

void StatusPage::changeEvent(QEvent* e)
{
    // Captions are kept as untranslated texts and reapplied on each language change.
    if (e->type() == QEvent::LanguageChange)
        m_captions.apply();
    SubTabPage::changeEvent(e);
}

void StatusPage::setPlayer(const PanelPlayer& player)
{
    m_player = player;
    // An id of zero or less shows an empty label instead of a number.
    m_playerId->setText(player.id > 0 ? QString::number(player.id) : QString());
    m_ime->setText(player.ime);
    m_prezime->setText(player.prezime);
    m_brojTK->setText(player.brojTK);
    m_birth->setText(player.birth.isValid() ? player.birth.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    m_lastMedical->setText(player.lastMedical);
    m_lastStatus->setText(player.lastStatus);
}

void StatusPage::reset()
{
    m_modify->setEnabled(false);
    m_delete->setEnabled(false);
    m_club->setCurrentIndex(-1);
    // The position returns to the first entry when the list has one, otherwise to no choice.
    m_position->setCurrentIndex(m_position->count() > 0 ? 0 : -1);
    // With the first league chosen the selection box keeps all selections and its choice.
    if (m_league->currentIndex() > 0 && refillSelections(ui::comboId(m_league)))
        m_selection->setCurrentIndex(-1);
    m_remark->clear();
    m_number->clear();
    // A new registration starts as active and insured. Unchecking suspended also hides the date
    // through the toggled connection.
    m_active->setChecked(true);
    m_suspended->setChecked(false);
    m_insured->setChecked(true);
}

int StatusPage::load(int igracId)
{
    reset();
    // The statusList query gets the player's id and the session's season id as numbers; readList
    // returns the row to load, or -1.
    const int row = readList(igracId,
                             db::sql::withNumbers(db::sql::statusList(), {{QStringLiteral("Id"), igracId},
                                                                          {QStringLiteral("SezonaID"), m_ctx.session.mg_SezonaID}}),
                             QStringLiteral("Id"));
    // An empty list or a failed read loads nothing and returns 0, leaving the panel reset.
    if (row < 0)
        return 0;
    loadRow(row);
    return m_table->model()->rowCount();
}

void StatusPage::loadRow(int row)
{
    const ui::EditRowsModel* model = m_table->model();
    // An out-of-range row (such as -1 when the list empties) only disables change and delete,
    // leaving the panel's contents as they were.
    if (row < 0 || row >= model->rowCount()) {
        m_modify->setEnabled(false);
        m_delete->setEnabled(false);
        return;
    }
    auto value = [&](const char* field) { return model->value(row, QLatin1String(field)); };
    m_modify->setEnabled(true);
    m_delete->setEnabled(true);
    // The boxes are matched by their shown text, not by id, because the list row carries the
    // names.
    chooseText(m_club, value("Naziv").toString());
    chooseText(m_league, value("LigaNaziv").toString());
    chooseText(m_selection, value("Skracenica").toString());
    // For the editable position box, an unmatched position also clears the typed text, so no
    // earlier text remains.
    if (chooseText(m_position, value("Pozicija").toString()) < 0)
        m_position->setEditText(QString());
    m_remark->setText(value("Napomena").toString());
    m_active->setChecked(value("Aktivan").toBool());
    m_suspended->setChecked(value("Suspendovan").toBool());
    // The stored end date is shown only for a suspended row with a valid date; otherwise the
    // picker keeps its current date.
    if (m_suspended->isChecked() && value("SuspendDo").toDate().isValid())
        m_until->setDate(value("SuspendDo").toDate());
    m_insured->setChecked(value("PolisaOsiguranja").toBool());
    m_number->setText(value("Broj").toString());
}

bool StatusPage::refillSelections(int leagueId)
{
    // A failed query is shown and reported as false, leaving the selection box untouched.
    const db::Result r = m_ctx.db.run(db::sql::selectionsOfLeague(), {{QStringLiteral("IDLiga"), leagueId}});
    if (!r) {
        m_ctx.prompter.error(r.error);
        return false;
    }
    refill(m_selection, r.rows, QStringLiteral("Skracenica"), QStringLiteral("SelekcijaID"));
    return true;
}

void StatusPage::leagueChanged()
{
    const int leagueId = ui::comboId(m_league);
    // The clubs are refilled only when the selections were refilled, so a failed selection query
    // leaves both boxes as they were.
    if (!refillSelections(leagueId))
        return;
    const db::Result clubs = m_ctx.db.run(db::sql::clubsOfLeague(), {{QStringLiteral("IDLiga"), leagueId}});
    if (!clubs) {
        m_ctx.prompter.error(clubs.error);
        return;
    }
    refill(m_club, clubs.rows, QStringLiteral("Naziv"), QStringLiteral("TimID"));
}

db::Params StatusPage::values() const
{
    // Text fields pass through subtab::text so that a null string becomes an empty one. Checkboxes
    // are sent as 0 or 1, and Datum is always today's date. SuspendDo is sent even when the player
    // is not suspended.
    return {
        {QStringLiteral("IgracID"), m_player.id},
        {QStringLiteral("Broj"), subtab::text(m_number->text())},
        {QStringLiteral("Pozicija"), subtab::text(m_position->currentText())},
        {QStringLiteral("Datum"), QDate::currentDate()},
        {QStringLiteral("Napomena"), subtab::text(m_remark->text())},
        {QStringLiteral("IdTima"), ui::comboId(m_club)},
        {QStringLiteral("Aktivan"), int(m_active->isChecked())},
        {QStringLiteral("Suspendovan"), int(m_suspended->isChecked())},
        {QStringLiteral("IdSelekcije"), ui::comboId(m_selection)},
        {QStringLiteral("PolisaOsiguranja"), int(m_insured->isChecked())},
        {QStringLiteral("IzmenaKorID"), m_ctx.session.mg_userid},
        {QStringLiteral("SezonaID"), m_ctx.session.mg_SezonaID},
        {QStringLiteral("Stranac"), int(m_foreign->isChecked())},
        {QStringLiteral("Liga"), ui::comboId(m_league)},
        {QStringLiteral("SuspendDo"), m_until->date()},
    };
}

bool StatusPage::enter()
{
    const Session& s = m_ctx.session;
    // Club, selection and league are the fields marked with a star; any one left without a choice
    // stops the insert.
    if (m_club->currentIndex() < 0 || m_selection->currentIndex() < 0 || m_league->currentIndex() < 0) {
        m_ctx.prompter.error(s.msg(QStringLiteral("Polja oznacena sa * su obavezna !"),
                                   QStringLiteral("Fields with * are required !")));
        return false;
    }
    // Without a chosen player, nothing is written and no message is shown.
    if (m_player.id <= 0)
        return false;
    const db::Params p = values();
    db::Result stored;
    // An insert has no stored row to guard, so no guard, key or reader is passed.
    const auto outcome = subtab::write(
        m_ctx, nullptr, {}, {}, [&] { return m_ctx.db.run(db::sql::statusInsert(), p); }, &stored);
    // Reread follows an outcome that may or may not have been written, so the list is read again
    // to show what is actually stored.
    if (outcome == subtab::Outcome::Reread)
        reread();
    if (outcome != subtab::Outcome::Written)
        return false;
    // The new row's id is kept so that the list read after the write chooses the inserted row.
    afterWrite(stored.lastInsertId);
    return true;
}

bool StatusPage::modify()
{
    const Session& s = m_ctx.session;
    const int row = m_table->currentRow();
    // Change needs a current row of the list; without one, it does nothing.
    if (row < 0 || row >= m_table->model()->rowCount())
        return false;
    // Which box is empty, named as its caption reads in the message language.
    const struct {
        QComboBox* box;
        const char* sr;
        const char* en;
    } required[] = {{m_club, "Tim za koga Igra", "Team where play"},
                    {m_league, "Liga", "League"},
                    {m_selection, "Selkcija", "Selection"}};
    // The boxes are checked in order and only the first empty one is named, with the focus moved
    // to it.
    for (const auto& r : required)
        if (r.box->currentIndex() < 0) {
            m_ctx.prompter.error(s.msg(QStringLiteral("Nije izabrano polje \"%1\".").arg(QLatin1String(r.sr)),
                                       QStringLiteral("Nothing is chosen in \"%1\".").arg(QLatin1String(r.en))));
            r.box->setFocus();
            return false;
        }
    // The guard compares the kGuarded columns of the current row with the stored row before the
    // update is written.
    return modifyRow(row, {QStringLiteral("igracistatus"), QStringLiteral("Id"), kGuarded}, values(),
                     db::sql::statusUpdate());
}




} // namespace dz
