/*
 * Generates the match tables for the previous and the active season. schedule draws the fixtures
 * and sorts them, and gameSheetMatches picks up to five finished ones that get a PDF game sheet.
 * Then MatchWriter::write handles each fixture in order. For a past day, it simulates the game
 * with play and writes the match row, the rosters, goals, penalties, goalkeeper time and
 * per-period saves. Each match draws from its own Rng keyed by the player seed and the match id.
 * The child-table row ids and the per-league match numbers are counters inside MatchWriter, so the
 * order of write calls fixes them.
 */
#include "matches.h"

#include "images.h"
#include "names.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace demo {

namespace {

// Passed as the stream argument of Rng, so scheduling draws and per-match draws are keyed apart;
// MatchStream is the next value after ScheduleStream.
enum Stream : uint64_t { ScheduleStream = 0x4D41, MatchStream };

// Labelled "OT" or "Prod.", and its goalkeepers face only 0 to 3 saves instead of 4 to 14.
constexpr int kOvertime = 4; // period number used for overtime
// Slots 0 to 4 come from gameSheetMatches; MatchWriter::write gives slots 2 and 3 special storage.
constexpr int kGameSheets = 5;

// One scheduled match: the season, the selection id, home and away club ids, and the day. A day
// before today means the match is played; today or later means it is not.
struct Fixture {
    int season;
    int selection;
    int home;
    int away;
    QDate day;
};

struct Team {
    // pickTeam keeps at most two goalies, shuffled, so the starter is random.
    std::vector<RosterMember> goalies; // the first one starts
    std::vector<RosterMember> skaters;
    bool empty() const { return goalies.empty() && skaters.empty(); }
    // Gives 0 only when there is no goalie, which pickTeam leaves only for an empty roster group.
    int starter() const { return goalies.empty() ? 0 : goalies.front().id; }
};

struct Goal {
    int period;
    int second; // within the period
    // True when the home team scored, so the goal counts against the away goalkeeper.
    bool home;
    // Zero when the scoring team has no players at all.
    int scorer; // 0 = unknown
    // Assists are 0 when absent; assist2 is drawn only when assist1 exists.
    int assist1;
    int assist2;
};

struct Penalty {
    int period;
    int second;
    int player;
    // 2 for a minor, 5 for a major, 10 for a misconduct, as set in addPenalties.
    int minutes;
    QString text;
};

// What happened on the ice.
struct Game {
    Team home;
    Team away;
    // After play these include the overtime goal, so they are the final score.
    int goalsHome = 0;
    int goalsAway = 0;
    bool overtime = false;
    bool homeWins = false;
    // Seconds into the overtime period of the deciding goal; writeGoalies adds it to regulation
    // time.
    int overtimeSecond = 0;
    std::vector<Goal> goals;
    std::vector<Penalty> penalties;
};

// Backward Fisher–Yates pass that swaps each slot with one drawn from the slots at or below it, so
// the result depends only on the Rng state.
template <typename T> void shuffle(std::vector<T>& v, Rng& r)
{
    for (size_t i = v.size(); i > 1; --i)
        std::swap(v[i - 1], v[r.index(i)]);
}

// Plain, left and right defence all count, which gives defencemen the lower goal weight in
// pickSkater.
bool isDefence(int position)
{
    return position == Defence || position == LeftDefence || position == RightDefence;
}

// Formats seconds as mm:ss, e.g. 754 → "12:34". Minutes are not capped, so 3737 → "62:17".
QString clock(int seconds)
{
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString periodLabel(int period)
{
    return period == kOvertime ? QStringLiteral("OT") : QString::number(period);
}

// As printed on the game sheet: "2. tr." or "Prod." for overtime.
QString sheetPeriod(int period)
{
    return period == kOvertime ? QStringLiteral("Prod.") : QStringLiteral("%1. tr.").arg(period);
}

// ---------------------------------------------------------------------------------------------
// Calendar

std::vector<Fixture> schedule(const Federation& fed, const RosterIndex& rosters, uint64_t seed, int playerCount)
{
    // Today comes from the federation, so the "played" versus "upcoming" split follows the --today
    // option.
    const QDate today = fed.today();
    const int active = Federation::kActiveSeason;
    std::vector<Fixture> fixtures;
    for (int season : {active - 1, active}) {
        // A separate generator per season, so the previous season's calendar does not shift the
        // active one.
        Rng r(seed, ScheduleStream, uint64_t(season));
        // A full calendar from a few hundred players up; tiny demos get a handful of games.
        const int wanted = season == active ? std::min(120, playerCount / 4) : std::min(60, playerCount / 8);

        // Selections with at least two clubs that can put a team on the ice.
        struct Option {
            int selection;
            std::vector<int> clubs;
        };
        std::vector<Option> options;
        // Clubs first need at least eight roster members in the selection. If no selection then
        // has two such clubs, one member is enough.
        for (size_t minSize : {size_t(8), size_t(1)}) {
            for (const Selection& s : fed.selections()) {
                Option o{s.id, {}};
                for (int c : fed.clubsOf(s.league, false)) {
                    if (rosters.group(season, c, s.id).size() >= minSize)
                        o.clubs.push_back(c);
                }
                // At least two clubs, so the loop that picks an away club different from the home
                // club can succeed.
                if (o.clubs.size() >= 2)
                    options.push_back(o);
            }
            if (!options.empty())
                break;
        }
        // No selection has two usable clubs: this season gets no fixtures.
        if (options.empty())
            continue;
        // A selection's share of the games grows with its club count times its own weight.
        std::vector<int> weights;
        for (const Option& o : options)
            weights.push_back(int(o.clubs.size()) * fed.selection(o.selection).weight);

        const QDate seasonStart = fed.seasonStart(season);
        for (int i = 0; i < wanted; ++i) {
            const Option& o = options[r.weighted(weights)];
            const int home = o.clubs[r.index(o.clubs.size())];
            int away = home;
            while (away == home)
                away = o.clubs[r.index(o.clubs.size())];
            QDate day;
            // Previous season: any day from 14 to 224 days after its start.
            if (season < active) {
                day = seasonStart.addDays(14 + r.range(0, 210));
            } else if (i == 0) {
                // Scheduled on today itself, which write treats as unfinished because its day is
                // not before today.
                day = today; // on the ice right now: not finished yet
            } else if (r.chance(85)) {
                // Early in a season the "played" games reach back into the pre-season.
                const QDate from = std::min(seasonStart.addDays(14), today.addDays(-30));
                // Draws a day from `from` up to yesterday, so the game counts as played. E.g.
                // today 2024-10-10 and season start 2024-09-01 give from = 2024-09-10, an offset
                // of 0 to 29 days.
                day = from.addDays(r.range(0, int(from.daysTo(today.addDays(-1)))));
            } else {
                // The remaining 15% are upcoming, 1 to 60 days ahead.
                day = today.addDays(r.range(1, 60));
            }
            fixtures.push_back({season, o.selection, home, away, day});
        }
    }
    // Match ids are indexes into this order, so ids run by season, then by day; the other keys
    // only break ties.
    std::stable_sort(fixtures.begin(), fixtures.end(), [](const Fixture& a, const Fixture& b) {
        return std::tie(a.season, a.day, a.selection, a.home, a.away) <
               std::tie(b.season, b.day, b.selection, b.home, b.away);
    });
    return fixtures;
}

// Indexes of the matches that get a stored game sheet: finished ones spread over the list.
std::vector<size_t> gameSheetMatches(const std::vector<Fixture>& fixtures, const QDate& today)
{
    // Only days strictly before today count as finished.
    std::vector<size_t> finished;
    for (size_t i = 0; i < fixtures.size(); ++i) {
        if (fixtures[i].day < today)
            finished.push_back(i);
    }
    std::vector<size_t> chosen;
    // Steps back from the newest finished match. With 20 finished, k = 0..4 picks indexes 19, 15,
    // 11, 7 and 3.
    for (size_t k = 0; k < kGameSheets && k < finished.size(); ++k)
        chosen.push_back(finished[finished.size() - 1 - (k * finished.size()) / kGameSheets]);
    return chosen;
}

// ---------------------------------------------------------------------------------------------
// Playing a game

Team pickTeam(const std::vector<RosterMember>& group, int maxPlayers, Rng& r)
{
    // Splits the roster group into goalies and skaters, then shuffles both so the lineup differs
    // per match.
    Team t;
    for (const RosterMember& m : group)
        (m.position == Goalie ? t.goalies : t.skaters).push_back(m);
    shuffle(t.goalies, r);
    shuffle(t.skaters, r);
    // Without a goalie, the last shuffled skater becomes the starter and leaves the skater list.
    if (t.goalies.empty() && !t.skaters.empty()) { // a skater has to put the pads on
        t.goalies.push_back(t.skaters.back());
        t.skaters.pop_back();
    }
    t.goalies.resize(std::min<size_t>(t.goalies.size(), 2));
    // Skaters fill the remaining dress slots. With maxPlayers 20 and 2 goalies, that is 18
    // skaters. If maxPlayers is below the goalie count, no skaters are kept.
    t.skaters.resize(std::min(t.skaters.size(), size_t(std::max(0, maxPlayers - int(t.goalies.size())))));
    return t;
}

// A skater other than the ones given, forwards more likely than defencemen; 0 if none.
int pickSkater(const Team& t, Rng& r, int except1 = 0, int except2 = 0)
{
    // Forwards get weight 3 and defencemen weight 1, so with 12 forwards and 6 defencemen a
    // forward scores 36 times out of 42.
    std::vector<int> ids, weights;
    for (const RosterMember& m : t.skaters) {
        if (m.id == except1 || m.id == except2)
            continue;
        ids.push_back(m.id);
        weights.push_back(isDefence(m.position) ? 1 : 3);
    }
    return ids.empty() ? 0 : ids[r.weighted(weights)];
}

// Each goal gets a regulation period from 1 to 3 and a second from 10 to 5 before the period ends.
// play relabels the overtime goal afterwards.
void addGoals(Game& game, bool home, int count, int periodSeconds, Rng& r)
{
    const Team& t = home ? game.home : game.away;
    for (int g = 0; g < count; ++g) {
        Goal goal{r.range(1, 3), r.range(10, periodSeconds - 5), home, 0, 0, 0};
        goal.scorer = pickSkater(t, r);
        if (goal.scorer == 0)
            goal.scorer = t.starter(); // a roster of goalies only
        // Three goals in four are assisted; of those, 55% get a second assist from a third player.
        if (goal.scorer && r.chance(75)) {
            goal.assist1 = pickSkater(t, r, goal.scorer);
            if (goal.assist1 && r.chance(55))
                goal.assist2 = pickSkater(t, r, goal.scorer, goal.assist1);
        }
        game.goals.push_back(goal);
    }
}

void addPenalties(Game& game, int periodSeconds, Rng& r)
{
    static const char* const minors[] = {"Spoticanje", "Udaranje palicom", "Zadržavanje",   "Kukanje",
                                         "Ometanje",   "Grubost",          "Visoka palica", "Previše igrača na ledu"};
    static const char* const majors[] = {"Napad s leđa", "Udaranje laktom", "Napad na glavu"};
    static const char* const misconducts[] = {"Nesportsko ponašanje", "Kazna za lično ponašanje"};
    // Draws 2 to 9 attempts; those that land on an empty team are skipped, so fewer penalties can
    // appear.
    const int count = r.range(2, 9);
    for (int i = 0; i < count; ++i) {
        const Team& t = r.chance(50) ? game.home : game.away;
        if (t.empty())
            continue;
        // One penalty in 25 goes to the starting goalie, as does every penalty of a team without
        // skaters.
        const int player = r.chance(4) || t.skaters.empty() ? t.starter() : t.skaters[r.index(t.skaters.size())].id;
        Penalty p{r.range(1, 3), r.range(5, periodSeconds - 5), player, 2, QString()};
        // Weights 82/6/12 choose a 2-minute minor, a 5-minute major or a 10-minute misconduct.
        switch (r.weighted({82, 6, 12})) {
        case 0:
            p.text = QString::fromUtf8(minors[r.index(std::size(minors))]);
            break;
        case 1:
            p.minutes = 5;
            p.text = QString::fromUtf8(majors[r.index(std::size(majors))]);
            break;
        default:
            p.minutes = 10;
            p.text = QString::fromUtf8(misconducts[r.index(std::size(misconducts))]);
            break;
        }
        game.penalties.push_back(p);
    }
}

// Both lineups are drawn before any goal, and every step uses r, so the order of these calls fixes
// the whole game.
Game play(const Fixture& f, const Selection& sel, const RosterIndex& rosters, Rng& r)
{
    Game game;
    game.home = pickTeam(rosters.group(f.season, f.home, f.selection), sel.maxPlayers, r);
    game.away = pickTeam(rosters.group(f.season, f.away, f.selection), sel.maxPlayers, r);
    const int periodSeconds = sel.periodMinutes * 60;

    // Regulation first; a tie goes to overtime and is decided there by one goal.
    const std::vector<int> goalWeights = {6, 12, 18, 20, 16, 11, 7, 5, 3, 2};
    game.goalsHome = int(r.weighted(goalWeights));
    game.goalsAway = int(r.weighted(goalWeights));
    game.overtime = game.goalsHome == game.goalsAway;
    // A regulation tie goes to overtime, which the home side wins 55% of the time.
    game.homeWins = game.overtime ? r.chance(55) : game.goalsHome > game.goalsAway;
    addGoals(game, true, game.goalsHome, periodSeconds, r);
    addGoals(game, false, game.goalsAway, periodSeconds, r);
    if (game.overtime) {
        game.overtimeSecond = r.range(15, 299);
        // The deciding goal is appended last, then moved into the overtime period and its score
        // counted.
        addGoals(game, game.homeWins, 1, periodSeconds, r);
        game.goals.back().period = kOvertime;
        game.goals.back().second = game.overtimeSecond;
        ++(game.homeWins ? game.goalsHome : game.goalsAway);
    }
    addPenalties(game, periodSeconds, r);

    // Generic so the same (period, second) ordering serves goals and penalties. The sort is
    // stable, so equal times keep their generation order.
    const auto byTime = [](const auto& a, const auto& b) {
        return std::tie(a.period, a.second) < std::tie(b.period, b.second);
    };
    std::stable_sort(game.goals.begin(), game.goals.end(), byTime);
    std::stable_sort(game.penalties.begin(), game.penalties.end(), byTime);
    return game;
}

// ---------------------------------------------------------------------------------------------
// Writing

class MatchWriter {
public:
    // Each TableWriter is bound to one table and its column list. Every row streamed into it must
    // supply exactly these columns in this order.
    MatchWriter(OutputSink& sink, const Federation& fed, const PlayerFactory& players, const OfficialTables& officials)
        : m_fed(fed), m_players(players), m_officials(officials),
          m_games(sink, "utakmice",
                  {"UtakmiceID", "SezonaID", "Liga", "Selekcija", "Domacin",   "Gost",       "Datum",       "Mesto",
                   "Takmicenje", "BrUt",     "Kraj", "Rezultat",  "Zavedeno",  "DateStampe", "ZapisnikPDF", "WIN",
                   "LOST",       "OVTW",     "OVTL", "PointHOME", "PointAWAY", "RezDom",     "RezGosti"}),
          m_pdfs(sink, "utakmice_pdf", {"Id", "UtakmiceID", "ZapisnikPDF"}, 20),
          m_rosters(sink, "game_spisakigraca",
                    {"Id", "IdUtakmice", "IdIgrac", "ImeIgrac", "NazivEkipe", "Pozicija", "Broj"}),
          m_goals(sink, "game_golovi", {"Id", "IdUtakmice", "Trecina", "Vreme", "IdS", "IdA1", "IdA2"}),
          m_penalties(sink, "game_kazne", {"Id", "IdUtakmice", "Trecina", "Vreme", "IdK", "Min", "Opis"}),
          m_goalies(sink, "game_statgolman", {"Id", "IdUtakmice", "IdGKA", "MinA", "GAA", "IdGKB", "MinB", "GAB"}),
          m_saves(sink, "game_odbrane",
                  {"Id", "IdUtakmice", "Trecina", "IdGKA1", "GKA1Sutevi", "GKA1Golovi", "IdGKA2", "GKA2Sutevi",
                   "GKA2Golovi", "IdGKB1", "GKB1Sutevi", "GKB1Golovi", "IdGKB2", "GKB2Sutevi", "GKB2Golovi"})
    {
    }

    // sheetSlot: -1 = no stored game sheet, else which of the game-sheet matches this is.
    void write(int matchId, const Fixture& f, int sheetSlot, const RosterIndex& rosters, MatchCounts& counts);

private:
    struct Header {
        QString number, venue, competition;
    };
    Header header(const Fixture& f, Rng& r);
    QByteArray gameSheet(const Fixture& f, const Header& h, const Game& game, Rng& r) const;
    void writeRosters(int matchId, const Fixture& f, const Game& game);
    void writeEvents(int matchId, const Game& game);
    void writeGoalies(int matchId, const Selection& sel, const Game& game, Rng& r);

    const Federation& m_fed;
    const PlayerFactory& m_players;
    const OfficialTables& m_officials;
    TableWriter m_games, m_pdfs, m_rosters, m_goals, m_penalties, m_goalies, m_saves;
    int m_pdfId = 1, m_rosterId = 1, m_goalId = 1, m_penaltyId = 1, m_goalieId = 1, m_saveId = 1;
    // Keyed by season and league, so each league's numbering restarts every season and follows
    // write order.
    std::map<std::pair<int, int>, int> m_numbering; // (season, league) -> last match number
};

// The number is the league short name plus a three-digit counter, e.g. the third match becomes
// "<short>-003". The venue is the home rink and its place.
MatchWriter::Header MatchWriter::header(const Fixture& f, Rng& r)
{
    const Selection& sel = m_fed.selection(f.selection);
    const League& league = m_fed.league(sel.league);
    const Club& home = m_fed.club(f.home);
    Header h;
    h.number = QStringLiteral("%1-%2")
                   .arg(QString::fromUtf8(league.shortName))
                   .arg(++m_numbering[{f.season, sel.league}], 3, 10, QLatin1Char('0'));
    h.venue =
        QString::fromUtf8(home.rink) + QStringLiteral(", ") + QString::fromUtf8(places()[size_t(home.place)].name);
    h.competition = QString::fromUtf8(league.competition);
    // Matches before the season start are labelled as a pre-season tournament. Selection id 7 has
    // a 10% chance of a cup label.
    if (f.day < m_fed.seasonStart(f.season))
        h.competition = QStringLiteral("Pripremni turnir");
    else if (sel.id == 7 && r.chance(10))
        h.competition = QStringLiteral("Kup Srbije");
    return h;
}

void MatchWriter::write(int matchId, const Fixture& f, int sheetSlot, const RosterIndex& rosters, MatchCounts& counts)
{
    // Per-match generator: the header draw comes first, then the game, times and sheet, so
    // reordering these steps changes every later value.
    Rng r(m_players.seed(), MatchStream, uint64_t(matchId));
    const Selection& sel = m_fed.selection(f.selection);
    const Header h = header(f, r);
    ++counts.matches;

    // Today or later: the row keeps its fixed end time and Null or zero results.
    if (!(f.day < m_fed.today())) { // not played (or not finished) yet: no result, nothing on the sheet
        m_games.row() << matchId << f.season << sel.league << sel.id << f.home << f.away << f.day << h.venue
                      << h.competition << h.number << "00:00:00" << Null{} << 0 << Null{} << Null{} << Null{} << Null{}
                      << Null{} << Null{} << 0 << 0 << 0 << 0;
        return;
    }
    ++counts.played;
    const Game game = play(f, sel, rosters, r);

    // Youth games on weekend afternoons, the rest in the evening; the sheet is printed
    // shortly after the end and filed unless it is very recent or was never printed.
    const QTime end = sel.id < 6 && r.chance(30) ? QTime(13, 45) : QTime(21, 30);
    std::optional<QString> printed;
    bool filed = false;
    // 92% of sheets are printed 5 to 29 minutes after the end, and filed once more than three days
    // have passed.
    if (r.chance(92)) {
        const QTime at = end.addSecs(60 * r.range(5, 29));
        printed = f.day.toString(QStringLiteral("yyyy-MM-dd ")) + at.toString(QStringLiteral("HH:mm:ss"));
        filed = f.day.daysTo(m_fed.today()) > 3;
    }

    QByteArray pdf;
    // The PDF is built only for game-sheet slots; the others store empty blobs.
    if (sheetSlot >= 0) {
        pdf = gameSheet(f, h, game, r);
        ++counts.pdfs;
    }
    // Where the sheet is kept: mostly in the match row, once only in the second store, once in both.
    const bool pdfInMatch = sheetSlot >= 0 && sheetSlot != 2;
    const bool pdfInStore = sheetSlot == 2 || sheetSlot == 3;

    const int winner = game.homeWins ? f.home : f.away;
    const int loser = game.homeWins ? f.away : f.home;
    // Regulation gives 3 and 0 points; overtime gives the winner 2 and the loser 1. E.g. an
    // overtime home loss gives pointsHome 1 and pointsAway 2.
    const int pointsHome = game.overtime ? (game.homeWins ? 2 : 1) : (game.homeWins ? 3 : 0);
    const int pointsAway = 3 - pointsHome;
    const bool ot = game.overtime;
    // WIN and LOST are filled only for regulation results, OVTW and OVTL only for overtime; the
    // other pair holds Ref{0}.
    m_games.row() << matchId << f.season << sel.league << sel.id << f.home << f.away << f.day << h.venue
                  << h.competition << h.number << end.toString(QStringLiteral("HH:mm:ss"))
                  << QStringLiteral("%1:%2").arg(game.goalsHome).arg(game.goalsAway) << filed << printed
                  << Blob{pdfInMatch ? pdf : QByteArray()} << Ref{ot ? 0 : winner} << Ref{ot ? 0 : loser}
                  << Ref{ot ? winner : 0} << Ref{ot ? loser : 0} << pointsHome << pointsAway << game.goalsHome
                  << game.goalsAway;
    if (pdfInStore)
        m_pdfs.row() << m_pdfId++ << matchId << Blob{pdf};

    // writeGoalies is last because it still draws from r.
    writeRosters(matchId, f, game);
    writeEvents(matchId, game);
    writeGoalies(matchId, sel, game, r);
}

QByteArray MatchWriter::gameSheet(const Fixture& f, const Header& h, const Game& game, Rng& r) const
{
    const Selection& sel = m_fed.selection(f.selection);
    GameSheet sheet;
    sheet.league = QString::fromUtf8(m_fed.league(sel.league).name);
    sheet.selection = QString::fromUtf8(sel.name);
    sheet.number = h.number;
    sheet.venue = h.venue;
    sheet.date = f.day;
    sheet.home = QString::fromUtf8(m_fed.club(f.home).name);
    sheet.away = QString::fromUtf8(m_fed.club(f.away).name);
    sheet.homeGoals = game.goalsHome;
    sheet.awayGoals = game.goalsAway;
    sheet.overtime = game.overtime;
    // Goals without a known scorer appear in the tables but not on the printed sheet.
    for (const Goal& g : game.goals) {
        if (!g.scorer)
            continue;
        // E.g. "2. tr. 05:07  <scorer> (<assist>, <assist>)", with assists shown by last name
        // only.
        QString line = QStringLiteral("%1 %2  %3")
                           .arg(sheetPeriod(g.period), clock(g.second), m_players.name(g.scorer).sheetName());
        if (g.assist1)
            line += QStringLiteral(" (") + m_players.name(g.assist1).last +
                    (g.assist2 ? QStringLiteral(", ") + m_players.name(g.assist2).last : QString()) + QLatin1Char(')');
        sheet.goals << line;
    }
    for (const Penalty& p : game.penalties)
        sheet.penalties << QStringLiteral("%1 %2  %3  %4 min")
                               .arg(sheetPeriod(p.period), clock(p.second), m_players.name(p.player).sheetName())
                               .arg(p.minutes);
    // Referee and scorekeeper are drawn after the game, so they do not disturb the game's own
    // draws.
    const Official& ref = m_officials.referees()[r.index(m_officials.referees().size())];
    const Official& keeper = m_officials.scorekeepers()[r.index(m_officials.scorekeepers().size())];
    sheet.referee = ref.name.first + QLatin1Char(' ') + ref.name.last;
    sheet.scorekeeper = keeper.name.first + QLatin1Char(' ') + keeper.name.last;
    return gameSheetPdf(sheet);
}

void MatchWriter::writeRosters(int matchId, const Fixture& f, const Game& game)
{
    // "Prezime Ime" as on the sheet; goalkeepers as GK.
    const auto writeTeam = [&](const Team& team, int club) {
        const QString clubName = QString::fromUtf8(m_fed.club(club).name);
        // Goalies come first and are labelled GK, even a skater who was moved into goal.
        for (const auto* list : {&team.goalies, &team.skaters}) {
            for (const RosterMember& m : *list) {
                const QString position =
                    QString::fromLatin1(list == &team.goalies ? "GK" : positionShortName(m.position));
                m_rosters.row() << m_rosterId++ << matchId << m.id << m_players.name(m.id).sheetName() << clubName
                                << position << (m.jersey < 0 ? QString() : QString::number(m.jersey));
            }
        }
    };
    writeTeam(game.home, f.home);
    writeTeam(game.away, f.away);
}

// Goals and penalties are already sorted by time in play, so row ids follow the game's order.
void MatchWriter::writeEvents(int matchId, const Game& game)
{
    for (const Goal& g : game.goals) {
        m_goals.row() << m_goalId++ << matchId << periodLabel(g.period) << clock(g.second) << Ref{g.scorer}
                      << Ref{g.assist1} << Ref{g.assist2};
    }
    for (const Penalty& p : game.penalties) {
        m_penalties.row() << m_penaltyId++ << matchId << periodLabel(p.period) << clock(p.second) << p.player
                          << p.minutes << p.text;
    }
}

void MatchWriter::writeGoalies(int matchId, const Selection& sel, const Game& game, Rng& r)
{
    // The starters play the whole game; a team trailing late by one or two goals may pull
    // its goalie for an extra attacker.
    const int regulation = sel.periodMinutes * 3 * 60;
    const auto timeOnIce = [&](int deficit) {
        if (game.overtime)
            return clock(regulation + game.overtimeSecond);
        // A goalie whose team trails by one or two may be pulled, leaving time between regulation
        // minus 120 seconds and regulation minus 1 second, e.g. "58:00" to "59:59".
        if (deficit >= 1 && deficit <= 2 && r.chance(45))
            return clock(regulation - 120 + r.range(0, 119));
        return clock(regulation);
    };
    // The home goalie's deficit is away goals minus home goals, so only a trailing side can lose
    // time.
    const QString minHome = timeOnIce(game.goalsAway - game.goalsHome);
    const QString minAway = timeOnIce(game.goalsHome - game.goalsAway);
    const Ref home{game.home.starter()};
    const Ref away{game.away.starter()};
    // Goals against for each goalkeeper are the other side's final goals, including overtime.
    m_goalies.row() << m_goalieId++ << matchId << home << minHome << QString::number(game.goalsAway) << away << minAway
                    << QString::number(game.goalsHome);

    // Shots and goals faced per period, then the "Total" row.
    int shotsHome = 0, againstHome = 0, shotsAway = 0, againstAway = 0;
    const int lastPeriod = game.overtime ? kOvertime : 3;
    for (int period = 1; period <= lastPeriod; ++period) {
        int goalsOnHome = 0, goalsOnAway = 0;
        // A home goal counts against the away goalkeeper, and an away goal against the home one.
        for (const Goal& g : game.goals) {
            if (g.period == period)
                ++(g.home ? goalsOnAway : goalsOnHome);
        }
        // Regulation periods add 4 to 14 saves per goalkeeper; overtime adds 0 to 3.
        const int savesHome = period == kOvertime ? r.range(0, 3) : r.range(4, 14);
        const int savesAway = period == kOvertime ? r.range(0, 3) : r.range(4, 14);
        shotsHome += goalsOnHome + savesHome;
        againstHome += goalsOnHome;
        shotsAway += goalsOnAway + savesAway;
        againstAway += goalsOnAway;
        m_saves.row() << m_saveId++ << matchId << periodLabel(period) << home << (goalsOnHome + savesHome)
                      << goalsOnHome << Null{} << Null{} << Null{} << away << (goalsOnAway + savesAway) << goalsOnAway
                      << Null{} << Null{} << Null{};
    }
    // The Total row sums the shots and goals against over every period written above.
    m_saves.row() << m_saveId++ << matchId << "Total" << home << shotsHome << againstHome << Null{} << Null{} << Null{}
                  << away << shotsAway << againstAway << Null{} << Null{} << Null{};
}

} // namespace

MatchCounts writeMatches(OutputSink& sink, const Federation& fed, const PlayerFactory& players,
                         const RosterIndex& rosters, const OfficialTables& officials)
{
    // Match ids are 1-based positions in the sorted fixture list.
    const std::vector<Fixture> fixtures = schedule(fed, rosters, players.seed(), players.playerCount());
    const std::vector<size_t> withSheet = gameSheetMatches(fixtures, fed.today());
    MatchWriter writer(sink, fed, players, officials);
    MatchCounts counts;
    for (size_t i = 0; i < fixtures.size(); ++i) {
        // A fixture's game-sheet slot is its position in withSheet, or -1 when it has none.
        const auto slot = std::find(withSheet.begin(), withSheet.end(), i);
        writer.write(int(i) + 1, fixtures[i], slot == withSheet.end() ? -1 : int(slot - withSheet.begin()), rosters,
                     counts);
    }
    return counts;
}

} // namespace demo
