/*
 * Pins down which events each analytics operation sends, to which service and when. A table gives
 * the expected events for every operation under the engine and app settings, and one test runs it
 * against all four types. Operations queue their events on the main-thread dispatcher and send
 * them after a short real-time delay, so tests call, step past that delay and then compare the
 * recorders. The rest covers the extra events of the first ad, failing or absent services, calls
 * from other threads and scene loads.
 */
#include "game/analytics/OrvoAnalysisManager.h"

#include "tests/engine/analytics/WarningCapture.h"
#include "tests/game/analytics/AnalyticsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace starmane {
namespace {

using engine::RecordedAppEvent;
using engine::RecordedEngineEvent;
using starmane::testing::kVersion;
using AppEvents = std::vector<RecordedAppEvent>;
using EngineEvents = std::vector<RecordedEngineEvent>;

// Long enough for the slowest deferred send (0.2 s after the frame that drains it).
constexpr double kSettle = 0.3;

class OrvoAnalysisManagerTest : public starmane::testing::AnalyticsTest {};

// ---- the catalogue: analyticsType x operation -> events in each sink ------------------------

struct Sent {
    // What each recorder should hold after one call; the vectors are compared in order, so the
    // order of sending matters too.
    AppEvents app;
    EngineEvents engine;
};

// One row of the table. The call runs on a manager whose type the test has set already, and only
// ENGINE and APP_ANALYTICS need expectations of their own.
struct OperationCase {
    const char* operation;
    std::function<void(OrvoAnalysisManager&)> call;
    Sent underEngine;
    Sent underApp;
    // Goes to a fixed service whatever analyticsType says (then underApp == underEngine).
    bool ignoresType = false;
};

// Builds an engine event that uses the game version as its key: Ads_Analysis with REWARDED becomes
// a single entry 1.2.3=REWARDED.
RecordedEngineEvent versionKeyed(std::string name, std::string value) {
    return {std::move(name), {{kVersion, std::move(value)}}};
}

// An operation whose app and engine events carry one value under one name each.
OperationCase oneValue(const char* operation, std::function<void(OrvoAnalysisManager&)> call,
                       RecordedAppEvent app, RecordedEngineEvent engine) {
    // The engine event is expected only under ENGINE and the app event only under APP_ANALYTICS,
    // so an operation that sent to both services would fail its row.
    return {operation, std::move(call), {{}, {std::move(engine)}}, {{std::move(app)}, {}}};
}

// The names differ between services for the same operation: a level start is Levels with
// Level_Started for the app service, but level_start with level_index for the engine service.
std::vector<OperationCase> catalogue() {
    using M = OrvoAnalysisManager;
    // The app service takes a list of parameters and the engine service a map of values, so the
    // same four entries are written out twice. The amount travels as text in micros: 1'250'000 is
    // 1.25 USD.
    const engine::AnalyticsParameters paid{{"valueMicros", "1250000"},
                                           {"currency", "USD"},
                                           {"precision", "ESTIMATED"},
                                           {"network", "SimulatedAdapter"}};
    const engine::AnalyticsValues paidValues{{"valueMicros", "1250000"},
                                             {"currency", "USD"},
                                             {"precision", "ESTIMATED"},
                                             {"network", "SimulatedAdapter"}};
    // Some rows are not symmetric. Under APP_ANALYTICS, AdAnalysis sends two app events, one keyed
    // Ads_ and one keyed by its second argument, and still sends the engine event;
    // InternetAnalysis also reaches both services.
    return {
        {"AdAnalysis",
         [](M& m) { m.AdAnalysis("REWARDED", "none"); },
         {{}, {versionKeyed("Ads_Analysis", "REWARDED")}},
         {{{"Ads_Analysis", {{"Ads_", "REWARDED"}}}, {"Ads_Analysis", {{"none", "REWARDED"}}}},
          {versionKeyed("Ads_Analysis", "REWARDED")}}},
        {"PaidAdAnalytics",
         [](M& m) {
             // Paid events are off by default, and without this switch the call would queue
             // nothing. It stays on for the rows that follow, since they share the manager.
             m.sendAdPaidEvents = true;
             m.PaidAdAnalytics({"SimulatedAdapter"}, {1'250'000, "USD", "ESTIMATED"});
         },
         {{}, {{"paid_ad_impressions", paidValues}}},
         {{{"paid_ad_impressions", paid}}, {}}},
        oneValue("DeviceSettings", [](M& m) { m.DeviceSettings("HIGH_END"); },
                 {"Device_Settings", {{"Device_Type", "HIGH_END"}}},
                 {"Device_Settings", {{"Type", "HIGH_END"}}}),
        oneValue("ChestBoxMenuAnalysis", [](M& m) { m.ChestBoxMenuAnalysis("REWARD_SUCCESS"); },
                 {"ChestBoxMenu", {{"State", "REWARD_SUCCESS"}}},
                 {"ChestBoxMenu", {{"State", "REWARD_SUCCESS"}}}),
        oneValue("EatingFoodAnalysis", [](M& m) { m.EatingFoodAnalysis("Cake"); },
                 {"EatingFoodMenu", {{"FoodItem", "Cake"}}},
                 {"EatingFoodMenu", {{"FoodItem", "Cake"}}}),
        oneValue("DeepAnalysis_Level1", [](M& m) { m.DeepAnalysis_Level1("Reward_x3"); },
                 {"DeepAnalysis", {{"Level_1", "Reward_x3"}}},
                 {"DeepAnalysis", {{"Level_1", "Reward_x3"}}}),
        oneValue("SideActivityStarted", [](M& m) { m.SideActivityStarted("RunBonus"); },
                 {"SideActivity", {{"Activity_Started", "RunBonus"}}},
                 {"SideActivity", {{"Activity_Started", "RunBonus"}}}),
        oneValue("SideActivityEnded", [](M& m) { m.SideActivityEnded("Bath"); },
                 {"SideActivity", {{"Activity_Ended", "Bath"}}},
                 {"SideActivity", {{"Activity_Ended", "Bath"}}}),
        oneValue("LevelStartAnalysis", [](M& m) { m.LevelStartAnalysis(100); },
                 {"Levels", {{"Level_Started", "100"}}}, {"level_start", {{"level_index", "100"}}}),
        oneValue("LevelCompleteAnalysis", [](M& m) { m.LevelCompleteAnalysis(11); },
                 {"Levels", {{"Level_Completed", "11"}}},
                 {"level_complete", {{"level_index", "11"}}}),
        oneValue("LeftOnPauseAnalysis", [](M& m) { m.LeftOnPauseAnalysis(21); },
                 {"Levels", {{"Left_On_Pause", "21"}}}, {"Left_On_Pause", {{"level_index", "21"}}}),
        oneValue("CutSceneStartAnalysis", [](M& m) { m.CutSceneStartAnalysis(31); },
                 {"CutScenes", {{"Cutscene_Started", "31"}}},
                 {"cutscene_start", {{"level_index", "31"}}}),
        oneValue("CutsceneCompleteAnalysis", [](M& m) { m.CutsceneCompleteAnalysis(40); },
                 {"CutScenes", {{"Cutscene_Completed", "40"}}},
                 {"cutscene_complete", {{"level_index", "40"}}}),
        oneValue(
            "sendAnalytics", [](M& m) { m.sendAnalytics("BONUS_LEVEL_START"); },
            {"Bonus", {{"States", "BONUS_LEVEL_START"}}},
            versionKeyed("MenuType", "BONUS_LEVEL_START")),
        {"InternetAnalysis",
         [](M& m) { m.InternetAnalysis("WIFI"); },
         {{}, {versionKeyed("Internet_Analysis", "WIFI")}},
         {{{"Internet_Analysis", {{"Internet", "WIFI"}}}},
          {versionKeyed("Internet_Analysis", "WIFI")}}},
        oneValue("miniEvents", [](M& m) { m.miniEvents("rated_3_plus"); },
                 {"Mini_Events", {{"Events", "rated_3_plus"}}},
                 {"Mini_Events", {{"Events", "rated_3_plus"}}}),
        {"AdStates",
         [](M& m) { m.AdStates("BANNER"); },
         {{}, {versionKeyed("Ads_States", "BANNER")}},
         {{}, {versionKeyed("Ads_States", "BANNER")}},
         true},
        {"CrossPromoAds",
         [](M& m) { m.CrossPromoAds("CP_INTERSTITIAL", "CLOSED"); },
         {{}, {versionKeyed("CrossPromotions", "CP_INTERSTITIAL_CLOSED")}},
         {{}, {versionKeyed("CrossPromotions", "CP_INTERSTITIAL_CLOSED")}},
         true},
        {"GameVersion",
         [](M& m) { m.GameVersion(); },
         {{{"Game_Version", {{"Version", "V_1.2.3"}}}}, {}},
         {{{"Game_Version", {{"Version", "V_1.2.3"}}}}, {}},
         true},
        {"AddEngineEvent",
         [](M& m) {
             // The name and values are passed through exactly as given and are not keyed by
             // version.
             m.AddEngineEvent("SpinningWheel", {{"Entered", "entery"}});
         },
         {{}, {{"SpinningWheel", {{"Entered", "entery"}}}}},
         {{}, {{"SpinningWheel", {{"Entered", "entery"}}}}},
         true},
        {"AddEngineEvent without a name",
         [](M& m) {
             // A call without a name still sends its event, which the recorder receives with an
             // empty name.
             m.AddEngineEvent(std::nullopt, {{"status", "claimed"}});
         },
         {{}, {{"", {{"status", "claimed"}}}}},
         {{}, {{"", {{"status", "claimed"}}}}},
         true},
    };
}

const char* typeName(AnalyticsType type) {
    switch (type) {
        case AnalyticsType::ENGINE:
            return "ENGINE";
        case AnalyticsType::APP_ANALYTICS:
            return "APP_ANALYTICS";
        case AnalyticsType::SOCIAL:
            return "SOCIAL";
        case AnalyticsType::NONE:
            return "NONE";
    }
    // Reached only for a value outside the enumeration; a switch without a default lets the
    // compiler warn when a new type has no case.
    return "?";
}

Sent expectedUnder(AnalyticsType type, const OperationCase& row) {
    // Has to come before the switch: these operations send their events even under SOCIAL and
    // NONE, where the others send nothing.
    if (row.ignoresType) return row.underEngine;
    switch (type) {
        case AnalyticsType::ENGINE:
            return row.underEngine;
        case AnalyticsType::APP_ANALYTICS:
            return row.underApp;
        case AnalyticsType::SOCIAL:
        case AnalyticsType::NONE:
            return {};
    }
    return {};
}

TEST_F(OrvoAnalysisManagerTest, EachOperationSendsItsEventsToTheServicesItsTypeNames) {
    auto& manager = addManager();
    manager.isFirstTime = false;  // the first ad event's extras have their own test
    for (AnalyticsType type : {AnalyticsType::ENGINE, AnalyticsType::APP_ANALYTICS,
                               AnalyticsType::SOCIAL, AnalyticsType::NONE}) {
        manager.analyticsType = type;
        for (const auto& row : catalogue()) {
            SCOPED_TRACE(std::string(typeName(type)) + " " + row.operation);
            // Each row starts with empty recorders and ends by stepping past the longest delay, so
            // no event queued by one row can turn up in the next.
            clearSinks();
            row.call(manager);
            stepSeconds(kSettle);
            // Looked up by type, so the same row expects its engine events, its app events or
            // nothing as the loop moves through the types.
            const Sent expected = expectedUnder(type, row);
            EXPECT_EQ(appEvents(), expected.app);
            EXPECT_EQ(engineEvents(), expected.engine);
        }
    }
}

// ---- the first ad event of a run -------------------------------------------------------------

struct FirstAdCase {
    // One setup for the first ad event: the service type and the two connection strings, followed
    // by all events expected in each recorder.
    AnalyticsType type;
    std::string working;  // WorkingInternetString
    std::string status;   // InternetStatus
    AppEvents app;
    EngineEvents engine;
};

TEST_F(OrvoAnalysisManagerTest, TheFirstAdEventAlsoReportsTheConnectionAndTheGameVersion) {
    // Expected in every row, even under NONE and SOCIAL, because the game version goes to the app
    // service whatever the type.
    const RecordedAppEvent gameVersion{"Game_Version", {{"Version", "V_1.2.3"}}};
    const RecordedAppEvent adsTyped{"Ads_Analysis", {{"Ads_", "REWARDED"}}};
    const RecordedAppEvent adsByMenu{"Ads_Analysis", {{"none", "REWARDED"}}};
    // Under APP_ANALYTICS with 4G and Working, the app recorder gets five events: two for the ad,
    // one for each connection string in that order, and the version last. The engine recorder gets
    // three, the ad and the two connection strings.
    const std::vector<FirstAdCase> cases{
        {AnalyticsType::APP_ANALYTICS,
         "4G",
         "Working",
         {adsTyped,
          adsByMenu,
          {"Internet_Analysis", {{"Internet", "4G"}}},
          {"Internet_Analysis", {{"Internet", "Working"}}},
          gameVersion},
         {versionKeyed("Ads_Analysis", "REWARDED"), versionKeyed("Internet_Analysis", "4G"),
          versionKeyed("Internet_Analysis", "Working")}},
        {AnalyticsType::APP_ANALYTICS,
         "",
         "",
         {adsTyped, adsByMenu, gameVersion},
         {versionKeyed("Ads_Analysis", "REWARDED")}},
        {AnalyticsType::ENGINE,
         "",
         "Working",
         {gameVersion},
         {versionKeyed("Ads_Analysis", "REWARDED"), versionKeyed("Internet_Analysis", "Working")}},
        {AnalyticsType::NONE, "4G", "Working", {gameVersion}, {}},
        {AnalyticsType::SOCIAL, "4G", "", {gameVersion}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(typeName(c.type)) + " working=\"" + c.working + "\" status=\"" +
                     c.status + "\"");
        // Each row needs a new manager, because the first ad event clears the flag on the manager
        // that sent it.
        auto& manager = addManager(c.type);
        manager.setWorkingInternetString(c.working);
        manager.setInternetStatus(c.status);
        // Cleared after the setup, so only the events of the ad call are compared.
        clearSinks();
        manager.AdAnalysis("REWARDED", "none");
        stepSeconds(kSettle);
        EXPECT_EQ(appEvents(), c.app);
        EXPECT_EQ(engineEvents(), c.engine);
        EXPECT_FALSE(manager.isFirstTime);
        // Removes the manager before the next row, so that only one exists at a time.
        scene().destroy(manager.object());
        step();
    }
}

TEST_F(OrvoAnalysisManagerTest, LaterAdEventsOfTheRunSendNoGameVersion) {
    auto& manager = addManager(AnalyticsType::APP_ANALYTICS);
    // Set so that a second connection report would be visible if a later ad event sent one.
    manager.setInternetStatus("Working");
    manager.AdAnalysis("BANNER", "none");
    stepSeconds(kSettle);
    // Drops the first ad's events, extras included; what remains must come from the second ad
    // alone.
    clearSinks();
    manager.AdAnalysis("INTERSTITIAL", "none");
    stepSeconds(kSettle);
    EXPECT_EQ(appEvents(), (AppEvents{{"Ads_Analysis", {{"Ads_", "INTERSTITIAL"}}},
                                      {"Ads_Analysis", {{"none", "INTERSTITIAL"}}}}));
    EXPECT_EQ(engineEvents(), (EngineEvents{versionKeyed("Ads_Analysis", "INTERSTITIAL")}));
}

TEST_F(OrvoAnalysisManagerTest, PaidImpressionsAreNotQueuedWhileTheAdControllerSwitchIsOff) {
    auto& manager = addManager();
    manager.PaidAdAnalytics({"SimulatedAdapter"}, {10, "USD", "PRECISE"});
    // The switch is checked at the call and not when sending, so nothing waits in the dispatcher.
    EXPECT_EQ(engine().dispatcher().pending(), 0u);
    stepSeconds(kSettle);
    EXPECT_TRUE(engineEvents().empty());
}

// ---- timing ----------------------------------------------------------------------------------

TEST_F(OrvoAnalysisManagerTest, DeferredEventsWaitRealTimeAndStillArriveWhileTheGameIsPaused) {
    auto& manager = addManager();
    manager.isFirstTime = false;
    // With the time scale at 0, a delay measured in game time would never run out.
    time().setTimeScale(0.f);
    manager.LevelStartAnalysis(1);           // 0.2 s
    // Queued after the level event but due earlier, so the events arrive by delay and not in the
    // order of the calls.
    manager.AdAnalysis("REWARDED", "none");  // 0.1 s
    EXPECT_TRUE(engineEvents().empty()) << "deferred: nothing is sent on the caller's frame";

    // Just short of the 0.1-second delay, so the ad event must still be waiting.
    stepSeconds(0.09);
    EXPECT_TRUE(engineEvents().empty());
    // At 0.19 s the ad's delay has passed, but the level event's 0.2 s has not, so exactly one
    // event is expected.
    stepSeconds(0.1);  // 0.19 s
    EXPECT_EQ(engineEvents(), (EngineEvents{versionKeyed("Ads_Analysis", "REWARDED")}));
    stepSeconds(0.06);  // 0.25 s
    EXPECT_EQ(engineEvents(), (EngineEvents{versionKeyed("Ads_Analysis", "REWARDED"),
                                            {"level_start", {{"level_index", "1"}}}}));
    EXPECT_EQ(time().time(), 0.0) << "game time stayed frozen";
}

TEST_F(OrvoAnalysisManagerTest, TheServiceIsChosenWhenTheEventIsSentNotWhenItIsQueued) {
    auto& manager = addManager(AnalyticsType::ENGINE);
    manager.LevelCompleteAnalysis(5);
    // Changed between queuing and sending: the event was queued under ENGINE but is sent after the
    // change, so it takes the app name and key and the engine recorder stays empty.
    manager.analyticsType = AnalyticsType::APP_ANALYTICS;
    stepSeconds(kSettle);
    EXPECT_EQ(appEvents(), (AppEvents{{"Levels", {{"Level_Completed", "5"}}}}));
    EXPECT_TRUE(engineEvents().empty());
}

// ---- failures --------------------------------------------------------------------------------

TEST_F(OrvoAnalysisManagerTest, AThrowingAppServiceLosesOnlyItsOwnEvents) {
    starmane_test::WarningCapture log;
    auto& manager = addManager(AnalyticsType::APP_ANALYTICS);
    // Every app send now throws. The level event is lost, as it goes to the app service alone,
    // while the ad's engine event must still arrive.
    appSink->failWith("app backend down");
    manager.AdAnalysis("REWARDED", "none");
    manager.LevelStartAnalysis(3);
    stepSeconds(kSettle);
    EXPECT_TRUE(appEvents().empty());
    EXPECT_EQ(engineEvents(), (EngineEvents{versionKeyed("Ads_Analysis", "REWARDED")}))
        << "the engine event of an ad still goes after the app service failed";
    EXPECT_TRUE(log.mentions("app backend down"));
    // The flag is cleared even though the app sends failed, so the next ad event does not repeat
    // the extras.
    EXPECT_FALSE(manager.isFirstTime);

    appSink->failWith("");
    // The app service accepts events again from here. Only this event arrives; the earlier failed
    // ones are not kept for a retry.
    manager.LevelCompleteAnalysis(3);
    stepSeconds(kSettle);
    EXPECT_EQ(appEvents(), (AppEvents{{"Levels", {{"Level_Completed", "3"}}}}))
        << "the game and its analytics go on";
}

TEST_F(OrvoAnalysisManagerTest, AThrowingEngineServiceNeverStopsTheAppService) {
    starmane_test::WarningCapture log;
    auto& manager = addManager(AnalyticsType::APP_ANALYTICS);
    // The reverse failure: the engine half of each call throws, and the app half must go through
    // regardless.
    engineSink->failWith("engine backend down");
    manager.InternetAnalysis("WIFI");
    // Sent to the engine service alone, so with that service failing it leaves no trace in either
    // recorder.
    manager.AdStates("BANNER");
    manager.AdAnalysis("BANNER", "none");
    stepSeconds(kSettle);
    // Calls with the same delay keep their order, and the game version follows the two ad events
    // because this is the manager's first ad.
    EXPECT_EQ(appEvents(), (AppEvents{{"Internet_Analysis", {{"Internet", "WIFI"}}},
                                      {"Ads_Analysis", {{"Ads_", "BANNER"}}},
                                      {"Ads_Analysis", {{"none", "BANNER"}}},
                                      {"Game_Version", {{"Version", "V_1.2.3"}}}}));
    EXPECT_TRUE(engineEvents().empty());
    EXPECT_TRUE(log.mentions("engine backend down"));
}

TEST_F(OrvoAnalysisManagerTest, WithoutAMainThreadDispatcherTheEventIsLoggedAndDropped) {
    starmane_test::WarningCapture log;
    auto& object = scene().createObject("Analytics");
    // Inactive before the component is added, so the manager does not wake and has no dispatcher
    // to queue on.
    object.setActive(false);
    auto& manager = object.addComponent<OrvoAnalysisManager>();  // never woken: no dispatcher yet
    manager.LevelStartAnalysis(1);
    EXPECT_TRUE(log.mentions("levelStartAnalysis: no main-thread dispatcher"));
    // Waking the manager now gives it a dispatcher, but the event refused earlier was dropped and
    // is not sent afterwards.
    object.setActive(true);
    stepSeconds(kSettle);
    EXPECT_TRUE(engineEvents().empty());
    // The instance is this manager once it has woken.
    EXPECT_EQ(OrvoAnalysisManager::Instance(), &manager);
}

TEST_F(OrvoAnalysisManagerTest, WithoutServicesNothingIsSentAndNothingBreaks) {
    // The services are removed before the manager is added, so it runs without them from the
    // start.
    engine().services().remove<engine::AppAnalytics>();
    engine().services().remove<engine::EngineAnalytics>();
    engine().services().remove<engine::ApplicationInfo>();
    auto& manager = addManager(AnalyticsType::APP_ANALYTICS);
    manager.AdAnalysis("REWARDED", "none");
    manager.AdStates("BANNER");
    manager.LevelStartAnalysis(1);
    stepSeconds(kSettle);
    // With nowhere to send to, the first ad event still runs to its end and clears the flag.
    EXPECT_FALSE(manager.isFirstTime);
}

// ---- threads and lifetime ----------------------------------------------------------------------

TEST_F(OrvoAnalysisManagerTest, DeferredOperationsMayBeCalledFromOtherThreads) {
    auto& manager = addManager();
    // The constants are sized so that each call has its own level number: thread t covers t * 50
    // to t * 50 + 49, which gives 0 to 199 over four threads.
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::vector<std::thread> callers;
    for (int t = 0; t < kThreads; ++t) {
        callers.emplace_back([&manager, t] {
            for (int i = 0; i < kEach; ++i) manager.LevelStartAnalysis(t * kEach + i);
        });
    }
    // All callers finish before the engine steps, so every call is already queued when the delay
    // starts to run.
    for (auto& caller : callers) caller.join();
    stepSeconds(kSettle);

    // The event count shows that no call was lost or sent twice, and the count of distinct levels
    // that no values were mixed up. The order between threads is left open.
    std::set<std::string> levels;
    for (const auto& event : engineEvents()) levels.insert(event.values.at("level_index"));
    EXPECT_EQ(engineEvents().size(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_EQ(levels.size(), static_cast<std::size_t>(kThreads * kEach));
}

TEST_F(OrvoAnalysisManagerTest, ALaterCopyReplacesTheInstanceAndBothSurviveSceneLoads) {
    engine().scenes().registerScene("GamePlay", 0, [](engine::Scene&) {});
    // Held as a handle and not a reference, so the test can ask after the load whether the first
    // manager still exists.
    auto first = engine::handleTo(addManager());
    auto& second = addManager();
    EXPECT_EQ(OrvoAnalysisManager::Instance(), &second);

    // The 0.2-second delay has not passed when the scene loads, so the event has to survive the
    // load in the queue.
    second.LevelStartAnalysis(7);
    engine().scenes().loadScene("GamePlay");
    stepSeconds(kSettle);
    EXPECT_EQ(OrvoAnalysisManager::Instance(), &second);
    EXPECT_TRUE(first) << "the earlier copy is left as it is";
    // Both managers are found in the new scene: becoming the instance does not remove the earlier
    // copy.
    EXPECT_EQ(scene().findComponents<OrvoAnalysisManager>().size(), 2u);
    EXPECT_EQ(engineEvents(), (EngineEvents{{"level_start", {{"level_index", "7"}}}}))
        << "an event queued before a scene load is still sent";
}

}  // namespace
}  // namespace starmane
