/*
 * Exercises the small pieces that guide the player through a level: checkpoints and save points,
 * the distance bar, the frame rate readout, terrain dressing and signs that turn to the camera.
 * The fixtures build the objects in a test scene and the tests then call a trigger by hand or let
 * frames pass, and read the result from the component or the object it changes. The checkpoint and
 * terrain managers are reached through static instances, so some tests also check which object
 * holds that place.
 */
#include "engine/terrain/Terrain.h"
#include "engine/ui/Text.h"
#include "game/level/Billboard.h"
#include "game/level/FPSTest.h"
#include "game/level/SpwanPointManager.h"
#include "game/level/TargetDistance.h"
#include "game/level/TerrainManager.h"
#include "game/unicorn/Stats.h"
#include "tests/support/SceneTest.h"

#include <gtest/gtest.h>

namespace starmane::testing {
namespace {

using engine::Vec3;

class CheckpointTest : public SceneTest {
  protected:
    CheckpointTest() {
        holder_ = &scene().createObject("Spawns").addComponent<SpwanPointManager>();
        player_ = &scene().createObject("Unicorn");
        // The tag is what marks this object as the unicorn; the untagged "Sheep" below is turned
        // away by the same trigger.
        player_->setTag("Player");
        step();
    }

    SetSpawningPoint& checkpoint(const std::string& name) {
        return scene().createObject(name).addComponent<SetSpawningPoint>();
    }

