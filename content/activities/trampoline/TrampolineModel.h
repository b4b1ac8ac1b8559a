#pragma once

namespace engine {
class SceneObject;
}

namespace starmane::content {

// The height of a trampoline's mat over the ground it stands on.
inline constexpr float kTrampolineMatHeight = 0.9f;

// A round trampoline standing on the ground under `parent`: a stretched mat in a padded frame on
// short legs. Its root ("TrampolineBed") may be squashed as a whole when something bounces.
engine::SceneObject& buildTrampoline(engine::SceneObject& parent);

}  // namespace starmane::content
