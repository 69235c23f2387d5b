/*
 * Generates the officials' side of the demo data. The constructor draws fixed rosters of 20
 * referees, 12 scorekeepers and 5 supervisors, each from its own random stream. The write methods
 * turn those rosters, plus club staff, into table rows through TableWriter. Each table starts its
 * own Rng from the seed and a stream key, so one table drawing more or fewer numbers does not
 * shift another table's values. writeEvaluations needs the constructor's rosters and runs seminars
 * before evaluated games on one shared Rng, so that order is part of the output. Selected ids
 * carry fixed flags, such as suspended or inactive, to give predictable edge cases.
 */
#include "officials.h"

#include "images.h"
#include "names.h"

#include <algorithm>

namespace demo {

namespace {

// Stream keys passed to Rng next to the seed, one per table family; the enumerators after
// StaffStream follow it in sequence.
enum Stream : uint64_t { StaffStream = 0x5101, RefereeStream, ScorekeeperStream, SupervisorStream, EvalStream };

// Referee ids run 1..20 and scorekeeper ids 1..12; the constructor's loops and the level table in
// writeEvaluatedGames are sized from these.
constexpr int kReferees = 20;
constexpr int kScorekeepers = 12;
// Referees 1..12 work as referees, 8..20 as linesmen (8..12 do both).
constexpr int kLastReferee = 12;
// With these bounds the linesman pool has 13 ids (8..20), so after at most three earlier picks
// drawDistinct still finds a free id and its loop ends.
constexpr int kFirstLinesman = 8;

// Always uses the Serbian set and makes two draws on the caller's Rng: the first name from the
// female or male list, then the last name.
PersonName serbianName(Rng& rng, bool women)
{
    const NameSet& set = nameSet(Origin::Serbian);
    PersonName n;
    n.first = pickName(women ? set.female : set.male, rng);
    n.last = pickName(set.last, rng);
    return n;
}

// Builds first.last@domain from the ASCII-folded, lower-cased names, so the names.h example gives
// djordje.scepanovic followed by @ and the domain.
QString mailOf(const PersonName& n, const char* domain)
{
    return asciiFold(n.first).toLower() + QLatin1Char('.') + asciiFold(n.last).toLower() + QLatin1Char('@') +
           QLatin1String(domain);
}

// One evaluation criterion: main and mainName group it, id and name identify it, hint is its help
// text, and the referee and linesman flags decide which positions are marked on it.
struct Category {
    int main;
    const char* mainName;
    int id;
    const char* name;
    const char* hint;
    bool referee;
    bool linesman;
};

// Main categories 10-12 are impressions and recommendations, kept out of the averages.
const std::vector<Category>& categories()
{
    // Built once on first call. Fourteen entries have referee set and thirteen have linesman set,
    // so a rated referee gets 14 mark rows per game and a linesman 13.
    static const std::vector<Category> list = {
        {1, "Klizanje", 101, "Tehnika klizanja", "Stabilnost, promena pravca, klizanje unazad", true, true},
        {1, "Klizanje", 102, "Brzina i izdržljivost", "Praćenje igre kroz celu utakmicu", true, true},
        {2, "Pozicioniranje", 201, "Pozicija u zonama", "Ugao gledanja, ne ometa igru", true, true},
        {2, "Pozicioniranje", 202, "Pozicija pri izmenama", "Kontrola klupa i izmena", true, false},
        {3, "Primena pravila", 301, "Kazne za ometanje", "Držanje, kukanje, ometanje", true, false},
        {3, "Primena pravila", 302, "Kazne za grubost", "Udarci, grubost, opasna igra", true, false},
        {4, "Signalizacija", 401, "Jasnoća signala", "Propisani znaci, vidljivost", true, true},
        {4, "Signalizacija", 402, "Pravovremenost", "Zvižduk i znak u pravom trenutku", true, true},
        {5, "Komunikacija", 501, "Sa igračima i klupama", "Smirenost, autoritet, jasnoća", true, true},
        {6, "Timski rad", 601, "Saradnja u timu sudija", "Podela zadataka, pomoć kolegama", true, true},
        {7, "Kontrola utakmice", 701, "Upravljanje igrom", "Osećaj za utakmicu, doslednost", true, false},
        {8, "Ofsajd i icing", 801, "Ofsajd", "Odluke na plavoj liniji", false, true},
        {8, "Ofsajd i icing", 802, "Icing", "Procena i signal za icing", false, true},
        {9, "Vbacivanja", 901, "Izvođenje vbacivanja", "Postupak, fer uslovi za oba centra", false, true},
        {10, "Opšti utisak", 1001, "Opšti utisak", "Ukupna ocena nastupa", true, true},
        {11, "Fizička spremnost", 1101, "Fizička spremnost", "Utisak o kondiciji tokom utakmice", true, true},
        {12, "Preporuka supervizora", 1201, "Preporuka za višu kategoriju", "1 = ne, 10 = svakako", true, true},
    };
    return list;
}

} // namespace

// Draws the rosters in id order, so m_referees holds id i+1 at position i, which
// writeEvaluatedGames relies on. Referees 9 and 17 and supervisor 4 are women; each scorekeeper is
// a woman on an even chance.
OfficialTables::OfficialTables(OutputSink& sink, const Federation& fed, uint64_t seed)
    : m_sink(sink), m_fed(fed), m_seed(seed)
{
    Rng r(seed, RefereeStream);
    for (int id = 1; id <= kReferees; ++id) {
        const bool female = id == 9 || id == 17;
        m_referees.push_back({id, serbianName(r, female), female});
    }
    Rng k(seed, ScorekeeperStream);
    for (int id = 1; id <= kScorekeepers; ++id) {
        const bool female = k.chance(50);
        m_scorekeepers.push_back({id, serbianName(k, female), female});
    }
    Rng s(seed, SupervisorStream);
    for (int id = 1; id <= 5; ++id)
        m_supervisors.push_back({id, serbianName(s, id == 4), id == 4});
}

// Picks a card expiry by weight: about 60% June 30 of referenceYear+1, 12% a day 5..200 days
// before today, 10% a day of the current month that may lie before or after today, 10% a null
// QDate for a missing entry, and 8% June 30 of referenceYear+2.
QDate OfficialTables::cardValidUntil(Rng& r) const
{
    const QDate today = m_fed.today();
    switch (r.weighted({60, 12, 10, 10, 8})) {
    case 0:
        return QDate(m_fed.referenceYear() + 1, 6, 30); // end of the active season
    case 1:
        return today.addDays(-r.range(5, 200)); // expired
    case 2:
        return QDate(today.year(), today.month(), r.range(1, today.daysInMonth())); // this month
    case 3:
        return QDate(); // never entered
    default:
        return QDate(m_fed.referenceYear() + 2, 6, 30);
    }
}

// Writes one or more staff rows per active club from one Rng, so each add call consumes a name,
// activity flag, expiry and photo chance in that order. The photo is keyed by the row id rather
// than by this Rng, so a row's picture depends only on its id.
void OfficialTables::writeStaff()
{
    Rng r(m_seed, StaffStream);
    TableWriter staff(m_sink, "treneri",
                      {"Id", "Ime", "Prezime", "Aktivan", "Suspendovan", "VaziDo", "IdUloga", "TimId", "Slika"}, 100);
    int id = 1;
    auto add = [&](int role, int club, bool women) {
        const PersonName n = serbianName(r, women);
        const bool active = r.chance(92);
        // Only the row with id 5 is suspended, giving one fixed case.
        const bool suspended = id == 5;
        const QDate until = cardValidUntil(r);
        QByteArray photo;
        if (r.chance(85))
            photo = personPhoto(mixKey(m_seed, StaffStream, uint64_t(id)), Outfit::Suit, women);
        // This id++ is the only increment, so ids are consecutive across all clubs and the two
        // extra rows after the loop.
        staff.row() << id++ << n.first << n.last << active << suspended << until << role << club << Blob{photo};
    };
    // Roles: 1 GT, 2 PT, 3 TG, 4 FT, 5 LK, 6 MN.
    for (const Club& c : m_fed.clubs()) {
        if (!c.active)
            continue;
        // Only club 12 has women in roles 1 and 2, and role 1 needs a further 60% draw. Roles 4-6
        // draw the gender for any club, and role 3 is always a man.
        const bool women = c.id == 12;
        add(1, c.id, women && r.chance(60));
        if (r.chance(60))
            add(2, c.id, women);
        if (r.chance(25))
            add(3, c.id, false);
        if (r.chance(20))
            add(4, c.id, r.chance(40));
        if (r.chance(10))
            add(5, c.id, r.chance(50));
        if (r.chance(15))
            add(6, c.id, r.chance(30));
    }
    add(1, 0, false); // between clubs
    add(0, 3, false); // role not entered yet
}

// Passes 2 as an extra key beside RefereeStream, unlike the constructor, for the photo and expiry
// draws. Referees 19 and 20 are written inactive and referee 14 suspended.
void OfficialTables::writeReferees()
{
    Rng r(m_seed, RefereeStream, 2);
    TableWriter refs(m_sink, "sudije", {"Id", "Ime", "Prezime", "Aktivan", "Suspendovan", "e_mail", "VaziDo", "Slika"},
                     100);
    for (const Official& o : m_referees) {
        QByteArray photo;
        if (r.chance(85))
            photo = personPhoto(mixKey(m_seed, RefereeStream, uint64_t(o.id)), Outfit::RefereeShirt, o.female);
        refs.row() << o.id << o.name.first << o.name.last << (o.id != 19 && o.id != 20) << (o.id == 14)
                   << mailOf(o.name, "example.org") << cardValidUntil(r) << Blob{photo};
    }
}

// Same pattern as writeReferees: scorekeeper 12 is inactive, 7 is suspended, and about 80% of rows
// get a jersey photo.
void OfficialTables::writeScorekeepers()
{
    Rng r(m_seed, ScorekeeperStream, 2);
    TableWriter keepers(m_sink, "zapisnicari", {"Id", "Ime", "Prezime", "Aktivan", "Suspendovan", "VaziDo", "Slika"},
                        100);
    for (const Official& o : m_scorekeepers) {
        QByteArray photo;
        if (r.chance(80))
            photo = personPhoto(mixKey(m_seed, ScorekeeperStream, uint64_t(o.id)), Outfit::Jersey, o.female);
        keepers.row() << o.id << o.name.first << o.name.last << (o.id != 12) << (o.id == 7) << cardValidUntil(r)
                      << Blob{photo};
    }
}

void OfficialTables::writeSupervisors()
{
    // Login is the first initial plus the last name, folded to ASCII and lower-cased. The fixed
    // list is indexed by id-1, so it needs one entry for each supervisor id 1..5. Supervisor 5 is
    // written inactive.
    TableWriter sup(m_sink, "supervisors", {"Id", "FullName", "User", "pass", "Aktiv", "e_mail"});
    static const char* const passwords[] = {"Nadzor2024!", "supervizor", "led#Sudija7", "Evaluacija.1", "zimA2023"};
    for (const Official& o : m_supervisors) {
        const QString login = asciiFold(o.name.first.left(1) + o.name.last).toLower();
        sup.row() << o.id << (o.name.first + QLatin1Char(' ') + o.name.last) << login
                  << QString::fromLatin1(passwords[o.id - 1]) << (o.id != 5) << mailOf(o.name, "example.org");
    }
}

void OfficialTables::writeEvaluations()
{
    // Both parts share r, so the number of draws writeSeminars makes, which depends on today,
    // shifts every value in the evaluated games.
    Rng r(m_seed, EvalStream);
    writeSeminars(r);
    writeEvaluatedGames(r);
}

// Seminar attendance and tests, one row per referee and season; what lies after today is empty.
void OfficialTables::writeSeminars(Rng& r)
{
    const QDate today = m_fed.today();
    const int active = Federation::kActiveSeason;
    TableWriter stat(m_sink, "eval_stat",
                     {"Id", "ID_Sudija", "ID_Sezona", "Prvi_Seminar", "Drugi_Seminar", "Zadnji_Seminar", "Test_znanja",
                      "FizikalniTest", "Komentar"});
    int id = 1;
    // Covers the previous and the active season; id runs on across both, so the rows are numbered
    // 1..n overall.
    for (int season = active - 1; season <= active; ++season) {
        const int year = m_fed.seasonFirstYear(season);
        // Three seminars per season: one in autumn of the season's first year and two in the
        // following calendar year.
        const QDate seminars[] = {QDate(year, 9, 20), QDate(year + 1, 1, 15), QDate(year + 1, 3, 20)};
        for (const Official& o : m_referees) {
            // About 10% of referees get no row for a given season.
            if (!r.chance(90))
                continue;
            auto attendance = [&](const QDate& day) -> QString {
                static const char* const texts[] = {"Prisustvovao", "Odsustvovao", "Opravdano odsustvovao",
                                                    "Nije bilo seminara"};
                // A seminar after today yields an empty string and draws nothing, so how many
                // numbers are drawn moves with today.
                return day > today ? QStringLiteral("") : QString::fromUtf8(texts[r.weighted({75, 8, 10, 7})]);
            };
            // Tests are dated the day after the first and the second seminar; the third seminar
            // has no test column.
            auto test = [&](const QDate& day) -> QString {
                static const char* const texts[] = {"Uradio", "Nije Uradio", "Nije Bilo Testa"};
                return day > today ? QStringLiteral("") : QString::fromUtf8(texts[r.weighted({80, 12, 8})]);
            };
            static const char* const comments[] = {"Test ponoviti u martu", "Odličan napredak u sezoni",
                                                   "Povreda - pauza do daljnjeg", "Predložen za međunarodnu listu"};
            const QString comment =
                r.chance(15) ? QString::fromUtf8(comments[r.index(std::size(comments))]) : QString();
            // C++17 sequences chained << operands left to right, so the attendance and test
            // lambdas draw in column order.
            stat.row() << id++ << o.id << season << attendance(seminars[0]) << attendance(seminars[1])
                       << attendance(seminars[2]) << test(seminars[0].addDays(1)) << test(seminars[1].addDays(1))
                       << comment;
        }
    }
}

// Games a supervisor evaluated, with one mark per category for each official he rated.
void OfficialTables::writeEvaluatedGames(Rng& r)
{
    const QDate today = m_fed.today();
    const int active = Federation::kActiveSeason;
    TableWriter games(m_sink, "eval_game",
                      {"Id", "SezonaId", "datum", "Domacin", "Gost", "Kategorija", "Mesto", "Supervisor", "sistem",
                       "IdRef1", "IdRef2", "IdLin1", "IdLin2"});
    TableWriter marks(m_sink, "eval_form",
                      {"Id", "EvalGameID", "SudijaId", "Sudija", "Pozicija", "ID_GlavnaKategorija", "GlavnaKategorija",
                       "ID_Kategorija", "Kategorija", "Ocena", "Hint", "CalcAVR"});

    // Each official has a level; marks scatter around it in half points.
    std::vector<int> level(size_t(kReferees) + 1);
    // Index 0 stays unused so level can be indexed by referee id; values 14..17 are half points,
    // e.g. 15 means 7.5.
    for (int i = 1; i <= kReferees; ++i)
        level[size_t(i)] = r.range(14, 17); // 7.0 .. 8.5

    struct Planned {
        int season;
        QDate day;
    };
    std::vector<Planned> planned;
    // 22 games in the previous season, each 20 to 220 days after its start.
    for (int i = 0; i < 22; ++i) {
        const QDate from = m_fed.seasonStart(active - 1).addDays(20);
        planned.push_back({active - 1, from.addDays(r.range(0, 200))});
    }
    for (int i = 0; i < 18; ++i) {
        // 18 games in the active season, from two weeks after its start (or 40 days before today,
        // if that is earlier) up to yesterday; std::max keeps the range from going negative.
        const QDate from = std::min(m_fed.seasonStart(active).addDays(14), today.addDays(-40));
        const QDate to = today.addDays(-1);
        planned.push_back({active, from.addDays(r.range(0, std::max(0, int(from.daysTo(to)))))});
    }
    // gameId is assigned in this sorted order, so it rises with the date; stable_sort keeps games
    // on the same day in their draw order.
    std::stable_sort(planned.begin(), planned.end(), [](const Planned& a, const Planned& b) { return a.day < b.day; });

    int markId = 1;
    int gameId = 1;
    static const int selections[] = {7, 6, 5, 4};
    for (const Planned& g : planned) {
        // Selection 7 is picked about half the time, 6 and 5 a fifth each and 4 a tenth; below,
        // selection 7 gets four officials in 85% of games against 25% for the others.
        const int sel = selections[r.weighted({50, 20, 20, 10})];
        const Selection& s = m_fed.selection(sel);
        const std::vector<int> clubs = m_fed.clubsOf(s.league, true);
        const int home = clubs[r.index(clubs.size())];
        // Redraws until the away club differs from home, so the selection's league needs two or
        // more clubs for this loop to end.
        int away = clubs[r.index(clubs.size())];
        while (away == home)
            away = clubs[r.index(clubs.size())];
        const Club& h = m_fed.club(home);
        const bool fourMan = sel == 7 ? r.chance(85) : r.chance(25);

        auto drawDistinct = [&](int lo, int hi, std::vector<int>& taken) {
            int id;
            do {
                id = r.range(lo, hi);
            } while (std::find(taken.begin(), taken.end(), id) != taken.end());
            taken.push_back(id);
            return id;
        };
        std::vector<int> taken;
        // Referees come from ids 1..12 and linesmen from 8..20, all distinct within one game; in a
        // 3-man game ref2 is 0 and no second referee is rated.
        const int ref1 = drawDistinct(1, kLastReferee, taken);
        const int ref2 = fourMan ? drawDistinct(1, kLastReferee, taken) : 0;
        const int lin1 = drawDistinct(kFirstLinesman, kReferees, taken);
        const int lin2 = drawDistinct(kFirstLinesman, kReferees, taken);

        // Supervisor 5, written inactive, never evaluates; the list is rebuilt for each game but
        // always holds supervisors 1-4.
        std::vector<const Official*> active4;
        for (const Official& o : m_supervisors) {
            if (o.id != 5)
                active4.push_back(&o);
        }
        const Official* sup1 = active4[r.index(active4.size())];
        QString supervisor = sup1->name.first + QLatin1Char(' ') + sup1->name.last;
        // A second supervisor is added in about 20% of games, but only when the draw differs from
        // the first, so some of those games still list one name.
        if (r.chance(20)) {
            const Official* sup2 = active4[r.index(active4.size())];
            if (sup2 != sup1)
                supervisor += QStringLiteral(", ") + sup2->name.first + QLatin1Char(' ') + sup2->name.last;
        }

        // Kategorija joins the selection name with the league's short name, and Mesto joins the
        // home club's town with its rink.
        games.row()
            << gameId << g.season << g.day << QString::fromUtf8(h.name) << QString::fromUtf8(m_fed.club(away).name)
            << (QString::fromUtf8(s.name) + QStringLiteral(" - ") + QString::fromUtf8(m_fed.league(s.league).shortName))
            << (QString::fromUtf8(places()[size_t(h.place)].name) + QStringLiteral(", ") + QString::fromUtf8(h.rink))
            << supervisor << QString::fromLatin1(fourMan ? "4-man" : "3-man") << ref1 << Ref{ref2} << lin1 << lin2;

        struct Role {
            int id;
            bool asReferee;
        };
        std::vector<Role> roles = {{ref1, true}};
        if (ref2)
            roles.push_back({ref2, true});
        roles.push_back({lin1, false});
        roles.push_back({lin2, false});
        for (const Role& role : roles) {
            // About 10% of the officials in a game get no mark rows at all.
            if (!r.chance(90))
                continue; // supervisor left this official's form empty
            // Ids are 1-based and m_referees is filled in id order, so id-1 is the vector
            // position.
            const Official& o = m_referees[size_t(role.id - 1)];
            // Sheet name is written last name first.
            const QString sheetName = o.name.last + QLatin1Char(' ') + o.name.first;
            for (const Category& c : categories()) {
                if (role.asReferee ? !c.referee : !c.linesman)
                    continue;
                // Adds -2..2 half points to the official's level and clamps to 10..20 (5.0..10.0);
                // level 15 with a draw of -2 gives 13, which is written as 13*50 = 650.
                const int halfPoints = std::clamp(level[size_t(role.id)] + r.range(-2, 2), 10, 20);
                // Main category 12 never counts; any other mark is left out in about 3% of rows.
                const bool counts = c.main != 12 && !r.chance(3);
                marks.row() << markId++ << gameId << o.id << sheetName
                            << QString::fromLatin1(role.asReferee ? "R" : "L") << c.main
                            << QString::fromUtf8(c.mainName) << c.id << QString::fromUtf8(c.name)
                            << Dec{halfPoints * 50} << QString::fromUtf8(c.hint) << counts;
            }
        }
        ++gameId;
    }
}

} // namespace demo
