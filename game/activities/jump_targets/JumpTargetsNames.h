/*
 * Names the jump-targets activity and its two terms, and declares them on top of the names the
 * collecting activities share.
 */
#pragma once

#include "game/activities/collect/CollectNames.h"

namespace starmane::jump_targets_names {

inline constexpr std::string_view Kind = "jump_targets";

inline constexpr engine::TermName Hint{"JumpTargetsHint"};
inline constexpr engine::TermName Won{"JumpTargetsWon"};

inline engine::ContentNames declare() {
    return collect_names::declare(std::string(Kind)).add(Hint, Won);
}

}  // namespace starmane::jump_targets_names
