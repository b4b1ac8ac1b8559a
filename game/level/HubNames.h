/*
 * Keeps the names as typed constants and gathers them into one list in declare(). A constant added
 * here must also go into the add() chain, or the list that declare() returns will not contain it.
 */
#pragma once

#include "engine/core/ContentNames.h"

// The content the act hub reaches by name.
namespace starmane::hub_names {

inline constexpr engine::StateName Celebrate{"For_the_buck"};
inline constexpr engine::SoundName Neigh{"happyhorsevoice "};
inline constexpr engine::SoundName Pop{"pop"};
inline constexpr engine::TemplateName ObjectivePanel{"ObjectivePanel"};
inline constexpr engine::TemplateName BreakWallsEnding{"BreakWallsEnding"};
inline constexpr engine::TemplateName Sounds{"SoundManager"};
inline constexpr engine::SceneName GamePlay{"GamePlay"};

inline engine::ContentNames declare() {
    engine::ContentNames names{"the act hub", {}};
    names.add(Celebrate)
        .add(Neigh, Pop)
        .add(ObjectivePanel, BreakWallsEnding, Sounds)
        .add(GamePlay);
    return names;
}

}  // namespace starmane::hub_names
