#include "game/level/FPSTest.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace starmane {

std::string fpsText(float rate) {
    return engine::format("FPS = {:.2f}", rate);
}

void FPSTest::started() {
    engine().time().setTargetFrameRate(60);
    timeleft_ = updateInterval;
    if (!readout) {
        if (auto* text = object().getComponent<engine::ui::Text>())
            readout = engine::handleTo(*text);
    }
}

void FPSTest::frame() {
    // Real frame time: the rate is that of the screen, paused (time scale 0) or not.
    const float seconds = engine().time().unscaledDelta();
    timeleft_ -= seconds;
    if (seconds > 0.f) {
        accum_ += 1.f / seconds;
        ++frames_;
    }
    if (timeleft_ > 0.f) return;
    fpsRate_ = frames_ > 0 ? accum_ / static_cast<float>(frames_) : 0.f;
    if (readout) readout->text = fpsText(fpsRate_);
    timeleft_ += updateInterval;
    if (timeleft_ <= 0.f) timeleft_ = updateInterval;  // after a long hitch
    accum_ = 0.f;
    frames_ = 0;
}

}  // namespace starmane
