/*
 * Turns game happenings into analytics events and sends them to the service that `analyticsType`
 * selects. Most operations pick a constant row of names and pass it with their value to
 * `deferRow`, which queues the work on the main-thread dispatcher; after a real-time wait, `send`
 * builds the parameters and `route` picks the service. Ad and internet events take
 * `reportAlsoToEngine` instead, which can reach both services. A few immediate operations address
 * one service directly and ignore `analyticsType`. Deferred operations work only between `created`
 * and `destroyed`, while the dispatcher pointer is set.
 */
#include "game/analytics/OrvoAnalysisManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/analytics/AnalyticsSinks.h"

#include <utility>

namespace starmane {

// The views point at string literals, so a row owns nothing and can be a compile-time constant.
// Deferred work keeps a reference to its row, so a row passed to `deferRow` must outlive the wait.
struct OrvoAnalysisManager::EventRow {
    std::string_view sequence;  // the timed sequence that sends it (none for immediate ones)
    double delay;               // real seconds
    std::string_view appEvent;
    std::string_view appParameter;
    std::string_view engineEvent;
    std::string_view engineKey;  // empty: the version name is the key
};

namespace {

using Row = OrvoAnalysisManager::EventRow;

constexpr double kAdDelay = 0.1;
constexpr double kDelay = 0.2;
constexpr std::string_view kNoAnalyticsSent = "No analytics sent";

// clang-format off
constexpr Row kDeviceSettings {"deviceSettings",           kDelay, "Device_Settings", "Device_Type",        "Device_Settings",   "Type"};
constexpr Row kChestBoxMenu   {"chestBoxMenuAnalysis",     kDelay, "ChestBoxMenu",    "State",              "ChestBoxMenu",      "State"};
constexpr Row kEatingFood     {"eatingFoodAnalysis",       kDelay, "EatingFoodMenu",  "FoodItem",           "EatingFoodMenu",    "FoodItem"};
constexpr Row kDeepAnalysis   {"deepAnalysis_Level1",      kDelay, "DeepAnalysis",    "Level_1",            "DeepAnalysis",      "Level_1"};
constexpr Row kSideStarted    {"sideActivityStarted",      kDelay, "SideActivity",    "Activity_Started",   "SideActivity",      "Activity_Started"};
constexpr Row kSideEnded      {"sideActivityEnded",        kDelay, "SideActivity",    "Activity_Ended",     "SideActivity",      "Activity_Ended"};
// The level rows share the app event "Levels" and differ in the parameter name, while on the
// engine service each has an event of its own with the same key.
constexpr Row kLevelStart     {"levelStartAnalysis",       kDelay, "Levels",          "Level_Started",      "level_start",       "level_index"};
constexpr Row kLevelComplete  {"levelCompleteAnalysis",    kDelay, "Levels",          "Level_Completed",    "level_complete",    "level_index"};
constexpr Row kLeftOnPause    {"leftOnPauseAnalysis",      kDelay, "Levels",          "Left_On_Pause",      "Left_On_Pause",     "level_index"};
constexpr Row kCutSceneStart  {"cutSceneStartAnalysis",    kDelay, "CutScenes",       "Cutscene_Started",   "cutscene_start",    "level_index"};
constexpr Row kCutSceneDone   {"cutsceneCompleteAnalysis", kDelay, "CutScenes",       "Cutscene_Completed", "cutscene_complete", "level_index"};
// The empty engine key makes `send` use the version name: with version "1.2" and state "Open", the
// engine event "MenuType" carries "1.2" = "Open".
constexpr Row kBonusStates    {"SendAnalytics",            kDelay, "Bonus",           "States",             "MenuType",          ""};
// Sent at once through `send`, which reads neither the sequence name nor the delay.
constexpr Row kMiniEvents     {"",                         0.0,    "Mini_Events",     "Events",             "Mini_Events",       "Events"};
// clang-format on

void logNoAnalyticsSent() {
    engine::log::write(engine::log::Level::Info, kNoAnalyticsSent);
}

}  // namespace

void OrvoAnalysisManager::created() {
    instance_.replace(*this);
    object().scene().keepAcrossLoads(object());
    // From here on `defer` accepts events; before this it drops them with a warning. The pointer
    // is atomic because other threads read it there.
    dispatcher_.store(&engine().dispatcher());
}

void OrvoAnalysisManager::destroyed() {
    // Later deferred calls find null and drop their event instead of queueing work for a manager
    // that is going away.
    dispatcher_.store(nullptr);
}

// ---- deferred --------------------------------------------------------------------------------

void OrvoAnalysisManager::defer(std::string_view sequence, double delay,
                                std::function<void(OrvoAnalysisManager&)> send) {
    // Loaded once into a local, so the null test and the enqueue see the same pointer even if
    // `destroyed` clears the member in between.
    auto* dispatcher = dispatcher_.load();
    if (!dispatcher) {
        engine::log::warn("{}: no main-thread dispatcher; the event is dropped", sequence);
        return;
    }
    // The queued work holds a handle, not a raw pointer, because the manager may be gone before
    // the dispatcher gets to it; the event is then dropped without a log line.
    dispatcher->enqueue([self = handleTo(*this), delay, send = std::move(send)] {
        OrvoAnalysisManager* manager = self.get();
        if (!manager) return;
        // The sequence belongs to the manager and ends with it, so it may hold the pointer.
        manager->startSequence(
            analytics::sendAfterRealSeconds(delay, [manager, send] { send(*manager); }));
    });
}

// The row is captured by reference and the value by move, since the value must survive until the
// wait is over. `analyticsType` is read only when `send` runs, so a change during the delay still
// decides where the event goes.
void OrvoAnalysisManager::deferRow(const EventRow& row, std::string value) {
    defer(row.sequence, row.delay,
          [&row, value = std::move(value)](OrvoAnalysisManager& self) { self.send(row, value); });
}

void OrvoAnalysisManager::AdAnalysis(std::string adType, std::string menuName) {
    defer("SendAdAnalysis", kAdDelay,
          [adType = std::move(adType), menuName = std::move(menuName)](OrvoAnalysisManager& self) {
              self.SendAdAnalysis(adType, menuName);
          });
}

void OrvoAnalysisManager::PaidAdAnalytics(const AdResponseInfo& info, const AdValue& args) {
    // Tested at the time of the call: switching the setting off later does not hold back
    // impressions that are already queued.
    if (!sendAdPaidEvents) return;
    // The values are copied out of `info` and `args` now, because the deferred work runs after
    // this call has returned and must not refer to them.
    engine::AnalyticsParameters parameters{
        {"valueMicros", std::to_string(args.valueMicros)},
        {"currency", args.currencyCode},
        {"precision", args.precision},
        {"network", info.mediationAdapterClassName},
    };
    defer("LoggingPaidAnalytics", kAdDelay,
          [parameters = std::move(parameters)](OrvoAnalysisManager& self) {
              engine::AnalyticsValues values;
              // The engine service takes its own container type, so the same names and values are
              // copied over for it.
              for (const auto& [name, value] : parameters) values.emplace(name, value);
              self.route("paid_ad_impressions", parameters, "paid_ad_impressions", values);
          });
}

void OrvoAnalysisManager::DeviceSettings(std::string Analysis) {
    deferRow(kDeviceSettings, std::move(Analysis));
}
void OrvoAnalysisManager::ChestBoxMenuAnalysis(std::string State) {
    deferRow(kChestBoxMenu, std::move(State));
}
void OrvoAnalysisManager::EatingFoodAnalysis(std::string Food) {
    deferRow(kEatingFood, std::move(Food));
}
void OrvoAnalysisManager::DeepAnalysis_Level1(std::string State) {
    deferRow(kDeepAnalysis, std::move(State));
}
void OrvoAnalysisManager::SideActivityStarted(std::string Name) {
    deferRow(kSideStarted, std::move(Name));
}
void OrvoAnalysisManager::SideActivityEnded(std::string Name) {
    deferRow(kSideEnded, std::move(Name));
}
// The level goes out as decimal text: 12 becomes "12" under the row's parameter. The number is
// sent as given, with no range check.
void OrvoAnalysisManager::LevelStartAnalysis(int level) {
    deferRow(kLevelStart, std::to_string(level));
}
void OrvoAnalysisManager::LevelCompleteAnalysis(int level) {
    deferRow(kLevelComplete, std::to_string(level));
}
void OrvoAnalysisManager::LeftOnPauseAnalysis(int level) {
    deferRow(kLeftOnPause, std::to_string(level));
}
void OrvoAnalysisManager::CutSceneStartAnalysis(int level) {
    deferRow(kCutSceneStart, std::to_string(level));
}
void OrvoAnalysisManager::CutsceneCompleteAnalysis(int level) {
    deferRow(kCutSceneDone, std::to_string(level));
}
void OrvoAnalysisManager::sendAnalytics(std::string state) {
    deferRow(kBonusStates, std::move(state));
}

// ---- immediate -------------------------------------------------------------------------------

void OrvoAnalysisManager::InternetAnalysis(std::string_view logString) {
    reportAlsoToEngine("Internet_Analysis", {{"Internet", std::string(logString)}}, logString);
}

void OrvoAnalysisManager::miniEvents(std::string_view eventType) {
    send(kMiniEvents, eventType);
}

// Goes to the engine service whatever `analyticsType` says, even for NONE and SOCIAL. The version
// name is the key and the ad type the value.
void OrvoAnalysisManager::AdStates(std::string_view adType) {
    analytics::sendEngineEvent(engine(), "Ads_States",
                               {{analytics::versionName(engine()), std::string(adType)}});
}

// Also independent of `analyticsType`. The two texts are joined into one value, so "Banner" and
// "Shown" give "Banner_Shown" under the version name.
void OrvoAnalysisManager::CrossPromoAds(std::string_view adType, std::string_view status) {
    analytics::sendEngineEvent(
        engine(), "CrossPromotions",
        {{analytics::versionName(engine()), engine::format("{}_{}", adType, status)}});
}

void OrvoAnalysisManager::GameVersion() {
    // Goes to the app service whatever `analyticsType` says. Version "1.2" is sent as "V_1.2", and
    // an unknown version as just "V_".
    analytics::sendAppEvent(engine(), "Game_Version",
                            {{"Version", "V_" + analytics::versionName(engine())}});
    // Ends the first-time part of `SendAdAnalysis`. Any direct call of this method clears the flag
    // too, and later ad events then leave out the connection texts.
    isFirstTime = false;
}

void OrvoAnalysisManager::AddEngineEvent(std::optional<std::string_view> EventName,
                                         const engine::AnalyticsValues& dictionary) {
    analytics::sendEngineEvent(engine(), EventName.value_or(""), dictionary);
}

// ---- sending ---------------------------------------------------------------------------------

void OrvoAnalysisManager::route(std::string_view appEvent,
                                const engine::AnalyticsParameters& parameters,
                                std::string_view engineEvent,
                                const engine::AnalyticsValues& values) {
    // There is no default case, so a stored value outside the enum sends nothing and logs nothing.
    switch (analyticsType) {
        case AnalyticsType::ENGINE:
            analytics::sendEngineEvent(engine(), engineEvent, values);
            return;
        case AnalyticsType::APP_ANALYTICS:
            analytics::sendAppEvent(engine(), appEvent, parameters);
            return;
        case AnalyticsType::SOCIAL:
            return;
        case AnalyticsType::NONE:
            logNoAnalyticsSent();
            return;
    }
}

void OrvoAnalysisManager::send(const EventRow& row, std::string_view value) {
    // The key is an owned string because the version name comes back as a temporary, which a view
    // would outlive.
    const std::string key =
        row.engineKey.empty() ? analytics::versionName(engine()) : std::string(row.engineKey);
    route(row.appEvent, {{std::string(row.appParameter), std::string(value)}}, row.engineEvent,
          {{key, std::string(value)}});
}

void OrvoAnalysisManager::reportAlsoToEngine(std::string_view event,
                                             const engine::AnalyticsParameters& appEvents,
                                             std::string_view value) {
    switch (analyticsType) {
        case AnalyticsType::NONE:
            logNoAnalyticsSent();
            return;
        case AnalyticsType::SOCIAL:
            return;
        case AnalyticsType::APP_ANALYTICS:
            // A failing app service loses the rest of this group; the engine event still goes.
            for (const auto& parameter : appEvents) {
                // Each parameter becomes an event of its own under the same name, so a group of
                // two gives two app events.
                if (!analytics::sendAppEvent(engine(), event, {parameter})) break;
            }
            // APP_ANALYTICS goes on into the ENGINE case on purpose, which is how these events
            // reach both services. Keep the two cases in this order.
            [[fallthrough]];
        case AnalyticsType::ENGINE:
            analytics::sendEngineEvent(engine(), event,
                                       {{analytics::versionName(engine()), std::string(value)}});
            return;
    }
}

// Runs on the main thread after the delay, so the first-time flag and the connection texts are
// read as they are then, not as they were when `AdAnalysis` was called.
void OrvoAnalysisManager::SendAdAnalysis(const std::string& adType, const std::string& menuName) {
    // The app service gets the ad type twice, under the fixed key and under the menu's name; the
    // engine service gets it once, under the version name.
    reportAlsoToEngine("Ads_Analysis", {{"Ads_", adType}, {menuName, adType}}, adType);
    if (!isFirstTime) return;
    reportConnectionText(workingInternetType);
    reportConnectionText(internetStatus);
    // Clears `isFirstTime`, so it must stay in this block: without it every ad event would repeat
    // the connection texts.
    GameVersion();
}

void OrvoAnalysisManager::reportConnectionText(const std::string& text) {
    // A text that was never set is skipped; if both are empty, the first ad event is followed by
    // the game version alone.
    if (text.empty()) return;
    engine::log::info("Sending Internet Analytics with {}", text);
    InternetAnalysis(text);
}

}  // namespace starmane
