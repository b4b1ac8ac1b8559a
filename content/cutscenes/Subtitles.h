#pragma once

namespace engine {
class SceneObject;
}

namespace starmane {
class CutSceneSubtitles;
}

namespace starmane::content {

// The words of a cut scene on a soft dark pill with a light rim, near the bottom of `canvas`
// and inside its edges at any aspect, so they read on sky, snow and grass alike. The pill
// shows only while there are words; a long line wraps or shrinks to stay inside it.
CutSceneSubtitles& subtitles(engine::SceneObject& canvas);

// The top of the pill, in reference units above the bottom of the screen: actors are framed
// above it.
inline constexpr float kSubtitleClearance = 136.f;

}  // namespace starmane::content
