#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class SceneObject;
class ParticleSystem;
}  // namespace engine

// Where an activity's pieces stand: along the act's walk, on the ground, in the space of the
// act's content (which stands at the act's start).
namespace starmane {
class ActivityContext;
}

namespace starmane::content {

// A place beside the act's walk: metres along it from the act's start, and across it.
struct WalkSpot {
    float distance = 0.f;
    float side = 0.f;
};

// The direction of the act's walk, flat on the ground.
engine::Vec3 walkDirection(int episode, int act);
// A point `distance` metres along the walk and `side` metres across it, on the ground.
engine::Vec3 onGround(int episode, int act, float distance, float side = 0.f);
// The same along the winding trail: `metres` along it from the act's start and `side` across.
engine::Vec3 onTrail(int episode, int act, float metres, float side = 0.f);
// The trail's direction `metres` along it from the act's start.
engine::Vec3 trailDirection(int episode, int act, float metres);
// The place `metres` further out from the walk than `at`, on its side (the right at the walk).
WalkSpot fartherOut(const WalkSpot& at, float metres);
// An empty object under the act's content at a place of its walk, `height` above the ground.
engine::SceneObject& onWalk(engine::SceneObject& content, const ActivityContext& context,
                            const std::string& name, const WalkSpot& at, float height = 0.f);
// An empty object at `at` facing `facing` (both in `parent`'s space).
engine::SceneObject& spot(engine::SceneObject& parent, const std::string& name,
                          const engine::Vec3& at, const engine::Vec3& facing);
// A glowing ring on the ground that marks where the unicorn is to go.
engine::SceneObject& groundMarker(engine::SceneObject& parent, float size);
// A trigger volume on `object` that the arriving unicorn enters.
void arrivalVolume(engine::SceneObject& object, const engine::Vec3& size);
// A burst of particles of one colour, pointing up.
engine::ParticleSystem& sparkles(engine::SceneObject& parent, const std::string& name,
                                 const engine::Vec3& at, const engine::Color& color);

}  // namespace starmane::content
