/*
 * Picks the fruit the automatic player heads for: the counter's choice comes first, and an
 * EatFruit is looked for only when the counter gives none.
 */
#include "game/activities/fruits/FruitsAutoplay.h"

#include "engine/core/Scene.h"
#include "game/activities/collect/TargetAutoplay.h"
#include "game/activities/fruits/EatFruit.h"
#include "game/activities/fruits/FruitsNames.h"

namespace starmane::autoplay {
namespace {

// The orchard's fruit its counter shows, else the golden fruit not yet eaten.
class FruitsPlay : public CounterPlay {
  public:
    FruitsPlay() : CounterPlay(std::string(fruits_names::Kind)) {}

    engine::SceneObject* target(engine::Scene& scene) override {
        if (engine::SceneObject* counted = CounterPlay::target(scene)) return counted;
        for (EatFruit* golden : scene.findComponents<EatFruit>()) {
            // An eaten EatFruit has its model hidden but is not destroyed by its sequence, so it
            // can still be found here; the flag keeps it from being chosen again.
            if (!golden->eaten()) return &golden->object();
        }
        return nullptr;
    }
    TargetMove move(engine::Scene&, engine::SceneObject& fruit,
                    const engine::SceneObject&) override {
        return {&fruit, {}};
    }
};

}  // namespace

StrategyPointer fruitsAutoplay() {
    return std::make_unique<TargetAutoplay>("fruits", std::make_unique<FruitsPlay>());
}

}  // namespace starmane::autoplay
