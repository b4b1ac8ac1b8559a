// The pieces the collection acts are built of, placed in an act and touched by hand: the
// completion counter, each kind of pickup, the two faces of a ring.
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/activities/collect/PopTarget.h"
#include "game/activities/rings/RingFaces.h"
#include "game/menus/MenuManagerScript.h"
#include "game/state/GameConstants.h"
#include "tests/game/activities/CollectFixture.h"

namespace starmane::testing {
namespace {

class CollectionPiecesTest : public CollectFixture {};

TEST_F(CollectionPiecesTest, TheCounterShowsItsTargetsInOrderAndWinsOnceAfterTheLast) {
    startAct();
    CompleteTracks& tracks = counter(3, 5);
    step();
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
    stepSeconds(0.25);
    EXPECT_FALSE(hub->actWon()) << "the win waits 0.3 s";
    stepSeconds(0.1);
    EXPECT_TRUE(hub->actWon());
    EXPECT_EQ(GameConstants::getCurrentAct(), 2);
}

TEST_F(CollectionPiecesTest, TheCounterWinsAtItsGoalAndIgnoresCountsPastIt) {
    struct Case {
        int targets, needed, successes;
        bool won;
    };
    for (const Case c :
         {Case{3, 3, 2, false}, Case{3, 3, 3, true}, Case{3, 5, 4, false}, Case{2, 2, 6, true}}) {
        SCOPED_TRACE(::testing::Message() << c.targets << "/" << c.needed << "/" << c.successes);
        store().setInt("CurrentActivity", 1);
        startAct();
        CompleteTracks& tracks = counter(c.targets, c.needed);
        step();
        for (int i = 0; i < c.successes; ++i) tracks.CheckWin();
        stepSeconds(1.0);
        EXPECT_EQ(hub->actWon(), c.won);
        EXPECT_EQ(tracks.JumpsCount, std::min(c.successes, c.needed));
        EXPECT_EQ(GameConstants::getCurrentAct(), c.won ? 2 : 1) << "won once at most";
    }
}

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
        level().statmentNumber = c.statement;
        ItemsCollector& item = pickup(c.what, &tracks);
        item.DontGiveGems = c.dontGiveGems;
        const auto handle = item.object().handle();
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
            EXPECT_EQ(handle->transform().childCount(), 0u) << "its marker went";
        }
    }
    stepSeconds(1.5);
    EXPECT_NEAR(hub->objectiveFill, 1.f, 1e-4f) << "the bar counts in targets";
}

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
    PopCount& balloon = scene().createObject("Balloon", &content()).addComponent<PopCount>();
    balloon.CT = engine::handleTo<TargetCounter>(tracks);
    balloon.triggerEnter(face());
    balloon.triggerEnter(face());
    stepSeconds(0.4);
    EXPECT_EQ(tracks.JumpsCount, 3);
    stepSeconds(0.5);
    EXPECT_TRUE(hub->actWon());
}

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

    store().setInt("GotKey", 0);
    store().setInt("KeyCounts", 0);
    auto& menus = scene().createObject("Menus").addComponent<MenuManagerScript>();
    step();
    menus.PlaySideActivity = true;
    pickup(items::Key).triggerEnter(unicorn());
    EXPECT_EQ(store().getInt("KeyCounts"), 1);
    EXPECT_EQ(store().getInt("GotKey"), 0) << "a key in a side activity is no story key";
}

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
        script.ring = engine::handleTo(made);
        greens.push_back(&script);
        engine::SceneObject& red = scene().createObject("RedFace", &made.object());
        reds.push_back(&red.addComponent<RedRingScript>());
        made.greenring = green.handle();
        made.Redring = red.handle();
        red.setActive(false);
        return made;
    }
    std::vector<GreenRingScript*> greens;
    std::vector<RedRingScript*> reds;
};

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
    reds.front()->triggerEnter(unicorn());
    EXPECT_EQ(energyBits(), bits - 1) << "a bump costs a bit";
    reds.front()->triggerEnter(face());
    EXPECT_EQ(energyBits(), bits - 1) << "only the unicorn bumps";
    EXPECT_FALSE(first.taken());
}

TEST_F(RingTest, TheGreenFaceTakesItsOwnRingEvenWithOtherPickupsMadeLater) {
    startAct();
    CompleteTracks& tracks = counter(2, 2);
    ItemsCollector& first = ring(tracks, 5.f);
    ItemsCollector& second = ring(tracks, 5.f);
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
    greens.back()->triggerEnter(unicorn());
    stepSeconds(0.4);
    EXPECT_TRUE(hub->actWon());
}

}  // namespace
}  // namespace starmane::testing
