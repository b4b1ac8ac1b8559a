/*
 * Gathers the names of the bear's animator states, sound and hint text in one place, for the code
 * that plays them and for declare(), which lists them together with the names shared by boss
 * fights.
 */
#pragma once

#include "engine/core/ContentNames.h"
#include "game/activities/boss/BossNames.h"

namespace starmane::bear_names {

inline constexpr std::string_view Kind = "bear";
// The bear's own animator, by the name its states are declared with.
inline constexpr std::string_view BearAnimator = "bear";

inline constexpr engine::StateName BearWalk{"Bear_walk"};
inline constexpr engine::StateName BearAttack{"Bear_attack"};
inline constexpr engine::StateName BearHit{"Bear_hit"};
inline constexpr engine::StateName BearDeath{"Bear_death"};
inline constexpr engine::SoundName Hurt{"BearHurt"};
inline constexpr engine::TermName Hint{"BearHint"};

// A constant added above reaches the list only when it is also passed here; animator states go
// through addOf, under their animator's name.
inline engine::ContentNames declare() {
    engine::ContentNames names{std::string(Kind), {}};
    names.addOf(BearAnimator, BearWalk, BearAttack, BearHit, BearDeath).add(Hurt, Hint);
    return boss_names::addFightNames(names);
}

}  // namespace starmane::bear_names
