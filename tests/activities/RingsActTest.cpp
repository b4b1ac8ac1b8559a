// The rings acts as they are played: the rings stand along the walk, one shown at a time, and
// the unicorn runs through each while it is green.
#include "game/activities/rings/ChangeParticalColor.h"
#include "game/level/HUDScript.h"
#include "game/level/MissionWaypoint.h"
#include "game/state/GameConstants.h"
#include "platform/navigation/InstallNavigation.h"
#include "tests/activities/CollectActFixture.h"

namespace starmane::testing {
namespace {

// Follows the rings from their first showing to the end of the act, by hand and with the bot. A
// ring's green() decides what contact does: a pass takes the ring and pays a gem, while a bump
// against red costs an energy bit. The counter then shows the next target, and the HUD's marker
// follows it. The start light of episode 2, act 6 is tried with the unicorn and with the crowd.
class RingsActTest : public CollectActFixture {
  protected:
    ItemsCollector& ring(int index) const { return pickup(index); }
};

TEST_F(RingsActTest, FiveRingsShowOneAtATimeAndTheObjectiveCountsThem) {
    for (const auto& [episode, act] : {std::pair{0, 3}, std::pair{3, 0}}) {
        SCOPED_TRACE(episode);
        startAct(episode, act);
        CompleteTracks& tracks = *counter();
        ASSERT_EQ(tracks.targets.size(), 5u);
        EXPECT_EQ(tracks.maxJumpCount, 5) << "the objective bar counts in rings";
        EXPECT_TRUE(tracks.targets[0]->activeSelf());
        // Starts at 1, as ring 0 is the one that must be visible.
        for (std::size_t i = 1; i < tracks.targets.size(); ++i)
            EXPECT_FALSE(tracks.targets[i]->activeSelf()) << i;
        EXPECT_EQ(ring(0).SelectItem, items::Rings);
        EXPECT_NE(ring(0).green(), ring(1).green()) << "neighbours start on different faces";
        EXPECT_EQ(scene().findWithTag("EndingPoint")->parentObject(), tracks.targets[0].get())
            << "the HUD's marker leads to the ring shown";
    }
}

TEST_F(RingsActTest, RunningThroughTheGreenFaceTakesTheRingAndTheRedFaceBlocksAndCosts) {
    startAct(0, 3);
    ItemsCollector& first = ring(0);
    while (!first.green()) step();
    // Gems and bits are noted once the ring is green, right before the pass they are compared
    // with.
    const int gems = GameConstants::getGems();
    const int bits = energyBits();
    // A distance of 0 puts the unicorn in the ring itself, so it is taken without a run.
    standBefore(first.object(), 0.f);
    EXPECT_TRUE(first.taken());
    EXPECT_EQ(GameConstants::getGems(), gems + 1);
    EXPECT_EQ(energyBits(), bits) << "a green pass costs nothing";
    // The counter moves on to the next target in the frame after the ring is taken.
    step();
    ASSERT_EQ(counter()->currentTarget(), counter()->targets[1].get());
    EXPECT_TRUE(counter()->targets[1]->activeSelf()) << "the next ring shows";
    // The marker takes a little longer than the counter to find its new target.
    stepSeconds(0.2);
    const auto* marker = hub->HUD->waypoint->target.get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->parentObject(), counter()->targets[1].get())
        << "the HUD's marker moved on to it";

