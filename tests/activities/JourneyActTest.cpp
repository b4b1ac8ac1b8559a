// The journeys as they are played: a friend or a herd leads the way to the act's destination,
// past deep water; arriving brings the glowing hooves. And the swim ring a sheep rescue uses.
#include "game/activities/journey/CrowdFollow.h"
#include "game/activities/journey/FriendShip.h"
#include "game/activities/journey/JourneyGuide.h"
#include "game/activities/journey/RunFriend.h"
#include "game/activities/water/tubepick.h"
#include "game/activities/water/waterfall.h"
#include "game/unicorn/Stats.h"
#include "tests/activities/ChaseActFixture.h"

namespace starmane::testing {
namespace {

// Plays the journeys with the bot and tries their separate moments by hand: the meeting with the
// friend, a fall into the water and the taking of a swim ring. The fixture starts the act, find
// fetches its components, and standOn or a direct triggerEnter sets a moment off. The results show
// in the player's Stats, the HUD and the energy bits, which are noted before the event and
// compared afterwards.
class JourneyActTest : public ChaseActFixture {
  protected:
    Stats& stats() { return *hub->currentPlayer->getComponent<Stats>(); }
    // True when there is at least one hoof and all of them are active. An empty list passes the
    // loop untouched, so the last line has to turn it into false.
    bool hooves() {
        for (const auto& hoof : stats().Hooves) {
            if (!hoof || !hoof->activeSelf()) return false;
        }
        return !stats().Hooves.empty();
    }
};

TEST_F(JourneyActTest, TheGuideLeadsAndTheBotFollowsItToTheMarkerAndTheHooves) {
    struct Case {
        int episode, act;
        bool herd;
    };
    // Exactly one kind of leader is expected per act: a CrowdFollow where herd is true, a
    // RunFriend where it is false.
    for (const Case& c : {Case{2, 1, false}, Case{1, 1, true}, Case{3, 1, false}}) {
        SCOPED_TRACE(::testing::Message() << c.episode << "/" << c.act);
        start(c.episode, c.act);
        EXPECT_EQ(find<CrowdFollow>() != nullptr, c.herd);
        EXPECT_EQ(find<RunFriend>() != nullptr, !c.herd);
        const JourneyGuide& guide = *find<JourneyGuide>();
        EXPECT_TRUE(guide.leading());
        EXPECT_FALSE(hooves());
        const int bits = energyBits();
        const auto used = botPlays(90.0);
        EXPECT_TRUE(has(used, "journey"));
        EXPECT_FALSE(has(used, "walk")) << "not won by the walk";
        EXPECT_FALSE(find<JourneyGuide>()->leading()) << "it followed the guide all the way";
        stepSeconds(0.5);
        EXPECT_TRUE(hooves()) << "the second act of a later episode brings the hooves";
        // Arriving takes one bit. A single fall on the way would take another and leave bits - 2.
        EXPECT_EQ(energyBits(), bits - 1) << "the destination's bit, and no fall into the water";
    }
}

TEST_F(JourneyActTest, TheFriendshipMomentHidesTheSticksForTwoSeconds) {
    start(2, 1);
    standOn(find<FriendShip>()->object());
    EXPECT_FALSE(hub->HUD->JoyStick->activeSelf());
    EXPECT_FALSE(hub->HUD->Jump->activeSelf());
    // Just over the two seconds, so the controls must be back by now.
    stepSeconds(2.1);
    EXPECT_TRUE(hub->HUD->JoyStick->activeSelf());
    EXPECT_TRUE(hub->HUD->Jump->activeSelf());
}

TEST_F(JourneyActTest, AFallIntoDeepWaterCostsOneBitAndTheUnicornIsBackAtItsStart) {
    start(2, 1);
    // Copied before the fall, so the place of return is compared with the start as it was then.
    const engine::Vec3 spawn = stats().SpawnPos;
    const int bits = energyBits();
    engine::SceneObject& water = find<waterfall>()->object();
    standOn(water);
    EXPECT_TRUE(stats().Fall);
    EXPECT_FALSE(hub->HUD->JoyStick->activeSelf());
    // Fall is still set at this point, so this second entry must be ignored; otherwise the cost
    // would be two bits.
    find<waterfall>()->triggerEnter(*hub->currentPlayer);  // in again before it is back
    EXPECT_EQ(energyBits(), bits - 1) << "one fall, one cost";
    stepSeconds(2.2);
    EXPECT_FALSE(stats().Fall);
    EXPECT_LT(glm::distance(hub->currentPlayer->transform().position(), spawn), 0.5f);
    EXPECT_TRUE(hub->HUD->JoyStick->activeSelf());
}

TEST_F(JourneyActTest, ASwimRingIsTakenOnceForOneBitAndOneOfThreeSteps) {
    start(2, 1);
    // Sheep and ring are built by hand under the running act. The sheep starts inactive so that
    // the pick can be seen to wake it.
    engine::SceneObject& sheep = scene().createObject("Sheep", hub->CurrentAct.get());
    sheep.setActive(false);
    engine::SceneObject& ring = scene().createObject("SwimRing", hub->CurrentAct.get());
    auto& pick = ring.addComponent<tubepick>();
    pick.Sheep = sheep.handle();
    step(2);
    EXPECT_TRUE(hub->HUD->ObjectiveBG->activeSelf()) << "the bar shows, empty";
    const int bits = energyBits();
    // Both entries come in the same frame, before the ring can be removed. The second must change
    // nothing, or the objective would stand at 2 and two bits would be gone.
    pick.triggerEnter(*hub->currentPlayer);
    pick.triggerEnter(*hub->currentPlayer);
    stepSeconds(1.0);
    EXPECT_EQ(energyBits(), bits - 1);
    EXPECT_EQ(hub->CurrentObjective, 1);
    // One step of three fills the bar to about 0.333, checked after a second has passed.
    EXPECT_NEAR(hub->objectiveFill, 1.f / 3.f, 1e-3f);
    EXPECT_TRUE(sheep.activeSelf());
    EXPECT_TRUE(stats().LifeGuard->activeSelf()) << "the unicorn wears the ring";
    EXPECT_EQ(scene().find("SwimRing"), nullptr);
}

TEST_F(JourneyActTest, TheJourneysSpeakEveryLanguage) {
    expectTranslated({"Objective11", "StoryLine111", "StoryLine211", "Objective21", "StoryLine121",
                      "StoryLine221", "Objective31", "StoryLine131", "StoryLine231", "JourneyHint",
                      "JourneyWon"});
}

}  // namespace
}  // namespace starmane::testing
