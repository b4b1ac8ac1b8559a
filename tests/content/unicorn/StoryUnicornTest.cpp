/*
 * Drives the built story unicorn through simulated frames and checks its jumps, collisions,
 * camera, animation states and attack operations, along with where its parts sit. The fixture puts
 * physics and a ground box in the scene before it spawns the unicorn, then lets it settle, so each
 * of its tests starts from a standing character. Tests act by setting fields on the character or
 * by playing animator states, step the engine, and read back the transform or the current state. A
 * second, emptier fixture checks the bare model, with an animator added straight to its root.
 */
#include "content/unicorn/UnicornMoves.h"
#include "content/unicorn/UnicornTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Operations.h"
#include "engine/character/ThirdPersonCharacter.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/models/Unicorn.h"
#include "game/activities/collect/CollectNames.h"
#include "game/menus/CharaterCustomization.h"
#include "game/unicorn/StoryUnicorn.h"
#include "game/unicorn/vThirdPersonCamera2.h"
#include "platform/physics/InstallPhysics.h"
#include "tests/support/SceneTest.h"

#include <set>
#include <string>

namespace states = starmane::content::unicorn_state;
using starmane::StoryUnicorn;

namespace {

constexpr int kUnicornLayer = 8;

// Owns the shared starting point: one unicorn, grounded and idle, with its character and animator
// looked up once. The pointers are borrowed from the scene, so they hold only while the player
// object lives.
class StoryUnicornTest : public starmane::testing::SceneTest {
  protected:
    StoryUnicornTest() {
        platform::installPhysics(engine());
        engine::SceneObject& ground = scene().createObject("Ground");
        // The box is 1 thick, so a centre at -0.5 puts its top face exactly at y = 0.
        ground.transform().setPosition({0.f, -0.5f, 0.f});
        ground.addComponent<engine::BoxCollider>().size = {200.f, 1.f, 200.f};
        const engine::Template unicorn("Unicorn", [](engine::SceneObject& root) {
            starmane::content::buildStoryUnicorn(root, kUnicornLayer);
        });
        // Spawned 0.05 above the ground's top face, so it starts clear of the box and has to drop
        // the last bit.
        player = &scene().instantiate(unicorn, {0.f, 0.05f, 0.f}, engine::identityRotation());
        character = player->getComponent<engine::ThirdPersonCharacter>();
        animator = player->getComponent<engine::Animator>();
        // With input reading off, the moveInput a test sets is what steers the character, and no
        // device state can overwrite it.
        character->readInput = false;
        stepSeconds(0.5);  // settle on the ground
    }

    // Height of the player's origin above world zero; the tests compare it with a reading taken
    // before the jump rather than with 0.
    float height() const { return player->transform().position().y; }
    const std::string& state() const { return animator->currentState(); }

