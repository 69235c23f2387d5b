/*
 * Declares the Official record and OfficialTables. OfficialTables draws its referee, scorekeeper
 * and supervisor rosters once in the constructor, then writes staff, official and evaluation
 * tables to the sink. referees() and scorekeepers() let other writers reuse the same ids and
 * names.
 */
#pragma once

// Club staff, referees, scorekeepers, supervisors and the referee evaluations
// (seminars/tests per season, evaluated games with their marks).

#include "federation.h"
#include "players.h"
#include "rng.h"
#include "sqlwriter.h"

#include <vector>

namespace demo {

struct Official {
    int id;
    PersonName name;
    bool female;
};

class OfficialTables {
public:
    OfficialTables(OutputSink& sink, const Federation& fed, uint64_t seed);

    void writeStaff();
    void writeReferees();
    void writeScorekeepers();
    void writeSupervisors();
    void writeEvaluations();

    const std::vector<Official>& referees() const { return m_referees; }
    const std::vector<Official>& scorekeepers() const { return m_scorekeepers; }

private:
    QDate cardValidUntil(Rng& rng) const;
    void writeSeminars(Rng& r);
    void writeEvaluatedGames(Rng& r);

    OutputSink& m_sink;
    const Federation& m_fed;
    uint64_t m_seed;
    std::vector<Official> m_referees;
    std::vector<Official> m_scorekeepers;
    std::vector<Official> m_supervisors;
};

} // namespace demo
