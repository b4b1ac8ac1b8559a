/*
 * Runs the screen after a won act as a chain of timed steps. Collecting, or the video that
 * multiplies the gems, starts afterReward, which after a pause hands over to the egg or, on the
 * last act, to the episode's end. fillEgg grows the egg, eggFilled picks the buttons, and
 * ProceedNextLevel chooses where to go. Progress is stored through GameConstants, while private
 * flags keep a payout or a departure from happening twice.
 */
#include "game/level/LevelComplete.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "game/ads/AdController.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/analytics/UnicornDeepAnalysisManager.h"
#include "game/bonus/RewardMultiplier.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/economy/HealthShopListener.h"
#include "game/economy/Shop.h"
#include "game/level/ActProgress.h"
#include "game/level/GameManagerScript.h"
#include "game/level/ScreenRoutes.h"
#include "game/menus/MenuManagerScript.h"
#include "game/menus/MenuScreen.h"
#include "game/menus/MenuType.h"
#include "game/menus/SceneChanges.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace starmane {
namespace {

using engine::ui::setText;

// Four quarter steps fill an egg. The drawn fill moves by 0.02 per tick, so a quarter takes 13
// ticks and ends slightly past its target, at 0.26 for 0.25.
constexpr float kEggStep = 0.25f;
constexpr float kFillStep = 0.02f;
constexpr double kFillTick = 0.05;
constexpr double kPanelDelay = 2.5;
constexpr double kMoveOnDelay = 0.5;

// Takes handles to objects as well as to components, whose owning object is switched. An empty
// handle is ignored, so callers need no check of their own.
template <class T>
void show(const engine::Handle<T>& widget, bool shown) {
    if (!widget) return;
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
        widget->setActive(shown);
    } else {
        widget->object().setActive(shown);
    }
}

void enable(const engine::Handle<engine::ui::Button>& button, bool enabled) {
    if (button) button->interactable = enabled;
}

void report(UnicornMenus screen) {
    if (auto* menus = MenuManagerScript::instance.get()) menus->recordScreen(screen);
    if (auto* analytics = OrvoAnalysisManager::Instance()) analytics->Activated_Menu = screen;
}

void sendMenu(MenuType type) {
    if (auto* analytics = OrvoAnalysisManager::Instance()) {
        analytics->sendAnalytics(std::string(menuTypeName(type)));
    }
}

void reportReward(Rewards_Analysis reward) {
    if (auto* deep = UnicornDeepAnalysisManager::Instance()) deep->Rewards_Analysis(reward);
}

// The fill percentage as the egg shows it: the last step may pass a quarter by a step, which
// is not shown (26 reads 25).
int shownPercent(float fill, bool last) {
    // The cast cuts off decimals, so a last step at 25.99 already reads 25, while 26 is lowered by
    // one. In the same way 51, 76 and 101 become 50, 75 and 100.
    const int percent = static_cast<int>(fill * 100.f);
    return last && percent % 5 != 0 ? percent - 1 : percent;
}

engine::SceneObject* shownObject(const engine::Handle<engine::ui::Button>& button) {
    return button ? &button->object() : nullptr;
}

// Either value at zero or below is enough to count as out of energy.
bool outOfEnergy() {
    return UniversalHealthManger::GetHealthBits() <= 0 ||
           UniversalHealthManger::GetHealthCount() <= 0;
}

}  // namespace

std::string multiplierLabel(int multiplier) {
    return "\u00D7" + std::to_string(multiplier);
}

// The action is a member pointer, so one lambda serves all the buttons. A button the layout leaves
// unset is skipped.
void LevelComplete::wire(const engine::Handle<engine::ui::Button>& button,
                         void (LevelComplete::*action)()) {
    if (button) button->onClick.subscribe(handleTo(*this), [this, action] { (this->*action)(); });
}

