#pragma once

// Matches of the previous and the active season, as the game-sheet system would have
// stored them: results, rosters, goals, penalties, goalkeeper time and saves, a few PDFs.

#include "federation.h"
#include "officials.h"
#include "players.h"
#include "sqlwriter.h"

namespace demo {

struct MatchCounts {
    int matches = 0;
    int played = 0;
    int pdfs = 0;
};

MatchCounts writeMatches(OutputSink& sink, const Federation& fed, const PlayerFactory& players,
                         const RosterIndex& rosters, const OfficialTables& officials);

} // namespace demo
