/*
 * Pointer events only record where the finger is and switch the spray, while the aiming is done
 * once a frame. Each frame casts a ray through the last recorded point, moves Target to what it
 * hits and turns the hose part of the way towards Target. Closing the controls stops new spray but
 * not the aiming, because frame does not look at InputControls.
 */
#include "game/stable/MoveTarget.h"

#include "engine/camera/ScreenRay.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace starmane {
namespace {

// As far as any camera sees: the aim ray has no length of its own.
constexpr float kReach = 10000.f;

}  // namespace

void MoveTarget::started() {
    InputControls = true;
    if (engine::ui::Slider* turning = slider.get()) {
        // Read once here because the subscription below only reports later changes.
        speed = turning->value();
        turning->onValueChanged.subscribe(handleTo(*this), [this](float) { OnSpeedChange(); });
    }
    // The hose starts out facing the unicorn, so it has a sensible direction before the first
    // touch.
    if (engine::SceneObject* hose = WaterNozel.get(); hose && Unicorn) {
        hose->transform().lookAt(Unicorn->transform().position());
    }
    showSpray(false);
}

void MoveTarget::OnSpeedChange() {
    if (engine::ui::Slider* turning = slider.get()) speed = turning->value();
}

void MoveTarget::CloseUserControls() {
    InputControls = false;
    showSpray(false);
}

bool MoveTarget::spraying() const {
    const engine::SceneObject* spray = WaterPatricle.get();
    return spray && spray->activeSelf();
}

void MoveTarget::showSpray(bool shown) {
    if (engine::SceneObject* spray = WaterPatricle.get()) spray->setActive(shown);
}

// --- the finger -----------------------------------------------------------------------------

void MoveTarget::pointerDown(const engine::ui::PointerEvent& event) {
    pointer_ = event.position;
    if (InputControls) {
        showSpray(true);
    } else if (spraying()) {
        showSpray(false);
    }
    if (engine::SceneObject* hint = InputTutorial.get(); hint && hint->activeSelf()) {
        hint->setActive(false);
    }
}

void MoveTarget::drag(const engine::ui::PointerEvent& event) {
    pointer_ = event.position;
}

void MoveTarget::pointerUp(const engine::ui::PointerEvent& event) {
    // The point is kept after release, so the hose can finish its turn and the ray follows a
    // moving camera.
    pointer_ = event.position;
    showSpray(false);
}

// --- aiming ---------------------------------------------------------------------------------

std::optional<engine::Vec3> MoveTarget::aimAt(engine::Vec2 screenPoint) const {
    const engine::render::Camera* camera = mainCamera.get();
    auto* physics = engine().service<engine::Physics>();
    const auto* ui = engine::ui::UiSystem::of(engine());
    if (!camera || !physics || !ui) return std::nullopt;
    const engine::Ray ray = engine::screenPointRay(
        camera->transform(), camera->effectiveFieldOfView(), ui->screenSize(), screenPoint);
    const auto hit = physics->raycast(ray, kReach, layerMask);
    if (!hit) return std::nullopt;
    return hit->point;
}

void MoveTarget::frame() {
    engine::SceneObject* target = Target.get();
    if (target && pointer_) {
        // When the ray hits nothing, the target stays at its last place.
        if (const auto point = aimAt(*pointer_)) target->transform().setPosition(*point);
    }
    engine::SceneObject* hose = WaterNozel.get();
    if (!hose || !target) return;
    engine::Transform& turning = hose->transform();
    const engine::Vec3 towards = target->transform().position() - turning.position();
    // Normalising a vector of almost no length would give an unusable rotation, so the hose keeps
    // the one it has.
    if (glm::length(towards) < 1e-4f) return;
    const engine::Quat wanted = engine::lookRotation(glm::normalize(towards));
    // The share of the remaining turn made this frame: speed 2 with a frame of 0.02 s gives 0.04,
    // or 4 percent. The clamp matters on long frames, where speed 20 over 0.5 s would give 10 and
    // overshoot; at 1 the hose lands exactly on the wanted rotation.
    const float step = std::clamp(speed * engine().time().delta(), 0.f, 1.f);
    turning.setRotation(glm::slerp(turning.rotation(), wanted, step));
}

}  // namespace starmane
