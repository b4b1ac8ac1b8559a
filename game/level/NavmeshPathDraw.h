#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsBackend.h"

#include <optional>
#include <vector>

namespace engine {
class LineRenderer;
struct NavPath;
}  // namespace engine

namespace starmane {

// The guide line: a line along the navigation path from this object to `destination`, put
// down on the ground along its way, redrawn every `recalculationTime` seconds while it runs. A
// destination that cannot be reached draws no line. Needs a LineRenderer on its object.
class NavmeshPathDraw : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> destination;
    bool recalculatePath = true;
    float recalculationTime = 0.1f;
    unsigned groundLayers = engine::allLayers;
    engine::Vec3 OffsetFromGround{0.f, 0.5f, 0.f};
    std::optional<engine::Color> lineMaterial;

    void Draw();
    void startCalculate();
    void Stop();
    bool stopped() const { return stopped_; }
    // The corners of the last path drawn.
    const std::vector<engine::Vec3>& corners() const { return path_; }

    void activated() override;
    void deactivated() override;
    void frame() override;

  private:
    engine::LineRenderer* line() const;
    engine::Vec3 onGround(const engine::Vec3& point) const;
    std::vector<engine::Vec3> alongTheGround(const std::vector<engine::Vec3>& corners) const;

    std::vector<engine::Vec3> path_;
    float time_ = 0.f;
    bool stopped_ = false;
    bool calculating_ = false;
};

}  // namespace starmane
