#pragma once

#include "game/autoplay/AutoplayStrategy.h"

namespace starmane::autoplay {

// The throw games as a player plays them: walk into what is to be carried (the ball, the swim
// ring), then to the throwing spot it shows, and press the throw button.
StrategyPointer throwAutoplay();

}  // namespace starmane::autoplay
