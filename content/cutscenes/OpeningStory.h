#pragma once

#include "engine/core/ContentNames.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace starmane::content {

// The launch's story on the meadow: the unicorn wakes, gets up, walks out and leaps for joy,
// filmed in shots that keep it in view above the words. `camera` is moved by the shots;
// the words go on `canvas`.
void stageOpeningStory(engine::SceneObject& camera, engine::SceneObject& canvas);

// Where the opening's camera stands first, and what it looks at.
engine::Vec3 openingCameraStart();
engine::Vec3 openingCameraLooksAt();

// The terms and moves the opening story uses.
engine::ContentNames openingStoryNames();

}  // namespace starmane::content
