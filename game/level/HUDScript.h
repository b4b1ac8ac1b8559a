#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace engine::ui {
class Image;
class Minimap;
class Slider;
class Text;
}  // namespace engine::ui

namespace starmane {

class MissionWaypoint;

// A boss controller the shoot button drives (the bear, the spider). When several are in the
// scene, the lowest attackOrder() attacks: the bear comes before the spider.
class PlayerAttackTarget {
  public:
    virtual ~PlayerAttackTarget() = default;
    virtual void PlayerAttack() = 0;
    virtual int attackOrder() const { return 0; }
};

// The act's overlay: it holds the HUD's widgets for the hub and the activities and routes the
// HUD's buttons. The hub creates it from its ControlsHUD template; the objects below are set
// by that template.
class HUDScript : public engine::Component {
  public:
    // Images: avatar, health fill (the unicorn's Stats takes it), stamina, objective progress.
    engine::Handle<engine::ui::Image> Avatar;
    engine::Handle<engine::ui::Image> HealthBar;
    engine::Handle<engine::ui::Image> StaminaBar;
    engine::Handle<engine::ui::Image> Objectivebar;
    engine::Handle<engine::SceneObject> Header;
    engine::Handle<engine::ui::Minimap> MiniMap;
    // Activity-specific controls and markers, hidden until an activity shows them.
    engine::Handle<engine::SceneObject> Stats;
    engine::Handle<engine::SceneObject> Pop;
    engine::Handle<engine::SceneObject> RunButton;
    engine::Handle<engine::SceneObject> Shoot;
    engine::Handle<engine::SceneObject> AimDot;
    engine::Handle<engine::SceneObject> Crosshair;
    engine::Handle<engine::SceneObject> Jump;
    engine::Handle<engine::SceneObject> JoyStick;
    engine::Handle<engine::SceneObject> RightPause;
    engine::Handle<engine::SceneObject> CenterPause;
    engine::Handle<engine::SceneObject> ObjectiveBG;
    engine::Handle<engine::SceneObject> JumpToGamePlayShopButton;
    engine::Handle<engine::SceneObject> LevelCompleteShortcut;
    engine::Handle<engine::ui::Text> StartActNumber;
    engine::Handle<engine::ui::Text> EndActNumber;
    engine::Handle<engine::ui::Text> Gems;
    engine::Handle<engine::SceneObject> speedometer;
    engine::Handle<engine::SceneObject> taptapspeedometer;
    engine::Handle<engine::SceneObject> speedometerButton;
    engine::Handle<engine::ui::Text> Speedometertxt;
    // The speed bar or its button was showing when the game was paused.
    bool speedometerAvaliable = false;
    bool speedometerButtonAvaliable = false;
    // Tutorial hints.
    engine::Handle<engine::SceneObject> LookPadTut;
    engine::Handle<engine::SceneObject> MoveTut;
    engine::Handle<engine::SceneObject> joysticktut;
    engine::Handle<engine::SceneObject> jumptut;
    engine::Handle<engine::SceneObject> MiniMaptut;
    engine::Handle<engine::SceneObject> Kicktut;
    // Parent of all controls, hidden and shown as a whole.
    engine::Handle<engine::SceneObject> AllControls;
    // The running speed.
    engine::Handle<engine::ui::Slider> slider;
    // The on-screen marker that points at the act's target.
    engine::Handle<MissionWaypoint> waypoint;

    // The act's target when no activity named one: the object carrying this tag.
    std::string actTargetTag = "EndingPoint";

    // Buttons.
    void pausecall();
    void jumpcall();
    void ShootCall();
    void PlayerSpeed();
    // The run button: switches the running speed between the slider's ends.
    void RunCall();

    // "act + 1" and "act + 2": the act being played and the one it leads to.
    void showActNumbers(int act);
    // A side activity is no act of the story: it has no act numbers and no run button.
    void showSideActivity();
    // The gems counter with its panel; hidden while the menu header's counter, where flying
    // gems land, shows the gems in the act.
    void showGemsCounter(bool shown);

    void started() override;
    void frame() override;

  private:
    // The act's unicorn: the hub's, else the scene's "Player".
    engine::SceneObject* unicorn() const;
    void followTheUnicorn();
    void followTheActTarget();
    void refreshGems();
    void showChargeTab();
    void pauseFromKeyboard();

    int shownGems_ = -1;
    engine::Handle<engine::SceneObject> actTarget_;
};

}  // namespace starmane
