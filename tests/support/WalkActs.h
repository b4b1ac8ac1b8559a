#pragma once

#include "content/activities/ActTable.h"

#include <gtest/gtest.h>

#include <utility>

namespace starmane::testing {

// An act the act table still plays as the walk to its destination.
inline std::pair<int, int> aWalkAct() {
    for (const content::ActRow& row : content::ActTable::shipped().rows()) {
        if (row.kind == content::kWalkKind) return {row.episode, row.act};
    }
    ADD_FAILURE() << "no act is a plain walk";
    return {0, 0};
}

}  // namespace starmane::testing
