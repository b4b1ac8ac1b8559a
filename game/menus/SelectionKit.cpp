/*
 * Gives the selection screens their common steps, with no state kept here. The reporting, sound
 * and haptics calls look up their service each time and skip it when it is absent, and the two
 * availability queries then answer false. Scrolling reads finished screen positions, so a list
 * built in the same frame needs layoutNow before scrollIntoView.
 */
#include "game/menus/SelectionKit.h"

#include "engine/core/Engine.h"
#include "engine/haptics/Haptics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdController.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/state/GameConstants.h"
#include "game/state/SoundManager.h"

#include <algorithm>

namespace starmane::selection {

void announce(MenuType menu, UnicornMenus screen) {
    if (auto* router = PluginCallBackManager::instance.get()) router->sendAnalytics(menu);
    if (auto* analytics = OrvoAnalysisManager::Instance()) analytics->Activated_Menu = screen;
    if (auto* ads = AdController::instance.get()) ads->ShowBannerAd();
}

void reportScreen(std::string_view screenName) {
    if (auto* router = PluginCallBackManager::instance.get()) router->ScreensCall(screenName);
}

void reportFirstTimeStep(FTF_Analysis step) {
    if (auto* deep = UnicornDeepAnalysisManager::Instance(); deep && deep->isFirstTimeFlow) {
        deep->FTF_Analysis_Call(step);
    }
}

void playSound(std::string_view name) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(name);
}

void buttonFeedback(engine::Engine& engine) {
    if (auto* haptics = engine::Haptics::of(engine)) haptics->impact(engine::Impact::Medium);
}

bool rewardedAdAvailable() {
    const AdController* ads = AdController::instance.get();
    return ads && ads->IsRewardedAdAvailable();
}

bool testingAllowed() {
    const PluginCallBackManager* router = PluginCallBackManager::instance.get();
    return router && router->IsTesting;
}

// The exact price is enough: 50 gems pay a price of 50 and leave 0, while 49 gems leave the
// balance untouched. The payment stands even when there is no header effect to show it.
bool payGems(int price) {
    const int gems = GameConstants::getGems();
    if (gems < price) return false;
    GameConstants::updateGems(gems - price);
    if (auto* fx = CoinsCollectFxHeader::Instance.get()) fx->Detected();
    return true;
}

void layoutNow(engine::Engine& engine) {
    if (auto* ui = engine::ui::UiSystem::of(engine)) ui->layout();
}

void scrollIntoView(engine::ui::ScrollView& list, const engine::ui::RectTransform& entry) {
    if (!list.content || !list.viewport) return;
    // The entry's middle, this far down the content, goes to the middle of the view.
    const engine::ui::RectTransform& content = *list.content;
    // Screen rectangles are in pixels but scroll offsets are in the content's own units, hence the
    // division; the tiny floor keeps content scaled to nothing from dividing by zero.
    const float pixels = std::max(content.pixelScale().y, 1e-6f);
    const float down = (entry.screenRect().center().y - content.screenRect().min.y) / pixels;
    // In a view 400 high, an entry 500 down gives an offset of 300. One only 100 down gives -100,
    // which the clamp turns into 0, so the list stays at its top.
    const float offset = down - list.viewport->size().y / 2.f;
    list.setScrollOffset({0.f, std::clamp(offset, 0.f, list.maxScrollOffset().y)});
}

void pulse(engine::Engine& engine, engine::SceneObject& button) {
    auto& tweens = engine::tween::Tweens::install(engine);
    // Repeated calls for the same button keep the running tween, so pulses do not pile up on it.
    if (tweens.isTweening(button)) return;
    // Zero loops stands for endless here, and real time keeps the button breathing while the game
    // is paused.
    tweens.scale(button, engine::Vec3(1.06f, 1.06f, 1.f), 0.6f)
        .ease(engine::tween::Ease::InOutSine)
        .loops(0, engine::tween::LoopType::PingPong)
        .realTime();
}

}  // namespace starmane::selection
