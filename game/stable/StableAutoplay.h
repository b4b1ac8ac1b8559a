#pragma once

#include "game/autoplay/AutoplayStrategy.h"

namespace starmane::autoplay {

// The bot in the stable, and in the care act of a story level: it taps water when the button
// shows, then food, waits for the refill and taps the completion panel's way out.
StrategyPointer stableAutoplay();

}  // namespace starmane::autoplay
