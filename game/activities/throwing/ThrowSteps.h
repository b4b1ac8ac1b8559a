#pragma once

#include <string>

namespace engine {
class Component;
class RigidBody;
class SceneObject;
}  // namespace engine

namespace starmane {

class BallLauncher;

// The steps both throw games share: the objective's three steps (taken, at the spot, caught),
// the arming at the throwing spot and the win after the catch.
namespace throw_steps {

inline constexpr int kSteps = 3;

// The objective frame shows with an empty bar.
void showEmptyObjective(const engine::Component& part);
// One of the three steps, with the bar's fill sound.
void stepObjective(const engine::Component& part);

// The unicorn stands at the throwing spot `spot`: it holds still facing `target`, the launcher
// is armed with `body` and the throw button shows; the spot goes.
void armAtSpot(engine::Component& spot, engine::SceneObject& unicorn, BallLauncher& launcher,
               engine::RigidBody& body, engine::SceneObject& target);

// The target caught the throw: the last step, the controls and the throw button go, and a
// second later the act is won with `statement`.
void caught(engine::Component& catcher, const std::string& statement);

}  // namespace throw_steps
}  // namespace starmane
