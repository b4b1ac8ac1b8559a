// The bear fight as it is played in its act, and the rules of its fire balls and shots.
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Graphic.h"
#include "game/activities/bear/BearController.h"
#include "game/activities/bear/BearLevelController.h"
#include "game/activities/bear/MagicFruitManager.h"
#include "game/activities/boss/EnemyFire.h"
#include "game/activities/collect/ItemsCollector.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"
#include "game/unicorn/Projectile.h"
#include "tests/support/GamePlayTest.h"

#include <string>
#include <vector>

namespace starmane::testing {
namespace {

// startFight has to run first: it sets hub, and the fight's objects exist after it. bear() may
// turn null when the bear is gone, while fruits() and hud() dereference what they find.
class BearFightTest : public GamePlayTest {
  protected:
    void startFight() {
        store().setInt("CurrentTut", 3);
        // Episode 0, act 9, the tenth act of the first episode. The act is started by hand, and
        // the half second gives the bear time to appear.
        hub = &loadAct(0, 9);
        hub->ActStart();
        stepSeconds(0.5);
        ASSERT_NE(bear(), nullptr);
    }
    BearController* bear() const { return BearController::instance.get(); }
    MagicFruitManager& fruits() const { return *MagicFruitManager::instance.get(); }
    HUDScript& hud() const { return *hub->HUD; }
    // Counts and loose bits as one number, so the loss of a bit can be read as a plain difference
    // even when a full count is broken up.
    static int energyBits() {
        return UniversalHealthManger::GetHealthCount() *
                   UniversalHealthManger::MaxHealthBitsAllowedPerCount() +
               UniversalHealthManger::GetHealthBits();
    }
    // A shot of `thrower` touching an object tagged `tag`, made next to the bear.
    struct Contact {
        // Handles, because the shot may be gone once the contact is over; an empty handle then
        // says it was removed.
        engine::Handle<engine::SceneObject> projectile;
        engine::Handle<engine::SceneObject> touched;
    };
    // Hands the contact straight to the shot, so a row of the table tests the shot's rules and not
    // whether physics brings the two objects together. The thrower picks the template.
    Contact touch(Fire thrower, const std::string& tag) {
        const engine::Template& made =
            thrower == Fire::Boss ? bear()->BearFire : bear()->PlayerFire;
        engine::SceneObject& shot =
            scene().instantiate(made, bear()->transform().position() + engine::Vec3(0.f, 8.f, 0.f),
                                engine::identityRotation());
        // The unicorn and the bear are the real ones, since their energy and hit count are checked
        // afterwards. For other tags a new object is made and given the tag.
        engine::SceneObject* other = tag == "Player" ? hub->currentPlayer.get()
                                     : tag == "Bear" ? &bear()->object()
                                                     : &scene().createObject("Touched");
        if (tag != "Player" && tag != "Bear") other->setTag(tag);
        // One step between making the shot and the contact, so the new objects have been through a
        // frame.
        step();
        shot.getComponent<EnemyFire>()->collisionEnter(*other);
        return {shot.handle(), other->handle()};
    }

