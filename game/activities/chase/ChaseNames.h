#pragma once

#include "engine/core/ContentNames.h"

// What every course runner names: the float that drives its run cycle, the hit it takes and the
// pose it finishes in, with their sounds.
namespace starmane::chase_names {

inline constexpr engine::ParameterName InputMagnitude{"InputMagnitude"};
inline constexpr engine::StateName GetHit{"GetHit"};
inline constexpr engine::StateName Celebrate{"For_the_buck"};
inline constexpr engine::SoundName Hit{"hit"};
inline constexpr engine::SoundName Neigh{"happyhorsevoice "};

inline engine::ContentNames declare(std::string user) {
    engine::ContentNames names{std::move(user), {}};
    names.add(InputMagnitude).add(GetHit, Celebrate).add(Hit, Neigh);
    return names;
}

}  // namespace starmane::chase_names
