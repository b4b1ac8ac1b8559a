/*
 * Maps a draw to a prize, a sector to its prize, and a prize to a stopping angle, all from one
 * fixed table.
 */
#include "game/economy/WheelPrizes.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace starmane {
namespace {

constexpr int kBorderMargin = 5;

}  // namespace

const std::array<WheelPrize, 5>& wheelPrizes() {
    // Rows must stay in rising order without gaps, since prizeForDraw compares only lastDraw: 32
    // passes 29 and stops at 34, energy.
    static constexpr std::array<WheelPrize, 5> prizes{{
        {0, 29, "coins", 25, 0},
        {30, 34, "energy", 0, 1},
        {35, 59, "coins", 50, 2},
        {60, 69, "coins", 75, 4},
        {70, 99, "retry", 0, 3},
    }};
    return prizes;
}

const WheelPrize& prizeForDraw(int r) {
    const int draw = std::clamp(r, 0, 99);
    for (const WheelPrize& prize : wheelPrizes()) {
        if (draw <= prize.lastDraw) return prize;
    }
    return wheelPrizes().back();
}

const WheelPrize* prizeOnSector(int sector) {
    for (const WheelPrize& prize : wheelPrizes()) {
        if (prize.sector == sector) return &prize;
    }
    return nullptr;
}

int landingAngle(const WheelPrize& prize, engine::Random& random) {
    const int start = prize.sector * WheelSectorDegrees;
    // Sector 2 starts at 120°, so the bounds passed are 125 and 175.
    return random.range(start + kBorderMargin, start + WheelSectorDegrees - kBorderMargin);
}

}  // namespace starmane
