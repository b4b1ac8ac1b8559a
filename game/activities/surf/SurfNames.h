#pragma once

#include "game/activities/chase/ChaseNames.h"

namespace starmane::surf_names {

inline constexpr std::string_view Kind = "surf";

inline constexpr engine::StateName Jump{"Jump"};
inline constexpr engine::StateName Idle{"Idle"};
// The board's own move as it lifts (its animator is the board's, not the unicorn's).
inline constexpr std::string_view SurfRise = "SurfRise";
inline constexpr engine::SoundName Surf{"surf"};
// A fence the board runs into breaks apart.
inline constexpr engine::SoundName Crumble{"crumble"};
inline constexpr engine::TermName Hint{"SurfHint"};
inline constexpr engine::TermName Button{"SurfButton"};
// The jump button, on the HUD while the board rides.
inline constexpr std::string_view Controls = "SurfControls";

inline engine::ContentNames declare() {
    return chase_names::declare(std::string(Kind))
        .add(Jump, Idle)
        .add(Surf, Crumble)
        .add(Hint, Button);
}

}  // namespace starmane::surf_names
