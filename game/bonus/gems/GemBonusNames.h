#pragma once

#include "engine/core/ContentNames.h"
#include "game/level/HubNames.h"

// What the gem bonus level reaches by name.
namespace starmane::gem_bonus_names {

// The level's content, the row of the side-activity catalogue names it.
inline constexpr engine::TemplateName Level{"GemBonusLevel"};
// The end menu's texts.
inline constexpr engine::TermName TimeUp{"GemBonusTimeUp"};
inline constexpr engine::TermName Collected{"GemBonusCollected"};
inline constexpr engine::TermName MoreTime{"GemBonusMoreTime"};
inline constexpr engine::TermName NoThanks{"GemBonusNoThanks"};
inline constexpr engine::TermName Next{"GemBonusNext"};
// A trampoline's throw.
inline constexpr engine::SoundName Bounce{"jumpy"};
// What a reset reports once its video paid.
inline constexpr std::string_view ResetReport = "BONUS_LEVEL_RESET_TIME_SUCCESS";

inline engine::ContentNames declare() {
    engine::ContentNames names{"the gem bonus level", {}};
    names.add(Level)
        .add(TimeUp, Collected, MoreTime, NoThanks, Next)
        .add(hub_names::Celebrate)
        .add(hub_names::Neigh, Bounce)
        .add(hub_names::GamePlay);
    return names;
}

}  // namespace starmane::gem_bonus_names
