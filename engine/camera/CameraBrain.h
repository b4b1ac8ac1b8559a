#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;
class VirtualCamera;

// Drives the object of the scene's real (rendering) camera from the live virtual camera, with
// a blend when the live one changes. The renderer draws through the live brain's object and
// uses fieldOfView(); with no virtual camera the object keeps its own pose.
class CameraBrain : public Component {
  public:
    float blendSeconds = 0.5f;  // 0 cuts at once

    VirtualCamera* liveCamera() const { return live_.get(); }
    float fieldOfView() const { return fieldOfView_; }
    bool blending() const { return blendElapsed_ < blendDuration_; }

    // The first enabled brain of the scene, or null: the camera the renderer draws through.
    static CameraBrain* live(const Scene& scene);
    // The enabled virtual camera of the scene with the highest priority, or null.
    static VirtualCamera* pickLive(const Scene& scene);

    void afterFrame() override;

  private:
    void switchTo(VirtualCamera* camera);
    void apply(const Vec3& position, const Quat& rotation, float fieldOfView);

    Handle<VirtualCamera> live_;
    Vec3 blendFromPosition_{0.f};
    Quat blendFromRotation_ = identityRotation();
    float blendFromFieldOfView_ = 60.f;
    float blendElapsed_ = 0.f;
    float blendDuration_ = 0.f;
    float fieldOfView_ = 60.f;
};

}  // namespace engine
