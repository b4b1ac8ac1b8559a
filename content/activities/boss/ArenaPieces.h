#pragma once

#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "game/activities/boss/EnemyFire.h"
#include "game/activities/kit/ActivityKind.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Image;
}

namespace starmane {
class WalkOut;
}

// What both boss arenas (the bear's clearing, the spider's den) are built of: a ring of walls
// with a way in behind and a gate ahead, the fights' fire and shots, the way out and the boss's
// health bar. Arenas face +Z: the way out ahead, the way in behind.
namespace starmane::content::boss {

// The height of the ground under a point of the arena, in the arena's space.
using GroundAt = std::function<float(float x, float z)>;
GroundAt groundOf(const engine::SceneObject& arena, int episode);

struct WallRing {
    float radius = 13.f;
    int segments = 18;
    float height = 2.8f;
    // How deep each segment reaches below the ground under it, so slopes leave no gaps.
    float footing = 0.f;
    engine::render::Material material;
};

// A ring of walls (tagged "Wall") open ahead and behind.
void buildWalls(engine::SceneObject& arena, const WallRing& ring, const GroundAt& ground);

// The gate ahead, on the ground at `ground`: its door swings open on a hinge; until then its
// block (tagged "Wall", called `blockName`) holds the way shut.
struct Gate {
    engine::SceneObject* door = nullptr;
    engine::SceneObject* block = nullptr;
};
Gate buildGate(engine::SceneObject& arena, float radius, const engine::render::Material& wood,
               float ground, const std::string& blockName);

// The spots of the walk out: where the unicorn starts it, where it ends, and the camera.
void buildWayOut(engine::SceneObject& arena, WalkOut& way, float radius, const GroundAt& ground);

// A burst of sparks of one colour that clears itself away.
void burst(engine::SceneObject& root, engine::Color color, int count);
// A glowing ball on a weightless body that lands on what it meets, by the rules of `thrower`.
engine::SceneObject& projectile(engine::SceneObject& root, const char* tag, Fire thrower,
                                engine::Color color, const engine::Template& blast);
// The unicorn's magic shot of both fights.
engine::Template unicornShot();

// What an act may set: the hits the boss takes before it is beaten.
inline constexpr std::string_view kTotalHits = "TotalHits";
// The act's TotalHits, or `fallback` when it sets none.
int totalHits(const ActParameters& settings, int fallback);
// What is wrong with the act's TotalHits (empty when nothing): below 1 the boss could not be
// beaten.
std::string checkTotalHits(const ActParameters& settings);

// The boss's health at the top of the screen: a bar with its face beside it.
struct HealthBar {
    engine::ui::Image* fill = nullptr;
    engine::SceneObject* frame = nullptr;
};
HealthBar buildHealthBar(engine::SceneObject& part, const std::string& frameName,
                         engine::Color fill, engine::Color face);

}  // namespace starmane::content::boss
