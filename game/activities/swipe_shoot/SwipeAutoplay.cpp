#include "game/activities/swipe_shoot/SwipeAutoplay.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tap.h"
#include "engine/ui/UiSystem.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/swipe_shoot/BallShootCode.h"
#include "game/activities/swipe_shoot/RewardHit.h"
#include "game/activities/swipe_shoot/SwipeScreen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace starmane::autoplay {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// How long a swipe is held: a quarter of a second, a brisk flick.
constexpr double kSwipeSeconds = 0.25;
// A slant this steep or more cannot be swiped with any lift.
constexpr float kSteepest = 0.9f;
// Frames the area may take to answer a release before the bot swipes again.
constexpr int kReleaseFrames = 10;

BallShootCode* shootingGame(engine::Scene& scene) {
    for (BallShootCode* game : scene.findComponents<BallShootCode>()) {
        const ActivityContext* context = ActivityContext::of(*game);
        if (game->activeAndEnabled() && context && !context->won() && game->swipeScreen)
            return game;
    }
    return nullptr;
}

// The drag (from the press to the release, in reference units, y up) of a swipe held for
// `seconds` whose kick sends the ball through `aim`: its time sets the forward push and so the
// flight time, the lift then follows from the height under gravity and the slant from the side.
std::optional<Vec2> swipeFor(const BallShootCode& game, const SwipeScreen& screen, const Vec3& aim,
                             float gravity, float seconds) {
    const auto* body = game.Ball ? game.Ball->getComponent<engine::RigidBody>() : nullptr;
    if (!body || !game.BallPosition || screen.throwForceInY <= 0.f || screen.throwForceInX <= 0.f)
        return std::nullopt;
    const engine::Transform& frame = game.BallPosition->transform();
    const Vec3 local = frame.inverseTransformDirection(aim - frame.position());
    const float mass = body->mass();
    const float held = std::max(seconds, kShortestSwipe);
    const float forward = screen.throwForceInZ / (mass * held);
    if (local.z <= 0.f || forward <= 0.f) return std::nullopt;
    const float flight = local.z / forward;
    const float lift = (local.y - 0.5f * gravity * flight * flight) / flight;
    const float side = local.x / flight;
    const float length = lift * mass / screen.throwForceInY;
    const float slant =
        std::clamp(-side * mass * held / screen.throwForceInX, -kSteepest, kSteepest);
    // The kick reads press minus release: an upward swipe of `length` leaning by `slant`.
    const float across = -slant * std::abs(length) / std::sqrt(1.f - slant * slant);
    return Vec2(across, length);
}

class SwipePlay : public AutoplayStrategy {
  public:
    std::string_view name() const override { return "swipe shooting"; }
    bool applies(engine::Scene& scene) override { return shootingGame(scene) != nullptr; }

    void act(engine::Scene& scene, float /*seconds*/) override {
        BallShootCode* game = shootingGame(scene);
        SwipeScreen* screen = game ? game->swipeScreen.get() : nullptr;
        if (!screen) return;
        if (holding_) {
            // Held until the swipe's time has passed since the area took this press.
            if (screen->touchTimeStart < pressedAt_) return;
            const double held = scene.engine().time().time() - screen->touchTimeStart;
            if (held >= kSwipeSeconds) release(scene, *game, *screen, static_cast<float>(held));
            return;
        }
        if (screen->shootLock) {
            sinceRelease_ = -1;
            watch(*game);
            return;
        }
        // The release may reach the area a frame late: give it time before swiping again.
        if (sinceRelease_ >= 0 && ++sinceRelease_ < kReleaseFrames) return;
        sinceRelease_ = -1;
        learnFromTheShot();
        if (RewardHit* target = nextTarget(scene)) shootAt(scene, *screen, *target);
    }

    void stop(engine::Scene& scene) override {
        if (holding_ && !path_.empty()) engine::ui::releasePath(scene, path_);
        holding_ = false;
    }

    double progress(engine::Scene& scene) const override {
        const BallShootCode* game = shootingGame(scene);
        return game ? game->hits() : 0.0;
    }
    std::string trouble() const override { return trouble_; }

  private:
    static RewardHit* nextTarget(engine::Scene& scene) {
        for (RewardHit* target : scene.findComponents<RewardHit>()) {
            if (!target->hit() && target->activeAndEnabled()) return target;
        }
        return nullptr;
    }

    void shootAt(engine::Scene& scene, const SwipeScreen& screen, RewardHit& target) {
        path_ = engine::ui::pathOf(screen.object());
        const engine::ui::TapResult pressed = engine::ui::holdPath(scene, path_);
        trouble_ = pressed.reason;
        if (!pressed) return;
        const auto* rect = screen.object().getComponent<engine::ui::RectTransform>();
        pressPoint_ = rect ? rect->screenRect().center() : Vec2(0.f);
        holding_ = true;
        pressedAt_ = scene.engine().time().time();
        aimed_ = target.object().handle();
        aimedAt_ = target.transform().position();
        closest_ = std::numeric_limits<float>::max();
    }

    // The finger that pressed slides along the swipe for the time it was held, and lifts.
    void release(engine::Scene& scene, const BallShootCode& game, const SwipeScreen& screen,
                 float seconds) {
        holding_ = false;
        const auto* physics = scene.engine().service<engine::Physics>();
        const float gravity = physics ? physics->gravity().y : engine::defaultGravity.y;
        const Vec3 correction = aimed_ ? corrections_[aimed_->name()] : Vec3(0.f);
        const auto drag = swipeFor(game, screen, aimedAt_ + correction, gravity, seconds);
        trouble_ = drag ? std::string() : "no swipe reaches the target";
        const auto* rect = screen.object().getComponent<engine::ui::RectTransform>();
        const Vec2 scale = rect ? rect->pixelScale() : Vec2(1.f);
        const Vec2 to = pressPoint_ + (drag ? Vec2(drag->x, -drag->y) * scale : Vec2(0.f));
        auto& input = engine::Input::install(scene.engine());
        const int finger = engine::ui::UiSystem::install(scene.engine()).scriptedPointer(path_);
        input.pointerMove(finger, to);
        input.pointerUp(finger, to);
        sinceRelease_ = 0;
    }

    // The ball's nearest pass by the target aimed at, while it flies.
    void watch(const BallShootCode& game) {
        if (!game.Ball || !aimed_) return;
        const Vec3 ball = game.Ball->transform().position();
        const float apart = glm::distance(ball, aimedAt_);
        if (apart < closest_) {
            closest_ = apart;
            nearest_ = ball;
        }
    }

    // A miss moves the aim at that target by what it missed by.
    void learnFromTheShot() {
        if (!aimed_) return;
        const auto* target = aimed_->getComponent<RewardHit>();
        if (target && !target->hit() && closest_ < std::numeric_limits<float>::max())
            corrections_[aimed_->name()] += aimedAt_ - nearest_;
        aimed_ = {};
    }

    std::string path_;
    bool holding_ = false;
    double pressedAt_ = 0.0;
    int sinceRelease_ = -1;
    Vec2 pressPoint_{0.f};
    engine::Handle<SceneObject> aimed_;
    Vec3 aimedAt_{0.f};
    Vec3 nearest_{0.f};
    float closest_ = 0.f;
    std::map<std::string, Vec3> corrections_;
    std::string trouble_;
};

}  // namespace

StrategyPointer swipeAutoplay() {
    return std::make_unique<SwipePlay>();
}

}  // namespace starmane::autoplay
