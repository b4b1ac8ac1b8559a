#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ParticleSystem;
namespace ui {
class Image;
}
}  // namespace engine

namespace starmane {

// On the hose's spray: every spray particle that reaches the unicorn (tag "Player") washes a
// little mud off, filling the objective bar; a full bar ends the bath.
class ParticleCollisionDetection : public engine::Component {
  public:
    // The fill one contact adds: about 500 contacts wash the unicorn.
    static constexpr float FillPerContact = 0.002f;

    // The bar filled; the HUD's objective bar when none is set.
    engine::Handle<engine::ui::Image> bar;

    void OnParticleCollision(engine::SceneObject& other);
    engine::ui::Image* objectiveBar() const;

    void created() override;
};

}  // namespace starmane
