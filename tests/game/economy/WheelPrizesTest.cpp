/*
 * Checks the wheel's prize table apart from the wheel itself: which draw pays what, where the
 * wheel may land for it, and that the chances add up. Draws pick a prize, and the prize with a
 * random generator picks an angle inside its sector.
 */
#include "engine/core/Random.h"
#include "game/economy/WheelPrizes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using starmane::WheelPrize;

TEST(WheelPrizesTest, EachDrawPaysItsPrizeAndLandsInsideItsSector) {
    // Holds the first and last draw of each prize. Sectors do not follow the draws: 60 to 69 land
    // on sector 4, at 240 + 5 to 240 + 54 degrees, while 70 to 99 land on sector 3.
    const struct {
        int r;
        std::string rewardType;
        int gems;
        int lowestAngle;
        int highestAngle;
    } draws[] = {
        {0, "coins", 25, 5, 54},     {29, "coins", 25, 5, 54},    {30, "energy", 0, 65, 114},
        {34, "energy", 0, 65, 114},  {35, "coins", 50, 125, 174}, {59, "coins", 50, 125, 174},
        {60, "coins", 75, 245, 294}, {69, "coins", 75, 245, 294}, {70, "retry", 0, 185, 234},
        {99, "retry", 0, 185, 234},
    };
    for (const auto& draw : draws) {
        SCOPED_TRACE("r = " + std::to_string(draw.r));
        const WheelPrize& prize = starmane::prizeForDraw(draw.r);
        EXPECT_EQ(prize.rewardType, draw.rewardType);
        EXPECT_EQ(prize.gems, draw.gems);
        std::set<int> angles;
        // Enough seeds to hit both ends of the 50 possible angles, and fixed ones, so the outcome
        // repeats.
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            engine::Random random(seed);
            angles.insert(starmane::landingAngle(prize, random));
        }
        EXPECT_EQ(*angles.begin(), draw.lowestAngle);
        EXPECT_EQ(*angles.rbegin(), draw.highestAngle);
    }
}

TEST(WheelPrizesTest, FiveSectorsPayAndTheSixthIsOnlyADecoration) {
    std::set<int> sectors;
    int chances = 0;
    for (const WheelPrize& prize : starmane::wheelPrizes()) {
        sectors.insert(prize.sector);
        // Both ends belong to the prize, hence the 1: draws 30 to 34 are 5 chances in 100.
        chances += prize.lastDraw - prize.firstDraw + 1;
        EXPECT_EQ(starmane::prizeOnSector(prize.sector), &prize);
    }
    EXPECT_EQ(sectors, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(chances, 100);
    EXPECT_EQ(starmane::prizeOnSector(5), nullptr);
    // Draws outside 0 … 99 are held to the range rather than read past the table.
    EXPECT_EQ(&starmane::prizeForDraw(-3), &starmane::prizeForDraw(0));
    EXPECT_EQ(&starmane::prizeForDraw(250), &starmane::prizeForDraw(99));
}

}  // namespace
