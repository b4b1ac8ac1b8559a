#pragma once

#include "game/autoplay/AutoplayStrategy.h"

namespace starmane::autoplay {

// Walks the unicorn to any activity that waits for it at its walk-up spot.
StrategyPointer walkUpAutoplay();

}  // namespace starmane::autoplay
