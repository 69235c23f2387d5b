/*
 * Logs a user in against the database and shapes the main window to that user's rights. login()
 * opens the connection and replaces the typed password with its digest. It then looks up one
 * active user, applies that user's area rights, fills the session and loads seasons and lookup
 * lists. Last, it shows the working screen and walks the suspended players. applyRights hides or
 * disables tabs per right and hands the rights to the users tab. reviewSuspensions offers to clear
 * suspensions whose end date has passed. The two statements are static so they can be run without
 * a window.
 */
#include "app/login.h"

#include "app/loginpanel.h"
#include "app/mainwindow.h"
#include "app/seasons.h"
#include "app/userstab.h"
#include "core/arearights.h"
#include "core/digest.h"
#include "ui/pagecontrol.h"
#include "ui/tabpage.h"

#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace dz {

namespace {
// Covers a tab the user may not see, and follows the tab's size.
class NoAccessPanel : public QLabel {
public:
    // Parented to the tab, so it goes with it; the event filter lets it follow later resizes, and
    // raise() puts it above the tab's other children.
    explicit NoAccessPanel(QWidget* tab) : QLabel(QStringLiteral("No Access"), tab)
    {
        setObjectName(QStringLiteral("NoAccessPanel"));
        setAlignment(Qt::AlignCenter);
        setAutoFillBackground(true);
        QFont f = font();
        f.setPointSize(24);
        f.setBold(true);
        setFont(f);
        setGeometry(tab->rect());
        tab->installEventFilter(this);
        show();
        raise();
    }

protected:
    // Returning false lets the resize still reach the tab itself.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == parent() && e->type() == QEvent::Resize)
            setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }
};
} // namespace

LoginController::LoginController(MainWindow& window) : m_window(window) {}

QString LoginController::userStatement()
{
    // PASS is compared as stored, so callers pass the digest; only users with AKTIV = 'D' match.
    return QStringLiteral("select * from korisnici where user=:USER and pass=:PASS and AKTIV = 'D';");
}

QString LoginController::suspensionStatement()
{
    // Naziv1 tells the selection's name from the club's Naziv; the inner joins leave out statuses
    // whose player, club or selection row is missing.
    return QStringLiteral("SELECT") + QStringLiteral(" `igracistatus`.`Suspendovan`,") +
           QStringLiteral("  `igraci`.`Ime`,") + QStringLiteral("  `igraci`.`Prezime`,") +
           QStringLiteral("  `timovi`.`Naziv`,") + QStringLiteral("  `selekcije`.`Naziv` AS `Naziv1`,") +
           QStringLiteral("  `igracistatus`.`Id`,") + QStringLiteral("  `igracistatus`.`SuspendDo`") +
           QStringLiteral("FROM ") + QStringLiteral("  `igracistatus`") +
           QStringLiteral("  INNER JOIN `igraci` ON `igraci`.`IgracID` = `igracistatus`.`IgracID`") +
           QStringLiteral("  INNER JOIN `timovi` ON `timovi`.`TimID` = `igracistatus`.`IdTima`") +
           QStringLiteral("  INNER JOIN `selekcije` ON `selekcije`.`SelekcijaID` =`igracistatus`.`IdSelekcije`") +
           QStringLiteral("WHERE") + QStringLiteral("  `igracistatus`.`Suspendovan` = 1");
}

// An empty status leaves the status bar as it was. Clearing the password also removes the digest
// that login() wrote into the field.
void LoginController::fail(const QString& status, const QString& message)
{
    LoginPanel* panel = m_window.loginPanel();
    if (!status.isEmpty())
        m_window.setStatusText(status);
    panel->messageLabel()->setText(message);
    panel->messageLabel()->show();
    panel->password()->clear();
}

bool LoginController::login()
{
    Session& s = m_window.session();
    db::Database& db = m_window.database();
    LoginPanel* panel = m_window.loginPanel();

    // msg picks the Serbian or the English text for the session.
    m_window.setStatusText(s.msg(QStringLiteral("Povezivanje sa Bazom!!"), QStringLiteral("Connecting with DaziZura!!")));
    // An already open connection is reused; on failure the session is marked as not logged in.
    if (!db.isOpen() && !db.open()) {
        fail(QString(), QStringLiteral("MySQL ERORR"));
        s.mg_Ulogovan = false;
        return false;
    }
    m_window.setStatusText(s.msg(QStringLiteral("Provera Korisnika!!"), QStringLiteral("Checking user!!")));
    // The digest replaces the field's text before the parameters read it, so the query compares
    // digests.
    panel->password()->setText(passwordDigest(panel->password()->text()));

    const db::Params params{{QStringLiteral("USER"), panel->user()->text()},
                            {QStringLiteral("PASS"), panel->password()->text()}};
    db::Result user = db.run(userStatement(), params);
    // One retry when the statement fails or does not yield exactly one row; zero or two matching
    // users both end as a failed login.
    if (!user || user.rows.rowCount() != 1)
        user = db.run(userStatement(), params);
    if (!user || user.rows.rowCount() != 1) {
        fail(s.msg(QStringLiteral("Neuspesna Prijava!"), QStringLiteral("Login incorrect!!")),
             s.msg(QStringLiteral("Neuspesna Prijava"), QStringLiteral("Login incorrect")));
        return false;
    }
    panel->messageLabel()->hide();
    // Rights come from the single matched row, row 0.
    applyRights(user.rows, 0);

    s.mg_Ulogovan = true;
    db.startKeepAlive();
    m_window.setStatusText(
        s.msg(QStringLiteral("Popunjavanje Baze SACEKAJTE!"), QStringLiteral("Filling Tables Please Wait!!")));
    // The session fields are read from the same row only after the login counts as done.
    s.mg_userid = user.rows.value(0, QStringLiteral("KorID")).toInt();
    s.mg_username = user.rows.value(0, QStringLiteral("Ime")).toString();
    s.mg_userlevel = user.rows.value(0, QStringLiteral("Level")).toInt();

    // Loading the session's data: a failure is shown and the window stays usable.
    bool loaded = true;
    // A failed load is shown and loaded turns false. That skips the players tab, the lookup lists,
    // the first page's onShow and the suspension review, yet login still returns true.
    if (const db::Result seasons = m_window.seasons()->load(); !seasons) {
        m_window.prompter().error(seasons.error);
        loaded = false;
    }
    // The first page is selected whether or not loading succeeded.
    m_window.pages()->setCurrentIndex(0);
    if (loaded) {
        if (auto* players = m_window.tab(QStringLiteral("TabSheetIgraci")))
            players->onSeasonChanged();
        if (const db::Result lists = m_window.lookups()->fillAll(); !lists) {
            m_window.prompter().error(lists.error);
            loaded = false;
        }
    }
    // The working screen is shown even after a load error, so the window stays usable.
    m_window.showWorkingScreen();
    if (loaded) {
        if (auto* first = qobject_cast<ui::TabPage*>(m_window.pages()->currentWidget()))
            first->onShow();
        reviewSuspensions();
    }
    return true;
}

