#pragma once

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}
namespace engine::render {
class Camera;
}

namespace starmane::content {

// The four story worlds, built from primitives: a terrain with its palette and trees, water,
// rocks, fences, a landmark, light and sky. Everything stands on groundHeight().

// The ground height of an episode's world at a world position.
float groundHeight(int episode, float x, float z);
// Where act `act` of an episode starts and where its destination stands, on the ground.
engine::Vec3 actStart(int episode, int act);
engine::Vec3 actDestination(int episode, int act);
// A point `metres` along the trail from the act's start (back along it when negative) and
// `side` metres to its right, on the ground; `heading` gets the trail's direction there.
engine::Vec3 alongTrail(int episode, int act, float metres, float side = 0.f,
                        engine::Vec3* heading = nullptr);

// Builds the world under `root` (terrain, scenery, light, atmosphere).
void buildEpisodeWorld(engine::SceneObject& root, int episode);
// The world's ground and everything standing on it, in `root`'s space, without its light and
// air: the world as a set that another scene films.
void buildEpisodeScenery(engine::SceneObject& root, int episode);

// Gives a camera the episode's sky.
void applySky(engine::render::Camera& camera, int episode);

// A little island of the world under `set` (its ground, trail, trees and a rock), and the
// world's sky for the camera that films it: the picture on the episode's card.
void buildWorldPostcard(engine::SceneObject& set, engine::render::Camera& camera, int episode);

// The glowing destination pillar an act's walk ends at, under `parent`.
void buildDestinationBeacon(engine::SceneObject& parent, int episode);

}  // namespace starmane::content
