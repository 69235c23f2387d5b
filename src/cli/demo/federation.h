#pragma once

// The fixed shape of the demo federation: seasons around "today", leagues, clubs and
// the age categories (selections) with their bands. Everything else hangs off this.

#include <QDate>
#include <QRgb>
#include <QString>

#include <vector>

namespace demo {

struct Season {
    int id;
    QString name; // "2025/2026"
    QDate start;  // 1 September of the first year
    bool active;
    bool visible;
};

struct League {
    int id;
    const char* name;
    const char* shortName;
    bool check;        // liga.Provera
    bool visible;      // liga.Visible
    bool hasLicenceBg; // gets an ImgLicenca background
    QRgb primary;
    QRgb secondary;
    const char* competition; // utakmice.Takmicenje for regular games
};

struct Selection {
    int id;
    const char* name;
    const char* shortName;
    int league;
    int ageFrom;
    int ageTo;
    int underAge; // 0 = no allowance
    int underCount;
    int overAge; // 0 = no allowance
    int overCount;
    int minPlayers;
    int maxPlayers;
    int minGoalies;
    int maxGoalies;
    bool wholeMinute;
    int periodMinutes;
    int order; // Redosled
    bool women;
    int weight; // share of players registered in it
};

struct Club {
    int id;
    const char* name;
    const char* shortName;
    int place; // index into places()
    const char* street;
    const char* rink;
    const char* manager;
    QRgb primary;
    QRgb secondary;
    bool jpegCrest;
    bool active;
    std::vector<int> leagues;
    int weight; // relative size of the club's membership
};

class Federation {
public:
    explicit Federation(const QDate& today);

    const QDate& today() const { return m_today; }
    // First calendar year of the active season; the reference year of all age bands.
    int referenceYear() const { return m_referenceYear; }

    const std::vector<Season>& seasons() const { return m_seasons; }
    const std::vector<League>& leagues() const { return m_leagues; }
    const std::vector<Club>& clubs() const { return m_clubs; }
    const std::vector<Selection>& selections() const { return m_selections; }

    const Season& season(int id) const { return m_seasons[size_t(id - 1)]; }
    const League& league(int id) const { return m_leagues[size_t(id - 1)]; }
    const Club& club(int id) const { return m_clubs[size_t(id - 1)]; }
    const Selection& selection(int id) const { return m_selections[size_t(id - 1)]; }

    static constexpr int kActiveSeason = 4;
    static constexpr int kSeasonCount = 6;

    int seasonFirstYear(int seasonId) const { return m_referenceYear + seasonId - kActiveSeason; }
    QDate seasonStart(int seasonId) const { return QDate(seasonFirstYear(seasonId), 9, 1); }
    QDate seasonEnd(int seasonId) const { return QDate(seasonFirstYear(seasonId) + 1, 8, 31); }
    // Season holding the date, limited to the seasons that have been opened (1..4).
    int seasonOf(const QDate& date) const;
    // Age by calendar year in the given season, the way the age bands count it.
    int seasonAge(int birthYear, int seasonId) const { return seasonFirstYear(seasonId) - birthYear; }
    // Year of birth paired with an age limit; a limit of 0 pairs with 0.
    int birthYearFor(int ageLimit) const { return ageLimit == 0 ? 0 : m_referenceYear - ageLimit; }

    bool clubInLeague(int clubId, int leagueId) const;
    // Clubs linked to a league; onlyActive drops clubs with Aktiv = 0.
    std::vector<int> clubsOf(int leagueId, bool onlyActive) const;
    // First selection (in display order) of the men's or women's ladder whose band holds the age; 0 if none.
    int selectionForAge(bool women, int age) const;

private:
    QDate m_today;
    int m_referenceYear;
    std::vector<Season> m_seasons;
    std::vector<League> m_leagues;
    std::vector<Club> m_clubs;
    std::vector<Selection> m_selections;
};

} // namespace demo
