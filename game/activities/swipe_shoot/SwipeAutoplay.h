#pragma once

#include "game/autoplay/AutoplayStrategy.h"

namespace starmane::autoplay {

// The shooting game as a player plays it: a swipe on the swipe area aimed at a target still
// standing, read backwards from the kick under the scene's gravity (the swipe's time for the
// push forward, its upward length for the lift, its slant for the side), and aimed again by
// how far the last try at that target missed.
StrategyPointer swipeAutoplay();

}  // namespace starmane::autoplay
