/*
 * Holds the ad state shared by the process and answers questions about connectivity, stored menu
 * switches and installed apps. The connection verdict has two halves: a stored flag, set by
 * CheckForInternet() or by the controller's probe, and the system's present reachability. Engine
 * services are looked up on each call, and a missing service gives a fixed answer instead of an
 * error.
 */
#include "game/ads/AdConstants.h"

#include "engine/ads/AppServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/store/KeyValueStore.h"
#include "game/ads/AdController.h"
#include "game/state/GameConstants.h"

#include <algorithm>
#include <array>

namespace starmane {

namespace {

// Gives null both when no engine is running and when the engine lacks the service, so callers need
// one check.
template <class Service>
Service* service() {
    engine::Engine* engine = engine::Engine::current();
    return engine ? engine->service<Service>() : nullptr;
}

}  // namespace

// The stored flag starts false, so the answer is false until a check has succeeded, even on a
// reachable network. Losing the network later turns it false at once without touching the flag.
bool AdConstants::GetInternetStatus() {
    return isInternetAvaialble && isInternetReachable();
}

bool AdConstants::isInternetReachable() {
    const auto* reachability = service<engine::net::NetworkReachability>();
    return !reachability || reachability->reachable();
}

bool AdConstants::shouldDisplayRateMenu() {
    return GameConstants::read(keys::RateKey) == 1;
}

bool AdConstants::shouldDisplayCPMenu() {
    return GameConstants::read(keys::CrossPromotionMenu) == 1;
}

// Writing 0 makes shouldDisplayRateMenu() false, since that wants exactly 1, and save() follows so
// the choice is written out. With no store the banner is still destroyed.
void AdConstants::userHasRatedApp() {
    if (auto* store = GameConstants::store()) {
        store->setInt(keys::RateKey.name, 0);
        store->save();
    }
    if (auto* controller = AdController::instance.get()) {
        controller->DestroyBannerAd(AdController::BannerAdTypes::BANNER);
    }
}

bool AdConstants::IsCurrentPackageAvailable(std::string_view packageName) {
    const auto* apps = service<engine::ads::InstalledApps>();
    if (!apps) return false;
    const auto installed = apps->packageNames();
    return std::find(installed.begin(), installed.end(), packageName) != installed.end();
}

// Sets the stored flag from reachability alone, without a probe. If no reachability service
// exists, this counts as connected.
void AdConstants::CheckForInternet() {
    const bool reachable = isInternetReachable();
    isInternetAvaialble = reachable;
    isInternetWorking = reachable;
    if (reachable) {
        engine::log::info("=============== Internet Checking Call Available =============== ");
    } else {
        engine::log::info("===============  Internet Checking Call Not Available =============== ");
    }
}

// Resets the static fields alone; values kept in the store, such as the rate switch, stay.
void AdConstants::resetForNewRun() {
    currentState = States::OnGameOver;
    isInternetAvaialble = false;
    isInternetBeingChecked = false;
    isInternetWorking = false;
    isfirstTime = true;
    isLowEndDevice = false;
    limitAds = false;
    sawRewarded = false;
    isRewardedAdClosed = false;
    IsAdWasShowing = false;
}

std::string_view stateName(AdConstants::States state) {
    // Indexed by the enum's value, so the order must follow the States declaration: OnMainMenu is
    // 4 and takes the fifth name. A value of 10 or more gives "Unknown", and so does a negative
    // one, which becomes huge when cast to an unsigned type.
    static constexpr std::array<std::string_view, 10> kNames = {
        "OnGameOver",        "OnPlaying",
        "OnBecomeActive",    "OnPause",
        "OnMainMenu",        "OnMoreGames",
        "OnHalfSummaryMenu", "Default",
        "OnRewarded",        "OnRewardedInterstitial"};
    const auto index = static_cast<std::size_t>(state);
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

}  // namespace starmane
