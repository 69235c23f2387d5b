#pragma once

#include <QString>

// Statements of the competition structure: leagues, clubs, selections and the code lists.
namespace dz::db::sql {

// liga
QString leagueList();
QString leagueLogo();
QString leagueBackground();
QString leagueLogoStore();
QString leagueBackgroundStore();
QString leagueInsert();
QString leagueUpdate();

// timovi, timovi_liga_veza
QString clubList();
QString clubCrest();
QString clubLinks();
QString clubInsert();
QString clubUpdate();
QString clubLinksDelete();
QString clubLinkInsert();
QString clubCrestStore();
QString clubDelete();

// selekcije
QString selectionList();
QString selectionDuplicate();
QString selectionInsert();
QString selectionUpdate();
QString selectionDelete();

// mesta, drzave, pozicije, uloga
QString placeList();
QString countryList();
QString positionList();
QString roleList();

} // namespace dz::db::sql
