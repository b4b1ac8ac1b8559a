// The shop stall of a story level, in the game's own gameplay scene: the visit from the entry
// to the way back, and the pointer of the first stall.
#include "engine/character/ThirdPersonCharacter.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/render/models/Unicorn.h"
#include "engine/ui/Minimap.h"
#include "game/autoplay/Autoplayer.h"
#include "game/economy/GameplayShop.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/menus/CharacterSelection.h"
#include "game/unicorn/UnicornSkins.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace starmane::testing {
namespace {

class GameplayShopTest : public GameScenesTest {
  protected:
    GameplayShopTest() { store().setInt("CurrentTut", 3); }

    // An act with a stall (charging magic), played until its unicorn is out.
    GameManagerScript& playAct() {
        enterMenu();
        store().setInt("EPISODE", 0);
        store().setInt("CurrentActivity", 2);
        engine().scenes().loadScene("GamePlay");
        step(2);
        GameManagerScript* hub = GameManagerScript::instance.get();
        EXPECT_NE(hub, nullptr);
        stepSeconds(1.0);
        EXPECT_TRUE(hub->currentPlayer);
        return *hub;
    }
    GameplayShop& stall() {
        auto* shop = scene().findComponent<GameplayShop>();
        EXPECT_NE(shop, nullptr);
        return *shop;
    }
    static bool triggerOn(const GameplayShop& shop) {
        const auto* trigger = shop.object().getComponent<engine::BoxCollider>();
        return trigger && trigger->enabled();
    }
    static bool controlled(const GameManagerScript& hub) {
        const auto* character =
            hub.currentPlayer ? hub.currentPlayer->getComponent<engine::ThirdPersonCharacter>()
                              : nullptr;
        return character && character->inputEnabled;
    }
    // The unicorn steps into the stall facing `yaw` degrees from the standing mark.
    void enter(GameManagerScript& hub, GameplayShop& shop, float yaw) {
        const engine::Transform& mark = shop.standingPostion->transform();
        hub.currentPlayer->transform().setPositionAndRotation(
            mark.position() + engine::Vec3(0.f, 0.f, 0.f),
            mark.rotation() * engine::fromEulerDegrees({0.f, yaw, 0.f}));
        shop.triggerEnter(*hub.currentPlayer);
    }
};

TEST_F(GameplayShopTest, ThePointerShowsAtTheFirstStallOnlyAcrossLaunches) {
    playAct();
    EXPECT_TRUE(stall().Pointer->activeSelf());
    EXPECT_EQ(store().getInt("GamePlayShopPointer"), 1);
    engine().scenes().loadScene("GamePlay");
    step(2);
    EXPECT_FALSE(stall().Pointer->activeSelf());
}

// Only the unicorn opens the shop, once however many of its colliders come in; yaw 359.99
// against 0 is facing the mark, so the shop opens at once without moving it.
TEST_F(GameplayShopTest, OnlyTheUnicornEntersOnceAndFacingTheMarkOpensAtOnce) {
    GameManagerScript& hub = playAct();
    GameplayShop& shop = stall();
    engine::SceneObject& ball = scene().createObject("Ball");
    ball.setTag("Untagged");
    shop.triggerEnter(ball);
    EXPECT_FALSE(shop.visiting());
    EXPECT_TRUE(controlled(hub));

    const engine::Transform& mark = shop.standingPostion->transform();
    const engine::Vec3 aside = mark.position() + engine::Vec3(0.4f, 0.f, 0.f);
    hub.currentPlayer->transform().setPositionAndRotation(
        aside, mark.rotation() * engine::fromEulerDegrees({0.f, 359.99f, 0.f}));
    shop.triggerEnter(*hub.currentPlayer);
    shop.triggerEnter(*hub.currentPlayer);
    EXPECT_TRUE(shop.visiting());
    EXPECT_FALSE(triggerOn(shop));
    EXPECT_TRUE(hub.pauseLock);
    EXPECT_FALSE(controlled(hub));
    step(2);
    ASSERT_TRUE(shop.MenuHolder);
    EXPECT_EQ(scene().findAllWithTag("UUI").size(), 1u) << "one shop menu";
    EXPECT_FALSE(hub.currentPlayer->activeSelf()) << "the unicorn waits at the stall, hidden";
    const engine::Vec3 waiting = shop.playerPosition->transform().position();
    EXPECT_LT(glm::length(hub.currentPlayer->transform().position() - waiting), 0.01f);
    ASSERT_TRUE(CharacterSelection::Instance);
    EXPECT_TRUE(CharacterSelection::Instance.get()->GamePlayCustomization);
}

TEST_F(GameplayShopTest, TheApproachTurnsTheUnicornOntoTheMarkWithinItsCap) {
    for (const float yaw : {90.f, 180.f, -170.f}) {
        SCOPED_TRACE(yaw);
        GameManagerScript& hub = playAct();
        GameplayShop& shop = stall();
        enter(hub, shop, yaw);
        stepSeconds(0.1);
        EXPECT_FALSE(shop.MenuHolder) << "still turning";
        stepSeconds(GameplayShop::ApproachCapSeconds);
        EXPECT_TRUE(shop.MenuHolder);
    }
}

// Back from the shop: the act's controls, pause, minimap and objective bar come back, the
// unicorn is out again beside the stall, and the stall takes another visit.
TEST_F(GameplayShopTest, LeavingGivesTheActBackAndTheStallWorksAgain) {
    GameManagerScript& hub = playAct();
    HUDScript& hud = *hub.HUD.get();
    const bool objectiveShown = hud.ObjectiveBG->activeSelf();
    GameplayShop& shop = stall();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        enter(hub, shop, 0.f);
        step(2);
        EXPECT_FALSE(hud.RightPause->activeSelf());
        EXPECT_FALSE(hud.MiniMap->object().activeSelf());
        EXPECT_FALSE(hud.ObjectiveBG->activeSelf());
        ASSERT_TRUE(CharacterSelection::Instance);
        tap(engine::ui::pathOf(CharacterSelection::Instance.get()->BackButton->object()));
        step();
        EXPECT_FALSE(CharacterSelection::Instance);
        EXPECT_FALSE(shop.MenuHolder);
        EXPECT_FALSE(shop.visiting());
        EXPECT_TRUE(triggerOn(shop));
        EXPECT_FALSE(hub.pauseLock);
        EXPECT_TRUE(controlled(hub));
        EXPECT_TRUE(hub.currentPlayer->activeSelf());
        EXPECT_TRUE(hud.RightPause->activeSelf());
        EXPECT_TRUE(hud.MiniMap->object().activeSelf());
        EXPECT_EQ(hud.ObjectiveBG->activeSelf(), objectiveShown);
    }
}

