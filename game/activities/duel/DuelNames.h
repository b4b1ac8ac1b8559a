#pragma once

#include "engine/core/ContentNames.h"

namespace starmane::duel_names {

inline constexpr std::string_view Kind = "duel";

// The unicorn's duel moves: its walk back into place, its rest between turns, the knock-back,
// and the pose it celebrates a won duel with.
inline constexpr engine::StateName IdleWalk{"Idle_Walk"};
inline constexpr engine::StateName Idle2{"Idle2"};
inline constexpr engine::StateName KnockedBack{"Roll_Over_Reverse(PivotPoint)"};
inline constexpr engine::StateName Celebrate{"For_the_buck"};
// What the fighters' stats play: attacks, hits, the lost fight and lying down after it.
inline constexpr engine::StateName SmallAttack{"SmallAttack"};
inline constexpr engine::StateName HeavyAttack{"HeavyAttack"};
inline constexpr engine::StateName Hit{"Hit"};
inline constexpr engine::StateName Win{"Win"};
inline constexpr engine::StateName Lose{"Lose"};
inline constexpr engine::StateName LieDown{"Lie_Down"};
inline constexpr engine::SoundName Zap{"FireElectric"};
inline constexpr engine::SoundName Zapped{"HitElectric"};
inline constexpr engine::TermName Won{"DuelWon"};
inline constexpr engine::TermName SnakeWon{"SnakeDuelWon"};
inline constexpr engine::TermName Hint{"DuelHint"};
inline constexpr engine::TermName Button{"DuelButton"};
inline constexpr engine::TermName RivalName{"DuelRival"};
inline constexpr engine::TermName SnakeName{"DuelSnake"};
// The opponent's health bar, on the HUD while the duel runs.
inline constexpr std::string_view EnemyHealth = "EnemyHealth";

inline engine::ContentNames declare() {
    engine::ContentNames names{std::string(Kind), {}};
    names.add(IdleWalk, Idle2, KnockedBack, Celebrate)
        .add(SmallAttack, HeavyAttack, Hit, Win, Lose, LieDown)
        .add(Zap, Zapped)
        .add(Won, SnakeWon, Hint, Button, RivalName, SnakeName);
    return names;
}

}  // namespace starmane::duel_names
