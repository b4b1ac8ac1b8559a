#pragma once

#include <cstdint>

namespace starmane {

// Which bonus or side activity the "GamePlay" scene runs instead of a story act.
enum class MiniActivities : std::int32_t {
    OFF = 0,
    Gems_BonusLevel = 1,
    Run_BonusLevel = 2,
    Watering_BathLevel = 3,
    Hurdle_BonusLevel = 4,
};

}  // namespace starmane
