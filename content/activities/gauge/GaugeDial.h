#pragma once

namespace engine {
class SceneObject;
}

namespace starmane::content {

// The HUD's half-dial gauge ("speedometer") with its needle, label template and kick bands,
// under `parent`.
engine::SceneObject& buildSpeedometerGauge(engine::SceneObject& parent);

}  // namespace starmane::content
