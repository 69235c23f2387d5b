#pragma once

#include "core/edition.h"

#include <QList>
#include <QString>

namespace dz::db {

// One server of the settings' host list.
struct Endpoint {
    QString host;
    int port = 0;
};

struct ConnectionSettings {
    // One host, or several separated by commas (a cluster: "db1,db2:3307,db3"); a host may carry its
    // own port. The program moves on to the next one when the one in use is lost.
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

    // The servers to try, in order; one entry without a host when a local socket is used.
    QList<Endpoint> endpoints() const;
};

} // namespace dz::db
