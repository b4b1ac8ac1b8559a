#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <string>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace starmane {

class Speedometer;

// What the kick-timed activities share: the HUD's kick button, gauge and win bar, the win bar's
// gain by the kick's band, and the stamina a kick costs.
class KickActivity : public engine::Component {
  public:
    float syncTime = 0.3f;
    float repositonSpeed = 0.02f;
    engine::Handle<engine::SceneObject> standingPostion;
    engine::Handle<engine::SceneObject> cutCamPosition;
    // Fired on each kick (the tree's shake, the trampoline's give).
    engine::Event<> m_MyEvent;
    float hunger = 0.f;
    float maxHunger = 100.f;
    float kickpower = 0.f;
    float currentStamina = 100.f;
    float maxStamina = 100.f;
    engine::Handle<engine::SceneObject> vfx;

    // Runtime: the HUD's pieces.
    engine::Handle<engine::ui::Button> kickButton;
    engine::Handle<engine::SceneObject> kickbutton;
    engine::Handle<Speedometer> speedometer;
    engine::Handle<engine::ui::Image> winBarFillImage;
    engine::Handle<engine::SceneObject> winBarBgImage;
    engine::Handle<engine::ui::Image> StaminaBarImage;
    engine::Handle<engine::SceneObject> StaminaBarBG;

    void AddBar(float a);
    // Fills the win bar toward currentbar / max; below full, the next kick is offered.
    engine::Sequence RecoverBar(engine::Handle<engine::ui::Image> bar, float currentbar, float max);

    bool winBarFull() const;

  protected:
    // Takes the HUD's kick button, gauge, win bar and stamina bar.
    void takeHudWidgets();
    void emptyWinBar();
    // The kick button calls `onKick` until the subscription ends.
    void listenToKickButton(std::function<void()> onKick);
    void stopListening() { kickListener_.reset(); }
    void showKickPieces(bool shown);
    // The kick button's face while this activity offers it.
    void labelKickButton(const std::string& text);
    void offerNextKick();

  private:
    engine::Subscription kickListener_;
    engine::SequenceHandle recovery_;
};

}  // namespace starmane
