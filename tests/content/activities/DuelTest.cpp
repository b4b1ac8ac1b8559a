// The duels as they are played: the unicorn walks into the fight, stops the swinging gauge on
// its turns and the opponent answers on its own, until the opponent's bar is empty.
#include "engine/core/Scene.h"
#include "engine/ui/Tap.h"
#include "game/activities/duel/EnemyMethods.h"
#include "game/activities/duel/StartFight.h"
#include "game/activities/duel/TurnBattle.h"
#include "game/activities/gauge/Speedometer.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"
#include "game/unicorn/Stats.h"
#include "tests/support/GamePlayTest.h"

#include <vector>

namespace starmane::testing {
namespace {

// Fixture that loads an act, starts its duel and plays the unicorn's side. Every helper goes
// through hub, which stays null until startDuel has run, so startDuel comes first in a test that
// uses them. The battle is looked up afresh on each call instead of being kept.
class DuelTest : public GamePlayTest {
  protected:
    // The assertions here end only this helper, not the calling test, because a fatal assertion
    // returns from the function it stands in.
    void startDuel(int episode, int act) {
        store().setInt("CurrentTut", 3);
        hub = &loadAct(episode, act);
        hub->ActStart();
        stepSeconds(0.5);
        ASSERT_NE(StartFight::instance.get(), nullptr);
        // Placing the unicorn on the StartFight object stands in for the walk. The steps that
        // follow give the scene time to notice it, and the battle must have started by then.
        hub->currentPlayer->transform().setPosition(
            StartFight::instance.get()->transform().position());
        stepSeconds(0.2);
        ASSERT_NE(battle(), nullptr);
        ASSERT_TRUE(battle()->battleStarted());
    }
    // Null while the hub has no current act. enemy() dereferences the result unchecked, so it
    // needs a running duel.
    TurnBattle* battle() const {
        return hub->CurrentAct ? hub->CurrentAct->getComponentInChildren<TurnBattle>() : nullptr;
    }
    HUDScript& hud() const { return *hub->HUD; }
    Stats& unicorn() const { return *hub->currentPlayer->getComponent<Stats>(); }
    Stats& enemy() const { return *battle()->Enemy->object().getComponent<Stats>(); }
    bool buttonShown() const { return hud().speedometerButton->activeInHierarchy(); }
    // Folds count and bits into one number, so a loss that crosses a count is still a plain
    // difference. If a count held 4 bits, going from 3 counts and 0 bits to 2 counts and 3 bits
    // would be 12 to 11, one bit spent.
    static int energyBits() {
        return UniversalHealthManger::GetHealthCount() *
                   UniversalHealthManger::MaxHealthBitsAllowedPerCount() +
               UniversalHealthManger::GetHealthBits();
    }

    // One turn of the unicorn: the kick when the needle stands in the big magic's band.
    bool attackAtBest() {
        // The angle is read after the step and the tap follows before the next one, so the kick
        // lands on the angle just checked. Without a chance in 600 steps, the result is false.
        for (int i = 0; i < 600; ++i) {
            step();
            const float angle = hud().speedometer->getComponent<Speedometer>()->GetSpeedRotation();
            if (buttonShown() && angle >= 85.f && angle <= 100.f)
                return engine::ui::tapObject(*hud().speedometerButton).ok;
        }
        return false;
    }

    struct Turns {
        int unicornTurns = 0;
        int enemyHits = 0;
        int bitsSpent = 0;
    };
    // Plays the duel to its end, noting each turn and who was hit with whose turn set.
    Turns playToTheEnd() {
        // Stops at the win, after 40 * 60 steps, or when a shown button could not be used in time.
        // The caller has to check how the duel ended.
        Turns turns;
        float unicornHealth = unicorn().currentHealth;
        const int bits = energyBits();
        for (int i = 0; i < 40 * 60 && !hub->actWon(); ++i) {
            if (buttonShown() && !battle()->battleEnded()) {
                if (!attackAtBest()) break;
                ++turns.unicornTurns;
            }
            step();
            // Health is compared with the lowest value seen so far. Damage taken during the steps
            // inside attackAtBest is therefore caught at the next comparison, though several hits
            // within that wait would count as one.
            if (unicorn().currentHealth < unicornHealth) {
                unicornHealth = unicorn().currentHealth;
                ++turns.enemyHits;
            }
        }
        turns.bitsSpent = bits - energyBits();
        return turns;
    }