    // Null until startFight has loaded the act.
    GameManagerScript* hub = nullptr;
};

TEST_F(BearFightTest, OneCycleTurnsWalksTurnsAimsThrowsAndMovesOn) {
    startFight();
    struct Seen {
        BearStates state;
        double at;
    };
    // From the first walk on: turn to the unicorn, aim, throw, turn to the next point.
    std::vector<Seen> seen;
    double aimFrom = -1.0;
    // The loop ends after four recorded states or 3600 steps, so a stuck bear fails the size check
    // below instead of hanging the test.
    for (int i = 0; i < 60 * 60 && seen.size() < 4; ++i) {
        step();
        if (!bear()) break;
        const BearStates now = bear()->state;
        // States before the first walk belong to the fight's opening and are skipped, so the
        // recorded cycle begins at Moving.
        if (seen.empty() && now != BearStates::Moving) continue;
        // Aiming begins when Rotated is first seen true. The negative start value means not seen
        // yet and keeps later steps from overwriting the time.
        if (bear()->Rotated && aimFrom < 0.0) aimFrom = time().time();
        // A state is recorded on its first step only, so a walk of a hundred steps gives one entry
        // and its time is when the walk was first seen.
        if (seen.empty() || now != seen.back().state) seen.push_back({now, time().time()});
    }
    ASSERT_EQ(seen.size(), 4u);
    const std::vector<BearStates> cycle{BearStates::Moving, BearStates::RotateToPlayer,
                                        BearStates::Attacking, BearStates::RotateToDestination};
    for (std::size_t i = 0; i < cycle.size(); ++i) EXPECT_EQ(seen[i].state, cycle[i]) << i;
    ASSERT_GT(aimFrom, 0.0);
    EXPECT_NEAR(seen[2].at - aimFrom, 4.0, 0.1) << "aims four seconds before the throw";
    // The ball lands on the unicorn or the ground within a second or two; four more to go on.
    EXPECT_GT(seen[3].at - seen[2].at, 4.5);
    // With the four-second wait taken off, the two limits leave the ball between 0.5 and 3.5
    // seconds in the air.
    EXPECT_LT(seen[3].at - seen[2].at, 7.5);
}

// For each thrower and touched tag, the table says how much energy goes, whether the shot goes,
// and whether the bear counts a hit. A bear's ball costs a bit even after the bear is dead, while
// a unicorn's shot at a dead bear disappears without a hit.
TEST_F(BearFightTest, EachProjectileFollowsTheContactTable) {
    startFight();
    struct Case {
        Fire thrower;
        const char* tag;
        bool bearDead;
        int bitsTaken;
        bool removed;
        bool bearHit;
    };
    // The rows with a dead bear have to stay last: the state is set once and not taken back, so a
    // living-bear row after them would run against a dead one.
    const Case cases[] = {
        {Fire::Boss, "Ground", false, 0, true, false},
        {Fire::Boss, "Wall", false, 0, true, false},
        {Fire::Boss, "surface", false, 0, true, false},
        {Fire::Boss, "Fire", false, 0, true, false},
        {Fire::Boss, "Player", false, 1, true, false},
        {Fire::Boss, "Bear", false, 0, true, false},
        {Fire::Boss, "Tree", false, 0, false, false},
        {Fire::player, "Ground", false, 0, true, false},
        {Fire::player, "Fire", false, 0, false, false},
        {Fire::player, "Player", false, 0, true, false},
        {Fire::player, "Bear", false, 0, true, true},
        {Fire::player, "Tree", false, 0, false, false},
        {Fire::player, "Bear", true, 0, true, false},
        {Fire::Boss, "Player", true, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) +
                     (c.thrower == Fire::Boss ? " by the bear" : " by the unicorn") +
                     (c.bearDead ? ", bear asleep" : ""));
        if (c.bearDead && !bear()->dead()) bear()->state = BearStates::Dead;
        // Energy and hits are read just before the contact and compared as differences, so what
        // earlier rows took doesn't matter.
        const int bits = energyBits();
        const int hits = bear()->BearHitCount;
        const Contact contact = touch(c.thrower, c.tag);
        EXPECT_EQ(bits - energyBits(), c.bitsTaken);
        // A shot may be gone already or merely marked for destruction; both count as removed.
        EXPECT_EQ(!contact.projectile || contact.projectile->destroyPending(), c.removed);
        EXPECT_EQ(bear()->BearHitCount - hits, c.bearHit ? 1 : 0);
        if (c.bearHit) {
            EXPECT_EQ(bear()->state, BearStates::GetHit);
        }
        // Shots that outlive their contact, such as those at a tree, are cleared so they can't
        // interfere with the next row.
        if (contact.projectile) scene().destroy(*contact.projectile);
        step();
    }
}

TEST_F(BearFightTest, FiveHitsEmptyTheBarEvenWhenAStrikeCutsTheLastReactionShort) {
    startFight();
    ASSERT_EQ(bear()->TotalHits, 5);
    // The bar shows the share of hits left: after one of five it is 0.8, after four it is 0.2.
    std::vector<float> fills;
    for (int hit = 0; hit < 4; ++hit) {
        bear()->shotLanded();
        step();
        fills.push_back(bear()->BearHealthBar->fillAmount());
        // A second between hits keeps them apart, so the first four reactions aren't cut short.
        // The fifth is, on purpose.
        stepSeconds(1.0);
    }
    EXPECT_NEAR(fills[0], 0.8f, 1e-4f);
    EXPECT_NEAR(fills[3], 0.2f, 1e-4f);
    bear()->shotLanded();
    step();
    // The bear runs into the unicorn inside the fatal hit's reaction.
    bear()->triggerEnter(*hub->currentPlayer);
    stepSeconds(1.0);
    EXPECT_TRUE(bear()->dead()) << "the fifth hit puts it to sleep";
    // Without a guard the count would rise to 6, past TotalHits.
    bear()->shotLanded();
    EXPECT_EQ(bear()->BearHitCount, 5) << "hits after that change nothing";
}

TEST_F(BearFightTest, TheFruitSupplyGivesOneShotAtTheStartAndOneFruitAtATime) {
    startFight();
    EXPECT_EQ(hub->DevilFruitCollected, 1) << "a shot before any pickup";
    // A picked-up fruit can stay in the scene until its destruction is carried out, so fruits
    // already marked for it are left out of the count.
    auto fruitsOnTheField = [this] {
        int count = 0;
        for (ItemsCollector* pickup : scene().findComponents<ItemsCollector>()) {
            if (pickup->SelectItem == items::MagicalFruit && !pickup->object().destroyPending())
                ++count;
        }
        return count;
    };
    EXPECT_EQ(fruitsOnTheField(), 1);
    // The index points at the spot for the next fruit; the first fruit has used spot 0.
    EXPECT_EQ(fruits().index, 1);
    engine::SceneObject* first = fruits().fruitOnTheField();
    ASSERT_NE(first, nullptr);
    // Two touches in one moment count once.
    first->getComponent<ItemsCollector>()->triggerEnter(*hub->currentPlayer);
    // Both touches come before the next step, while the fruit object still exists. The supply must
    // rise from 1 to 2, not 3.
    first->getComponent<ItemsCollector>()->triggerEnter(*hub->currentPlayer);
    step();
    EXPECT_EQ(hub->DevilFruitCollected, 2);
    stepSeconds(0.2);
    EXPECT_EQ(fruitsOnTheField(), 1);
    // The counted pickup moved the index to 2, and five more bring it to 7, which wraps to 0
    // because there are seven spots.
    for (int more = 0; more < 5; ++more) fruits().gotFruit();
    EXPECT_EQ(fruits().index, 0) << "after the seventh spot comes the first";

    hub->DevilFruitCollected = 1;
    bear()->PlayerAttack();
    EXPECT_EQ(hub->DevilFruitCollected, 0);
    EXPECT_FALSE(hud().Shoot->activeSelf()) << "no fruit, no shot";
    // A shot without fruit must leave the supply at 0 and not take it to -1.
    bear()->PlayerAttack();
    EXPECT_EQ(hub->DevilFruitCollected, 0);
}

TEST_F(BearFightTest, ARepeatedDrawOfTheFifthPointGoesOnToTheSixth) {
    startFight();
    // The draw is random, so it is repeated often enough that drawing the current point again is
    // all but certain to happen.
    for (int tries = 0; tries < 400; ++tries) {
        // Set back in each round, because the previous one moved it. The points count from zero,
        // so 4 is the fifth and 5 the sixth and last.
        bear()->CurrentDestinationNum = 4;
        bear()->setDestination();
        ASSERT_NE(bear()->CurrentDestinationNum, 4);
        ASSERT_LE(bear()->CurrentDestinationNum, 5);
    }
}

TEST_F(BearFightTest, TheDoorOpensAndTheWalkOutWinsTheActOnce) {
    startFight();
    // The handle is copied out of the bear because the bear no longer exists when the door is
    // checked.
    const auto door = bear()->DoorHandle;
    const engine::Quat shut = door->transform().localRotation();
    // With four of five hits already counted, the next shot is the fatal one.
    bear()->BearHitCount = bear()->TotalHits - 1;
    bear()->shotLanded();
    stepSeconds(7.5);
    EXPECT_EQ(bear(), nullptr) << "the bear is gone";
    ASSERT_TRUE(door);
    // The inverse of the shut rotation times the present one is the turn made since then. It has
    // to exceed 1 radian, about 57 degrees, whatever way the door faced at first.
    EXPECT_GT(glm::angle(glm::inverse(shut) * door->transform().localRotation()), 1.f);
    // The walk out has no fixed length, so the loop steps until the act is won, for at most 1200
    // steps.
    for (int i = 0; i < 60 * 20 && !hub->actWon(); ++i) step();
    EXPECT_TRUE(hub->actWon());
    // Winning act 9 stores 10, one past the last act's index. The same value three seconds later
    // shows that the win was counted once.
    EXPECT_EQ(GameConstants::getCurrentAct(), 10);
    stepSeconds(3.0);
    EXPECT_EQ(GameConstants::getCurrentAct(), 10);
}

}  // namespace
}  // namespace starmane::testing
