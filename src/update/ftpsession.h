#pragma once

#include "update/updatefiles.h"

#include <QDeadlineTimer>
#include <QString>
#include <functional>

namespace dz::update {

// Time limits of the update check, so that an unresponsive server cannot hold the start for minutes.
struct Limits {
    int connectMs = 8000;    // a TCP connection, and each reply on the FTP control connection
    int transferMs = 120000; // one listing or download
    int stallMs = 15000;     // a transfer that moves no data for this long is given up
    int probeMs = 1500;      // one reachability attempt, and the web test
    int totalMs = 240000;    // the whole check
};

struct FtpStatus {
    bool ok = true;
    bool timedOut = false;
    QString error;
    static FtpStatus failure(const QString& text, bool timedOut = false) { return {false, timedOut, text}; }
};

// Where a download ends up. The data goes to a temporary file in the target's folder and replaces the
// target only when complete and of the listed size. With a backup name the replaced file is kept under
// it (an older backup is dropped first). Executable targets are made runnable.
struct Placement {
    QString target;
    QString backup;
    bool executable = false;
};

using Progress = std::function<void(qint64 done)>;

// One FTP account on one server: passive, binary, IPv4, no proxy; the control connection is reused
// from call to call. Every call ends by the deadline given at construction.
class FtpSession {
public:
    FtpSession(const QString& host, const QString& user, const QString& password, const Limits& limits,
               QDeadlineTimer deadline);
    ~FtpSession();
    FtpSession(const FtpSession&) = delete;
    FtpSession& operator=(const FtpSession&) = delete;

    // Connects and logs in.
    FtpStatus connect();
    // Plain files of `folder` ('/'-separated, below the account's home) with times and sizes where the
    // server lists them; a server without machine-readable listings gives names only.
    FtpStatus list(const QString& folder, QList<RemoteFile>& files);
    // Fills in a listed file's time and size from the server.
    FtpStatus stat(const QString& folder, RemoteFile& file);
    FtpStatus download(const QString& folder, const RemoteFile& file, const Placement& placement,
                       const Progress& progress = {});

    struct Transfer; // one request's sink and progress (used by the client library's callbacks)

private:
    FtpStatus perform(const QString& url, Transfer& t);
    QString url(const QString& folder, const QString& name = {}) const;

    void* m_curl = nullptr;
    QString m_host;
    QByteArray m_user;
    QByteArray m_password;
    Limits m_limits;
    QDeadlineTimer m_deadline;
};

} // namespace dz::update
