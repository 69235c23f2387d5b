/*
 * Drives FTP requests through one libcurl easy handle for the update check. Every request goes
 * through perform(), which resets the handle's options, clamps its time limits to the session
 * deadline and routes received bytes into a Transfer: a memory buffer for listings, a file for
 * downloads, or nowhere for login and stat. list() tries the machine-readable listing first and
 * may fall back to a name listing. download() writes into a temporary file beside the target and
 * renames it over the target only once it is complete, synced and of the listed size.
 */
#include "update/ftpsession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTimeZone>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <curl/curl.h>
#include <unistd.h>

namespace dz::update {

// Per-request state handed to the libcurl callbacks as their user pointer; callers set at most one
// of text and file, and lastReported starts at -1 so the first progress value, even zero, is
// reported.
struct FtpSession::Transfer {
    enum Kind { Login, MachineList, NameList, Stat, Fetch } kind = Login;
    QByteArray* text = nullptr;
    QFile* file = nullptr;
    const Progress* progress = nullptr;
    bool writeFailed = false;
    qint64 lastReported = -1;
};

namespace {
CURL* handle(void* p)
{
    return static_cast<CURL*>(p);
}

size_t sink(char* data, size_t size, size_t n, void* user)
{
    auto* t = static_cast<FtpSession::Transfer*>(user);
    const qint64 len = qint64(size * n);
    // Returning fewer bytes than offered makes libcurl abort with a write error; this happens past
    // 4 MiB of listing text or when a file write falls short.
    if (t->text) {
        // A listing is small; one that is not is not ours to read.
        if (t->text->size() + len > 4 * 1024 * 1024)
            return 0;
        t->text->append(data, len);
        return size_t(len);
    }
    if (!t->file)
        return size_t(len); // what the client reports of a file's time and size without fetching it
    if (t->file->write(data, len) == len)
        return size_t(len);
    // Marks the cause so perform() reports the file's own error instead of libcurl's generic write
    // failure.
    t->writeFailed = true;
    return 0;
}

int progressed(void* user, curl_off_t, curl_off_t now, curl_off_t, curl_off_t)
{
    auto* t = static_cast<FtpSession::Transfer*>(user);
    // libcurl calls this often with an unchanged byte count; the callback runs only when the
    // received total moves, and returning 0 lets the transfer go on.
    if (t->progress && *t->progress && now != t->lastReported) {
        t->lastReported = now;
        (*t->progress)(qint64(now));
    }
    return 0;
}

long atLeastOneSecond(qint64 ms)
{
    // Rounds milliseconds up to whole seconds, never below one, for the options that take seconds:
    // 1500 gives 2, 8000 gives 8, 0 gives 1.
    return long(qMax<qint64>(1, (ms + 999) / 1000));
}

bool renameOver(const QString& from, const QString& to)
{
    // Unlike QFile::rename, std::rename replaces an existing target in one step.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

QString systemError()
{
    // Reads errno, so it must run directly after the failing call, before anything else can change
    // errno.
    return QString::fromLocal8Bit(std::strerror(errno));
}
} // namespace

FtpSession::FtpSession(const QString& host, const QString& user, const QString& password, const Limits& limits,
                       QDeadlineTimer deadline)
    : m_host(host), m_user(user.toUtf8()), m_password(password.toUtf8()), m_limits(limits), m_deadline(deadline)
{
    // The function-local static does the process-wide initialisation once; if it fails, m_curl
    // stays null and perform() reports that the client could not start.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (initialised)
        m_curl = curl_easy_init();
}

FtpSession::~FtpSession()
{
    if (m_curl)
        curl_easy_cleanup(handle(m_curl));
}

QString FtpSession::url(const QString& folder, const QString& name) const
{
    QByteArray u = "ftp://" + m_host.toUtf8() + '/';
    for (const QString& part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        u += QUrl::toPercentEncoding(part) + '/';
    if (!name.isEmpty())
        u += QUrl::toPercentEncoding(name);
    return QString::fromLatin1(u);
}

FtpStatus FtpSession::perform(const QString& url, Transfer& t)
{
    if (!m_curl)
        return FtpStatus::failure(QStringLiteral("FTP client could not start"));
    // remainingTime() is -1 for a deadline that never expires and 0 once it has passed.
    const qint64 left = m_deadline.remainingTime();
    if (left == 0)
        return FtpStatus::failure(QStringLiteral("Time limit of the update check reached"), true);
    // Each limit is clamped to what is left: with 3000 ms left and connectMs 8000, the connect
    // timeout is 3000 ms and the reply timeout 3 s.
    const qint64 connectMs = left < 0 ? m_limits.connectMs : qMin<qint64>(m_limits.connectMs, left);
    const qint64 transferMs = left < 0 ? m_limits.transferMs : qMin<qint64>(m_limits.transferMs, left);

    CURL* c = handle(m_curl);
    // Resetting keeps the open control connection; only the options start afresh.
    curl_easy_reset(c);
    const QByteArray u = url.toUtf8();
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(c, CURLOPT_URL, u.constData());
    curl_easy_setopt(c, CURLOPT_USERNAME, m_user.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, m_password.constData());
    curl_easy_setopt(c, CURLOPT_IPRESOLVE, long(CURL_IPRESOLVE_V4));
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    // Binary mode keeps a file's bytes exact, which the size check in download() relies on.
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(connectMs));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, atLeastOneSecond(connectMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(transferMs));
    // Together with the low-speed time, a transfer that averages under one byte a second for
    // stallMs is aborted.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, atLeastOneSecond(m_limits.stallMs));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &sink);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &progressed);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    switch (t.kind) {
    case Transfer::Login:
    case Transfer::Stat:
        // Login and stat fetch no body: libcurl logs in and, for a file URL, obtains the time and
        // size that stat() reads back.
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(c, CURLOPT_FILETIME, 1L);
        break;
    case Transfer::MachineList:
        // The folder URL ends in '/', so the custom command lists that folder.
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "MLSD");
        break;
    case Transfer::NameList:
        // The name-only listing, used by list() when the server rejects the machine-readable one.
        curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
        break;
    case Transfer::Fetch:
        break;
    }
    const CURLcode rc = curl_easy_perform(c);
    if (rc == CURLE_OK)
        return {};
    // errbuf holds libcurl's detailed message when it wrote one; otherwise the generic text of the
    // code is used.
    QString text = QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(rc)).trimmed();
    if (t.writeFailed && t.file)
        text = QStringLiteral("%1: %2").arg(t.file->fileName(), t.file->errorString());
    // Only libcurl's own timeout counts as timedOut, which list() uses to skip the fallback
    // listing.
    return FtpStatus::failure(text, rc == CURLE_OPERATION_TIMEDOUT);
}

