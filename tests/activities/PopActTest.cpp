// The popping acts: balloons bob just above the unicorn's head and snowmen block the road; the
// HUD's Pop button tosses the muzzle up and forward to pop the one in front.
#include "engine/ui/Selectable.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "game/level/HUDScript.h"
#include "game/level/Level.h"
#include "game/state/GameConstants.h"
#include "tests/activities/CollectActFixture.h"

namespace starmane::testing {
namespace {

// Tests the two ways to pop a target: the toss started by the Pop button and a run straight into
// it with the face. standShortOf sets up the distance, tapPop goes through the HUD as a player
// would, and the pickup's taken flag, the counter and the object's handle then show the stages of
// the pop. Tapping again or walking below a balloon must leave the count alone.
class PopActTest : public CollectActFixture {
  protected:
    engine::SceneObject& popButton() const { return *hub->HUD->Pop; }
    // A failed ASSERT in a void helper leaves just the helper; the calling test goes on.
    void tapPop() {
        const auto tapped = engine::ui::tapObject(popButton());
        ASSERT_TRUE(tapped) << tapped.reason;
    }
    // Stands the unicorn on the ground `metres` short of the target, facing it.
    void standShortOf(const engine::SceneObject& target, float metres) {
        engine::Vec3 at = target.transform().position();
        const engine::Vec3 from = unicorn().transform().position();
        // Works out the direction from the target back to the unicorn, on the ground plane. For a
        // target at (0, 2, 10), a unicorn at (0, 0, 4) and 1.5 metres, the flat vector (0, 0, -6)
        // becomes (0, 0, -1.5), and the unicorn stands at (0, 0, 8.5). It must not start straight
        // below the target, because a vector of length zero has no direction.
        engine::Vec3 back = from - at;
        back.y = 0.f;
        back = glm::normalize(back) * metres;
        unicorn().transform().setPosition({at.x + back.x, from.y, at.z + back.z});
        unicorn().transform().lookAt({at.x, from.y, at.z});
        stepSeconds(0.5);
    }
};

TEST_F(PopActTest, ABalloonOutOfTheWalkingMuzzlesReachPopsOnceAtTheTossOfPop) {
    // The terms have to be loaded before the act, since the button's label is compared with its
    // translated text.
    ASSERT_TRUE(content::loadTerms(engine()).empty());
    startAct(0, 6);
    EXPECT_TRUE(hub->currentLevel()->canPop);
    ASSERT_EQ(counter()->targets.size(), 6u);
    EXPECT_TRUE(popButton().activeInHierarchy()) << "the act offers the pop button";
    EXPECT_EQ(popButton().getComponentInChildren<engine::ui::Text>()->text, "Pop");
    ItemsCollector& balloon = pickup(0);
    const auto handle = balloon.object().handle();
    // Comes closer in three stops, half a second each, so the muzzle passes below the balloon at
    // several distances.
    for (const float metres : {1.5f, 1.f, 0.5f}) standShortOf(balloon.object(), metres);
    EXPECT_FALSE(balloon.taken()) << "walking under it leaves it";

    const int bits = energyBits();
    const int gems = GameConstants::getGems();
    standShortOf(balloon.object(), 1.5f);
    tapPop();
    stepSeconds(0.5);
    EXPECT_TRUE(balloon.taken()) << "the toss reached it";
    // The balloon counts as taken at the touch, while counter and bits are read a little later,
    // and the object itself goes later still.
    stepSeconds(0.4);
    EXPECT_EQ(counter()->JumpsCount, 1);
    EXPECT_EQ(energyBits(), bits - 1);
    EXPECT_EQ(GameConstants::getGems(), gems) << "popping pays no gem";
    stepSeconds(0.6);
    EXPECT_FALSE(handle) << "gone after the pop";
    EXPECT_TRUE(target(1).activeSelf());
}

TEST_F(PopActTest, ASnowmanIsSolidAndTheFaceRunIntoItKnocksItDownOnce) {
    startAct(2, 2);
    ASSERT_EQ(counter()->targets.size(), 5u);
    const ItemsCollector& snowman = pickup(0);
    const auto handle = snowman.object().handle();
    standShortOf(snowman.object(), 4.f);
    auto* character = unicorn().getComponent<engine::ThirdPersonCharacter>();
    character->camera = unicorn().handle();
    character->readInput = false;
    character->moveInput = engine::Vec2(0.f, 1.f);
    // Steps up to 180 frames and stops in the frame of contact, so the distance measured next is
    // the one at which the face met the snowman.
    for (int i = 0; i < 180 && !snowman.taken(); ++i) step();
    ASSERT_TRUE(snowman.taken()) << "the face met it";
    engine::Vec3 apart = unicorn().transform().position() - snowman.transform().position();
    apart.y = 0.f;
    EXPECT_GT(glm::length(apart), 1.f) << "from outside: it is solid";
    character->moveInput = engine::Vec2(0.f);
    stepSeconds(1.0);
    EXPECT_FALSE(handle) << "knocked down and gone";
    // The snowman is gone, so this toss finds nothing more to pop there and the count stays at 1.
    tapPop();
    stepSeconds(1.0);
    EXPECT_EQ(counter()->JumpsCount, 1) << "once";
}

TEST_F(PopActTest, TheBotPopsEveryBalloonAndSnowman) {
    for (const auto& [episode, act] : {std::pair{0, 6}, std::pair{1, 7}, std::pair{2, 2}}) {
        SCOPED_TRACE(::testing::Message() << episode << "/" << act);
        startAct(episode, act);
        const auto used = botPlays();
        EXPECT_TRUE(has(used, "pop"));
        EXPECT_FALSE(has(used, "walk"));
        EXPECT_EQ(counter()->JumpsCount, counter()->maxJumpCount);
    }
}

TEST_F(PopActTest, TheActsSpeakEveryLanguage) {
    expectTranslated({"Objective06", "StoryLine206", "Objective17", "Objective22", "PopHint",
                      "BalloonsWon", "SnowmenWon"});
}

}  // namespace
}  // namespace starmane::testing
