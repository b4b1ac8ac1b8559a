// The herd follower and the walking friend on flat ground.
#include "engine/navigation/NavMeshAgent.h"
#include "game/activities/journey/CrowdFollow.h"
#include "game/activities/journey/RunFriend.h"
#include "platform/navigation/InstallNavigation.h"
#include "platform/physics/InstallPhysics.h"
#include "tests/support/FlatField.h"
#include "tests/support/SceneTest.h"

#include <vector>

namespace starmane::testing {
namespace {

using engine::SceneObject;
using engine::Vec3;

class CrowdFollowTest : public SceneTest {
  protected:
    // Physics and navigation go into the engine before the field is loaded, and one step passes
    // before a test adds anything to the scene.
    CrowdFollowTest() {
        platform::installPhysics(engine());
        platform::installNavigation(engine());
        engine().scenes().registerScene("Field", 0, buildFlatField);
        engine().scenes().loadScene("Field");
        step();
    }

    // A follower at the origin and a path of three points 6 m apart along +z.
    CrowdFollow& follower(bool stopAtTheEnd) {
        SceneObject& path = scene().createObject("Path");
        for (int k = 0; k < 3; ++k) {
            SceneObject& point = scene().createObject("Point" + std::to_string(k), &path);
            // Puts the points at z = 6, 12 and 18, so the first stretch from the origin is as long
            // as the others. The stopping test measures from that 18.
            point.transform().setPosition({0.f, 0.f, 6.f * static_cast<float>(k + 1)});
        }
        SceneObject& herd = scene().createObject("Herd");
        auto& agent = herd.addComponent<engine::NavMeshAgent>();
        agent.acceleration = 30.f;
        auto& crowd = herd.addComponent<CrowdFollow>();
        crowd.agent = engine::handleTo(agent);
        crowd.parentPath = path.handle();
        crowd.speed = 6.f;
        crowd.staytime = 1.f;
        // True makes the follower stop at the last point; false makes it go round again.
        crowd.NotBool = stopAtTheEnd;
        return crowd;
    }

    // The points the follower heads for over `seconds`, with the time each was set.
    std::vector<std::pair<int, double>> follow(CrowdFollow& crowd, double seconds) {
        std::vector<std::pair<int, double>> heading;
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            step();
            // Adds an entry only when the index changes, so the list holds one entry per advance.
            // The time is counted here at 1/60 s for each step, not read from the engine.
            if (heading.empty() || heading.back().first != crowd.i) heading.push_back({crowd.i, t});
        }
        return heading;
    }
};

// points() holds the path object at index 0 and its children at 1 to 3. Going round must therefore
// lead from 3 to 1; a plain wrap to 0 would send the herd to the path object.
TEST_F(CrowdFollowTest, ItLoopsOverThePathsChildrenOrStopsAtTheLastWithNotBool) {
    CrowdFollow& looping = follower(false);
    std::vector<int> order;
    for (const auto& [point, at] : follow(looping, 14.0)) order.push_back(point);
    // Stops the test here if there are too few entries, because the next check reads five of them.
    ASSERT_GE(order.size(), 5u);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5), (std::vector<int>{1, 2, 3, 1, 2}))
        << "past the last child it goes back to the first, never to the path object";
    EXPECT_EQ(looping.points().size(), 4u) << "the path object and its three children";
    // follower() makes objects with the same names again, so the first herd and path are removed
    // before the second run. The reference looping must not be used after this.
    scene().destroy(*scene().find("Herd"));
    scene().destroy(*scene().find("Path"));
    step();

    CrowdFollow& stopping = follower(true);
    follow(stopping, 14.0);
    EXPECT_TRUE(stopping.arrived());
    EXPECT_FALSE(stopping.startrun);
    const Vec3 at = stopping.transform().position();
    // Distance on the ground from the last point at z = 18, with height left out.
    EXPECT_LT(glm::length(engine::Vec2(at.x, at.z - 18.f)), 1.5f) << "it stands at the last point";
}

TEST_F(CrowdFollowTest, TwoAdvancesAreAtLeastAStayApart) {
    CrowdFollow& crowd = follower(false);
    // At speed 6 a stretch takes about a second, so the stay is what holds back the next advance.
    crowd.staytime = 2.5f;  // longer than a 6 m stretch takes
    const auto heading = follow(crowd, 12.0);
    // Four entries leave at least two gaps to compare below. The small tolerance there absorbs
    // rounding in the summed times.
    ASSERT_GE(heading.size(), 4u);
    // From the first point reached on (the start heads for the first point without a stay).
    for (std::size_t k = 2; k < heading.size(); ++k)
        EXPECT_GE(heading[k].second - heading[k - 1].second, 2.5 - 1e-6) << k;
}

// The friend starts 20 m away and moves without a NavMeshAgent. Ending between 0.9 and 1 m means
// it stops on the first step that brings it within a metre, which holds while a single step covers
// less than 0.1 m.
TEST_F(CrowdFollowTest, AWalkingFriendStopsWithinAMetreOfItsPlace) {
    SceneObject& place = scene().createObject("Home");
    place.transform().setPosition({0.f, 0.f, 20.f});
    SceneObject& walker = scene().createObject("Friend");
    auto& friendly = walker.addComponent<RunFriend>();
    friendly.parent = walker.handle();
    friendly.Destination = place.handle();
    stepSeconds(1.0);
    EXPECT_GT(walker.transform().position().z, 2.f) << "it walks towards its place";
    // A dot product above 0.99 allows about 8 degrees off the straight line.
    EXPECT_GT(glm::dot(walker.transform().forward(), Vec3(0.f, 0.f, 1.f)), 0.99f) << "facing it";
    stepSeconds(30.0);
    EXPECT_TRUE(friendly.arrived());
    const float left = glm::distance(walker.transform().position(), place.transform().position());
    EXPECT_LE(left, 1.f);
    EXPECT_GT(left, 0.9f) << "it stops as soon as it is within a metre";
}

}  // namespace
}  // namespace starmane::testing
