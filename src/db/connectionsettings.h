#pragma once

#include "core/edition.h"

#include <QString>

namespace dz::db {

struct ConnectionSettings {
    QString host;
    int port = 0;     // 0 = the server's default port
    QString socket;   // local socket; used instead of host and port when set
    QString database;
    QString user;
    QString password;
    bool unicode = true;
    int timeout = 30; // seconds to wait for the server before the link counts as lost

    // Built-in values of the edition, then the connection file, then DAZIZURA_DB_* variables.
    static ConnectionSettings forEdition(Edition e);
    static ConnectionSettings builtIn(Edition e);
    void applyFile(const QString& iniPath);
    void applyEnvironment();
    static QString defaultFilePath();
};

} // namespace dz::db
