#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace engine::ui {

class RectTransform;

// A top-down map of the player's surroundings: the player at the centre and a marker for each
// target, placed by their world x/z offset from the player. Targets out of range sit on the
// rim, pointing their way. Markers are child images ("Marker<i>", "Player"), so the renderer
// draws them like any widget. For a second camera's view instead, set the map's own
// Image::cameraView.
class Minimap : public Component {
  public:
    struct Target {
        Handle<SceneObject> object;
        std::string sprite = "circle";
        Color color{1.f, 0.85f, 0.2f, 1.f};
    };

    Handle<SceneObject> player;
    std::vector<Target> targets;
    // World metres from the centre to the map's rim.
    float worldRadius = 50.f;
    // Turns the map so the player's forward is up.
    bool rotateWithPlayer = false;
    float markerSize = 18.f;
    std::string playerSprite = "circle";
    Color playerColor{0.3f, 0.8f, 1.f, 1.f};

    // The marker position, in reference units relative to the map's centre (y down), of a
    // world point seen from the player; pure.
    Vec2 mapPosition(const Vec3& world, Vec2 mapSize) const;

    void frame() override;

  private:
    RectTransform& markerFor(std::size_t index, const Target& target);
    void hideUnusedMarkers(std::size_t used);

    Handle<RectTransform> playerMarker_;
    std::vector<Handle<RectTransform>> markers_;
};

}  // namespace engine::ui