void LoginController::applyRights(const db::Rows& user, int row)
{
    // One slot per area, with -1 where the column is null. An area whose tab is missing still gets
    // its value recorded for the users tab.
    std::array<int, 9> rights{};
    for (size_t i = 0; i < kAreas.size(); ++i) {
        const Area& area = kAreas[i];
        const QVariant v = user.value(row, QLatin1String(area.column));
        rights[i] = v.isNull() ? -1 : v.toInt();
        ui::TabPage* tab = m_window.tab(QLatin1String(area.tabName));
        if (!tab)
            continue;
        // NoAccess hides every descendant widget before the cover is created, so the cover itself
        // stays visible; ViewOnly disables them and the tab.
        switch (areaEffect(rights[i])) {
        case AreaEffect::NoAccess: {
            const auto children = tab->findChildren<QWidget*>();
            for (QWidget* w : children)
                w->hide();
            new NoAccessPanel(tab);
            break;
        }
        case AreaEffect::ViewOnly: {
            const auto children = tab->findChildren<QWidget*>();
            for (QWidget* w : children)
                w->setEnabled(false);
            tab->setEnabled(false);
            break;
        }
        case AreaEffect::Untouched:
            break;
        }
    }
    // The users tab gets all recorded rights, including those of tabs not found.
    if (auto* users = qobject_cast<UsersTab*>(m_window.tab(QStringLiteral("TabSheetKorisnici"))))
        users->setAreaRights(rights);
}

void LoginController::reviewSuspensions()
{
    Session& s = m_window.session();
    db::Database& db = m_window.database();
    ui::Prompter& prompter = m_window.prompter();
    const db::Result r = db.run(suspensionStatement());
    if (!r) {
        prompter.error(r.error);
        return;
    }
    // Line separator used in every message body.
    const QString lfcr = QStringLiteral("\n\r");
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < r.rows.rowCount(); ++i) {
        const QString name = r.rows.value(i, QStringLiteral("Prezime")).toString() + ' ' +
                             r.rows.value(i, QStringLiteral("Ime")).toString();
        const QString club = r.rows.value(i, QStringLiteral("Naziv")).toString();
        const QString selection = r.rows.value(i, QStringLiteral("Naziv1")).toString();
        const QVariant until = r.rows.value(i, QStringLiteral("SuspendDo"));
        const QDate end = until.toDate();
        // Short date in the default locale; a null or invalid end gives empty text.
        const QString endText = end.isValid() ? QLocale().toString(end, QLocale::ShortFormat) : QString();
        const QString body = name + lfcr + club + lfcr + selection + lfcr + s.msg(QStringLiteral("Do: "), QStringLiteral("Until: ")) + endText;

        // A suspension without an end date has not ended: it is shown, never offered for deletion.
        if (end.isValid() && end.startOfDay() < now) {
            // Ended means the end date's midnight is already past, e.g. a suspension ending today
            // counts as ended.
            const QString text = s.msg(QStringLiteral("ISTEKLA SUSPENZIJA") + QString(51, ' '),
                                       QStringLiteral("SUSPENDED ENDED") + QString(52, ' ')) +
                                 lfcr + body + lfcr + lfcr +
                                 s.msg(QStringLiteral("IZBRISI SUSPENZIJU? "), QStringLiteral("DELETE SUSPENSION? "));
            // Yes clears the flag and the end date of that one status Id; an update error is shown
            // and the walk goes on.
            if (prompter.message(ui::Icon::Question, prompter.title(), text, ui::Buttons::YesNo) == ui::Answer::Yes) {
                const db::Result u =
                    db.run(QStringLiteral("UPDATE `igracistatus` SET `Suspendovan`=0 , `SuspendDo`=NULL WHERE `Id`=:Id"),
                           {{QStringLiteral("Id"), r.rows.value(i, QStringLiteral("Id"))}});
                if (!u)
                    prompter.error(u.error);
            }
        } else {
            // Reached when there is no end date or the end date is still ahead.
            const QString text = s.msg(QStringLiteral("SUSPENDOVAN IGRAC") + QString(51, ' '),
                                       QStringLiteral("SUSPENDED PLAYER") + QString(52, ' ')) +
                                 lfcr + body;
            prompter.message(ui::Icon::Warning, prompter.title(), text, ui::Buttons::Ok);
        }
    }
}

} // namespace dz
