/*
 * Checks the splash configuration and then the splash scene that runs on it. The configuration
 * tests write JSON to a temporary file, load it, and expect either the settings or an error text
 * that names the file and what is wrong in it. The scene test starts the launch with the panel
 * hidden and follows it to the ad boot.
 */
#include "content/scenes/SplashScene.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

using starmane::content::loadSplashConfig;
using starmane::content::SplashConfig;

std::filesystem::path writeConfig(const std::string& text) {
    // The process id keeps test processes running side by side from overwriting each other's file.
    // Within one process the path is the same each time, so only one config can exist at once.
    const auto file = std::filesystem::temp_directory_path() /
                      ("splash-config-" + std::to_string(::getpid()) + ".json");
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // caller loads it.
    std::ofstream(file) << text;
    return file;
}

TEST(SplashTrackingConfigTest, TheShippedBuildHidesThePanelAndWaitsTwoSeconds) {
    const SplashConfig shipped = starmane::content::shippedSplashConfig();
    EXPECT_FALSE(shipped.showTrackingPrompt);
    EXPECT_EQ(shipped.loadingTime, 2);
}

TEST(SplashTrackingConfigTest, ReadsTheSettingsAndNamesWhatIsWrong) {
    struct Case {
        const char* text;
        const char* error;  // empty: loads
        bool shown;
        int seconds;
    };
    // An empty object loads with the defaults, false and 2. For loadingTime, -1 and 31 lie just
    // outside the range, while 2.5 lies inside it but is not whole.
    const Case cases[] = {
        {R"({"showTrackingPrompt": true, "loadingTime": 3})", "", true, 3},
        {"{}", "", false, 2},
        {R"({"showTrackingPrompt": "yes"})", "showTrackingPrompt must be true or false", false, 0},
        {R"({"loadingTime": -1})", "loadingTime must be whole seconds from 0 to 30", false, 0},
        {R"({"loadingTime": 2.5})", "loadingTime must be whole seconds from 0 to 30", false, 0},
        {R"({"loadingTime": 31})", "loadingTime must be whole seconds from 0 to 30", false, 0},
        {"[1, 2]", "expected an object", false, 0},
        {"{ not json", "not valid JSON", false, 0},
    };
    for (const Case& c : cases) {
        const auto file = writeConfig(c.text);
        const auto loaded = loadSplashConfig(file);
        // Removed before the checks, because a failing ASSERT returns from the test and would
        // leave the file behind.
        std::filesystem::remove(file);
        if (*c.error == '\0') {
            ASSERT_TRUE(std::holds_alternative<SplashConfig>(loaded)) << c.text;
            EXPECT_EQ(std::get<SplashConfig>(loaded).showTrackingPrompt, c.shown) << c.text;
            EXPECT_EQ(std::get<SplashConfig>(loaded).loadingTime, c.seconds) << c.text;
            // A loaded config holds no error text, so the checks below do not apply to it.
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<std::string>(loaded)) << c.text;
        const std::string& error = std::get<std::string>(loaded);
        EXPECT_NE(error.find(file.filename().string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // A missing file is reported through the same error text as bad content.
    EXPECT_TRUE(std::holds_alternative<std::string>(loadSplashConfig("/no/such/splash.json")));
}

class SplashSceneTest : public starmane::testing::GameScenesTest {};

// The game's own first scene: the logo, no panel, and the ad boot two seconds later.
TEST_F(SplashSceneTest, TheLaunchGoesOnToTheAdBootWithoutAsking) {
    engine().scenes().loadScene(0);
    step();
    EXPECT_EQ(activeScene(), "Splash");
    EXPECT_TRUE(exists("logo"));
    const engine::SceneObject* panel = scene().findPath("Canvas/AppTrackingWidget");
    // The panel has to exist and be inactive; a missing one would not show that the setting hides
    // it.
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    stepSeconds(2.1);
    step(4);
    EXPECT_EQ(activeScene(), "AdBoot");
    // The default of 1 makes a 0 here proof that the launch stored the value.
    EXPECT_EQ(store().getInt("APP_TRACK_DIALOG", 1), 0);
}

}  // namespace
