#pragma once

#include "game/autoplay/AutoplayStrategy.h"

namespace starmane::autoplay {

// Runs at the platform whose target shows and jumps up onto it.
StrategyPointer jumpTargetsAutoplay();

}  // namespace starmane::autoplay
