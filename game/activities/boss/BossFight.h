#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Template.h"

#include <functional>

namespace engine {
class Component;
class Engine;
class Transform;
}  // namespace engine

// Pieces both boss fights (the bear, the spider) are made of.
namespace starmane {

class WalkOut;

// The sequence of a boss's current state. Starting one stops the last; a state that moves on
// within its own start (already where it was to go) leaves the sequence of the state it moved
// to, which the next change must stop.
class StateSequence {
  public:
    void start(engine::Component& owner, engine::Sequence sequence);
    void stop(engine::Component& owner);

  private:
    engine::SequenceHandle running_;
    unsigned starts_ = 0;
};

void lightImpact(engine::Engine& engine);
// Looks at a point at its own height, so it stays upright.
void faceFlat(engine::Transform& turned, const engine::Vec3& target);
// The projectile plays its sounds through the act of its thrower.
void handOver(const engine::Component& thrower, engine::SceneObject& projectile);
// A boss's throw: its wind-up and cry, then its fire ball (or web) from `from` at where the
// unicorn stands by then, pushed with `force`. What it names belongs to the thrower, which
// outlives the sequences it runs.
engine::Sequence windUpAndThrow(engine::Component& thrower, const engine::Template& fire,
                                const engine::Handle<engine::SceneObject>& from,
                                const engine::Handle<engine::SceneObject>& unicorn, float force);

// A boss's strike at the unicorn it ran into: it turns to it, the unicorn staggers (and pays a
// health bit), and the strike's effect and cry show where the boss stands.
void strikeUnicorn(engine::Component& boss, const engine::Handle<engine::SceneObject>& unicorn,
                   const engine::Template& effect);

// What a beaten boss does of its own as it falls; the rest of the fall is the same for both.
struct Defeat {
    engine::Handle<engine::SceneObject> unicorn;
    // Its fall, after its first cry.
    std::function<void()> falls;
    // What it hides of its own with the fight's controls (the fruit count).
    std::function<void()> clearsUp;
    // Whose volumes hold the way out shut.
    engine::Handle<engine::SceneObject> exitBlock;
    engine::Handle<WalkOut> way;
};

// The fall of a beaten boss: its cries, the fight's controls gone, a fade, and the unicorn
// handed to the way out; then the boss is removed.
engine::Sequence defeat(engine::Component& boss, Defeat defeat);

}  // namespace starmane
