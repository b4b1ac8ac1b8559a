#pragma once

#include "engine/core/ContentNames.h"

// What both boss fights (the bear, the spider) play: the unicorn's shot, its walk out of the
// arena and the end of the act, and the fights' cries and fire.
namespace starmane::boss_names {

inline constexpr engine::StateName Shoot{"GetHit"};
inline constexpr engine::StateName IdleWalk{"Idle_Walk"};
inline constexpr engine::StateName Idle2{"Idle2"};
inline constexpr engine::StateName End{"End"};
inline constexpr engine::StateName Celebrate{"For_the_buck"};
inline constexpr engine::SoundName Zap{"FireElectric"};
inline constexpr engine::SoundName Roar{"BearAttack"};
inline constexpr engine::SoundName Falls{"BearDead"};
inline constexpr engine::SoundName Sleeps{"BearDead2"};
inline constexpr engine::SoundName Fizzle{"ProjectileDestroy"};
inline constexpr engine::SoundName Hit{"hit"};

// Adds the shared names to a fight kind's own.
inline engine::ContentNames& addFightNames(engine::ContentNames& names) {
    return names.add(Shoot, IdleWalk, Idle2, End, Celebrate)
        .add(Zap, Roar, Falls, Sleeps, Fizzle, Hit);
}

}  // namespace starmane::boss_names