void LevelComplete::created() {
    instance.replace(*this);
    report(UnicornMenus::Summary_Menu);
    GameConstants::oneLevelPlayed = true;
    screens::stopBackgroundSound("surf");
    screens::stopBackgroundSound("water");
    maxlevel = GameConstants::MaxActs;
    // These copies decide between the egg and the episode's end and form the egg's key.
    // ProceedNextLevel reads the stored act again instead.
    act_ = GameConstants::getCurrentAct();
    episode_ = GameConstants::read(keys::Episode);
    screens::playSound("win2");
    if (GameManagerScript* hub = GameManagerScript::instance.get(); hub && hub->HUDObject) {
        hub->HUDObject->setActive(false);
    }
    // The act's HUD goes, so the gems need the header's counter to fly to.
    screens::ensureHeader();
    wire(GemsSkipButton, &LevelComplete::SkipButton);
    wire(DoubleCoinsButton, &LevelComplete::WatchAdFor_Gems);
    wire(IncreaseWithAd, &LevelComplete::WatchAdFor_FillReward);
    wire(ClaimWithAd, &LevelComplete::ClaimUnicornWithAdCall);
    wire(SkipRewardButton, &LevelComplete::SkipReward_ButtonClicked);
    wire(GoToChracter, &LevelComplete::OnClickUnicorn1);
    wire(NextLevelBUtton, &LevelComplete::ProceedNextLevel);
    wire(NextPlayButton, &LevelComplete::ProceedNextLevel);
    wire(EndButton, &LevelComplete::backtomainmenu);
    wire(ReplayButton, &LevelComplete::TryActivityAgain);
    wire(EpisodesButton, &LevelComplete::backtoepisodeselection);
}

void LevelComplete::started() {
    if (auto* analytics = OrvoAnalysisManager::Instance()) {
        analytics->Activated_Menu = UnicornMenus::Summary_Menu;
    }
    screens::showBanner(true);
    sendMenu(MenuType::_7_CoinRewardMenu);
    // With the default 100 gems and multiplier 2, the plain reward reads 100 and the video's
    // reward 200.
    setText(GemsText, std::to_string(RewardAmount));
    setText(RewardText, std::to_string(RewardAmount * RewardMultiplayer));
    show(DoubleGemsWigit, true);
    show(UnicornSurpriseWigit, false);
    // Collect stays on offer after an episode's last act too, so the reward can always be
    // taken without a video.
    show(GemsSkipButton, true);
    // Next starts hidden when the episode has no further act; showEggOrEpisodeEnd decides whether
    // it comes back.
    if (act_ >= maxlevel) show(NextLevelBUtton, false);
    fillVideoWatched_ = false;
}

void LevelComplete::afterFrame() {
    // After the needle's frame (or a wall-breaking act's setting), so the offer names what it
    // pays in the same frame.
    if (RewardMultiplayer != shownMultiplier_) {
        // The remembered value starts at 0, so a nonzero multiplier is written on the first frame
        // and after that only when it changes.
        shownMultiplier_ = RewardMultiplayer;
        setText(MultiplierText, multiplierLabel(RewardMultiplayer));
    }
    // Buttons come and go while the screen is up, so the row is centred again each frame.
    const std::array waysOn{shownObject(EndButton), shownObject(ReplayButton),
                            shownObject(NextLevelBUtton)};
    engine::ui::centreShown(waysOn, WaysOnSpacing);
}

void LevelComplete::deactivated() {
    screens::hideBanners();
}

void LevelComplete::destroyed() {
    instance.release(*this);
}

void LevelComplete::SkipButton() {
    if (collected_) return;
    // Set before anything is paid, so a second press or a video that finishes later adds no gems.
    collected_ = true;
    engine().time().setTimeScale(1.f);
    enable(GemsSkipButton, false);
    enable(DoubleCoinsButton, false);
    // The needle stops where it is: the spent offer no longer changes its multiplier.
    if (auto* needle = object().getComponentInChildren<RewardMultiplier>()) needle->Stop();
    // FromLC holds back only the gems and their flight; the panel still closes and the turn still
    // advances.
    if (!FromLC) {
        GameConstants::addGems(RewardAmount);
        flyGems(GemSpawnPosition);
    }
    // Clears an offer left from an earlier summary; takeLevelTurn may set it again after the
    // pause.
    if (auto* menus = MenuManagerScript::instance.get()) menus->ShowSideactivityMenu = false;
    startSequence(afterReward(Rotation::Turn));
}

// The offer is not marked as spent while the video is pending, so a video that pays nothing leaves
// both buttons usable.
void LevelComplete::WatchAdFor_Gems() {
    if (collected_) return;
    requestVideo(RewardTypes::FromShop, UnicornMenus::Summary_Menu, [this] {
        // Paid once, and never on top of a collect.
        if (collected_) return;
        reportReward(Rewards_Analysis::Claim_Double_Gems);
        GameConstants::addGems(RewardMultiplayer * RewardAmount);
        flyGems(GemSpawnPosition_OnReward);
        DoubleSkip();
    });
}

