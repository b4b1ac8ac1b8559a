#include "game/activities/spider/SpiderAutoplay.h"

#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "game/activities/boss/BossAutoplay.h"
#include "game/activities/boss/EnemyFire.h"
#include "game/activities/collect/GetShield.h"
#include "game/activities/spider/SpiderBossLevelManager.h"
#include "game/activities/spider/SpiderController.h"
#include "game/level/WalkAutoplay.h"

#include <optional>
#include <string>

namespace starmane::autoplay {
namespace {

using engine::Vec3;

// A web passing nearer than this is stepped away from, once it is this near.
constexpr float kWebMiss = 2.5f;
constexpr float kWebSeen = 18.f;
// Nearer than this to the spider, it might run into it.
constexpr float kKeepAway = 6.f;
// A shield this near is worth the walk.
constexpr float kShieldNear = 12.f;

using engine::flat;

SpiderController* liveSpider() {
    SpiderController* spider = SpiderController::instance.get();
    return spider && !spider->dead() && !spider->falling() ? spider : nullptr;
}

// The way in, while the spider sleeps.
engine::SceneObject* denEntrance(engine::Scene& scene) {
    if (!liveSpider()) return nullptr;
    for (SpiderLevelTrigger* entrance : scene.findComponents<SpiderLevelTrigger>()) {
        if (entrance->activeAndEnabled() && !entrance->object().destroyPending())
            return &entrance->object();
    }
    return nullptr;
}

// The nearest shield lying near the unicorn, while the spider fights.
engine::SceneObject* nearShield(engine::Scene& scene) {
    const engine::SceneObject* unicorn = scene.findWithTag("Player");
    if (!liveSpider() || !unicorn) return nullptr;
    engine::SceneObject* nearest = nullptr;
    float best = kShieldNear;
    for (GetShield* shield : scene.findComponents<GetShield>()) {
        if (shield->taken() || shield->object().destroyPending()) continue;
        const float distance =
            glm::length(flat(shield->transform().position() - unicorn->transform().position()));
        if (distance >= best) continue;
        best = distance;
        nearest = &shield->object();
    }
    return nearest;
}

// Away from the nearest web on its way to `at`: across its flight, on the side `at` is already.
std::optional<Vec3> dodgeWebs(engine::Scene& scene, const Vec3& at) {
    std::optional<Vec3> away;
    float nearest = kWebSeen;
    for (EnemyFire* web : scene.findComponents<EnemyFire>()) {
        const auto* body = web->object().getComponent<engine::RigidBody>();
        if (web->actor != Fire::Boss || !body || web->object().destroyPending()) continue;
        const Vec3 flight = flat(body->velocity());
        const Vec3 toUnicorn = flat(at - web->transform().position());
        const float distance = glm::length(toUnicorn);
        if (glm::length(flight) < 0.1f || distance >= nearest) continue;
        const Vec3 along = glm::normalize(flight);
        if (glm::dot(toUnicorn, along) <= 0.f) continue;  // gone by
        const Vec3 aside = toUnicorn - along * glm::dot(toUnicorn, along);
        if (glm::length(aside) >= kWebMiss) continue;
        nearest = distance;
        // Dead ahead of it: either side will do.
        away = glm::length(aside) > 0.05f ? glm::normalize(aside) : Vec3(along.z, 0.f, -along.x);
    }
    return away;
}

class SpiderAutoplay : public AutoplayStrategy {
  public:
    std::string_view name() const override { return "spider"; }

    bool applies(engine::Scene& scene) override {
        return liveSpider() && (walkIn_.applies(scene) || shootButton());
    }

    void act(engine::Scene& scene, float seconds) override {
        SpiderController* spider = liveSpider();
        if (!spider) return;
        if (walkIn_.applies(scene)) {
            walkIn_.act(scene, seconds);
            return;
        }
        walkIn_.stop(scene);
        move(scene, *spider, seconds);
        const UnicornShot& shot = spider->shot();
        aim_.aimAndShoot(scene, spider->transform().position(),
                         !shot.windingUp() && !shot.inFlight());
    }

    void stop(engine::Scene& scene) override {
        walkIn_.stop(scene);
        fetch_.stop(scene);
        stick_.release(scene);
    }

    // The spider's emptying bar: each shot that lands is progress; before that, the walk in.
    double progress(engine::Scene& scene) const override {
        const SpiderController* spider = SpiderController::instance.get();
        const double hits = spider ? static_cast<double>(spider->SpiderHitCount) : 0.0;
        return hits * 100.0 + walkIn_.progress(scene);
    }
    std::string trouble() const override {
        for (const std::string& said :
             {aim_.trouble(), stick_.trouble(), fetch_.trouble(), walkIn_.trouble()}) {
            if (!said.empty()) return said;
        }
        return {};
    }

  private:
    // Steps aside from webs, runs from a rush and keeps clear of the spider; else takes a
    // shield lying near, or stands and aims.
    void move(engine::Scene& scene, const SpiderController& spider, float seconds) {
        const engine::SceneObject* unicorn = scene.findWithTag("Player");
        if (!unicorn) return;
        const Vec3 at = unicorn->transform().position();
        const Vec3 fromSpider = flat(at - spider.transform().position());
        std::optional<Vec3> way = dodgeWebs(scene, at);
        const bool near = glm::length(fromSpider) < kKeepAway;
        if (!way && (spider.state == SpiderStates::ChaseAttack || near) &&
            glm::length(fromSpider) > 1e-3f) {
            way = glm::normalize(fromSpider);
        }
        if (way) {
            fetch_.stop(scene);
            stick_.hold(scene, WalkAutoplay::stickFor(*way, stickForward(scene)));
            return;
        }
        stick_.release(scene);
        if (fetch_.applies(scene)) {
            fetch_.act(scene, seconds);
        } else {
            fetch_.stop(scene);
        }
    }

    WalkAutoplay walkIn_{"spider: walk into the den", denEntrance};
    WalkAutoplay fetch_{"spider: take a shield", nearShield};
    StickHold stick_;
    BossAim aim_;
};

}  // namespace

StrategyPointer spiderAutoplay() {
    return std::make_unique<SpiderAutoplay>();
}

}  // namespace starmane::autoplay
