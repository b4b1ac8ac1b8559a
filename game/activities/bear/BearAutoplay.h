#pragma once

#include "game/autoplay/AutoplayStrategy.h"

namespace starmane::autoplay {

// Fights the bear as a player would: with no fruit it fetches the one on the field along the
// navmesh; with fruit it turns the camera with look drags until the bear is ahead and presses
// Shoot.
StrategyPointer bearAutoplay();

}  // namespace starmane::autoplay
