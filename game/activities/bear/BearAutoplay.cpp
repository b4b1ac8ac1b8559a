/*
 * Chooses on each call between two moves, by what the HUD allows: while the Shoot button can be
 * pressed it aims and shoots at the bear, otherwise it walks to the fruit on the field. Both need
 * a bear that is neither dead nor falling, so the strategy stops applying once the last hit has
 * been counted.
 */
#include "game/activities/bear/BearAutoplay.h"

#include "game/activities/bear/BearController.h"
#include "game/activities/bear/MagicFruitManager.h"
#include "game/activities/boss/BossAutoplay.h"
#include "game/level/WalkAutoplay.h"

namespace starmane::autoplay {
namespace {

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
        if (!bear) return;
        if (!shootButton()) {
            fetch_.act(scene, seconds);
            return;
        }
        fetch_.stop(scene);
        // The clock restarts only when a press went through, so a refused one can be tried again
        // on the next call.
        if (aim_.aimAndShoot(scene, bear->transform().position(), sinceShot_ >= kShotInterval))
            sinceShot_ = 0.f;
    }

    void stop(engine::Scene& scene) override { fetch_.stop(scene); }

    // The bear's emptying bar: each shot that lands is progress.
    double progress(engine::Scene& scene) const override {
        // Reads the bear directly, not through liveBear(), so its hits still count while it falls:
        // three hits give 300 plus the walk's own progress.
        const BearController* bear = BearController::instance.get();
        const double hits = bear ? static_cast<double>(bear->BearHitCount) : 0.0;
        return hits * 100.0 + fetch_.progress(scene);
    }
    std::string trouble() const override {
        return aim_.trouble().empty() ? fetch_.trouble() : aim_.trouble();
    }

  private:
    WalkAutoplay fetch_{"bear: fetch a fruit", fruit};
    BossAim aim_;
    // Starts far above kShotInterval, so the first shot needs no wait.
    float sinceShot_ = 1e6f;
};

}  // namespace

StrategyPointer bearAutoplay() {
    return std::make_unique<BearAutoplay>();
}

}  // namespace starmane::autoplay
