/*
 * Runs the screen that lists one episode's acts and opens more of them for a video, for gems or in
 * testing. What is open comes from one stored number per episode, read again through unlockedAct()
 * each time, so no copy of it can go stale here. Every unlock writes that number, clears stop,
 * then calls refresh() to redraw the row and set max, and startUp() to decide whether the row may
 * glide. frame() then moves the row towards max until stop is set. Picking an open act stores it
 * as the current one and hands over to the character selection.
 */
#include "game/menus/ActivitySelection.h"

#include "engine/ads/AppServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/economy/HealthShopListener.h"
#include "game/menus/SelectionKit.h"
#include "game/state/GameConstants.h"

#include <algorithm>

namespace starmane {

namespace {

using selection::at;
using selection::showAt;

// The automatic scroll counts as arrived this close to its stop, so a stop at the row's very
// end (where the position can go no further) is reached too.
constexpr float kArrived = 0.001f;

// Does nothing when there is no analysis manager, so an unlock never depends on the reporting.
void reportSkipLevel() {
    if (auto* deep = UnicornDeepAnalysisManager::Instance()) {
        deep->Rewards_Analysis(Rewards_Analysis::Skip_Level);
    }
}

}  // namespace

int ActivitySelection::episode() {
    return GameConstants::read(keys::Episode);
}

// The clamp guards the loops and indexes below against a stored number that no longer fits the
// row. With ten acts, a stored 12 becomes 10 and a stored -1 becomes 0. The result can equal
// actCount(), so it is not always a valid index: callers that need an act take the smaller of it
// and actCount() - 1.
int ActivitySelection::unlockedAct() const {
    return std::clamp(GameConstants::getConstant(keys::actLocks(episode())), 0, actCount());
}

ActivityButton* ActivitySelection::animator(int act) const {
    return at(animators, act);
}

// Each act button keeps its own index.
void ActivitySelection::created() {
    instance.replace(*this);
    MenuScreen::created();
    for (int act = 0; act < actCount(); ++act) {
        onClick(levels[static_cast<std::size_t>(act)], [this, act] { StartLevel(act); });
    }
    // The video buttons carry no index, because the act to open is worked out from the store when
    // the video pays.
    for (const auto& watch : WatchUnclocks) onClick(watch, [this] { callunlock(); });
    onClick(BackButton, [this] { BackScreen(); });
    onClick(UnlockAllLevels, [this] { unlockall(); });
    onClick(UnlockAllFree, [this] { UnLockAllLevels(); });
    onClick(CrossPromoAButton, [this] { OnCrossPromoAButtonClicked(); });
    onClick(CrossPromoBButton, [this] { OnCrossPromoBButtonClicked(); });
    engine::setActive(UnlockAllFree, selection::testingAllowed());
    engine::setActive(CrossPromoAButton, !CrossPromoAAppId.empty());
    engine::setActive(CrossPromoBButton, !CrossPromoBAppId.empty());
}

void ActivitySelection::activated() {
    selection::announce(MenuType::_4_LevelSelection, UnicornMenus::Level_Selection);
    refresh();
}

void ActivitySelection::started() {
    selection::layoutNow(engine());
    selection::reportFirstTimeStep(FTF_Analysis::Level_Selection);
    startUp();
    selection::reportScreen("Activity_Selection");
}

void ActivitySelection::destroyed() {
    // A video still playing for this screen opens nothing once it is gone.
    PluginCallBackManager::unregisterReceiver(*this);
    instance.release(*this);
}

// Shows the stored state from scratch, so it can be called any number of times. It first puts
// every act in its plain state and then adds the two special looks, which is why an act that was
// "next" before an unlock loses its badge.
void ActivitySelection::refresh() {
    const int unlocked = unlockedAct();
    const bool tutorialDone = GameConstants::getTutorial() != 0;
    engine::setActive(UnlockAllLevels, tutorialDone && unlocked < actCount() - 1);
    for (int act = 0; act < actCount(); ++act) {
        const bool open = act <= unlocked;
        if (auto* level = at(levels, act)) level->interactable = open;
        showAt(locks, act, !open);
        showAt(unlocks, act, open);
        showAt(WatchUnclocks, act, false);
        if (ActivityButton* look = animator(act)) {
            // Both calls are needed: stop() ends the tween but leaves the shine on, so the act
            // that was newest before would go on shining.
            look->stop();
            look->setShine(false);
        }
    }
    // With ten acts and 3 as the highest open one, act 4 gets the badge. With 9 or 10 stored, next
    // is past the row and there is no badge. The ad is asked about only here, so one that turns up
    // later shows at the next refresh().
    const int next = unlocked + 1;
    if (next < actCount() && tutorialDone && selection::rewardedAdAvailable()) {
        showAt(WatchUnclocks, next, true);
        if (ActivityButton* look = animator(next)) look->play(ActivityButton::State::unlockad);
    }
    const int newest = std::min(unlocked, actCount() - 1);
    if (ActivityButton* look = animator(newest)) {
        look->setShine(true);
        look->play(ActivityButton::State::unlocklevel);
    }
    const int lastAct = actCount() - 1;
    // Acts are taken as evenly spread along the row: with ten acts and act 3 newest, the stop is 3
    // / 9, about 0.33. The first test also keeps a row of one act from dividing by zero.
    max = unlocked >= lastAct || lastAct <= 0
              ? 1.f
              : static_cast<float>(unlocked) / static_cast<float>(lastAct);
}

// Must follow refresh(), and callers clear stop before it, since this method only ever sets stop
// and never clears it.
void ActivitySelection::startUp() {
    const int unlocked = unlockedAct();
    if (GameConstants::getTutorial() != 0) {
        if (UnlockAllLevels) selection::pulse(engine(), UnlockAllLevels->object());
    } else {
        // The first play: the hand shows the act to play, and nothing moves under it.
        stop = true;
        // A finished episode stores actCount(), so the hand is held to the last act.
        const int pointed = std::min(unlocked, actCount() - 1);
        for (int act = 0; act < static_cast<int>(Hand.size()); ++act) {
            showAt(Hand, act, act == pointed);
        }
        engine::setActive(UnlockAllLevels, false);
    }
    // With only the first act open the row is already where it should be, even when the tutorial
    // is over.
    if (unlocked == 0) stop = true;
}

// The Stopper follows stop on every frame, so code that changes stop need not touch it.
void ActivitySelection::frame() {
    engine::setActive(Stopper, !stop);
    if (stop) return;
    // A row that fits its view has nowhere to scroll. Ending here also lets the next frame take
    // the Stopper away.
    if (!bar || bar->maxScrollOffset().x <= 0.f) {
        stop = true;
        return;
    }
    const float position = bar->normalizedPosition().x;
    // Unscaled time keeps the glide going while the game's time is slowed or paused. At 0.5 per
    // second, a glide from 0 to 0.33 takes about two thirds of a second. The min keeps a long
    // frame from carrying the row past its stop.
    const float moved = std::min(max, position + engine().time().unscaledDelta() * autoScrollSpeed);
    bar->setNormalizedPosition({moved, bar->normalizedPosition().y});
    if (moved >= max - kArrived) {
        stop = true;
        engine::setActive(Stopper, false);
    }
}

void ActivitySelection::StartLevel(int a) {
    // The last test matters once the episode is finished: unlockedAct() is then actCount(), which
    // the second test alone would let through as an act.
    if (a < 0 || a > unlockedAct() || a >= actCount()) return;
    buttonFeedback();
    // Without energy the act waits for the shop, which opens over this screen.
    if (HealthShopListener::OpenIfOutOfEnergy()) return;
    openFromMenuManager([](MenuManagerScript& menus) { return menus.ChracterSelection; });
    GameConstants::updateCurrentAct(a);
    closeScreen();
}

void ActivitySelection::BackScreen() {
    buttonFeedback();
    replaceWith([](MenuManagerScript& menus) { return menus.EpisodeSelection; });
}

// Nothing is unlocked here. The request names this screen as its receiver, and unlocknext() runs
// only when the video pays.
void ActivitySelection::callunlock() {
    buttonFeedback();
    if (unlockedAct() + 1 >= actCount()) return;
    PluginCallBackManager::RequestRewardedVideo(RewardTypes::FromLevel,
                                                {handleTo(*this), [this] { unlocknext(); }, {}},
                                                UnicornMenus::Level_Selection);
}

// The act is worked out again instead of being remembered from the request, as the store may have
// changed while the video played.
void ActivitySelection::unlocknext() {
    const int next = unlockedAct() + 1;
    if (next >= actCount()) {
        engine::log::info("act selection: every act is open already; the video opens nothing");
        return;
    }
    reportSkipLevel();
    selection::playSound("gift");
    // The store is written before refresh(), which reads the new act back from it.
    GameConstants::updateConstant(keys::actLocks(episode()), next);
    buttonFeedback();
    stop = false;
    refresh();
    startUp();
}

// Stores the last act, 9 of ten, and not the 10 that marks a finished episode, so the acts are
// open but the last still counts as unplayed.
void ActivitySelection::unlockall() {
    const int lastAct = actCount() - 1;
    // No charge for nothing: with every act open the offer goes away.
    if (unlockedAct() >= lastAct) {
        engine::setActive(UnlockAllLevels, false);
        return;
    }
    // Everything after this line is paid for; a refused payment leaves the store and the screen as
    // they were.
    if (!selection::payGems(UnlockAllPrice)) return;
    selection::playSound("win2");
    GameConstants::updateConstant(keys::allLocks(episode()), 1);
    GameConstants::updateConstant(keys::actLocks(episode()), lastAct);
    // Any value but 0 makes refresh() and startUp() treat the tutorial as done, so this comes
    // before both.
    GameConstants::updateTutorial(3);
    buttonFeedback();
    stop = false;
    refresh();
    startUp();
}

// Asks again whether testing is allowed, so hiding the button is not the only bar. Unlike the paid
// unlock it leaves allLocks and the tutorial alone.
void ActivitySelection::UnLockAllLevels() {
    if (!selection::testingAllowed()) return;
    const int lastAct = actCount() - 1;
    if (unlockedAct() >= lastAct) return;
    GameConstants::updateConstant(keys::actLocks(episode()), lastAct);
    stop = false;
    refresh();
    startUp();
}

// The button goes away after one tap, whether or not a store page could be opened, and refresh()
// does not bring it back.
void ActivitySelection::openCrossPromo(engine::Handle<engine::ui::Button>& button,
                                       const std::string& appId) {
    buttonFeedback();
    if (auto* store = engine().service<engine::ads::StorePage>(); store && !appId.empty()) {
        store->open(appId);
    }
    engine::setActive(button, false);
}

void ActivitySelection::OnCrossPromoAButtonClicked() {
    openCrossPromo(CrossPromoAButton, CrossPromoAAppId);
}

void ActivitySelection::OnCrossPromoBButtonClicked() {
    openCrossPromo(CrossPromoBButton, CrossPromoBAppId);
}

}  // namespace starmane
