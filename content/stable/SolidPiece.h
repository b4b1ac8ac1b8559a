#pragma once

#include "engine/render/models/Pieces.h"

#include <string>

namespace starmane::content {

// A piece in one plain colour, placed by position, scale and turn: what the stable's sets are
// made of.
inline engine::SceneObject& piece(engine::SceneObject& parent, const std::string& name,
                                  engine::render::MeshKind kind, const engine::Vec3& at,
                                  const engine::Vec3& scale, const engine::Color& color,
                                  const engine::Vec3& turn = engine::Vec3(0.f)) {
    return engine::render::addPiece(parent, name, kind, {at, turn, scale},
                                    engine::render::Material::solid(color));
}

}  // namespace starmane::content
