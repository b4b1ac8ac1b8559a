#pragma once

#include "engine/render/models/Unicorn.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

// Unicorn models that wear items (see ItemModels.h), each with the dresser that puts them on as
// the model becomes active. Every unicorn the game shows is one of these.
namespace starmane::content::customization {

// The player's unicorn: the unicorn played with, in the items it owns and wears.
engine::SceneObject& buildPlayerUnicornModel(engine::Scene& scene,
                                             engine::SceneObject* parent = nullptr);
// A computer-controlled unicorn in its own look, wearing a random set.
engine::SceneObject& buildComputerUnicornModel(engine::Scene& scene,
                                               const engine::render::UnicornLook& look,
                                               engine::SceneObject* parent = nullptr);
// The unicorn on show at the shop stall, in its own look, wearing what the player wears.
engine::SceneObject& buildShopUnicornModel(engine::Scene& scene,
                                           const engine::render::UnicornLook& look,
                                           engine::SceneObject* parent = nullptr);

}  // namespace starmane::content::customization
