#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace starmane {

// A shot that hurts what it reaches (tag "DamageProjectile"): its damage, the blast shown
// where it lands, and who fired it, so it never hurts its own shooter.
class Projectile : public engine::Component {
  public:
    float damage = 20.f;
    engine::Template blast;
    engine::Handle<engine::SceneObject> shooter;
    // Seconds before a shot that reached nothing is removed.
    float lifetime = 5.f;

    bool firedBy(const engine::SceneObject& object) const { return shooter.refersTo(&object); }
    // Shows the blast at the shot's position.
    void Blast() const;

    void started() override;
};

// A burst of sparks of one colour on `root`, the look of a shot landing.
void sparkBurst(engine::SceneObject& root, const engine::Color& color, int count);

// The unicorn's magic: a glowing ball on a weightless body that bursts into sparks where it
// lands.
engine::Template magicShotTemplate();

}  // namespace starmane
