#pragma once

// Players and everything bound to one player: master record, season registrations,
// medical examinations, transfers and the photo. Generated one player at a time and
// streamed, so 100 000 players cost no more memory than 600.

#include "federation.h"
#include "names.h"
#include "rng.h"
#include "sqlwriter.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace demo {

// Ids of the pozicije rows.
enum Position { Goalie = 1, Defence, Forward, Centre, LeftWing, RightWing, LeftDefence, RightDefence };
const char* positionShortName(int position);

struct PlayerPlan {
    int id = 0;
    bool women = false;
    Origin origin = Origin::Serbian;
    int country = 0; // citizenship, index into countries()
    int birthYear = 0;
    int club = 0;      // club of the last registration
    int selection = 0; // selection of the last registration
    int position = Forward;
    int jersey = 0;
    int firstSeason = 4;
    int lastSeason = 4;  // 4 = registered in the active season
    int suspension = -1; // kind of deliberate suspension, -1 = none
    bool foreign() const { return country != 0; }
};

struct PersonName {
    QString first;
    QString last;
    QString sheetName() const { return last + QLatin1Char(' ') + first; } // "Prezime Ime"
};

class PlayerFactory {
public:
    PlayerFactory(const Federation& fed, uint64_t seed, int playerCount);

    PlayerPlan plan(int id) const;
    PersonName name(const PlayerPlan& plan) const;
    PersonName name(int id) const { return name(plan(id)); }

    const Federation& federation() const { return m_fed; }
    uint64_t seed() const { return m_seed; }
    int playerCount() const { return m_count; }

private:
    int suspensionKind(int id) const;

    const Federation& m_fed;
    uint64_t m_seed;
    int m_count;
};

// A registered player of one club and selection in one season, as a match roster needs him.
struct RosterMember {
    int id;
    int jersey; // -1: registered without a number
    int position;
};

// Registered players of seasons 3 and 4, grouped by (season, club, selection).
class RosterIndex {
public:
    void add(int season, int club, int selection, RosterMember m)
    {
        m_groups[key(season, club, selection)].push_back(m);
    }
    const std::vector<RosterMember>& group(int season, int club, int selection) const;

private:
    static int key(int season, int club, int selection) { return (season * 100 + club) * 100 + selection; }
    std::map<int, std::vector<RosterMember>> m_groups;
};

class PlayerTables {
public:
    PlayerTables(OutputSink& sink, const PlayerFactory& factory);
    ~PlayerTables();

    void writeAll(RosterIndex& rosters);

    long long registrations() const;
    long long examinations() const;
    long long transfers() const;
    long long photos() const { return m_photoRows; }

private:
    struct Tables;
    void writePlayer(const PlayerPlan& plan);
    void writeRegistrations(const PlayerPlan& plan, RosterIndex& rosters);
    void writeExaminations(const PlayerPlan& plan);
    void writeTransfers(const PlayerPlan& plan);
    void writePhoto(const PlayerPlan& plan);
    void writeSharedPhotos();

    OutputSink& m_sink;
    const PlayerFactory& m_factory;
    const Federation& m_fed;
    std::unique_ptr<Tables> m_tables;
    int m_nextStatusId = 1;
    int m_nextExamId = 1;
    int m_nextTransferId = 1;
    long long m_photoRows = 0;

    // Above this many players, photos come from a small shared pool: the first player of each
    // pool picture carries the bytes, the rest copy them server-side (INSERT ... SELECT).
    bool m_pooledPhotos = false;
    std::vector<int> m_poolOwner;              // pool index -> player holding the bytes (0 = none yet)
    std::vector<std::vector<int>> m_poolUsers; // pool index -> players copying them
};

} // namespace demo
