#pragma once

#include <array>

namespace dz {

// The nine areas governed by per-user rights, in the order they are applied.
struct Area {
    const char* column;     // korisnici column
    const char* tabName;    // objectName of the governed tab
    const char* userLabel;  // label on the users screen
};

inline constexpr std::array<Area, 9> kAreas = {{
    {"Igraci", "TabSheetIgraci", "Igraci"},
    {"IgraciPodaci", "TabSheetSviIgraci", "Podaci o igracima"},
    {"Licence", "TabSheetStampanje", "Stampanje Licence"},
    {"Selekcije", "TabSheetSelekcije", "Selekcije"},
    {"Klubovi", "TabSheetKlubovi", "Klubovi"},
    {"Osoblje", "TabSheetTreneri", "Osoblje"},
    {"Sudije", "TabSheetSudije", "Sudije"},
    {"Zapisnicari", "TabSheetZapisnicari", "Zapisnicari"},
    {"Podesavanja", "TabSheetPodesavanja", "Podesavanja"},
}};

enum class AreaEffect { Untouched, NoAccess, ViewOnly };

// 0 = no access, 2 = view only; 1 and any other value leave the tab as it is.
AreaEffect areaEffect(int right);

// How a right shows on the users screen: "Vidljivo" and "Samo citanje" check boxes.
struct AreaChecks {
    bool visible = false;
    bool readOnly = false;
};
AreaChecks areaChecks(int right);

} // namespace dz
