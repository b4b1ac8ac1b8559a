#pragma once

#include "game/autoplay/AutoplayStrategy.h"

namespace starmane::autoplay {

// A race: once the rivals are off, steer along the navmesh path to the finish line.
StrategyPointer raceAutoplay();

}  // namespace starmane::autoplay
