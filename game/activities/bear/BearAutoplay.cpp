#include "game/activities/bear/BearAutoplay.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "game/activities/bear/BearController.h"
#include "game/activities/bear/MagicFruitManager.h"
#include "game/autoplay/Taps.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/level/WalkAutoplay.h"
#include "game/unicorn/vThirdPersonCamera2.h"

#include <algorithm>
#include <cmath>

namespace starmane::autoplay {
namespace {

// Within this many degrees of the camera's heading the bear counts as ahead (the shot's aim
// helps within a wider cone).
constexpr float kAheadDegrees = 8.f;
// The follow camera's heading is its yaw in degrees. A drag shows in it a frame or so later, so
// each frame asks for a share of the turn still to make, and the picture catches up.
constexpr float kHeadingSettled = 2.f;
constexpr float kTurnShare = 0.25f;
// Between two shots, so the last one's wind-up is over.
constexpr float kShotInterval = 1.5f;

BearController* liveBear() {
    BearController* bear = BearController::instance.get();
    return bear && !bear->dead() && !bear->falling() ? bear : nullptr;
}

engine::SceneObject* fruit(engine::Scene&) {
    MagicFruitManager* supply = MagicFruitManager::instance.get();
    return supply && liveBear() ? supply->fruitOnTheField() : nullptr;
}

engine::ui::Button* shootButton() {
    const GameManagerScript* hub = GameManagerScript::instance.get();
    const HUDScript* hud = hub ? hub->HUD.get() : nullptr;
    auto* button = hud && hud->Shoot ? hud->Shoot->getComponent<engine::ui::Button>() : nullptr;
    return canPress(button) ? button : nullptr;
}

vThirdPersonCamera2* followCamera() {
    const GameManagerScript* hub = GameManagerScript::instance.get();
    return hub ? hub->vcam.get() : nullptr;
}

// Drags the look pad by what turns the follow camera's heading onto the bear; false when it is
// there already.
bool turnTowards(engine::Scene& scene, const BearController& bear) {
    vThirdPersonCamera2* camera = followCamera();
    const engine::SceneObject* unicorn = scene.findWithTag("Player");
    if (!camera || !unicorn) return false;
    const engine::Vec3 way = bear.transform().position() - unicorn->transform().position();
    const float wanted = glm::degrees(std::atan2(way.x, way.z));
    const float turn = std::remainder(wanted - camera->mouseX, 360.f);
    if (std::abs(turn) <= kHeadingSettled) return false;
    const float perPixel = camera->lookUnitsPerPixel * camera->xMouseSensitivity;
    if (perPixel <= 0.f) return false;
    engine::Input::install(scene.engine()).addLookDelta({kTurnShare * turn / perPixel, 0.f});
    return true;
}

// Degrees the camera must still turn to face the bear: positive to the right.
float headingError(const engine::Scene& scene, const BearController& bear) {
    const engine::SceneObject* camera = scene.findWithTag("MainCamera");
    if (!camera) return 0.f;
    engine::Vec3 ahead = camera->transform().forward();
    engine::Vec3 toBear = bear.transform().position() - camera->transform().position();
    ahead.y = 0.f;
    toBear.y = 0.f;
    if (glm::length(ahead) < 1e-3f || glm::length(toBear) < 1e-3f) return 0.f;
    ahead = glm::normalize(ahead);
    toBear = glm::normalize(toBear);
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(ahead, toBear), -1.f, 1.f)));
    const engine::Vec3 right = camera->transform().right();
    return glm::dot(toBear, right) >= 0.f ? angle : -angle;
}

class BearAutoplay : public AutoplayStrategy {
  public:
    std::string_view name() const override { return "bear"; }

    bool applies(engine::Scene& scene) override {
        if (!liveBear()) return false;
        return shootButton() || fetch_.applies(scene);
    }

    void act(engine::Scene& scene, float seconds) override {
        sinceShot_ += seconds;
        BearController* bear = liveBear();
        engine::ui::Button* shoot = shootButton();
        if (!bear) return;
        if (!shoot) {
            fetch_.act(scene, seconds);
            return;
        }
        fetch_.stop(scene);
        if (turnTowards(scene, *bear)) return;
        if (std::abs(headingError(scene, *bear)) > kAheadDegrees) return;
        if (sinceShot_ < kShotInterval) return;
        const engine::ui::TapResult result = press(*shoot);
        trouble_ = result.reason;
        if (result) sinceShot_ = 0.f;
    }

    void stop(engine::Scene& scene) override { fetch_.stop(scene); }

    // The bear's emptying bar: each shot that lands is progress.
    double progress(engine::Scene& scene) const override {
        const BearController* bear = BearController::instance.get();
        const double hits = bear ? static_cast<double>(bear->BearHitCount) : 0.0;
        return hits * 100.0 + fetch_.progress(scene);
    }
    std::string trouble() const override { return trouble_.empty() ? fetch_.trouble() : trouble_; }

  private:
    WalkAutoplay fetch_{"bear: fetch a fruit", fruit};
    float sinceShot_ = 1e6f;
    std::string trouble_;
};

}  // namespace

StrategyPointer bearAutoplay() {
    return std::make_unique<BearAutoplay>();
}

}  // namespace starmane::autoplay
