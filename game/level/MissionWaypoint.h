#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace starmane {

// Where the marker of a projected target goes on a screen of `screenSize` pixels (y down): a
// target behind the viewer goes to the edge opposite its projected side, then the marker is
// kept whole on screen with `hight` pixels free at the top.
engine::Vec2 placeWaypointMarker(engine::Vec2 projected, bool behind, engine::Vec2 markerSize,
                                 engine::Vec2 screenSize, float hight);

// The distance text under the marker: whole metres and a double quote.
std::string waypointMeterText(float distance);

// The on-screen marker pointing at a target, with its distance. It sees the world through
// `viewer`, the camera (the scene's "MainCamera" when unset): targets behind it flip to the
// opposite edge, and the distance is measured from it.
class MissionWaypoint : public engine::Component {
  public:
    engine::Handle<engine::ui::Image> img;
    engine::Handle<engine::SceneObject> target;
    engine::Handle<engine::ui::Text> meter;
    // Added to the target's position before it is projected.
    engine::Vec3 offset{0.f};
    // Reference units kept free at the top of the screen.
    float hight = 0.f;
    engine::Handle<engine::SceneObject> viewer;

    // Places the marker for this frame; false (and the marker hidden) without an active target
    // or a camera.
    bool place();

    // After the camera brain moved the camera, so the marker sits on this frame's view.
    void afterFrame() override { place(); }

  private:
    engine::SceneObject* view();
    void show(bool visible);
};

}  // namespace starmane
