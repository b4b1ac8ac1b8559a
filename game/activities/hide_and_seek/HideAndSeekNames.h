#pragma once

#include "game/activities/collect/CollectNames.h"

namespace starmane::hide_and_seek_names {

inline constexpr std::string_view Kind = "hide_and_seek";

inline constexpr engine::TermName Hint{"HideAndSeekHint"};
inline constexpr engine::TermName Won{"HideAndSeekWon"};
// The bushes, drifts or crystals a friend may hide behind, children of the act's content.
inline constexpr std::string_view HidingSpot = "HidingSpot";

inline engine::ContentNames declare() {
    return collect_names::declare(std::string(Kind)).add(Hint, Won);
}

}  // namespace starmane::hide_and_seek_names
