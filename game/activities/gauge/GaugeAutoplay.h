#pragma once

#include "game/autoplay/AutoplayStrategy.h"

namespace starmane::autoplay {

// Plays any shown Speedometer through the HUD's kick button: in swing mode the button is
// tapped when the needle stands in the band that pays most, in tap mode it is tapped at a rate
// that keeps the needle up.
StrategyPointer gaugeAutoplay();

// The needle angles a kick pays most for, as [low, high] degrees.
struct Band {
    float low = 0.f;
    float high = 0.f;
    bool contains(float angle) const { return angle >= low && angle <= high; }
};
Band bestKickBand();

}  // namespace starmane::autoplay
