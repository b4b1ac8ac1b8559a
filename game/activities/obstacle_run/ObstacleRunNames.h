#pragma once

#include "game/activities/chase/ChaseNames.h"

namespace starmane::obstacle_run_names {

inline constexpr std::string_view Kind = "obstacle_run";

inline constexpr engine::TermName Hint{"ObstacleRunHint"};
inline constexpr engine::TermName Button{"ObstacleRunButton"};
// The run control and its hint, on the HUD while the runner runs.
inline constexpr std::string_view RunControl = "RunControl";
inline constexpr std::string_view RunHint = "RunHint";

inline engine::ContentNames declare() {
    return chase_names::declare(std::string(Kind)).add(Hint, Button);
}

}  // namespace starmane::obstacle_run_names
