#pragma once

#include "game/autoplay/AutoplayStrategy.h"

namespace starmane::autoplay {

// Answers the tracking pre-prompt: Allow when `allow`, else "No, thanks" (the game's own list
// of strategies takes that one).
StrategyPointer trackingAutoplay(bool allow);

}  // namespace starmane::autoplay
