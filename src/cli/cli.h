#pragma once

#include "core/session.h"
#include "db/database.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace dz::cli {

// One sub-command of dazizura-cli. Each lives in its own cmd_*.cpp and registers itself with a
// static Registrar; main() only dispatches.
struct Command {
    QString name;    // e.g. "export", "report", "stats", "create-user"
    QString summary; // one line for --help
    // Adds the command's own options to the parser (the common ones are already there).
    std::function<void(QCommandLineParser&)> options;
    // Runs the command; returns the process exit status.
    std::function<int(const QCommandLineParser&, const QStringList& positional)> run;
};

struct Registrar {
    explicit Registrar(Command c);
};

const std::vector<Command>& commands();

// Prints "dazizura-cli: <message>" on stderr and returns 1 (or the given status).
int fail(const QString& message, int status = 1);

// The session of the built edition (message language, edition) for commands that need texts.
Session& session();

// Opens the shared database with the program's connection settings (edition defaults, connection
// file, DAZIZURA_DB_* variables). Returns nullptr after printing the reason.
db::Database* database();

// Reads the active season (sezona.Aktiv = 1) into the session. Returns false after printing why.
bool loadActiveSeason();

// The name behind an id option (`sql` reads it with :Id), as the screens' lists show it. Nothing to do
// when the option is not given; false with `status` set after printing why the id is refused.
bool nameOf(db::Database& db, const QCommandLineParser& p, const QString& option, const QString& sql, QString& name,
            int& status);

} // namespace dz::cli
