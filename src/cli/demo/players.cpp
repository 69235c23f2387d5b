/*
 * Derives each player's plan and name from the seed and the player id alone, and writes every
 * per-player table one player at a time. Each concern draws from its own random stream keyed by
 * seed, id and an aspect, so plan() and name() give the same result wherever they are recomputed.
 * writeAll() runs the player record, registrations, examinations, transfers and photo for each id
 * in turn, then finishes the tables and appends server-side photo copies. RosterIndex collects the
 * rosters that registrations produce, grouped by season, club and selection.
 */
#include "players.h"

#include "images.h"
#include "playerdetail.h"

#include <algorithm>
#include <string>

namespace demo {

using namespace detail;

namespace {

constexpr int kSuspensionKinds = 7;
// Pool indexes 0..29 hold male pictures and 30..39 female ones.
constexpr int kPhotoPool = 40; // 30 male + 10 female pictures
constexpr int kFemalePoolFrom = 30;
// Above this player count, photos are pooled (see the constructor).
constexpr int kUniquePhotoLimit = 2000;

} // namespace

const char* positionShortName(int position)
{
    static const char* const names[] = {"", "G", "D", "F", "C", "LW", "RW", "LD", "RD"};
    // Position ids 1..8 map to short codes; any other id gives an empty string.
    return position >= 1 && position <= 8 ? names[position] : "";
}

// ---------------------------------------------------------------------------------------------
// Plans and names

PlayerFactory::PlayerFactory(const Federation& fed, uint64_t seed, int playerCount)
    : m_fed(fed), m_seed(seed), m_count(playerCount)
{
}

// Places the kinds at odd multiples of count / 14. Example: with 700 players, kind 0 goes to id 51
// and kind 6 to id 651. For very small counts, several kinds can map to one id; the lowest kind
// wins.
int PlayerFactory::suspensionKind(int id) const
{
    // Evenly spread ids, so every scale gets the same handful of suspension cases.
    for (int k = 0; k < kSuspensionKinds; ++k) {
        if (id == 1 + int((int64_t(2 * k + 1) * m_count) / (2 * kSuspensionKinds)))
            return k;
    }
    return -1;
}

PlayerPlan PlayerFactory::plan(int id) const
{
    Rng r(m_seed, uint64_t(id), PlanAspect);
    PlayerPlan p;
    p.id = id;
    p.suspension = suspensionKind(id);

    // Suspended players are always active. Others end in season 4 (92%), season 3 (60% of the
    // rest) or season 2.
    if (p.suspension >= 0)
        p.lastSeason = Federation::kActiveSeason;
    else
        p.lastSeason = r.chance(92) ? 4 : (r.chance(60) ? 3 : 2);

    std::vector<int> weights;
    for (const Selection& s : m_fed.selections())
        weights.push_back(s.weight);
    const bool showcase = id <= 3; // fixed names used by tests and for quoting: see name()
    // weighted() returns a zero-based index, while selection ids start at 1.
    int selectionId = int(r.weighted(weights)) + 1;
    if (p.suspension >= 0 || showcase)
        selectionId = 7; // Seniori
    const Selection& sel = m_fed.selection(selectionId);
    p.selection = selectionId;
    p.women = sel.women;

    // Age in the last registered season; nobody is older than 35 in the active season.
    const int yearsSince = Federation::kActiveSeason - p.lastSeason;
    // The upper age is capped so the player is at most 35 in the active season. Example: last seen
    // in season 2, hi is at most 33.
    const int hi = std::min(sel.ageTo, 35 - yearsSince);
    const int lo = sel.ageFrom;
    int age;
    // Taking the smaller of two draws skews wide bands towards their lower end.
    if (hi - lo > 6) // open-ended bands: more young players than veterans
        age = lo + std::min(r.range(0, hi - lo), r.range(0, hi - lo));
    else
        age = r.range(lo, hi);
    if (p.suspension >= 0 || showcase) {
        age = 22 + r.range(0, 8);
    } else if (p.lastSeason == Federation::kActiveSeason && r.chance(3)) {
        // Deliberately outside the band; stays within 8..35.
        const int below = sel.ageFrom - r.range(1, 2);
        const int above = sel.ageTo + r.range(1, 2);
        // Below the band is used when the coin allows it and it stays at 8 or more, or when going
        // above would pass 35.
        age = (r.chance(50) && below >= 8) || above > 35 ? below : above;
    }
    p.birthYear = m_fed.seasonFirstYear(p.lastSeason) - age;

    // Club: clubs of the league, weighted by size; inactive clubs only in the past.
    const std::vector<int> clubs = m_fed.clubsOf(sel.league, p.lastSeason == Federation::kActiveSeason);
    std::vector<int> clubWeights;
    for (int c : clubs)
        clubWeights.push_back(m_fed.club(c).weight);
    p.club = clubs[r.weighted(clubWeights)];

    const int ageNow = m_fed.referenceYear() - p.birthYear;
    // Showcase ids 1 and 2 are never foreign, id 3 always is. Otherwise adults are foreign 10% of
    // the time and minors 1%.
    const bool foreign = id == 3 || (!showcase && r.chance(ageNow >= 18 ? 10 : 1));
    if (foreign) {
        static const Origin origins[] = {Origin::NorthAmerican, Origin::Finnish, Origin::Swedish,   Origin::Russian,
                                         Origin::Slovak,        Origin::Czech,   Origin::Slovenian, Origin::Croatian};
        p.origin = id == 3 ? Origin::NorthAmerican : origins[r.weighted({30, 12, 10, 10, 12, 10, 8, 8})];
        p.country = id == 3 ? 10 : countryOf(p.origin, r);
    } else {
        const bool northern = m_fed.club(p.club).place == 3; // Subotica
        p.origin = !showcase && northern && r.chance(35) ? Origin::Hungarian : Origin::Serbian;
        p.country = 0;
    }

    static const int positions[] = {Goalie, Defence, LeftDefence, RightDefence, Forward, Centre, LeftWing, RightWing};
    // The weights follow the order of positions[] and sum to 100.
    p.position = positions[r.weighted({10, 20, 6, 6, 18, 14, 13, 13})];
    if (p.position == Goalie) {
        static const int goalieNumbers[] = {1, 29, 30, 31, 33, 35, 39, 40, 60, 70, 72};
        p.jersey = goalieNumbers[r.index(std::size(goalieNumbers))];
    } else {
        // Skaters get any number from 2 to 98; goalies only numbers from the list.
        p.jersey = r.range(2, 98);
    }

    if (p.suspension >= 0) {
        p.firstSeason = 1;
    } else {
        // Truncating to lastSeason entries keeps firstSeason at or before lastSeason. Example:
        // lastSeason 3 leaves {35, 20, 20}.
        std::vector<int> firstWeights = {35, 20, 20, 25};
        firstWeights.resize(size_t(p.lastSeason));
        p.firstSeason = int(r.weighted(firstWeights)) + 1;
    }
    return p;
}

PersonName PlayerFactory::name(const PlayerPlan& plan) const
{
    switch (plan.id) { // a few fixed names: quoting and byte-exact UTF-8 checks rely on them
    case 1:
        return {QStringLiteral("Đorđe"), QStringLiteral("Đorđević")};
    case 2:
        return {QStringLiteral("Vuk"), QStringLiteral("Čolić")};
    case 3:
        return {QStringLiteral("Patrick"), QStringLiteral("O'Brien")};
    default:
        break;
    }
    // Names use their own stream, so they can be recomputed from the plan without replaying the
    // plan's draws.
    Rng r(m_seed, uint64_t(plan.id), NameAspect);
    const NameSet& set = nameSet(plan.origin);
    PersonName n;
    n.first = pickName(plan.women ? set.female : set.male, r);
    n.last = pickName(set.last, r);
    return n;
}

// ---------------------------------------------------------------------------------------------
// Rosters

const std::vector<RosterMember>& RosterIndex::group(int season, int club, int selection) const
{
    // A missing group returns a shared empty vector, so lookups never insert and the reference
    // stays valid.
    static const std::vector<RosterMember> empty;
    const auto it = m_groups.find(key(season, club, selection));
    return it == m_groups.end() ? empty : it->second;
}

// ---------------------------------------------------------------------------------------------
// Tables

PlayerTables::PlayerTables(OutputSink& sink, const PlayerFactory& factory)
    : m_sink(sink), m_factory(factory), m_fed(factory.federation()), m_tables(std::make_unique<Tables>(sink))
{
    // Pooling is decided once here from the player count; writePhoto() relies on the two pool
    // vectors being sized to kPhotoPool.
    m_pooledPhotos = factory.playerCount() > kUniquePhotoLimit;
    if (m_pooledPhotos) {
        // Zero marks an unowned pool picture, which works because player ids start at 1.
        m_poolOwner.assign(kPhotoPool, 0);
        m_poolUsers.resize(kPhotoPool);
    }
}

PlayerTables::~PlayerTables() = default;

long long PlayerTables::registrations() const
{
    return m_tables->status.rowCount();
}
long long PlayerTables::examinations() const
{
    return m_tables->exams.rowCount();
}
long long PlayerTables::transfers() const
{
    return m_tables->transfers.rowCount();
}

void PlayerTables::writeAll(RosterIndex& rosters)
{
    // Player ids run from 1 to playerCount.
    for (int id = 1; id <= m_factory.playerCount(); ++id) {
        const PlayerPlan plan = m_factory.plan(id);
        writePlayer(plan);
        writeRegistrations(plan, rosters);
        writeExaminations(plan);
        writeTransfers(plan);
        writePhoto(plan);
    }
    m_tables->players.finish();
    m_tables->status.finish();
    m_tables->exams.finish();
    m_tables->transfers.finish();
    m_tables->photos.finish();
    // Runs after the photo table is finished, so the copy statements come after the owner rows
    // they read.
    writeSharedPhotos();
}

void PlayerTables::writePhoto(const PlayerPlan& p)
{
    Rng r(m_factory.seed(), uint64_t(p.id), PhotoAspect);
    // 15% of players get no photo.
    if (!r.chance(85))
        return;
    if (!m_pooledPhotos) {
        const QByteArray jpeg =
            personPhoto(mixKey(m_factory.seed(), uint64_t(p.id), PhotoAspect), Outfit::Jersey, p.women);
        m_tables->photos.row() << p.id << Blob{jpeg};
        ++m_photoRows;
        return;
    }
    // The pool is drawn from the player's sex range: 30..39 for women, 0..29 for men.
    const int pool = p.women ? kFemalePoolFrom + int(r.range(0, kPhotoPool - kFemalePoolFrom - 1))
                             : int(r.range(0, kFemalePoolFrom - 1));
    if (m_poolOwner[size_t(pool)] == 0) {
        m_poolOwner[size_t(pool)] = p.id;
        // The picture is keyed by pool index rather than player, so every user of a pool gets the
        // same image.
        const QByteArray jpeg = personPhoto(mixKey(m_factory.seed(), uint64_t(pool), 0x9001), Outfit::Jersey, p.women);
        m_tables->photos.row() << p.id << Blob{jpeg};
    } else {
        // Later users of the same pool picture get no row here; they are queued for
        // writeSharedPhotos().
        m_poolUsers[size_t(pool)].push_back(p.id);
    }
    // The count includes queued copies, so photos() covers rows that are inserted later by SQL.
    ++m_photoRows;
}

void PlayerTables::writeSharedPhotos()
{
    // Ids are batched per statement. Example: 4500 users of one pool produce statements of 2000,
    // 2000 and 500 ids.
    constexpr size_t kIdsPerStatement = 2000;
    for (size_t pool = 0; pool < m_poolUsers.size(); ++pool) {
        const std::vector<int>& users = m_poolUsers[pool];
        for (size_t at = 0; at < users.size(); at += kIdsPerStatement) {
            // Each statement copies the owner's picture bytes to every listed player that exists
            // in igraci.
            std::string sql = "INSERT INTO `slike` (`IgracID`,`Slika`) SELECT `i`.`IgracID`, `s`.`Slika` FROM `igraci` "
                              "`i` JOIN `slike` `s` ON `s`.`IgracID` = " +
                              std::to_string(m_poolOwner[pool]) + " WHERE `i`.`IgracID` IN (";
            const size_t end = std::min(users.size(), at + kIdsPerStatement);
            for (size_t i = at; i < end; ++i) {
                if (i > at)
                    sql += ',';
                sql += std::to_string(users[i]);
            }
            sql += ") ORDER BY `i`.`IgracID`;\n";
            m_sink.write(sql);
        }
    }
}

} // namespace demo
