/*
 * Loads the season list into the main window's combo box and opens the next prepared season by
 * moving the active mark in the sezona table. The session's season id, the list's selection and
 * m_loadedActive (the active id this workstation last loaded) move together through takeActive.
 * openNewSeason checks that id against the table twice: once before asking the user, and again
 * under a row lock inside a transaction. When another workstation got there first, it hands over
 * to showOpenedElsewhere. changeSeason then passes the selection on to the session and the open
 * tab.
 */
#include "app/seasons.h"

#include "app/mainwindow.h"
#include "ui/idcombo.h"
#include "ui/pagecontrol.h"
#include "ui/tabpage.h"

#include <QComboBox>

namespace dz {

namespace {
const char* kVisibleSeasons = "select * from sezona where visible = 1";
const char* kActiveSeason = "select * from sezona where Aktiv = 1";
const char* kAllSeasons = "select * from sezona";

// Where the walk through the season rows stops: the first active row and the row after it.
struct Walk {
    int activeId = 0; // 0: no active row
    QString activeName;
    int next = -1; // row index of the season to open, -1: none prepared
};

// Stops at the first row whose Aktiv is 1. For rows A, B (active), C it yields B's id and name
// with next = 2; when the active row is last, next stays -1. Rows are taken in the order the query
// returns them.
Walk walk(const db::Rows& rows)
{
    Walk w;
    for (int r = 0; r < rows.rowCount(); ++r)
        if (rows.value(r, QStringLiteral("Aktiv")).toInt() == 1) {
            w.activeId = rows.value(r, QStringLiteral("Id")).toInt();
            w.activeName = rows.value(r, QStringLiteral("Sezona")).toString();
            w.next = r + 1 < rows.rowCount() ? r + 1 : -1;
            break;
        }
    return w;
}
} // namespace

Seasons::Seasons(ui::Context& ctx, MainWindow& window) : m_ctx(ctx), m_window(window) {}

void Seasons::fillList(const db::Rows& visible)
{
    QComboBox* list = m_window.seasonList();
    // The blocker keeps clear() and addItem() from firing currentIndexChanged, which would run
    // changeSeason on a half-filled list.
    const QSignalBlocker block(list);
    list->clear();
    for (int r = 0; r < visible.rowCount(); ++r)
        list->addItem(visible.value(r, QStringLiteral("Sezona")).toString(),
                      visible.value(r, QStringLiteral("ID")).toInt());
}

void Seasons::takeActive(const db::Rows& active)
{
    QComboBox* list = m_window.seasonList();
    const QSignalBlocker block(list);
    // With no active row, m_loadedActive becomes 0 and nothing is selected; the session's season
    // id keeps its old value.
    if (active.isEmpty()) {
        m_loadedActive = 0;
        list->setCurrentIndex(-1);
        return;
    }
    m_loadedActive = active.first(QStringLiteral("Id")).toInt();
    m_ctx.session.mg_SezonaID = active.first(QStringLiteral("Id")).toInt();
    // Only the first returned row is read, so when several rows are active the first one counts.
    m_ctx.session.mg_SezonaGodPocetak = active.first(QStringLiteral("Pocetak")).toDate();
    // The item is found by its id, so seasons numbered with gaps still work.
    if (!ui::selectComboId(list, m_ctx.session.mg_SezonaID))
        list->setCurrentIndex(-1);
}

// Fills the list from the visible seasons, then takes the active one. The first failing
// statement's result is returned and the later steps are skipped; on success, the active-season
// result is returned.
db::Result Seasons::load()
{
    db::Result visible = m_ctx.db.run(QLatin1String(kVisibleSeasons));
    if (!visible)
        return visible;
    fillList(visible.rows);
    db::Result active = m_ctx.db.run(QLatin1String(kActiveSeason));
    if (!active)
        return active;
    takeActive(active.rows);
    return active;
}

void Seasons::changeSeason()
{
    QComboBox* list = m_window.seasonList();
    // With nothing selected, the session keeps its season id.
    if (list->currentIndex() >= 0)
        m_ctx.session.mg_SezonaID = list->currentData().toInt();

    auto* byName = m_window.findChild<QComboBox*>(QStringLiteral("CBoxSSelekcija"));
    auto* byShort = m_window.findChild<QComboBox*>(QStringLiteral("CBoxSSelekcijaSkraceno"));
    // Keeps the short-name selection box on the same index as the full-name one, when both exist
    // in the window.
    if (byName && byShort)
        byShort->setCurrentIndex(byName->currentIndex());

    QWidget* current = m_window.pages()->currentWidget();
    if (auto* tab = qobject_cast<ui::TabPage*>(current)) {
        const QString name = tab->objectName();
        // Only these two tabs are told of the season change here.
        if (name == QLatin1String("TabSheetIgraci") || name == QLatin1String("TabSheetZapisnici"))
            tab->onSeasonChanged();
    }
}

void Seasons::showOpenedElsewhere(const QString& name)
{
    const Session& s = m_ctx.session;
    // Reloads first, so the list and m_loadedActive show the season that is now active before the
    // warning names it; if the reload fails, only the error is shown.
    if (const db::Result r = load(); !r) {
        m_ctx.prompter.error(r.error);
        return;
    }
    m_ctx.prompter.warning(
        s.msg(QStringLiteral("Sezona ") + name + QStringLiteral(" je vec otvorena na drugom racunaru"),
              QStringLiteral("Season ") + name + QStringLiteral(" was already opened on another workstation")));
    changeSeason();
}

void Seasons::openNewSeason()
{
    Session& s = m_ctx.session;
    ui::Prompter& prompter = m_ctx.prompter;
    const QString twoCrLf = QStringLiteral("\r\n\r\n");
    QString name;

    auto failure = [&](const QString& dbText) {
        QString text = s.msg(QStringLiteral("Greska prilikom kreiranja ") + name + QStringLiteral(" sezone"),
                             QStringLiteral("Error while creating ") + name + QStringLiteral(" season")) +
                       twoCrLf;
        // An empty database text leaves just the headline and the blank lines.
        if (!dbText.isEmpty())
            text += dbText;
        prompter.message(ui::Icon::Error, prompter.title(), text, ui::Buttons::YesNo);
    };

    // The question is asked before the transaction: no season row stays locked while the user decides.
    const db::Result seen = m_ctx.db.run(QLatin1String(kAllSeasons));
    if (!seen)
        return failure(seen.error);
    const Walk before = walk(seen.rows);
    // If 5 was loaded but 6 is now active, the mark has moved since this workstation last loaded,
    // so nothing is opened and the list is refreshed instead.
    if (before.activeId != m_loadedActive)
        return showOpenedElsewhere(before.activeName);
    // Only a prepared row after the active one can be opened.
    if (before.next < 0) {
        prompter.warning(
            s.msg(QStringLiteral("Nema pripremljene sledece sezone"), QStringLiteral("No next season is prepared")));
        return;
    }
    // failure reads name by reference, so its messages name the season from here on and carry an
    // empty name before this line.
    name = seen.rows.value(before.next, QStringLiteral("Sezona")).toString();
    const QVariant id = seen.rows.value(before.next, QStringLiteral("Id"));

    const QString question = s.msg(QStringLiteral("Kreiraj ") + name + QStringLiteral(" sezonu ??"),
                                   QStringLiteral("Create ") + name + QStringLiteral(" season ??")) +
                             twoCrLf;
    if (prompter.message(ui::Icon::Question, prompter.title(), question, ui::Buttons::YesNo) != ui::Answer::Yes)
        return;

    db::Transaction tx = m_ctx.db.transaction();
    if (!tx.started())
        return failure(tx.error());
    // The locking read waits for an opening running on another workstation and then sees its outcome,
    // so two workstations never both move the active mark from the same season.
    const db::Result locked = m_ctx.db.run(QLatin1String(kAllSeasons) + QStringLiteral(" FOR UPDATE"));
    if (!locked) {
        tx.rollback();
        return failure(locked.error);
    }
    // Checked again under the lock, because another workstation may have committed while the
    // question was open.
    if (const Walk now = walk(locked.rows); now.activeId != m_loadedActive) {
        tx.rollback();
        return showOpenedElsewhere(now.activeName);
    }
    auto rollbackAndFail = [&](const db::Result& r) {
        tx.rollback();
        failure(r.error);
    };
    // Clears every active mark first; the next update then marks the prepared row both visible and
    // active, so after commit only that row is active.
    if (const db::Result r = m_ctx.db.run(QStringLiteral("UPDATE `sezona` SET `Aktiv`=0 WHERE `Aktiv`=1")); !r)
        return rollbackAndFail(r);
    if (const db::Result r = m_ctx.db.run(QStringLiteral("UPDATE `sezona` SET `Visible`=1,`Aktiv`=1 WHERE `Id`=:Id;"),
                                          {{QStringLiteral("Id"), id}});
        !r)
        return rollbackAndFail(r);
    // Both reads run inside the transaction, so they already see this opening, but their rows are
    // applied only after the commit succeeds.
    const db::Result visible = m_ctx.db.run(QLatin1String(kVisibleSeasons));
    if (!visible)
        return rollbackAndFail(visible);
    const db::Result activeRow = m_ctx.db.run(QLatin1String(kActiveSeason));
    if (!activeRow)
        return rollbackAndFail(activeRow);
    // A failed commit is not rolled back here; the reload below decides what the screen shows.
    if (const db::Result c = tx.commit(); !c) {
        failure(c.error);
        // A commit whose answer was lost may still have gone through: show what the database now holds.
        if (load())
            changeSeason();
        return;
    }

    // Only a committed opening changes the list and the session.
    fillList(visible.rows);
    takeActive(activeRow.rows);
    prompter.message(ui::Icon::Information, prompter.title(),
                     s.msg(QStringLiteral("Sezona ") + name + QStringLiteral(" je uspesno kreirana"),
                           QStringLiteral("Season ") + name + QStringLiteral(" is created")) +
                         twoCrLf,
                     ui::Buttons::YesNo);
    // Passes the newly selected season on to the session and the open tab, since fillList and
    // takeActive blocked the list's signals.
    changeSeason();
}

} // namespace dz
