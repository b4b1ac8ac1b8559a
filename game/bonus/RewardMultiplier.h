#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Selectable.h"

namespace starmane {

// The needle over the summary's double-gems button: it swings to and fro across the 2× to 6×
// marks, and each mark it passes sets the multiplier the rewarded video will pay. Pressing the
// double-gems button stops it where it is, so the video pays the multiplier shown.
class RewardMultiplier : public engine::Component {
  public:
    static constexpr int Least = 2;
    static constexpr int Most = 6;

    // The pointer that moves across the marks, `Travel` reference units from end to end.
    engine::Handle<engine::SceneObject> Needle;
    float Travel = 240.f;
    // Seconds from one end to the other.
    float SwingSeconds = 1.2f;
    engine::Handle<engine::ui::Button> DoubleButton;

    // The summary's multiplier and its reward text, as the needle's marks set them.
    void GemMultiplier_Reward(int xReward);
    void GemMultiplier_2xReward() { GemMultiplier_Reward(2); }
    void GemMultiplier_3xReward() { GemMultiplier_Reward(3); }
    void GemMultiplier_4xReward() { GemMultiplier_Reward(4); }
    void GemMultiplier_5xReward() { GemMultiplier_Reward(5); }
    void GemMultiplier_6xReward() { GemMultiplier_Reward(6); }

    // The mark under the needle at `phase` (0 at the 2× end, 1 at the 6× end).
    static int markAt(float phase);
    int shown() const { return shown_; }
    bool stopped() const { return stopped_; }
    void Stop() { stopped_ = true; }

    void started() override;
    void frame() override;

  private:
    float elapsed_ = 0.f;
    int shown_ = 0;
    bool stopped_ = false;
};

}  // namespace starmane
