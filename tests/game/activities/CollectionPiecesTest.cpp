// The pieces the collection acts are built of, placed in an act and touched by hand: the
// completion counter, each kind of pickup, the two faces of a ring.
#include "content/unicorn/UnicornMoves.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/timeline/Timeline.h"
#include "game/activities/collect/PopTarget.h"
#include "game/activities/collect/SceneHelpers.h"
#include "game/activities/rings/ChangeParticalColor.h"
#include "game/activities/rings/RingFaces.h"
#include "game/menus/MenuManagerScript.h"
#include "game/state/GameConstants.h"
#include "tests/game/activities/CollectFixture.h"

namespace starmane::testing {
namespace {

class CollectionPiecesTest : public CollectFixture {};

// The goal of five is larger than the three targets on purpose: it separates showing targets from
// winning. The first two successes each reveal one more target, the next two only count, and the
// fifth starts the win.
TEST_F(CollectionPiecesTest, TheCounterShowsItsTargetsInOrderAndWinsOnceAfterTheLast) {
    startAct();
    CompleteTracks& tracks = counter(3, 5);
    step();
    // Reads the targets through their handles, so it may be called only while they all exist.
    const auto shown = [&tracks] {
        std::vector<bool> flags;
        for (const auto& target : tracks.targets) flags.push_back(target->activeSelf());
        return flags;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false})) << "only the first at start";
    tracks.CheckWin();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
    tracks.CheckWin();
    tracks.CheckWin();
    tracks.CheckWin();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    stepSeconds(1.0);
    EXPECT_FALSE(hub->actWon()) << "four of five";
    tracks.CheckWin();
    // The two waits close in on the delay from both sides: 0.25 s is still too early for 0.3 s,
    // and 0.35 s in all is past it.
    stepSeconds(0.25);
    EXPECT_FALSE(hub->actWon()) << "the win waits 0.3 s";
    stepSeconds(0.1);
    EXPECT_TRUE(hub->actWon());
    EXPECT_EQ(GameConstants::getCurrentAct(), 2);
}

// The rows cover one success too few, exactly enough, a goal larger than the number of targets,
// and a surplus. In the last row six successes meet a goal of two: JumpsCount stops at 2 and the
// current act moves from 1 to 2, no further.
TEST_F(CollectionPiecesTest, TheCounterWinsAtItsGoalAndIgnoresCountsPastIt) {
    struct Case {
        int targets, needed, successes;
        bool won;
    };
    for (const Case c :
         {Case{3, 3, 2, false}, Case{3, 3, 3, true}, Case{3, 5, 4, false}, Case{2, 2, 6, true}}) {
        SCOPED_TRACE(::testing::Message() << c.targets << "/" << c.needed << "/" << c.successes);
        // A won row leaves the current act at 2, so the stored value goes back to 1 before the act
        // is loaded again. Without this, the row after a win would start from the wrong act.
        store().setInt("CurrentActivity", 1);
        startAct();
        CompleteTracks& tracks = counter(c.targets, c.needed);
        step();
        // All the successes arrive before any time passes. The surplus ones therefore come while
        // the win is still waiting out its delay, when a second win could be queued.
        for (int i = 0; i < c.successes; ++i) tracks.CheckWin();
        stepSeconds(1.0);
        EXPECT_EQ(hub->actWon(), c.won);
        EXPECT_EQ(tracks.JumpsCount, std::min(c.successes, c.needed));
        EXPECT_EQ(GameConstants::getCurrentAct(), c.won ? 2 : 1) << "won once at most";
    }
}

