#pragma once

#include "core/namefold.h"
#include "db/database.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// Likely duplicate player records: the candidates for one player about to be saved, and the likely
// pairs across the whole registry.
namespace dz::db {

struct DuplicateCandidate {
    qint64 id = 0;
    QString firstName, lastName, brojTK, licence;
    QDate birth;
    QString team; // club of the player's latest registration; empty when never registered
    bool sameName = false;    // folded names equal
    bool swappedDate = false; // the day and the month swapped
};

struct DuplicateCandidates {
    bool ok = false;
    QString error;
    std::vector<DuplicateCandidate> candidates; // by id
};

struct DuplicatePair {
    DuplicateCandidate a, b; // a.id < b.id
};

struct DuplicatePairs {
    bool ok = false;
    QString error;
    int players = 0; // players with a birth date that took part
    std::vector<DuplicatePair> pairs; // by a.id, then b.id
};

namespace sql {
// Players born on :D1 or :D2 other than :Id, with the club of the latest registration.
QString duplicateCandidates();
// Every player with a birth date: IgracID, Ime, Prezime, DatumRodjenja.
QString duplicateScan();
// The shown details (names, numbers, club) of the players listed, ids written in as integers.
QString duplicateDetails(const std::vector<qint64>& ids);
} // namespace sql

// Candidates for a player about to be saved (excludeId: his own id when he is already stored, else 0).
// Without a birth date nothing can match.
DuplicateCandidates findDuplicates(Database& db, const QString& lastName, const QString& firstName,
                                   const QDate& birth, qint64 excludeId = 0);
// Likely pairs across the registry, in two statements: the names and birth dates of all players,
// then the details of those in a pair.
DuplicatePairs readDuplicatePairs(Database& db);

QStringList duplicateColumns(int language);
std::vector<QVariant> duplicateCells(const DuplicatePair& p, int language);

} // namespace dz::db
