#include "game/activities/rings/RingsAutoplay.h"

#include "engine/core/SceneObject.h"
#include "game/activities/collect/ItemsCollector.h"
#include "game/activities/collect/TargetAutoplay.h"
#include "game/activities/rings/RingsNames.h"

namespace starmane::autoplay {
namespace {

using engine::SceneObject;

// Metres from the front spot at which the unicorn counts as lined up.
constexpr float kLinedUp = 0.8f;
// Seconds of green the run through takes, with a margin.
constexpr float kGreenNeeded = 1.4f;

float flatDistance(const SceneObject& a, const SceneObject& b) {
    engine::Vec3 apart = a.transform().position() - b.transform().position();
    apart.y = 0.f;
    return glm::length(apart);
}

// Which side of the ring's plane the unicorn is on: +1 in front, -1 behind.
float sideOf(const SceneObject& ring, const SceneObject& unicorn) {
    const engine::Vec3 apart = unicorn.transform().position() - ring.transform().position();
    return glm::dot(apart, ring.transform().forward()) >= 0.f ? 1.f : -1.f;
}

SceneObject* spot(SceneObject& ring, std::string_view name) {
    engine::Transform* found = ring.transform().find(name);
    return found ? &found->object() : nullptr;
}

class RingsPlay : public CounterPlay {
  public:
    TargetMove move(engine::Scene&, SceneObject& target, const SceneObject& unicorn) override {
        const auto* ring = target.getComponent<ItemsCollector>();
        SceneObject* front = spot(target, rings_names::FrontSpot);
        SceneObject* back = spot(target, rings_names::BackSpot);
        if (!ring || !front || !back) return {&target, {}};
        if (!passing_.refersTo(&target)) passing_ = {};
        const float side = sideOf(target, unicorn);
        if (passing_) {
            // Turned red before the unicorn got through: back to the line.
            if (!ring->green() && side == passSide_) {
                passing_ = {};
            } else {
                return {passSide_ > 0.f ? back : front, {}};
            }
        }
        SceneObject* lineUp = side > 0.f ? front : back;
        if (flatDistance(unicorn, *lineUp) > kLinedUp) return {lineUp, {}};
        if (!ring->green() || ring->secondsToChange() < kGreenNeeded) return {};
        passing_ = target.handle();
        passSide_ = side;
        return {side > 0.f ? back : front, {}};
    }

  private:
    engine::Handle<SceneObject> passing_;
    float passSide_ = 1.f;
};

}  // namespace

StrategyPointer ringsAutoplay() {
    return std::make_unique<TargetAutoplay>("rings", std::make_unique<RingsPlay>());
}

}  // namespace starmane::autoplay
