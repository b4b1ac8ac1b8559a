#pragma once

#include "game/autoplay/AutoplayStrategy.h"

namespace starmane::autoplay {

// A journey: walk behind the guide (the friend, or the herd) while it leads, then on to the
// destination marker.
StrategyPointer journeyAutoplay();

}  // namespace starmane::autoplay
