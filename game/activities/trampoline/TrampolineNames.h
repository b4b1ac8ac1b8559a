#pragma once

#include "game/activities/gauge/GaugeNames.h"

namespace starmane::trampoline_names {

inline constexpr std::string_view Kind = "trampoline";

inline constexpr engine::StateName Bounce{"Bounce"};
inline constexpr engine::StateName Celebrate{"For_the_buck"};
inline constexpr engine::SoundName Boing{"jumpy"};
inline constexpr engine::TermName Hint{"TrampolineHint"};
inline constexpr engine::TermName Button{"TrampolineButton"};
inline constexpr engine::TermName Won{"TrampolineWon"};
// The height meter beside the trampoline, on the HUD while the act runs.
inline constexpr std::string_view HeightMeter = "TrampolineHeight";

inline engine::ContentNames declare() {
    return gauge_names::declare(std::string(Kind))
        .add(Bounce, Celebrate)
        .add(Boing)
        .add(Hint, Button, Won);
}

}  // namespace starmane::trampoline_names
