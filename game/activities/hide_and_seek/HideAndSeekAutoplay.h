#pragma once

#include "game/autoplay/AutoplayStrategy.h"

namespace starmane::autoplay {

// Searches the hiding spots in turn, nearest first, until the friend hiding there is found;
// then searches again for the next friend.
StrategyPointer hideAndSeekAutoplay();

}  // namespace starmane::autoplay
