/*
 * Follows an attack from the chosen power to the damage it does, and checks how a duel moves on
 * from there. A power picks the attack, the attack plays a clip, the clip's event releases a
 * projectile after a short delay, and a hit changes health, stored bits and the health bar. The
 * fixture builds fighters with generated clips and shots that can be reported by hand. A recording
 * battle holds whose turn it is and counts what the fighters tell it, and tests without one check
 * play outside a duel. Health drops at once but the bar follows over time, so bar checks need
 * stepped seconds.
 */
#include "game/unicorn/Stats.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Graphic.h"
#include "game/state/StoreKeys.h"
#include "game/unicorn/Battle.h"
#include "game/unicorn/Projectile.h"
#include "platform/physics/InstallPhysics.h"
#include "tests/support/StoreTest.h"

#include <gtest/gtest.h>

namespace starmane::testing {
namespace {

using engine::Vec3;

// The strong band includes both its ends, 72 and 108. The values just outside, 71.9 and 108.1,
// give the small attack, and so does a negative power.
TEST(MagicAttackTest, ThePowerBandPicksTheAttackAndItsDamage) {
    struct Case {
        float power;
        MagicAttack attack;
        float damage;
    };
    const Case cases[] = {
        {0.f, MagicAttack::Small, 20.f},    {71.9f, MagicAttack::Small, 20.f},
        {72.f, MagicAttack::Strong, 40.f},  {90.f, MagicAttack::Strong, 40.f},
        {108.f, MagicAttack::Strong, 40.f}, {108.1f, MagicAttack::Small, 20.f},
        {180.f, MagicAttack::Small, 20.f},  {-5.f, MagicAttack::Small, 20.f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(attackFor(c.power), c.attack) << c.power;
        EXPECT_FLOAT_EQ(magicDamage(attackFor(c.power)), c.damage) << c.power;
    }
}

// The turn keeper as the fighters see it, recording what they tell it.
class RecordingBattle : public Battle {
  public:
    // Registers this battle as the current one, replacing any earlier one, so a test that builds
    // several in turn always talks to the newest.
    void created() override { instance.replace(*this); }
    void PlayerHit() override { ++playerHits; }
    void NextMove() override { ++nextMoves; }
    void EndBattle() override { ++ends; }
    // Returns a fixed power in place of a moving gauge, so a test knows which attack to expect.
    float callstop() override { return power; }
    int playerHits = 0, nextMoves = 0, ends = 0;
    float power = 90.f;
};

// The attack clips: the magic leaves half-way through a one-second clip.
std::shared_ptr<engine::AnimatorController> fighterClips() {
    auto clips = std::make_shared<engine::AnimatorController>();
    clips->addState("Idle");
    for (const auto& [state, event] :
         {std::pair{"HeavyAttack", "BigMagic"}, {"SmallAttack", "SmallMagic"}}) {
        auto& attack = clips->addState(state);
        // With a length of 1 s the event at 0.5 comes half a second into the clip, and without
        // looping it comes once per attack.
        attack.length = 1.f;
        attack.loop = false;
        attack.event(0.5f, event);
    }
    // These states have no events. They exist so that the hit and lose animations have something
    // to play.
    for (const char* state : {"Hit", "Lose", "Lie_Down"}) clips->addState(state);
    return clips;
}

class StatsTest : public StoreTest {
  protected:
    StatsTest() {
        platform::installPhysics(engine());
        // The store is filled before any fighter exists, so each test starts from a known four
        // bits and a hit can be seen as three.
        store().setInt(keys::HealthFirstTime.name, 1);
        store().setInt(keys::UnicornHealth.name, 3);
        store().setInt(keys::UnicornHealthBits.name, 4);
    }

    Stats& fighter(const std::string& tag, const Vec3& at = Vec3(0.f)) {
        auto& object = scene().createObject(tag == "Player" ? "Unicorn" : "Opponent");
        object.setTag(tag);
        object.transform().setPosition(at);
        // The animator gets its clips before Stats is added, so Stats finds them ready. Each
        // fighter has its own controller and its own bar.
        object.addComponent<engine::Animator>().controller = fighterClips();
        auto& stats = object.addComponent<Stats>();
        auto& bar = scene().createObject(object.name() + " Bar").addComponent<engine::ui::Image>();
        stats.Health = engine::handleTo(bar);
        return stats;
    }

    static engine::Template shotTemplate() {
        return engine::Template("Magic", [](engine::SceneObject& root) {
            // The tag marks the object as something that hurts. With gravity off the shot keeps
            // its height.
            root.setTag("DamageProjectile");
            root.addComponent<engine::SphereCollider>().radius = 0.2f;
            root.addComponent<engine::RigidBody>().setUseGravity(false);
            root.addComponent<Projectile>();
        });
    }

    Projectile& shotAt(const Vec3& at, engine::SceneObject* shooter = nullptr) {
        engine::SceneObject& made =
            scene().instantiate(shotTemplate(), at, engine::identityRotation());
        auto* projectile = made.getComponent<Projectile>();
        projectile->damage = 20.f;
        // Without a shooter the shot belongs to nobody, so it can hurt whichever fighter it is
        // reported to.
        if (shooter) projectile->shooter = shooter->handle();
        return *projectile;
    }

    RecordingBattle& duel(bool enemyTurn) {
        auto& battle = scene().createObject("Battle").addComponent<RecordingBattle>();
        // The flag is true while the unicorn's shot is landing on the enemy, and false while the
        // enemy's shot is landing on the unicorn.
        battle.enemyTurn = enemyTurn;
        return battle;
    }

    // The default of -99 sets a missing key apart from bits that have really run out.
    int bits() { return store().getInt(keys::UnicornHealthBits.name, -99); }
    static std::vector<Projectile*> shots(engine::Scene& scene) {
        return scene.findComponents<Projectile>();
    }
};

TEST_F(StatsTest, AttacksLeaveAtTheirPointInTheClip) {
    Stats& unicorn = fighter("Player");
    auto& spot = scene().createObject("MagicSpot", &unicorn.object());
    spot.transform().setLocalPosition({0.f, 1.f, 1.f});
    unicorn.magicSpot = spot.handle();
    step();
    unicorn.Attack(90.f);
    EXPECT_EQ(unicorn.object().getComponent<engine::Animator>()->currentState(), "HeavyAttack");
    // The clip's event comes at 0.5 s and the shot 0.2 s later, at 0.7 s. The checks at 0.6 s and
    // 0.8 s lie on either side of that.
    stepSeconds(0.6);
    EXPECT_TRUE(shots(scene()).empty()) << "not at once, nor at the clip's point";
    stepSeconds(0.2);
    const auto flying = shots(scene());
    ASSERT_EQ(flying.size(), 1u) << "0.2 s after the clip's event";
    EXPECT_FLOAT_EQ(flying[0]->damage, 40.f);
    EXPECT_TRUE(flying[0]->firedBy(unicorn.object()));
    const Vec3 launched = flying[0]->transform().position();
    stepSeconds(0.2);
    // More than 0.5 m in 0.2 s shows that the shot is really moving at over 2.5 m/s.
    EXPECT_GT(flying[0]->transform().position().z, launched.z + 0.5f) << "pushed along the spot";
}

TEST_F(StatsTest, AShotFliesIntoTheOpponentAndPassesItsShooterBy) {
    Stats& unicorn = fighter("Player");
    Stats& opponent = fighter("Enemy", {0.f, 0.f, 8.f});
    // Both fighters get real colliders, because here physics has to report the hit and the test
    // does not.
    for (Stats* body : {&unicorn, &opponent}) {
        auto& capsule = body->object().addComponent<engine::CapsuleCollider>();
        capsule.center = {0.f, 1.f, 0.f};
        capsule.radius = 0.8f;
    }
    // The magic leaves from inside the unicorn's own body.
    auto& spot = scene().createObject("MagicSpot", &unicorn.object());
    spot.transform().setLocalPosition({0.f, 1.f, 0.3f});
    unicorn.magicSpot = spot.handle();
    step();
    unicorn.Attack(90.f);
    // The launch uses up about 0.7 s, leaving 1.3 s to cross 8 m. The strong attack takes 40, so
    // the opponent is left with 60.
    stepSeconds(2.0);
    EXPECT_FLOAT_EQ(opponent.currentHealth, 60.f);
    EXPECT_FLOAT_EQ(unicorn.currentHealth, 100.f);
    EXPECT_TRUE(shots(scene()).empty()) << "the shot is gone once it landed";
    EXPECT_NE(scene().find("MagicSparks(Clone)"), nullptr) << "and burst into sparks";
}

TEST_F(StatsTest, AFighterWithoutAttackClipsStillFiresAfterTheDelay) {
    Stats& opponent = fighter("Enemy");
    // A missing clip has no event to wait for, so the delay counts from the attack itself: nothing
    // at 0.1 s, one shot by 0.3 s.
    opponent.smallattack = "NoSuchClip";
    step();
    opponent.Attack(10.f);
    stepSeconds(0.1);
    EXPECT_TRUE(shots(scene()).empty());
    stepSeconds(0.2);
    ASSERT_EQ(shots(scene()).size(), 1u);
    EXPECT_FLOAT_EQ(shots(scene())[0]->damage, 20.f);
}

TEST_F(StatsTest, AShotNeverHurtsItsOwnShooter) {
    Stats& unicorn = fighter("Player");
    step();
    // The shot is reported both as a collision and as a trigger, and neither may cost health or a
    // bit, or use up the shot.
    Projectile& own = shotAt({0.f, 0.f, 0.f}, &unicorn.object());
    unicorn.collisionEnter(own.object());
    unicorn.triggerEnter(own.object());
    EXPECT_FLOAT_EQ(unicorn.currentHealth, 100.f);
    EXPECT_FALSE(own.object().destroyPending());
    EXPECT_EQ(bits(), 4);
}

TEST_F(StatsTest, OutsideADuelAHitCostsABitAndTheBarFollowsTheHealth) {
    Stats& unicorn = fighter("Player");
    step();
    Projectile& shot = shotAt({0.f, 0.f, 5.f});
    shot.damage = 30.f;
    // The first contact marks the shot for destruction, but it still exists until a later step, so
    // the second contact has to be turned away explicitly.
    unicorn.collisionEnter(shot.object());
    unicorn.triggerEnter(shot.object());  // the same shot reported twice lands once
    EXPECT_FLOAT_EQ(unicorn.currentHealth, 70.f);
    EXPECT_EQ(bits(), 3);
    EXPECT_TRUE(shot.object().destroyPending());
    stepSeconds(1.0);
    // Health is 70 as soon as the shot lands, while the bar needs part of this second to reach
    // 0.7.
    EXPECT_NEAR(unicorn.Health->fillAmount(), 0.7f, 1e-4f);
}

TEST_F(StatsTest, AHitDuringAndOutsideTheUnicornsTurn) {
    struct Case {
        const char* what;
        bool enemyTurn;
        int bitsLeft;
        float fill;
        int nextMovesAtOnce;
    };
    // A 20 damage shot takes the opponent's bar to 0.8 and the next move waits for it. A hit on
    // the unicorn costs a bit instead, leaves the bar full and passes the turn on immediately.
    const Case cases[] = {
        // The unicorn's shot lands on the opponent: no bit, the bar drops, then the next move.
        {"during the unicorn's attack", true, 4, 0.8f, 0},
        // The opponent's shot lands on the unicorn: a bit, the bar stays, the next move at once.
        {"during the opponent's attack", false, 3, 1.f, 1},
    };
    for (const Case& c : cases) {
        scene().unloadAllExceptKept();
        // The bits are set again so that each case starts from four, whatever the one before has
        // spent.
        store().setInt(keys::UnicornHealthBits.name, 4);
        RecordingBattle& battle = duel(c.enemyTurn);
        Stats& hitOne = fighter(c.enemyTurn ? "Enemy" : "Player");
        step();
        hitOne.collisionEnter(shotAt({0.f, 0.f, 3.f}).object());
        EXPECT_EQ(bits(), c.bitsLeft) << c.what;
        EXPECT_EQ(battle.nextMoves, c.nextMovesAtOnce) << c.what;
        EXPECT_EQ(battle.playerHits, c.enemyTurn ? 0 : 1) << c.what;
        stepSeconds(1.5);
        EXPECT_NEAR(hitOne.Health->fillAmount(), c.fill, 1e-4f) << c.what;
        // After the wait both cases must stand at one next move, so the immediate call and the
        // delayed one may not both happen.
        EXPECT_EQ(battle.nextMoves, 1) << c.what << ": one next move in all";
        EXPECT_EQ(battle.ends, 0) << c.what;
    }
}

TEST_F(StatsTest, TheLoseAnimationFollowsTheHealthAndTheDuelEndsWhenTheBarIsEmpty) {
    RecordingBattle& battle = duel(false);
    Stats& unicorn = fighter("Player");
    step();
    // This leaves about 0.04 health, low enough for the lose animation but not an empty bar, so
    // the battle must not end.
    unicorn.GetHit(99.96f);
    stepSeconds(1.1);
    EXPECT_TRUE(unicorn.losing());
    EXPECT_EQ(unicorn.object().getComponent<engine::Animator>()->currentState(), "Lose");
    stepSeconds(2.0);
    EXPECT_EQ(battle.ends, 0) << "the bar still shows fill";

    // The turn is switched so that hits on the enemy drain its bar, which is what ends the duel.
    battle.enemyTurn = true;
    Stats& opponent = fighter("Enemy");
    step();
    opponent.GetHit(100.f);
    // This hit arrives when the health is already used up. It must neither push the bar below 0
    // nor end the battle a second time.
    opponent.GetHit(10.f);
    stepSeconds(3.0);
    EXPECT_FLOAT_EQ(opponent.Health->fillAmount(), 0.f);
    EXPECT_EQ(battle.ends, 1) << "once, however many hits emptied it";
}

TEST_F(StatsTest, TheKickButtonStopsTheSpeedBarAndAttacksWithItsValue) {
    RecordingBattle& battle = duel(false);
    auto& gauge = scene().createObject("Gauge");
    auto& kick = scene().createObject("Kick");
    battle.speedometer = gauge.handle();
    battle.kickButton = kick.handle();
    // A power of 30 lies below the strong band, so the clip has to be SmallAttack. Leaving the
    // default of 90 would give HeavyAttack.
    battle.power = 30.f;
    Stats& unicorn = fighter("Player");
    step();
    // One press takes the power from the battle, hides the gauge and the button so it cannot be
    // pressed again, and starts the attack.
    unicorn.StartAttack();
    EXPECT_FLOAT_EQ(unicorn.attackPower, 30.f);
    EXPECT_FALSE(gauge.activeSelf());
    EXPECT_FALSE(kick.activeSelf());
    EXPECT_EQ(unicorn.object().getComponent<engine::Animator>()->currentState(), "SmallAttack");
}

}  // namespace
}  // namespace starmane::testing
