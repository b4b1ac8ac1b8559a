#pragma once

#include "game/autoplay/AutoplayStrategy.h"

namespace starmane::autoplay {

// Plays the duel's turns: the kick button is pressed when the swinging needle stands where the
// big magic is made; the opponent's turns and the snake duel's walks back are waited out.
StrategyPointer duelAutoplay();

}  // namespace starmane::autoplay
