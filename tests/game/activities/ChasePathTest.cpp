// The course runner on flat ground: which points it heads for, where its course ends, and what a
// cannon ball costs it.
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/activities/chase/ChaseNames.h"
#include "game/activities/chase/ChasePath.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/obstacle_run/Canon.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"
#include "platform/navigation/InstallNavigation.h"
#include "platform/physics/InstallPhysics.h"
#include "tests/support/FlatField.h"
#include "tests/support/StoreTest.h"

#include <memory>
#include <vector>

namespace starmane::testing {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Joins whole health counts and loose bits into one number, so losing a bit shows as exactly one
// less even across a count. With 5 bits per count, 2 counts and 0 bits make 10, and 1 count and 4
// bits make 9.
int energyBits() {
    return UniversalHealthManger::GetHealthCount() *
               UniversalHealthManger::MaxHealthBitsAllowedPerCount() +
           UniversalHealthManger::GetHealthBits();
}

class ChasePathTest : public StoreTest {
  protected:
    ChasePathTest() {
        // Physics and navigation go in before the field is loaded, so both are there when its
        // ground is built.
        platform::installPhysics(engine());
        platform::installNavigation(engine());
        engine().scenes().registerScene("Field", 0, buildFlatField);
        engine().scenes().loadScene("Field");
        step();
    }

    // A runner at z = -20 whose course points stand 6 m apart along +z, each with the save
    // point where it stood before.
    ChasePath& runner(int points, int savePoints = -1) {
        // The runner, points and save points all hang under this object, so destroying "Act"
        // clears a whole course before the next one is made.
        SceneObject& act = scene().createObject("Act");
        context = &act.addComponent<ActivityContext>();
        auto kind = std::make_shared<ActivityKind>();
        // The context refuses animation states that its kind doesn't declare, so the kind needs
        // the chase names before the runner plays one.
        kind->names = chase_names::declare("course");
        context->kind = kind;
        SceneObject& body = scene().createObject("Runner", &act);
        body.setTag("Player");
        body.transform().setPosition({0.f, 0.f, -20.f});
        auto& agent = body.addComponent<engine::NavMeshAgent>();
        // At 40 m/s² the runner reaches its 6 m/s in 0.15 s, so starts and stops hardly affect the
        // timings below.
        agent.acceleration = 40.f;
        auto& rigid = body.addComponent<engine::RigidBody>();
        // Kinematic, so the agent moves the body and collisions don't push it about.
        rigid.setKinematic(true);
        auto& capsule = body.addComponent<engine::CapsuleCollider>();
        capsule.radius = 0.55f;
        capsule.height = 2.1f;
        // Half the height of 2.1, which puts the bottom of the capsule at the body's origin, on
        // the ground.
        capsule.center = {0.f, 1.05f, 0.f};
        auto& path = body.addComponent<ChasePath>();
        path.agent = engine::handleTo(agent);
        path.speed = 6.f;
        // Trails one point behind the loop. Four points stand at z = -14, -8, -2 and 4, and their
        // save points at -20, -14, -8 and -2.
        Vec3 before = body.transform().position();
        for (int k = 0; k < points; ++k) {
            const Vec3 at{0.f, 0.f, -14.f + 6.f * static_cast<float>(k)};
            SceneObject& point = scene().createObject("Point" + std::to_string(k), &act);
            point.transform().setPosition(at);
            path.paths.push_back(point.handle());
            // A negative savePoints means one for each point. A smaller number leaves the last
            // points without one.
            if (k < (savePoints < 0 ? points : savePoints)) {
                SceneObject& save = scene().createObject("Save" + std::to_string(k), &act);
                save.transform().setPosition(before);
                path.SavePoints.push_back(save.handle());
            }
            before = at;
        }
        return path;
    }

