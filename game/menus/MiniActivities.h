#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace starmane {

// Which bonus or side activity the "GamePlay" scene runs instead of a story act.
enum class MiniActivities : std::int32_t {
    OFF = 0,
    Gems_BonusLevel = 1,
    Run_BonusLevel = 2,
    Watering_BathLevel = 3,
    Hurdle_BonusLevel = 4,
};

// The value's own name ("Run_BonusLevel"), as analytics report it.
std::string_view miniActivityName(MiniActivities activity);
// The value of that name, if any.
std::optional<MiniActivities> miniActivityNamed(std::string_view name);

}  // namespace starmane
