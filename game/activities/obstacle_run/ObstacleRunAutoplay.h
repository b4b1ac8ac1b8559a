#pragma once

#include "game/autoplay/AutoplayStrategy.h"

namespace starmane::autoplay {

// The obstacle run: holds the run control, lets go when a cannon ball would cross the runner's
// next stretch while it runs there (and standing is safe), and holds again once it has passed.
StrategyPointer obstacleRunAutoplay();

}  // namespace starmane::autoplay
