/*
 * Small shared helpers for the player table writers: choosing the editing user, taking the earlier
 * of two dates, drawing a day, picking a text, and choosing a foreign club or a place in a given
 * country. Every helper that draws uses the caller's Rng, except formerClub, which builds its own
 * Rng from the seed and the player id so that the same club comes back each time.
 */
#include "playerdetail.h"

#include "names.h"

namespace demo::detail {

namespace {

// Ids 1 and 4 appear once and 2 and 3 three times each, so editor returns 2 or 3 with a 3/8 chance
// each and 1 or 4 with 1/8.
const int kEditors[] = {1, 2, 2, 2, 3, 3, 3, 4}; // weighted by repetition

const std::vector<ForeignClub>& foreignClubs()
{
    static const std::vector<ForeignClub> list = {
        {"HK Triglav Kranj", "Kranj", "Alpska liga", 2},
        {"KHL Sava Zagreb", "Zagreb", "Hrvatska hokejaška liga", 1},
        {"HK Tisza Szeged", "Segedin", "Erste liga", 6},
        {"HC Tatranskí Vlci", "Poprad", "Slovenská 1. liga", 7},
        {"HC Vltava Praha", "Prag", "Česká 2. liga", 8},
        {"Lakeshore Hawks", "Toronto", "OJHL", 10},
        {"Bay State Eagles", "Boston", "USPHL", 11},
        {"Zvezda Tver", "Tver", "VHL", 12},
        {"Tampereen Kotkat", "Tampere", "Mestis", 13},
        {"Västerås Örnar", "Västerås", "HockeyEttan", 14},
        {"EHC Donau Wien", "Beč", "Alps Hockey League", 9},
        {"HK Igman Sarajevo", "Sarajevo", "Liga BiH", 3},
        {"HK Lovćen Podgorica", "Podgorica", "Prva liga Crne Gore", 4},
    };
    return list;
}

} // namespace

int editor(Rng& rng)
{
    return kEditors[rng.index(std::size(kEditors))];
}

QDate minDate(const QDate& a, const QDate& b)
{
    return a < b ? a : b;
}

QDate randomDay(Rng& rng, const QDate& from, const QDate& to)
{
    // Returns from without drawing when the range is empty or reversed.
    if (to <= from)
        return from;
    return from.addDays(rng.range(0, int(from.daysTo(to))));
}

const char* pickText(Rng& rng, std::initializer_list<const char*> texts)
{
    return *(texts.begin() + rng.index(texts.size()));
}

const ForeignClub& pickForeignClub(int country, Rng& rng)
{
    const auto& list = foreignClubs();
    std::vector<const ForeignClub*> same;
    for (const auto& c : list) {
        if (c.country == country)
            same.push_back(&c);
    }
    // When the list has clubs of that country, about 80% of calls return one of them; otherwise
    // any club is drawn, which may still belong to that country.
    if (!same.empty() && rng.chance(80))
        return *same[rng.index(same.size())];
    return list[rng.index(list.size())];
}

const ForeignClub& formerClub(uint64_t seed, const PlayerPlan& p)
{
    // Seeded only by the seed, the player id and a fixed key, so every caller gets the same club
    // for one player.
    Rng r(seed, uint64_t(p.id), 0xF0C1);
    return pickForeignClub(p.country, r);
}

int placeInCountry(int country, Rng& rng)
{
    const auto& all = places();
    std::vector<int> ids;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].country == country)
            ids.push_back(int(i));
    }
    // -1 when no listed place belongs to the country, so callers must check before indexing
    // places().
    if (ids.empty())
        return -1;
    return ids[rng.index(ids.size())];
}

int serbianPlace(Rng& rng)
{
    return placeInCountry(0, rng);
}

} // namespace demo::detail
