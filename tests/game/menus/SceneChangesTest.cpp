/*
 * Checks two ways of changing scene: loading by build index, where the menu stands in for an index
 * that names no scene, and the timed hand-over from a launch scene to the next. The fixture
 * registers a launch scene at index 0 and its successor at 1, and collects warnings so that a test
 * can tell a reported fallback from a silent one.
 */
#include "engine/core/Log.h"
#include "game/menus/LaunchHandover.h"
#include "game/menus/SceneChanges.h"
#include "tests/game/menus/MenuTestScenes.h"

#include <string>
#include <vector>

namespace {

class SceneChangesTest : public starmane::testing::MenuTest {
  protected:
    SceneChangesTest() {
        engine().scenes().registerScene("Splash", 0, [](engine::Scene& scene) {
            scene.createObject("Splash").addComponent<starmane::LaunchHandover>().waitSeconds = 2.0;
        });
        engine().scenes().registerScene("Next", 1, [](engine::Scene&) {});
        engine::log::setListener([this](engine::log::Level level, std::string_view message) {
            if (level == engine::log::Level::Warning) warnings.emplace_back(message);
        });
    }
    // The listener captures this, so it has to be gone before the fixture is.
    ~SceneChangesTest() override { engine::log::setListener(nullptr); }

    std::vector<std::string> warnings;
};

TEST_F(SceneChangesTest, ABuildIndexThatNamesNoSceneFallsBackToTheMenu) {
    engine().scenes().loadScene("GamePlay");
    step();
    for (const int index : {-1, 6, 1000}) {
        warnings.clear();
        starmane::loadBuildIndex(engine(), index);
        step(4);
        EXPECT_EQ(activeScene(), "MainMenu") << index;
        ASSERT_EQ(warnings.size(), 1u) << index;
        EXPECT_NE(warnings[0].find("build index " + std::to_string(index)), std::string::npos);
        // Leaves the menu again, so the next index has to bring it back itself.
        engine().scenes().loadScene("GamePlay");
        step();
    }
    starmane::loadBuildIndex(engine(), 5);
    step(4);
    EXPECT_EQ(activeScene(), "HorseStable");
}

TEST_F(SceneChangesTest, ALaunchSceneHandsOverAfterItsWaitInRealTime) {
    engine().scenes().loadScene("Splash");
    step();
    // With game time frozen, only a wait in real time can run out: 1.9 s falls short of the 2 s
    // set above, 2.1 s passes it.
    time().setTimeScale(0.f);
    stepSeconds(1.9);
    EXPECT_EQ(activeScene(), "Splash");
    stepSeconds(0.2);
    step(4);
    EXPECT_EQ(activeScene(), "Next");
}

}  // namespace