    engine::SceneObject* player = nullptr;
    engine::ThirdPersonCharacter* character = nullptr;
    engine::Animator* animator = nullptr;
};

// The three heights run on the same unicorn, so every pass after the first also depends on the
// previous landing having left it ready to jump again.
TEST_F(StoryUnicornTest, TheTrampolineJumpReachesTheSetHeightOnceAndLands) {
    ASSERT_TRUE(character->isGrounded());
    auto& unicorn = *player->getComponent<StoryUnicorn>();
    for (const float jumpHeight : {1.f, 1.8f, 3.f}) {
        character->jumpHeight = jumpHeight;
        // Measured anew for each pass, because the resting height is wherever the last landing
        // left the unicorn.
        const float ground = height();
        unicorn.JumpOnTrampoline();
        float highest = ground;
        bool askedAgain = false;
        // 180 frames are 3 seconds at 60 frames a second, which must cover the rise and the fall
        // of the highest jump, as the landing is checked right after the loop.
        for (int i = 0; i < 180; ++i) {
            step();
            // The peak is sampled once a frame, so the true top may fall between two samples; the
            // 0.1 tolerance below leaves room for that.
            highest = std::max(highest, height());
            // Pressing again in the air does not jump again.
            if (!askedAgain && height() > ground + 0.5f) {
                // The 0.5 threshold lies below the smallest jump of 1, so this second request is
                // made in each pass that jumps properly. If it did start another jump, the peak
                // would overshoot jumpHeight and fail the check.
                unicorn.JumpOnTrampoline();
                askedAgain = true;
            }
        }
        EXPECT_NEAR(highest - ground, jumpHeight, 0.1f) << jumpHeight;
        EXPECT_TRUE(character->isGrounded()) << jumpHeight;
        EXPECT_NEAR(height(), ground, 0.05f) << jumpHeight;
    }
}

// A jump request must be dropped while inputEnabled is false. Half a second is long enough for an
// accepted jump to show up as a change in height.
TEST_F(StoryUnicornTest, NoJumpWhileTheControlsAreTaken) {
    character->inputEnabled = false;
    const float ground = height();
    player->getComponent<StoryUnicorn>()->JumpOnTrampoline();
    stepSeconds(0.5);
    EXPECT_NEAR(height(), ground, 0.01f);
}

TEST_F(StoryUnicornTest, RunningOrJumpingIntoAWallNeverPassesThroughIt) {
    engine::SceneObject& wall = scene().createObject("Wall");
    wall.transform().setPosition({0.f, 2.f, 6.f});
    wall.addComponent<engine::BoxCollider>().size = {20.f, 4.f, 0.2f};
    // The wall is 0.2 thick and centred at z = 6, so the side facing the unicorn is at 5.9.
    const float face = 6.f - 0.1f;
    // At 40 units a second one frame covers about 0.67, more than three times the wall's
    // thickness, so a check of the end position alone could step right over it. At 6 a frame
    // covers only 0.1.
    for (const float speed : {6.f, 40.f}) {
        player->transform().setPosition({0.f, 0.05f, 0.f});
        character->runningSpeed = speed;
        character->moveInput = {0.f, 1.f};
        for (int i = 0; i < 240; ++i) {
            // Jumping half a second in adds upward motion to the push against the wall, which is 4
            // high and so cannot simply be cleared by a low hop.
            if (i == 30) player->getComponent<StoryUnicorn>()->JumpOnTrampoline();
            step();
            ASSERT_LT(player->transform().position().z, face) << speed << " at frame " << i;
        }
        // Without this lower bound a unicorn that never moved would pass the loop above.
        EXPECT_GT(player->transform().position().z, face - 1.f) << "ran up to it";
        // Input is released and half a second passes before the next speed, so the reset position
        // is not followed by leftover motion from this run.
        character->moveInput = {0.f, 0.f};
        stepSeconds(0.5);
    }
}

// One layer has to act in two ways: solid for the camera's sight line, absent for the character's
// movement. Both halves use the same kind of sphere so that only the layer explains the result.
TEST_F(StoryUnicornTest, CameraObstaclesStopTheCameraWhileTheUnicornWalksThroughThem) {
    auto obstacle = [this](const engine::Vec3& at, float radius) {
        engine::SceneObject& crown = scene().createObject("Crown");
        crown.setLayer(starmane::content::kCameraObstacleLayer);
        crown.transform().setPosition(at);
        crown.addComponent<engine::SphereCollider>().radius = radius;
    };
    // With radius 1.5 this sphere spans z from -4.5 to -1.5 and y from 1.5 to 4.5, behind the
    // unicorn standing near the origin.
    obstacle({0.f, 3.f, -3.f}, 1.5f);  // a crown over the camera's way back
    auto& camera =
        starmane::content::buildFollowCamera(scene().createObject("Follow Camera"), kUnicornLayer);
    // Look input is off so the camera stays behind the unicorn, where the crown is.
    camera.readLookInput = false;
    camera.SetMainTarget(player);
    stepSeconds(0.5);
    EXPECT_LT(camera.distance, 2.f) << "pulled in front of the crown";

    // This sphere fills z from 3 to 5 and reaches down to y = 0, straight across the unicorn's
    // path. Ending beyond z = 6 therefore means it went through.
    obstacle({0.f, 1.f, 4.f}, 1.f);  // one low enough to walk into
    character->moveInput = {0.f, 1.f};
    stepSeconds(2.f);
    EXPECT_GT(player->transform().position().z, 6.f) << "walked through it";
}

TEST_F(StoryUnicornTest, TheAnimatorFollowsTheGaitsAndTheJump) {
    EXPECT_EQ(state(), states::Idle);
    struct Case {
        float input;
        std::string_view gait;
    };
    // Walk appears twice so that it is entered both from standing and by slowing down from a run;
    // the order of the cases matters, since each starts in the state the last one left.
    for (const Case& c : {Case{0.25f, states::Walk}, Case{1.f, states::Run},
                          Case{0.25f, states::Walk}, Case{0.f, states::Idle}}) {
        character->moveInput = {0.f, c.input};
        stepSeconds(1.0);
        EXPECT_EQ(state(), c.gait) << c.input;
    }
    player->getComponent<StoryUnicorn>()->JumpOnTrampoline();
    // Short enough that the unicorn is still in the air when the state and the IsGrounded flag are
    // read.
    stepSeconds(0.2);
    EXPECT_EQ(state(), states::Jump);
    EXPECT_FALSE(animator->getBool("IsGrounded"));
    stepSeconds(2.0);
    EXPECT_EQ(state(), states::Idle) << "lands back in idle";
    EXPECT_TRUE(animator->getBool("IsGrounded"));
}

TEST_F(StoryUnicornTest, NamedStatesPlayAndSettleBackIntoIdle) {
    struct Case {
        std::string_view state;
        // An upper bound that has to cover the clip and the way back to idle, not the exact length
        // of the clip.
        double settles;  // seconds until it has gone back to idle
    };
    for (const Case& c :
         {Case{states::Celebrate, 5.0}, Case{states::Hit, 1.5}, Case{states::Jump, 1.0},
          Case{states::StatsHit, 1.5}, Case{states::Win, 3.5}, Case{states::SmallAttack, 1.5},
          Case{states::HeavyAttack, 2.0}}) {
        animator->play(c.state);
        step();
        EXPECT_EQ(state(), c.state);
        stepSeconds(c.settles);
        EXPECT_EQ(state(), states::Idle) << c.state;
    }
    // Unlike the states above, these two do not end by themselves: three seconds change nothing,
    // and only movement input leads out of them.
    for (std::string_view held : {states::Eat, states::LieDown}) {
        animator->play(held);
        stepSeconds(3.0);
        EXPECT_EQ(state(), held) << "stays until the unicorn moves";
        character->moveInput = {0.f, 0.3f};
        stepSeconds(1.0);
        EXPECT_EQ(state(), states::Walk) << held;
        // Returns to rest, so that the next held state is not cut short at once by input that is
        // still set.
        character->moveInput = {0.f, 0.f};
        stepSeconds(1.0);
    }
}

// Counts the operations the attack clips call.
class MagicCounter : public engine::Component, public engine::OperationReceiver {
  public:
    int small = 0;
    int big = 0;
    void created() override {
        // The operation is found by its name, so this text must match the one in the attack clips;
        // otherwise the counter would stay at 0.
        bindOperation("SmallMagic", [this] { ++small; });
        bindOperation("BigMagic", [this] { ++big; });
    }
};

TEST_F(StoryUnicornTest, TheAttackClipsReleaseTheirMagicPartWayThrough) {
    auto& magic = player->addComponent<MagicCounter>();
    struct Case {
        std::string_view state;
        // A pointer to member lets one loop read a different counter for each attack, as
        // magic.*c.count.
        int MagicCounter::*count;
        double before, after;  // seconds into the clip
    };
    // Each pair brackets the release: the small attack must fire between 0.3 and 0.5 seconds, the
    // heavy one between 0.7 and 0.9.
    for (const Case& c : {Case{states::SmallAttack, &MagicCounter::small, 0.3, 0.5},
                          Case{states::HeavyAttack, &MagicCounter::big, 0.7, 0.9}}) {
        animator->play(c.state);
        stepSeconds(c.before);
        EXPECT_EQ(magic.*c.count, 0) << c.state << " has not released it yet";
        // Only the difference is stepped, since the clip has already run for c.before seconds: 0.5
        // - 0.3 gives 0.2 more.
        stepSeconds(c.after - c.before);
        EXPECT_EQ(magic.*c.count, 1) << c.state;
        // Runs on well past the release, so a clip that repeated or called its operation again
        // would raise the count to 2.
        stepSeconds(2.0);
        EXPECT_EQ(magic.*c.count, 1) << c.state << " once";
    }
}

TEST_F(StoryUnicornTest, EveryClipPosesTheSamePartsAndEachOneExists) {
    const auto& states = animator->controller->states();
    ASSERT_GE(states.size(), 10u);
    std::set<std::string> first;
    // The first state's paths serve as the reference. Sets are compared, so several curves on one
    // part count once, and both a missing and an extra path fail.
    for (const auto& curve : states.front().clip->curves) first.insert(curve.path);
    for (const auto& each : states) {
        ASSERT_NE(each.clip, nullptr) << each.name;
        std::set<std::string> paths;
        for (const auto& curve : each.clip->curves) {
            paths.insert(curve.path);
            // Paths are resolved from the player's own transform, so renaming or moving a part in
            // the model breaks the clips that name it.
            EXPECT_NE(player->transform().find(curve.path), nullptr)
                << each.name << " " << curve.path;
        }
        EXPECT_EQ(paths, first) << each.name << " leaves a part in the last state's pose";
    }
}

// The wings' own clips pose every wings item on both wings of the dressed model: a path that
// finds nothing would leave that item still while the others flap.
TEST_F(StoryUnicornTest, TheWingClipsPoseEveryWingsItemOnBothWings) {
    const auto* model = player->getComponentInChildren<engine::render::UnicornModel>();
    ASSERT_NE(model, nullptr);
    engine::SceneObject* wings = model->part(engine::render::UnicornPart::Wings);
    ASSERT_NE(wings, nullptr);
    // The wings carry an animator of their own, and its curve paths start at the wings object, not
    // at the player.
    const auto* flapping = wings->getComponent<engine::Animator>();
    ASSERT_NE(flapping, nullptr);
    for (const auto& state : flapping->controller->states()) {
        std::set<std::string> paths;
        for (const auto& curve : state.clip->curves) {
            paths.insert(curve.path);
            EXPECT_NE(wings->transform().find(curve.path), nullptr)
                << state.name << " " << curve.path;
        }
        // One path per item and wing; the set drops repeats, so with 5 items there would have to
        // be 10 different paths however many curves drive them.
        EXPECT_EQ(paths.size(), 2u * starmane::CharaterCustomization::ItemCount) << state.name;
    }
}

// The volume that pops what the muzzle meets, and the point where a carried apple sits, are at
// the muzzle of the model's head, wherever the head's pieces are.
TEST_F(StoryUnicornTest, TheFaceVolumeAndTheMouthSitAtTheMuzzle) {
    const auto* model = player->getComponentInChildren<engine::render::UnicornModel>();
    ASSERT_NE(model, nullptr);
    engine::SceneObject* head = model->part(engine::render::UnicornPart::Head);
    ASSERT_NE(head, nullptr);
    const engine::SceneObject* muzzle = head->child("Muzzle");
    const engine::SceneObject* face = head->child(std::string(starmane::collect_names::FaceTag));
    const engine::SceneObject* mouth = head->child("Mounth");
    ASSERT_TRUE(muzzle && face && mouth);
    const engine::Vec3 centre = muzzle->transform().position();
    // Half of the muzzle's world scale along z, used as the distance from its centre to its front.
    const float reach = 0.5f * muzzle->transform().lossyScale().z;
    const float radius = face->getComponent<engine::SphereCollider>()->radius;
    // Centres closer than the sum of the two extents mean that the face sphere overlaps the
    // muzzle.
    EXPECT_LT(glm::distance(face->transform().position(), centre), reach + radius);
    // Projecting onto the head's forward axis gives a signed distance that ignores sideways and
    // vertical offset; a mouth behind the centre would come out negative.
    const float ahead =
        glm::dot(mouth->transform().position() - centre, head->transform().forward());
    // For a reach of 0.2 the mouth may sit from 0.15 to 0.5 ahead of the centre.
    EXPECT_GT(ahead, reach - 0.05f) << "in front of the muzzle, not inside the head";
    EXPECT_LT(ahead, reach + 0.3f);
}

}  // namespace