// Closes the panel after the video's payment and adds no gems itself. With Rotation::Keep the
// stored turn does not advance, so the rating, eating menu or bonus offer that was due stays due
// for a later collect.
void LevelComplete::DoubleSkip() {
    collected_ = true;
    enable(GemsSkipButton, false);
    enable(DoubleCoinsButton, false);
    startSequence(afterReward(Rotation::Keep));
}

// The turn is taken before the egg opens, because takeLevelTurn can set DontShowNative, which
// fillEgg and eggFilled read.
engine::Sequence LevelComplete::afterReward(Rotation rotation) {
    co_await engine::waitReal(kPanelDelay);
    if (rotation == Rotation::Turn) takeLevelTurn();
    show(GemsSkipButton, false);
    show(DoubleGemsWigit, false);
    enable(DoubleCoinsButton, false);
    showEggOrEpisodeEnd();
}

// Only the show: the callers have already added the gems, so a missing effect costs the player
// nothing. Without a start position the effect keeps the origin it has.
void LevelComplete::flyGems(const engine::Handle<engine::SceneObject>& from) {
    CoinsCollectFxHeader* fx = CoinsCollectFxHeader::Instance.get();
    if (!fx) return;
    if (from) fx->origin = from;
    fx->MultipleCoinsSpawn();
}

// Every second summary asks for a rating, every third offers the eating menu (unless energy
// is unlimited); the others offer the bonus level.
void LevelComplete::takeLevelTurn() {
    // The stored value runs through 0, 1 and 2. Reading 0 stores 1 and offers the bonus level, 1
    // stores 2 and asks for a rating, and 2 counts up to 3, is stored as 0 and turns to the eating
    // menu.
    int turn = GameConstants::read(keys::LevelTurn);
    if (turn < 0 || turn > 2) turn = 0;  // a stored value gone wrong restarts the rotation
    ++turn;
    if (turn == 2) {
        if (AdController* ads = AdController::instance.get()) ads->PromptRateMenu(false);
        DontShowNative = true;
        ShowRateus = true;
    }
    if (turn == 3) {
        turn = 0;
        ShowEatingMenu = !UniversalHealthManger::IsUnlimitedHealth();
    }
    GameConstants::updateConstant(keys::LevelTurn.name, turn);
    // With unlimited energy the third turn does not set ShowEatingMenu, so it falls back to the
    // bonus offer.
    if (!ShowEatingMenu && !ShowRateus) {
        if (auto* menus = MenuManagerScript::instance.get()) menus->ShowSideactivityMenu = true;
    }
}

void LevelComplete::showEggOrEpisodeEnd() {
    if (act_ < maxlevel) {
        show(UnicornSurpriseWigit, true);
        report(UnicornMenus::EggFilling_Menu);
        CheckWhatToDoWithUnicorn();
        return;
    }
    screens::hideBanner(true);
    show(ComingSoonWidgit, true);
    show(Dialogue, true);
    // Brings back the Next button that started() hid, except when the stored episode is 3.
    show(NextLevelBUtton, GameConstants::read(keys::Episode) != 3);
    MenuManagerScript* menus = MenuManagerScript::instance.get();
    if (menus && Shop::OffersNextEpisode(episode_)) menus->open(menus->ShopDialog);
}

std::string LevelComplete::eggShownKey() const {
    return keys::firstTimeAct(act_, episode_);
}

// Has three outcomes. With no unicorn left to offer it moves on, which does nothing if
// stopsPlayer_ was set. An egg that can grow and has not yet grown for this act and episode is
// filled. Otherwise the egg is only shown and the screen moves on.
void LevelComplete::CheckWhatToDoWithUnicorn() {
    engine().time().setTimeScale(1.f);
    bool fills = false;
    if (ShowUnicornToUnlock(fills) < 0) {
        moveOn();
        return;
    }
    if (fills && GameConstants::getConstant(eggShownKey()) == 0) {
        sendMenu(MenuType::_8_CharacterLoadingMenu);
        screens::showBanner(true);
        // Marked before the fill starts, so another summary with the same act and episode does not
        // grow the egg again. giveWatchAdReward_FillReward sets it back to 0 to allow one more
        // fill.
        GameConstants::updateConstant(eggShownKey(), 1);
        ShowUnicornToUnlockWithAd();
        return;
    }
    screens::hideBanner(true);
    moveOn();
    show(NextLevelBUtton, true);
    show(ComingSoonWidgit, true);
    show(SidePic, true);
}