FtpStatus FtpSession::connect()
{
    Transfer t;
    t.kind = Transfer::Login;
    // The server's root URL with no body, so this request only connects and logs in.
    return perform(url({}), t);
}

FtpStatus FtpSession::list(const QString& folder, QList<RemoteFile>& files)
{
    QByteArray text;
    Transfer t;
    t.kind = Transfer::MachineList;
    t.text = &text;
    FtpStatus st = perform(url(folder), t);
    if (st.ok) {
        files = parseMachineListing(text);
        return st;
    }
    long reply = 0;
    // The last reply code on the control connection, which is 0 when no reply arrived; a 0
    // therefore also ends the call below.
    curl_easy_getinfo(handle(m_curl), CURLINFO_RESPONSE_CODE, &reply);
    // Only a server that does not know the command gets the older listing; a missing folder or a
    // timeout is an answer already.
    if (st.timedOut || reply < 500 || reply == 550)
        return st;
    // The buffer is reused, so any partial output of the first listing is cleared first.
    text.clear();
    Transfer names;
    names.kind = Transfer::NameList;
    names.text = &text;
    st = perform(url(folder), names);
    // files keeps its old contents when both listings fail.
    if (st.ok)
        files = parseNameListing(text);
    return st;
}

FtpStatus FtpSession::stat(const QString& folder, RemoteFile& file)
{
    Transfer t;
    t.kind = Transfer::Stat;
    const FtpStatus st = perform(url(folder, file.name), t);
    if (!st.ok)
        return st;
    // Both stay -1 when the server did not supply them, and the file's existing values are then
    // kept.
    curl_off_t time = -1;
    curl_off_t size = -1;
    curl_easy_getinfo(handle(m_curl), CURLINFO_FILETIME_T, &time);
    curl_easy_getinfo(handle(m_curl), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    if (time >= 0)
        file.modified = QDateTime::fromSecsSinceEpoch(qint64(time), QTimeZone::utc());
    if (size >= 0)
        file.size = qint64(size);
    return st;
}

FtpStatus FtpSession::download(const QString& folder, const RemoteFile& file, const Placement& placement,
                               const Progress& progress)
{
    const QFileInfo target(placement.target);
    // The temporary file sits in the target's folder so the final rename stays within one file
    // system; target /opt/app/prog gives /opt/app/.prog.XXXXXX.part with the Xs filled in.
    QTemporaryFile temp(target.absoluteDir().filePath(QLatin1Char('.') + target.fileName() +
                                                      QStringLiteral(".XXXXXX.part")));
    if (!temp.open())
        return FtpStatus::failure(QStringLiteral("%1: %2").arg(temp.fileTemplate(), temp.errorString()));

    Transfer t;
    t.kind = Transfer::Fetch;
    t.file = &temp;
    t.progress = &progress;
    FtpStatus st = perform(url(folder, file.name), t);
    // On any early return the QTemporaryFile destructor deletes the partial file.
    if (!st.ok)
        return st;
    // Flushed and synced before the rename, so the target is never replaced by a file whose data
    // has not reached the disk.
    if (!temp.flush() || ::fsync(temp.handle()) != 0)
        return FtpStatus::failure(QStringLiteral("%1: %2").arg(temp.fileName(), temp.errorString()));
    // Skipped when the listing gave no size (-1).
    if (file.size >= 0 && temp.size() != file.size)
        return FtpStatus::failure(QStringLiteral("%1: received %2 of %3 bytes")
                                      .arg(file.name)
                                      .arg(temp.size())
                                      .arg(file.size));

    // A new file gets owner read-write and read for everyone else; a replaced one keeps its own
    // bits with owner read-write added; executables get every execute bit.
    QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (target.exists())
        perms = QFile(placement.target).permissions() | QFile::ReadOwner | QFile::WriteOwner;
    if (placement.executable)
        perms |= QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    if (!temp.setPermissions(perms))
        return FtpStatus::failure(QStringLiteral("%1: %2").arg(temp.fileName(), temp.errorString()));

    // The complete file is in place beside the target: keep the old one as the backup, then rename over.
    const QString tempName = temp.fileName();
    bool movedAway = false;
    if (!placement.backup.isEmpty() && target.exists()) {
        // An existing backup is removed first, because link() fails when the name is already
        // taken.
        if (QFileInfo::exists(placement.backup) && !QFile::remove(placement.backup))
            return FtpStatus::failure(QStringLiteral("%1: could not be deleted").arg(placement.backup));
        const QByteArray from = QFile::encodeName(placement.target);
        const QByteArray to = QFile::encodeName(placement.backup);
        // A hard link keeps the program file in place throughout; a file system without links gets a rename.
        if (::link(from.constData(), to.constData()) != 0) {
            if (!renameOver(placement.target, placement.backup))
                return FtpStatus::failure(QStringLiteral("%1: %2").arg(placement.backup, systemError()));
            // The target is now gone from its own name, so a failed final rename must move it
            // back.
            movedAway = true;
        }
    }
    // Auto-removal is turned off before closing so the file survives for the rename; if the rename
    // fails, it is removed by hand.
    temp.setAutoRemove(false);
    temp.close();
    if (!renameOver(tempName, placement.target)) {
        // errno is captured before QFile::remove can change it.
        const QString why = systemError();
        QFile::remove(tempName);
        if (movedAway)
            renameOver(placement.backup, placement.target);
        return FtpStatus::failure(QStringLiteral("%1: %2").arg(placement.target, why));
    }
    return {};
}

} // namespace dz::update