// The bot meeting the shop in the middle of an act leaves it and plays on.
TEST_F(GameplayShopTest, TheBotLeavesAVisitAndPlaysOn) {
    GameManagerScript& hub = playAct();
    GameplayShop& shop = stall();
    enter(hub, shop, 0.f);
    step(2);
    ASSERT_TRUE(CharacterSelection::Instance);
    autoplay::Autoplayer bot(engine(), autoplay::Autoplayer::gameStrategies(engine()), {});
    const double start = time().realTime();
    while (CharacterSelection::Instance && time().realTime() - start < 10.0) step();
    EXPECT_FALSE(CharacterSelection::Instance);
    EXPECT_FALSE(shop.visiting());
    EXPECT_TRUE(controlled(hub));
    EXPECT_FALSE(bot.stuck()) << bot.record().stuck;
}

// A unicorn chosen at the stall is the one that comes back out to play.
TEST_F(GameplayShopTest, TheUnicornChosenAtTheStallComesBackOut) {
    store().setInt("SKINS2", 1);
    GameManagerScript& hub = playAct();
    enter(hub, stall(), 0.f);
    step(2);
    ASSERT_TRUE(CharacterSelection::Instance);
    CharacterSelection::Instance.get()->ChangeSkin(2);
    tap(engine::ui::pathOf(CharacterSelection::Instance.get()->BackButton->object()));
    const auto* model = hub.currentPlayer->getComponentInChildren<engine::render::UnicornModel>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->look().coat, unicornSkinLook(2).coat);
}

}  // namespace
}  // namespace starmane::testing
