/*
 * Maps a stored per-area right number to its effect on the governed tab and to the check boxes
 * shown on the users screen.
 */
#include "core/arearights.h"

namespace dz {

AreaEffect areaEffect(int right)
{
    switch (right) {
    case 0:
        return AreaEffect::NoAccess;
    case 2:
        return AreaEffect::ViewOnly;
    default:
        return AreaEffect::Untouched;
    }
}

AreaChecks areaChecks(int right)
{
    switch (right) {
    case 0:
        return {false, false};
    case 1:
        return {true, false};
    case 2:
        return {true, true};
    // Unknown values show like 1 (visible and editable), which matches areaEffect leaving their
    // tab untouched.
    default:
        return {true, false};
    }
}

} // namespace dz
