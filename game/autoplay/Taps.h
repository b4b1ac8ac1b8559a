#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Tap.h"
#include "game/autoplay/AutoplayStrategy.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
}
namespace engine::ui {
class Button;
}

namespace starmane::autoplay {

// Shown and interactable: a player could press it now (unless something covers it).
bool canPress(const engine::ui::Button* button);
// Taps the button through the pointer path, as a finger would; fails when it cannot be reached
// (hidden, covered, not interactable), saying why.
engine::ui::TapResult press(engine::ui::Button& button);

// The first pressable button on an active object called `name`, for screens without a field
// for it.
engine::ui::Button* buttonNamed(const engine::Scene& scene, std::string_view name);
// The screen's button when it has the field (null while it cannot be pressed), else the button
// found by its object's name: screens being rebuilt may not have set the field yet.
engine::ui::Button* fieldOrNamed(const engine::Scene& scene,
                                 const engine::Handle<engine::ui::Button>& field,
                                 std::string_view name);

// A rewarded video has loaded: the ads are filled, a video asked for now would play.
bool rewardedVideoReady();

// The screen is up and not on its way out.
bool showing(const engine::Component* screen);

// The pressable ones of `buttons`, in their order.
std::vector<engine::ui::Button*> pressable(
    std::initializer_list<const engine::Handle<engine::ui::Button>*> buttons);
// Nothing, or the one button when it is there.
std::vector<engine::ui::Button*> only(engine::ui::Button* button);

// A screen played by pressing one button after another: of the buttons a player would press
// next, the first that a finger can reach, pressed at a player's pace so the screen gets time
// to answer.
class ButtonAutoplay : public AutoplayStrategy {
  public:
    bool applies(engine::Scene& scene) override { return !nextButtons(scene).empty(); }
    void act(engine::Scene& scene, float seconds) override;
    std::string trouble() const override { return failure_; }

  protected:
    // The pressable buttons, most wanted first; empty when this screen is not up or waits.
    virtual std::vector<engine::ui::Button*> nextButtons(engine::Scene& scene) = 0;
    // A press that did not reach its button (a screen may scroll it into view).
    virtual void pressFailed(engine::ui::Button& /*button*/) {}
    // Real seconds between two presses.
    float pace = 0.4f;

  private:
    float sincePress_ = 1e6f;
    std::string failure_;
};

}  // namespace starmane::autoplay
