#include "content/activities/ActTable.h"
#include "content/gameplay/EpisodeWorlds.h"
#include "content/story/StoryContent.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/level/CameraShy.h"
#include "tests/support/GamePlayTest.h"

#include <string>
#include <vector>

namespace starmane::testing {
namespace {

using engine::Vec3;

// Points every few metres along every act's walk of an episode.
std::vector<Vec3> trailOf(int episode) {
    std::vector<Vec3> points;
    for (int act = 0; act < content::kActsPerEpisode; ++act) {
        const float length =
            glm::length(content::actDestination(episode, act) - content::actStart(episode, act));
        for (float metres = -10.f; metres <= length + 10.f; metres += 2.f) {
            points.push_back(content::alongTrail(episode, act, metres));
        }
    }
    return points;
}

float flatDistance(const Vec3& a, const Vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

class WorldDressingTest : public GamePlayTest {};

// The snowy world's mountains stand far beyond the trail, where no act's camera meets them:
// from every point of every walk, a mountain's foot is more than 40 m away.
TEST_F(WorldDressingTest, MountainsStandFarFromEveryWalk) {
    loadAct(2, 0);
    const std::vector<Vec3> trail = trailOf(2);
    int mountains = 0;
    for (const engine::SphereCollider* solid : scene().findComponents<engine::SphereCollider>()) {
        const engine::SceneObject& each = solid->object();
        if (each.name() != "Mountain") continue;
        ++mountains;
        const engine::SceneObject* rock = each.child("Rock");
        ASSERT_NE(rock, nullptr);
        const float foot = rock->transform().localScale().x * 0.5f;
        for (const Vec3& point : trail) {
            const float gap = flatDistance(each.transform().position(), point) - foot;
            EXPECT_GT(gap, 40.f) << "a mountain's foot " << gap << " m from the walk";
            if (gap <= 40.f) break;
        }
    }
    EXPECT_GE(mountains, 8) << "a range all around";
}

// Each world's landmark (the old tree, the red barn, the moon crystal) stands off every walk.
TEST_F(WorldDressingTest, LandmarksStandOffEveryWalk) {
    for (const int episode : {0, 1, 3}) {
        loadAct(episode, 0);
        const engine::SceneObject* landmark = scene().find("Landmark");
        ASSERT_NE(landmark, nullptr);
        for (const Vec3& point : trailOf(episode)) {
            const float gap = flatDistance(landmark->transform().position(), point);
            EXPECT_GT(gap, 14.f) << "episode " << episode << ": the landmark " << gap
                                 << " m from the walk";
            if (gap <= 14.f) break;
        }
    }
}

// The friends who watch the first act stand beside its trail, clear of the walk, and each hides
// while the camera swings through it.
TEST_F(WorldDressingTest, BystandersStandClearOfTheWalkAndHideFromACloseCamera) {
    GameManagerScript& hub = loadAct(0, 0);
    stepSeconds(2.5);  // they come after 2 s
    const std::vector<Vec3> trail = trailOf(0);
    const auto shy = scene().findComponents<CameraShy>();
    ASSERT_EQ(shy.size(), 4u);
    for (const CameraShy* bystander : shy) {
        for (const Vec3& point : trail) {
            const float gap = flatDistance(bystander->transform().position(), point);
            EXPECT_GT(gap, 5.f) << "a bystander " << gap << " m from the walk";
            if (gap <= 5.f) break;
        }
    }
    ASSERT_TRUE(hub.cam);
    const CameraShy& first = *shy.front();
    const Vec3 beside = first.transform().position() + Vec3(1.f, 1.5f, 0.f);
    hub.cam->transform().setPosition(beside);
    step(2);
    // A cut scene's camera may move the game camera: put it back for the look.
    hub.cam->transform().setPosition(beside);
    step();
    EXPECT_FALSE(first.look->activeSelf()) << "hidden with the camera inside it";
    hub.cam->transform().setPosition(beside + Vec3(0.f, 0.f, 10.f));
    step();
    EXPECT_TRUE(first.look->activeSelf()) << "back once the camera has passed";
}

}  // namespace
}  // namespace starmane::testing
