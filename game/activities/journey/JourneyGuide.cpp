/*
 * Asks the RunFriend on the same object, or failing that the CrowdFollow, whether it has arrived;
 * with neither, nobody leads.
 */
#include "game/activities/journey/JourneyGuide.h"

#include "game/activities/journey/CrowdFollow.h"
#include "game/activities/journey/RunFriend.h"

namespace starmane {

bool JourneyGuide::leading() const {
    if (const auto* friendly = object().getComponent<RunFriend>()) return !friendly->arrived();
    if (const auto* herd = object().getComponent<CrowdFollow>()) return !herd->arrived();
    return false;
}

}  // namespace starmane
