// The bot at the bath: it puts a finger on the unicorn's body on screen, keeps it there as the
// unicorn wanders, and lets go once the unicorn is clean.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/AutoplayStrategy.h"
#include "game/stable/BathActivityManager.h"
#include "game/stable/MoveTarget.h"
#include "game/stable/ParticleCollisionDetection.h"

#include <optional>

namespace starmane::autoplay {
namespace {

// The middle of the unicorn's body, above its hooves.
constexpr float kBodyHeight = 1.1f;

// Keeps one finger's state between calls: held_ tells whether it is down and at_ where it was last
// put. act() presses once and then drags; stop() lifts.
class BathAutoplay : public AutoplayStrategy {
  public:
    std::string_view name() const override { return "bath"; }

    bool applies(engine::Scene& /*scene*/) override {
        const BathActivityManager* bath = BathActivityManager::Instance.get();
        const MoveTarget* hose = bath ? bath->WaterNozelInputController.get() : nullptr;
        // FinishBath sets FinishBathActivity, so the bot stops applying as soon as the unicorn is
        // clean, even if the hose object is still active.
        return hose && !bath->FinishBathActivity && hose->InputControls &&
               hose->object().activeInHierarchy();
    }

    void act(engine::Scene& scene, float /*seconds*/) override {
        const auto point = bodyOnScreen();
        // Without a point on screen, a finger already down stays where it is: neither moved nor
        // lifted.
        if (!point) return;
        auto& input = engine::Input::install(scene.engine());
        const int finger = fingerOf(scene);
        // One press followed by moves keeps this a single drag; pressing again on each call would
        // break it up.
        if (held_) {
            input.pointerMove(finger, *point);
        } else {
            input.pointerDown(finger, *point);
            held_ = true;
        }
        // Remembered for stop(), which can then lift the finger even when the unicorn or the
        // camera is gone.
        at_ = *point;
    }

    void stop(engine::Scene& scene) override {
        // Makes a call without a press, or a second call, harmless: no release is sent for a
        // finger that is not down.
        if (!held_) return;
        engine::Input::install(scene.engine()).pointerUp(fingerOf(scene), at_);
        held_ = false;
    }

    // The fuller the bar, the nearer the end.
    double progress(engine::Scene& /*scene*/) const override {
        // Follows the links from the bath through the hose and its spray to the bar; a missing
        // link anywhere counts as no progress.
        const BathActivityManager* bath = BathActivityManager::Instance.get();
        const MoveTarget* hose = bath ? bath->WaterNozelInputController.get() : nullptr;
        const engine::SceneObject* spray = hose ? hose->WaterPatricle.get() : nullptr;
        const auto* washing = spray ? spray->getComponent<ParticleCollisionDetection>() : nullptr;
        const engine::ui::Image* bar = washing ? washing->objectiveBar() : nullptr;
        return bar ? bar->fillAmount() : 0.0;
    }

  private:
    static std::optional<engine::Vec2> bodyOnScreen() {
        const BathActivityManager* bath = BathActivityManager::Instance.get();
        const MoveTarget* hose = bath ? bath->WaterNozelInputController.get() : nullptr;
        const engine::SceneObject* unicorn = bath ? bath->Unicorn.get() : nullptr;
        const engine::render::Camera* camera = hose ? hose->mainCamera.get() : nullptr;
        const auto* ui = camera ? engine::ui::UiSystem::of(camera->engine()) : nullptr;
        if (!unicorn || !ui) return std::nullopt;
        // A unicorn standing at (2, 0, 5) is aimed at through (2, 1.1, 5), since its own position
        // is at the hooves.
        const engine::Vec3 body =
            unicorn->transform().position() + engine::Vec3(0.f, kBodyHeight, 0.f);
        return camera->worldToScreen(body, ui->screenSize());
    }

    static int fingerOf(engine::Scene& scene) {
        // Press, drag and release ask under the same name, so they go to the same finger. Without
        // a UI system the first scripted pointer stands in.
        auto* ui = engine::ui::UiSystem::of(scene.engine());
        return ui ? ui->scriptedPointer("bath") : engine::pointer::firstScripted;
    }

    bool held_ = false;
    engine::Vec2 at_{0.f};
};

}  // namespace

StrategyPointer bathAutoplay() {
    return std::make_unique<BathAutoplay>();
}

}  // namespace starmane::autoplay
