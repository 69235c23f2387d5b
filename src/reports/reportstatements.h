#pragma once

#include "db/database.h"

#include <QString>
#include <QStringList>

namespace dz::reports {

// The licence list's search: the tab's filters and the season.
struct LicenceSearch {
    QString firstName;
    QString lastName;
    QString team;      // empty: all teams
    QString selection; // full selection name; empty: all selections
    int seasonId = 0;
    int leagueId = 0;
};

inline constexpr const char* kLicenceDataset = "frxDBDataset1";
inline constexpr const char* kPlayerDataset = "frxDBDatasetIgracALL";
inline constexpr const char* kPlayerTemplate = "PlayerBremia.fr3";
inline constexpr const char* kLicenceBackground = "Picture2";

// The licence list's statement and parameters, the photo and the crest read too.
QString licenceStatement(const LicenceSearch& s);
db::Params licenceParams(const LicenceSearch& s);
QStringList licenceFields();

// The data sheet: one row per player matching both name patterns, with the latest examination.
QString printPlayerStatement();
db::Params printPlayerParams(const QString& firstName, const QString& lastName);

enum class OfficialKind { Referees, Coaches, Scorekeepers };

// The three card prints differ only in these.
struct CardMember {
    QString statement;
    QString dataset;
    QStringList fields;
    QString templateFile;
    QString errorText;
};
const CardMember& cardMember(OfficialKind kind);

} // namespace dz::reports