    GameManagerScript* hub = nullptr;
};

TEST_F(DuelTest, TheFightersTakeTurnsUntilTheRivalsBarEmptiesIntoTheWin) {
    startDuel(0, 1);
    EXPECT_FALSE(battle()->enemyTurn);
    stepSeconds(3.6);
    EXPECT_TRUE(buttonShown()) << "the first turn is the unicorn's";
    EXPECT_TRUE(battle()->enemyTurn) << "its attack resolves with the enemy's turn next";
    const Turns turns = playToTheEnd();
    ASSERT_TRUE(hub->actWon());
    // 80 health falls to two big magics; the rival answers the first.
    EXPECT_EQ(turns.unicornTurns, 2);
    EXPECT_EQ(turns.enemyHits, 1);
    EXPECT_EQ(turns.bitsSpent, turns.enemyHits) << "a bit only for the rival's magic";
    EXPECT_EQ(GameConstants::getCurrentAct(), 2);
}

TEST_F(DuelTest, AOneShotFromAFullBarStillEndsTheDuelOnce) {
    startDuel(0, 1);
    // A drop from full to empty takes longer than the one-second check after the hit.
    enemy().maxHealth = enemy().currentHealth = 40.f;
    // Runs up to the unicorn's first turn, as the other duels do, so that the button can appear.
    stepSeconds(3.6);
    ASSERT_TRUE(attackAtBest());
    stepSeconds(6.0);
    EXPECT_TRUE(hub->actWon());
    EXPECT_TRUE(battle()->battleEnded());
    // Ending a finished battle again must not advance the act a second time, so the current act
    // has to stay at 2 after the wait.
    battle()->EndBattle();
    stepSeconds(4.0);
    EXPECT_EQ(GameConstants::getCurrentAct(), 2) << "won once, not twice";
}

TEST_F(DuelTest, TheSnakeKnocksTheUnicornBackAndTheDuelEndsThroughItsDoor) {
    startDuel(1, 9);
    stepSeconds(3.6);
    EXPECT_TRUE(buttonShown()) << "offered once at the start";
    ASSERT_TRUE(attackAtBest());
    // The snake answers; its hit knocks the unicorn back, and the button waits for the walk.
    bool knockedBack = false;
    bool offeredBeforeWalkBack = false;
    for (int i = 0; i < 10 * 60; ++i) {
        step();
        // Latched, because the flag holds only while the unicorn is being moved and would be lost
        // by the time the loop ends.
        knockedBack = knockedBack || battle()->ChangePositiontohit;
        if (buttonShown() && (battle()->ChangePositiontohit || battle()->ChangePositiontoFight))
            offeredBeforeWalkBack = true;
        if (knockedBack && buttonShown()) break;
    }
    EXPECT_TRUE(knockedBack);
    EXPECT_FALSE(offeredBeforeWalkBack);
    EXPECT_TRUE(buttonShown()) << "offered again at the end of the walk back";
    // Taken before the rest of the duel is played, as the reference for how far the door has
    // turned.
    const engine::Quat doorShut = battle()->DoorHandle->transform().localRotation();
    playToTheEnd();
    ASSERT_TRUE(battle()->battleEnded());
    stepSeconds(7.0);
    EXPECT_FALSE(battle()->Enemy) << "the snake is gone";
    // The inverse of the shut rotation times the present one is the turn between them. glm gives
    // its angle in radians, so more than 1 means over 57 degrees.
    EXPECT_GT(
        glm::angle(glm::inverse(doorShut) * battle()->DoorHandle->transform().localRotation()), 1.f)
        << "its door stands open";
    // A handle, not a reference, because the duel must be checked for existence again after four
    // more seconds of play.
    const auto duel = engine::handleTo(*battle());
    const auto walker = hub->currentPlayer;
    stepSeconds(4.0);
    ASSERT_TRUE(duel && walker);
    // Measured in the duel's own space, so the limit on z does not depend on where the duel stands
    // in the world.
    EXPECT_GT(duel->transform().inverseTransformPoint(walker->transform().position()).z, 11.f)
        << "the unicorn walks out through it";
    EXPECT_EQ(GameConstants::getCurrentAct(), 10);
}

TEST_F(DuelTest, TheRivalsRangeDecidesItsMagic) {
    struct Case {
        int lower, upper;
        MagicAttack always;
    };
    // The ranges meet at the edges of the strong band. Lower is included and upper is not, so {20,
    // 72} draws at most 71, still small, while {72, 109} starts at 72, already strong, and ends at
    // 108. From 110 the magic is small again.
    for (const Case& c : {Case{72, 109, MagicAttack::Strong}, Case{110, 170, MagicAttack::Small},
                          Case{20, 72, MagicAttack::Small}}) {
        auto& enemyMethods = scene().createObject("Enemy").addComponent<EnemyMethods>();
        enemyMethods.LowerRange = c.lower;
        enemyMethods.UpperRange = c.upper;
        for (int draw = 0; draw < 200; ++draw) {
            const int power = enemyMethods.drawPower();
            ASSERT_GE(power, c.lower);
            ASSERT_LT(power, c.upper);
            ASSERT_EQ(attackFor(static_cast<float>(power)), c.always) << power;
        }
    }
}

}  // namespace
}  // namespace starmane::testing
