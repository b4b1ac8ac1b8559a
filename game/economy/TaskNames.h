/*
 * Holds the term names that the tasks screen's texts are looked up by, and gathers them in one
 * list through declare. A term added here has to be added there too.
 */
#pragma once

#include "engine/core/ContentNames.h"

// The texts of the tasks screen.
namespace starmane::task_names {

inline constexpr engine::TermName Title{"TasksTitle"};
inline constexpr engine::TermName Open{"TasksOpen"};
inline constexpr engine::TermName Claim{"TaskClaim"};
inline constexpr engine::TermName Claimed{"TaskClaimed"};
inline constexpr engine::TermName Time{"TaskTime"};
inline constexpr engine::TermName Times{"TaskTimes"};

inline engine::ContentNames declare() {
    engine::ContentNames names{"the tasks screen", {}};
    names.add(Title, Open, Claim, Claimed, Time, Times);
    return names;
}

}  // namespace starmane::task_names
