#pragma once

#include "engine/core/ContentNames.h"
#include "game/activities/boss/BossNames.h"

namespace starmane::spider_names {

inline constexpr std::string_view Kind = "spider";
// The spider's own animator, by the name its triggers are declared with.
inline constexpr std::string_view SpiderAnimator = "spider";

// The triggers its animator takes.
inline constexpr engine::ParameterName Walk{"Walk"};
inline constexpr engine::ParameterName Run{"Run"};
inline constexpr engine::ParameterName Fire{"Fire"};
inline constexpr engine::ParameterName Idle{"idle"};
inline constexpr engine::ParameterName GetHit{"GetHit"};
inline constexpr engine::ParameterName Strike{"Hit"};
inline constexpr engine::ParameterName Death{"Death"};
inline constexpr engine::TermName Hint{"SpiderHint"};

inline engine::ContentNames declare() {
    engine::ContentNames names{std::string(Kind), {}};
    names.addOf(SpiderAnimator, Walk, Run, Fire, Idle, GetHit, Strike, Death).add(Hint);
    return boss_names::addFightNames(names);
}

}  // namespace starmane::spider_names
