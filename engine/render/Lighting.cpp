/*
 * Derives the sun's unit direction from its object's forward axis.
 */
#include "engine/render/Lighting.h"

#include "engine/core/Transform.h"

namespace engine::render {

Vec3 DirectionalLight::direction() const {
    return glm::normalize(transform().forward());
}

}  // namespace engine::render
