#pragma once

#include "engine/core/ContentNames.h"

// What every gauge act names: the bar's fill sound.
namespace starmane::gauge_names {

inline constexpr engine::SoundName BarFill{"barfill"};

inline engine::ContentNames declare(std::string user) {
    engine::ContentNames names{std::move(user), {}};
    names.add(BarFill);
    return names;
}

}  // namespace starmane::gauge_names