// Searches twice in index order: first for a unicorn neither owned nor full, then for one merely
// not owned. With 0 owned, 1 full and 2 untouched it picks 2 and sets fills; once 2 is owned it
// picks 1 with fills false. An empty EggSprites gives -1, just as owning every unicorn does.
int LevelComplete::ShowUnicornToUnlock(bool& fills) {
    show(UnicornsBg, true);
    const int count = static_cast<int>(EggSprites.size());
    const auto owned = [](int i) { return GameConstants::getConstant(keys::skin(i)) != 0; };
    const auto full = [](int i) { return GameConstants::getConstant(keys::interested(i)) != 0; };
    int chosen = -1;
    for (int i = 0; i < count && chosen < 0; ++i) {
        if (!owned(i) && !full(i)) chosen = i;
    }
    fills = chosen >= 0;
    for (int i = 0; i < count && chosen < 0; ++i) {
        if (!owned(i)) chosen = i;
    }
    if (chosen >= 0) {
        // The egg on show is the unicorn a claim grants.
        UnicornIndex = chosen;
        if (UnicornsPics) UnicornsPics->sprite = EggSprites[static_cast<std::size_t>(chosen)];
        return chosen;
    }
    show(SidePic, false);
    show(UnicornSurpriseWigit, false);
    if (outOfEnergy()) {
        // Stays set for the life of the screen and makes moveOn and ProceedNextLevel return at
        // once; the replay, home and episodes buttons do not test it.
        stopsPlayer_ = true;
        show(NextLevelBUtton, false);
        show(Dialogue, true);
        report(UnicornMenus::Episode_Completed);
    } else {
        show(NextLevelBUtton, true);
    }
    return -1;
}

void LevelComplete::ShowUnicornToUnlockWithAd() {
    float start = 0.f;
    float target = kEggStep;
    // Only one egg's fill is stored. The same unicorn goes on from its value, say 0.5 to 0.75,
    // while a different one starts empty with a target of 0.25 and replaces the earlier value.
    if (GameConstants::read(keys::CurrentFillUnicorn) == UnicornIndex) {
        start = std::clamp(GameConstants::read(keys::CurrentFillUnicornValue), 0.f, 1.f);
        target = std::min(1.f, start + kEggStep);
    } else {
        GameConstants::updateConstant(keys::CurrentFillUnicorn.name, UnicornIndex);
    }
    // Stored before the animation, so leaving halfway loses no progress. It is the target and not
    // the drawn fill, so the overshoot does not add up from act to act.
    GameConstants::updateFloatConstant(keys::CurrentFillUnicornValue.name, target);
    fill_ = start;
    if (UnicornsPics) UnicornsPics->setFillAmount(start);
    startSequence(fillEgg(target));
}

engine::Sequence LevelComplete::fillEgg(float target) {
    if (auto* analytics = OrvoAnalysisManager::Instance()) {
        analytics->Activated_Menu = UnicornMenus::EggFilling_Menu;
    }
    if (!DontShowNative) screens::showBanner(true);
    show(SidePic, true);
    // While it fills the egg is all there is to watch; the ways on come back with its offers.
    for (const auto* button : {&EndButton, &NextLevelBUtton, &SkipRewardButton, &ClaimWithAd,
                               &IncreaseWithAd, &NextPlayButton, &ReplayButton}) {
        show(*button, false);
    }
    co_await engine::waitReal(1.0);
    screens::playSound("barfill");
    show(FillPercent, true);
    // From 0.5 towards 0.75 the fill goes 0.52, 0.54 and on to 0.76, where the loop ends and the
    // label reads 75%.
    while (fill_ < target) {
        fill_ += kFillStep;
        if (UnicornsPics) UnicornsPics->setFillAmount(fill_);
        setText(FillPercent, std::to_string(shownPercent(fill_, fill_ >= target)) + "%");
        co_await engine::waitReal(kFillTick);
    }
    eggFilled();
}

// Chooses the buttons once the drawn fill stops. A full egg offers a claim or a skip and hides
// Next; a partly filled one offers a video for another quarter, or NextPlayButton if that video
// was already watched.
void LevelComplete::eggFilled() {
    show(ReplayButton, true);
    if (fill_ >= 1.f) {
        show(VFXBG, true);
        screens::playSound("gift");
        // Marks the egg as full, so later summaries prefer another unicorn that is not owned and
        // this egg no longer grows.
        GameConstants::updateConstant(keys::interested(UnicornIndex), 1);
        if (UnicornsPics) UnicornsPics->color = engine::Color(1.f, 0.95f, 0.6f, 1.f);
        show(NextLevelBUtton, false);
        show(ClaimWithAd, true);
        show(IncreaseWithAd, false);
        // A full egg can always be passed by, or the player would wait on a video.
        show(SkipRewardButton, !skiplock);
        return;
    }
    if (!DontShowNative) screens::showBanner(true);
    show(ClaimWithAd, false);
    show(IncreaseWithAd, !fillVideoWatched_);
    show(NextPlayButton, fillVideoWatched_);
    show(NextLevelBUtton, true);
    show(SidePic, true);
    show(SkipRewardButton, !skiplock && !fillVideoWatched_);
}

