/*
 * Runs the main menu screen: it wires the buttons, refreshes badges and ads each time the menu is
 * shown, and leads on to the other screens. created() claims the shared slot and subscribes the
 * clicks; activated() does the work of each showing, from the first-visit grant to the opening ad.
 * Buttons that swap the menu for another screen go through replaceWithIfAny(), while the stable is
 * loaded as a scene of its own. Gift and boost counts live in GameConstants, and the gift badge is
 * worked out again after a gift video.
 */
#include "game/menus/MainMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/ads/AdController.h"
#include "game/ads/OrvoCPAdController.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/analytics/UnicornDeepAnalysisManager.h"
#include "game/economy/DailyGifts.h"
#include "game/economy/DailyReward.h"
#include "game/economy/HealthShopListener.h"
#include "game/menus/Header.h"
#include "game/menus/SceneChanges.h"
#include "game/state/GameConstants.h"
#include "game/state/SoundManager.h"
#include "game/state/UniversalHealthManger.h"

#include <utility>

namespace starmane {
namespace {

constexpr int kEpisodes = 4;
constexpr int kFirstVisitBoosts = 2;
constexpr int kFirstVisitGifts = 1;

void mediumImpact(const engine::Engine& engine) {
    if (auto* haptics = engine::Haptics::of(engine)) haptics->impact(engine::Impact::Medium);
}

void stopBackgroundSound(std::string_view name) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->StopBGSound(name);
}

}  // namespace

// The base created() records this screen with the menu manager. onClick() skips an empty handle,
// so a layout that lacks one of these buttons still works.
void MainMenu::created() {
    Instance.replace(*this);
    MenuScreen::created();
    onClick(PlayButton, [this] { Play(); });
    onClick(ActsButton, [this] { CallEpisodeSelection(); });
    onClick(StableButton, [this] { HorseStableClicked(); });
    onClick(SettingsButton, [this] { SettingButtonClickListener(); });
    onClick(ShopButton, [this] { openshop(); });
    onClick(SpinWheelButton, [this] { SpinningWheelClicked(); });
    onClick(FreeStuffButton, [this] { FreeStuffListener(); });
    onClick(WatchAdForGifts, [this] { WatchAdFor_Gift(); });
    onClick(MoreGamesButton, [this] { moreGamesButtonClicked(); });
    onClick(WatchAdForBoost, [this] { WatchAdFor_Boost(); });
    onClick(UnlockAllLevels, [this] { UnlockAllLevelsClicked(); });
}

void MainMenu::started() {
    engine::setActive(AdLabel, true);
    engine::setActive(AdLabel1, true);
    if (GameConstants::getTutorial() == 0) engine::setActive(Hand, true);
}

void MainMenu::activated() {
    if (auto* menus = MenuManagerScript::instance.get()) menus->ShowSideactivityMenu = false;
    // The energy widget's own settings button steps aside while the menu, which has one, is up.
    showEnergySettingsButton(false);
    PluginCallBackManager* router = PluginCallBackManager::instance.get();
    if (router) router->sendAnalytics(MenuType::_2_MainMenu);
    // Comes before checkGifts(): on a first visit the claim count is then already 1, and the gift
    // badge stays hidden instead of offering a video.
    grantFirstVisit();
    CheckBoost();
    checkGifts();
    if (auto* unlock = UnlockAllLevels.get()) {
        unlock->object().setActive(Header::testControlsAllowed());
    }
    engine().time().setTargetFrameRate(60);
    reportOpening();
    if (router) router->ScreensCall("MainMenu");
    startSequence(stopGameplayMusicSoon());
}

void MainMenu::deactivated() {
    showEnergySettingsButton(true);
}

void MainMenu::destroyed() {
    Instance.release(*this);
}

void MainMenu::frame() {
    const auto* input = engine().service<engine::Input>();
    if (input && input->actionDown("Back") && backKeyQuits(object().scene())) {
        engine().requestQuit();
    }
}