// Each row touches a fresh pickup linked to the same counter. The gem depends on DontGiveGems,
// while the count and the lost bit are the same in every row. The two Gems rows differ in
// statement as well as in the gem flag: the first pickup disappears, the second stays.
TEST_F(CollectionPiecesTest, AReachedPickupCountsOnceCostsABitAndPaysAGemUnlessToldNot) {
    struct Case {
        items what;
        bool dontGiveGems;
        int statement;
        bool removed;
    };
    startAct();
    CompleteTracks& tracks = counter(4, 4);
    for (const Case c :
         {Case{items::Gems, false, 6, true}, Case{items::Hurdle, true, 0, false},
          Case{items::HideAndSeek, false, 0, false}, Case{items::Gems, true, 8, false}}) {
        SCOPED_TRACE(static_cast<int>(c.what));
        // Set before the touch, because the level is shared by the rows and would otherwise still
        // hold the previous row's statement.
        level().statmentNumber = c.statement;
        ItemsCollector& item = pickup(c.what, &tracks);
        item.DontGiveGems = c.dontGiveGems;
        // The pickup may be destroyed during the wait below, which would leave the reference item
        // dangling. After the wait only the handle is used, and it tests false once the object is
        // gone.
        const auto handle = item.object().handle();
        // The totals carry over from row to row, so each row compares with its own starting
        // values.
        const int gems = GameConstants::getGems();
        const int bits = energyBits();
        const int count = tracks.JumpsCount;
        item.triggerEnter(scene().createObject("Ball"));
        EXPECT_FALSE(item.taken()) << "only the unicorn takes it";
        item.triggerEnter(unicorn());
        item.triggerEnter(unicorn());
        EXPECT_TRUE(item.taken());
        EXPECT_EQ(tracks.JumpsCount, count + 1) << "a second touch is ignored";
        EXPECT_EQ(energyBits(), bits - 1);
        EXPECT_EQ(GameConstants::getGems(), gems + (c.dontGiveGems ? 0 : 1));
        EXPECT_FALSE(item.object().getComponent<engine::Collider>()->enabled());
        stepSeconds(0.2);
        EXPECT_EQ(!handle, c.removed);
        if (handle) {
            // The marker was the pickup's only child. It has to go even where the pickup itself
            // stays in the scene.
            EXPECT_EQ(handle->transform().childCount(), 0u) << "its marker went";
        }
    }
    // The four rows have made four of the four counts needed, so the bar should be full. The wait
    // gives it time to get there.
    stepSeconds(1.5);
    EXPECT_NEAR(hub->objectiveFill, 1.f, 1e-4f) << "the bar counts in targets";
}

// Both kinds react to an object tagged Face and not to the unicorn. The touch marks nothing on the
// counter at once: the count follows within 0.35 s, and the object is gone by 0.95 s.
TEST_F(CollectionPiecesTest, ABalloonOrSnowmanTouchedTwiceByTheFacePopsOnce) {
    startAct();
    CompleteTracks& tracks = counter(3, 3);
    for (items what : {items::PopBaloon, items::SnowMan}) {
        ItemsCollector& item = pickup(what, &tracks);
        item.playerHitAnimation = "GetHit";
        const auto handle = item.object().handle();
        const int gems = GameConstants::getGems();
        const int bits = energyBits();
        const int count = tracks.JumpsCount;
        item.triggerEnter(unicorn());
        EXPECT_FALSE(item.taken()) << "the face pops it, not the body";
        // The second touch comes from another face object before the pop has happened, so the
        // pickup itself must remember that it was already hit.
        item.triggerEnter(face());
        item.triggerEnter(face());
        EXPECT_EQ(tracks.JumpsCount, count) << "it pops after its pop time";
        stepSeconds(0.35);
        EXPECT_EQ(tracks.JumpsCount, count + 1);
        EXPECT_EQ(energyBits(), bits - 1);
        EXPECT_EQ(GameConstants::getGems(), gems) << "popping pays no gem";
        stepSeconds(0.6);
        EXPECT_FALSE(handle) << "gone half a second after the pop";
    }
    // PopCount reports to the counter by itself, with no ItemsCollector on the object. The two
    // pickups above made two counts, so this one is the third of three and brings the win; the two
    // waits together outlast the pop and the 0.3 s win delay.
    PopCount& balloon = scene().createObject("Balloon", &content()).addComponent<PopCount>();
    balloon.CT = engine::handleTo<TargetCounter>(tracks);
    balloon.triggerEnter(face());
    balloon.triggerEnter(face());
    stepSeconds(0.4);
    EXPECT_EQ(tracks.JumpsCount, 3);
    stepSeconds(0.5);
    EXPECT_TRUE(hub->actWon());
}