void LevelComplete::WatchAdFor_FillReward() {
    screens::feedback(engine());
    if (requestVideo(RewardTypes::IncreaseRewardPercentage, UnicornMenus::EggFilling_Menu,
                     [this] { giveWatchAdReward_FillReward(); })) {
        // Set only when the request went through, because it stops SkipButton from paying gems.
        FromLC = true;
    }
}

void LevelComplete::giveWatchAdReward_FillReward() {
    reportReward(Rewards_Analysis::Egg_Add25_Percent);
    show(SkipRewardButton, false);
    enable(IncreaseWithAd, false);
    // The key and the flag must both change before the check below: the cleared key lets the same
    // act fill the egg again, and fillVideoWatched_ makes eggFilled withdraw the video offer. An
    // egg at 0.25 goes on to 0.5.
    GameConstants::updateConstant(eggShownKey(), 0);
    fillVideoWatched_ = true;
    CheckWhatToDoWithUnicorn();
}

void LevelComplete::ClaimUnicornWithAdCall() {
    const int offered = UnicornIndex;
    requestVideo(RewardTypes::FromUnicorn, UnicornMenus::EggFilling_Menu, [this, offered] {
        // The unicorn granted (and reported) is the one whose egg was on show when asked.
        GameConstants::updateConstant(keys::skin(offered), 1);
        screens::playSound("gift");
        AfterHavingReward();
    });
}

void LevelComplete::AfterHavingReward() {
    reportReward(Rewards_Analysis::Egg_Claim);
    // The hatched pictures are a separate list that may be shorter than EggSprites. Without one
    // for this index the egg's picture stays, but the unicorn has already been granted.
    if (UnicornIndex >= 0 && UnicornIndex < static_cast<int>(UnicornSprites.size())) {
        const std::string& hatched = UnicornSprites[static_cast<std::size_t>(UnicornIndex)];
        if (UnicornsPics) UnicornsPics->sprite = hatched;
        if (UnicornsBg) UnicornsBg->sprite = hatched;
    }
    engine().time().setTimeScale(1.f);
    // Keeps eggFilled from offering the skip button again after the claim.
    skiplock = true;
    show(VFXBG_AFTER_REWARD, true);
    show(GoToChracter, true);
    show(ClaimWithAd, false);
    show(SkipRewardButton, false);
    show(FillPercent, false);
}

bool LevelComplete::requestVideo(RewardTypes type, UnicornMenus screen,
                                 std::function<void()> reward) {
    return PluginCallBackManager::RequestRewardedVideo(
        type, {handleTo<engine::Component>(*this), std::move(reward), {}}, screen);
}

void LevelComplete::OnClickUnicorn1() {
    // Takes the single way out before any shared value changes, so a second press does nothing.
    if (!startLeaving()) return;
    screens::hideBanners();
    GameConstants::WantToBuyOrClaim = true;
    // The character selection opens on the unicorn the egg offers.
    GameConstants::UNICORNBUY = UnicornIndex;
    screens::leaveFor(engine(), scenes::MainMenu);
}

void LevelComplete::SkipReward_ButtonClicked() {
    show(SkipRewardButton, false);
    show(ClaimWithAd, false);
    show(IncreaseWithAd, false);
    screens::feedback(engine());
    engine().time().setTimeScale(1.f);
    screens::hideBanner(true);
    moveOn();
}

// Goes on after a short pause. movingOn_ keeps a second call from starting a second wait;
// ProceedNextLevel clears it when energy is missing, so the screen can move on later.
void LevelComplete::moveOn() {
    if (movingOn_ || stopsPlayer_) return;
    movingOn_ = true;
    // The lambda captures nothing and takes the screen as a parameter. A coroutine keeps its
    // parameters in its own frame, while captures would be gone with the temporary lambda after
    // the first pause.
    startSequence([](LevelComplete& self) -> engine::Sequence {
        co_await engine::waitReal(kMoveOnDelay);
        self.ProceedNextLevel();
    }(*this));
}

