/*
 * Routes the outcome of ads to the screens and the game state. A screen asks through
 * RequestRewardedVideo, which registers its receiver, notes the reward type and sets the ad
 * controller going. The controller's events come back through the subscriptions made in
 * activated(), and GaveReward pays by the receiver's own reward, its store grant or the router's
 * built-in grant, in that order. Registrations sit in one static list shared by all routers, while
 * subscriptions belong to each router and end when it is deactivated.
 */
#include "game/ads/PluginCallBackManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/ads/AdConstants.h"
#include "game/ads/AdController.h"
#include "game/ads/InAppReviewManager.h"
#include "game/analytics/AnalyticsSinks.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/analytics/UnicornDeepAnalysisManager.h"
#include "game/level/GameManagerScript.h"
#include "game/menus/MenuManagerScript.h"
#include "game/state/GameConstants.h"
#include "game/state/SaturatingAdd.h"
#include "game/state/UniversalHealthManger.h"

#include <algorithm>
#include <optional>
#include <string>

namespace starmane {

namespace {

// New entries go to the back of the list, so position tells age; takeReceiver() relies on that.
struct Registration {
    RewardTypes type;
    PluginCallBackManager::RewardReceiver receiver;
};

// The list is built on first use and belongs to no router, so a request outlives the router that
// was live when it was made.
std::vector<Registration>& registrations() {
    static std::vector<Registration> all;
    return all;
}

// An entry whose screen is gone is still worth keeping if it can grant in the store; without
// either it can pay nobody.
void dropDeadScreens() {
    std::erase_if(registrations(), [](const Registration& entry) {
        return !entry.receiver.screen && !entry.receiver.grantInStore;
    });
}

}  // namespace

// A screen holds one registration at a time, whatever the type: its new request replaces its old
// one. A receiver that comes without a live screen skips that step and is simply added.
void PluginCallBackManager::registerReceiver(RewardTypes type, RewardReceiver receiver) {
    if (const auto* screen = receiver.screen.get()) unregisterReceiver(*screen);
    dropDeadScreens();
    registrations().push_back({type, std::move(receiver)});
}

void PluginCallBackManager::unregisterReceiver(const engine::Component& screen) {
    std::erase_if(registrations(), [&screen](const Registration& entry) {
        return entry.receiver.screen.get() == &screen;
    });
}

bool PluginCallBackManager::isRegistered(const engine::Component& screen) {
    return std::any_of(
        registrations().begin(), registrations().end(),
        [&screen](const Registration& entry) { return entry.receiver.screen.get() == &screen; });
}

// Dropping dead entries first makes the count cover only receivers that can still be paid.
std::size_t PluginCallBackManager::registrationCount() {
    dropDeadScreens();
    return registrations().size();
}

void PluginCallBackManager::clearRegistrations() {
    registrations().clear();
}

// Takes the newest receiver of a type and forgets the rest of that type. With FreeGems from A,
// FreeBoost from B and FreeGems from C, asking for FreeGems returns C's, removes A's as well and
// leaves B's waiting.
std::optional<PluginCallBackManager::RewardReceiver> PluginCallBackManager::takeReceiver(
    RewardTypes type) {
    dropDeadScreens();
    auto& all = registrations();
    // The latest request of this type is the one the video was shown for; older ones of the
    // same type were superseded by it, so one video pays once.
    auto latest = std::find_if(all.rbegin(), all.rend(),
                               [type](const Registration& entry) { return entry.type == type; });
    if (latest == all.rend()) return std::nullopt;
    // Moved out before the erase, which destroys the entry `latest` points to.
    RewardReceiver receiver = std::move(latest->receiver);
    std::erase_if(all, [type](const Registration& entry) { return entry.type == type; });
    return receiver;
}

// Returns false, with nothing registered, when there is no ad controller or the wanted check finds
// no video ready; the live router then shows the no-video alert. With checkAvailability off the
// request goes ahead whether or not a video is ready.
bool PluginCallBackManager::RequestRewardedVideo(RewardTypes type, RewardReceiver receiver,
                                                 UnicornMenus screen, bool checkAvailability) {
    AdController* controller = AdController::instance.get();
    PluginCallBackManager* router = instance.get();
    if (!controller || (checkAvailability && !controller->IsRewardedAdAvailable())) {
        if (router) router->NoRewardedVideo();
        return false;
    }
    // Receiver and reward type must be in place before ChangeState(), since GaveReward reads both
    // when the reward event arrives.
    registerReceiver(type, std::move(receiver));
    currentRewardType = type;
    if (auto* analytics = OrvoAnalysisManager::Instance()) analytics->Activated_Menu = screen;
    AdConstants::currentState = AdConstants::States::OnRewarded;
    controller->ChangeState();
    return true;
}

void PluginCallBackManager::created() {
    instance.replace(*this);
    // The router loads scenes itself, in LoadScene and in the SkipActivity grant, so its object
    // has to outlast the scene it was made in.
    object().scene().keepAcrossLoads(object());
}

void PluginCallBackManager::subscribeLogLine(engine::Event<>& event, std::string line) {
    // The callback owns its text, as it runs long after the caller's string is gone.
    subscriptions_.push_back(
        event.subscribe([line = std::move(line)] { engine::log::debug("{}", line); }));
}

void PluginCallBackManager::activated() {
    // Only the live router answers: an earlier copy that is still around must not pay the
    // same video a second time.
    auto handle = [this](engine::Event<>& event, void (PluginCallBackManager::*handler)()) {
        // The check runs at each event, not when subscribing, so a router that is replaced later
        // falls silent without having to unsubscribe.
        subscriptions_.push_back(event.subscribe([this, handler] {
            if (instance.get() == this) (this->*handler)();
        }));
    };
    // The events bound here have handlers of their own; the ones below are just written to the
    // debug log.
    handle(AdController::gaveRewardMethod, &PluginCallBackManager::GaveReward);
    handle(AdController::noRewardedVideoMethod, &PluginCallBackManager::NoRewardedVideo);
    handle(AdController::cancelRewardedAdMethod, &PluginCallBackManager::CancelRewardedAd);
    handle(AdController::loadNextScene, &PluginCallBackManager::LoadScene);
    handle(AdController::reviewDialogMethod, &PluginCallBackManager::promptReviewDialog);
    handle(AdController::videoAdClosedMethod, &PluginCallBackManager::VideoAdClosed);
    subscribeLogLine(AdController::rewardedAdLoadMethod, "rewarded ad loaded");
    subscribeLogLine(AdController::rewardedAdLoadFailedMethod, "rewarded ad failed to load");
    subscribeLogLine(AdController::rewardedAdShowingMethod, "rewarded ad showing");
    subscribeLogLine(AdController::rewardedAdShowingFailedMethod, "rewarded ad failed to show");
    subscribeLogLine(AdController::rewardedInterstitialAdLoadMethod,
                     "rewarded interstitial ad loaded");
    subscribeLogLine(AdController::rewardedInterstitialAdLoadFailedMethod,
                     "rewarded interstitial ad failed to load");
    subscribeLogLine(AdController::rewardedInterstitialAdShowingMethod,
                     "rewarded interstitial ad showing");
    subscribeLogLine(AdController::rewardedInterstitialAdShowingFailedMethod,
                     "rewarded interstitial ad failed to show");
    subscribeLogLine(AdController::staticAdLoadMethod, "static ad loaded");
    subscribeLogLine(AdController::staticAdLoadFailedMethod, "static ad failed to load");
    subscribeLogLine(AdController::staticAdShowingMethod, "static ad showing");
    subscribeLogLine(AdController::staticAdShowingFailedMethod, "static ad failed to show");
    subscribeLogLine(AdController::staticAdClosedMethod, "static ad closed");
    subscribeLogLine(AdController::videoAdLoadMethod, "video ad loaded");
    subscribeLogLine(AdController::videoAdLoadFailedMethod, "video ad failed to load");
    subscribeLogLine(AdController::videoAdShowingMethod, "video ad showing");
    subscribeLogLine(AdController::videoAdShowingFailedMethod, "video ad failed to show");
    subscribeLogLine(AdController::bannerLoadingSuccessfulMethod, "banner loaded");
    subscribeLogLine(AdController::bannerLoadingFailedMethod, "banner failed to load");
    subscribeLogLine(AdController::adaptiveBannerLoadingSuccessfulMethod, "adaptive banner loaded");
    subscribeLogLine(AdController::adaptiveBannerLoadingFailedMethod,
                     "adaptive banner failed to load");
    subscribeLogLine(AdController::nativeBannerShowMethod, "native banner loaded");
    subscribeLogLine(AdController::nativeBannerLoadingFailedMethod, "native banner failed to load");

    // Counts activations, not launches: switching the component off and on adds one more. The new
    // value is saved at once if there is a store.
    rateCount = saturatingAdd(GameConstants::read(keys::RateCount), 1);
    if (auto* store = GameConstants::store()) {
        store->setInt(keys::RateCount.name, rateCount);
        store->save();
    }
}

void PluginCallBackManager::deactivated() {
    // activated() subscribes anew each time, so keeping the old entries would make one event run
    // its handler twice.
    subscriptions_.clear();
}

// Pays for the type of the last request. A live screen with a reward of its own is paid by that
// callback alone. For FreeGems, a screen registered with neither a reward nor a store grant has
// its registration used up here, and the router then adds the 10 gems.
void PluginCallBackManager::GaveReward() {
    const RewardTypes type = currentRewardType;
    const auto value = static_cast<int>(type);
    // Types outside 1 to 32, and FromPower, pay nothing here and leave the registrations
    // untouched.
    if (value >= 1 && value <= 32 && type != RewardTypes::FromPower) {
        // A screen that registered without a reward of its own leaves the paying to the
        // router, as the objective panel's skip does.
        const auto receiver = takeReceiver(type);
        if (receiver && receiver->screen && receiver->reward) {
            receiver->reward();
        } else if (receiver && receiver->grantInStore) {
            engine::log::info("reward {}: the screen is gone; granted in the store",
                              rewardTypeName(type));
            receiver->grantInStore();
        } else if (!grantByRouter(type)) {
            engine::log::info("reward {}: no screen to receive it", rewardTypeName(type));
        }
    }
    engine::log::info("Gave Rewards");
}

// The rewards the router grants itself when no screen registered for them.
bool PluginCallBackManager::grantByRouter(RewardTypes type) {
    // True means the reward was paid. False sends GaveReward to its log line, as for a type
    // without a case here or a SkipActivity with no hub to advance.
    switch (type) {
        case RewardTypes::FromShop:
            GameConstants::addGems(100);
            return true;
        case RewardTypes::FreeGems:
        case RewardTypes::FreeGemsCutScene:
            GameConstants::addGems(10);
            return true;
        case RewardTypes::HealthBits:
            if (auto* deep = UnicornDeepAnalysisManager::Instance()) {
                deep->Rewards_Analysis(Rewards_Analysis::Shop_1Energy);
            }
            UniversalHealthManger::AddCount();
            return true;
        case RewardTypes::FreeBoost:
            GameConstants::SetBoost(GameConstants::GetBoost() + 1);
            return true;
        case RewardTypes::SkipActivity: {
            auto* hub = GameManagerScript::instance.get();
            if (!hub) return false;
            hub->currentActivity += 1;
            const std::string locks = keys::actLocks(GameConstants::read(keys::Episode));
            // The unlocked activity only moves up. Skipping from 3 to 4 raises a stored 3 to 4,
            // but a stored 5 stays, so replaying an early activity takes no progress away.
            if (GameConstants::readInt(locks) < hub->currentActivity) {
                GameConstants::updateConstant(locks, hub->currentActivity);
            }
            GameConstants::updateCurrentAct(hub->currentActivity);
            auto& scenes = engine().scenes();
            // The reload comes after the writes, so the restarted scene can find the new activity
            // already stored.
            scenes.loadScene(scenes.activeSceneIndex());
            return true;
        }
        default:
            return false;
    }
}

// Reached by the controller's event and also straight from RequestRewardedVideo when it refuses.
// Without a menu manager or an alert template the refusal is only logged.
void PluginCallBackManager::NoRewardedVideo() {
    engine::log::info("No Rewards");
    if (auto* menus = MenuManagerScript::instance.get(); menus && menus->NoVideoAlert) {
        engine().scene().instantiate(menus->NoVideoAlert);
    }
}

// Only reports the cancel; the registered receiver is left as it is.
void PluginCallBackManager::CancelRewardedAd() {
    engine::log::info("Cancelled rewarded ad");
    if (auto* analytics = OrvoAnalysisManager::Instance()) {
        analytics->AdAnalysis("CANCEL_REWARD", "none");
    }
}

void PluginCallBackManager::LoadScene() {
    auto& scenes = engine().scenes();
    // The next scene is the one after the active scene in index order.
    scenes.loadSceneAsync(scenes.activeSceneIndex() + 1);
}

void PluginCallBackManager::promptReviewDialog() {
    engine::log::info("Rate event called");
    auto* controller = AdController::instance.get();
    if (!controller) return;
    // The review flow hangs on the ad controller, so without a controller or its review component
    // the prompt does nothing.
    if (auto* review = controller->iapInstance.get()) review->StartReview();
}

void PluginCallBackManager::VideoAdClosed() {
    engine::log::info("video ad closed");
    // The pause screen asks for interstitials too; the game stays paused under it.
    if (auto* hub = GameManagerScript::instance.get(); hub && hub->paused()) return;
    // Time returns to normal speed, also where there is no hub at all; only a paused hub holds it
    // back.
    engine().time().setTimeScale(1.f);
}

void PluginCallBackManager::ScreensCall(std::string_view ScreenName) {
    // The version name is the parameter's key and the screen its value, so the counts come out
    // split by version.
    analytics::sendEngineEvent(engine(), "Screens",
                               {{analytics::versionName(engine()), std::string(ScreenName)}});
}

void PluginCallBackManager::sendAnalytics(std::string_view state) {
    analytics::sendEngineEvent(engine(), "MenuType",
                               {{analytics::versionName(engine()), std::string(state)}});
}

void PluginCallBackManager::sendAnalytics(MenuType state) {
    // Goes through the text overload, so both forms send the same event.
    sendAnalytics(menuTypeName(state));
}

}  // namespace starmane