namespace {

class BareModelTest : public starmane::testing::SceneTest {};

TEST_F(BareModelTest, AnAnimatorOnTheModelsRootMovesItsPartsButLeavesItWherePut) {
    engine::SceneObject& model = engine::render::buildUnicorn(scene());
    model.transform().setPosition({5.f, 1.f, 3.f});
    model.transform().setEulerAngles({0.f, 40.f, 0.f});
    // Taken after the model is placed, since the test is about keeping this pose rather than the
    // default one.
    const engine::Quat placed = model.transform().rotation();
    auto& animator = model.addComponent<engine::Animator>();
    animator.controller = starmane::content::unicornMoves("");
    // The rest pose of one leg, read before any move plays, is what later shows that the clips
    // really ran.
    const engine::Quat leg = model.transform().find("Legs/LegFrontLeft")->localRotation();
    for (std::string_view move : {states::Roll, states::LieDown, states::Celebrate}) {
        animator.play(move);
        stepSeconds(0.3);
        // Compared exactly, so even a tiny root offset written by a clip would fail, while the
        // rotation gets a small tolerance for rounding.
        EXPECT_EQ(model.transform().position(), engine::Vec3(5.f, 1.f, 3.f)) << move;
        EXPECT_LT(engine::angleBetween(model.transform().rotation(), placed), 0.1f) << move;
        EXPECT_GT(
            engine::angleBetween(model.transform().find("Legs/LegFrontLeft")->localRotation(), leg),
            1.f)
            << move;
    }
}

}  // namespace