    ItemsCollector& second = ring(1);
    second.RingColorChangeTime = 60.f;  // red from its next change on, for the rest of the test
    while (second.green()) step();
    standBefore(second.object(), 4.f);
    // From 4 metres away the unicorn must end between 0 and 1 metre short of the ring, which shows
    // that it ran up and was stopped.
    runAhead(2.0);
    EXPECT_GT(aheadOf(second.object()), 0.f) << "a red ring is closed";
    EXPECT_LT(aheadOf(second.object()), 1.f) << "it ran up to it";
    EXPECT_FALSE(second.taken());
    EXPECT_EQ(energyBits(), bits - 1) << "bumping it costs a bit";
}

TEST_F(RingsActTest, TheBotWaitsForGreenAndWinsBothRingActsWithoutABump) {
    for (const auto& [episode, act] : {std::pair{0, 3}, std::pair{3, 0}}) {
        SCOPED_TRACE(episode);
        startAct(episode, act);
        const int bits = energyBits();
        const int gems = GameConstants::getGems();
        const auto used = botPlays();
        EXPECT_TRUE(has(used, "rings"));
        EXPECT_FALSE(has(used, "walk")) << "not won by the walk";
        EXPECT_EQ(counter()->JumpsCount, 5);
        // A bump costs a bit, so an unchanged number means the bot waited for green at the rings.
        EXPECT_EQ(energyBits(), bits) << "it never ran into a red ring";
        EXPECT_GE(GameConstants::getGems(), gems + 5) << "a gem a ring";
        EXPECT_EQ(store().getInt("GotKey"), 1) << "the first episode's key was taken on the way";
    }
}

TEST_F(RingsActTest, RedLightGreenLightHoldsTheUnicornAtTheStartUntilGreenThenTheBotWins) {
    startAct(2, 6);
    auto* light = hub->CurrentAct->getComponentInChildren<ChangeParticalColor>();
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->isgreen);
    // A negative distance puts the unicorn on the other side of the ring, where aheadOf is below
    // zero. Had it come through while the light was red, the value would have turned positive.
    standBefore(light->object(), -2.f);
    runAhead(1.2);
    EXPECT_LT(aheadOf(light->object()), 0.f) << "red holds it back";
    EXPECT_EQ(counter()->targets.size(), 5u);
    const auto used = botPlays();
    EXPECT_TRUE(has(used, "rings"));
    EXPECT_FALSE(has(used, "walk"));
    EXPECT_EQ(counter()->JumpsCount, 5);
}

// Adds navigation to the rings fixture, so that the crowd can move along its way. The base fixture
// is built first, which is why engine() can be used in this constructor.
class CrowdedRingsTest : public RingsActTest {
  protected:
    CrowdedRingsTest() { platform::installNavigation(engine()); }
};

TEST_F(CrowdedRingsTest, TheCrowdRunsOnlyWhileTheStartRingIsGreen) {
    startAct(2, 6);
    auto* light = hub->CurrentAct->getComponentInChildren<ChangeParticalColor>();
    ASSERT_NE(light, nullptr);
    ASSERT_EQ(light->crowd.size(), 1u);
    engine::SceneObject& crowd = light->crowd.front()->object();
    const engine::Vec3 start = crowd.transform().position();
    // The checks follow the light's changes: red at 1.2 seconds, green at 4.2 and red again at
    // 7.2, each counted from the start of the act.
    stepSeconds(1.2);
    EXPECT_LT(glm::distance(crowd.transform().position(), start), 0.3f) << "red: it waits";
    stepSeconds(3.0);
    ASSERT_TRUE(light->isgreen);
    const engine::Vec3 running = crowd.transform().position();
    EXPECT_GT(glm::distance(running, start), 2.f) << "green: it runs";
    stepSeconds(3.0);
    EXPECT_FALSE(light->isgreen);
    // Noted when the light is already red again. The half metre allowed over the next 1.5 seconds
    // leaves room for a last bit of movement.
    const engine::Vec3 frozen = crowd.transform().position();
    stepSeconds(1.5);
    EXPECT_LT(glm::distance(crowd.transform().position(), frozen), 0.5f) << "red again: it freezes";
}

TEST_F(RingsActTest, TheActSpeaksEveryLanguage) {
    expectTranslated({"Objective03", "StoryLine103", "StoryLine203", "Objective30", "StoryLine230",
                      "RingsHint", "RingsWon"});
}

}  // namespace
}  // namespace starmane::testing
