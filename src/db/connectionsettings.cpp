/*
 * Assembles database connection settings in layers: an edition's built-in values, then an INI
 * file, then environment variables, each layer overriding only what it sets. endpoints turns the
 * host text into the ordered server list that the connection code walks through.
 */
#include "db/connectionsettings.h"

#include <QRegularExpression>

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace dz::db {

ConnectionSettings ConnectionSettings::builtIn(Edition e)
{
    const EditionInfo& info = editionInfo(e);
    ConnectionSettings s;
    s.host = kServerAddress;
    s.database = info.databaseName;
    s.user = info.databaseUser;
    s.password = kServerPassword;
    s.unicode = info.unicodeConnection;
    return s;
}

QString ConnectionSettings::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/DaziZura/connection.ini";
}

void ConnectionSettings::applyFile(const QString& iniPath)
{
    if (!QFileInfo::exists(iniPath))
        return;
    QSettings f(iniPath, QSettings::IniFormat);
    f.beginGroup("Database");
    // Each key falls back to the value already held, so a file naming only some keys leaves the
    // rest as they were.
    host = f.value("host", host).toString();
    port = f.value("port", port).toInt();
    socket = f.value("socket", socket).toString();
    database = f.value("name", database).toString();
    user = f.value("user", user).toString();
    password = f.value("password", password).toString();
    // A timeout that is not a positive number of seconds is ignored, not taken as "wait forever".
    bool ok = false;
    if (const int t = f.value("timeout").toInt(&ok); ok && t > 0)
        timeout = t;
}

void ConnectionSettings::applyEnvironment()
{
    auto take = [](const char* name, QString& target) {
        if (qEnvironmentVariableIsSet(name))
            target = qEnvironmentVariable(name);
    };
    take("DAZIZURA_DB_HOST", host);
    take("DAZIZURA_DB_SOCKET", socket);
    take("DAZIZURA_DB_NAME", database);
    take("DAZIZURA_DB_USER", user);
    take("DAZIZURA_DB_PASSWORD", password);
    // A port variable that is not a number reads as 0, the server's default port.
    if (qEnvironmentVariableIsSet("DAZIZURA_DB_PORT"))
        port = qEnvironmentVariableIntValue("DAZIZURA_DB_PORT");
    bool ok = false;
    if (const int t = qEnvironmentVariableIntValue("DAZIZURA_DB_TIMEOUT", &ok); ok && t > 0)
        timeout = t;
}

ConnectionSettings ConnectionSettings::forEdition(Edition e)
{
    // Environment variables are applied last, so they win over the file.
    ConnectionSettings s = builtIn(e);
    s.applyFile(defaultFilePath());
    s.applyEnvironment();
    return s;
}

QList<Endpoint> ConnectionSettings::endpoints() const
{
    // The host list is ignored while a socket is set.
    if (!socket.isEmpty())
        return {Endpoint{}};
    QList<Endpoint> list;
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    for (const QString& item : host.split(separators, Qt::SkipEmptyParts)) {
        Endpoint e{item, port};
        // "name:port" (an IPv6 address in brackets keeps its colons: "[::1]:3307").
        const int colon = item.lastIndexOf(QLatin1Char(':'));
        const int bracket = item.lastIndexOf(QLatin1Char(']'));
        // Worked cases: "db2:3307" has one colon and no bracket, giving host db2 and port 3307;
        // "[::1]:3307" has its last colon after the bracket; a bare "::1" has three colons and no
        // bracket, so it stays whole with the shared port.
        if (colon > 0 && colon > bracket && (bracket >= 0 || item.count(QLatin1Char(':')) == 1)) {
            bool ok = false;
            const int p = item.mid(colon + 1).toInt(&ok);
            // An out-of-range or non-numeric suffix leaves the whole item as the host, with the
            // shared port.
            if (ok && p > 0 && p < 65536) {
                e.host = item.left(colon);
                e.port = p;
            }
        }
        if (e.host.startsWith(QLatin1Char('[')) && e.host.endsWith(QLatin1Char(']')))
            e.host = e.host.mid(1, e.host.size() - 2);
        list.append(e);
    }
    // Keeps the list non-empty, since callers index it and take positions modulo its size.
    if (list.isEmpty())
        list.append(Endpoint{host.trimmed(), port});
    return list;
}

} // namespace dz::db
