// The gem bonus level as the game plays it: chosen from the menu, built in "GamePlay" in
// side-activity mode with the unicorn and the header, played by the bot back to the story.
#include "engine/character/ThirdPersonCharacter.h"
#include "engine/core/Scene.h"
#include "game/activities/collect/BonusPieces.h"
#include "game/autoplay/Autoplayer.h"
#include "game/bonus/gems/BonusLevelEndMenuListener.h"
#include "game/bonus/gems/BouncePad.h"
#include "game/bonus/gems/GemCollectionManager.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/stable/SideActivityManager.h"
#include "platform/navigation/InstallNavigation.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <algorithm>

namespace starmane::testing {
namespace {

class GemBonusLevelTest : public GameScenesTest {
  protected:
    GemBonusLevelTest() { platform::installNavigation(engine()); }

    // From the menu, as the bonus-level offer's Play leaves it (past the tutorial).
    void playTheLevel() {
        store().setInt("CurrentTut", 3);
        MenuManagerScript& menus = enterMenu();
        menus.SelectedMiniActivity = MiniActivities::Gems_BonusLevel;
        menus.PlaySideActivity = true;
        engine().scenes().loadScene("GamePlay");
        step(3);
    }

    int gemsLeft() {
        int left = 0;
        for (const GemCollection* gem : scene().findComponents<GemCollection>()) {
            left += !gem->object().destroyPending();
        }
        return left;
    }

    engine::SceneObject& unicorn() { return *GameManagerScript::instance.get()->currentPlayer; }
};

TEST_F(GemBonusLevelTest, TheLevelStartsWithTheUnicornTheHeaderAndGemsForTwoCountdowns) {
    playTheLevel();
    ASSERT_TRUE(SideActivityManager::Instance);
    ASSERT_TRUE(GemCollectionManager::Instance);
    ASSERT_TRUE(GameManagerScript::instance.get()->currentPlayer);
    EXPECT_TRUE(CoinsCollectFxHeader::Instance) << "the header catches the gems";
    EXPECT_EQ(gemsLeft(), 120);
    stepSeconds(1.0);
    EXPECT_TRUE(GemCollectionManager::Instance.get()->counting());
    const engine::SceneObject* pause = GameManagerScript::instance.get()->HUD->RightPause.get();
    EXPECT_FALSE(pause && pause->activeSelf()) << "no pause in the gem level";
}

// Stepping on a trampoline throws the unicorn up through the column of gems over it.
TEST_F(GemBonusLevelTest, ATrampolineThrowsTheUnicornUpToTheGemsOverIt) {
    playTheLevel();
    stepSeconds(1.0);
    const BouncePad* pad = scene().findComponent<BouncePad>();
    ASSERT_NE(pad, nullptr);
    const engine::Vec3 at = pad->transform().position();
    engine::SceneObject& player = unicorn();
    player.transform().setPosition(at + engine::Vec3(0.f, 0.f, -3.f));
    auto& character = *player.getComponent<engine::ThirdPersonCharacter>();
    character.readInput = false;
    const int before = GemCollectionManager::Instance.get()->GetTotalGem();
    float highest = -1e9f;
    for (int frame = 0; frame < 180; ++frame) {
        const engine::Vec3 now = player.transform().position();
        const engine::Vec3 toward = at - now;
        character.moveInput = glm::length(engine::Vec2(toward.x, toward.z)) > 0.3f
                                  ? glm::normalize(engine::Vec2(toward.x, toward.z))
                                  : engine::Vec2(0.f);
        highest = std::max(highest, now.y);
        step();
    }
    EXPECT_GT(highest, at.y + 4.f);
    EXPECT_GE(GemCollectionManager::Instance.get()->GetTotalGem() - before, 3)
        << "the three over the trampoline";
}

// The bot walks to gem after gem until the time is up, then takes Next (no ads here) and the
// scene goes back to the story. Every gem is in the store the moment it is taken, and stays.
TEST_F(GemBonusLevelTest, TheBotGathersGemsUntilTimeIsUpAndGoesBackToTheStory) {
    playTheLevel();
    const int gems = GameConstants::getGems();
    std::vector<MiniActivities> ended;
    const engine::Subscription watching = SideActivityManager::activityEnded.subscribe(
        [&ended](MiniActivities activity) { ended.push_back(activity); });
    autoplay::Autoplayer bot(engine(),
                             {.acts = std::nullopt, .idleSeconds = 45.0, .actSeconds = 300.0});
    int tally = 0;
    bool bankedAtOnce = true;
    while (!bot.stuck() && time().realTime() < 200.0 &&
           (SideActivityManager::Instance || !GameManagerScript::instance)) {
        step();
        if (const GemCollectionManager* level = GemCollectionManager::Instance.get()) {
            tally = level->GetTotalGem();
            bankedAtOnce &= GameConstants::getGems() == gems + tally;
        }
    }
    ASSERT_FALSE(bot.stuck()) << bot.record().stuck;
    EXPECT_FALSE(SideActivityManager::Instance) << "back in the story";
    EXPECT_FALSE(GameManagerScript::instance.get()->levels.empty());
    EXPECT_GE(tally, 40) << "the bot keeps on the gems";
    EXPECT_TRUE(bankedAtOnce);
    EXPECT_EQ(GameConstants::getGems(), gems + tally) << "nothing taken back";
    EXPECT_EQ(ended, std::vector<MiniActivities>{MiniActivities::Gems_BonusLevel});
}

}  // namespace
}  // namespace starmane::testing
