#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace starmane {

// "FPS = 59.94": the readout's text for a rate.
std::string fpsText(float rate);

// The frame-rate readout: every `updateInterval` seconds it shows the average rate of the
// frames of that interval.
class FPSTest : public engine::Component {
  public:
    float updateInterval = 0.5f;
    // The text on this object when unset.
    engine::Handle<engine::ui::Text> readout;

    float fpsRate() const { return fpsRate_; }

    void started() override;
    void frame() override;

  private:
    float accum_ = 0.f;
    int frames_ = 0;
    float timeleft_ = 0.f;
    float fpsRate_ = 0.f;
};

}  // namespace starmane
