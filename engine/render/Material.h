#pragma once

#include "engine/core/Math.h"

namespace engine::render {

// How a surface looks under the one light: a base colour (alpha below 1 is see-through when
// `transparent` is set), an emission added unlit (glowing gems, magic), and whether it
// catches shadows.
struct Material {
    Color color{1.f, 1.f, 1.f, 1.f};
    Color emission{0.f, 0.f, 0.f, 0.f};
    bool transparent = false;
    bool receiveShadows = true;

    static Material solid(const Color& color) { return {color}; }
    static Material glowing(const Color& color, float strength = 1.f) {
        return {color, Color(Vec3(color) * strength, 1.f)};
    }
    static Material seeThrough(const Color& color) { return {color, {}, true}; }
};

// Colours from 0-255 components, as palettes are written.
inline Color rgb(int r, int g, int b, int a = 255) {
    return Color(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
                 static_cast<float>(a)) /
           255.f;
}

}  // namespace engine::render
