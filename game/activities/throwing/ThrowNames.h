#pragma once

#include "engine/core/ContentNames.h"

#include <string>
#include <string_view>

// What the throw games name: the mouth throw and the sheep rescue share the launcher, the catch
// and its win.
namespace starmane::throw_names {

inline constexpr std::string_view MouthThrow = "mouth_throw";
inline constexpr std::string_view SheepRescue = "sheep_rescue";

inline constexpr engine::StateName Jump{"Jump"};
inline constexpr engine::StateName Celebrate{"For_the_buck"};
inline constexpr engine::SoundName BarFill{"barfill"};
inline constexpr engine::SoundName Win{"win"};
inline constexpr engine::SoundName Neigh{"happyhorsevoice "};
inline constexpr engine::TermName ThrowLabel{"ThrowButton"};
inline constexpr engine::TermName ThrowHint{"ThrowHint"};
// The tags a catcher takes: the carried ball, the swim ring.
inline constexpr std::string_view BallTag = "ball";
inline constexpr std::string_view TubeTag = "tube";
// The throw button on the HUD, shown at the throwing spot.
inline constexpr std::string_view ThrowButton = "ThrowButton";

inline constexpr engine::TermName MouthThrowHint{"MouthThrowHint"};
inline constexpr engine::TermName MouthThrowWon{"MouthThrowWon"};
inline constexpr engine::TermName SheepRescueHint{"SheepRescueHint"};
inline constexpr engine::TermName SheepRescueWon{"SheepRescueWon"};

// Both throw kinds: the throw, the catch and the cheer, and the kind's own start hint and win.
inline engine::ContentNames declare(std::string kind, engine::TermName hint, engine::TermName won) {
    engine::ContentNames names{std::move(kind), {}};
    names.add(Jump, Celebrate).add(BarFill, Win, Neigh).add(ThrowLabel, ThrowHint, hint, won);
    return names;
}

}  // namespace starmane::throw_names
