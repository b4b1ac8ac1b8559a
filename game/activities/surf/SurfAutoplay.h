#pragma once

#include "game/autoplay/AutoplayStrategy.h"

namespace starmane::autoplay {

// A surf ride: taps the jump button when the next fence comes within the jump's reach, so the
// board is at the top of its jump as it passes over.
StrategyPointer surfAutoplay();

}  // namespace starmane::autoplay
