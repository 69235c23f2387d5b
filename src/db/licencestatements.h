#pragma once

#include "db/database.h"

#include <QString>

// The licence list: players registered in one league for the current season, with their latest
// examination, season status, team, selection, photo and crest.
namespace dz::db {

struct LicenceSearch {
    QString firstName, lastName; // parts of the names; empty matches everyone
    int seasonId = 0;
    int league = 0;
    QString team;      // club name; empty: every club
    QString selection; // selection full name; empty: every selection
    // The photo and the crest are read only for printing; the list and the export leave them NULL.
    bool pictures = false;
};

namespace sql {
// The statement as built for one search: :Ime, :Prezime, :SezonaID, :Liga, and :Ekipa / :Selekcija
// when their conditions are there.
QString licenceList(const LicenceSearch& s);
// The league's licence background: :Id.
QString licenceBackground();
} // namespace sql

Params licenceParams(const LicenceSearch& s);
Result readLicences(Database& db, const LicenceSearch& s);

} // namespace dz::db
