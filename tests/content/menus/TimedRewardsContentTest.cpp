/*
 * Checks the menu's timed rewards against what can really be drawn and played: sprite names must
 * be known to UiDrawer, and the wheel's clips must match a sound recipe by name. Each test enters
 * the menu, finds one component in the live scene and reads its public fields, so the data checked
 * is what the scene was built with. No reward is claimed and no timer is waited for.
 */
#include "content/sound/SoundRecipes.h"
#include "game/economy/BoostTimer.h"
#include "game/economy/ClaimRewardClicked.h"
#include "game/economy/DailyGifts.h"
#include "game/economy/SpinningWheelController.h"
#include "platform/ui_draw/UiDrawer.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace starmane::testing {
namespace {

class TimedRewardsContentTest : public GameScenesTest {};

// What the wheel shows is drawable, and its result pictures come in the prizes' order.
TEST_F(TimedRewardsContentTest, TheWheelsPicturesAreShapesTheRendererDraws) {
    enterMenu();
    tap("MainMenu(Clone)/Menu/SpinWheelButton");
    const auto* wheel = scene().findComponent<SpinningWheelController>();
    ASSERT_NE(wheel, nullptr);
    // The size is asserted rather than expected because a fixed index is read further down, which
    // would be out of range on an empty list.
    ASSERT_EQ(wheel->rewardImages.size(), 3u);
    for (const auto& picture : wheel->rewardImages) {
        EXPECT_TRUE(platform::UiDrawer::knownSprite(picture.sprite)) << picture.sprite;
    }
    EXPECT_EQ(wheel->rewardImages[0].sprite, "gem");
    EXPECT_EQ(wheel->RewardText.size(), 2u);
    ASSERT_EQ(wheel->audioClips.size(), 3u);
    for (const std::string& clip : wheel->audioClips) {
        const auto& recipes = content::soundRecipes();
        EXPECT_TRUE(std::any_of(recipes.begin(), recipes.end(), [&clip](const auto& sound) {
            return sound.name == clip;
        })) << clip;
    }
}

// One drawable picture per gift of the sequence, and one for when it is over.
TEST_F(TimedRewardsContentTest, EachGiftHasAPictureTheRendererDraws) {
    enterMenu();
    const auto* giver = scene().findComponent<ClaimRewardClicked>();
    ASSERT_NE(giver, nullptr);
    // A wrong count does not end the test, so the pictures that are there still get checked by
    // name.
    EXPECT_EQ(giver->RewardSprites.size(), static_cast<std::size_t>(GiftSequenceLength));
    for (const auto& picture : giver->RewardSprites) {
        EXPECT_TRUE(platform::UiDrawer::knownSprite(picture.sprite)) << picture.sprite;
    }
    EXPECT_TRUE(platform::UiDrawer::knownSprite(giver->DefaultSprite.sprite));
}

TEST_F(TimedRewardsContentTest, TheBoostsPicturesAreShapesTheRendererDraws) {
    enterMenu();
    const auto* boost = scene().findComponent<BoostTimer>();
    ASSERT_NE(boost, nullptr);
    // Looping over addresses checks the component's own two pictures without copying them into the
    // list.
    for (const auto* picture : {&boost->Timer, &boost->Boost}) {
        EXPECT_TRUE(platform::UiDrawer::knownSprite(picture->sprite)) << picture->sprite;
    }
}

}  // namespace
}  // namespace starmane::testing
