#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"
#include "game/ads/RewardTypes.h"
#include "game/analytics/UnicornMenus.h"
#include "game/menus/MenuType.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace starmane {

// The router between the screens that offer a rewarded video and the ad controller. A screen
// names itself as the receiver of the reward it asks for; the controller's verdict comes back
// here and the reward goes into that screen, or (when the screen is gone) into the store, or
// the no-video notice opens. Lives across scene loads; a later copy replaces the earlier one.
class PluginCallBackManager : public engine::Component {
  public:
    static inline engine::SingletonSlot<PluginCallBackManager> instance;
    // What the pending or last rewarded video pays for; written by each request.
    static inline RewardTypes currentRewardType = RewardTypes::FromSkills;

    // Who gets a reward. `reward` runs while the screen exists; `grantInStore`, if given, is
    // how the reward is kept when the screen was closed while the video played.
    struct RewardReceiver {
        engine::Handle<engine::Component> screen;
        std::function<void()> reward;
        std::function<void()> grantInStore;
    };

    // One pending request per screen: registering again replaces the screen's earlier
    // registration; a destroyed screen's registration is dropped (its store grant stays).
    static void registerReceiver(RewardTypes type, RewardReceiver receiver);
    static void unregisterReceiver(const engine::Component& screen);
    static bool isRegistered(const engine::Component& screen);
    static std::size_t registrationCount();
    static void clearRegistrations();

    // The whole request protocol: availability check (optional), registration, the reward
    // type, the asking screen as the active menu, the moment OnRewarded and the controller's
    // ChangeState(). False when it ended at once in the no-video notice.
    static bool RequestRewardedVideo(RewardTypes type, RewardReceiver receiver, UnicornMenus screen,
                                     bool checkAvailability = true);

    // Settings.
    bool IsTesting = false;
    bool InLevelCustomisation = false;
    bool InLevelRewardSkip = false;
    bool IAPGiftsEnable = false;
    bool shouldRate = true;
    int val = 20;
    // This launch's number.
    int rateCount = 0;

    // Handlers of the ad controller's events.
    void GaveReward();
    void NoRewardedVideo();
    void CancelRewardedAd();
    void LoadScene();
    void promptReviewDialog();
    void VideoAdClosed();

    // Screen and menu events of the screens as they open.
    void ScreensCall(std::string_view ScreenName);
    void sendAnalytics(std::string_view state);
    void sendAnalytics(MenuType state);

    void created() override;
    void activated() override;
    void deactivated() override;

  private:
    // The registration that takes this reward, removing it and every other one of that type.
    static std::optional<RewardReceiver> takeReceiver(RewardTypes type);
    bool grantByRouter(RewardTypes type);
    void subscribeLogLine(engine::Event<>& event, std::string line);

    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace starmane
