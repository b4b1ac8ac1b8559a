#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

namespace engine {
class ScreenFade;
class SceneObject;
class VirtualCamera;
}  // namespace engine

namespace starmane {

class vThirdPersonCamera2;

// The gameplay scene's fades and camera set-ups: the screen fades to black and back between
// shots, and the game camera leaves the follow camera for fixed viewpoints and returns to it.
// Acts use one of two follow rigs: the plain one, or the second one when the act says `Cam2`
// (the hub's Cam2Enabled).
class CutScenesManager : public engine::Component {
  public:
    static inline engine::SingletonSlot<CutScenesManager> instance;

    // The game camera object (the hub swaps in the alternative camera for some acts).
    engine::Handle<engine::SceneObject> mainCamera;
    // The full-screen fade layer.
    engine::Handle<engine::ScreenFade> anime;
    float fadeSeconds = 0.5f;
    // The first follow rig: a virtual camera that follows a target.
    engine::Handle<engine::VirtualCamera> followCamera;
    // The second follow rig, for acts with Cam2.
    engine::Handle<vThirdPersonCamera2> followCamera2;
    // Camera glides: the share of the way covered per second, and how long one may take at
    // most before it lands on its target.
    float glideRate = 7.f;
    float glideTimeCap = 3.f;

    void FadeInScreen();   // to black
    void FadeOutScreen();  // back to the game
    // Detaches the act's follow rig and glides the game camera to `target`.
    void SetUpCamera(engine::SceneObject* target);
    // With Cam2: the second rig follows `target`; otherwise the first rig is detached. Then the
    // game camera stands exactly at `target`, when given.
    void SetUpCameraDirect(engine::SceneObject* target);
    // Detaches the second rig and places the game camera at `target`, when given.
    void SetUpCameraDirect2(engine::SceneObject* target);
    // The act's follow rig follows `target` again.
    void resetCamera(engine::SceneObject* target);
    void resetCamera2(engine::SceneObject* target);

    // The rig object the act uses, hidden while a cut scene plays.
    engine::SceneObject* followRig() const;
    bool gliding() const { return glide_.running(); }

    void created() override;
    void destroyed() override;

  private:
    static bool secondRig();
    void detach(bool second);
    void attach(bool second, engine::SceneObject* target);
    engine::Sequence glide(engine::Handle<engine::SceneObject> target);

    engine::SequenceHandle glide_;
};

// One step of a glide: how far towards the target a camera moves in `seconds` at `rate`.
float glideFraction(float rate, float seconds);
// A glide has arrived when the rotations differ by less than a tenth of a degree and the
// positions by less than a centimetre.
bool glideArrived(const engine::Vec3& position, const engine::Quat& rotation,
                  const engine::Vec3& targetPosition, const engine::Quat& targetRotation);

}  // namespace starmane
