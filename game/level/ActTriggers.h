#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

#include <vector>

namespace starmane {

// Switches on the act's next content when the unicorn gets there, behind a short fade.
class TriggerActivity : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> tut;
    std::vector<engine::Handle<engine::SceneObject>> Act;
    engine::Handle<engine::SceneObject> VFX;

    void triggerEnter(engine::SceneObject& other) override;

  private:
    engine::Sequence switchOn();
    bool triggered_ = false;
};

// The first act's tutorial step: where the unicorn first walks in, the movement hints give
// way to the jump hint. Gone once the tutorial has moved on.
class TriggerFunction : public engine::Component {
  public:
    void started() override;
    void triggerEnter(engine::SceneObject& other) override;
};

// A burst of particles where anything touches it.
class CollissionDetector : public engine::Component {
  public:
    engine::Template ParticlesPrefab01;
    float destroyTime = 1.f;

    void triggerEnter(engine::SceneObject& other) override { burstAt(other); }
    void collisionEnter(engine::SceneObject& other) override { burstAt(other); }

  private:
    void burstAt(const engine::SceneObject& other);
};

}  // namespace starmane
