/*
 * Starts the program: reads the command-line options, builds the application object, shows the
 * splash in the last chosen language and, outside screenshot mode, runs the self-update check
 * before the main window opens. Screenshot mode drives a main window through login, every tab page
 * and its scenes with a prompter that answers No. It saves each screen as a PNG plus a log of the
 * shown messages and returns its own exit code instead of entering the event loop. The platform
 * variable must be set before QApplication exists, and the language before the splash is made.
 */
#include "app/startup.h"

#include "app/login.h"
#include "app/loginpanel.h"
#include "app/mainwindow.h"
#include "app/splash.h"
#include "checks/expirydialog.h"
#include "core/appsettings.h"
#include "core/session.h"
#include "db/database.h"
#include "lang/language.h"
#include "players/playerlistmodel.h"
#include "players/playerstab.h"
#include "ui/pagecontrol.h"
#include "ui/prompter.h"
#include "ui/style.h"
#include "ui/tabpage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTableView>
#include <QFile>
#include <QLineEdit>
#include <QTextStream>
#include <QTimer>
#include <cstring>
#include <memory>

namespace dz {

namespace {
struct Options {
    QString screenshotDir;
    QString user;
    QString password;
    bool login = false;
    int language = -1; // interface language of the screenshots; -1: as the program starts
};

// Unknown arguments are skipped, as is a flag without enough values after it: for "prog --login u"
// the flag is ignored and "u" is then read as an argument of its own. A later repeat of a flag
// overrides an earlier one.
Options parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshots") == 0 && i + 1 < argc) {
            o.screenshotDir = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(argv[i], "--login") == 0 && i + 2 < argc) {
            o.login = true;
            o.user = QString::fromLocal8Bit(argv[++i]);
            o.password = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(argv[i], "--language") == 0 && i + 1 < argc) {
            bool ok = false;
            const int index = QString::fromLocal8Bit(argv[++i]).toInt(&ok);
            // A non-number or a negative index, such as "--language abc", leaves the language at
            // -1.
            o.language = ok && index >= 0 ? index : -1;
        }
    }
    return o;
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Writes the widget as NAME.png in the folder; a failed write only logs a warning, and the callers
// here ignore the result.
bool save(QWidget* w, const QString& dir, const QString& name)
{
    settle();
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    const bool ok = w->grab().save(path);
    if (!ok)
        qWarning("could not write %s", qPrintable(path));
    return ok;
}

// The players tab as staff see it: its list read and a registered player chosen.
void showAPlayer(PlayersTab& players)
{
    QElapsedTimer waited;
    waited.start();
    // The loop runs at least once and gives up after 60 seconds, so a list that never fills leaves
    // nothing selected.
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    while ((players.loading() || players.model()->rowCount() == 0) && waited.elapsed() < 60000);
    // The first row with a non-empty Ekipa and a non-null SlikeId is selected both in the grid and
    // in the tab itself.
    for (int r = 0; r < players.model()->rowCount(); ++r)
        if (!players.model()->value(r, QStringLiteral("Ekipa")).toString().isEmpty() &&
            !players.model()->value(r, QStringLiteral("SlikeId")).isNull()) {
            players.playerGrid()->selectRow(r);
            players.selectRow(r);
            return;
        }
}

