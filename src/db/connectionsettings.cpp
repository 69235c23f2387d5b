#include "db/connectionsettings.h"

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
    if (qEnvironmentVariableIsSet("DAZIZURA_DB_PORT"))
        port = qEnvironmentVariableIntValue("DAZIZURA_DB_PORT");
    bool ok = false;
    if (const int t = qEnvironmentVariableIntValue("DAZIZURA_DB_TIMEOUT", &ok); ok && t > 0)
        timeout = t;
}

ConnectionSettings ConnectionSettings::forEdition(Edition e)
{
    ConnectionSettings s = builtIn(e);
    s.applyFile(defaultFilePath());
    s.applyEnvironment();
    return s;
}

} // namespace dz::db
