#pragma once

#include "game/autoplay/AutoplayStrategy.h"

namespace starmane::autoplay {

// Fights the spider as a player would: it walks into the den through its way in, turns the
// camera with look drags until the spider is ahead and presses Shoot whenever the last shot has
// gone; it steps aside from webs coming its way, runs from a rush and takes a shield lying near.
StrategyPointer spiderAutoplay();

}  // namespace starmane::autoplay
