/*
 * Names the rings activity and its texts, and extends the shared collect content list with the two
 * light sounds, the losing sound and its own terms.
 */
#pragma once

#include "game/activities/collect/CollectNames.h"

namespace starmane::rings_names {

inline constexpr std::string_view Kind = "rings";

inline constexpr engine::TermName Hint{"RingsHint"};
inline constexpr engine::TermName Won{"RingsWon"};

inline engine::ContentNames declare() {
    namespace collect = collect_names;
    return collect::declare(std::string(Kind))
        .add(collect::GreenLight, collect::RedLight, collect::Loose)
        .add(Hint, Won);
}

}  // namespace starmane::rings_names
