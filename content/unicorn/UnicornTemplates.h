#pragma once

namespace engine {
class SceneObject;
}

namespace starmane {
class PlayerController;
class vThirdPersonCamera2;
}  // namespace starmane

namespace starmane::content {

// Colliders on this layer block the follow camera and nothing else: a tree's crown, an arch's
// overhang. The unicorn walks through them.
inline constexpr int kCameraObstacleLayer = 9;

// The story unicorn under `root`: tagged "Player" on `layer`, the model (child "Unicorn"),
// the third-person character on a capsule that ignores camera obstacles, the animator with
// every move, the story unicorn's jump operations, and its stats (health, hits, magic from
// the horn).
void buildStoryUnicorn(engine::SceneObject& root, int layer);

// The run bonus levels' unicorn under `root`: tagged "Player" on `layer`, the model, a body
// that falls and meets hurdles without tipping over, the animator, and the runner's controller.
// It runs towards -z: create it turned about the vertical axis to face the track.
PlayerController& buildRunnerUnicorn(engine::SceneObject& root, int layer);

// The follow camera on `rig`: a virtual camera posed by the follow camera, blocked by every
// layer but `unicornLayer`, at a distance that frames the whole unicorn.
vThirdPersonCamera2& buildFollowCamera(engine::SceneObject& rig, int unicornLayer);

}  // namespace starmane::content
