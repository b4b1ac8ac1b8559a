#pragma once

#include "game/activities/gauge/GaugeNames.h"

namespace starmane::charge_magic_names {

inline constexpr std::string_view Kind = "charge_magic";

// The cast, the charge replayed while the needle is up, and the rest in between.
inline constexpr engine::StateName Cast{"Win"};
inline constexpr engine::StateName Charge{"Hit"};
inline constexpr engine::StateName Rest{"Idle"};
inline constexpr engine::SoundName CastSound{"barfill"};
inline constexpr engine::TermName Hint{"ChargeMagicHint"};
inline constexpr engine::TermName Button{"ChargeMagicButton"};
inline constexpr engine::TermName Won{"ChargeMagicWon"};

inline engine::ContentNames declare() {
    return gauge_names::declare(std::string(Kind))
        .add(Cast, Charge, Rest)
        .add(CastSound)
        .add(Hint, Button, Won);
}

}  // namespace starmane::charge_magic_names
