#pragma once

#include "game/autoplay/AutoplayStrategy.h"
#include "game/level/WalkAutoplay.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace starmane {
class CompleteTracks;
}

namespace starmane::autoplay {

// One frame's move toward a target: where to walk (nowhere: stand still) and which of the
// HUD's buttons to press ("Jump" is the jump key while the HUD hides its button).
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

// How far apart two objects stand, seen from above.
float flatDistance(const engine::SceneObject& a, const engine::SceneObject& b);

// The completion counter of an act of `kind` while it has targets to show.
CompleteTracks* liveCounter(const engine::Scene& scene, std::string_view kind);

// Plays the targets of the counter of an act of one kind, in order; `move` says how to take
// the one shown.
class CounterPlay : public TargetPlay {
  public:
    explicit CounterPlay(std::string kind) : kind_(std::move(kind)) {}
    engine::SceneObject* target(engine::Scene& scene) override;
    int reached(engine::Scene& scene) const override;

  private:
    std::string kind_;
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
    void releaseKey(engine::Scene& scene);

    std::string name_;
    std::unique_ptr<TargetPlay> play_;
    engine::Handle<engine::SceneObject> destination_;
    WalkAutoplay walk_;
    float sincePress_ = 1e6f;
    bool keyHeld_ = false;
    std::string trouble_;
};

// Walks into each target of an act of `kind` in turn (gems, fruits).
std::unique_ptr<TargetPlay> walkIntoTargets(std::string kind);

// How a target is crossed from one side to the other (a ring, a hurdle).
struct CrossingRules {
    // The unicorn may set off through it now (`crossing` false) or go on through it (true).
    std::function<bool(const engine::SceneObject& target, bool crossing)> mayCross;
    // Metres before the target's plane at which to jump over it; none for a walk through.
    float jumpAt = 0.f;
};

// Lines up at the target's near line-up spot, then crosses to the far one when the rules let
// it, going back to the line when they stop it halfway.
std::unique_ptr<TargetPlay> crossTargets(std::string kind, CrossingRules rules);

}  // namespace starmane::autoplay
