#pragma once

#include <array>
#include <string_view>

namespace engine {
class Random;
}

namespace starmane {

// The spin wheel's picture: six 60° sectors from 0°, each with its prize but the last, which
// no draw lands on and which shows a decoration. A wheel turned by a sector's angle about its
// axis stands that sector under the pointer at the top.
inline constexpr int WheelSectorCount = 6;
inline constexpr int WheelSectorDegrees = 360 / WheelSectorCount;

// What one draw can pay, and where on the wheel it sits.
struct WheelPrize {
    int firstDraw;  // the draws r (0 … 99) that pay it: firstDraw … lastDraw
    int lastDraw;
    std::string_view rewardType;  // "coins", "energy" or "retry" (a banked free spin)
    int gems;                     // for "coins"
    int sector;                   // 0 … WheelSectorCount − 2
};

// Chances out of 100: 25 gems 30, energy 5, 50 gems 25, 75 gems 10, a free spin 30.
const std::array<WheelPrize, 5>& wheelPrizes();

// The prize a uniform draw r in 0 … 99 pays (r outside is held to that range).
const WheelPrize& prizeForDraw(int r);
// The prize shown on a sector, or null for the decoration.
const WheelPrize* prizeOnSector(int sector);

// Where the wheel stops for a prize: a whole angle inside its sector, 5° clear of the borders.
int landingAngle(const WheelPrize& prize, engine::Random& random);

}  // namespace starmane
