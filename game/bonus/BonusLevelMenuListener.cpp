/*
 * Runs the screen that offers a side activity between acts. created() moves the stored rotation on
 * and picks the offer; started() then wires the buttons and shows either the free Play or the
 * video button, or closes at once when the activity is not playable. Play and a rewarded video
 * both end in StartGamePlay(), which loads the same scene as CloseMenu() but leaves different
 * flags on MenuManagerScript. handOver() lets one of these exits through.
 */
#include "game/bonus/BonusLevelMenuListener.h"

#include "engine/core/Engine.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/analytics/UnicornDeepAnalysisManager.h"
#include "game/bonus/BonusWidgets.h"
#include "game/level/GameManagerScript.h"
#include "game/level/ScreenRoutes.h"
#include "game/menus/SceneChanges.h"
#include "game/stable/SideActivity.h"
#include "game/state/GameConstants.h"
#include "game/state/StoreKeys.h"

namespace starmane {

using bonus_widgets::show;
using bonus_widgets::showButton;
// With 4 offers, stored 0 gives offer 0 and stores 1, stored 3 gives offer 3 and stores 0, and
// stored 7 or -1 falls back to offer 0 and stores 1.
BonusLevelMenuListener::Turn BonusLevelMenuListener::turnAfter(int stored, std::size_t offers) {
    // Widened before adding, so the largest int does not overflow.
    const long long next = static_cast<long long>(stored) + 1;
    if (next < 1 || next > static_cast<long long>(offers)) return {0, 1};
    const auto step = static_cast<std::size_t>(next);
    return {step - 1, step == offers ? 0 : static_cast<int>(next)};
}

void BonusLevelMenuListener::created() {
    MenuScreen::created();
    Instance.replace(*this);
    takeTurn();
}

void BonusLevelMenuListener::destroyed() {
    Instance.release(*this);
}

void BonusLevelMenuListener::takeTurn() {
    // Without offers the stored turn is left alone and offered_ stays OFF, which makes started()
    // close the menu.
    if (Offers.empty()) return;
    const Turn turn = turnAfter(GameConstants::read(keys::SideActivityTurn), Offers.size());
    // Saved on opening, so the rotation moves on even when the player closes the offer.
    GameConstants::updateConstant(keys::SideActivityTurn.name, turn.stored);
    const Offer& offer = Offers[turn.offer];
    offered_ = offer.activity;
    poster_ = offer.poster;
    if (engine::ui::Text* heading = HeadingText.get(); heading && !offer.heading.empty()) {
        heading->text = offer.heading;
    }
    if (auto* menus = MenuManagerScript::instance.get()) menus->SelectedMiniActivity = offered_;
}

bool BonusLevelMenuListener::playable() const {
    const SideActivity* catalogue = engine().services().get<SideActivity>();
    return offered_ != MiniActivities::OFF && catalogue && catalogue->rowFor(offered_);
}

void BonusLevelMenuListener::started() {
    if (auto* analytics = OrvoAnalysisManager::Instance()) {
        analytics->Activated_Menu = UnicornMenus::SideActivity_Start_Menu;
    }
    onClick(PlayButton, [this] { StartGamePlay(); });
    onClick(VideoPlayButton, [this] { PlayVideoForBonusLevel(); });
    onClick(CloseButton, [this] { CloseMenu(); });
    if (!playable()) {
        // Not built into the game yet: nothing to offer, the story goes on.
        CloseMenu();
        // Leaving here keeps SideActivityFirstTurn unwritten, so an offer that is passed by does
        // not use up the free turn.
        return;
    }
    reportFirstOffer();
    show(SideActivityPosterImage, true);
    show(poster_, true);
    show(CutsceneRendererImage, false);
    // 0 means no free offer has been shown yet. The 1 is written on showing, not on pressing Play,
    // so closing a free offer spends it.
    free_ = GameConstants::read(keys::SideActivityFirstTurn) == 0;
    if (free_) GameConstants::updateConstant(keys::SideActivityFirstTurn.name, 1);
    showButton(PlayButton, free_);
    showButton(VideoPlayButton, !free_);
}

void BonusLevelMenuListener::reportFirstOffer() {
    const GameManagerScript* hub = GameManagerScript::instance.get();
    UnicornDeepAnalysisManager* deep = UnicornDeepAnalysisManager::Instance();
    if (!hub || !deep || !deep->isFirstTimeFlow) return;
    if (hub->GetEpisodeNumberForAnalysis() + hub->currentActivity != 1) return;
    deep->Level_Deep_Analysis(Level_Deep_Analysis::BonusLevel, 1);
    // The flag is shared through the analytics manager; clearing it makes later openings return at
    // the first check.
    deep->isFirstTimeFlow = false;
}

void BonusLevelMenuListener::lockButtons(bool locked) {
    for (const auto* button : {&PlayButton, &VideoPlayButton, &CloseButton}) {
        if (engine::ui::Button* control = button->get()) control->interactable = !locked;
    }
}

bool BonusLevelMenuListener::handOver() {
    if (handedOver_) return false;
    handedOver_ = true;
    lockButtons(true);
    return true;
}

void BonusLevelMenuListener::StartGamePlay() {
    if (!handOver()) return;
    MenuManagerScript* menus = MenuManagerScript::instance.get();
    if (menus) {
        menus->ShowSideactivityMenu = false;
        menus->PlaySideActivity = true;
    }
    screens::hideBanner(true);
    loadBehindLoadingScreen(engine(), scenes::GamePlay);
    if (auto* analytics = OrvoAnalysisManager::Instance()) {
        analytics->SideActivityStarted(std::string(miniActivityName(offered_)));
    }
}

void BonusLevelMenuListener::PlayVideoForBonusLevel() {
    // Refuses a second click while an ad is pending, and any click after the hand-over.
    if (handedOver_ || video_.pending()) return;
    buttonFeedback();
    video_.request(
        RewardTypes::BonusLevelPlay, *this, UnicornMenus::SideActivity_Start_Menu,
        [this] { ReceiveVideoAdReward(); }, [this](bool locked) { lockButtons(locked); });
}

void BonusLevelMenuListener::ReceiveVideoAdReward() {
    // Settling first drops the no-video and cancel subscriptions, so a late notice cannot unlock
    // the buttons that StartGamePlay() locks.
    video_.settle();
    if (handedOver_) return;
    if (auto* deep = UnicornDeepAnalysisManager::Instance()) {
        deep->Rewards_Analysis(Rewards_Analysis::Bonus_Level);
    }
    StartGamePlay();
}

void BonusLevelMenuListener::CloseMenu() {
    // pending() must be asked first: handOver() claims the only exit as a side effect, and
    // claiming it during an ad would make the later reward return without starting the activity.
    if (video_.pending() || !handOver()) return;
    buttonFeedback();
    if (MenuManagerScript* menus = MenuManagerScript::instance.get()) {
        menus->ShowSideactivityMenu = false;
        menus->PlaySideActivity = false;
    }
    screens::hideBanner(true);
    loadBehindLoadingScreen(engine(), scenes::GamePlay);
}

}  // namespace starmane
