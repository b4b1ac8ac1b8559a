/*
 * Checks the path from the game's analytics manager through the installed services to the files
 * they write. The fixture installs both services into a temporary folder under a fixed version;
 * the tests call manager methods and then read the whole files back as text. Comparing complete
 * files also catches events that are doubled, out of order or sent to the wrong service.
 */
#include "platform/analytics/InstallAnalytics.h"

#include "game/analytics/OrvoAnalysisManager.h"
#include "game/level/ActProgress.h"
#include "tests/platform/store/StoreFiles.h"
#include "tests/support/SceneTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace starmane {
namespace {

// Event name and parameters of each line of a JSON-lines analytics file.
std::vector<std::string> eventsIn(const std::filesystem::path& file) {
    // A file that does not exist gives an empty list, and a line that is not valid JSON throws and
    // fails the test. ordered_json keeps the keys as written, so dump() can be compared as exact
    // text.
    std::vector<std::string> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::ordered_json::parse(line);
        events.push_back(json["event"].get<std::string>() + " " + json["parameters"].dump());
    }
    return events;
}

class AnalyticsFilesTest : public starmane::testing::SceneTest {
  protected:
    // The constructor body runs once dir exists and before a test adds a manager. The version
    // given here is the one the version-keyed events must show.
    AnalyticsFilesTest() { platform::installAnalytics(engine(), dir.path(), "0.1.0"); }
    starmane_test::TempDir dir;
};

// The calls the level flow makes for one act with an opening cut scene, in its order: cut
// scene start, cut scene complete, act start, act win.
TEST_F(AnalyticsFilesTest, AnActsEventsReachTheFilesInOrderWithTheirLevelNumbers) {
    // This pair maps to 15, which every expected line carries as a string.
    const int level = analyticsLevelNumber(2, 4);  // the second episode played, fifth act
    for (AnalyticsType type : {AnalyticsType::ENGINE, AnalyticsType::APP_ANALYTICS}) {
        auto& manager = scene().createObject("Analytics").addComponent<OrvoAnalysisManager>();
        // The type decides which service, and so which file, receives the four calls of this pass.
        manager.analyticsType = type;
        manager.CutSceneStartAnalysis(level);
        stepSeconds(1.0);
        manager.CutsceneCompleteAnalysis(level);
        stepSeconds(0.5);
        manager.LevelStartAnalysis(level);
        stepSeconds(2.0);
        manager.LevelCompleteAnalysis(level);
        stepSeconds(0.5);
    }
    EXPECT_EQ(eventsIn(dir / "analytics-engine.jsonl"),
              (std::vector<std::string>{
                  R"(cutscene_start {"level_index":"15"})",
                  R"(cutscene_complete {"level_index":"15"})",
                  R"(level_start {"level_index":"15"})",
                  R"(level_complete {"level_index":"15"})",
              }));
    EXPECT_EQ(eventsIn(dir / "analytics-app.jsonl"), (std::vector<std::string>{
                                                         R"(CutScenes {"Cutscene_Started":"15"})",
                                                         R"(CutScenes {"Cutscene_Completed":"15"})",
                                                         R"(Levels {"Level_Started":"15"})",
                                                         R"(Levels {"Level_Completed":"15"})",
                                                     }));
}

TEST_F(AnalyticsFilesTest, VersionKeyedEventsUseTheInstalledVersion) {
    auto& manager = scene().createObject("Analytics").addComponent<OrvoAnalysisManager>();
    // The version is the parameter's key in the first event and part of its value, after "V_", in
    // the second. The two calls also end up in different files.
    manager.AdStates("BANNER");
    manager.GameVersion();
    EXPECT_EQ(eventsIn(dir / "analytics-engine.jsonl"),
              (std::vector<std::string>{R"(Ads_States {"0.1.0":"BANNER"})"}));
    EXPECT_EQ(eventsIn(dir / "analytics-app.jsonl"),
              (std::vector<std::string>{R"(Game_Version {"Version":"V_0.1.0"})"}));
}

}  // namespace
}  // namespace starmane
