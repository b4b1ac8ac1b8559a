/*
 * Runs the end panel of the gem bonus level, from the tally's count-up to the way out. ShowMenu()
 * starts the count and may open the offer of more time; offerOpen_ then decides whether a video
 * can be asked for and whether its reward still counts. An accepted reward, Close(), Next() and
 * ShowOnlyNextButton() all shut the offer through endOffer(). The reward resets the level's time,
 * Close() ends the level through GemCollectionManager, and Next() reports the end and loads the
 * story scene if the hand-over is granted.
 */
#include "game/bonus/gems/BonusLevelEndMenuListener.h"

#include "engine/core/Engine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/bonus/gems/GemBonusNames.h"
#include "game/bonus/gems/GemCollectionManager.h"
#include "game/level/ScreenRoutes.h"
#include "game/menus/MenuManagerScript.h"
#include "game/menus/SceneChanges.h"
#include "game/stable/SideActivityManager.h"

#include <initializer_list>
#include <string>

namespace starmane {
namespace {

// Real seconds between two numbers of the count-up.
constexpr double kCountStep = 0.01;

// Reads the button's own active flag, not that of its parents, so the answer does not depend on
// the panel being visible. An unset button counts as not shown.
bool shown(const engine::Handle<engine::ui::Button>& button) {
    const engine::ui::Button* found = button.get();
    return found && found->object().activeSelf();
}

// The level's end, reported once: through the side-activity mode when the level plays in it.
void reportTheEnd() {
    if (SideActivityManager* side = SideActivityManager::Instance.get()) {
        side->SendEndingAnalytics();
        // Returning here keeps the direct report below from going out as well.
        return;
    }
    const MenuManagerScript* menus = MenuManagerScript::instance.get();
    if (auto* analytics = OrvoAnalysisManager::Instance(); analytics && menus) {
        analytics->SideActivityEnded(std::string(miniActivityName(menus->SelectedMiniActivity)));
    }
}

// The way back to the story, taken once whatever else hands the scene over.
bool mayHandOver() {
    SideActivityManager* side = SideActivityManager::Instance.get();
    // With no side activity manager there is no claim to make, so leaving is allowed.
    return !side || side->claimHandOver();
}

}  // namespace

std::string BonusLevelEndMenuListener::countText(int shown, int total) {
    const std::string number = std::to_string(shown);
    // The padding follows the final total, not the number shown: a total of 7 counts from 00 to
    // 07, while a total of 12 starts at a plain 0 and ends at 12.
    return total < 10 ? "0" + number : number;
}

void BonusLevelEndMenuListener::created() {
    Instance.replace(*this);
    engine::setActive(IncreaseTimePanel, false);
    const auto self = engine::handleTo(*this);
    auto bind = [&self](const engine::Handle<engine::ui::Button>& button, auto action) {
        if (engine::ui::Button* found = button.get()) found->onClick.subscribe(self, action);
    };
    bind(ResetTimeButton, [this] { ResetTime(); });
    // The skip has no way of its own: it closes as Close does.
    bind(SkipButton, [this] { Close(); });
    bind(CloseButton, [this] { Close(); });
    bind(NextButton, [this] { Next(); });
}

void BonusLevelEndMenuListener::destroyed() {
    PluginCallBackManager::unregisterReceiver(*this);
    Instance.release(*this);
}

void BonusLevelEndMenuListener::ShowMenu() {
    // A count still running from an earlier call is stopped first, or two sequences would write to
    // the same text in turn.
    stopSequence(countUp_);
    const GemCollectionManager* level = GemCollectionManager::Instance.get();
    countUp_ = startSequence(countUp(level ? level->GetTotalGem() : 0));
    setButtonsInteractable(true);
    engine::setActive(IncreaseTimePanel, true);
    // The offer depends on the reset button still being active, so after ShowOnlyNextButton() has
    // hidden it, showing the panel again opens no offer unless something turns the button back on.
    offerOpen_ = shown(ResetTimeButton);
}

engine::Sequence BonusLevelEndMenuListener::countUp(int total) {
    // Zero is included, so an empty tally still writes 00. A total of 100 takes 101 steps, which
    // is about a second at the least.
    for (int shown = 0; shown <= total; ++shown) {
        if (engine::ui::Text* tally = TotalGemsCollected.get()) {
            tally->text = countText(shown, total);
        }
        co_await engine::waitReal(kCountStep);
    }
}

void BonusLevelEndMenuListener::ShowOnlyNextButton() {
    // The offer ends before its button is hidden, so a reward that arrives afterwards changes
    // nothing.
    endOffer();
    for (const auto* button : {&ResetTimeButton, &SkipButton, &CloseButton})
        engine::setActive(*button, false);
    engine::setActive(NextButton, true);
}

void BonusLevelEndMenuListener::CloseMenuPanel() {
    engine::setActive(IncreaseTimePanel, false);
}

void BonusLevelEndMenuListener::CloseTimerPanel() {
    engine::setActive(CountdownPanel, false);
}

void BonusLevelEndMenuListener::setButtonsInteractable(bool interactable) {
    // Covers hidden buttons too; only whether they can be pressed changes, not whether they are
    // seen.
    for (const auto* button : {&ResetTimeButton, &SkipButton, &CloseButton, &NextButton}) {
        if (engine::ui::Button* found = button->get()) found->interactable = interactable;
    }
}

void BonusLevelEndMenuListener::ResetTime() {
    if (!offerOpen_ || video_.pending()) return;
    screens::feedback(engine());
    // Nothing else on the panel is pressed until the video's outcome.
    video_.request(
        RewardTypes::BonusLevelResetTimer, *this, UnicornMenus::SideActivity_Summary_Menu,
        [this] { ReceiveVideoAdReward(); },
        [this](bool locked) { setButtonsInteractable(!locked); });
}

void BonusLevelEndMenuListener::ReceiveVideoAdReward() {
    if (!offerOpen_) return;
    // Shut before the reset is applied, so the same reward delivered twice gives only one new
    // countdown.
    endOffer();
    if (GemCollectionManager* level = GemCollectionManager::Instance.get()) {
        level->ResetBonusTime();
    }
    if (auto* analytics = OrvoAnalysisManager::Instance()) {
        analytics->sendAnalytics(std::string(gem_bonus_names::ResetReport));
    }
    // The buttons stay locked while the panel is hidden; the next ShowMenu() frees them.
    setButtonsInteractable(false);
    CloseMenuPanel();
}

void BonusLevelEndMenuListener::endOffer() {
    // With the flag down, ResetTime() and ReceiveVideoAdReward() both return at once until
    // ShowMenu() raises it again.
    offerOpen_ = false;
    video_.settle();
    PluginCallBackManager::unregisterReceiver(*this);
}

void BonusLevelEndMenuListener::Close() {
    screens::feedback(engine());
    endOffer();
    if (GemCollectionManager* level = GemCollectionManager::Instance.get()) level->EndLevel();
    setButtonsInteractable(false);
    CloseMenuPanel();
    CloseTimerPanel();
}

void BonusLevelEndMenuListener::Next() {
    // The flag is not set back in this class, so only the first press gets through; a second would
    // report the end and ask for the scene again.
    if (std::exchange(leaving_, true)) return;
    screens::feedback(engine());
    endOffer();
    if (MenuManagerScript* menus = MenuManagerScript::instance.get()) {
        menus->ShowSideactivityMenu = false;
    }
    reportTheEnd();
    setButtonsInteractable(false);
    CloseMenuPanel();
    CloseTimerPanel();
    // The end has been reported and the panels closed by this point, so a refused hand-over skips
    // only the scene load.
    if (mayHandOver()) loadBehindLoadingScreen(engine(), hub_names::GamePlay.name);
}

}  // namespace starmane
