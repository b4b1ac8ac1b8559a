#include "game/activities/boss/BossAutoplay.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "game/autoplay/Taps.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/unicorn/vThirdPersonCamera2.h"

#include <algorithm>
#include <cmath>

namespace starmane::autoplay {
namespace {

// Within this many degrees of the camera's heading the boss counts as ahead (the shot's aim
// helps within a wider cone).
constexpr float kAheadDegrees = 8.f;
// The follow camera's heading is its yaw in degrees. A drag shows in it a frame or so later, so
// each frame asks for a share of the turn still to make, and the picture catches up.
constexpr float kHeadingSettled = 2.f;
constexpr float kTurnShare = 0.25f;

vThirdPersonCamera2* followCamera() {
    const GameManagerScript* hub = GameManagerScript::instance.get();
    return hub ? hub->vcam.get() : nullptr;
}

// Drags the look pad by what turns the follow camera's heading onto `target`; false when it is
// there already.
bool turnTowards(engine::Scene& scene, const engine::Vec3& target) {
    vThirdPersonCamera2* camera = followCamera();
    const engine::SceneObject* unicorn = scene.findWithTag("Player");
    if (!camera || !unicorn) return false;
    const engine::Vec3 way = target - unicorn->transform().position();
    const float wanted = glm::degrees(std::atan2(way.x, way.z));
    const float turn = std::remainder(wanted - camera->mouseX, 360.f);
    if (std::abs(turn) <= kHeadingSettled) return false;
    const float perPixel = camera->lookUnitsPerPixel * camera->xMouseSensitivity;
    if (perPixel <= 0.f) return false;
    engine::Input::install(scene.engine()).addLookDelta({kTurnShare * turn / perPixel, 0.f});
    return true;
}

// Degrees between the camera's heading and the way to `target`.
float headingError(const engine::Scene& scene, const engine::Vec3& target) {
    const engine::SceneObject* camera = scene.findWithTag("MainCamera");
    if (!camera) return 0.f;
    engine::Vec3 ahead = camera->transform().forward();
    engine::Vec3 toTarget = target - camera->transform().position();
    ahead.y = 0.f;
    toTarget.y = 0.f;
    if (glm::length(ahead) < 1e-3f || glm::length(toTarget) < 1e-3f) return 0.f;
    return glm::degrees(std::acos(
        std::clamp(glm::dot(glm::normalize(ahead), glm::normalize(toTarget)), -1.f, 1.f)));
}

}  // namespace

engine::ui::Button* shootButton() {
    const GameManagerScript* hub = GameManagerScript::instance.get();
    const HUDScript* hud = hub ? hub->HUD.get() : nullptr;
    auto* button = hud && hud->Shoot ? hud->Shoot->getComponent<engine::ui::Button>() : nullptr;
    return canPress(button) ? button : nullptr;
}

bool BossAim::aimAndShoot(engine::Scene& scene, const engine::Vec3& target, bool ready) {
    if (turnTowards(scene, target)) return false;
    if (headingError(scene, target) > kAheadDegrees || !ready) return false;
    engine::ui::Button* shoot = shootButton();
    if (!shoot) return false;
    const engine::ui::TapResult result = press(*shoot);
    trouble_ = result.reason;
    return static_cast<bool>(result);
}

}  // namespace starmane::autoplay
