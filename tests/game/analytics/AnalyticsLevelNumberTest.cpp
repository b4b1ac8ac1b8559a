#include "game/analytics/AnalyticsLevelNumber.h"

#include <gtest/gtest.h>

namespace starmane {
namespace {

TEST(AnalyticsLevelNumber, NumbersTheActsOfTheEpisodesInPlayOrder) {
    struct Case {
        int episode;
        int act;
        int expected;
    };
    const Case cases[] = {
        {0, 0, 1},  {0, 9, 10},  // first episode played
        {2, 0, 11}, {2, 9, 20},  // second
        {1, 0, 21}, {1, 9, 30},  // third
        {3, 0, 31}, {3, 9, 40},  // fourth
        {5, 2, 9},               // an unknown episode v counts from v + 1
        {-1, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(analyticsLevelNumber(c.episode, c.act), c.expected)
            << "episode " << c.episode << " act " << c.act;
    }
    EXPECT_EQ(kBonusLevelAnalyticsNumber, 100);
}

}  // namespace
}  // namespace starmane
