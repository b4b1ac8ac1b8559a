#pragma once

#include "game/autoplay/AutoplayStrategy.h"
#include "game/level/WalkAutoplay.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <string>
#include <string_view>

namespace starmane {
class CompleteTracks;
}

namespace starmane::autoplay {

// One frame's move toward a target: where to walk (nowhere: stand still) and which of the
// HUD's buttons to press.
struct TargetMove {
    engine::SceneObject* walkTo = nullptr;
    std::string_view press;
};

// How one kind of collection act is played: the target it shows now, and the move toward it.
class TargetPlay {
  public:
    virtual ~TargetPlay() = default;
    // The target to play now; null when there is none.
    virtual engine::SceneObject* target(engine::Scene& scene) = 0;
    virtual TargetMove move(engine::Scene& scene, engine::SceneObject& target,
                            const engine::SceneObject& unicorn) = 0;
    // How many targets are done: each one is progress.
    virtual int reached(engine::Scene& scene) const = 0;
};

// The act's completion counter while it has targets to show.
CompleteTracks* liveCounter(const engine::Scene& scene);

// Plays the counter's targets in order; `move` says how to take the one shown.
class CounterPlay : public TargetPlay {
  public:
    engine::SceneObject* target(engine::Scene& scene) override;
    int reached(engine::Scene& scene) const override;
};

// The collection acts' bot: it takes the keys and gifts on the way first, then plays the act's
// targets as its kind says, through the joystick and the HUD's buttons.
class TargetAutoplay : public AutoplayStrategy {
  public:
    TargetAutoplay(std::string name, std::unique_ptr<TargetPlay> play);

    std::string_view name() const override { return name_; }
    bool applies(engine::Scene& scene) override;
    void act(engine::Scene& scene, float seconds) override;
    void stop(engine::Scene& scene) override;
    double progress(engine::Scene& scene) const override;
    std::string trouble() const override;

  private:
    TargetMove nextMove(engine::Scene& scene, const engine::SceneObject& unicorn);
    void pressButton(engine::Scene& scene, std::string_view name);

    std::string name_;
    std::unique_ptr<TargetPlay> play_;
    engine::Handle<engine::SceneObject> destination_;
    WalkAutoplay walk_;
    float sincePress_ = 1e6f;
    std::string trouble_;
};

// Walks into each target in turn (gems, fruits).
std::unique_ptr<TargetPlay> walkIntoTargets();

}  // namespace starmane::autoplay
