#include "game/activities/obstacle_run/ObstacleRunAutoplay.h"

#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Tap.h"
#include "game/activities/chase/ChasePath.h"
#include "game/activities/obstacle_run/Canon.h"
#include "game/activities/obstacle_run/RunControl.h"

#include <string>
#include <vector>

namespace starmane::autoplay {
namespace {

using engine::Vec3;

// How far ahead the bot looks, in steps of the lookout, and how near a ball may come to the
// middle of the runner's body (the ball's and the body's radii and a margin).
constexpr float kLookAhead = 1.1f;
constexpr float kLookStep = 0.05f;
constexpr float kNearMiss = 1.5f;
constexpr float kBodyHeight = 1.f;

// A ball in flight, or one a cannon is about to fire: where it is at `t` seconds from now.
struct Ball {
    Vec3 from{0.f};
    Vec3 velocity{0.f};
    float leaves = 0.f;  // seconds from now; 0 for one in flight
    float lands = 0.f;   // seconds from now it is gone
};

std::vector<Ball> ballsAround(engine::Scene& scene) {
    std::vector<Ball> balls;
    for (CanonBall* ball : scene.findComponents<CanonBall>()) {
        if (ball->object().destroyPending()) continue;
        const auto* body = ball->object().getComponent<engine::RigidBody>();
        balls.push_back(
            {ball->transform().position(), body ? body->velocity() : Vec3(0.f), 0.f, 1e6f});
    }
    for (Canon* cannon : scene.findComponents<Canon>()) {
        if (!cannon->ShootingSpot) continue;
        const float leaves = cannon->secondsToNextShot();
        if (leaves > kLookAhead) continue;
        balls.push_back({cannon->ShootingSpot->transform().position(), cannon->launchVelocity(),
                         leaves, leaves + 2.f});
    }
    return balls;
}

// Whether a ball comes within reach of the runner over the lookout, running on or standing.
bool threatened(const ChasePath& runner, const std::vector<Ball>& balls, bool running) {
    const Vec3 at = runner.transform().position() + Vec3(0.f, kBodyHeight, 0.f);
    Vec3 heading(0.f);
    if (const engine::SceneObject* goal = runner.target(); goal && running) {
        Vec3 way = goal->transform().position() - runner.transform().position();
        way.y = 0.f;
        if (glm::length(way) > 0.01f) heading = glm::normalize(way) * runner.speed;
    }
    for (float t = 0.f; t <= kLookAhead; t += kLookStep) {
        const Vec3 body = at + heading * t;
        for (const Ball& ball : balls) {
            if (t < ball.leaves || t > ball.lands) continue;
            const Vec3 flying = ball.from + ball.velocity * (t - ball.leaves);
            if (glm::distance(body, flying) < kNearMiss) return true;
        }
    }
    return false;
}

class ObstacleRunAutoplay : public AutoplayStrategy {
  public:
    std::string_view name() const override { return "obstacle run"; }

    bool applies(engine::Scene& scene) override { return control(scene) != nullptr; }

    void act(engine::Scene& scene, float /*seconds*/) override {
        RunControl* run = control(scene);
        if (!run) return;
        const ChasePath& runner = *run->runner;
        const std::vector<Ball> balls = ballsAround(scene);
        const bool wait = threatened(runner, balls, true) && !threatened(runner, balls, false);
        path_ = engine::ui::pathOf(run->object());
        const engine::ui::TapResult done =
            wait ? engine::ui::releasePath(scene, path_) : engine::ui::holdPath(scene, path_);
        trouble_ = done ? "" : path_ + ": " + done.reason;
    }

    void stop(engine::Scene& scene) override {
        if (!path_.empty()) engine::ui::releasePath(scene, path_);
        path_.clear();
    }

    double progress(engine::Scene& scene) const override {
        const RunControl* run = control(scene);
        return run ? static_cast<double>(run->runner->i) : 0.0;
    }

    std::string trouble() const override { return trouble_; }

  private:
    // The run control of a runner on its course, while it shows.
    static RunControl* control(engine::Scene& scene) {
        for (RunControl* run : scene.findComponents<RunControl>()) {
            const ChasePath* runner = run->runner.get();
            if (runner && runner->RaceStart && !runner->EndGame) return run;
        }
        return nullptr;
    }

    std::string path_;
    std::string trouble_;
};

}  // namespace

StrategyPointer obstacleRunAutoplay() {
    return std::make_unique<ObstacleRunAutoplay>();
}

}  // namespace starmane::autoplay
