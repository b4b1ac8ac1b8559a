/*
 * Carries the run button's input to the runner, then settles the end of a run bonus level. Skip
 * and the video claim both go through pay(), where paid_ lets only the first of them succeed, and
 * then on to EndLevel(), which ended_ guards in the same way. From there the level either opens
 * the chest box after a delay or finishes through the side activity manager. The multiplied amount
 * is worked out when the video's reward arrives, not when its button is pressed.
 */
#include "game/bonus/RunbBounusLevelinputController.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/analytics/UnicornDeepAnalysisManager.h"
#include "game/bonus/BonusWidgets.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/level/ScreenRoutes.h"
#include "game/menus/MenuManagerScript.h"
#include "game/stable/SideActivityManager.h"
#include "game/state/GameConstants.h"
#include "game/state/StoreKeys.h"
#include "game/unicorn/PlayerController.h"
#include "game/unicorn/RunCompanions.h"

#include <algorithm>
#include <limits>

namespace starmane {

using bonus_widgets::show;
using bonus_widgets::showButton;
namespace {

void lightImpact(engine::Engine& engine) {
    if (auto* haptics = engine::Haptics::of(engine)) haptics->impact(engine::Impact::Light);
}

}  // namespace

RunbBounusLevelinputController* RunbBounusLevelinputController::current() {
    // The shared slot may be empty or hold another kind of RunControls; the cast gives null in
    // both cases, so callers test the result.
    return dynamic_cast<RunbBounusLevelinputController*>(RunControls::instance.get());
}

void RunbBounusLevelinputController::started() {
    show(GemPanel, false);
    // The two button sets are switched only when both a reload button and a Next button are
    // assigned. Otherwise SelectState has no effect here and the buttons keep the state they had.
    if (ReloadButton && NextButton) {
        const bool testing = SelectState == State::Testing;
        show(ReloadButton, testing);
        show(ReloadTopButton, testing);
        showButton(NextButton, !testing);
        showButton(SkipButton, !testing);
    }
    if (engine::ui::Button* skip = SkipButton.get()) {
        skip->onClick.subscribe(engine::handleTo(*this), [this] { SkipReward(); });
    }
    if (engine::ui::Button* video = NextButton.get()) {
        video->onClick.subscribe(engine::handleTo(*this),
                                 [this] { PlayVideoAdForRewardMultiply(); });
    }
}

void RunbBounusLevelinputController::up() {
    if (PlayerController* runner = PlayerController::instance.get()) runner->up();
}

void RunbBounusLevelinputController::stop() {
    if (PlayerController* runner = PlayerController::instance.get()) runner->stop();
}

void RunbBounusLevelinputController::draging(float pixels) {
    if (PlayerController* runner = PlayerController::instance.get()) runner->draging(pixels);
}

int RunbBounusLevelinputController::multipliedReward() const {
    const RunTrack* track = RunTrack::instance.get();
    // Widened to long long so that the product is clamped rather than overflowing an int:
    // 1,500,000,000 gems times 2 pays 2,147,483,647.
    const long long gems = track ? track->GemCount : 0;
    long long times = 2;
    if (SelectLevel == Bonuslevel::hurdle) {
        // On the hurdle level the flight's index is the factor: 40 gems at index 3 pay 120. With
        // no FlyingManager the factor is 0, and so is the payout.
        const FlyingManager* flying = FlyingManager::instance.get();
        times = flying ? flying->index : 0;
    }
    return static_cast<int>(
        std::clamp<long long>(gems * times, 0, std::numeric_limits<int>::max()));
}

void RunbBounusLevelinputController::lockPayout(bool locked) {
    for (const auto* button : {&SkipButton, &NextButton}) {
        if (engine::ui::Button* control = button->get()) control->interactable = !locked;
    }
}

bool RunbBounusLevelinputController::pay(int gems,
                                         const engine::Handle<engine::SceneObject>& from) {
    if (paid_) return false;
    // Set before any gems are added, so that a later claim by either route is refused. Nothing in
    // this method frees the buttons again.
    paid_ = true;
    lockPayout(true);
    lightImpact(engine());
    GameConstants::addGems(gems);
    if (CoinsCollectFxHeader* fx = CoinsCollectFxHeader::Instance.get()) {
        // An unset source leaves the effect's origin as it was.
        if (from) fx->origin = from;
        fx->MultipleCoinsSpawn();
    }
    return true;
}

void RunbBounusLevelinputController::SkipReward() {
    // Checked here as well as by locking the buttons, because this method is public and can be
    // called without a press.
    if (paid_ || video_.pending()) return;
    screens::feedback(engine());
    const RunTrack* track = RunTrack::instance.get();
    if (pay(track ? track->GemCount : 0, TotalGemImage)) EndLevel();
}

void RunbBounusLevelinputController::PlayVideoAdForRewardMultiply() {
    if (paid_ || video_.pending()) return;
    screens::feedback(engine());
    const RewardTypes type = SelectLevel == Bonuslevel::Bonus
                                 ? RewardTypes::RunBonusLevel_2xReward
                                 : RewardTypes::BonusHurdleLevel_RewardMultipler;
    video_.request(
        type, *this, UnicornMenus::SideActivity_Summary_Menu, [this] { ClaimReward(); },
        [this](bool locked) { lockPayout(locked); });
}

void RunbBounusLevelinputController::ClaimReward() {
    video_.settle();
    engine::Handle<engine::SceneObject> from;
    if (NextButton) from = NextButton->object().handle();
    // A refused payout stops here, so a repeated reward neither reports a second claim nor reaches
    // EndLevel().
    if (!pay(multipliedReward(), from)) return;
    if (auto* deep = UnicornDeepAnalysisManager::Instance()) {
        deep->Rewards_Analysis(Rewards_Analysis::Bonus_Level_Claim_Double);
    }
    EndLevel();
}

void RunbBounusLevelinputController::EndLevel() {
    if (ended_) return;
    ended_ = true;
    screens::hideBanner(true);
    SideActivityManager* manager = SideActivityManager::Instance.get();
    if (GameConstants::read(keys::KeyCounts) >= KeysForChestBox) {
        // FinishSideActivity() is not called on the chest box path, so the ending analytics are
        // sent from here.
        if (manager) manager->SendEndingAnalytics();
        startSequence(openChestBox());
        return;
    }
    if (manager) manager->FinishSideActivity();
}

engine::Sequence RunbBounusLevelinputController::openChestBox() {
    co_await engine::wait(ChestBoxDelay);
    show(GemPanel, false);
    if (MenuManagerScript* menus = MenuManagerScript::instance.get()) {
        if (engine::SceneObject* box = menus->open(menus->ChestBoxMenu)) {
            box->transform().setPosition(transform().position());
        }
    }
    // The keys are spent only after the wait, and even when no menu could be opened. A sequence
    // stopped during the wait leaves the count untouched.
    GameConstants::updateConstant(keys::KeyCounts.name, 0);
}

}  // namespace starmane
