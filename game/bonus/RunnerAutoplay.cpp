// The bot on the run bonus levels: it holds the run button and slides its finger so the unicorn
// keeps ground under it, steers clear of the next hurdle, runs through gems, feathers and the
// gates that add or multiply; at the end panel it claims with the video when the ads are filled,
// otherwise it skips.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Tap.h"
#include "game/activities/collect/BonusPieces.h"
#include "game/autoplay/Taps.h"
#include "game/bonus/RunbBounusLevelinputController.h"
#include "game/unicorn/PlayerController.h"
#include "game/unicorn/RunCompanions.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace starmane::autoplay {
namespace {

using engine::Vec3;

constexpr float kLookAhead = 11.f;     // metres ahead the bot plans for
constexpr float kHurdleMargin = 0.8f;  // the unicorn's half width and some room
constexpr float kMostPixelsPerFrame = 9.f;
constexpr float kFingerRoom = 220.f;  // the finger goes back to the middle past this
constexpr float kPhysicsStep = 0.02f;
constexpr float kPace = 0.5f;

bool shown(const engine::Handle<engine::SceneObject>& part) {
    return part && part->activeInHierarchy();
}

// What lies ahead of the runner, as the player sees it.
struct Ahead {
    struct Block {
        float x, halfWidth, distance;
    };
    struct Pull {
        float x, reach, distance, worth;
    };
    std::vector<Block> hurdles;
    std::vector<Pull> pulls;
};

Ahead lookAhead(const engine::Scene& scene, const Vec3& at) {
    Ahead ahead;
    const auto distanceTo = [&at](const engine::SceneObject& object) {
        return at.z - object.transform().position().z;  // the run goes towards −z
    };
    for (const engine::SceneObject* hurdle : scene.findAllWithTag("Hurdle")) {
        const float d = distanceTo(*hurdle);
        const auto* box = hurdle->getComponent<engine::BoxCollider>();
        if (!box || !hurdle->activeInHierarchy() || d < -0.6f || d > kLookAhead) continue;
        ahead.hurdles.push_back({hurdle->transform().position().x,
                                 0.5f * box->size.x * hurdle->transform().lossyScale().x, d});
    }
    for (const engine::SceneObject* gem : scene.findAllWithTag("Gem")) {
        const float d = distanceTo(*gem);
        if (gem->activeInHierarchy() && d > 0.f && d < kLookAhead) {
            ahead.pulls.push_back({gem->transform().position().x, 0.7f, d, 1.f});
        }
    }
    for (const FeatherTaking* feather : scene.findComponents<FeatherTaking>()) {
        const float d = distanceTo(feather->object());
        if (d > 0.f && d < kLookAhead) {
            ahead.pulls.push_back({feather->transform().position().x, 0.8f, d, 4.f});
        }
    }
    for (const MathematicalGatesScript* gate : scene.findComponents<MathematicalGatesScript>()) {
        const float d = distanceTo(gate->object());
        if (gate->passed() || d < 0.f || d > kLookAhead) continue;
        const auto* box = gate->object().getComponent<engine::BoxCollider>();
        const bool gains =
            gate->SelectEquation == maths::plus || gate->SelectEquation == maths::multiply;
        ahead.pulls.push_back({gate->transform().position().x,
                               box ? 0.5f * box->size.x - 0.3f : 1.f, d, gains ? 6.f : -8.f});
    }
    return ahead;
}

class RunnerAutoplay : public AutoplayStrategy {
  public:
    std::string_view name() const override { return "bonus runner"; }

    bool applies(engine::Scene& /*scene*/) override {
        const RunbBounusLevelinputController* controls = RunbBounusLevelinputController::current();
        if (!controls) return false;
        return shown(controls->MoveButton) || shown(controls->GemPanel) || held_;
    }

    void act(engine::Scene& scene, float seconds) override {
        RunbBounusLevelinputController* controls = RunbBounusLevelinputController::current();
        if (!controls) return;
        sincePress_ += seconds;
        if (shown(controls->GemPanel)) {
            letGo(scene);
            claim(*controls);
            return;
        }
        if (!shown(controls->MoveButton)) {
            letGo(scene);
            return;
        }
        run(scene, *controls);
    }

    void stop(engine::Scene& scene) override { letGo(scene); }

