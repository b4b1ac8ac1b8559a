#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Template.h"

namespace engine {
class Component;
}

namespace starmane {

// The unicorn's magic shot at a boss: it turns where the camera looks, rears (its shooting
// move), and the magic leaves from ahead of its horn, straight on, or at the boss when the boss
// stands within the aim's cone. One shot at a time.
class UnicornShot {
  public:
    // Shoots `magic` with `force` at the boss whose component starts the shot; false (nothing
    // done) while the last shot still winds up.
    bool fire(engine::Component& boss, const engine::Handle<engine::SceneObject>& unicorn,
              const engine::Template& magic, float force);
    bool windingUp() const { return sequence_.running(); }
    // The last shot left and has not landed yet.
    bool inFlight() const { return static_cast<bool>(magic_); }

  private:
    engine::Sequence flight(engine::Component& boss, engine::Handle<engine::SceneObject> unicorn,
                            engine::Template magic, float force);
    engine::Vec3 direction(const engine::Vec3& from, const engine::Vec3& boss) const;

    engine::SequenceHandle sequence_;
    engine::Handle<engine::SceneObject> magic_;
    // Where the unicorn faced when it took its shot.
    engine::Vec3 heading_{0.f, 0.f, 1.f};
};

// The unicorn's shooting point: ahead of its horn, so a shot never starts inside it.
engine::SceneObject* shootingPoint(engine::SceneObject& unicorn);

}  // namespace starmane
