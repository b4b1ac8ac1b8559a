#pragma once

namespace engine {
class SceneObject;
}

namespace starmane {
class vThirdPersonCamera2;
}

namespace starmane::content {

// The story unicorn under `root`: tagged "Player" on `layer`, the model (child "Unicorn"),
// the third-person character on a capsule, the animator with every move, and the story
// unicorn's jump operations.
void buildStoryUnicorn(engine::SceneObject& root, int layer);

// The follow camera on `rig`: a virtual camera posed by the follow camera, blocked by every
// layer but `unicornLayer`, at a distance that frames the whole unicorn.
vThirdPersonCamera2& buildFollowCamera(engine::SceneObject& rig, int unicornLayer);

}  // namespace starmane::content