int screenshots(const Options& o, Session& session, AppSettings& settings, SplashScreen& splash)
{
    QDir().mkpath(o.screenshotDir);
    save(&splash, o.screenshotDir, QStringLiteral("01_splash"));

    db::Database db(db::ConnectionSettings::forEdition(session.edition()));
    ui::ScriptedPrompter prompter; // every question is answered No
    MainWindow window(session, settings, db, prompter);
    if (o.language >= 0)
        window.setInterfaceLanguage(o.language); // not remembered: the list's choice is the user's
    splash.close();
    window.show();
    save(&window, o.screenshotDir, QStringLiteral("02_login"));

    int rc = 0;
    if (o.login) {
        window.loginPanel()->user()->setText(o.user);
        window.loginPanel()->password()->setText(o.password);
        // Login counts as failed when login() returns false or the session was not marked as
        // logged in afterwards.
        if (!window.loginController()->login() || !session.mg_Ulogovan) {
            qWarning("login failed");
            save(&window, o.screenshotDir, QStringLiteral("03_login_failed"));
            rc = 1;
        } else {
            // Leaves any maximised state so that the fixed 1366x800 size applies to every later
            // image.
            window.setWindowState(Qt::WindowNoState);
            window.resize(1366, 800);
            save(&window, o.screenshotDir, QStringLiteral("03_working"));
            for (int i = 0; i < window.pages()->count(); ++i) {
                window.pages()->setCurrentIndex(i);
                if (auto* players = qobject_cast<PlayersTab*>(window.pages()->widget(i)))
                    showAPlayer(*players);
                // Page files are numbered from 04, after the login shots: page 0 becomes "04_"
                // plus its object name, and page 7 becomes "11_".
                const QString base = QStringLiteral("%1_%2").arg(i + 4, 2, 10, QLatin1Char('0'))
                                         .arg(window.pages()->widget(i)->objectName());
                save(&window, o.screenshotDir, base);
                if (auto* tab = qobject_cast<ui::TabPage*>(window.pages()->widget(i)))
                    for (const auto& scene : tab->screenshotScenes()) {
                        // A scene may return the widget to grab, such as a dialog it opened; a
                        // null return grabs the whole window.
                        QWidget* shown = scene.prepare ? scene.prepare() : nullptr;
                        save(shown ? shown : &window, o.screenshotDir, base + QLatin1Char('_') + scene.name);
                    }
            }
            // The expiry radar's list, as a click on the line beside the status line opens it.
            checks::ExpiryDialog radar(window.context(), &window);
            radar.refresh();
            radar.show();
            save(&radar, o.screenshotDir, QStringLiteral("99_expiry_radar"));
            radar.hide();
        }
    }
    // messages.txt is rewritten on each run with every text the prompter was given, each followed
    // by a separator line; a failed open skips the log without changing the exit code.
    QFile log(QDir(o.screenshotDir).filePath(QStringLiteral("messages.txt")));
    if (log.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream out(&log);
        for (const auto& m : prompter.shown())
            out << m.text << "\n----\n";
    }
    return rc;
}
} // namespace

int runProgram(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    // Offscreen rendering is chosen only when the environment names no platform, and it must be
    // set before QApplication picks its platform plugin.
    if (!options.screenshotDir.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DaziZura"));
    QApplication::setOrganizationName(QStringLiteral("DaziZura"));
    QApplication::setApplicationVersion(programVersion());

    Session session;
    AppSettings settings;
    // Step A: the splash follows the language last chosen (the main window follows the edition).
    lang::setInterfaceLanguage(session, options.language >= 0 && !options.screenshotDir.isEmpty()
                                            ? options.language
                                            : settings.languageIndex(session.edition()));
    // The --language index is used only together with --screenshots; otherwise the index saved for
    // the edition is used, and the splash texts are fixed in that language when it is built.
    SplashScreen splash(session);
    splash.show();
    splash.repaint();
    // Showing, repainting and one event pass get the splash on screen before the update check
    // blocks.
    QCoreApplication::processEvents();
    // Step B: the self-update check (never in screenshot mode, which must not reach out to a server).
    if (options.screenshotDir.isEmpty()) {
        ui::MessageBoxPrompter updatePrompter;
        const update::Config config = update::Config::forProgram(session.edition(), session.mg_DefaultLanguage,
                                                                 settings.updateDeployment(session.edition()));
        const update::Outcome outcome = splash.runUpdateCheck(session, config, updatePrompter);
        // On Restart this instance ends with 0 once the new program starts; if it cannot start,
        // the error is shown and this program carries on with the splash shown again.
        if (outcome.ending == update::Outcome::Restart) {
            splash.hide();
            if (update::startProgram(outcome.program))
                return 0;
            updatePrompter.error(session.msg(QStringLiteral("Program %1 ne moze da se pokrene.").arg(outcome.program),
                                             QStringLiteral("Program %1 cannot be started.").arg(outcome.program)));
            splash.show();
        }
    }

    ui::applyStyle(app);

    if (!options.screenshotDir.isEmpty())
        return screenshots(options, session, settings, splash);

    db::Database db(db::ConnectionSettings::forEdition(session.edition()));
    ui::MessageBoxPrompter prompter;
    MainWindow window(session, settings, db, prompter);
    // The prompter exists before the window it is handed to, so its parent can only be set
    // afterwards.
    prompter.setParent(&window);
    splash.close();
    window.show();
    return app.exec();
}

} // namespace dz
