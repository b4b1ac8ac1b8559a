#pragma once

#include "engine/core/ContentNames.h"

// What the water pieces name: the splash of a fall and the fill of a swim ring taken.
namespace starmane::water_names {

inline constexpr engine::SoundName Splash{"watersplash"};
inline constexpr engine::SoundName BarFill{"barfill"};

inline engine::ContentNames& declare(engine::ContentNames& names) {
    return names.add(Splash, BarFill);
}

}  // namespace starmane::water_names