// Matches by object name, so renaming either dialog's object would let the back key quit while it
// is open.
bool MainMenu::backKeyQuits(const engine::Scene& scene) {
    return !scene.find("Settings(Clone)") && !scene.find("Health Shop(Clone)");
}

// The setters overwrite the counts rather than add to them, so running past the check again would
// put a player's boosts back to 2 and gift claims back to 1.
void MainMenu::grantFirstVisit() {
    if (GameConstants::IsFirstTime() != 0) return;
    GameConstants::SetBoost(kFirstVisitBoosts);
    GameConstants::SetGifts(kFirstVisitGifts);
    GameConstants::MyFirstTime();
}

// The active menu, the banner and this showing's ad. The first showing of a launch opens the
// daily-reward calendar when a day is waiting, and asks for the half-summary ad with it; later
// showings ask for the main menu's.
void MainMenu::reportOpening() {
    if (auto* analytics = OrvoAnalysisManager::Instance()) {
        analytics->Activated_Menu = UnicornMenus::Main_Menu;
    }
    if (AdController* ads = AdController::instance.get()) ads->ShowBannerAd();
    // exchange() reads the flag and clears it in one step, so the next showing takes the first
    // branch. When the flag was set but no day is waiting, neither ad is asked for.
    if (!std::exchange(AdConstants::isfirstTime, false)) {
        askAdFor(AdConstants::States::OnMainMenu);
    } else if (openCalendarIfWaiting()) {
        askAdFor(AdConstants::States::OnHalfSummaryMenu);
    }
    if (auto* deep = UnicornDeepAnalysisManager::Instance()) {
        deep->FTF_Analysis_Call(FTF_Analysis::Main_Menu);
    }
}

// Until the calendar is completed, a waiting day opens it by itself; whether it did.
bool MainMenu::openCalendarIfWaiting() {
    MenuManagerScript* menus = MenuManagerScript::instance.get();
    DailyReward* calendar = menus ? menus->DailyRewardScript.get() : nullptr;
    if (!calendar) return false;
    // Runs before isRewardAvailableNow is read, so the answer does not rest on an earlier check.
    calendar->CheckRewards();
    if (GameConstants::getDailyReward() != 0 || !calendar->isRewardAvailableNow) return false;
    menus->openDailyReward();
    return true;
}

// ChangeState() takes no argument, so the state has to be stored first. It is stored even when
// there is no ad controller.
void MainMenu::askAdFor(AdConstants::States state) {
    AdConstants::currentState = state;
    if (AdController* ads = AdController::instance.get()) ads->ChangeState();
}

engine::Sequence MainMenu::stopGameplayMusicSoon() {
    co_await engine::waitReal(0.1);
    stopBackgroundSound("gameplay");
}

void MainMenu::showEnergySettingsButton(bool shown) {
    UniversalHealthManger* energy = UniversalHealthManger::Instance.get();
    if (energy && energy->SettingsButton) energy->SettingsButton->object().setActive(shown);
}

void MainMenu::Play() {
    buttonFeedback();
    stopBackgroundSound("water");
    if (UniversalHealthManger::OutOfEnergy()) {
        // The energy rules open the shop for an overdraft; the menu stays.
        UniversalHealthManger::SubtractBit();
        return;
    }
    replaceWithIfAny([](MenuManagerScript& menus) { return menus.EpisodeSelection; });
}

// Goes straight to the acts of the current episode, without the episode row that Play() opens.
void MainMenu::CallEpisodeSelection() {
    buttonFeedback();
    replaceWithIfAny([](MenuManagerScript& menus) { return menus.ActivitySelection; });
}

// Reached from the stable button and from a watched boost video. leaving_ is set once and not
// cleared, so a second press or a late reward cannot start another load.
void MainMenu::HorseStableClicked() {
    mediumImpact(engine());
    CheckBoost();
    if (leaving_) return;
    leaving_ = true;
    loadBehindLoadingScreen(engine(), scenes::HorseStable);
}

