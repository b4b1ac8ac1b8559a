/*
 * Names the animation state, sound and text terms of the fruit acts and adds them to the
 * declaration collect_names makes for the same kind.
 */
#pragma once

#include "game/activities/collect/CollectNames.h"

namespace starmane::fruits_names {

inline constexpr std::string_view Kind = "fruits";

inline constexpr engine::StateName Eat{"EatFood"};
inline constexpr engine::SoundName Munch{"eat"};
inline constexpr engine::TermName Hint{"FruitsHint"};
inline constexpr engine::TermName Won{"FruitsWon"};
inline constexpr engine::TermName GoldenWon{"GoldenFruitWon"};
inline constexpr engine::TermName GoldenHint{"GoldenFruitHint"};

inline engine::ContentNames declare() {
    // A name added above is declared only if it is also added to this chain.
    return collect_names::declare(std::string(Kind))
        .add(Eat)
        .add(Munch)
        .add(Hint, Won, GoldenWon, GoldenHint);
}

}  // namespace starmane::fruits_names
