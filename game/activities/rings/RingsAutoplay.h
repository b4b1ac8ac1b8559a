#pragma once

#include "game/autoplay/AutoplayStrategy.h"

namespace starmane::autoplay {

// Lines up in front of the ring shown, waits while it is red and runs through while it is
// green with time to spare.
StrategyPointer ringsAutoplay();

}  // namespace starmane::autoplay
