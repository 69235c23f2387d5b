/*
 * Entry point of the command-line tool: commands register themselves into a static list through
 * Registrar, and main picks one by its first argument, gives it its own QCommandLineParser and
 * runs it. Shared state lives here as well: a Session built once from the compiled edition, and
 * one database connection that database() opens on first use and keeps in g_db until the command
 * returns. loadActiveSeason and nameOf are helpers that commands call to fill the session or to
 * turn an id option into a name.
 */
#include "cli.h"

#include "core/edition.h"
#include "db/connectionsettings.h"

#include <QCoreApplication>
#include <QTextStream>
#if __has_include(<QGuiApplication>)
#include <QGuiApplication> // reports paint text: fonts need the GUI application (offscreen, never Widgets)
#define DZ_CLI_GUI 1
#endif

#include <cstdio>

namespace dz::cli {

namespace {
// The list is a function-local static, so Registrar objects in other translation units can add to
// it during static initialisation whatever the initialisation order.
std::vector<Command>& registry()
{
    static std::vector<Command> list;
    return list;
}
std::unique_ptr<db::Database> g_db;
} // namespace

Registrar::Registrar(Command c) { registry().push_back(std::move(c)); }

const std::vector<Command>& commands() { return registry(); }

// Returns the status it is given, so callers can write return fail(...) in one step.
int fail(const QString& message, int status)
{
    QTextStream(stderr) << "dazizura-cli: " << message << Qt::endl;
    return status;
}

Session& session()
{
    // The lambda runs only on the first call. It seeds the session's edition and message language
    // from the compiled edition's table entry.
    static Session s = [] {
        Session x;
        const auto& info = editionInfo(builtEdition());
        x.mg_ZaKoga = int(info.edition);
        x.mg_DefaultLanguage = info.messageLanguage;
        return x;
    }();
    return s;
}

db::Database* database()
{
    // The open connection is reused. After a failed open g_db is reset, so the next call tries
    // again.
    if (g_db)
        return g_db.get();
    g_db = std::make_unique<db::Database>(db::ConnectionSettings::forEdition(builtEdition()),
                                          QStringLiteral("dazizura-cli"));
    if (!g_db->open()) {
        fail(QStringLiteral("cannot connect to the database: %1").arg(g_db->lastError()));
        g_db.reset();
        return nullptr;
    }
    return g_db.get();
}

bool loadActiveSeason()
{
    auto* db = database();
    if (!db)
        return false;
    // Takes the newest active season, the highest Id among rows with Aktiv = 1.
    auto r = db->run(QStringLiteral("SELECT Id, Pocetak FROM sezona WHERE Aktiv = 1 ORDER BY Id DESC LIMIT 1"));
    if (!r.ok) {
        fail(QStringLiteral("cannot read the active season: %1").arg(r.error));
        return false;
    }
    if (r.rows.isEmpty()) {
        fail(QStringLiteral("no active season"));
        return false;
    }
    session().mg_SezonaID = r.rows.value(0, 0).toInt();
    session().mg_SezonaGodPocetak = r.rows.value(0, 1).toDate();
    return true;
}

// When the option is absent, returns true and leaves name as it was. On failure it sets status (2
// for a bad id, the default otherwise) and returns false. The sql must take a parameter named Id.
bool nameOf(db::Database& db, const QCommandLineParser& p, const QString& option, const QString& sql, QString& name,
            int& status)
{
    if (!p.isSet(option))
        return true;
    bool ok = false;
    const int id = p.value(option).toInt(&ok);
    // Text that does not parse, and ids of 0 or below, are rejected before any query runs.
    if (!ok || id <= 0) {
        status = cli::fail(QStringLiteral("--%1 wants an id").arg(option), 2);
        return false;
    }
    const db::Result r = db.run(sql, {{QStringLiteral("Id"), id}});
    if (!r) {
        status = cli::fail(r.error);
        return false;
    }
    if (r.rows.isEmpty()) {
        status = cli::fail(QStringLiteral("no %1 with id %2").arg(option).arg(id));
        return false;
    }
    name = r.rows.value(0, 0).toString();
    return true;
}

} // namespace dz::cli

namespace {
void printUsage()
{
    QTextStream out(stdout);
    out << "Usage: dazizura-cli COMMAND [options]\n\nCommands:\n";
    for (const auto& c : dz::cli::commands())
        out << "  " << c.name.leftJustified(14) << c.summary << '\n';
    out << "\n'dazizura-cli COMMAND --help' shows a command's options.\n"
           "The database is reached with the program's connection settings and the DAZIZURA_DB_* variables.\n";
}
} // namespace

int main(int argc, char* argv[])
{
#ifdef DZ_CLI_GUI
    // The offscreen platform is used unless the user chose one, so commands that need fonts run
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QCoreApplication::setApplicationName(QStringLiteral("dazizura-cli"));
    QCoreApplication::setApplicationVersion(dz::programVersion());
    QStringList args = app.arguments();
    // Run with no arguments, usage goes out with status 2. An explicit --help or -h exits with 0.
    if (args.size() < 2 || args[1] == QLatin1String("--help") || args[1] == QLatin1String("-h")) {
        printUsage();
        return args.size() < 2 ? 2 : 0;
    }
    if (args[1] == QLatin1String("--version") || args[1] == QLatin1String("-v")) {
        QTextStream(stdout) << "dazizura-cli " << dz::programVersion() << Qt::endl;
        return 0;
    }
    const QString name = args[1];
    for (const auto& c : dz::cli::commands()) {
        if (c.name != name)
            continue;
        QCommandLineParser parser;
        parser.setApplicationDescription(c.summary);
        parser.addHelpOption();
        if (c.options)
            c.options(parser);
        // Drops the command name from the arguments and renames the program to "dazizura-cli
        // NAME", so that the parser's help and error texts name the command. "dazizura-cli export
        // --csv -" parses as program "… export" with "--csv -".
        QStringList rest = args;
        rest.removeAt(1);
        rest[0] = args[0] + QLatin1Char(' ') + name;
        if (!parser.parse(rest))
            return dz::cli::fail(parser.errorText(), 2);
        if (parser.isSet(QStringLiteral("help"))) {
            QTextStream(stdout) << parser.helpText();
            return 0;
        }
        const int status = c.run(parser, parser.positionalArguments());
        dz::cli::g_db.reset(); // the connection must go before the application object does
        return status;
    }
    // Reached only when no registered command has this name.
    return dz::cli::fail(QStringLiteral("unknown command '%1' (see --help)").arg(name), 2);
}
