#pragma once

// Rows that do not depend on the number of players: code lists, seasons, users,
// leagues, clubs with their league links, and the selections.

#include "federation.h"
#include "sqlwriter.h"

namespace demo {

void writeCodeLists(OutputSink& sink);
void writeSeasons(OutputSink& sink, const Federation& fed);
void writeUsers(OutputSink& sink);
void writeLeagues(OutputSink& sink, const Federation& fed);
void writeClubs(OutputSink& sink, const Federation& fed, uint64_t seed);
void writeSelections(OutputSink& sink, const Federation& fed);

} // namespace demo
