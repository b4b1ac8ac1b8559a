#pragma once

#include "engine/core/SceneObject.h"

#include <functional>

namespace starmane::content {

// Builds an act's activity content under `content`, an object standing at the act's start.
using ActivityBuilder = std::function<void(engine::SceneObject& content, int episode, int act)>;

// The activity of an act, following the act plan; null where the act is still the walk to its
// destination.
const ActivityBuilder* activityFor(int episode, int act);

}  // namespace starmane::content
