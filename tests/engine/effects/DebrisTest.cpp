/*
 * Breaks walls into physics pieces, throws single pieces, bursts confetti and bounces an object,
 * then checks what is left as stepped time passes. The debris cases lay ground, let one step pass,
 * call crumble or throwPiece, and follow the results through the DebrisPiece components found in
 * the scene. Walls share one Content parent, so the pieces can be checked to belong to it and to
 * go with it. Nothing here waits in real time: lives run out only as the tests step the scene.
 */
#include "engine/character/CharacterController.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/Confetti.h"
#include "engine/effects/Debris.h"
#include "engine/render/MeshRenderer.h"
#include "tests/platform/physics/PhysicsScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace starmane::testing {
namespace {

using engine::Vec3;

class DebrisTest : public PhysicsScene {
  protected:
    // A wall as the acts build one: an empty object with a stone slab under it, in a parent.
    engine::SceneObject& wall(const std::string& name, const Vec3& at) {
        // The parent is made on the first call and shared by later walls, so destroying it takes
        // away everything built here at once.
        if (!content_) content_ = &scene().createObject("Content");
        engine::SceneObject& made = scene().createObject(name, content_);
        made.transform().setPosition(at);
        engine::SceneObject& slab = scene().createObject("Stones", &made);
        // Raised by half its height of 3, the slab stands on the wall's origin instead of sinking
        // halfway into the ground.
        slab.transform().setLocalPosition({0.f, 1.5f, 0.f});
        slab.transform().setLocalScale({4.f, 3.f, 0.6f});
        slab.addComponent<engine::render::MeshRenderer>(engine::render::MeshKind::Box);
        return made;
    }
    // Searches the scene afresh on each call. Do not keep the pointers across steps, as pieces are
    // destroyed when their life ends.
    std::vector<engine::SceneObject*> pieces() {
        std::vector<engine::SceneObject*> found;
        for (auto* piece : scene().findComponents<engine::DebrisPiece>(true))
            found.push_back(&piece->object());
        return found;
    }

