#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace starmane {

// Keeps the menu's unicorn in a spot of the window that the menu's buttons leave free, at a
// size, whatever the window's shape, by moving the camera it sits on (which keeps its
// rotation): beside the buttons in a wide window, under them in a tall one.
class UnicornFraming : public engine::Component {
  public:
    // Where the unicorn's middle shows, in fractions of the window (x from the left, y from the
    // top), and how much of the window's height it fills.
    struct Spot {
        engine::Vec2 at{0.5f};
        float height = 0.4f;
    };

    engine::Handle<engine::SceneObject> Unicorn;
    // The unicorn's height standing, in metres; its middle is half that above its position.
    float unicornHeight = 2.f;
    // The spots' heights are shares of the screens' reference height, so the unicorn grows and
    // shrinks with the buttons (which fit the reference resolution in the window).
    Spot wide;
    Spot tall;
    engine::Vec2 referenceResolution{1280.f, 720.f};

    // The spot for a window of `size`, its height now a share of the window's.
    Spot spotIn(engine::Vec2 size) const;

    // The camera position that shows the unicorn in `spot` in a window of `aspect`, for a
    // camera turned by `rotation` with a vertical field of view of `fieldOfView` degrees.
    static engine::Vec3 cameraPosition(const engine::Vec3& unicornMiddle, float unicornHeight,
                                       const Spot& spot, const engine::Quat& rotation,
                                       float fieldOfView, float aspect);

    void frame() override;
};

}  // namespace starmane
