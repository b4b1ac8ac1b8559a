#include "game/activities/throwing/ThrowAutoplay.h"

#include "engine/core/Scene.h"
#include "engine/ui/Selectable.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/throwing/PicjInMouth.h"
#include "game/activities/throwing/SaveSheep.h"
#include "game/activities/throwing/ThrowMouthObject.h"
#include "game/activities/throwing/ThrowNames.h"
#include "game/activities/water/tubepick.h"
#include "game/autoplay/Taps.h"
#include "game/level/WalkAutoplay.h"

namespace starmane::autoplay {
namespace {

using engine::SceneObject;
namespace names = throw_names;

// The first piece of type T that is still waiting for the unicorn.
template <class T>
SceneObject* waiting(engine::Scene& scene) {
    for (T* piece : scene.findComponents<T>()) {
        if (piece->activeAndEnabled() && !piece->object().destroyPending()) return &piece->object();
    }
    return nullptr;
}

// What to carry while it lies there, else the throwing spot it showed.
SceneObject* nextStop(engine::Scene& scene) {
    if (SceneObject* carry = waiting<PicjInMouth>(scene)) return carry;
    if (SceneObject* ring = waiting<tubepick>(scene)) return ring;
    if (SceneObject* spot = waiting<ThrowMouthObject>(scene)) return spot;
    return waiting<SaveSheep>(scene);
}

ActivityContext* throwGame(engine::Scene& scene) {
    for (ActivityContext* context : scene.findComponents<ActivityContext>()) {
        const std::string& kind = context->kindName();
        if (context->activeAndEnabled() && !context->won() &&
            (kind == names::MouthThrow || kind == names::SheepRescue))
            return context;
    }
    return nullptr;
}

engine::ui::Button* throwButton(const ActivityContext& game) {
    SceneObject* part = game.hudPart(names::ThrowButton);
    auto* button = part ? part->getComponentInChildren<engine::ui::Button>() : nullptr;
    return canPress(button) ? button : nullptr;
}

class ThrowPlay : public AutoplayStrategy {
  public:
    std::string_view name() const override { return "throw"; }

    // The whole game, the flight of the throw included: nothing else is to be done meanwhile.
    bool applies(engine::Scene& scene) override { return throwGame(scene) != nullptr; }

    void act(engine::Scene& scene, float seconds) override {
        ActivityContext* game = throwGame(scene);
        if (!game) return;
        if (engine::ui::Button* button = throwButton(*game)) {
            walk_.stop(scene);
            trouble_ = press(*button).reason;
            return;
        }
        if (walk_.applies(scene)) walk_.act(scene, seconds);
    }

    void stop(engine::Scene& scene) override { walk_.stop(scene); }

    // Each step taken counts more than any walk toward the next.
    double progress(engine::Scene& scene) const override {
        const ActivityContext* game = throwGame(scene);
        return (game ? 1000.0 * game->progress() : 0.0) + walk_.progress(scene);
    }

    std::string trouble() const override { return trouble_.empty() ? walk_.trouble() : trouble_; }

  private:
    WalkAutoplay walk_{"throw", nextStop};
    std::string trouble_;
};

}  // namespace

StrategyPointer throwAutoplay() {
    return std::make_unique<ThrowPlay>();
}

}  // namespace starmane::autoplay