// These keys have no counter, since pickup is called without one. Starting from 1, three keys give
// 2, 3 and 3: the stored number stops at three, though the third key is still taken and removed.
// Touching each key twice shows that one key adds one at most.
TEST_F(CollectionPiecesTest, KeysCountUpToThreeAndMarkTheStoryOnlyOutsideSideActivities) {
    startAct();
    store().setInt("KeyCounts", 1);
    for (int expected : {2, 3, 3}) {
        ItemsCollector& key = pickup(items::Key);
        const auto handle = key.object().handle();
        key.triggerEnter(unicorn());
        key.triggerEnter(unicorn());
        EXPECT_EQ(store().getInt("KeyCounts"), expected);
        step();
        EXPECT_FALSE(handle);
    }
    EXPECT_EQ(store().getInt("GotKey"), 1);

    // The first part left GotKey at 1. It has to be cleared, or the last check could not tell
    // whether the side activity's key had set it.
    store().setInt("GotKey", 0);
    store().setInt("KeyCounts", 0);
    auto& menus = scene().createObject("Menus").addComponent<MenuManagerScript>();
    step();
    menus.PlaySideActivity = true;
    pickup(items::Key).triggerEnter(unicorn());
    EXPECT_EQ(store().getInt("KeyCounts"), 1);
    EXPECT_EQ(store().getInt("GotKey"), 0) << "a key in a side activity is no story key";
}

// A supply that only counts. The test never hands it to a pickup, so the pickup has to find it in
// the scene by itself.
class CountedFruits : public engine::Component, public FruitSupply {
  public:
    int fruits = 0;
    void gotFruit() override { ++fruits; }
};

TEST_F(CollectionPiecesTest, AMagicFruitFeedsTheSupplyOnceAndGoes) {
    startAct();
    auto& supply = scene().createObject("Supply").addComponent<CountedFruits>();
    ItemsCollector& fruit = pickup(items::MagicalFruit);
    const auto handle = fruit.object().handle();
    fruit.triggerEnter(unicorn());
    fruit.triggerEnter(unicorn());
    EXPECT_EQ(supply.fruits, 1);
    stepSeconds(0.15);
    EXPECT_FALSE(handle);
    // A second fruit raises the number to 2, so the rule of feeding once belongs to each fruit and
    // not to the supply.
    pickup(items::MagicalFruit).triggerEnter(unicorn());
    EXPECT_EQ(supply.fruits, 2);
}

class RingTest : public CollectFixture {
  protected:
    // A ring with its two faces, the green one shown first.
    ItemsCollector& ring(CompleteTracks& tracks, float changeTime) {
        ItemsCollector& made = pickup(items::Rings, &tracks);
        made.RingColorChangeTime = changeTime;
        engine::SceneObject& green = scene().createObject("GreenFace", &made.object());
        auto& script = green.addComponent<GreenRingScript>();
        // The green face is told which ring it takes. That link keeps it on its own ring when the
        // scene holds several pickups.
        script.ring = engine::handleTo(made);
        greens.push_back(&script);
        engine::SceneObject& red = scene().createObject("RedFace", &made.object());
        reds.push_back(&red.addComponent<RedRingScript>());
        made.greenring = green.handle();
        made.Redring = red.handle();
        // Starts the red face hidden, to agree with the ring showing green first.
        red.setActive(false);
        return made;
    }
    // Both lists follow the order in which rings were made: front is the first ring's face, back
    // the latest. The pointers are raw and the faces are children of their ring, so an entry must
    // not be used once its ring has been removed.
    std::vector<GreenRingScript*> greens;
    std::vector<RedRingScript*> reds;
};

