#include "game/activities/duel/DuelAutoplay.h"

#include "game/activities/gauge/GaugeAutoplay.h"
#include "game/unicorn/Battle.h"

namespace starmane::autoplay {

StrategyPointer duelAutoplay() {
    // The gauge's best band (80 to 103 degrees) lies within the big magic's (72 to 108).
    return gaugeAutoplayFor("duel", [] { return static_cast<bool>(Battle::instance); });
}

}  // namespace starmane::autoplay
