#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {

class CharacterController;
class SceneObject;

// A third-person character on a CharacterController (on the same object): it moves by an
// input direction taken relative to the camera's yaw, turns to face where it goes, jumps to a
// set height, can be launched (a trampoline), and feeds its animator the speed, grounded and
// jump parameters. Input comes from the engine's Input ("Move": WASD, arrows, a stick or the
// on-screen joystick; "Jump": space or the south button) and from game code (moveInput, jump()).
class ThirdPersonCharacter : public Component {
  public:
    float runningSpeed = 6.f;   // metres per second at full input
    float acceleration = 30.f;  // metres per second² towards the wanted speed
    float turnSpeed = 720.f;    // degrees per second
    float jumpHeight = 1.5f;    // metres
    float gravityMultiplier = 1.f;
    bool inputEnabled = true;
    bool readInput = true;       // the engine's Input; else only moveInput and jump()
    Handle<SceneObject> camera;  // whose yaw makes "forward"; the live camera when unset
    Vec2 moveInput{0.f};         // x right, y forward, length up to 1
    // Animator parameter names.
    std::string speedParameter = "speed";
    std::string groundedParameter = "grounded";
    std::string jumpParameter = "jump";

    // Jumps at the next frame if standing on the ground.
    void jump() { jumpRequested_ = true; }
    // Throws the character up to `height` metres above where it is, grounded or not.
    void launch(float height);
    bool isGrounded() const;
    const Vec3& velocity() const { return velocity_; }
    float speed() const { return glm::length(Vec2{velocity_.x, velocity_.z}); }

    void frame() override;

  private:
    Vec2 wantedInput() const;
    Vec3 wantedDirection(const Vec2& input) const;
    float gravity() const;
    void feedAnimator(bool jumped);

    Vec3 velocity_{0.f};
    bool jumpRequested_ = false;
};

}  // namespace engine
