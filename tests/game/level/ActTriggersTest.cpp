/*
 * Tests what a story act does when its unicorn reaches or touches something, and the small rules
 * beside it. Free functions such as the fill of the destination bar and the lines of the objective
 * panel are checked with tables of values. The rest runs in a bare scene with a hub, one act, a
 * unicorn and two rivals, where the tests call the triggers' enter methods themselves and then
 * step time. Several of them enter twice, because one arrival can be reported more than once.
 */
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/level/ActTriggers.h"
#include "game/level/CutScenesManager.h"
#include "game/level/GameManagerScript.h"
#include "game/level/Level.h"
#include "game/level/NavPathFollower.h"
#include "game/level/ObjectiveScript.h"
#include "game/level/OnReachComplete.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"
#include "tests/support/StoreTest.h"

#include <cmath>
#include <limits>
#include <string>

namespace starmane::testing {
namespace {

TEST(DestinationFill, FromTheStartToTheMarker) {
    struct Case {
        float start, now, fill;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The marker's reach is 2, so the fill is the way walked over the start less 2: from 12 to 7
    // is 5 / 10 = 0.5. It is held between 0 and 1, so 0.5 away stays at 1 and walking off to 20
    // stays at 0. An unusable start counts as arrived, an unusable present distance as not begun.
    for (const Case& c : {Case{12.f, 12.f, 0.f}, Case{12.f, 7.f, 0.5f}, Case{12.f, 2.f, 1.f},
                          Case{12.f, 0.5f, 1.f}, Case{12.f, 20.f, 0.f},
                          // Starting within the marker's reach: nothing left to walk.
                          Case{2.f, 2.f, 1.f}, Case{1.f, 0.5f, 1.f}, Case{0.f, 0.f, 1.f},
                          Case{nan, 3.f, 1.f}, Case{12.f, nan, 0.f}}) {
        const float fill = destinationFill(c.start, c.now);
        EXPECT_FALSE(std::isnan(fill)) << c.start << " " << c.now;
        EXPECT_FLOAT_EQ(fill, c.fill) << c.start << " " << c.now;
    }
}

TEST(ObjectivePanelRules, GiftLine) {
    struct Case {
        bool yesGift;
        int taken;
        bool offered, shown;
    };
    // The line needs all three at once: a gift to give, none taken so far and the offer. Each of
    // the last three cases breaks just one of them.
    for (const Case& c : {Case{true, 0, true, true}, Case{true, 1, true, false},
                          Case{false, 0, true, false}, Case{true, 0, false, false}}) {
        EXPECT_EQ(showsGiftLine(c.yesGift, c.taken, c.offered), c.shown)
            << c.yesGift << c.taken << c.offered;
    }
}

TEST(ObjectivePanelRules, SkipOffer) {
    struct Case {
        int episode, act, locks;
        bool rule, offered;
    };
    // Act 0 is refused in episode 0 but offered in episode 2, and act 9 is refused in both. In
    // episode 0, act 3 is offered with 3 locks and no longer with 4. Without the rule nothing is
    // offered.
    for (const Case& c :
         {Case{0, 0, 0, true, false}, Case{0, 9, 0, true, false}, Case{0, 3, 3, true, true},
          Case{0, 3, 4, true, false}, Case{0, 3, 3, false, false}, Case{2, 0, 5, true, true},
          Case{2, 9, 0, true, false}, Case{1, 4, 0, false, false}}) {
        EXPECT_EQ(objectiveOffersSkip(c.episode, c.act, c.locks, c.rule), c.offered)
            << c.episode << "/" << c.act << " locks " << c.locks << " rule " << c.rule;
    }
}

// A hub playing one plain act, a unicorn, and two rivals.
class ActTriggersTest : public StoreTest {
  protected:
    void SetUp() override {
        // Lives until the end of SetUp, so the hub, its act and the actors are all put together
        // within one construction.
        engine::Scene::Construction building(scene());
        engine::SceneObject& hubObject = scene().createObject("GameManager");
        auto& made = hubObject.addComponent<GameManagerScript>();
        made.levels.push_back(
            engine::handleTo(scene().createObject("Act 0", &hubObject).addComponent<Level>()));
        hub = engine::handleTo(made);
        unicorn = &scene().createObject("Unicorn");
        unicorn->setTag("Player");
        for (engine::SceneObject*& rival : rivals) {
            rival = &scene().createObject("Rival");
            rival->setTag("Enemy");
        }
    }

    // Tests call this first. It runs a frame for the hub and then names the unicorn as the player,
    // the object that triggers compare against.
    void startAct() {
        step();
        hub->currentPlayer = unicorn->handle();
    }

    // Counts everything in bits, so a spent bit shows as exactly 1 even when it breaks into a full
    // unit. If a unit held 5 bits, going from 2 units to 1 unit and 4 bits would be 10 to 9.
    int energy() const {
        using Energy = UniversalHealthManger;
        return Energy::GetHealthCount() * Energy::MaxHealthBitsAllowedPerCount() +
               Energy::GetHealthBits();
    }

    engine::Handle<GameManagerScript> hub;
    engine::SceneObject* unicorn = nullptr;
    engine::SceneObject* rivals[2] = {nullptr, nullptr};
};

TEST_F(ActTriggersTest, ADestinationReachedTwiceSpendsOneBitAndWinsOnce) {
    startAct();
    UniversalHealthManger::UpDateHealth();
    const int before = energy();
    engine::SceneObject& destination = scene().createObject("Destination");
    destination.transform().setPosition({0.f, 0.f, 20.f});
    auto& reach = destination.addComponent<OnReachComplete>();
    // The frame lets the destination take its starting distance of 20, against which the fill is
    // measured; the unicorn may move only after it.
    step();
    EXPECT_FLOAT_EQ(reach.fill(), 0.f) << "empty at the start";
    unicorn->transform().setPosition({0.f, 0.f, 19.f});
    reach.triggerEnter(*unicorn);
    reach.triggerEnter(*unicorn);  // the unicorn's second collider
    stepSeconds(0.5);
    // Half a second later the act is already won, so this entry must neither spend another bit nor
    // record the act again.
    reach.triggerEnter(*unicorn);  // and back in after a step out
    EXPECT_EQ(energy(), before - 1);
    EXPECT_TRUE(hub->actWon());
    EXPECT_EQ(GameConstants::getCurrentAct(), 1) << "recorded once";
    EXPECT_FLOAT_EQ(reach.fill(), 1.f);
    EXPECT_EQ(GameConstants::getTutorial(), 1) << "the first destination ends the tutorial stage";
}

TEST_F(ActTriggersTest, ATriggerListSwitchesItsContentOnOnce) {
    startAct();
    engine::SceneObject& next = scene().createObject("NextPart");
    next.setActive(false);
    engine::SceneObject& spot = scene().createObject("Trigger");
    auto& trigger = spot.addComponent<TriggerActivity>();
    trigger.Act = {next.handle()};
    step();
    // A rival enters first and a full second passes, so that a delayed switch set off by the wrong
    // object would also be noticed.
    trigger.triggerEnter(*rivals[0]);
    stepSeconds(1.0);
    EXPECT_FALSE(next.activeSelf()) << "only the unicorn sets it off";
    trigger.triggerEnter(*unicorn);
    trigger.triggerEnter(*unicorn);
    stepSeconds(1.0);
    EXPECT_TRUE(next.activeSelf());
    EXPECT_EQ(scene().find("Trigger"), nullptr) << "the trigger is gone";
}

TEST_F(ActTriggersTest, TheTutorialTriggerLeavesOnceTheTutorialMovedOn) {
    // Moved on before the trigger exists, so the trigger has to find out by itself when it starts.
    GameConstants::updateTutorial(2);
    engine::SceneObject& spot = scene().createObject("Tutorial");
    spot.addComponent<TriggerFunction>();
    step(2);
    EXPECT_EQ(scene().find("Tutorial"), nullptr);
}

// Poses that name the same rotation with Euler angles 360 degrees apart still arrive.
TEST_F(ActTriggersTest, ACameraGlideLandsOnTheAngleBetweenRotationsAndANewOneReplacesIt) {
    engine::SceneObject& camera = scene().createObject("Camera");
    // 359.99 and -0.01 degrees are the same heading, yet their numbers differ by 360. A glide that
    // compared Euler angles would not see itself arrive.
    camera.transform().setEulerAngles({0.f, 359.99f, 0.f});
    engine::SceneObject& spot = scene().createObject("Spot");
    spot.transform().setPosition({0.f, 3.f, -4.f});
    spot.transform().setEulerAngles({0.f, -0.01f, 0.f});
    engine::SceneObject& other = scene().createObject("Other");
    other.transform().setPosition({10.f, 2.f, 0.f});
    other.transform().setEulerAngles({20.f, 90.f, 0.f});
    auto& cameras = scene().createObject("CutScenesManager").addComponent<CutScenesManager>();
    cameras.mainCamera = camera.handle();
    step();
    cameras.SetUpCamera(&spot);
    stepSeconds(0.5);
    cameras.SetUpCamera(&other);  // cancels the first glide
    // Waits for the cap of the second glide plus a margin. Had the first glide lived on, it would
    // pull the camera towards the other spot and the position check would fail.
    stepSeconds(cameras.glideTimeCap + 0.1);
    EXPECT_FALSE(cameras.gliding()) << "ends within its cap";
    EXPECT_NEAR(glm::distance(camera.transform().position(), other.transform().position()), 0.f,
                1e-3f);
    EXPECT_LT(engine::angleBetween(camera.transform().rotation(), other.transform().rotation()),
              0.1f);
    EXPECT_TRUE(glideArrived({0.f, 0.f, 0.f}, engine::fromEulerDegrees({0.f, 359.99f, 0.f}),
                             {0.f, 0.f, 0.f}, engine::fromEulerDegrees({0.f, -0.01f, 0.f})));
}

TEST_F(ActTriggersTest, APathIsNotFollowedOnTheDistanceOfAPathNotYetPlanned) {
    engine::SceneObject& walker = scene().createObject("Walker");
    auto& agent = walker.addComponent<engine::NavMeshAgent>();
    step();
    NavPathFollower follower;
    follower.agent = engine::handleTo(agent);
    // Two points, so that a false arrival at the first one would show as the index moving to 1.
    follower.points = {{0.f, 0.f, 5.f}, {0.f, 0.f, 10.f}};
    ASSERT_TRUE(follower.begin());
    // No mesh: no path, and a remaining distance that reads as if arrived.
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(follower.update());
    EXPECT_EQ(follower.index(), 0u);
}

}  // namespace
}  // namespace starmane::testing
