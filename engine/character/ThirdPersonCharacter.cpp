/*
 * Turns player and script input into a velocity, integrates gravity and jumps into it, and hands
 * the resulting displacement to the CharacterController once per frame. The grounded state read
 * before the move comes from an earlier move and decides whether a jump may start. Collision flags
 * from the move then correct the vertical speed, and the animator is fed last so that it sees the
 * result.
 */
#include "engine/character/ThirdPersonCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/character/CharacterController.h"
#include "engine/character/Turning.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

#include <cmath>

namespace engine {

namespace {
float jumpSpeed(float height, float gravity) {
    // From v² = 2gh: a height of 1.8 under gravity 10 needs 6 m/s. Negative heights count as zero,
    // which keeps the root real.
    return std::sqrt(2.f * std::max(height, 0.f) * gravity);
}
}  // namespace

void ThirdPersonCharacter::launch(float height) {
    // Replaces the vertical speed, so an earlier fall does not weaken the launch. The movement
    // itself happens in the next frame().
    velocity_.y = jumpSpeed(height, gravity());
    feedAnimator(true);
}

bool ThirdPersonCharacter::isGrounded() const {
    const auto* controller = object().getComponent<CharacterController>();
    return controller && controller->isGrounded();
}

float ThirdPersonCharacter::gravity() const {
    const Physics* physics = engine().service<Physics>();
    const float g = physics ? -physics->gravity().y : -defaultGravity.y;
    // Gravity is returned as a positive downward amount; an upward world gravity counts as none.
    return std::max(g, 0.f) * gravityMultiplier;
}

Vec2 ThirdPersonCharacter::wantedInput() const {
    if (!inputEnabled) return Vec2{0.f};
    Vec2 input = moveInput;
    if (const Input* source = readInput ? engine().service<Input>() : nullptr) {
        input += source->axis("Move");
    }
    const float length = glm::length(input);
    // Only longer input is shortened, so a half-tilted stick stays slow while (1, 1) becomes about
    // (0.71, 0.71) and diagonals are no faster.
    return length > 1.f ? input / length : input;
}

Vec3 ThirdPersonCharacter::wantedDirection(const Vec2& input) const {
    const SceneObject* view = camera.get();
    if (!view) {
        const CameraBrain* brain = CameraBrain::live(object().scene());
        view = brain ? &brain->object() : nullptr;
    }
    Vec3 forward = view ? view->transform().forward() : axis::forward;
    forward.y = 0.f;
    // A view pointing straight up or down has no usable yaw, and normalizing its near-zero vector
    // would fail, so world forward is used.
    forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : axis::forward;
    // Right of forward about the up axis, in our left-handed world.
    const Vec3 right{forward.z, 0.f, -forward.x};
    return forward * input.y + right * input.x;
}

// Moved every frame rather than every physics step, so the character (and the camera after
// it) glides at the display's rate; the sweeps do not need the fixed step.
void ThirdPersonCharacter::frame() {
    auto* controller = object().getComponent<CharacterController>();
    if (!controller) return;
    const float dt = engine().time().delta();
    if (dt <= 0.f) return;
    const Vec3 wanted = wantedDirection(wantedInput()) * runningSpeed;
    Vec3 horizontal{velocity_.x, 0.f, velocity_.z};
    const Vec3 change = wanted - horizontal;
    const float most = acceleration * dt;
    // Limits the speed change per frame: 30 m/s² over 0.02 s allows 0.6 m/s. A zero change takes
    // the other branch and is never normalized.
    horizontal += glm::length(change) > most ? glm::normalize(change) * most : change;

    const Input* source = readInput && inputEnabled ? engine().service<Input>() : nullptr;
    const bool jumpPressed = jumpRequested_ || (source && source->actionDown("Jump"));
    const bool grounded = controller->isGrounded();
    bool jumped = false;
    if (jumpPressed && grounded && inputEnabled) {
        velocity_.y = jumpSpeed(jumpHeight, gravity());
        jumped = true;
    } else if (grounded && velocity_.y < 0.f) {
        // Stops fall speed from building up while standing; this frame's gravity is still added
        // below.
        velocity_.y = 0.f;
    }
    // Cleared even when no jump happened, so a request made in the air is not kept for the
    // landing.
    jumpRequested_ = false;
    velocity_.y -= gravity() * dt;
    velocity_.x = horizontal.x;
    velocity_.z = horizontal.z;

    const unsigned flags = controller->move(velocity_ * dt);
    // Without this the character would hang under a ceiling until gravity used up its upward
    // speed.
    if ((flags & CollidedAbove) && velocity_.y > 0.f) velocity_.y = 0.f;
    // With no input there is no direction to face, so the last rotation stays.
    if (glm::length(wanted) > 1e-3f) {
        transform().setRotation(turnTowards(transform().rotation(), wanted, turnSpeed * dt));
    }
    feedAnimator(jumped);
}

void ThirdPersonCharacter::feedAnimator(bool jumped) {
    auto* animator = object().getComponent<Animator>();
    if (!animator || !animator->controller) return;
    if (animator->hasParameter(speedParameter)) animator->setFloat(speedParameter, speed());
    if (animator->hasParameter(groundedParameter))
        animator->setBool(groundedParameter, isGrounded());
    if (jumped && animator->hasParameter(jumpParameter)) animator->setTrigger(jumpParameter);
}

}  // namespace engine
