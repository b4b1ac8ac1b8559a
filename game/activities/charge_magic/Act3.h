#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

#include <string>

namespace engine {
class Engine;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace starmane {

class Speedometer;

// Charge magic: taps on the kick button keep the gauge's needle up (tap mode); while it is up
// the unicorn charges and the objective bar fills; a full bar casts the spell, the magic water
// shows and the act is won, once.
class Act3 : public engine::Component {
  public:
    // Below this needle angle the needle is up and the unicorn charges.
    static constexpr float ChargingAngle = 150.f;

    engine::Handle<engine::SceneObject> MagicWater;
    engine::Handle<engine::SceneObject> standingPostion;
    engine::Handle<engine::SceneObject> cutCamPosition;
    std::string StartAnimationName;
    std::string StopAnimationName;
    std::string chargeAnimation;
    std::string ActStatement;
    std::string sound;
    float fillspeed = 0.35f;
    float chargespeed = 0.3f;
    float StaminaDrainSpeed = 0.1f;
    float aniRepeatTime = 2.f;
    float currentTime = 2.f;
    int mul = 1;
    // The marker of the standing point, removed when the unicorn arrives.
    engine::Handle<engine::SceneObject> vfx;
    engine::Handle<engine::SceneObject> WaterDoor;
    // The glow the unicorn gathers while charging, made on its horn when its Stats has no
    // Magic of its own.
    engine::Template chargeAura;
    // The kick hint's and the kick button's texts while charging; left as they are when empty.
    std::string tapHint;
    std::string tapLabel;
    // Fired when the spell is cast, as the magic water shows (the water's splash).
    engine::Event<> m_MyEvent;

    // Runtime: the arriving unicorn and the HUD's pieces.
    engine::Handle<engine::SceneObject> player;
    engine::Handle<Speedometer> speedometer;
    engine::Handle<engine::ui::Button> kickButton;
    engine::Handle<engine::SceneObject> kickbutton;
    engine::Handle<engine::SceneObject> bgbar;
    engine::Handle<engine::ui::Image> fillbar;
    engine::Handle<engine::ui::Image> StaminaBarImage;
    engine::Handle<engine::SceneObject> StaminaBarBG;

    // The unicorn stands on its spot: it settles, then the charge begins.
    void InAct();
    // Shows the gauge in tap mode and the kick button that pushes it.
    void CasteSpell();
    // The cast: the spell, the magic water and the act's win.
    engine::Sequence RecoverBar();

    bool charging() const { return phase_ == Phase::Charging; }
    bool casting() const { return phase_ == Phase::Casting; }

    void created() override;
    void triggerEnter(engine::SceneObject& other) override;
    void frame() override;

  private:
    enum class Phase { Waiting, Approaching, Charging, Casting };

    void takeHudWidgets();
    void arrive(engine::SceneObject& unicorn);
    void hideWalkingAids();
    engine::Sequence approach();
    void charge(float dt);
    void payHealthBits(int percent);
    void drainStamina(float dt);
    void showMagic(bool shown);
    void giveTheUnicornItsAura();
    void showKickHint(bool shown);
    void showChargeTexts();
    void hideChargePieces();
    void playAnimation(const std::string& state);

    Phase phase_ = Phase::Waiting;
    engine::Subscription tapListener_;
};

}  // namespace starmane
