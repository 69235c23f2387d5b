#pragma once

// Word lists for believable Serbian records: names, streets, places, countries.

#include "rng.h"

#include <QString>

#include <vector>

namespace demo {

struct Place {
    const char* name;
    const char* postalCode;
    const char* phoneArea; // fixed-line prefix, e.g. "011"
    int jmbgRegion;        // two-digit region of the personal number; 0 = abroad
    int country;           // index into countries() (0 = Srbija)
};

struct Country {
    const char* name;
    const char* police; // passport authority prefix for nationals, empty for foreign
};

enum class Origin { Serbian, Hungarian, NorthAmerican, Finnish, Swedish, Russian, Slovak, Czech, Slovenian, Croatian };

struct NameSet {
    std::vector<const char*> male;
    std::vector<const char*> female;
    std::vector<const char*> last;
};

const std::vector<Place>& places();
const std::vector<Country>& countries();
const NameSet& nameSet(Origin origin);
const std::vector<const char*>& streets();
const std::vector<const char*>& occupations();

// Country index for a foreign origin (Canada for North Americans picks one of two).
int countryOf(Origin origin, Rng& rng);

QString pickName(const std::vector<const char*>& list, Rng& rng);
QString fixedPhone(const Place& place, Rng& rng);
QString mobilePhone(Rng& rng);
QString streetAddress(Rng& rng);
// "Đorđe Šćepanović" -> "djordje.scepanovic" for e-mail addresses and logins.
QString asciiFold(const QString& text);

} // namespace demo
