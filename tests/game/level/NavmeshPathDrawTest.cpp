/*
 * Checks the line drawn on the ground from an object to its destination along the navigation mesh.
 * The fixture loads a yard with a walkable slab and a block nobody can reach, and prepares a
 * drawer that stays inactive until start() has placed the destination. The tests then compare the
 * points of the LineRenderer with the corners the drawer found, and follow the line through a
 * moved destination, a stop and a new draw.
 */
#include "game/level/NavmeshPathDraw.h"

#include "engine/effects/LineRenderer.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "platform/navigation/InstallNavigation.h"
#include "platform/physics/InstallPhysics.h"
#include "tests/support/SceneTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace starmane::testing {
namespace {

using engine::Vec3;

// A 30 × 30 m slab whose top is 1 m above its origin, and a tall block standing apart on
// its own that nobody can climb.
void buildYard(engine::Scene& scene) {
    // Left at the origin, the slab spans -15 to 15 in x and z, and its height of 2 puts the top at
    // y = 1.
    auto& slab = scene.createObject("Slab");
    slab.addComponent<engine::BoxCollider>().size = {30.f, 2.f, 30.f};
    slab.addComponent<engine::NavMeshSource>();

    auto& block = scene.createObject("Block");
    // The block reaches from y = 0 to 6 and from x = 36 to 44, which leaves 21 m between it and
    // the slab's edge.
    block.transform().setPosition({40.f, 3.f, 0.f});
    block.addComponent<engine::BoxCollider>().size = {8.f, 6.f, 8.f};
    block.addComponent<engine::NavMeshSource>();
}

class NavmeshPathDrawTest : public SceneTest {
  protected:
    NavmeshPathDrawTest() {
        // Navigation and physics go in before the yard is loaded, so both are there when its
        // colliders and mesh sources are made.
        platform::installNavigation(engine());
        platform::installPhysics(engine());
        engine().scenes().registerScene("Yard", 0, buildYard);
        engine().scenes().loadScene("Yard");
        step();
        destination_ = &scene().createObject("Destination");
        drawerObject_ = &scene().createObject("Drawer");
        // Inactive while it is put together, so the components do not start before the position
        // and the destination are set.
        drawerObject_->setActive(false);
        line_ = &drawerObject_->addComponent<engine::LineRenderer>();
        drawer_ = &drawerObject_->addComponent<NavmeshPathDraw>();
        drawerObject_->transform().setPosition({-10.f, 1.f, -10.f});
        drawer_->destination = destination_->handle();
    }

    void start(const Vec3& destination) {
        destination_->transform().setPosition(destination);
        drawerObject_->setActive(true);
    }

    engine::SceneObject* destination_ = nullptr;
    engine::SceneObject* drawerObject_ = nullptr;
    engine::LineRenderer* line_ = nullptr;
    NavmeshPathDraw* drawer_ = nullptr;
};

TEST_F(NavmeshPathDrawTest, AReachableDestinationIsDrawnAlongThePathAboveTheGround) {
    start({10.f, 1.f, 8.f});
    // No frame has passed since start(), so activating the drawer must already have drawn the
    // line.
    ASSERT_GE(line_->positionCount(), 2u);
    const Vec3 first = line_->positions().front();
    const Vec3 last = line_->positions().back();
    EXPECT_NEAR(first.x, -10.f, 0.5f);
    EXPECT_NEAR(last.x, 10.f, 0.5f);
    EXPECT_NEAR(last.z, 8.f, 0.5f);
    // The slab's top is at 1 m (its origin at 0): every point floats the offset above the top.
    for (const Vec3& point : line_->positions()) EXPECT_NEAR(point.y, 1.5f, 0.25f);
    // The corners are on the line, in order, and its ends are the path's.
    ASSERT_GE(drawer_->corners().size(), 2u);
    // The line floats half a metre over the path: the slab's top at 1 plus 0.5 gives the 1.5
    // checked above.
    const Vec3 lift{0.f, 0.5f, 0.f};
    EXPECT_NEAR(glm::distance(first, drawer_->corners().front() + lift), 0.f, 1e-4f);
    EXPECT_NEAR(glm::distance(last, drawer_->corners().back() + lift), 0.f, 1e-4f);
    auto next = line_->positions().begin();
    for (const Vec3& corner : drawer_->corners()) {
        // Each search goes on from where the previous corner was found, so a corner lying earlier
        // on the line is not accepted and the order is tested too.
        next = std::find_if(next, line_->positions().end(), [&](const Vec3& point) {
            return glm::distance(point, corner + lift) < 1e-4f;
        });
        EXPECT_NE(next, line_->positions().end()) << "every corner is on the line";
    }
}

TEST_F(NavmeshPathDrawTest, AnUnreachableDestinationDrawsNoLine) {
    start({40.f, 6.f, 0.f});  // on top of the block
    EXPECT_EQ(line_->positionCount(), 0u);
    drawer_->destination.reset();
    drawer_->Draw();
    EXPECT_EQ(line_->positionCount(), 0u) << "no destination, nothing drawn";
}

TEST_F(NavmeshPathDrawTest, AMovedDestinationIsRedrawnWithinATenthOfASecond) {
    start({10.f, 1.f, 8.f});
    // Draw() is not called here; the drawer has to notice the move through its own regular redraw.
    destination_->transform().setPosition({-12.f, 1.f, 12.f});
    stepSeconds(0.1);
    ASSERT_FALSE(line_->positions().empty());
    EXPECT_NEAR(line_->positions().back().x, -12.f, 0.5f);
    EXPECT_NEAR(line_->positions().back().z, 12.f, 0.5f);
}

TEST_F(NavmeshPathDrawTest, StoppedItClearsAndStaysClearUntilDrawnAgain) {
    start({10.f, 1.f, 8.f});
    drawer_->Stop();
    // Long enough for several of those redraws, any of which would bring the line back if stopping
    // merely cleared it.
    stepSeconds(0.3);
    EXPECT_EQ(line_->positionCount(), 0u);
    drawer_->Draw();
    EXPECT_FALSE(drawer_->stopped());
    EXPECT_GE(line_->positionCount(), 2u);
}

}  // namespace
}  // namespace starmane::testing