// The readings fall just either side of each switch: green at 1.9 s, red at 2.1 s, green again at
// 4.1 s.
TEST_F(RingTest, FacesSwitchEveryChangeTimeAndTheRedFaceCostsABit) {
    startAct();
    CompleteTracks& tracks = counter(1, 1);
    ItemsCollector& first = ring(tracks, 2.f);
    step();
    EXPECT_TRUE(first.green());
    stepSeconds(1.9);
    EXPECT_TRUE(first.green());
    stepSeconds(0.2);
    EXPECT_FALSE(first.green()) << "red after 2 s";
    EXPECT_TRUE(first.Redring->activeSelf());
    EXPECT_FALSE(first.greenring->activeSelf());
    stepSeconds(2.0);
    EXPECT_TRUE(first.green()) << "green again 2 s later";

    const int bits = energyBits();
    // The touch is made by calling the script directly, so it reaches the red face although the
    // green one is showing by now.
    reds.front()->triggerEnter(unicorn());
    EXPECT_EQ(energyBits(), bits - 1) << "a bump costs a bit";
    reds.front()->triggerEnter(face());
    EXPECT_EQ(energyBits(), bits - 1) << "only the unicorn bumps";
    EXPECT_FALSE(first.taken());
}

TEST_F(RingTest, TheGreenFaceTakesItsOwnRingEvenWithOtherPickupsMadeLater) {
    startAct();
    CompleteTracks& tracks = counter(2, 2);
    // Five seconds is longer than the whole test runs, so no ring turns red in the middle of it.
    ItemsCollector& first = ring(tracks, 5.f);
    ItemsCollector& second = ring(tracks, 5.f);
    // Made last, so that a face picking the newest pickup in the scene would take the key instead
    // of its ring.
    ItemsCollector& key = pickup(items::Key);
    step();
    const int bits = energyBits();
    const int gems = GameConstants::getGems();
    greens.front()->triggerEnter(unicorn());
    greens.front()->triggerEnter(unicorn());
    EXPECT_TRUE(first.taken());
    EXPECT_FALSE(second.taken());
    EXPECT_FALSE(key.taken());
    EXPECT_EQ(tracks.JumpsCount, 1);
    EXPECT_EQ(energyBits(), bits) << "a green pass is free";
    EXPECT_EQ(GameConstants::getGems(), gems + 1);
    const auto firstHandle = first.object().handle();
    stepSeconds(0.2);
    EXPECT_FALSE(firstHandle) << "taken rings go";
    // The second of two counts. The first ring's face is gone by now, hence back and not front,
    // and 0.4 s outlasts the win delay.
    greens.back()->triggerEnter(unicorn());
    stepSeconds(0.4);
    EXPECT_TRUE(hub->actWon());
}

// A follower of the crowd, counting how often it is started and stopped.
class CountedRunner : public engine::Component {
  public:
    int starts = 0, stops = 0;
    bool running = false;
    void activated() override {
        ++starts;
        running = true;
    }
    void deactivated() override {
        ++stops;
        running = false;
    }
};

// The checks bracket each change: red at 1.9 s, green at 2.1 s and still at 6.9 s, red again at
// 7.1 s, gone by 8.2 s. That is two seconds of red, five of green and one more of red before the
// ring is removed.
TEST_F(RingTest, TheStartLightIsRedForTwoGreenForFiveWithTheCrowdRunningAndGoneAtEight) {
    startAct();
    engine::SceneObject& ring = scene().createObject("StartRing", &content());
    engine::SceneObject& green = scene().createObject("GreenFace", &ring);
    engine::SceneObject& red = scene().createObject("RedFace", &ring);
    // The runner stands outside the ring, so it outlives the ring and its counts can still be read
    // at the end.
    auto& runner = scene().createObject("Friend").addComponent<CountedRunner>();
    // Adding the runner to an active object may already count as a start, so later checks compare
    // with this number and not with zero.
    const int shownStarts = runner.starts;
    auto& show = ring.addComponent<engine::TimelinePlayer>();
    // Far longer than the test, so the pause seen after seven seconds comes from the light and not
    // from the show running out.
    show.duration = 60.f;
    auto& light = ring.addComponent<ChangeParticalColor>();
    light.greenring = green.handle();
    light.Redring = red.handle();
    light.timeline = engine::handleTo(show);
    light.crowd.push_back(engine::handleTo<engine::Component>(runner));
    const auto handle = ring.handle();
    step();
    EXPECT_FALSE(light.isgreen);
    EXPECT_TRUE(red.activeSelf());
    EXPECT_FALSE(runner.running) << "the crowd stands on red";
    stepSeconds(1.9);
    EXPECT_FALSE(light.isgreen);
    stepSeconds(0.2);
    EXPECT_TRUE(light.isgreen) << "green after 2 s";
    EXPECT_TRUE(green.activeSelf());
    EXPECT_FALSE(red.activeSelf());
    EXPECT_TRUE(runner.running);
    EXPECT_EQ(runner.starts, shownStarts + 1);
    EXPECT_TRUE(show.isPlaying());
    stepSeconds(4.8);
    EXPECT_TRUE(light.isgreen);
    stepSeconds(0.2);
    EXPECT_FALSE(light.isgreen) << "red again 5 s later";
    EXPECT_FALSE(runner.running) << "the crowd stopped";
    EXPECT_TRUE(show.isPaused());
    EXPECT_TRUE(handle);
    stepSeconds(1.1);
    EXPECT_FALSE(handle) << "gone 8 s after it started";
    EXPECT_EQ(runner.starts, shownStarts + 1) << "started once";
}

