#include "content/activities/ActTable.h"
#include "content/gameplay/EpisodeWorlds.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/stable/PhotoBoothArea.h"
#include "tests/support/GamePlayTest.h"

namespace starmane {
namespace {

// Half the booth's diagonal, and room for a unicorn to pass between it and what an act builds.
constexpr float kBoothReach = 4.2f;
constexpr float kClearance = 2.5f;

class PhotoBoothContentTest : public testing::GamePlayTest {};

// Every act of every world has its booth near its start, and nothing the act plays with (its
// course, its arena, its pickups) stands in it or at its door.
TEST_F(PhotoBoothContentTest, EachActHasItsBoothNearItsStartAndClearOfWhatTheActPlaysOn) {
    for (const content::ActRow& row : content::ActTable::shipped().rows()) {
        SCOPED_TRACE(engine::format("act ({}, {}) {}", row.episode, row.act, row.kind));
        GameManagerScript& hub = loadAct(row.episode, row.act);
        stepSeconds(1.0);
        const auto booths = scene().findComponents<PhotoBoothArea>();
        ASSERT_EQ(booths.size(), 1u);
        const engine::Vec3 booth = booths.front()->object().transform().position();
        // The act's start, not the unicorn: an act may be played by another one (the stable's).
        const engine::Vec3 start = content::actStart(row.episode, row.act);
        EXPECT_LT(glm::distance(booth, start), 25.f) << "the booth is in sight of the start";
        ASSERT_TRUE(hub.CurrentAct);
        for (const engine::Collider* part :
             hub.CurrentAct->getComponentsInChildren<engine::Collider>(true)) {
            const engine::Vec3 at = part->object().transform().position();
            EXPECT_GT(glm::length(engine::Vec2(at.x - booth.x, at.z - booth.z)),
                      kBoothReach + kClearance)
                << part->object().name();
        }
    }
}

}  // namespace
}  // namespace starmane
