// The player master record (igraci): identity, contacts, passport, body, parents, doctor.

#include "playerdetail.h"

#include "names.h"

#include <algorithm>

namespace demo {

using namespace detail;

namespace {

// Builds a 13-digit personal number: two-digit day, two-digit month, the last three digits of the
// year, a two-digit region, a three-digit serial and a check digit. Example: 1995-03-07, region
// 21, serial 123 gives base "070399521123", weighted sum 167, 167 % 11 = 2, check 11 - 2 = 9,
// result "0703995211239".
QString jmbg(const QDate& birth, int region, bool female, Rng& rng)
{
    // The serial range carries the sex: 500..999 for women, 0..499 for men.
    const int serial = female ? rng.range(500, 999) : rng.range(0, 499);
    const QString base = QStringLiteral("%1%2%3%4%5")
                             .arg(birth.day(), 2, 10, QLatin1Char('0'))
                             .arg(birth.month(), 2, 10, QLatin1Char('0'))
                             .arg(birth.year() % 1000, 3, 10, QLatin1Char('0'))
                             .arg(region, 2, 10, QLatin1Char('0'))
                             .arg(serial, 3, 10, QLatin1Char('0'));
    // Each of the 12 base characters is a zero-padded decimal digit, so digitValue() is 0..9 for
    // all of them.
    int d[12];
    for (int i = 0; i < 12; ++i)
        d[i] = base.at(i).digitValue();
    const int sum = 7 * (d[0] + d[6]) + 6 * (d[1] + d[7]) + 5 * (d[2] + d[8]) + 4 * (d[3] + d[9]) + 3 * (d[4] + d[10]) +
                    2 * (d[5] + d[11]);
    // When sum % 11 is 0 or 1, 11 - sum % 11 is 11 or 10, and both are folded to 0 to keep a
    // single digit.
    int check = 11 - sum % 11;
    if (check > 9)
        check = 0;
    return base + QString::number(check);
}

// Heights and weights in hundredths (DECIMAL(6,2)).
void bodySize(int age, bool women, Rng& rng, int& height, int& weight)
{
    // Under the age cut-off (17 for women, 18 for men), size grows linearly from age 8 with a
    // little noise; from the cut-off on, height is drawn from a flat adult range and weight
    // follows height. Example: a boy of 12 gets 130 + 4 * 5 = 150 ± 6 for height and 48 - 4..+6
    // for weight.
    int h, w;
    if (women) {
        h = age < 17 ? 128 + (age - 8) * 5 + rng.range(-5, 5) : rng.range(158, 179);
        w = age < 17 ? 27 + (age - 8) * 4 + rng.range(-3, 5) : h - 108 + rng.range(-6, 8);
    } else {
        h = age < 18 ? 130 + (age - 8) * 5 + rng.range(-6, 6) : rng.range(172, 197);
        w = age < 18 ? 28 + (age - 8) * 5 + rng.range(-4, 6) : h - 100 + rng.range(-9, 9);
    }
    // Whole values are scaled by 100, and a random .50 is added to some of them.
    height = h * 100 + (rng.chance(30) ? 50 : 0);
    weight = w * 100 + (rng.chance(20) ? 50 : 0);
}

} // namespace

void PlayerTables::writePlayer(const PlayerPlan& p)
{
    // Every draw below comes from one stream keyed by seed, player id and DetailAspect, so the
    // record is reproducible. Adding, removing or reordering a draw changes every value that
    // follows it.
    Rng r(m_factory.seed(), uint64_t(p.id), DetailAspect);
    const PersonName n = m_factory.name(p);
    const Club& club = m_fed.club(p.club);
    const auto& allPlaces = places();
    const QDate today = m_fed.today();
    const int ageNow = m_fed.referenceYear() - p.birthYear;

    // The birthday is spread evenly over all days of the birth year, 366 of them in leap years.
    const QDate birth = QDate(p.birthYear, 1, 1).addDays(r.range(0, QDate::isLeapYear(p.birthYear) ? 365 : 364));

    // Places: born near the club mostly; foreigners abroad.
    int birthPlace;
    if (p.foreign())
        birthPlace = placeInCountry(p.country, r);
    else
        birthPlace = r.chance(70) ? club.place : serbianPlace(r);
    // birthPlace may be negative (placeInCountry found no place). Then the birth country falls
    // back to citizenship, and placeId() writes no birth place.
    const int birthCountry = birthPlace >= 0 ? allPlaces[size_t(birthPlace)].country : p.country;
    const int homePlace = r.chance(82) ? club.place : serbianPlace(r);
    const Place& home = allPlaces[size_t(homePlace)];

    // -1 means no second citizenship; countryId() turns it into an empty value.
    int secondCitizenship = -1;
    if (p.foreign() && r.chance(20))
        secondCitizenship = 0; // diaspora: also Serbian
    else if (!p.foreign() && r.chance(5))
        secondCitizenship = p.origin == Origin::Hungarian ? 6 : int(r.range(1, 4));

    // First registration: the first season we know of, or earlier for long careers.
    int firstYear = m_fed.seasonFirstYear(p.firstSeason);
    // Only players first seen in season 1 can have started earlier, by up to 6 years but not
    // before age 8. Example: born 2000, season 1 starting 2016, draw 4 gives max(2008, 2012) =
    // 2012.
    if (p.firstSeason == 1)
        firstYear = std::max(p.birthYear + 8, firstYear - r.range(0, 6));
    // Every start is at least at age 7. The date is 1 September plus up to 60 days, capped at
    // today.
    firstYear = std::max(firstYear, p.birthYear + 7);
    const QDate firstRegistration = minDate(QDate(firstYear, 9, 1).addDays(r.range(0, 60)), today);

    const QString address = streetAddress(r);
    const QString fixed = r.chance(55) ? fixedPhone(home, r) : QString();
    // Because of the short-circuit, the chance is drawn only for players under 12, so the draw
    // sequence depends on age.
    const QString mobile = ageNow >= 12 || r.chance(30) ? mobilePhone(r) : QString();
    QString email;
    if (ageNow >= 14 && r.chance(75)) {
        static const char* const domains[] = {"example.com", "example.net", "example.org"};
        // The address has the form first.last, then optionally the two-digit birth year, then @
        // and one of the three domains, with the names ASCII-folded and lowercased.
        email = asciiFold(n.first).toLower() + QLatin1Char('.') + asciiFold(n.last).toLower() +
                (r.chance(40) ? QString::number(p.birthYear % 100) : QString()) + QLatin1Char('@') +
                QLatin1String(domains[r.index(std::size(domains))]);
    }

    // Passport: most players who travel to tournaments have one.
    QString passportNo, passportBy;
    QDate issued, validUntil;
    // Foreign players always get a passport; domestic players get one 65% of the time. Without
    // one, all four passport fields stay null.
    if (p.foreign() || r.chance(65)) {
        // Issue dates fall between the later of the first birthday and nine years ago, and twenty
        // days before today.
        issued = randomDay(r, std::max(birth.addYears(1), today.addYears(-9)), today.addDays(-20));
        const bool minorAtIssue = issued < birth.addYears(18);
        // Validity depends on age at issue: 5 years if issued before 18, 10 years otherwise,
        // ending the day before the anniversary. Example: issued 2020-03-10 to a 16-year-old gives
        // valid until 2025-03-09.
        validUntil = issued.addYears(minorAtIssue ? 5 : 10).addDays(-1);
        if (p.foreign()) {
            passportNo = QStringLiteral("%1%2").arg(QChar(u'A' + r.range(0, 25))).arg(r.range(1000000, 9999999));
            passportBy = QString::fromUtf8(countries()[size_t(p.country)].name);
        } else {
            passportNo = QStringLiteral("0%1").arg(r.range(10000000, 99999999));
            // The issuing office is named after the home place, except for home places with
            // jmbgRegion 71, which get one fixed city office.
            passportBy = home.jmbgRegion == 71 ? QStringLiteral("PU za grad Beograd")
                                               : QStringLiteral("PU ") + QString::fromUtf8(home.name);
        }
    }

    int height, weight;
    bodySize(ageNow, p.women, r, height, weight);
    const bool leftHanded = r.chance(45);

    QString occupation, school, schoolPhone, marital;
    if (ageNow < 19)
        occupation = QStringLiteral("učenik");
    else if (r.chance(60))
        occupation = QString::fromUtf8(occupations()[r.index(occupations().size())]);
    if (ageNow < 19 && r.chance(40)) {
        school = (ageNow < 15 ? QStringLiteral("OŠ ") : QStringLiteral("Gimnazija, ")) + streetAddress(r);
        schoolPhone = fixedPhone(home, r);
    }
    if (ageNow >= 18 && r.chance(70)) {
        const bool married = ageNow >= 24 && r.chance(35);
        marital = p.women ? (married ? QStringLiteral("udata") : QStringLiteral("neudata"))
                          : (married ? QStringLiteral("oženjen") : QStringLiteral("neoženjen"));
    }

    // Parents: always for minors, sometimes for adults.
    const NameSet& parentsNames = nameSet(p.origin == Origin::Hungarian ? Origin::Hungarian : p.origin);
    // Under 20 parents are always filled in; older players get them 35% of the time. Without
    // parents, all parent fields stay empty or null.
    const bool parents = ageNow < 20 || r.chance(35);
    QString fatherFirst, motherFirst, motherMaiden, fatherPhone, motherPhone;
    QDate fatherBirth, motherBirth;
    int fatherPlace = -1, motherPlace = -1;
    if (parents) {
        fatherFirst = pickName(parentsNames.male, r);
        motherFirst = pickName(parentsNames.female, r);
        motherMaiden = pickName(parentsNames.last, r);
        // Parents are 24..40 (father) and 22..36 (mother) years older, shifted by up to 150 days
        // either way.
        fatherBirth = birth.addYears(-r.range(24, 40)).addDays(r.range(-150, 150));
        motherBirth = birth.addYears(-r.range(22, 36)).addDays(r.range(-150, 150));
        // Parents of foreign players share the player's birth place, which may be negative and
        // then writes no place.
        fatherPlace = p.foreign() ? birthPlace : serbianPlace(r);
        motherPlace = p.foreign() ? birthPlace : serbianPlace(r);
        fatherPhone = r.chance(85) ? mobilePhone(r) : QString();
        motherPhone = r.chance(90) ? mobilePhone(r) : QString();
    }
    QString emergency, emergencyPhone;
    // Young players with parents name a parent as emergency contact, with that parent's phone,
    // which may be empty. Everyone else gets a random woman with the player's surname half the
    // time.
    if (parents && ageNow < 20) {
        const bool mother = r.chance(55);
        emergency = (mother ? QStringLiteral("Majka ") + motherFirst : QStringLiteral("Otac ") + fatherFirst);
        emergencyPhone = mother ? motherPhone : fatherPhone;
    } else if (r.chance(50)) {
        emergency = pickName(parentsNames.female, r) + QLatin1Char(' ') + n.last;
        emergencyPhone = mobilePhone(r);
    }

    QString doctor, doctorPhone;
    if (r.chance(70)) {
        const NameSet& serbian = nameSet(Origin::Serbian);
        doctor = QStringLiteral("dr ") + pickName(r.chance(60) ? serbian.female : serbian.male, r) + QLatin1Char(' ') +
                 pickName(serbian.last, r);
        // The doctor's phone is built for the club's place, not the player's home.
        doctorPhone = fixedPhone(allPlaces[size_t(club.place)], r);
    }
    // Medical fields stay empty for most players.
    const QString condition = r.chance(4)
                                  ? QString::fromUtf8(pickText(r, {"Astma, kontrolisana", "Dijabetes tip 1",
                                                                   "Srčana aritmija - pod kontrolom kardiologa"}))
                                  : QString();
    const QString injuries =
        r.chance(8) ? QString::fromUtf8(pickText(r, {"Istegnuće prepona", "Potres mozga", "Iščašenje ramena",
                                                     "Prelom ključne kosti", "Povreda kolena - ukršteni ligament"})) +
                          QStringLiteral(" (%1)").arg(today.year() - r.range(0, 3))
                    : QString();
    const QString allergies =
        r.chance(6)
            ? QString::fromUtf8(pickText(r, {"Polen", "Penicilin", "Kikiriki", "Prašina i grinje", "Ubod pčele"}))
            : QString();
    const QString therapy =
        r.chance(3) ? QString::fromUtf8(pickText(
                          r, {"Ventolin po potrebi", "Fizikalna terapija 2x nedeljno", "Insulin", "Vitamin D"}))
                    : QString();
    const QString remarks =
        r.chance(2) ? QString::fromUtf8(pickText(r, {"Brat takođe igra u klubu", "Dostaviti novu fotografiju",
                                                     "Roditelji traže ispis iz kluba"}))
                    : QString();

    // Only domestic players get a personal number. A birth place with a zero region, or no birth
    // place, falls back to region 71.
    const QString personalNo = p.foreign() ? QString()
                                           : jmbg(birth,
                                                  birthPlace >= 0 && allPlaces[size_t(birthPlace)].jmbgRegion
                                                      ? allPlaces[size_t(birthPlace)].jmbgRegion
                                                      : 71,
                                                  p.women, r);
    QString homeClub;
    // A domestic player keeps the current club 88% of the time, otherwise 70% get a club id drawn
    // from 1..clubs().size(), and the rest stay empty.
    if (p.foreign())
        homeClub = QString::fromUtf8(formerClub(m_factory.seed(), p).club);
    else if (r.chance(88))
        homeClub = QString::fromUtf8(club.name);
    else if (r.chance(70))
        homeClub = QString::fromUtf8(m_fed.club(r.range(1, int(m_fed.clubs().size()))).name);

    // Indexes are zero-based and row ids are index + 1; a negative index means no reference.
    auto placeId = [](int index) -> std::optional<int> {
        if (index < 0)
            return std::nullopt;
        return index + 1;
    };
    auto countryId = [](int index) -> std::optional<int> {
        if (index < 0)
            return std::nullopt;
        return index + 1;
    };

    m_tables->players.row()
        << p.id << n.first << n.last << Null{} << QString::number(100000 + p.id) << firstRegistration
        << QStringLiteral("SRB-%1-%2").arg(firstRegistration.year()).arg(p.id, 6, 10, QLatin1Char('0')) << birth
        << placeId(birthPlace) << countryId(birthCountry) << countryId(p.country) << countryId(secondCitizenship)
        << address << (homePlace + 1) << fixed << mobile << email << passportNo << passportBy << issued << validUntil
        << Null{} << (passportNo.isNull() ? QString() : address + QStringLiteral(", ") + QString::fromUtf8(home.name))
        << Dec{height} << Dec{weight} << leftHanded << p.position << occupation << school << schoolPhone << marital
        << fatherFirst << (parents ? n.last : QString()) << fatherBirth << placeId(fatherPlace)
        << (parents ? countryId(p.country) : std::nullopt) << fatherPhone << motherFirst
        << (parents ? n.last : QString()) << motherMaiden << motherBirth << placeId(motherPlace)
        << (parents ? countryId(p.country) : std::nullopt) << motherPhone << emergency << emergencyPhone << doctor
        << doctorPhone << condition << injuries << allergies << therapy << remarks << personalNo
        << QString::number(p.jersey) << homeClub;
}

} // namespace demo
