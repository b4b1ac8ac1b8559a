#pragma once

#include "game/autoplay/AutoplayStrategy.h"

namespace starmane::autoplay {

// Walks into the fruit the act shows, and waits while the unicorn eats it.
StrategyPointer fruitsAutoplay();

}  // namespace starmane::autoplay
