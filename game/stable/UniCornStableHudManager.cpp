/*
 * Runs the HUD of a stable visit, from the tub buttons to the completion panel. A press or a full
 * slide adds to a counter and starts a fill through StableBoostManager; when the fill ends,
 * WaterFilled() or FoodFilled() checks the counter and either moves the camera on or lets the
 * player answer again. During a meal frame() copies the animation's progress into the bar.
 * ShowFiller() starts the energy refill, which ends in Complete(), and that destroys the HUD's
 * object.
 */
#include "game/stable/UniCornStableHudManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/economy/HealthShopListener.h"
#include "game/level/LevelComplete.h"
#include "game/menus/MenuManagerScript.h"
#include "game/menus/SceneChanges.h"
#include "game/stable/StableBoostManager.h"
#include "game/stable/StableCareNames.h"
#include "game/stable/StableScreenTemplates.h"
#include "game/stable/Stable_UnicornController.h"
#include "game/state/GameConstants.h"
#include "game/state/StoreKeys.h"
#include "game/state/UniversalHealthManger.h"

#include <algorithm>
#include <string>

namespace starmane {
namespace {

namespace names = stable_names;

void show(const engine::Handle<engine::SceneObject>& part, bool shown) {
    if (auto* object = part.get()) object->setActive(shown);
}

template <class Widget>
void showWidget(const engine::Handle<Widget>& widget, bool shown) {
    if (auto* control = widget.get()) control->object().setActive(shown);
}

template <class Widget>
void respond(const engine::Handle<Widget>& widget, bool responds) {
    if (auto* control = widget.get()) control->interactable = responds;
}

StableBoostManager* stable() {
    return StableBoostManager::Instance.get();
}

// A progress slider's fill is its first child.
engine::ui::Image* fillOf(const engine::SceneObject& bar) {
    const auto& parts = bar.transform().children();
    // A bar without children gives null, and the callers then leave its fill alone.
    return parts.empty() ? nullptr : parts.front()->getComponent<engine::ui::Image>();
}

const engine::Color kWaterColour{0.35f, 0.7f, 1.f, 1.f};
const engine::Color kFoodColour{1.f, 0.78f, 0.3f, 1.f};

}  // namespace

// With 4 bits to a unit, 1 bit held gives 3, 4 held give 4 and 5 held give 0. A result of 0 makes
// ShowBits() skip its loop and complete at once.
int UniCornStableHudManager::refillBits(int bits, int perUnit) {
    if (bits < perUnit) return perUnit - bits;
    return bits == perUnit ? perUnit : 0;
}

void UniCornStableHudManager::created() {
    Instance.replace(*this);
    show(AdLabel, true);
    // The tub controls start hidden; ShowWaterButton() and ShowFoodButton() rely on this to tell a
    // first appearance from a repeated call.
    showWidget(WaterButton, false);
    showWidget(FoodSlider, false);
    showWidget(FoodButton, false);
    WaterCount = 0;
    FoodCount = 0;
    // Checking first spares a save and a cloud copy on visits after the flag is set.
    if (GameConstants::read(keys::FirstTimeStable) == 0) {
        GameConstants::updateConstant(keys::FirstTimeStable.name, 1);
    }
    if (PluginCallBackManager* router = PluginCallBackManager::instance.get()) {
        router->ScreensCall("Stable_HUD");
    }
    const auto self = engine::handleTo(*this);
    if (auto* water = WaterButton.get())
        water->onClick.subscribe(self, [this] { WaterClickListener(); });
    if (auto* food = FoodButton.get()) food->onClick.subscribe(self, [this] { PointerUpFood(); });
    if (auto* slider = FoodSlider.get()) {
        slider->onValueChanged.subscribe(self, [this](float value) { SliderListener(value); });
    }
    if (auto* home = HomeButton.get()) home->onClick.subscribe(self, [this] { BacktoHome(); });
    if (auto* energy = StaminaButton.get())
        energy->onClick.subscribe(self, [this] { StaminaAD(); });
}

void UniCornStableHudManager::started() {
    const StableBoostManager* care = stable();
    // Decides which bar progressSlider() hands out, so it has to be set before a meal begins.
    // Without a stable manager the visit counts as one outside a story level.
    inStoryLevel_ = care && care->inStoryLevel();
    show(Slider, false);
    show(GameplaySlider, false);
    if (inStoryLevel_) {
        showWidget(HomeButton, false);
        showActNumbers();
        return;
    }
    if (MenuManagerScript* menus = MenuManagerScript::instance.get()) {
        menus->recordScreen(UnicornMenus::Stable_HUD_Menu);
    }
}

void UniCornStableHudManager::destroyed() {
    Instance.release(*this);
}

void UniCornStableHudManager::showActNumbers() {
    const engine::SceneObject* bar = GameplaySlider.get();
    if (!bar) return;
    const auto& parts = bar->transform().children();
    const int act = GameConstants::getCurrentAct();
    // Child 0 is the fill, so the labels start at 1: a stored act of 4 puts 5 on the first label
    // and 6 on the second. A bar with fewer children gets the labels it has room for.
    for (std::size_t i = 1; i < 3 && i < parts.size(); ++i) {
        if (auto* number = parts[i]->getComponent<engine::ui::Text>()) {
            number->text = std::to_string(act + static_cast<int>(i));
        }
    }
}

engine::SceneObject* UniCornStableHudManager::progressSlider() const {
    return (inStoryLevel_ ? GameplaySlider : Slider).get();
}

void UniCornStableHudManager::ShowWaterButton() {
    // The hint comes up only together with a hidden button. A repeated call while the button is
    // visible does not bring back a hint that a press has put away.
    if (WaterButton && !WaterButton->object().activeSelf()) show(ButtonTutorail, true);
    showWidget(WaterButton, true);
}

void UniCornStableHudManager::ShowFoodButton() {
    if (FoodButton && !FoodButton->object().activeSelf()) show(SliderTutorial, true);
    showWidget(FoodButton, true);
    showWidget(FoodSlider, true);
}

void UniCornStableHudManager::WaterClickListener() {
    // One press adds 3, already more than the 2 that WaterFilled() tests against, so a single
    // press completes the water step.
    WaterCount += 3;
    if (StableBoostManager* care = stable()) care->WaterEffect();
    // Stops further presses while the tub fills, as each would add to the count and start the
    // effect again.
    respond(WaterButton, false);
    show(ButtonTutorail, false);
}

void UniCornStableHudManager::PointerUpFood() {
    // A press is worth three full slides, so it completes the food step whatever the slides have
    // added so far.
    FoodCount += 3;
    respond(FoodButton, false);
    show(SliderTutorial, false);
    if (StableBoostManager* care = stable()) care->FoodEffect();
}

void UniCornStableHudManager::SliderListener(float value) {
    // Only the very end of the slide counts, and sliderResponds_ keeps a finger resting there from
    // counting twice. Slides take the count through 1 and 2 to 3, the first value that
    // FoodFilled() accepts.
    if (value != 1.f || !sliderResponds_) return;
    FoodCount += 1;
    sliderResponds_ = false;
    respond(FoodSlider, false);
    if (StableBoostManager* care = stable()) care->FoodEffect();
}

void UniCornStableHudManager::WaterFilled() {
    if (WaterCount <= 2) {
        respond(WaterButton, true);
        show(ButtonTutorail, true);
        return;
    }
    showWidget(WaterButton, false);
    show(ButtonTutorail, false);
    if (StableBoostManager* care = stable()) care->setCameraState(CamState::ChaseUnicorn);
}

void UniCornStableHudManager::FoodFilled() {
    if (FoodCount > 2) {
        showWidget(FoodSlider, false);
        showWidget(FoodButton, false);
        show(SliderTutorial, false);
        if (StableBoostManager* care = stable()) {
            care->setCameraState(CamState::chaseUnicornFood);
            // startEating() switches the agent off, and SetAgentDestination() ignores its calls
            // until the agent is on again. Without this the unicorn could not set out for the
            // food.
            if (Stable_UnicornController* unicorn = care->unicorn()) unicorn->enableAgent(true);
        }
        return;
    }
    respond(FoodSlider, true);
    sliderResponds_ = true;
    respond(FoodButton, true);
    show(SliderTutorial, true);
}

void UniCornStableHudManager::ShowProgress(bool food) {
    engine::SceneObject* bar = progressSlider();
    if (!bar) return;
    bar->setActive(true);
    if (auto* fill = fillOf(*bar)) {
        fill->color = food ? kFoodColour : kWaterColour;
        // Both meals share one bar, so what the last one left in the fill is emptied first.
        fill->setFillAmount(0.f);
    }
}

void UniCornStableHudManager::HideProgress() {
    if (engine::SceneObject* bar = progressSlider()) bar->setActive(false);
}

void UniCornStableHudManager::frame() {
    easeTheSlider(engine().time().delta());
    followTheMeal();
}

// With no finger on the screen a slide that fell short eases back to the start; a slide that
// counted eases back too, and the slider answers again once it is down.
void UniCornStableHudManager::easeTheSlider(float seconds) {
    engine::ui::Slider* slider = FoodSlider.get();
    if (!slider || !slider->object().activeInHierarchy()) return;
    const engine::ui::UiSystem* ui = engine::ui::UiSystem::of(engine());
    const bool held = ui && ui->anyPointerOverUi();
    // The test takes in a pointer over any part of the UI, so a touch on another control also
    // pauses the easing. After a counted slide the value goes down even under a finger.
    if (sliderResponds_ && held) return;
    const float value = slider->value();
    if (value > kSliderRest) {
        // Each frame takes off a share of what is left: in a frame of 0.02 seconds the factor is
        // 0.005, and 0.8 becomes 0.796. The steps shrink along with the value, so the last
        // stretch, from kSliderRest down, is covered in one jump to 0 below.
        slider->setValue(engine::lerpClamped(value, 0.f, seconds * 0.25f), false);
        return;
    }
    if (value > 0.f) slider->setValue(0.f, false);
    if (!sliderResponds_) {
        sliderResponds_ = true;
        respond(FoodSlider, true);
    }
}

// The progress slider fills as the meal goes.
void UniCornStableHudManager::followTheMeal() {
    engine::SceneObject* bar = progressSlider();
    const StableBoostManager* care = stable();
    const Stable_UnicornController* unicorn = care ? care->unicorn() : nullptr;
    if (!bar || !bar->activeSelf() || !unicorn) return;
    const auto* moves = unicorn->object().getComponent<engine::Animator>();
    auto* fill = fillOf(*bar);
    // Until the animator is in the eating state the fill keeps its value, so the time of another
    // state never shows as progress.
    if (!moves || !fill || !moves->isPlaying(names::Eating.name)) return;
    // Normalized time can run past 1 when a state loops or holds, and the clamp then keeps the bar
    // full.
    fill->setFillAmount(std::clamp(moves->normalizedTime(), 0.f, 1.f));
}

void UniCornStableHudManager::ShowFiller() {
    // refilling_ is not cleared again, so one HUD refills once however often this is called.
    if (refilling_ || completed_) return;
    refilling_ = true;
    startSequence(ShowBits());
}

engine::Sequence UniCornStableHudManager::ShowBits() {
    // Worked out once, before the first wait, so the bits added in the loop do not change its
    // length. Three bits take about 0.75 seconds.
    const int bits = refillBits(UniversalHealthManger::GetHealthBits(),
                                UniversalHealthManger::MaxHealthBitsAllowedPerCount());
    for (int i = 0; i < bits; ++i) {
        co_await engine::wait(kSecondsPerBit);
        UniversalHealthManger::AddBit();
    }
    // Has to stay the last step, since it destroys the object this sequence belongs to.
    Complete();
}

void UniCornStableHudManager::Complete() {
    // Callers may complete the care before the refill is over; the flag keeps a second call from
    // opening another panel.
    if (completed_) return;
    completed_ = true;
    engine::Scene& scene = object().scene();
    if (const engine::Template panel =
            stableScreen(engine(), &MenuManagerScript::StableCompleted, names::Completed)) {
        scene.instantiate(panel);
    }
    // The HUD goes away even when no panel template was found.
    scene.destroy(object());
}

void UniCornStableHudManager::BacktoHome() {
    // A second tap while the menu is loading would start the load again.
    if (leaving_) return;
    leaving_ = true;
    // The flag is static and outlives this scene, so it is reset before the menu loads.
    LevelComplete::FromLC = false;
    loadBehindLoadingScreen(engine(), scenes::MainMenu);
}

void UniCornStableHudManager::StaminaAD() {
    HealthShopListener::ShowAdToIncreaseHealthBit();
}

}  // namespace starmane