    // Stays null until wall() has run once, so a test must build a wall before it dereferences
    // this.
    engine::SceneObject* content_ = nullptr;
};

TEST_F(DebrisTest, AWallCrumblesIntoPiecesThatLandAndAreGoneAfterTheirLife) {
    ground();
    engine::SceneObject& broken = wall("Wall", {0.f, 0.f, 0.f});
    step();
    const int made = engine::crumble(broken, {.pieces = 12, .push = {0.f, 0.f, 3.f}});
    EXPECT_EQ(made, 12);
    EXPECT_FALSE(broken.activeSelf()) << "the wall itself goes";
    ASSERT_EQ(pieces().size(), 12u);
    for (engine::SceneObject* piece : pieces()) {
        EXPECT_EQ(piece->layer(), engine::effectsLayer);
        EXPECT_EQ(piece->parentObject(), content_) << "it goes when the act's content does";
        const Vec3 at = piece->transform().position();
        // The slab is 4 wide and 3 high, so a piece may start up to 2 sideways and 3 up; the extra
        // 0.2 is slack.
        EXPECT_LE(std::abs(at.x), 2.2f) << "pieces start where the wall stood";
        EXPECT_LE(at.y, 3.2f);
    }
    // By 1.2 seconds the pieces have had time to drop; with the 1.0 further down that makes 2.2
    // seconds, by when all must be gone.
    stepSeconds(1.2);
    float highest = 0.f;
    for (engine::SceneObject* piece : pieces()) {
        EXPECT_GT(piece->transform().position().y, -0.3f) << "pieces land on the ground";
        highest = std::max(highest, piece->transform().position().y);
    }
    EXPECT_LT(highest, 2.f) << "they fall";
    stepSeconds(1.0);
    EXPECT_TRUE(pieces().empty()) << "each goes after its life";
    // Looks by name too, so an object that lost its DebrisPiece but stayed in the scene would
    // still be noticed.
    EXPECT_EQ(scene().find("Debris"), nullptr);
}

TEST_F(DebrisTest, ManyBreaksAtOnceStayWithinTheBudget) {
    ground();
    std::vector<engine::SceneObject*> walls;
    for (int i = 0; i < 12; ++i)
        walls.push_back(&wall("Wall" + std::to_string(i), {6.f * static_cast<float>(i), 0.f, 0.f}));
    step();
    int made = 0;
    // Twelve walls ask for 192 pieces in all. crumble returns how many it really made, so the sum
    // stops at the limit, yet a wall that got few or none is still switched off.
    for (engine::SceneObject* each : walls) made += engine::crumble(*each, {.pieces = 16});
    EXPECT_EQ(made, engine::maxLiveDebris);
    EXPECT_EQ(static_cast<int>(pieces().size()), engine::maxLiveDebris);
    for (engine::SceneObject* each : walls) EXPECT_FALSE(each->activeSelf()) << each->name();
    // A piece thrown on its own also waits for room.
    EXPECT_EQ(engine::throwPiece(scene(), nullptr, {}), nullptr);
    // Once the first pieces have expired their places are free again, which the throw at the end
    // relies on.
    stepSeconds(2.2);
    EXPECT_TRUE(pieces().empty());
    EXPECT_NE(engine::throwPiece(scene(), nullptr, {}), nullptr) << "room again";
}

TEST_F(DebrisTest, PiecesGoWithTheContentTheyBrokeIn) {
    ground();
    engine::SceneObject& broken = wall("Wall", {0.f, 0.f, 0.f});
    step();
    engine::crumble(broken);
    ASSERT_FALSE(pieces().empty());
    // Only one step follows, far less than a piece's life, so it is the loss of the parent that
    // removes the pieces.
    scene().destroy(*content_);
    step();
    EXPECT_TRUE(pieces().empty());
}

// Nothing that plays meets the debris: a character walks through it, a ball on another layer
// flies through it, queries do not see it, and its landing raises no contact for the world.
TEST_F(DebrisTest, DebrisTouchesNothingThatPlays) {
    // The log on the floor fills this list while the scene steps, and the end of the test searches
    // it for debris names.
    std::vector<std::string> contacts;
    engine::SceneObject& floor = ground();
    floor.addComponent<ContactLog>(contacts);
    engine::SceneObject& runner = scene().createObject("Runner");
    runner.setLayer(8);
    runner.transform().setPosition({-1.f, 0.f, 0.f});
    auto& capsule = runner.addComponent<engine::CharacterController>();
    capsule.radius = 0.5f;
    capsule.height = 2.f;
    engine::SceneObject& thrown = ball("Thrown", {0.f, 0.6f, -3.f}, 0.3f);
    thrown.setLayer(3);
    step();
    // A heap of pieces resting right in their way.
    for (int i = 0; i < 20; ++i) {
        engine::PieceThrow piece;
        // Builds five rows along z from -0.6 to 0.6, each four pieces high. For example, i = 6
        // gives y = 0.3 + 0.3 * 2 = 0.9 and z = -0.6 + 0.3 * 1 = -0.3.
        piece.position = {0.f, 0.3f + 0.3f * static_cast<float>(i % 4),
                          -0.6f + 0.3f * static_cast<float>(i / 4)};
        // A long life keeps the heap in the way until both the ball and the runner have passed.
        piece.lifetime = 5.f;
        engine::throwPiece(scene(), nullptr, piece);
    }
    // At 6 units a second the ball gets from z = -3 to about -1.2 in the first 0.3 seconds, and
    // crosses the heap while the runner walks.
    thrown.getComponent<engine::RigidBody>()->setVelocity({0.f, 0.f, 6.f});
    stepSeconds(0.3);
    for (int i = 0; i < 30; ++i) {
        // Thirty moves of 0.1 from x = -1 end at x = 2 only if nothing holds the runner back.
        capsule.move({0.1f, 0.f, 0.f});
        step();
    }
    EXPECT_NEAR(runner.transform().position().x, 2.f, 0.05f) << "walked straight through";
    EXPECT_LT(runner.transform().position().y, 0.2f) << "never climbed a piece";
    EXPECT_GT(thrown.transform().position().z, 0.5f) << "the ball was not stopped";
    EXPECT_NEAR(thrown.transform().position().x, 0.f, 0.05f) << "nor turned aside";
    const auto down = physics().raycast({0.f, 3.f, 0.f}, {0.f, -1.f, 0.f}, 10.f);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->object, &floor) << "a query sees the ground under the pieces";
    for (const std::string& line : contacts) {
        EXPECT_EQ(line.find("Debris"), std::string::npos) << line;
    }
}

TEST_F(DebrisTest, ConfettiFliesUpDriftsDownAndIsGone) {
    engine::SceneObject& party = scene().createObject("Party");
    auto& confetti = party.addComponent<engine::Confetti>();
    confetti.flakes = 30;
    confetti.seconds = 2.f;
    // The flakes appear as children once the component has been stepped, not when it is added.
    step();
    EXPECT_EQ(party.transform().childCount(), 30u);
    EXPECT_EQ(engine::liveDebris(scene()), 0) << "flakes are no bodies";
    stepSeconds(0.6);
    float highest = 0.f;
    for (const engine::SceneObject* flake : party.transform().children())
        highest = std::max(highest, flake->transform().position().y);
    EXPECT_GT(highest, 2.f) << "the burst goes up";
    // The reference to the party dangles once the object is destroyed; the handle can still be
    // asked, and turns false. The waits add up to 2.2 seconds, past the 2 that were set.
    const engine::Handle<engine::SceneObject> gone = party.handle();
    stepSeconds(1.6);
    EXPECT_FALSE(gone);
}

TEST_F(DebrisTest, ABounceEndsAtTheScaleItHad) {
    engine::SceneObject& jumper = scene().createObject("Jumper");
    // Starting at 2 tells a return to the object's own scale apart from a return to a scale of
    // one.
    jumper.transform().setLocalScale(Vec3(2.f));
    engine::bounce(jumper, 2, 0.8f);
    stepSeconds(0.1);
    EXPECT_GT(jumper.transform().localScale().y, 2.f) << "it stretches up first";
    stepSeconds(1.f);
    EXPECT_EQ(jumper.transform().localScale(), Vec3(2.f));
}

}  // namespace
}  // namespace starmane::testing
