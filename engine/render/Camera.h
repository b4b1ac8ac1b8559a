#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <optional>

namespace engine::render {

// A rectangle in normalized viewport coordinates: (0, 0) is the bottom left of the window,
// (1, 1) the top right.
struct ViewportRect {
    float x = 0.f;
    float y = 0.f;
    float width = 1.f;
    float height = 1.f;
};

enum class ClearMode {
    SkyGradient,  // zenith to horizon colours, by the direction each pixel looks
    SolidColor,
    DepthOnly,    // draws over what earlier cameras drew (overlays, the minimap inset)
    Transparent,  // a picture for a widget: what the camera sees, cut out on no background
};

// A perspective view of the scene from its object's transform (looking along its forward).
// Every enabled camera on an active object draws, lowest depth first.
class Camera : public Component {
  public:
    float fieldOfView = 60.f;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 500.f;
    ViewportRect viewport;
    int depth = 0;
    ClearMode clearMode = ClearMode::SkyGradient;
    Color clearColor{0.45f, 0.7f, 0.95f, 1.f};
    Color skyZenith{0.32f, 0.56f, 0.92f, 1.f};
    Color skyHorizon{0.84f, 0.92f, 0.98f, 1.f};
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: draw objects on layer n
    // A camera filming a still picture for a widget draws it once and then only after
    // redraw(), rather than every frame.
    bool stillPicture = false;

    void redraw() { ++pictureVersion_; }
    // Counts the redraws asked for; the renderer draws a still picture again when it changes.
    std::uint64_t pictureVersion() const { return pictureVersion_; }

    bool seesLayer(int layer) const {
        return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u) != 0;
    }

    // World to the camera's eye space, in OpenGL's convention (looking down -Z).
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix(float aspect) const;
    // The field of view the live virtual camera asks for when a camera brain drives this
    // object, else fieldOfView.
    float effectiveFieldOfView() const;
    // The aspect of the camera's viewport in a window of this size.
    float aspectIn(Vec2 windowSize) const;
    // Window pixel coordinates (origin top left, as screenshots and the UI use) of a world
    // point; nullopt when it is behind the camera.
    std::optional<Vec2> worldToScreen(const Vec3& world, Vec2 windowSize) const;

  private:
    std::uint64_t pictureVersion_ = 0;
};

}  // namespace engine::render
