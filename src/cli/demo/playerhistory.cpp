// A player's history: season registrations (with the deliberate suspensions), medical
// examinations and transfers.

#include "playerdetail.h"

#include "names.h"

#include <algorithm>

namespace demo {

using namespace detail;

// Writes one igracistatus row per registered season from firstSeason to lastSeason, plus a second
// active-season row for some juniors, and adds the rows of the last two seasons to the roster
// index. All draws come from the player's own status stream, so the rows do not depend on the
// order in which players are written.
void PlayerTables::writeRegistrations(const PlayerPlan& p, RosterIndex& rosters)
{
    Rng r(m_factory.seed(), uint64_t(p.id), StatusAspect);
    const QDate today = m_fed.today();
    const int active = Federation::kActiveSeason;

    struct Entry {
        int season, club, league, selection;
    };
    std::vector<Entry> entries;
    // Age in the last season; an earlier season's age is derived from it, e.g. lastAge 18 two
    // seasons earlier gives 16, which chooses that season's selection.
    const int lastAge = m_fed.seasonAge(p.birthYear, p.lastSeason);
    for (int season = p.firstSeason; season <= p.lastSeason; ++season) {
        // Only players with no planned suspension may skip a season, and never their first or last
        // one.
        if (season != p.lastSeason && season != p.firstSeason && p.suspension < 0 && r.chance(5))
            continue; // a season off
        int selection = p.selection;
        if (season != p.lastSeason)
            selection = m_fed.selectionForAge(p.women, lastAge - (p.lastSeason - season));
        if (selection == 0)
            continue; // too young for any category then
        const int league = m_fed.selection(selection).league;
        int club = p.club;
        // An earlier season keeps the player's club only if it plays in that league, and even then
        // moves to a random club of the league 8% of the time.
        if (season != p.lastSeason && (!m_fed.clubInLeague(club, league) || r.chance(8))) {
            const std::vector<int> others = m_fed.clubsOf(league, false);
            club = others[r.index(others.size())];
        }
        entries.push_back({season, club, league, selection});
    }
    // Juniors who also play for the seniors of their club: a second registration this season.
    const int ageNow = m_fed.seasonAge(p.birthYear, active);
    // Men aged 16-19 in the active season, not suspended, whose club is in league 1, get an extra
    // selection-7 row in league 1 with an 8% chance; it is appended last, so it is always the
    // later active-season entry.
    if (p.lastSeason == active && !p.women && ageNow >= 16 && ageNow <= 19 && p.suspension < 0 &&
        m_fed.clubInLeague(p.club, 1) && r.chance(8))
        entries.push_back({active, p.club, 1, 7});

    bool second = false;
    for (const Entry& e : entries) {
        // second becomes true at the first active-season entry, so only a later entry of that
        // season counts as dual.
        const bool dual = e.season == active && second;
        second = second || e.season == active;
        const QDate start = m_fed.seasonStart(e.season);
        // Entered within 50 days of the season start, but never after today.
        const QDate written = minDate(start.addDays(r.range(0, 50)), today);

        int jersey = p.jersey;
        // In about 10% of earlier seasons the jersey changes: goalies get 30..39, other players
        // 2..98.
        if (e.season != p.lastSeason && r.chance(10))
            jersey = p.position == Goalie ? 30 + r.range(0, 9) : r.range(2, 98);
        const bool noNumber = r.chance(7);
        const QString number = noNumber ? QStringLiteral("") : QString::number(jersey);
        const QString position = r.chance(5) ? QStringLiteral("") : QString::fromLatin1(positionShortName(p.position));

        bool suspended = false;
        QDate until;
        QString note;
        const int kind = p.suspension;
        // Kind 2 suspends the previous season's row; any other non-negative kind suspends the
        // active season's first row and never the dual one, so a player gets at most one suspended
        // row.
        const bool suspendHere =
            kind >= 0 && ((kind == 2 && e.season == active - 1) || (kind != 2 && e.season == active && !dual));
        if (suspendHere) {
            suspended = true;
            switch (kind) {
            case 0:
                until = today;
                break; // ends today: counts as ended
            case 1:
                until = today.addDays(-9);
                break; // ended a few days ago
            case 2:
                until = m_fed.seasonStart(active - 1).addDays(150);
                break; // earlier season
            case 3:
                until = today.addDays(12);
                break; // running
            case 4:
                until = today.addDays(75);
                break; // running
            case 5:
                until = QDate();
                break; // no end date entered
            default:
                until = today.addDays(200);
                break; // running, long
            }
            note = QStringLiteral("Suspenzija - odluka disciplinske komisije br. %1/%2")
                       .arg(r.range(3, 60))
                       .arg(m_fed.seasonFirstYear(e.season));
        } else {
            if (r.chance(30))
                until = written; // the date picker's default is stored with every write
            if (dual)
                note = QStringLiteral("Dvojna registracija - igra i za seniore");
            else if (r.chance(3))
                note = QString::fromUtf8(pickText(r, {"Pozajmica iz matičnog kluba", "Čeka međunarodni transfer (ITC)",
                                                      "Lekarsko uverenje dostavljeno naknadno",
                                                      "Povratak posle povrede", "Promena kluba u toku sezone"}));
        }

        // chance(96) is drawn even for suspended rows, which are always active, so the later draws
        // of this stream stay in step.
        m_tables->status.row() << m_nextStatusId++ << p.id << e.season << e.club << e.league << e.selection << number
                               << position << (r.chance(96) || suspended) << suspended << until << r.chance(88)
                               << p.foreign() << note << written << editor(r);

        // Only the previous and the active season feed the rosters; a blank number is passed as
        // -1.
        if (e.season >= active - 1)
            rosters.add(e.season, e.club, e.selection, {p.id, noNumber ? -1 : jersey, p.position});
    }
}

// Writes zero to three examinations: the state of the latest one is chosen first, and earlier ones
// are placed about half a year apart going back.
void PlayerTables::writeExaminations(const PlayerPlan& p)
{
    Rng r(m_factory.seed(), uint64_t(p.id), MedicalAspect);
    const QDate today = m_fed.today();
    // Index 0 (about 5%) means no examinations; 1-3 is the number of rows.
    const int count = int(r.weighted({5, 35, 35, 25}));
    if (count == 0)
        return;

    // Decide the latest examination first, then walk back in half-year steps.
    enum { Valid, ExpiringThisMonth, Expired, Unfit } state;
    // A player not registered in the active season always has an expired latest examination.
    if (p.lastSeason < Federation::kActiveSeason)
        state = Expired;
    else
        state = static_cast<decltype(state)>(r.weighted({70, 10, 12, 8}));

    QDate from, until;
    bool fit = true;
    switch (state) {
    case Valid:
        from = today.addDays(-r.range(0, 150));
        until = from.addMonths(r.chance(15) ? 12 : 6);
        break;
    case ExpiringThisMonth:
        until = QDate(today.year(), today.month(), r.range(1, today.daysInMonth()));
        from = until.addMonths(-6);
        break;
    case Expired:
        until = today.addDays(-r.range(10, 300));
        from = until.addMonths(-6);
        break;
    case Unfit:
        from = today.addDays(-r.range(0, 60));
        until = from.addMonths(6);
        fit = false;
        break;
    }

    struct Exam {
        QDate from, until;
        bool fit;
    };
    std::vector<Exam> exams(static_cast<size_t>(count));
    exams.back() = {from, until, fit};
    for (int i = count - 2; i >= 0; --i) {
        // Each earlier exam starts six months and 0-30 days before the next one and lasts six
        // months; a latest exam begun 100 days ago puts the previous one at about 280-310 days
        // ago. About 4% of the earlier exams are marked unfit.
        const QDate f = exams[size_t(i + 1)].from.addMonths(-6).addDays(-r.range(0, 30));
        exams[size_t(i)] = {f, f.addMonths(6), !r.chance(4)};
    }
    for (const Exam& e : exams) {
        // Entry date is 0-3 days before validity starts, capped at today, and its season fills
        // SezonaID.
        const QDate written = minDate(e.from.addDays(-r.range(0, 3)), today);
        QString note;
        if (!e.fit)
            note =
                QString::fromUtf8(pickText(r, {"Privremeno nesposoban - povreda kolena", "Potrebna kontrola kardiologa",
                                               "Nesposoban do oporavka od preloma"}));
        else if (r.chance(12))
            note = QString::fromUtf8(pickText(r, {"Sportski dispanzer", "Dom zdravlja",
                                                  "Zavod za sport i medicinu sporta", "Kontrola za šest meseci"}));
        m_tables->exams.row() << m_nextExamId++ << p.id << m_fed.seasonOf(written) << written << e.fit << e.from
                              << e.until << note << editor(r) << written;
    }
}

// Foreign players in the active season get international transfer rows. Other players may get a
// loan from another active club (about 3%) or, from age 17, a move abroad (about 2%).
void PlayerTables::writeTransfers(const PlayerPlan& p)
{
    Rng r(m_factory.seed(), uint64_t(p.id), TransferAspect);
    const QDate today = m_fed.today();
    const int active = Federation::kActiveSeason;

    struct Transfer {
        bool outgoing;
        QDate from, until;
        QString club, town, league, country, note;
    };
    std::vector<Transfer> list;
    auto abroad = [&](bool outgoing, const QDate& from, const QDate& until, const char* note) {
        // Foreign players always show their formerClub, so this table agrees with every other
        // place it is written; other players get a club drawn for a country index 1..15.
        const ForeignClub& fc = p.foreign() ? formerClub(m_factory.seed(), p) : pickForeignClub(r.range(1, 15), r);
        list.push_back({outgoing, from, until, QString::fromUtf8(fc.club), QString::fromUtf8(fc.town),
                        QString::fromUtf8(fc.league), QString::fromUtf8(countries()[size_t(fc.country)].name),
                        QString::fromUtf8(note)});
    };

    const QDate seasonStart = m_fed.seasonStart(active);
    // The active season is taken to end on April 30 of its second calendar year.
    const QDate seasonEnd = QDate(m_fed.seasonFirstYear(active) + 1, 4, 30);
    if (p.foreign() && p.lastSeason == active) {
        if (r.chance(30)) // came before, for an earlier season
            abroad(false, m_fed.seasonStart(active - 1).addDays(-r.range(0, 20)),
                   QDate(m_fed.seasonFirstYear(active - 1) + 1, 4, 30), "Međunarodni transfer (ITC)");
        if (r.chance(85))
            abroad(false, seasonStart.addDays(-r.range(0, 25)), seasonEnd, "Međunarodni transfer (ITC)");
    } else if (r.chance(3)) {
        // Loan from another of our active clubs.
        std::vector<int> others;
        for (const Club& c : m_fed.clubs()) {
            if (c.active && c.id != p.club)
                others.push_back(c.id);
        }
        // others must not be empty, so at least one other active club has to exist.
        const Club& other = m_fed.club(others[r.index(others.size())]);
        const QDate from = today.addDays(-r.range(20, 400));
        list.push_back({false, from, from.addMonths(r.chance(50) ? 6 : 12), QString::fromUtf8(other.name),
                        QString::fromUtf8(places()[size_t(other.place)].name),
                        QString::fromUtf8(m_fed.league(other.leagues.front()).shortName), QStringLiteral("Srbija"),
                        QStringLiteral("Pozajmica")});
    } else if (m_fed.seasonAge(p.birthYear, active) >= 17 && r.chance(2)) {
        // Left to play abroad; some are still away now.
        const bool current = r.chance(50);
        // Half of the moves abroad are recent (10-120 days ago, lasting 9 months) and may still be
        // running; the rest started 400-700 days ago and lasted 5 months.
        const QDate from = current ? today.addDays(-r.range(10, 120)) : today.addDays(-r.range(400, 700));
        // The earlier stint starts two years before the main one and lasts 8 months.
        if (r.chance(30)) // played abroad once before, too
            abroad(true, from.addYears(-2), from.addYears(-2).addMonths(8), "Odlazak na pozajmicu");
        abroad(true, from, from.addMonths(current ? 9 : 5), "Ispisnica izdata");
    }

    for (const Transfer& t : list) {
        // Entered up to two weeks before the transfer starts, capped at today.
        const QDate written = minDate(t.from.addDays(-r.range(0, 14)), today);
        m_tables->transfers.row() << m_nextTransferId++ << p.id << m_fed.seasonOf(written) << written << t.outgoing
                                  << t.from << t.until << t.club << t.town << t.league << t.country << t.note
                                  << editor(r);
    }
}

} // namespace demo