// The flag is not set back anywhere on this screen, so call this only when the departure is
// certain.
bool LevelComplete::startLeaving() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

// A screen that has no behaviour yet (only its widgets) would leave the player with nothing
// to press: it is taken away again and the act goes on instead.
bool LevelComplete::openScreen(engine::SceneObject* screen) {
    if (!screen) return false;
    if (screen->getComponent<MenuScreen>()) return true;
    engine::log::info("{} has nothing to press yet; the next act follows", screen->name());
    object().scene().destroy(*screen);
    return false;
}

// Tries the routes in a fixed order: health shop, dressing room, stable boost, bonus level, eating
// menu, next act. The energy check comes before startLeaving, since a departure once taken would
// block the Next button for good.
void LevelComplete::ProceedNextLevel() {
    if (stopsPlayer_ || leaving_) return;
    // Without energy the next act waits: the shop opens over the summary, and Next stays to
    // go on once the player has energy again.
    if (HealthShopListener::OpenIfOutOfEnergy()) {
        movingOn_ = false;
        show(NextLevelBUtton, true);
        return;
    }
    if (!startLeaving()) return;
    engine().time().setTimeScale(1.f);
    screens::hideBanners();
    if (GameConstants::getCurrentAct() >= maxlevel) {
        storeNextEpisode();
    }
    PluginCallBackManager* router = PluginCallBackManager::instance.get();
    MenuManagerScript* menus = MenuManagerScript::instance.get();
    // The unicorn's dressing room between acts gives way to the bonus offer and the eating menu
    // on their turns, which would never be reached otherwise.
    const bool offerTurn = menus && menus->ShowSideactivityMenu;
    if (router && router->InLevelCustomisation && !ShowEatingMenu && !offerTurn) {
        GameConstants::JustShowUnicornScreen = true;
        screens::leaveFor(engine(), scenes::MainMenu);
        return;
    }
    FromLC = false;
    // With the stored act at 4, a LevelBoostNumber of 5 sends the player to the stable first.
    if (menus && menus->LevelBoostNumber == GameConstants::getCurrentAct() + 1) {
        menus->BoostSceneToGamePlay = true;
        screens::leaveFor(engine(), scenes::HorseStable);
        return;
    }
    // When openScreen returns false, control falls through to the eating menu or the next act.
    if (menus && menus->ShowSideactivityMenu && openScreen(menus->open(menus->BonuslevelMenu))) {
        return;
    }
    show(SidePic, true);
    show(Dialogue, false);
    if (ShowEatingMenu && menus && menus->open(menus->UnicornEatMenu)) {
        // The eating menu opens without a scene change, so the hub's cameras and player are
        // switched off here.
        if (GameManagerScript* hub = GameManagerScript::instance.get()) {
            for (const auto* seen : {&hub->cam, &hub->oldcam, &hub->currentPlayer}) {
                if (*seen) (*seen)->setActive(false);
            }
        }
        // The summary removes itself, so nothing may use this component after this call but the
        // return.
        object().scene().destroy(object());
        return;
    }
    screens::leaveFor(engine(), scenes::GamePlay);
}

void LevelComplete::TryActivityAgain() {
    if (!startLeaving()) return;
    FromLC = false;
    screens::stopBackgroundSound("surf");
    // The stored act is already the one after the act won, so a replay steps back by one: 5
    // becomes 4. The lower bound keeps it from going below 0.
    GameConstants::updateCurrentAct(std::max(0, GameConstants::getCurrentAct() - 1));
    screens::hideBanner(false);
    screens::feedback(engine());
    startSequence([](LevelComplete& self) -> engine::Sequence {
        co_await engine::waitReal(0.5);
        screens::leaveFor(self.engine(), scenes::GamePlay);
    }(*this));
}

void LevelComplete::backtomainmenu() {
    if (!startLeaving()) return;
    screens::hideBanner(false);
    screens::stopBackgroundSound("surf");
    screens::feedback(engine());
    GameConstants::updateTutorial(1);
    screens::leaveFor(engine(), scenes::MainMenu);
}

void LevelComplete::backtoepisodeselection() {
    if (!startLeaving()) return;
    screens::hideBanner(false);
    screens::stopBackgroundSound("surf");
    screens::feedback(engine());
    // Leads to the same scene as backtomainmenu, so this value carries the difference and has to
    // be set before the scene is left.
    GameConstants::NEXTEPISODEMODE = 1;
    screens::leaveFor(engine(), scenes::MainMenu);
}

}  // namespace starmane
