#pragma once

#include <QString>

// Statements of the player details tab (the players' master records).
namespace dz::db::sql {

// Every player with the names of his places, country, citizenships and position (:Ime, :Prezime as LIKE
// patterns). The looked-up names that share a name with a column of igraci carry the suffix "_1".
QString playerDetailsList();
// Namesakes of a new player: :Ime, :Prezime, :DatumRodjenja.
QString playerNamesake();
// The three dates, written apart from the other columns: the passport dates only when given, so a stored
// one is never cleared. :DatumRodjenja, :IgracID and, when asked for, :DatumIzdavanja, :DatumVazenja.
QString playerDatesUpdate(bool issued, bool valid);
QString playerDelete(); // :Id

} // namespace dz::db::sql
