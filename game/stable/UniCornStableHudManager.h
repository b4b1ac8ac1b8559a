#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Singleton.h"

namespace engine::ui {
class Button;
class Slider;
}  // namespace engine::ui

namespace starmane {

// The stable HUD: the water and food buttons shown when the camera reaches a tub, the food
// slider, the progress slider while the unicorn drinks or eats, the energy-for-a-video button,
// the way home, and the energy refill that ends the care with the completion panel.
class UniCornStableHudManager : public engine::Component {
  public:
    static inline engine::SingletonSlot<UniCornStableHudManager> Instance;

    engine::Handle<engine::ui::Button> HomeButton;
    engine::Handle<engine::ui::Button> WaterButton;
    engine::Handle<engine::ui::Button> FoodButton;
    engine::Handle<engine::ui::Slider> FoodSlider;
    engine::Handle<engine::ui::Button> StaminaButton;
    // Care steps done; more than 2 completes a step.
    int WaterCount = 0;
    int FoodCount = 0;
    engine::Handle<engine::SceneObject> SliderTutorial;
    engine::Handle<engine::SceneObject> ButtonTutorail;
    engine::Handle<engine::SceneObject> AdLabel;
    // Shown while the unicorn drinks or eats; its first child is the fill.
    engine::Handle<engine::SceneObject> Slider;
    // The progress slider inside a story level: its second and third children show the act
    // being played and the next.
    engine::Handle<engine::SceneObject> GameplaySlider;

    // The energy refill's bits for `bits` of `perUnit`: up to a full unit, a whole unit more
    // when it is exactly full, nothing beyond.
    static int refillBits(int bits, int perUnit);
    static constexpr double kSecondsPerBit = 0.25;
    // A slide counts when it reaches the end; one that does not eases back.
    static constexpr float kSliderRest = 0.1f;

    void WaterClickListener();
    void PointerUpFood();
    void SliderListener(float value);
    void ShowFiller();
    void Complete();
    void BacktoHome();
    void StaminaAD();

    // The camera reached a tub.
    void ShowWaterButton();
    void ShowFoodButton();
    // A tub's fill ended: the care moves on, or waits for more.
    void WaterFilled();
    void FoodFilled();
    void ShowProgress(bool food);
    void HideProgress();
    bool completed() const { return completed_; }

    void created() override;
    void started() override;
    void frame() override;
    void destroyed() override;

  private:
    engine::Sequence ShowBits();
    engine::SceneObject* progressSlider() const;
    void showActNumbers();
    void easeTheSlider(float seconds);
    void followTheMeal();

    bool inStoryLevel_ = false;
    bool sliderResponds_ = true;
    bool refilling_ = false;
    bool completed_ = false;
    bool leaving_ = false;
};

}  // namespace starmane
