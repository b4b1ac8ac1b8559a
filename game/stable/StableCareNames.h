#pragma once

#include "engine/core/ContentNames.h"

#include <string_view>

// The names the stable's care reaches content by: the animators of the stable unicorn, its
// wings, the water tub, the food machine, the screens it opens, its
// sounds and its terms.
namespace starmane::stable_names {

// The care played as a story act.
inline constexpr std::string_view Kind = "stable_care";

// The two care places, found by name when the unicorn arrives.
inline constexpr std::string_view WaterTub = "Water_Tub_and_Pump";
inline constexpr std::string_view FoodMachine = "Unicorn_Food_Machine";

// The stable unicorn: "Run" to a tub, "Eat" there (it wins over "Run"), then a celebration.
inline constexpr std::string_view UnicornAnimator = "the stable unicorn";
inline constexpr engine::ParameterName Run{"Run"};
inline constexpr engine::ParameterName Eat{"Eat"};
inline constexpr engine::StateName Idle{"Idle"};
inline constexpr engine::StateName Running{"Run"};
inline constexpr engine::StateName Eating{"Eat"};
inline constexpr engine::StateName Celebrating{"Eat_Celebration"};
// The hub plays its celebration on whoever it plays as.
inline constexpr engine::StateName HubCelebration{"For_the_buck"};
// Operations its clips call.
inline constexpr std::string_view AnimateWings = "AnimateWings";
inline constexpr std::string_view StopAnimatingWing = "StopAnimatingWing";
inline constexpr std::string_view StopSounds = "StopSounds";

inline constexpr std::string_view WingsAnimator = "the stable unicorn's wings";
inline constexpr engine::ParameterName WingsJump{"Jump"};

// The water tub and the food machine fill while "Play" holds.
inline constexpr std::string_view TubAnimator = "a stable tub";
inline constexpr engine::ParameterName Play{"Play"};
inline constexpr engine::StateName TubIdle{"Idle"};
inline constexpr engine::StateName TubFill{"Fill"};
inline constexpr std::string_view PlayParticales = "PlayParticales";

inline constexpr engine::TemplateName Hud{"Unicorn Stable HUD"};
inline constexpr engine::TemplateName Completed{"StableCompleted"};
inline constexpr std::string_view HudObject = "Unicorn Stable HUD(Clone)";

// The stable unicorn's own clips while it drinks and eats.
inline constexpr std::string_view DrinkingClip = "whoosh";
inline constexpr std::string_view EatingClip = "land";

inline constexpr engine::SoundName Pump{"watersplash"};
inline constexpr engine::SoundName Machine{"barfill"};

inline constexpr engine::TermName WaterHint{"StableWaterHint"};
inline constexpr engine::TermName FoodHint{"StableFoodHint"};

inline engine::ContentNames declare() {
    engine::ContentNames names{std::string(Kind), {}};
    names.addOf(UnicornAnimator, Run, Eat, Idle, Running, Eating, Celebrating)
        .addOf(WingsAnimator, WingsJump)
        .addOf(TubAnimator, Play, TubIdle, TubFill)
        .add(HubCelebration)
        .add(Hud, Completed)
        .add(Pump, Machine)
        .add(WaterHint, FoodHint);
    return names;
}

}  // namespace starmane::stable_names
