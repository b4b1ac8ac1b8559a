/*
 * Finds a catalogue row by scanning the vector from its front.
 */
#include "game/stable/SideActivity.h"

#include <algorithm>

namespace starmane {

const SideActivitiesData* SideActivity::rowFor(MiniActivities activity) const {
    const auto row = std::find_if(
        SideActivityData.begin(), SideActivityData.end(),
        [activity](const SideActivitiesData& data) { return data.ActivityState == activity; });
    // The pointer leads into the vector, so adding or removing rows can invalidate it.
    return row == SideActivityData.end() ? nullptr : &*row;
}

}  // namespace starmane
