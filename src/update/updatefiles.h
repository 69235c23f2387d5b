#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace dz::update {

struct RemoteFile {
    QString name;
    QDateTime modified; // UTC; invalid until known
    qint64 size = -1;   // -1 until known
};

// A time packed as a DOS file date-time: two-second steps, years 1980 to 2107 (earlier and later
// times are held at the ends of that range).
quint32 dosDateTime(const QDateTime& t);

// The server's file is newer when its packed time is later than the local one's; a missing local
// file (invalid time) is older than any server file.
bool serverIsNewer(const QDateTime& local, const QDateTime& server);

// The listed file of that name, compared without regard to case; nullptr when there is none.
const RemoteFile* findFile(const QList<RemoteFile>& listing, const QString& name);

// Plain files of a machine-readable listing ("fact=value;...; name" lines); folders are left out.
QList<RemoteFile> parseMachineListing(const QByteArray& text);

// Names of a name-only listing, one a line; any folder part is dropped.
QList<RemoteFile> parseNameListing(const QByteArray& text);

} // namespace dz::update
