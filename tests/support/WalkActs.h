#pragma once

#include "content/gameplay/GamePlayScene.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <utility>

namespace starmane::testing {

// The act the tests play as the plain walk, the act frame alone: any act would do, this one is
// in the first world and has no pickups on its way.
inline constexpr std::pair<int, int> kWalkAct{0, 5};
// The flag that makes a run play it so.
inline constexpr const char* kWalkFlag = "--act-kind walk";

// Every act of the engine's next "GamePlay" plays the plain walk; returns the act to play.
inline std::pair<int, int> aWalkAct(engine::Engine& engine) {
    const auto error = content::playEveryActAs(engine, "walk");
    EXPECT_FALSE(error) << *error;
    return kWalkAct;
}

}  // namespace starmane::testing
