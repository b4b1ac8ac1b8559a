#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Singleton.h"
#include "engine/haptics/Haptics.h"

namespace engine::ui {
class Image;
}

namespace starmane {

class HUDScript;

// Animates the HUD's stamina bar down after a kick.
class ActivityManager : public engine::Component {
  public:
    static inline engine::SingletonSlot<ActivityManager> instance;

    void StaminaDrain(float current, float max);
    // Lowers the bar toward current / max; a target below empty stops at empty.
    engine::Sequence BarDrain(engine::Handle<engine::ui::Image> bar, float currentbar, float max);

    void created() override;

  private:
    engine::SequenceHandle drain_;
};

// What a kick stopped at a needle angle is worth.
struct KickBand {
    float gain;
    engine::Impact impact;
    float jumpHeight;
};
KickBand kickBand(float needleAngle);

// The HUD of the act `activity` plays in, when there is one.
HUDScript* actHud(const engine::Component& activity);
// A fill fraction for value / max, safe for a zero max, within [0, 1].
float fillFraction(float value, float max);
// Glides `unicorn` onto `spot` (position and facing) in steps of `step` seconds, until its
// facing is within a fiftieth of a degree of the spot's or a time cap passes; then it stands
// exactly there.
engine::Sequence glideOntoSpot(engine::Engine& engine, engine::Handle<engine::SceneObject> unicorn,
                               engine::Handle<engine::SceneObject> spot, double step);
void impact(const engine::Component& from, engine::Impact strength);

}  // namespace starmane
