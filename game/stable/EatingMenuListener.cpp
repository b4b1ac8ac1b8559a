/*
 * Offers treats for gems or a rewarded video, then plays a fixed eating scene that leads on to the
 * gameplay scene. A gem purchase runs straight from the click through buyWithGems to StartEating,
 * while the cake first locks the choices until the video pays or gives up. The flags
 * videoPending_, eating_ and closing_ keep these paths apart; the last two are not cleared here,
 * so a menu serves one treat and leaves once. Energy is added by a sequence of its own, alongside
 * the scene.
 */
#include "game/stable/EatingMenuListener.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/AdController.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/analytics/UnicornDeepAnalysisManager.h"
#include "game/level/ScreenRoutes.h"
#include "game/menus/Header.h"
#include "game/menus/LoadingMenu.h"
#include "game/menus/SceneChanges.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"

#include <algorithm>
#include <string>
#include <utility>

namespace starmane {
namespace {

constexpr engine::StateName kEatFood{"EatFood"};
constexpr engine::StateName kForTheBuck{"For_the_buck"};
constexpr engine::SoundName kMunch{"eat"};
// The trailing space is part of the name, both in the content check and when the sound is played.
constexpr engine::SoundName kNeigh{"happyhorsevoice "};

// The eating scene's beats, in real seconds: the first bite, the happy buck, the way on.
constexpr double kFirstBite = 1.0;
constexpr double kBuck = 2.5;
// Each wait counts from the end of the one before: the bite comes at 1.0 s, the buck at 3.5 s and
// the way on at 6.5 s.
constexpr double kLeave = 3.0;

// The same place indexes FoodItems, FoodItemText and FoodItemPrices, so those lists must share
// this order.
constexpr std::size_t kLolliPopPlace = 0;
constexpr std::size_t kCakePlace = 1;
constexpr std::size_t kCottonCandyPlace = 2;

void show(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (auto* target = object.get()) target->setActive(shown);
}

void analytics(std::string_view food) {
    if (auto* manager = OrvoAnalysisManager::Instance()) {
        manager->EatingFoodAnalysis(std::string(food));
    }
}

std::size_t placeOf(FoodItem item) {
    switch (item) {
        case FoodItem::LolliPop:
            return kLolliPopPlace;
        case FoodItem::CottonCandy:
            return kCottonCandyPlace;
        // Open is no treat and would share the cake's place; showTreat is called only with real
        // treats.
        default:
            return kCakePlace;
    }
}

}  // namespace

std::string_view foodItemName(FoodItem item) {
    switch (item) {
        case FoodItem::Open:
            return "Open";
        case FoodItem::Cake:
            return "Cake";
        case FoodItem::CottonCandy:
            return "CottonCandy";
        case FoodItem::LolliPop:
            return "LolliPop";
    }
    // Reached only by a value outside the enumerators; with no default case above, a compiler can
    // warn when a new one is left out.
    return "Open";
}

engine::ContentNames EatingMenuListener::declaredNames() {
    engine::ContentNames names{"the eating menu", {}};
    names.add(kEatFood, kForTheBuck).add(kMunch, kNeigh);
    return names;
}

// --- lifecycle ------------------------------------------------------------------------------

void EatingMenuListener::created() {
    Instance.replace(*this);
    MenuScreen::created();
    selectedFoodItem = FoodItem::Open;
    analytics(foodItemName(FoodItem::Open));
    screens::ensureHeader();
    if (Header* header = Header::Instance.get()) header->UpdateHeader();
    show(FoodVfx, false);
    show(Unicorn_Imagination, true);
    hideTreats();
    // The cake is paid for with a video, so its label gets no gem price.
    for (const std::size_t place : {kLolliPopPlace, kCottonCandyPlace}) {
        if (place >= FoodItemText.size()) continue;
        if (auto* label = FoodItemText[place].get()) {
            label->text = std::to_string(FoodItemPrices[place]);
        }
    }
    // The summary's way here may have left a loading screen up.
    if (LoadingMenu* loading = LoadingMenu::Instance.get()) loading->DestroyLoadingMenu();
    if (AdController* ads = AdController::instance.get()) {
        if (auto* manager = OrvoAnalysisManager::Instance()) {
            manager->Activated_Menu = UnicornMenus::Eating_Menu;
        }
        ads->ShowBannerAd();
    }
    for (std::size_t i = 0; i < FoodButtons.size(); ++i) {
        // Button numbers start at 1, so the first in FoodButtons reports 1. The capture holds its
        // own copy of the number, so the loop's counter does not change it later.
        onClick(FoodButtons[i],
                [this, number = static_cast<int>(i) + 1] { GetFoodItem_ButtonClicked(number); });
    }
    onClick(CloseButton, [this] { Close_ButtonClicked(); });
    // A cake video that ends without paying gives the choice back.
    const auto self = handleTo(*this);
    // These notices can also come when this menu has no video running; videoGaveUp ignores them
    // then.
    AdController::cancelRewardedAdMethod.subscribe(self, [this] { videoGaveUp(); });
    AdController::noRewardedVideoMethod.subscribe(self, [this] { videoGaveUp(); });
}

void EatingMenuListener::destroyed() {
    // The reward callback holds a pointer to this menu, so the request is withdrawn before the
    // menu goes.
    PluginCallBackManager::unregisterReceiver(*this);
    Instance.release(*this);
}

// --- choosing -------------------------------------------------------------------------------

void EatingMenuListener::GetFoodItem_ButtonClicked(int ItemNo) {
    // A click during a video, a meal or the way out must not start a second purchase.
    if (videoPending_ || eating_ || closing_) return;
    screens::feedback(engine());
    hideTreats();
    switch (ItemNo) {
        case LolliPopButton:
            buyWithGems(FoodItem::LolliPop, FoodItemPrices[kLolliPopPlace], LolliPopBits);
            break;
        case CakeButton:
            GetFood_Cake_OnReward();
            break;
        case CottonCandyButton:
            buyWithGems(FoodItem::CottonCandy, FoodItemPrices[kCottonCandyPlace], CottonCandyBits);
            break;
        default:
            engine::log::info("ItemIndex Not Found");
            break;
    }
}

void EatingMenuListener::buyWithGems(FoodItem item, int price, int bits) {
    // Set even when the gems then fall short; in that case nothing is spent and the menu stays
    // open for another choice.
    selectedFoodItem = item;
    const int gems = GameConstants::getGems();
    // Exactly the price is not enough: the player keeps at least one gem.
    if (gems <= price) return;
    GameConstants::updateGems(gems - price);
    if (Header* header = Header::Instance.get()) header->UpdateHeader();
    showTreat(item);
    IncreaseStaminabar(bits);
    StartEating();
}

void EatingMenuListener::GetFood_Cake_OnReward() {
    if (videoPending_ || eating_ || closing_) return;
    const bool asked = PluginCallBackManager::RequestRewardedVideo(
        RewardTypes::EatCakeItem, {handleTo(*this), [this] { ReceiveVideoAdReward(); }, {}},
        UnicornMenus::Eating_Menu);
    // Locked only when the request was taken. After a refusal no answer would come to unlock the
    // buttons, and the close button would be stuck too.
    if (asked) lockChoices(true);
}

void EatingMenuListener::ReceiveVideoAdReward() {
    // Must be cleared before the scene runs: the scene ends through Close_ButtonClicked, which
    // refuses to leave while a video is pending.
    videoPending_ = false;
    if (eating_ || closing_) return;
    if (auto* deep = UnicornDeepAnalysisManager::Instance()) {
        deep->Rewards_Analysis(Rewards_Analysis::EatingMenu_Reward);
    }
    // Comes before StartEating, which reports the selected item to analytics.
    selectedFoodItem = FoodItem::Cake;
    StartEating();
    showTreat(FoodItem::Cake);
    IncreaseStaminabar(CakeBits);
}

void EatingMenuListener::videoGaveUp() {
    if (!videoPending_) return;
    // Withdrawn before the choices come back, so a late reward cannot start a meal after the
    // player has moved on to something else.
    PluginCallBackManager::unregisterReceiver(*this);
    lockChoices(false);
}

void EatingMenuListener::lockChoices(bool locked) {
    // The flag and the buttons change together: the flag stops the handlers, and the buttons show
    // that they cannot be pressed. Closing is locked as well, so the player cannot leave in the
    // middle of a video.
    videoPending_ = locked;
    for (const auto& button : FoodButtons) {
        if (auto* target = button.get()) target->interactable = !locked;
    }
    if (auto* close = CloseButton.get()) close->interactable = !locked;
}

void EatingMenuListener::showTreat(FoodItem item) {
    const std::size_t place = placeOf(item);
    if (place < FoodItems.size()) show(FoodItems[place], true);
}

void EatingMenuListener::hideTreats() {
    for (const auto& treat : FoodItems) show(treat, false);
}

// --- energy ---------------------------------------------------------------------------------

void EatingMenuListener::IncreaseStaminabar(int BitsCount) {
    // A count of zero or less starts no sequence.
    if (BitsCount > 0) startSequence(addBits(BitsCount));
}

// Each bit is due at its own time from the start, so the waits' rounding to whole frames never
// adds up: 40 bits take 3.6 s at any frame rate.
engine::Sequence EatingMenuListener::addBits(int count) {
    const double start = engine().time().realTime();
    for (int given = 0; given < count;) {
        co_await engine::nextFrame();
        const double elapsed = engine().time().realTime() - start;
        // The tiny addition keeps a quotient such as 2.9999999 from being cut to 2 when the third
        // bit is due, and the minimum stops a late frame from giving more than count.
        const int due = std::min(count, static_cast<int>(elapsed / SecondsPerBit + 1e-6));
        // A slow frame catches up here: at 0.09 s per bit, a first frame of 0.2 s gives two bits
        // at once.
        for (; given < due; ++given) {
            if (auto* haptics = engine::Haptics::of(engine())) {
                haptics->impact(engine::Impact::Medium);
            }
            UniversalHealthManger::AddBit();
        }
    }
}

// --- eating ---------------------------------------------------------------------------------

void EatingMenuListener::StartEating() {
    // Tests and sets the flag in one step, so a second call cannot start another scene.
    if (std::exchange(eating_, true)) return;
    analytics(foodItemName(selectedFoodItem));
    for (const auto& button : FoodButtons) {
        if (auto* target = button.get()) target->object().setActive(false);
    }
    show(Unicorn_Imagination, false);
    // With the close button gone, the scene's own end is the way out.
    if (auto* close = CloseButton.get()) close->object().setActive(false);
    show(ChoicePanel, false);
    startSequence(eatingScene());
}

engine::Animator* EatingMenuListener::unicornAnimator() const {
    engine::SceneObject* unicorn = Unicorn.get();
    return unicorn ? unicorn->getComponentInChildren<engine::Animator>() : nullptr;
}

// Without an animator on the unicorn there is nothing to watch, but the scene still ends with
// the way on: the menu never stays with its buttons gone and the gems spent.
engine::Sequence EatingMenuListener::eatingScene() {
    if (engine::Animator* animator = unicornAnimator()) {
        show(FoodVfx, true);
        animator->play(kEatFood.name);
    }
    co_await engine::waitReal(kFirstBite);
    screens::playSound(kMunch.name);
    co_await engine::waitReal(kBuck);
    // Looked up again because the unicorn may have gone during the waits; a pointer kept from the
    // start could be stale.
    if (engine::Animator* animator = unicornAnimator()) {
        restartEffect();
        animator->play(kForTheBuck.name);
    }
    screens::playSound(kNeigh.name);
    hideTreats();
    co_await engine::waitReal(kLeave);
    Close_ButtonClicked();
}

// Hidden and shown again, the crumbs and sparkles start over.
void EatingMenuListener::restartEffect() {
    engine::SceneObject* effect = FoodVfx.get();
    if (!effect) return;
    effect->setActive(false);
    effect->setActive(true);
    for (auto* particles : effect->getComponentsInChildren<engine::ParticleSystem>()) {
        particles->stop(true);
        particles->play();
    }
}

// --- leaving --------------------------------------------------------------------------------

void EatingMenuListener::Close_ButtonClicked() {
    // The order matters: a close refused because of a video must not set closing_, or no later
    // attempt could leave the menu. The exchange also lets only the first close load the scene.
    if (videoPending_ || std::exchange(closing_, true)) return;
    screens::feedback(engine());
    loadBehindLoadingScreen(engine(), scenes::GamePlay);
    closeScreen();
}

}  // namespace starmane
