#pragma once

#include "game/activities/gauge/GaugeNames.h"

namespace starmane::kick_tree_names {

inline constexpr std::string_view Kind = "kick_tree";

inline constexpr engine::StateName Kick{"Kick"};
inline constexpr engine::StateName Eat{"EatFood"};
inline constexpr engine::StateName Celebrate{"For_the_buck"};
inline constexpr engine::StateName HornBlast{"HornBlast"};
inline constexpr engine::SoundName Hit{"hit"};
inline constexpr engine::SoundName EatSound{"eat"};
inline constexpr engine::SoundName Neigh{"happyhorsevoice "};
// The leaves as the tree shakes; a wall as the blast breaks it.
inline constexpr engine::SoundName Rustle{"rustle"};
inline constexpr engine::SoundName Crumble{"crumble"};
// The wall-breaking ending, made under the act when the apple is eaten.
inline constexpr engine::TemplateName BreakWallsEnding{"BreakWallsEnding"};
inline constexpr engine::TermName Hint{"KickTreeHint"};
inline constexpr engine::TermName Button{"KickTreeButton"};

inline engine::ContentNames declare() {
    return gauge_names::declare(std::string(Kind))
        .add(Kick, Eat, Celebrate, HornBlast)
        .add(Hit, EatSound, Neigh, Rustle, Crumble)
        .add(BreakWallsEnding)
        .add(Hint, Button);
}

}  // namespace starmane::kick_tree_names
