#pragma once

#include "engine/analytics/Analytics.h"
#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "game/analytics/UnicornMenus.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class MainThreadDispatcher;
}

namespace starmane {

// Which analytics service receives the dispatcher's events.
enum class AnalyticsType : std::int32_t {
    ENGINE = 0,         // the engine analytics service
    APP_ANALYTICS = 1,  // the app analytics service (ad and internet events also go to ENGINE)
    SOCIAL = 2,         // nowhere, silently
    NONE = 3,           // nowhere; each dropped event writes "No analytics sent"
};

// What the ads service reports with a paid impression.
struct AdValue {
    std::int64_t valueMicros = 0;  // millionths of the currency unit
    std::string currencyCode;
    std::string precision;  // as the ads service names it
};
struct AdResponseInfo {
    std::string mediationAdapterClassName;  // the adapter that served the ad
};

// The one place through which the game reports analytics events. Lives for the whole run; a
// later copy replaces the earlier one as Instance(). Callers pass only the value: each
// operation knows its event and parameter names.
//
// The deferred operations may be called from any thread: they only queue work on the engine's
// main-thread dispatcher, which starts a timed sequence that waits a short real-time delay and
// then sends to the service that `analyticsType` names at that moment. The immediate ones send
// on the caller's thread (the main thread, in this game).
//
// Events carry the values named here and nothing else: no device identifier, no player name,
// no free text, no location. The connection texts are descriptions of the connection kind.
class OrvoAnalysisManager : public engine::Component {
  public:
    static OrvoAnalysisManager* Instance() { return instance_.get(); }

    // The screen that is open now; stored for other code, never sent by itself.
    UnicornMenus Activated_Menu = UnicornMenus::Other;
    // Cleared once the first ad event of the run has been reported.
    bool isFirstTime = true;
    AnalyticsType analyticsType = AnalyticsType::ENGINE;
    // The ad controller's setting of the same name: paid impressions are reported only while
    // it is on. The ad controller copies its own setting here when it starts; paid callbacks
    // may read it off the main thread.
    std::atomic<bool> sendAdPaidEvents{false};

    const std::string& InternetStatus() const { return internetStatus; }
    void setInternetStatus(std::string text) { internetStatus = std::move(text); }
    const std::string& WorkingInternetString() const { return workingInternetType; }
    void setWorkingInternetString(std::string text) { workingInternetType = std::move(text); }

    // Deferred (0.1 s).
    void AdAnalysis(std::string adType, std::string menuName);
    void PaidAdAnalytics(const AdResponseInfo& info, const AdValue& args);
    // Deferred (0.2 s).
    void DeviceSettings(std::string Analysis);
    void ChestBoxMenuAnalysis(std::string State);
    void EatingFoodAnalysis(std::string Food);
    void DeepAnalysis_Level1(std::string State);
    void SideActivityStarted(std::string Name);
    void SideActivityEnded(std::string Name);
    void LevelStartAnalysis(int level);
    void LevelCompleteAnalysis(int level);
    void LeftOnPauseAnalysis(int level);
    void CutSceneStartAnalysis(int level);
    void CutsceneCompleteAnalysis(int level);
    void sendAnalytics(std::string state);

    // Immediate.
    void InternetAnalysis(std::string_view logString);
    void miniEvents(std::string_view eventType);
    void AdStates(std::string_view adType);
    void CrossPromoAds(std::string_view adType, std::string_view status);
    void GameVersion();
    // An absent name is sent as the empty text.
    void AddEngineEvent(std::optional<std::string_view> EventName,
                        const engine::AnalyticsValues& dictionary);

    void created() override;
    void destroyed() override;

    // One row of the event table: an event with one value, its names on each service.
    struct EventRow;

  private:
    // Sends one event to the service `analyticsType` names at this moment.
    void route(std::string_view appEvent, const engine::AnalyticsParameters& parameters,
               std::string_view engineEvent, const engine::AnalyticsValues& values);
    void send(const EventRow& row, std::string_view value);
    void deferRow(const EventRow& row, std::string value);
    // Queues `send` on the main-thread dispatcher; there it runs after `delay` real seconds as
    // the timed sequence `sequence`. Dropped with a warning when no dispatcher can be reached.
    void defer(std::string_view sequence, double delay,
               std::function<void(OrvoAnalysisManager&)> send);
    // The ad event and, the first time in a run, the connection texts and the game version.
    void SendAdAnalysis(const std::string& adType, const std::string& menuName);
    // Ad and internet events: app events (one per parameter) and then the engine event.
    void reportAlsoToEngine(std::string_view event, const engine::AnalyticsParameters& appEvents,
                            std::string_view value);
    void reportConnectionText(const std::string& text);

    static inline engine::SingletonSlot<OrvoAnalysisManager> instance_;

    std::string internetStatus;
    std::string workingInternetType;
    // Read from any thread by the deferred operations; set while the component lives.
    std::atomic<engine::MainThreadDispatcher*> dispatcher_{nullptr};
};

}  // namespace starmane
