/*
 * Builds the fixed demo federation from one date: a reference year, six seasons laid around it,
 * and hard-coded tables of three leagues, twelve clubs and nine selections, then answers lookups
 * over them. Every id accessor in the header indexes its table at id - 1, so each table must keep
 * its ids running 1, 2, 3… in order. Season years, season ages and birth years are all counted
 * from the reference year, so every stage of the generator shares one calendar.
 */
#include "federation.h"

#include <algorithm>

namespace demo {

Federation::Federation(const QDate& today)
    : m_today(today), m_referenceYear(today.month() >= 9 ? today.year() : today.year() - 1)
{
    // Seasons 1 to 6 start at reference year - 3 through + 2; only season 4 is active and seasons
    // 1 to 4 are visible, so the two later seasons exist but stay hidden.
    for (int id = 1; id <= kSeasonCount; ++id) {
        const int first = seasonFirstYear(id);
        m_seasons.push_back({id, QStringLiteral("%1/%2").arg(first).arg(first + 1), QDate(first, 9, 1),
                             id == kActiveSeason, id <= kActiveSeason});
    }

    // Fields follow League: id, name, short name, check, visible, licence background, two colours,
    // competition. The women's league is the only one with the check and licence-background flags
    // off.
    m_leagues = {
        {1, "Prva Liga Srbije", "PLS", true, true, true, qRgb(0x0b, 0x3d, 0x91), qRgb(0xd7, 0x26, 0x3d),
         "Prvenstvo Srbije"},
        {2, "Omladinska Liga Srbije", "OLS", true, true, true, qRgb(0x1b, 0x7f, 0x3b), qRgb(0xf2, 0xc1, 0x2e),
         "Omladinsko prvenstvo Srbije"},
        {3, "Ženska Liga Srbije", "ŽLS", false, true, false, qRgb(0x7b, 0x1f, 0xa2), qRgb(0xf4, 0x8f, 0xb1),
         "Žensko prvenstvo Srbije"},
    };

    // Places index: 0 Beograd, 1 Novi Sad, 2 Niš, 3 Subotica, 4 Čačak, 5 Užice, 6 Kragujevac,
    // 7 Zrenjanin, 17 Sremska Mitrovica, 23 Kladovo.
    m_clubs = {
        {1,
         "HK Beogradski Vukovi",
         "Vukovi",
         0,
         "Bulevar umetnosti 12",
         "Ledena dvorana Pionir",
         "Dragoljub Nikolić",
         qRgb(0x1c, 0x2e, 0x5c),
         qRgb(0xc0, 0xc0, 0xc8),
         false,
         true,
         {1, 2, 3},
         16},
        {2,
         "HK Zvezdara",
         "Zvezdara",
         0,
         "Dimitrija Tucovića 161",
         "Ledena dvorana Zvezdara",
         "Saša Ćirić",
         qRgb(0xb0, 0x12, 0x1f),
         qRgb(0xff, 0xff, 0xff),
         false,
         true,
         {1, 2},
         12},
        {3,
         "HK Dunav Novi Sad",
         "Dunav",
         1,
         "Sutjeska 2",
         "SPC Vojvodina - ledena dvorana",
         "Miroslav Šarić",
         qRgb(0x00, 0x5b, 0xa6),
         qRgb(0xff, 0xd1, 0x00),
         false,
         true,
         {1, 2, 3},
         13},
        {4,
         "HK Niški Sokolovi",
         "Sokolovi",
         2,
         "Bulevar Nemanjića 14a",
         "Ledena dvorana Čair",
         "Zoran Đokić",
         qRgb(0x2e, 0x2e, 0x2e),
         qRgb(0xe3, 0x6c, 0x0a),
         false,
         true,
         {1, 2},
         9},
        {5,
         "HK Palić",
         "Palić",
         3,
         "Park Ferenca Rajhla 7",
         "Ledena dvorana Subotica",
         "Attila Kovács",
         qRgb(0x00, 0x6d, 0x6f),
         qRgb(0xf5, 0xf5, 0xdc),
         true,
         true,
         {1, 2, 3},
         10},
        {6,
         "HK Morava Čačak",
         "Morava",
         4,
         "Gradsko šetalište bb",
         "Ledena dvorana Mladost",
         "Vladan Lukić",
         qRgb(0x8b, 0x00, 0x00),
         qRgb(0x1e, 0x90, 0xff),
         false,
         true,
         {1},
         6},
        {7,
         "HK Zlatibor Užice",
         "Zlatibor",
         5,
         "Nikole Pašića 38",
         "Ledena dvorana Zlatibor",
         "Predrag Živković",
         qRgb(0x22, 0x6b, 0x2a),
         qRgb(0xff, 0xff, 0xff),
         false,
         true,
         {2},
         6},
        {8,
         "HK Šumadija Kragujevac",
         "Šumadija",
         6,
         "Kralja Aleksandra I Karađorđevića 50",
         "Ledena dvorana Park",
         "Nebojša Stojković",
         qRgb(0x4b, 0x00, 0x82),
         qRgb(0xff, 0xc0, 0x00),
         true,
         true,
         {2},
         6},
        {9,
         "HK Tisa Zrenjanin",
         "Tisa",
         7,
         "Kej 2. oktobra 4",
         "Ledena dvorana Kej",
         "Goran Popović",
         qRgb(0x00, 0x80, 0x80),
         qRgb(0xff, 0x63, 0x47),
         false,
         true,
         {2},
         5},
        {10,
         "HK Fruška Gora",
         "Fruška G.",
         17,
         "Trg Svetog Stefana 1",
         "Ledena dvorana Pinki",
         "Milorad Gajić",
         qRgb(0x55, 0x6b, 0x2f),
         qRgb(0xee, 0xe8, 0xaa),
         false,
         false,
         {2},
         3},
        {11,
         "HK Đerdap Kladovo",
         "Đerdap",
         23,
         "Dunavska 21",
         "Ledena dvorana Đerdap",
         "Đorđe Vasić",
         qRgb(0x0f, 0x4c, 0x81),
         qRgb(0x9a, 0xcd, 0x32),
         false,
         true,
         {2},
         4},
        {12,
         "ŽHK Ledene Vile",
         "Vile",
         0,
         "Ilije Garašanina 26",
         "Ledena dvorana Tašmajdan",
         "Jelena Šćepanović",
         qRgb(0x6a, 0x1b, 0x9a),
         qRgb(0xe1, 0xf5, 0xfe),
         false,
         true,
         {3},
         5},
    };

    // Bands by calendar-year age. U20 is listed before the seniors so that 18-19 year olds land in it.
    m_selections = {
        {1, "U10 Petlići", "U10", 2, 8, 9, 7, 3, 10, 2, 8, 20, 1, 2, true, 15, 1, false, 9},
        {2, "U12 Mlađi pioniri", "U12", 2, 10, 11, 9, 3, 12, 2, 10, 20, 1, 2, true, 15, 2, false, 10},
        {3, "U14 Pioniri", "U14", 2, 12, 13, 11, 3, 14, 2, 10, 20, 1, 2, true, 15, 3, false, 11},
        {4, "U16 Kadeti", "U16", 2, 14, 15, 13, 3, 16, 2, 12, 22, 2, 2, true, 20, 4, false, 11},
        {5, "U18 Mlađi juniori", "U18", 2, 16, 17, 15, 3, 18, 2, 12, 22, 2, 2, false, 20, 5, false, 10},
        {6, "U20 Juniori", "U20", 1, 18, 19, 16, 4, 20, 2, 12, 22, 2, 3, false, 20, 6, false, 10},
        {7, "Seniori", "SEN", 1, 18, 40, 16, 5, 0, 0, 15, 22, 2, 3, false, 20, 7, false, 27},
        {8, "Juniorke", "ŽJUN", 3, 12, 17, 11, 3, 18, 2, 10, 22, 1, 2, true, 15, 8, true, 5},
        {9, "Seniorke", "ŽSEN", 3, 18, 40, 15, 4, 0, 0, 12, 22, 2, 3, false, 20, 9, true, 7},
    };
}

int Federation::seasonOf(const QDate& date) const
{
    // Same September cut as the reference year, applied to the given date.
    const int first = date.month() >= 9 ? date.year() : date.year() - 1;
    // The first year becomes an id relative to active season 4, then is clamped to 1..4: a date in
    // the season after the active one gives 5 and is reported as 4, and one older than season 1
    // gives 1. Dates are never placed in the hidden seasons 5 and 6.
    return std::clamp(first - m_referenceYear + kActiveSeason, 1, kActiveSeason);
}

bool Federation::clubInLeague(int clubId, int leagueId) const
{
    // club() indexes at id - 1 with no range check, so clubId must be 1 to 12.
    const auto& l = club(clubId).leagues;
    // Linear search over the club's own league list; an empty list yields false.
    return std::find(l.begin(), l.end(), leagueId) != l.end();
}

std::vector<int> Federation::clubsOf(int leagueId, bool onlyActive) const
{
    std::vector<int> ids;
    // Results keep club table order. Club 10 is the only inactive club, so for league 2 onlyActive
    // returns 1, 2, 3, 4, 5, 7, 8, 9, 11 instead of those ten ids with 10.
    for (const Club& c : m_clubs) {
        if (clubInLeague(c.id, leagueId) && (c.active || !onlyActive))
            ids.push_back(c.id);
    }
    return ids;
}

int Federation::selectionForAge(bool women, int age) const
{
    // Scans in table order and returns the first match, so overlapping bands resolve by position.
    // Ages outside every band of the ladder return 0: a boy of 7, a man of 41, or a girl under 12,
    // where Juniorke starts.
    for (const Selection& s : m_selections) {
        if (s.women == women && age >= s.ageFrom && age <= s.ageTo)
            return s.id;
    }
    return 0;
}

} // namespace demo
