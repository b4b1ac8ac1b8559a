#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

#include <string>

namespace starmane {

// The destination bar's fill: the share of the way from the start to within `offset` of the
// marker. Starting within the offset (no way to go) reads full; it never leaves [0, 1].
float destinationFill(float startDistance, float distanceNow, float offset = 2.f);

// A destination objective: the HUD's objective bar fills as the unicorn nears the marker
// (`vfx`); reaching it spends one energy bit and wins the act, once.
class OnReachComplete : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> UnActiveOnReachStuff;
    engine::Template popvfx;
    engine::Handle<engine::SceneObject> Tree;
    engine::Handle<engine::SceneObject> vfx;
    std::string doneTaskStatment;

    // Runtime.
    float TargetDistance = 0.f;
    float MaxTargetDistancetemp = 0.f;
    float offset = 2.f;

    float fill() const { return fill_; }
    bool reached() const { return reached_; }

    void started() override;
    void frame() override;
    void triggerEnter(engine::SceneObject& other) override;

  private:
    float distanceToMarker() const;
    void showFill();
    engine::Sequence ending();

    float fill_ = 0.f;
    bool reached_ = false;
};

}  // namespace starmane
