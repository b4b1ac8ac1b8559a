#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::render {

// The sun: lights the scene along its object's forward. The first enabled one is used.
class DirectionalLight : public Component {
  public:
    Color color{1.f, 0.97f, 0.9f, 1.f};
    float intensity = 1.f;
    bool castShadows = true;
    // The side of the square area around the live camera's focus that gets shadows.
    float shadowDistance = 60.f;

    Vec3 direction() const;
};

// Scene-wide light and air: the fill light that reaches every surface and the fog that
// fades distant things into the horizon. The first enabled one in the scene is used;
// without one, these defaults apply.
class Atmosphere : public Component {
  public:
    Color ambient{0.42f, 0.45f, 0.55f, 1.f};
    bool fog = true;
    Color fogColor{0.84f, 0.92f, 0.98f, 1.f};
    float fogStart = 40.f;
    float fogEnd = 160.f;
};

}  // namespace engine::render