    // The points the runner heads for, in order, until its course ends (or time runs out).
    std::vector<int> run(ChasePath& path, double seconds = 30.0) {
        path.RaceStart = true;
        path.ContinueRun = true;
        std::vector<int> targets;
        for (double t = 0.0; t < seconds && !path.EndGame; t += 1.0 / 60.0) {
            step();
            // The runner's i is already one past the point it is heading for, hence the - 1.
            // Frames without a target are skipped, and repeats are dropped, so each heading is
            // listed once.
            const int heading = path.target() ? path.i - 1 : -1;
            if (heading >= 0 && (targets.empty() || targets.back() != heading))
                targets.push_back(heading);
        }
        return targets;
    }

    // A ball flying at the runner from 3 m to its side.
    SceneObject& ballAt(const ChasePath& path) {
        // One metre up is about the middle of the capsule. The gap is 3 - 0.55 - 0.35 = 2.1 m,
        // which the ball crosses at 12 m/s in about 0.18 s.
        const Vec3 at = path.transform().position() + Vec3(3.f, 1.f, 0.f);
        SceneObject& ball = scene().createObject("Ball");
        ball.setTag("CanonBall");
        ball.transform().setPosition(at);
        auto& body = ball.addComponent<engine::RigidBody>();
        // Without gravity the ball flies level and keeps its height until it hits.
        body.setUseGravity(false);
        body.setContinuousCollision(true);
        ball.addComponent<engine::SphereCollider>().radius = 0.35f;
        ball.addComponent<CanonBall>();
        body.setVelocity({-12.f, 0.f, 0.f});
        return ball;
    }

