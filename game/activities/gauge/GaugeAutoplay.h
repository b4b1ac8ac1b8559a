#pragma once

#include "game/autoplay/AutoplayStrategy.h"

#include <functional>
#include <string>

namespace starmane::autoplay {

// Plays any shown Speedometer through the HUD's kick button: in swing mode the button is
// tapped when the needle stands in the band that pays most, in tap mode it is tapped at a rate
// that keeps the needle up.
StrategyPointer gaugeAutoplay();
// The same play under another name, asked only while `when` holds.
StrategyPointer gaugeAutoplayFor(std::string name, std::function<bool()> when);

// The needle angles a kick pays most for, as [low, high] degrees.
struct Band {
    float low = 0.f;
    float high = 0.f;
    bool contains(float angle) const { return angle >= low && angle <= high; }
};
Band bestKickBand();

}  // namespace starmane::autoplay
