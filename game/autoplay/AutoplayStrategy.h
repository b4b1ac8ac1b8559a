#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Scene;
}

namespace starmane::autoplay {

// How the bot plays one kind of situation (a menu screen, a cut scene, a walk, a gauge). It may
// read what a player sees to decide, but it acts only through the player's input: taps on
// widgets, the on-screen joystick, keys. Each frame the bot asks its strategies in order and
// the first that applies acts.
class AutoplayStrategy {
  public:
    virtual ~AutoplayStrategy() = default;

    // The name the run report gives it.
    virtual std::string_view name() const = 0;
    // There is something for this strategy to do in the scene as it is now.
    virtual bool applies(engine::Scene& scene) = 0;
    // One frame of play; `seconds` is the frame's unscaled time.
    virtual void act(engine::Scene& scene, float seconds) = 0;
    // Another strategy takes over (or the scene went): let go of whatever is held.
    virtual void stop(engine::Scene& /*scene*/) {}
    // A number that grows while the strategy gets somewhere (nearer its destination, a fuller
    // bar); the bot counts a new best as progress.
    virtual double progress(engine::Scene& /*scene*/) const { return 0.0; }
    // What went wrong last (a tap that could not reach its button, no path), for the report of
    // a bot that got stuck; empty when nothing did.
    virtual std::string trouble() const { return {}; }
};

using StrategyPointer = std::unique_ptr<AutoplayStrategy>;

}  // namespace starmane::autoplay
