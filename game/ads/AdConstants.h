#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace starmane {

// The ad policy and the process-wide ad state: the moment the next ad is asked for, the
// connectivity verdict, the device limits, the rewarded-ad flags and the rate-prompt switch.
// Written and read on the main thread only.
class AdConstants {
  public:
    AdConstants() = delete;

    // The moment at which a screen asks for an ad.
    enum class States : std::int32_t {
        OnGameOver = 0,
        OnPlaying = 1,
        OnBecomeActive = 2,
        OnPause = 3,
        OnMainMenu = 4,
        OnMoreGames = 5,
        OnHalfSummaryMenu = 6,
        Default = 7,
        OnRewarded = 8,
        OnRewardedInterstitial = 9,
    };

    static inline States currentState = States::OnGameOver;
    static inline bool isInternetAvaialble = false;
    static inline bool isInternetBeingChecked = false;
    static inline bool isInternetWorking = false;
    static inline bool isfirstTime = true;
    static inline bool isLowEndDevice = false;
    static inline bool limitAds = false;
    static inline bool sawRewarded = false;
    static inline bool isRewardedAdClosed = false;
    static inline bool IsAdWasShowing = false;

    // The start-up probe found a connection and the system reports one now.
    static bool GetInternetStatus();
    // The system's reachability alone (true when no one can tell).
    static bool isInternetReachable();
    static bool shouldDisplayRateMenu();
    static bool shouldDisplayCPMenu();
    // The player rated the game: never ask again; the standard banner goes.
    static void userHasRatedApp();
    // An installed app's package id, letter case included.
    static bool IsCurrentPackageAvailable(std::string_view packageName);
    static void CheckForInternet();

    // Back to the values of a fresh launch (a new run in the same process, as tests make).
    static void resetForNewRun();
};

std::string_view stateName(AdConstants::States state);

}  // namespace starmane
