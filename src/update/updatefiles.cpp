/*
 * Compares file times and reads FTP listings into RemoteFile entries for the update check. Times
 * are compared only after packing into the DOS date-time layout, so differences under two seconds
 * or outside its years do not count.
 */
#include "update/updatefiles.h"

#include <QTimeZone>

namespace dz::update {

quint32 dosDateTime(const QDateTime& t)
{
    const QDateTime u = t.toUTC();
    const QDate d = u.date();
    const QTime tm = u.time();
    // Earlier years clamp to 1 January 1980 00:00:00, later ones to 31 December 2107 23:59:58.
    if (d.year() < 1980)
        return (0u << 25) | (1u << 21) | (1u << 16);
    if (d.year() > 2107)
        return (127u << 25) | (12u << 21) | (31u << 16) | (23u << 11) | (59u << 5) | 29u;
    // Fields from high to low bits: years since 1980, month, day, hour, minute, halved seconds;
    // 2024-03-15 10:30:45 packs 44, 3, 15, 10, 30 and 22.
    return (quint32(d.year() - 1980) << 25) | (quint32(d.month()) << 21) | (quint32(d.day()) << 16) |
           (quint32(tm.hour()) << 11) | (quint32(tm.minute()) << 5) | quint32(tm.second() / 2);
}

bool serverIsNewer(const QDateTime& local, const QDateTime& server)
{
    // An invalid local time wins even against an invalid server time, so a missing local file is
    // always fetched.
    if (!local.isValid())
        return true;
    if (!server.isValid())
        return false;
    // Times in the same two-second step pack equal, so the server file is then not newer.
    return dosDateTime(server) > dosDateTime(local);
}

const RemoteFile* findFile(const QList<RemoteFile>& listing, const QString& name)
{
    for (const RemoteFile& f : listing)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

namespace {
// "YYYYMMDDHHMMSS" with an optional fraction, always UTC.
QDateTime parseFactTime(const QByteArray& v)
{
    // Drops any fraction: "20240315103045.123" parses as 2024-03-15 10:30:45.
    const QByteArray whole = v.left(14);
    QDateTime t = QDateTime::fromString(QString::fromLatin1(whole), QStringLiteral("yyyyMMddHHmmss"));
    if (!t.isValid())
        return {};
    // setTimeZone keeps the parsed clock fields and only labels them as UTC, so no local-time
    // shift is applied.
    t.setTimeZone(QTimeZone::utc());
    return t;
}
} // namespace

QList<RemoteFile> parseMachineListing(const QByteArray& text)
{
    QList<RemoteFile> files;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // The facts end at the first space and the rest is the name, so names with spaces survive:
        // "type=file;size=1024; prog.exe" gives "prog.exe".
        const qsizetype space = line.indexOf(' ');
        if (line.isEmpty() || space < 0)
            continue;
        RemoteFile f;
        f.name = QString::fromUtf8(line.mid(space + 1));
        bool plainFile = false;
        for (const QByteArray& fact : line.left(space).split(';')) {
            const qsizetype eq = fact.indexOf('=');
            if (eq < 0)
                continue;
            // Fact names and the type value are compared without regard to case; facts without '='
            // are skipped.
            const QByteArray key = fact.left(eq).toLower();
            const QByteArray value = fact.mid(eq + 1);
            if (key == "type")
                plainFile = value.toLower() == "file";
            else if (key == "modify")
                f.modified = parseFactTime(value);
            else if (key == "size") {
                bool ok = false;
                const qint64 n = value.toLongLong(&ok);
                // An unreadable or negative size stays unknown, -1.
                f.size = ok && n >= 0 ? n : -1;
            }
        }
        // Only type=file entries are kept, which leaves out folders and any other entry type.
        if (plainFile && !f.name.isEmpty())
            files.append(f);
    }
    return files;
}

QList<RemoteFile> parseNameListing(const QByteArray& text)
{
    QList<RemoteFile> files;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // Keeps the last '/'-separated part: "bin/prog" gives "prog", and a trailing '/' gives an
        // empty name, which is skipped.
        const QString name = QString::fromUtf8(line).section(QLatin1Char('/'), -1);
        if (!name.isEmpty() && name != QLatin1String(".") && name != QLatin1String(".."))
            files.append(RemoteFile{name, {}, -1});
    }
    return files;
}

} // namespace dz::update
