#pragma once

#include "game/autoplay/AutoplayStrategy.h"

namespace starmane::autoplay {

// Walks up close to the balloon or snowman shown, stops in front of it and presses Pop.
StrategyPointer popAutoplay();

}  // namespace starmane::autoplay
