#pragma once

#include "engine/core/ContentNames.h"

#include <string>
#include <string_view>

// What the swipe shooting names: the kick, the hits, the cheer and its texts.
namespace starmane::swipe_shoot_names {

inline constexpr std::string_view Kind = "swipe_shoot";

inline constexpr engine::StateName Kick{"baloon_blast_"};
inline constexpr engine::StateName Celebrate{"For_the_buck"};
inline constexpr engine::SoundName BarFill{"barfill"};
inline constexpr engine::SoundName Hit{"hit"};
inline constexpr engine::SoundName Neigh{"happyhorsevoice "};
inline constexpr engine::TermName Hint{"SwipeShootHint"};
inline constexpr engine::TermName Won{"SwipeShootWon"};
inline constexpr std::string_view BallTag = "ball";
// The swipe area over the act, with its hint.
inline constexpr std::string_view SwipeArea = "SwipeArea";

inline engine::ContentNames declare() {
    engine::ContentNames names{std::string(Kind), {}};
    names.add(Kick, Celebrate).add(BarFill, Hit, Neigh).add(Hint, Won);
    return names;
}

}  // namespace starmane::swipe_shoot_names