    SpwanPointManager* holder_ = nullptr;
    engine::SceneObject* player_ = nullptr;
};

TEST_F(CheckpointTest, TheLastCheckpointEnteredWins) {
    EXPECT_EQ(SpwanPointManager::instance.get(), holder_);
    EXPECT_TRUE(holder_->checkPointName.empty());
    EXPECT_FALSE(holder_->CheckPoint);

    SetSpawningPoint& first = checkpoint("Gate A");
    SetSpawningPoint& second = checkpoint("Gate B");
    auto& glow = scene().createObject("Glow");
    // Gate B alone gets a glow object, so entering Gate A also covers a checkpoint whose partical
    // is unset.
    second.partical = glow.handle();
    first.triggerEnter(*player_);
    second.triggerEnter(*player_);
    EXPECT_EQ(holder_->checkPointName, "Gate B");
    EXPECT_TRUE(holder_->CheckPoint.refersTo(&second.object()));
    EXPECT_FALSE(glow.activeSelf()) << "a taken checkpoint stops glowing";
    first.triggerEnter(*player_);
    EXPECT_EQ(holder_->checkPointName, "Gate A") << "entered again, it is the last one";

    engine::SceneObject& stranger = scene().createObject("Sheep");
    second.triggerEnter(stranger);
    EXPECT_EQ(holder_->checkPointName, "Gate A") << "only the unicorn takes checkpoints";
}

TEST_F(CheckpointTest, ASavePointMovesTheUnicornsSpawnPose) {
    auto& stats = player_->addComponent<Stats>();
    step();
    player_->transform().setPosition({5.f, 1.f, 9.f});
    scene().createObject("Save").addComponent<savePoint>().triggerEnter(*player_);
    EXPECT_EQ(stats.SpawnPos, Vec3(5.f, 1.f, 9.f));
    // Moving away first makes the respawn visible: without it the unicorn would already stand on
    // the saved position and the check would prove nothing.
    player_->transform().setPosition({50.f, 0.f, 0.f});
    stats.RespawnPlayer();
    EXPECT_EQ(player_->transform().position(), Vec3(5.f, 1.f, 9.f));
}

TEST(DistanceBarTest, FillsFromStartToArrivalAndNeverDividesByZero) {
    struct Case {
        float start, now, fill;
    };
    // The fill is the covered share of the starting distance, kept within 0 and 1. From 10 to 5
    // gives (10 - 5) / 10 = 0.5; drifting out to 14 would give -0.4 and reads 0; overshooting to
    // -2 would give 1.2 and reads 1. A start of 0 or less has no distance to divide by and counts
    // as arrived.
    for (const Case& c :
         {Case{10.f, 10.f, 0.f}, Case{10.f, 5.f, 0.5f}, Case{10.f, 0.f, 1.f}, Case{10.f, 14.f, 0.f},
          Case{10.f, -2.f, 1.f}, Case{0.f, 3.f, 1.f}, Case{-1.f, 0.f, 1.f}}) {
        EXPECT_FLOAT_EQ(distanceBarFill(c.start, c.now), c.fill) << c.start << " → " << c.now;
    }
}

class FrameRateTest : public SceneTest {};

TEST_F(FrameRateTest, ShowsTheAverageRateEveryIntervalEvenWhilePaused) {
    auto& object = scene().createObject("FPS");
    auto& text = object.addComponent<engine::ui::Text>();
    auto& readout = object.addComponent<FPSTest>();
    stepSeconds(0.6);
    EXPECT_EQ(text.text, "FPS = 60.00");
    // Scaled time stands still from here on, so the readout has to measure real frame time to keep
    // showing 60.
    time().setTimeScale(0.f);
    stepSeconds(0.6);
    EXPECT_EQ(text.text, "FPS = 60.00") << "a paused game still has a frame rate";
    EXPECT_EQ(fpsText(readout.fpsRate()), text.text);
}

class TerrainDressingTest : public SceneTest {
  protected:
    engine::Terrain& terrain(int prototypes) {
        auto& object = scene().createObject("Terrain");
        auto& terrain = object.addComponent<engine::Terrain>();
        // Each terrain gets its own data, so models set in one case cannot be counted in the next.
        terrain.data = std::make_shared<engine::TerrainData>(5, Vec3{10.f, 1.f, 10.f});
        for (int i = 0; i < prototypes; ++i) {
            engine::TreePrototype kind;
            kind.name = "Tree" + std::to_string(i);
            terrain.data->treePrototypes.push_back(kind);
        }
        return terrain;
    }
    static engine::Template tree(const std::string& name) {
        return engine::Template(name, [](engine::SceneObject&) {});
    }
};

TEST_F(TerrainDressingTest, DressesOnlyTheTreeKindsBothSidesHave) {
    struct Case {
        int prototypes, templates, dressed;
    };
    // The number dressed is the smaller of the two counts: 3 kinds with 2 templates dress 2, 1
    // kind with 2 templates dresses 1, and an empty list on either side dresses none. Spare kinds
    // stay in the list without a model.
    for (const Case& c :
         {Case{3, 2, 2}, Case{1, 2, 1}, Case{3, 1, 1}, Case{0, 2, 0}, Case{2, 0, 0}}) {
        engine::Terrain& ground = terrain(c.prototypes);
        auto& manager = scene().createObject("Dresser").addComponent<TerrainManager>();
        for (int i = 0; i < c.templates; ++i)
            manager.trees.push_back(tree("T" + std::to_string(i)));
        manager.terrain = engine::handleTo(ground);
        // The component was added to an active object before its trees and terrain were filled in.
        // Switching it off and on makes it do its enabling work again, now with both set.
        manager.setEnabled(false);
        manager.setEnabled(true);
        int dressed = 0;
        for (const auto& prototype : ground.data->treePrototypes)
            dressed += prototype.model ? 1 : 0;
        EXPECT_EQ(dressed, c.dressed) << c.prototypes << " kinds, " << c.templates << " templates";
        EXPECT_EQ(ground.data->treePrototypes.size(), static_cast<std::size_t>(c.prototypes));
    }
}

TEST_F(TerrainDressingTest, GroundLayersBecomeTheEpisodesColoursAndTheLastManagerIsKept) {
    engine::Terrain& ground = terrain(2);
    const auto first =
        engine::handleTo(scene().createObject("First").addComponent<TerrainManager>());
    step();
    auto& second = scene().createObject("Second").addComponent<TerrainManager>();
    second.TerrainTextures = {{"Snow", engine::Color(1.f), {4.f, 4.f}},
                              {"Ice", engine::Color(0.8f), {1.f, 1.f}}};
    second.terrain = engine::handleTo(ground);
    second.setEnabled(false);
    second.setEnabled(true);
    ASSERT_EQ(ground.data->layers.size(), 2u);
    EXPECT_EQ(ground.data->layers[0].name, "Snow");
    // The Snow entry carries {4, 4}, yet its layer is expected to tile at 1 by 1.
    EXPECT_EQ(ground.data->layers[0].tileSize, engine::Vec2(1.f, 1.f));
    // The frame lets the removal of the earlier manager take effect; its handle can be tested as
    // empty only after that.
    step();
    EXPECT_EQ(TerrainManager::Instance.get(), &second);
    EXPECT_FALSE(first) << "the earlier manager was removed";
    second.ShowTrees(false);
    EXPECT_FALSE(ground.drawTrees);
}

class BillboardTest : public SceneTest {};

TEST_F(BillboardTest, FacesTheMainCameraUpright) {
    auto& camera = scene().createObject("Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({10.f, 0.f, 0.f});
    auto& sign = scene().createObject("Sign");
    sign.addComponent<Billboard>();
    step();
    // The sign stands at the origin, so the direction to the camera is the camera's normalized
    // position: (10, 0, 0) gives a forward of (1, 0, 0), and (0, 0, -10) below gives (0, 0, -1).
    EXPECT_NEAR(glm::distance(sign.transform().forward(), Vec3(1.f, 0.f, 0.f)), 0.f, 1e-4f);
    camera.transform().setPosition({0.f, 0.f, -10.f});
    step();
    EXPECT_NEAR(glm::distance(sign.transform().forward(), Vec3(0.f, 0.f, -1.f)), 0.f, 1e-4f);
    EXPECT_NEAR(sign.transform().up().y, 1.f, 1e-4f);
}

}  // namespace
}  // namespace starmane::testing