    double progress(engine::Scene& /*scene*/) const override {
        const PlayerController* runner = PlayerController::instance.get();
        return runner ? -runner->transform().position().z : 0.0;
    }

    std::string trouble() const override { return failure_; }

  private:
    void claim(RunbBounusLevelinputController& controls) {
        if (controls.paid() || controls.videoPending() || sincePress_ < kPace) return;
        engine::ui::Button* next = rewardedVideoReady() && canPress(controls.NextButton.get())
                                       ? controls.NextButton.get()
                                       : controls.SkipButton.get();
        if (!canPress(next)) return;
        const engine::ui::TapResult result = press(*next);
        failure_ = result.reason;
        sincePress_ = 0.f;
        if (result) engine::log::info("autoplay: run level pressed {}", next->object().name());
    }

    void run(engine::Scene& scene, RunbBounusLevelinputController& controls) {
        const PlayerController* runner = PlayerController::instance.get();
        if (!runner || runner->ReturnToSpwanPoint) return;
        const std::string button = engine::ui::pathOf(*controls.MoveButton);
        if (std::abs(offset_) > kFingerRoom) letGo(scene);  // the finger comes back to the middle
        const engine::ui::TapResult hold = engine::ui::holdPath(scene, button);
        failure_ = hold.reason;
        if (!hold) return;
        if (!held_) offset_ = 0.f;
        held_ = true;
        const Vec3 at = runner->transform().position();
        const float wanted = bestLine(scene, at);
        const float perPixel = std::max(runner->InputSpeed, 0.01f) * kPhysicsStep;
        const float pixels =
            std::clamp(-(wanted - at.x) / perPixel, -kMostPixelsPerFrame, kMostPixelsPerFrame);
        if (std::abs(pixels) < 0.5f) return;
        offset_ += pixels;
        engine::ui::slideHeld(scene, button, {offset_, 0.f});
    }

    // The line across the track to run along now: ground under it for the next metres, no
    // hurdle in the way, through what is worth taking, and not far from where the runner is.
    float bestLine(engine::Scene& scene, const Vec3& at) {
        const Ahead ahead = lookAhead(scene, at);
        engine::Physics* physics = scene.engine().service<engine::Physics>();
        float best = at.x;
        float bestScore = -1e9f;
        for (float x = at.x - 5.f; x <= at.x + 5.f; x += 0.25f) {
            if (physics && !groundAlong(*physics, at, x)) continue;
            float score = -0.08f * std::abs(x - at.x);
            bool blocked = false;
            for (const Ahead::Block& block : ahead.hurdles) {
                if (std::abs(x - block.x) >= block.halfWidth + kHurdleMargin) continue;
                if (block.distance < 7.f) blocked = true;
                score -= 20.f / (1.f + block.distance);
            }
            if (blocked) continue;
            for (const Ahead::Pull& pull : ahead.pulls) {
                if (std::abs(x - pull.x) < pull.reach)
                    score += pull.worth / (1.f + 0.25f * pull.distance);
            }
            if (score > bestScore) {
                bestScore = score;
                best = x;
            }
        }
        return best;
    }

    // Ground under the line x from here to a few metres ahead. The rays start inside the
    // runner and the hurdles (which they do not see), just above the ground.
    static bool groundAlong(engine::Physics& physics, const Vec3& at, float x) {
        for (const float ahead : {0.f, 1.5f, 3.f, 5.f}) {
            const Vec3 from{x, at.y + 0.3f, at.z - ahead};
            if (!physics.raycast(from, {0.f, -1.f, 0.f}, 1.5f)) return false;
        }
        return true;
    }

    void letGo(engine::Scene& scene) {
        if (!held_) return;
        held_ = false;
        offset_ = 0.f;
        if (const RunbBounusLevelinputController* controls =
                RunbBounusLevelinputController::current();
            controls && controls->MoveButton) {
            engine::ui::releasePath(scene, engine::ui::pathOf(*controls->MoveButton));
        }
    }

    bool held_ = false;
    float offset_ = 0.f;
    float sincePress_ = kPace;
    std::string failure_;
};

}  // namespace

StrategyPointer runnerAutoplay() {
    return std::make_unique<RunnerAutoplay>();
}

}  // namespace starmane::autoplay
