#pragma once

#include "engine/core/ContentNames.h"

namespace engine {
class SceneObject;
}

namespace starmane::content::bonus {

// The bonus-level offer over the summary: heading, a drawn poster per side activity, the free
// Play, the video Play with its badge, and Close.
void buildBonusLevelMenu(engine::SceneObject& root);

// The terms the bonus screens show.
engine::ContentNames bonusScreenNames();

}  // namespace starmane::content::bonus