void MainMenu::openshop() {
    HealthShopListener::Open(HealthShopListener::State::Energy);
}

void MainMenu::SettingButtonClickListener() {
    Header::openSettingsOnce(object().scene());
}

void MainMenu::SpinningWheelClicked() {
    mediumImpact(engine());
    replaceWithIfAny([](MenuManagerScript& menus) { return menus.SpiningWheel; });
}

void MainMenu::FreeStuffListener() {
    replaceWithIfAny([](MenuManagerScript& menus) { return menus.FreeStuff; });
}

void MainMenu::moreGamesButtonClicked() {
    // More games shows our other games too: the next of their video promotions.
    if (OrvoCPAdController* promotions = OrvoCPAdController::instance.get()) {
        promotions->showVideoCrossPromotion(promotions->nextAd());
    }
    buttonFeedback();
    askAdFor(AdConstants::States::OnMoreGames);
}

void MainMenu::WatchAdFor_Gift() {
    mediumImpact(engine());
    requestVideo(RewardTypes::FreeGift,
                 [this] {
                     // Raised before checkGifts() so that the badge is worked out after the
                     // listeners have been told of the video.
                     GiftVideoWatched.raise();
                     checkGifts();
                 },
                 {});
}

void MainMenu::WatchAdFor_Boost() {
    mediumImpact(engine());
    // Captures nothing of the menu, so it can also serve as grantInStore. That path changes only
    // the count, say from 2 to 3, with no event and no trip to the stable.
    const auto addBoost = [] { GameConstants::SetBoost(GameConstants::GetBoost() + 1); };
    requestVideo(
        RewardTypes::FreeBoost,
        [this, addBoost] {
            addBoost();
            BoostVideoWatched.raise();
            HorseStableClicked();
        },
        addBoost);
}

// The menu's handle goes along with the callbacks because reward captures this, and the menu may
// be gone by the time a video ends.
void MainMenu::requestVideo(RewardTypes type, std::function<void()> reward,
                            std::function<void()> grantInStore) {
    PluginCallBackManager::RequestRewardedVideo(
        type, {handleTo(*this), std::move(reward), std::move(grantInStore)},
        UnicornMenus::Main_Menu);
}

void MainMenu::checkGifts() {
    // Claims may run below zero; any count without a claim left wants the video, until the
    // gifts are all given (a video then would pay nothing).
    if (auto* badge = WatchAdForGifts.get()) {
        // A count of 1 hides the badge; 0 or -1 shows it while the gift sequence still has
        // something to give.
        badge->object().setActive(GameConstants::GetGifts() <= 0 && !giftSequenceOver());
    }
}

// With unlimited health the stable button is disabled, its image turns half transparent and the
// video badge is hidden. When health is limited the button and image are restored here, but the
// badge is left as it is.
void MainMenu::CheckBoost() {
    const bool unlimited = UniversalHealthManger::IsUnlimitedHealth();
    if (auto* stable = StableButton.get()) stable->interactable = !unlimited;
    if (auto* image = BoostImage.get()) image->color.a = unlimited ? 0.5f : 1.f;
    if (unlimited) {
        if (auto* badge = WatchAdForBoost.get()) badge->object().setActive(false);
    }
}

void MainMenu::UnlockAllLevelsClicked() {
    if (!Header::testControlsAllowed()) return;
    for (int episode = 0; episode < kEpisodes; ++episode) {
        // The stored value is the zero-based index of the highest open act, so MaxActs - 1 opens
        // them all: with 10 acts it would be 9.
        GameConstants::updateConstant(keys::actLocks(episode), GameConstants::MaxActs - 1);
    }
    GameConstants::updateConstant(keys::EpisodeLocks.name, 1);
    for (int n : {2, 3}) GameConstants::updateConstant(keys::episodeLocks(n), 1);
}

}  // namespace starmane
