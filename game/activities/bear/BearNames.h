#pragma once

#include "engine/core/ContentNames.h"

namespace starmane::bear_names {

inline constexpr std::string_view Kind = "bear";
// The bear's own animator, by the name its states are declared with.
inline constexpr std::string_view BearAnimator = "bear";

inline constexpr engine::StateName BearWalk{"Bear_walk"};
inline constexpr engine::StateName BearAttack{"Bear_attack"};
inline constexpr engine::StateName BearHit{"Bear_hit"};
inline constexpr engine::StateName BearDeath{"Bear_death"};
// The unicorn's: its shot, its walk out of the arena, and the end of the act.
inline constexpr engine::StateName Shoot{"GetHit"};
inline constexpr engine::StateName IdleWalk{"Idle_Walk"};
inline constexpr engine::StateName Idle2{"Idle2"};
inline constexpr engine::StateName End{"End"};
inline constexpr engine::StateName Celebrate{"For_the_buck"};
inline constexpr engine::SoundName Zap{"FireElectric"};
inline constexpr engine::SoundName Roar{"BearAttack"};
inline constexpr engine::SoundName Falls{"BearDead"};
inline constexpr engine::SoundName Sleeps{"BearDead2"};
inline constexpr engine::SoundName Hurt{"BearHurt"};
inline constexpr engine::SoundName Fizzle{"ProjectileDestroy"};
inline constexpr engine::SoundName Hit{"hit"};
inline constexpr engine::TermName Hint{"BearHint"};

inline engine::ContentNames declare() {
    engine::ContentNames names{std::string(Kind), {}};
    names.addStatesOf(BearAnimator, BearWalk, BearAttack, BearHit, BearDeath)
        .add(Shoot, IdleWalk, Idle2, End, Celebrate)
        .add(Zap, Roar, Falls, Sleeps, Hurt, Fizzle, Hit)
        .add(Hint);
    return names;
}

}  // namespace starmane::bear_names
