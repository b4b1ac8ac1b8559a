#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace starmane {

class StableExit;

// The panel that ends a stable visit: the energy after the refill, and the way out, which
// spends the visit's boost. Inside a story level it only shows the energy and wins the act.
class StableCompleteListener : public engine::Component {
  public:
    engine::Handle<engine::ui::Text> HealthCount;
    engine::Handle<engine::ui::Text> HealthBits;
    engine::Handle<engine::ui::Image> HealthBitsRemaing;
    // One per energy bit, shown while the bit is there.
    std::vector<engine::Handle<engine::SceneObject>> Bits;
    engine::Handle<engine::ui::Button> HomeButton;
    engine::Handle<engine::ui::Button> BoostButton;
    // Goes home or on to the act, with the face to match.
    engine::Handle<StableExit> exit;

    // The panel's bit fill: bits over bits per unit, within [0, 1].
    static float bitFill(int bits, int perUnit);

    void Home();
    void Boost();

    void created() override;
    void started() override;

  private:
    void showEnergy();
    bool leaving_ = false;
};

}  // namespace starmane