    ActivityContext* context = nullptr;
};

TEST_F(ChasePathTest, ACourseTargetsItsPointsInOrderAndEndsOnceShortOfItsLast) {
    for (int points = 2; points <= 5; ++points) {
        SCOPED_TRACE(points);
        ChasePath& path = runner(points);
        std::vector<int> expected;
        // Leaves out the last index: three points give 0 and 1.
        for (int k = 0; k + 1 < points; ++k) expected.push_back(k);
        EXPECT_EQ(run(path), expected) << "the last point is never a target";
        EXPECT_TRUE(path.EndGame);
        EXPECT_TRUE(context->won()) << "the course end wins the act";
        EXPECT_FALSE(path.RaceStart);
        const float toLast =
            glm::distance(path.transform().position(), path.paths.back()->transform().position());
        // The points are 6 m apart, so stopping at the second-to-last leaves about 6 m. The bound
        // of 4 allows for stopping a little late.
        EXPECT_GT(toLast, 4.f) << "it stops at the second-to-last point";
        EXPECT_EQ(GameConstants::getConstant("ObstacleTut"), 1);
        stepSeconds(2.0);
        // With three points i ends at 3, and two more seconds must not move it.
        EXPECT_EQ(path.i, points) << "nothing advances after the end";
        scene().destroy(*scene().find("Act"));
        step();
    }
}

TEST_F(ChasePathTest, ACourseWithoutASavePointForEachPointDoesNotRun) {
    // The first course has its save point but only one point, and since the last point is never a
    // target there is nothing to run to. The second is one save point short.
    for (const auto& [points, saves] : {std::pair{1, 1}, std::pair{4, 3}}) {
        SCOPED_TRACE(points);
        ChasePath& path = runner(points, saves);
        // Three seconds at 6 m/s would carry a running runner up to 18 m, so staying put is not a
        // matter of too little time.
        run(path, 3.0);
        EXPECT_FALSE(path.EndGame);
        EXPECT_FALSE(context->won()) << "a broken course is never a free win";
        const Vec3 at = path.transform().position();
        // Adding 20 cancels the starting z of -20. Height is left out, so settling on the ground
        // doesn't count as movement.
        EXPECT_LT(glm::length(engine::Vec2(at.x, at.z + 20.f)), 0.1f) << "it stays at its start";
        scene().destroy(*scene().find("Act"));
        step();
    }
}

TEST_F(ChasePathTest, AHitCostsOneBitAndSendsTheRunnerBackUntilTheControlIsPressedAgain) {
    ChasePath& path = runner(4);
    // A cannon that would fire every 0.2 s while cannons may.
    SceneObject& cannon = scene().createObject("Canon");
    cannon.transform().setPosition({20.f, 1.f, 20.f});
    auto& gun = cannon.addComponent<Canon>();
    gun.ShootingSpot = cannon.handle();
    // Shared with the template's function, so the test reads the same count that each shot raises.
    auto made = std::make_shared<int>(0);
    gun.CanonBall = engine::Template("TestBall", [made](SceneObject& root) {
        ++*made;
        root.addComponent<engine::RigidBody>().setUseGravity(false);
        root.addComponent<engine::SphereCollider>().radius = 0.2f;
        root.addComponent<CanonBall>();
    });
    gun.startTime = 0.1f;
    gun.FireTimeInterval = 0.2f;
    // Ties the gun to this runner, whose AttackOn() tells whether cannons may fire.
    gun.runner = engine::handleTo(path);

    path.RaceStart = true;
    path.ContinueRun = true;
    // When i is 3 the runner is heading for point 2. The frame limit ends the loop if it never
    // gets there.
    for (int frame = 0; frame < 600 && path.i < 3; ++frame) step();  // past point 1
    stepSeconds(0.2);
    // ballAt aims at where the runner is now and doesn't lead it, so it needs the 0.3 s below to
    // come to rest first.
    path.ContinueRun = false;  // it stands where the ball will fly
    stepSeconds(0.3);
    const int bits = energyBits();
    ballAt(path);
    // A full second of frames for a flight of about 0.18 s.
    for (int frame = 0; frame < 60 && !path.recovering(); ++frame) step();
    ASSERT_TRUE(path.recovering()) << "the ball hit";
    // Read straight after the hit, while i still belongs to the stretch being run. Heading for
    // point 2 gives save point 2, which is where point 1 stands, at z = -8.
    const int stretch = path.i - 1;
    EXPECT_EQ(energyBits(), bits - 1);
    EXPECT_FALSE(path.RaceStart);
    EXPECT_FALSE(path.AttackOn()) << "cannons are silent while it recovers";
    // The count at the moment of the hit. It has to be the same near the end of the recovery and
    // higher once the runner is off again.
    const int shots = *made;
    EXPECT_GT(shots, 0) << "the cannon fired while the runner ran";

    stepSeconds(0.3);
    ballAt(path);  // a second ball during the recovery
    stepSeconds(0.5);
    EXPECT_EQ(energyBits(), bits - 1) << "one mishap, one cost";
    const Vec3 save = path.SavePoints[static_cast<std::size_t>(stretch)]->transform().position();
    EXPECT_LT(glm::distance(path.transform().position(), save), 0.3f)
        << "back at the save point of the stretch it was on";
    stepSeconds(0.3);
    // 1.1 s have passed since the hit was seen, and 0.2 s later the recovery must be over, so the
    // test holds its length between 1.1 and 1.3 s.
    EXPECT_TRUE(path.recovering());
    EXPECT_EQ(*made, shots) << "no cannon ball was made during the recovery";
    stepSeconds(0.2);
    EXPECT_FALSE(path.recovering());
    EXPECT_FALSE(path.ContinueRun) << "the player must press the run control again";
    // The end of the recovery alone must not set the runner moving, so a full second is watched
    // before the control is pressed.
    const Vec3 waiting = path.transform().position();
    stepSeconds(1.0);
    EXPECT_LT(glm::distance(path.transform().position(), waiting), 0.1f);
    path.ContinueRunCall();
    stepSeconds(1.0);
    // One second at 6 m/s allows nearly 6 m, so 3 m leaves time to get up to speed.
    EXPECT_GT(glm::distance(path.transform().position(), waiting), 3.f) << "it runs on";
    EXPECT_GT(*made, shots) << "and the cannons fire again";
}

}  // namespace
}  // namespace starmane::testing
