#include "game/menus/MenuType.h"

#include <gtest/gtest.h>

namespace {

using starmane::MenuType;

// Analytics sends the value's name, so a shifted table would mislabel every screen.
TEST(MenuTypeTest, NamesAreTheValuesNames) {
    EXPECT_EQ(starmane::menuTypeName(MenuType::_1_DailyReward), "_1_DailyReward");
    EXPECT_EQ(starmane::menuTypeName(MenuType::_2_MainMenu), "_2_MainMenu");
    EXPECT_EQ(starmane::menuTypeName(MenuType::_9_CharacterSelectionInGameplay),
              "_9_CharacterSelectionInGameplay");
    EXPECT_EQ(starmane::menuTypeName(static_cast<MenuType>(9)), "Unknown");
    EXPECT_EQ(starmane::menuTypeName(static_cast<MenuType>(-1)), "Unknown");
}

}  // namespace