// With a leg of 2 s the share climbs to 1 at 2 s and is back at 0 at 4 s, so 5 s gives the same
// 0.5 as 1 s. A leg of zero or less gives 0.
TEST(PingPongShare, GoesToAndFroOneLegAtATime) {
    struct Case {
        double seconds;
        float leg, share;
    };
    for (const Case c :
         {Case{0.0, 2.f, 0.f}, Case{1.0, 2.f, 0.5f}, Case{2.0, 2.f, 1.f}, Case{3.0, 2.f, 0.5f},
          Case{4.0, 2.f, 0.f}, Case{5.0, 2.f, 0.5f}, Case{1.0, 0.f, 0.f}, Case{1.0, -1.f, 0.f}}) {
        EXPECT_NEAR(pingPongShare(c.seconds, c.leg), c.share, 1e-5f) << c.seconds << "/" << c.leg;
    }
}

TEST_F(CollectionPiecesTest, SceneHelpersBobGrowAndWave) {
    startAct();
    engine::SceneObject& low = scene().createObject("Low");
    low.transform().setPosition({0.f, 1.f, 0.f});
    engine::SceneObject& high = scene().createObject("High");
    high.transform().setPosition({0.f, 3.f, 0.f});
    auto& bob = scene().createObject("Balloon").addComponent<PingPong>();
    bob.PointA = low.handle();
    bob.PointB = high.handle();
    bob.speed = 1.f;
    stepSeconds(0.5);
    const float y = bob.transform().position().y;
    EXPECT_GE(y, 1.f);
    EXPECT_LE(y, 3.f);
    // The bounds above would also hold for a balloon that stands still, so a second reading has to
    // differ from the first.
    stepSeconds(0.5);
    EXPECT_NE(bob.transform().position().y, y) << "it moves";

    engine::SceneObject& words = scene().createObject("Words");
    // Switched off before the component is added, so the growth begins at setActive(true), once
    // the duration and the callback are in place.
    words.setActive(false);
    auto& bouncy = words.addComponent<BouncyWords>();
    bouncy.duration = 0.3f;
    int completed = 0;
    const auto counting = bouncy.onCompleteCallBack.subscribe([&completed] { ++completed; });
    words.setActive(true);
    EXPECT_EQ(words.transform().localScale(), engine::Vec3(0.f)) << "from nothing";
    stepSeconds(0.5);
    EXPECT_NEAR(words.transform().localScale().x, 1.f, 1e-4f);
    EXPECT_EQ(completed, 1);

    engine::SceneObject& friendObject = scene().createObject("Friend");
    auto& animator = friendObject.addComponent<engine::Animator>();
    animator.controller = content::unicornMoves("");
    auto& wave = friendObject.addComponent<playanimation>();
    wave.animator = engine::handleTo(animator);
    wave.animName = "For_the_buck";
    // Compared with the tag of whatever touches it: an object tagged Face leaves the animation
    // alone, the unicorn starts it.
    wave.TriggerName = "Player";
    step();
    wave.triggerEnter(face());
    EXPECT_NE(animator.currentState(), "For_the_buck") << "only its tag sets it off";
    wave.triggerEnter(unicorn());
    EXPECT_EQ(animator.currentState(), "For_the_buck");
}

}  // namespace
}  // namespace starmane::testing
