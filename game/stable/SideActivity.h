#pragma once

#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/menus/MiniActivities.h"

#include <vector>

namespace starmane {

// Where the unicorn starts a side activity.
struct PlayerStart {
    engine::Vec3 position{0.f};
    engine::Quat rotation = engine::identityRotation();
};

// One row of the side-activity catalogue.
struct SideActivitiesData {
    MiniActivities ActivityState = MiniActivities::OFF;
    // The activity's content, created when it starts.
    engine::Template ActivityPrefab;
    // Keep the scene's shared environment shown.
    bool NeedEnvironment = true;
    // Carried with the row; nothing reads it.
    bool NeedCF2Controls = false;
    // The activity plays with the unicorn: it is created at PlayerTransforms and the follow
    // camera stays on.
    bool NeedPlayer = false;
    PlayerStart PlayerTransforms;
    // The unicorn the activity plays with, when not the story's (the runner levels' own).
    engine::Template PlayerPrefab;
};

// The catalogue of side activities: at most one row per activity, checked when content loads.
class SideActivity {
  public:
    std::vector<SideActivitiesData> SideActivityData;

    int totalSideActivities() const { return static_cast<int>(SideActivityData.size()); }
    // The first row for `activity`, or null when the catalogue has none.
    const SideActivitiesData* rowFor(MiniActivities activity) const;
};

}  // namespace starmane
