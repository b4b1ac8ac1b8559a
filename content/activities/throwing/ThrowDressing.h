#pragma once

#include "engine/core/Math.h"
#include "game/activities/kit/ActivityKind.h"

#include <string>

namespace engine {
class SceneObject;
}

namespace starmane {
class ActivityContext;
class BallLauncher;
}  // namespace starmane

// What the two throw games share in the world and on the HUD: the launcher, the throw button,
// the throwing spot and the glowing marker over whatever is to be reached next.
namespace starmane::content {

// Thrown things fly on their own layer, which passes through the unicorn that throws them.
inline constexpr int kThrownLayer = 9;

// The act's launcher, arcing `peak` metres above the throw's start.
BallLauncher& buildLauncher(engine::SceneObject& content, float peak);

// A throwing spot `at` (in the content's space) facing `facing`, hidden until the step before
// it is done: a glowing ring on the ground, a marker over it and the volume the unicorn enters.
engine::SceneObject& throwingSpot(engine::SceneObject& content, const engine::Vec3& at,
                                  const engine::Vec3& facing);

// The kind of a throw game: its builder, the throw button on the HUD and the bot that throws.
ActivityKind throwKind(std::string_view name,
                       std::function<void(engine::SceneObject&, ActivityContext&)> build,
                       engine::ContentNames names, std::vector<std::string> parameters = {});

}  // namespace starmane::content
