/*
 * Turns bonus activities into analytics names and back through one table indexed by the enum's
 * number, so the table must keep the enum's order: 2 gives "Run_BonusLevel", and that name gives 2
 * again.
 */
#include "game/menus/MiniActivities.h"

#include <array>

namespace starmane {
namespace {

constexpr std::array<std::string_view, 5> kNames = {"OFF", "Gems_BonusLevel", "Run_BonusLevel",
                                                    "Watering_BathLevel", "Hurdle_BonusLevel"};

}  // namespace

std::string_view miniActivityName(MiniActivities activity) {
    // A negative number becomes a huge index here, so it also ends up as "OFF".
    const auto index = static_cast<std::size_t>(activity);
    return index < kNames.size() ? kNames[index] : std::string_view("OFF");
}

std::optional<MiniActivities> miniActivityNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<MiniActivities>(i);
    }
    return std::nullopt;
}

}  // namespace starmane
