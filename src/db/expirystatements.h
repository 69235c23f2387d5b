#pragma once

#include "core/matchday.h"
#include "db/database.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The expiry radar: the latest medical examinations of a season's registered players and the cards of
// active officials (coaches, referees, scorekeepers) that have expired or expire within the horizon.
namespace dz::db {

enum class Holder { Player, Coach, Referee, Scorekeeper };

struct ExpiryItem {
    matchday::Document document = matchday::Document::Medical;
    Holder holder = Holder::Player;
    qint64 id = 0; // IgracID, or the official's Id
    QString firstName, lastName;
    int teamId = 0; // 0: no club (referees, scorekeepers, coaches without one)
    QString team;
    QDate validUntil; // null: an examination without an end, counted as expired
    int band = 0;     // matchday::expiryBand: 0 expired, else 7, 14, 30 or the horizon
};

struct ExpiryQuery {
    int seasonId = 0;   // registrations of this season
    QDate reference;    // usually today
    int horizon = 30;   // days ahead
    int teamId = 0;     // 0: every club, and the officials of no club
};

struct ExpiryReport {
    bool ok = false;
    QString error;
    std::vector<ExpiryItem> items; // by club name, band, last name, first name
    std::vector<matchday::Due> due() const;
};

namespace sql {
// :SezonaID, :Granica (the last day of the horizon) and, for one club, :Tim.
QString expiringMedicals(bool team);
// :Granica and, for one club, :Tim (then only that club's coaches).
QString expiringCards(bool team);
} // namespace sql

ExpiryReport readExpiring(Database& db, const ExpiryQuery& q);

QString holderText(Holder h, int language);
QStringList expiryColumns(int language);
std::vector<QVariant> expiryCells(const ExpiryItem& item, int language);

} // namespace dz::db
