#pragma once

#include "engine/render/models/Unicorn.h"

namespace engine {
class SceneObject;
}

namespace starmane {

// Puts `look` on the unicorn that a still picture on `holder` or below it films, and draws the
// picture again; false when there is no pictured unicorn there.
bool dressPicturedUnicorn(engine::SceneObject& holder, const engine::render::UnicornLook& look);

// The unicorn that a still picture on `holder` or below it films; null when there is none.
engine::render::UnicornModel* picturedUnicorn(const engine::SceneObject& holder);

}  // namespace starmane
