// create-user: the first user of a new deployment (the users screen needs somebody logged in).
#include "cli.h"

#include "core/digest.h"
#include "db/userstatements.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace dz::cli {

namespace {

// Maps the four accepted level numbers to the name stored in prava; any other number gives an
// empty string, which run treats as an invalid level.
QString levelName(int level)
{
    switch (level) {
    case 1:
        return QStringLiteral("SuperAdministrator");
    case 10:
        return QStringLiteral("Administrator");
    case 2:
        return QStringLiteral("Kontrolor");
    case 3:
        return QStringLiteral("Korisnik");
    default:
        return {};
    }
}

// One line without its line end; blanks are part of a password. False at end of input.
bool readLine(FILE* in, QString& line)
{
    QByteArray bytes;
    int c;
    // Reads byte by byte up to the newline, so the rest of the input stays unread; the bytes are
    // decoded as UTF-8 at the end.
    while ((c = std::fgetc(in)) != EOF && c != '\n')
        bytes.append(char(c));
    // A last line without a newline still counts; only end of input with no bytes read gives
    // false, so an empty line gives true with an empty string.
    if (c == EOF && bytes.isEmpty())
        return false;
    // A carriage return of a CRLF line end is dropped; other trailing blanks remain.
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    line = QString::fromUtf8(bytes);
    return true;
}

// Asks on the terminal with echo off.
bool askHidden(FILE* tty, const char* prompt, QString& answer)
{
    // The prompt goes to stderr so that stdout holds only the result line.
    std::fputs(prompt, stderr);
    std::fflush(stderr);
    termios old{};
    // When the stream is not a terminal, tcgetattr fails and the line is read with echo left as it
    // was.
    const bool isTty = tcgetattr(fileno(tty), &old) == 0;
    if (isTty) {
        termios quiet = old;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(fileno(tty), TCSAFLUSH, &quiet);
    }
    const bool ok = readLine(tty, answer);
    if (isTty)
        tcsetattr(fileno(tty), TCSAFLUSH, &old);
    // The typed newline was not echoed, so one is printed to end the prompt line.
    std::fputs("\n", stderr);
    return ok;
}

int run(const QCommandLineParser& p, const QStringList&)
{
    const QString login = p.value(QStringLiteral("login"));
    const QString name = p.value(QStringLiteral("name"));
    bool numeric = false;
    const int level = p.value(QStringLiteral("level")).toInt(&numeric);
    // Usage errors exit with status 2, later failures with 1.
    if (login.trimmed().isEmpty())
        return fail(QStringLiteral("--login must not be empty"), 2);
    if (name.trimmed().isEmpty())
        return fail(QStringLiteral("--name must not be empty"), 2);
    // toInt clears numeric for non-numbers; e.g. "10" passes, while "5" fails because levelName
    // gives nothing for it.
    if (!numeric || levelName(level).isEmpty())
        return fail(QStringLiteral("--level must be 1, 10, 2 or 3"), 2);

    QString password;
    if (p.isSet(QStringLiteral("password-stdin"))) {
        if (!readLine(stdin, password))
            return fail(QStringLiteral("no password on standard input"));
    } else {
        // Without --password-stdin the password is asked on /dev/tty rather than stdin, which
        // needs a controlling terminal.
        FILE* tty = std::fopen("/dev/tty", "r");
        if (!tty)
            return fail(QStringLiteral("no terminal to ask for the password (use --password-stdin)"));
        QString again;
        const bool ok = askHidden(tty, "Password: ", password) && askHidden(tty, "Password again: ", again);
        std::fclose(tty);
        if (!ok)
            return fail(QStringLiteral("no password given"));
        if (password != again)
            return fail(QStringLiteral("the two passwords are not the same"));
    }
    // Checked after either way of reading, so a password of blanks only is refused although blanks
    // are otherwise kept.
    if (password.trimmed().isEmpty())
        return fail(QStringLiteral("the password must not be empty"));

    db::Database* database = cli::database();
    if (!database)
        return 1;
    db::UserRecord u;
    u.user = login;
    u.name = name;
    // The user record gets the password's digest, not the password.
    u.passDigest = passwordDigest(password);
    u.aktiv = QStringLiteral("D");
    u.level = level;
    u.prava = levelName(level);
    u.rights.fill(1); // every area open; the users screen narrows them later
    db::UserRefusal refusal = db::UserRefusal::None;
    const db::Result r = db::saveUser(*database, u, 0, true, {}, refusal);
    // The refusal is checked before the result, so a taken login gets its own message.
    if (refusal == db::UserRefusal::LoginTaken)
        return fail(QStringLiteral("the login name '%1' is already taken").arg(login));
    if (!r)
        return fail(r.uncertain ? QStringLiteral("the connection was lost; the user may or may not be stored")
                                : QStringLiteral("cannot store the user: %1").arg(r.error));
    QTextStream(stdout) << "user '" << login << "' created (KorID " << r.lastInsertId.toString() << ", level " << level
                        << ")" << Qt::endl;
    return 0;
}

} // namespace

// The static Registrar adds the command during static initialisation, before main dispatches.
static Registrar reg{
    {QStringLiteral("create-user"), QStringLiteral("adds a user who can log in (the first one of a deployment)"),
     [](QCommandLineParser& p) {
         p.addOption({QStringLiteral("login"), QStringLiteral("login name"), QStringLiteral("L")});
         p.addOption({QStringLiteral("name"), QStringLiteral("full name"), QStringLiteral("N")});
         // --level takes a value and defaults to 1, so leaving it out creates a
         // SuperAdministrator.
         p.addOption({QStringLiteral("level"),
                      QStringLiteral("1 SuperAdministrator, 10 Administrator, 2 Kontrolor, 3 Korisnik"),
                      QStringLiteral("LEVEL"), QStringLiteral("1")});
         p.addOption({QStringLiteral("password-stdin"),
                      QStringLiteral("read the password from the first line of standard input")});
     },
     run}};

} // namespace dz::cli
