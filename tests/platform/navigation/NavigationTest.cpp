/*
 * Checks path finding and walking agents on a mesh baked from a small walled field. The fixture
 * loads the field and steps once; a test then asks Navigation for paths directly, or gives an
 * agent a destination and steps while it walks. The cache tests use a fresh engine for each launch
 * and hand on nothing but folders on disk. There the bake count tells whether a mesh was read or
 * built, and the corners of one path tell whether it matches the first.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/terrain/Terrain.h"
#include "platform/navigation/InstallNavigation.h"
#include "platform/physics/InstallPhysics.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TempPath.h"
#include "tests/support/WalledField.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace starmane::testing {
namespace {

using engine::PathStatus;
using engine::Vec3;

// A 40 × 40 m flat field centred on the origin with a wall across it at z = 0 (x from -8 to 8)
// and a raised platform nobody can climb onto.
void buildField(engine::Scene& scene) {
    starmane::testing::buildWalledField(scene);

    // The box is 3 m high and centred at y = 1.5, so its top is at y = 3. It covers x and z from
    // 11 to 17.
    auto& platform = scene.createObject("Platform");
    platform.transform().setPosition({14.f, 1.5f, 14.f});
    platform.addComponent<engine::BoxCollider>().size = {6.f, 3.f, 6.f};
    platform.addComponent<engine::NavMeshSource>();
}

class NavigationTest : public SceneTest {
  protected:
    // Navigation is installed before the field is loaded, since the bake happens as the scene
    // loads. The step at the end carries the load through, so the mesh is there when the test body
    // starts.
    NavigationTest() : navigation_(platform::installNavigation(engine())) {
        platform::installPhysics(engine());
        engine().scenes().registerScene("Field", 0, buildField);
        engine().scenes().loadScene("Field");
        step();
    }

    // The agent belongs to the scene; the reference is for use while that scene is loaded. At 20
    // m/s² it reaches its 5 m/s in a quarter of a second, so travel time is close to distance over
    // speed.
    engine::NavMeshAgent& agent(const Vec3& at) {
        auto& object = scene().createObject("Agent");
        object.transform().setPosition(at);
        auto& agent = object.addComponent<engine::NavMeshAgent>();
        agent.speed = 5.f;
        agent.acceleration = 20.f;
        return agent;
    }

    engine::Navigation& navigation_;
};

TEST_F(NavigationTest, BakesTheSceneWhenItLoads) {
    EXPECT_TRUE(navigation_.ready());
    EXPECT_EQ(navigation_.bakeCount(), 1);
    EXPECT_TRUE(navigation_.nearestPoint({5.f, 0.f, 5.f}));
}

TEST_F(NavigationTest, PathsGoAroundObstacles) {
    const auto path = navigation_.findPath({0.f, 0.f, -10.f}, {0.f, 0.f, 10.f});
    ASSERT_EQ(path.status, PathStatus::Complete);
    EXPECT_GE(path.corners.size(), 3u);
    // Around the wall's end (8 m out, plus the agent's radius) rather than through it.
    const float around = 2.f * std::sqrt(8.5f * 8.5f + 10.f * 10.f);
    // Two legs of 8.5 m across and 10 m along come to about 26.2 m, so the length must lie between
    // 25.2 and 29.2 m. Straight through the wall would be 20 m.
    EXPECT_GT(path.length(), around - 1.f);
    EXPECT_LT(path.length(), around + 3.f);
}

TEST_F(NavigationTest, AgentReachesATargetAroundTheWallAndReportsTheDistanceLeft) {
    auto& walker = agent({0.f, 0.f, -10.f});
    ASSERT_TRUE(walker.setDestination({0.f, 0.f, 10.f}));
    // Setting a destination leaves the search pending; the path and its length can be read after
    // the next step.
    EXPECT_TRUE(walker.pathPending());
    step();
    EXPECT_FALSE(walker.pathPending());
    EXPECT_TRUE(walker.hasPath());
    EXPECT_GT(walker.remainingDistance(), 20.f);  // longer than the straight line
    float last = walker.remainingDistance();
    bool shrinking = true;
    // The walk of some 26 m takes under six of these twelve seconds, so the agent has also come to
    // rest by the end. The distance left may rise by a millimetre a frame to allow for rounding.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        step();
        shrinking = shrinking && walker.remainingDistance() <= last + 1e-3f;
        last = walker.remainingDistance();
    }
    EXPECT_TRUE(shrinking);
    EXPECT_LT(walker.remainingDistance(), 0.1f);
    EXPECT_LT(glm::distance(walker.transform().position(), Vec3(0.f, 0.f, 10.f)), 0.3f);
    EXPECT_EQ(walker.pathStatus(), PathStatus::Complete);
    EXPECT_LT(glm::length(walker.velocity()), 0.01f);
}

TEST_F(NavigationTest, AskingForTheSameDestinationEveryFrameKeepsWalking) {
    auto& walker = agent({-15.f, 0.f, -15.f});
    // The 30 m take a little over six of the eight seconds. If a repeated request dropped the path
    // or the speed, the agent would not get there.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        walker.setDestination({15.f, 0.f, -15.f});
        step();
    }
    EXPECT_LT(walker.remainingDistance(), 0.1f);
    EXPECT_TRUE(walker.hasPath());
}

TEST_F(NavigationTest, StopsAtTheStoppingDistance) {
    auto& walker = agent({-15.f, 0.f, -15.f});
    walker.stoppingDistance = 3.f;
    walker.setDestination({-15.f, 0.f, -5.f});
    stepSeconds(5.0);
    // The target is 10 m away, so the agent should walk about 7 m and rest some 3 m short of it.
    const float distance = glm::distance(walker.transform().position(), Vec3(-15.f, 0.f, -5.f));
    EXPECT_LT(distance, 3.2f);
    EXPECT_GT(distance, 2.f);
}

TEST_F(NavigationTest, UnreachableTargetsAreInvalidOrPartial) {
    auto& walker = agent({0.f, 0.f, -10.f});
    // Far off the mesh: refused at once.
    EXPECT_FALSE(walker.setDestination({200.f, 0.f, 0.f}));
    EXPECT_EQ(walker.pathStatus(), PathStatus::Invalid);
    // On the platform, which no slope reaches: the agent goes as near as it can.
    ASSERT_TRUE(walker.setDestination({14.f, 3.f, 14.f}));
    stepSeconds(10.0);
    EXPECT_EQ(walker.pathStatus(), PathStatus::Partial);
    EXPECT_LT(walker.transform().position().y, 0.5f);
    engine::NavPath path;
    // A partial path still counts as found, so a caller has to look at the status to learn whether
    // the target can be reached.
    EXPECT_TRUE(walker.calculatePath({14.f, 3.f, 14.f}, path));
    EXPECT_EQ(path.status, PathStatus::Partial);
}

TEST_F(NavigationTest, CalculatingAPathDoesNotMoveTheAgent) {
    auto& walker = agent({0.f, 0.f, -10.f});
    step();
    const Vec3 before = walker.transform().position();
    engine::NavPath path;
    ASSERT_TRUE(walker.calculatePath({0.f, 0.f, 10.f}, path));
    EXPECT_GE(path.corners.size(), 3u);
    // The path went into the caller's NavPath, so these frames must leave the agent where it was.
    step(30);
    EXPECT_EQ(walker.transform().position(), before);
    EXPECT_FALSE(walker.hasPath());
}

TEST_F(NavigationTest, StopResumeAndWarp) {
    auto& walker = agent({-15.f, 0.f, -15.f});
    walker.setDestination({15.f, 0.f, -15.f});
    stepSeconds(1.0);
    // Stopping keeps the destination, so the walk goes on later without a new setDestination.
    walker.setStopped(true);
    stepSeconds(1.0);  // coming to rest
    const Vec3 stopped = walker.transform().position();
    stepSeconds(1.0);
    EXPECT_LT(glm::distance(walker.transform().position(), stopped), 0.05f);
    walker.setStopped(false);
    stepSeconds(1.0);
    EXPECT_GT(walker.transform().position().x, stopped.x + 1.f);

    walker.transform().setPosition({-15.f, 0.f, 15.f});  // moved by hand: a warp
    stepSeconds(0.5);
    // A z still near 15 shows the agent walks on from where it was put instead of going back to
    // its old place at z = -15.
    EXPECT_GT(walker.transform().position().z, 13.f);
    EXPECT_TRUE(walker.hasPath());
}

std::vector<Vec3> aroundTheWall(const engine::Navigation& navigation) {
    return navigation.findPath({0.f, 0.f, -10.f}, {0.f, 0.f, 10.f}).corners;
}

TEST_F(NavigationTest, ReloadingASceneUsesTheCachedMeshWithTheSamePaths) {
    const auto baked = aroundTheWall(navigation_);
    engine().scenes().loadScene("Field");
    step();
    EXPECT_TRUE(navigation_.ready());
    // The one bake is from the fixture's load, so the second load added none. The corners must
    // match exactly, not just nearly.
    EXPECT_EQ(navigation_.bakeCount(), 1);
    EXPECT_EQ(aroundTheWall(navigation_), baked);
    auto& walker = agent({0.f, 0.f, -10.f});
    EXPECT_TRUE(walker.setDestination({0.f, 0.f, 10.f}));
}

// A run of its own (a later launch of the game) that loads the field with a cache folder.
struct Launch {
    int bakes = 0;
    std::vector<Vec3> path;
};
// Each call builds its own engine, so a mesh from an earlier call has to come from a folder. The
// shipped folder is added before the scene loads, because that is when a mesh is needed.
Launch launchWithCache(const std::filesystem::path& folder,
                       const std::optional<std::filesystem::path>& shipped = {}) {
    engine::Engine engine;
    auto& navigation = platform::installNavigation(engine, folder);
    if (shipped) navigation.addShippedFolder(*shipped);
    engine.scenes().registerScene("Field", 0, buildField);
    engine.scenes().loadScene("Field");
    engine.tick();
    return {navigation.bakeCount(), aroundTheWall(navigation)};
}

TEST(NavigationCacheTest, LaterRunsLoadTheSavedMeshAndBakeAgainOverADamagedOne) {
    const auto folder = testTempPath("navmesh-cache");
    std::filesystem::remove_all(folder);
    const Launch first = launchWithCache(folder);
    ASSERT_EQ(first.bakes, 1);
    ASSERT_FALSE(first.path.empty());
    std::filesystem::path file;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) file = entry.path();
    ASSERT_EQ(file.extension(), ".bin");
    const Launch second = launchWithCache(folder);
    EXPECT_EQ(second.bakes, 0);
    EXPECT_EQ(second.path, first.path);

    std::ifstream in(file, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), {});
    in.close();
    struct Damage {
        const char* what;
        std::function<std::string(std::string)> apply;
    };
    const Damage damages[] = {
        {"empty", [](std::string) { return std::string(); }},
        {"cut short", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"longer", [](std::string bytes) { return bytes + "tail"; }},
        {"a byte of the mesh changed",
         [](std::string bytes) {
             // Flipping bits with a non-zero mask is sure to change the byte, while the header and
             // the length stay right, so the loader has to notice it by the content.
             bytes[bytes.size() - 7] = static_cast<char>(bytes[bytes.size() - 7] ^ 0x5a);
             return bytes;
         }},
        {"another file's header", [](std::string bytes) { return "NOTAMESH" + bytes.substr(8); }},
        {"a huge size",
         [](std::string bytes) {
             bytes.replace(16, 8, std::string(8, '\xff'));
             return bytes;
         }},
    };
    for (const Damage& damage : damages) {
        // Each kind of damage starts from the intact bytes. The temporary stream closes at the end
        // of the statement, so the file is complete before the launch reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damage.apply(saved);
        const Launch damaged = launchWithCache(folder);
        EXPECT_EQ(damaged.bakes, 1) << damage.what;
        EXPECT_EQ(damaged.path, first.path) << damage.what;
        EXPECT_EQ(launchWithCache(folder).bakes, 0) << damage.what << ": saved again";
    }
    std::filesystem::remove_all(folder);
}

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(NavigationCacheTest, AMeshShippedWithTheGameIsReadThereNeverWrittenAndADamagedOneIsBaked) {
    const auto shipped = testTempPath("navmesh-shipped");
    const auto cache = testTempPath("navmesh-player");
    std::filesystem::remove_all(shipped);
    std::filesystem::remove_all(cache);
    // Launching with this folder as the cache fills it with a mesh file, which then plays the part
    // of the shipped one.
    const Launch bakedAtBuild = launchWithCache(shipped);
    ASSERT_EQ(bakedAtBuild.bakes, 1);
    const std::filesystem::path file = std::filesystem::directory_iterator(shipped)->path();

    const Launch first = launchWithCache(cache, shipped);
    EXPECT_EQ(first.bakes, 0) << "the first launch takes the shipped mesh";
    EXPECT_EQ(first.path, bakedAtBuild.path);
    EXPECT_FALSE(std::filesystem::exists(cache / file.filename())) << "nothing copied over";

    // Cut to 40 bytes, the mesh is no use, so the launch must bake. Comparing the bytes afterwards
    // shows that the bake did not go into this file.
    const std::string damaged = bytesOf(file).substr(0, 40);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
    const Launch overDamage = launchWithCache(cache, shipped);
    EXPECT_EQ(overDamage.bakes, 1);
    EXPECT_EQ(overDamage.path, bakedAtBuild.path);
    EXPECT_EQ(bytesOf(file), damaged) << "the shipped folder is only read";
    EXPECT_EQ(launchWithCache(cache, shipped).bakes, 0) << "the bake was kept in the cache folder";
    std::filesystem::remove_all(shipped);
    std::filesystem::remove_all(cache);
}

}  // namespace
}  // namespace starmane::testing
