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
} // namespace

Seasons::Seasons(ui::Context& ctx, MainWindow& window) : m_ctx(ctx), m_window(window) {}

void Seasons::fillList(const db::Rows& visible)
{
    QComboBox* list = m_window.seasonList();
    const QSignalBlocker block(list);
    list->clear();
    for (int r = 0; r < visible.rowCount(); ++r)
        list->addItem(visible.value(r, QStringLiteral("Sezona")).toString(), visible.value(r, QStringLiteral("ID")).toInt());
}

void Seasons::takeActive(const db::Rows& active)
{
    QComboBox* list = m_window.seasonList();
    const QSignalBlocker block(list);
    if (active.isEmpty()) {
        list->setCurrentIndex(-1);
        return;
    }
    m_ctx.session.mg_SezonaID = active.first(QStringLiteral("Id")).toInt();
    m_ctx.session.mg_SezonaGodPocetak = active.first(QStringLiteral("Pocetak")).toDate();
    // The item is found by its id, so seasons numbered with gaps still work.
    if (!ui::selectComboId(list, m_ctx.session.mg_SezonaID))
        list->setCurrentIndex(-1);
}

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
    if (list->currentIndex() >= 0)
        m_ctx.session.mg_SezonaID = list->currentData().toInt();

    auto* byName = m_window.findChild<QComboBox*>(QStringLiteral("CBoxSSelekcija"));
    auto* byShort = m_window.findChild<QComboBox*>(QStringLiteral("CBoxSSelekcijaSkraceno"));
    if (byName && byShort)
        byShort->setCurrentIndex(byName->currentIndex());

    QWidget* current = m_window.pages()->currentWidget();
    if (auto* tab = qobject_cast<ui::TabPage*>(current)) {
        const QString name = tab->objectName();
        if (name == QLatin1String("TabSheetIgraci") || name == QLatin1String("TabSheetZapisnici"))
            tab->onSeasonChanged();
    }
}

void Seasons::openNewSeason()
{
    Session& s = m_ctx.session;
    ui::Prompter& prompter = m_ctx.prompter;
    const QString twoCrLf = QStringLiteral("\r\n\r\n");
    QString name;

    db::Transaction tx = m_ctx.db.transaction();
    auto failure = [&](const QString& dbText) {
        tx.rollback();
        QString text = s.msg(QStringLiteral("Greska prilikom kreiranja ") + name + QStringLiteral(" sezone"),
                             QStringLiteral("Error while creating ") + name + QStringLiteral(" season")) +
                       twoCrLf;
        if (!dbText.isEmpty())
            text += dbText;
        prompter.message(ui::Icon::Error, prompter.title(), text, ui::Buttons::YesNo);
    };

    if (!tx.started())
        return failure(tx.error());
    const db::Result all = m_ctx.db.run(QStringLiteral("select * from sezona"));
    if (!all)
        return failure(all.error);

    int active = -1;
    for (int r = 0; r < all.rows.rowCount(); ++r)
        if (all.rows.value(r, QStringLiteral("Aktiv")).toInt() == 1) {
            active = r;
            break;
        }
    // Only a prepared row after the active one can be opened.
    if (active < 0 || active + 1 >= all.rows.rowCount()) {
        tx.rollback();
        prompter.message(ui::Icon::Warning, prompter.title(),
                         s.msg(QStringLiteral("Nema pripremljene sledece sezone"), QStringLiteral("No next season is prepared")),
                         ui::Buttons::Ok);
        return;
    }
    name = all.rows.value(active + 1, QStringLiteral("Sezona")).toString();
    const QVariant id = all.rows.value(active + 1, QStringLiteral("Id"));

    const QString question = s.msg(QStringLiteral("Kreiraj ") + name + QStringLiteral(" sezonu ??"),
                                   QStringLiteral("Create ") + name + QStringLiteral(" season ??")) +
                             twoCrLf;
    if (prompter.message(ui::Icon::Question, prompter.title(), question, ui::Buttons::YesNo) != ui::Answer::Yes) {
        tx.rollback();
        return;
    }
    if (const db::Result r = m_ctx.db.run(QStringLiteral("UPDATE `sezona` SET `Aktiv`=0 WHERE `Aktiv`=1")); !r)
        return failure(r.error);
    if (const db::Result r = m_ctx.db.run(QStringLiteral("UPDATE `sezona` SET `Visible`=1,`Aktiv`=1 WHERE `Id`=:Id;"),
                                          {{QStringLiteral("Id"), id}});
        !r)
        return failure(r.error);
    const db::Result visible = m_ctx.db.run(QLatin1String(kVisibleSeasons));
    if (!visible)
        return failure(visible.error);
    const db::Result activeRow = m_ctx.db.run(QLatin1String(kActiveSeason));
    if (!activeRow)
        return failure(activeRow.error);
    if (const db::Result c = tx.commit(); !c)
        return failure(c.error);

    // Only a committed opening changes the list and the session.
    fillList(visible.rows);
    takeActive(activeRow.rows);
    prompter.message(ui::Icon::Information, prompter.title(),
                     s.msg(QStringLiteral("Sezona ") + name + QStringLiteral(" je uspesno kreirana"),
                           QStringLiteral("Season ") + name + QStringLiteral(" is created")) +
                         twoCrLf,
                     ui::Buttons::YesNo);
    changeSeason();
}

} // namespace dz
