#pragma once

#include "engine/core/SceneObject.h"

namespace starmane::content {

// The HUD's half-dial gauge ("speedometer") with its needle, label template and kick bands,
// under `parent`.
engine::SceneObject& buildSpeedometerGauge(engine::SceneObject& parent);

// Kick the tree, ending in the broken walls.
void buildKickTreeAct(engine::SceneObject& content, int episode, int act);
// The trampoline.
void buildTrampolineAct(engine::SceneObject& content, int episode, int act);
// Charging magic on the tap gauge, which fills the dry spring with magic water.
void buildChargeMagicAct(engine::SceneObject& content, int episode, int act);

}  // namespace starmane::content
