/*
 * Gives physics tests a scene with real simulation, one-line builders for common bodies and a
 * component that turns contact callbacks into text. Tests place objects, step the scene and then
 * compare the log or the positions. Logs are owned by the test and shared by reference, so the
 * order of lines across several objects is kept.
 */
#pragma once

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "platform/physics/InstallPhysics.h"
#include "tests/support/SceneTest.h"

#include <string>
#include <vector>

namespace starmane::testing {

// A headless scene with Bullet physics installed and helpers to place bodies.
class PhysicsScene : public SceneTest {
  protected:
    // The SceneTest base is built first, so engine() is ready for the install.
    PhysicsScene() : physics_(platform::installPhysics(engine())) {}

    engine::Physics& physics() { return physics_; }

    // Adds a collider but no rigid body, so the box stays put unless the caller adds one.
    engine::SceneObject& box(const std::string& name, const engine::Vec3& position,
                             const engine::Vec3& size = engine::Vec3{1.f}) {
        auto& object = scene().createObject(name);
        object.transform().setPosition(position);
        object.addComponent<engine::BoxCollider>().size = size;
        return object;
    }
    // Centred at y = -0.5 with height 1, so the top lies at y = 0 and a ball of radius 0.5 rests
    // at y = 0.5.
    engine::SceneObject& ground(float size = 100.f) {
        return box("Ground", {0.f, -0.5f, 0.f}, {size, 1.f, size});
    }
    engine::SceneObject& ball(const std::string& name, const engine::Vec3& position,
                              float radius = 0.5f) {
        auto& object = scene().createObject(name);
        object.transform().setPosition(position);
        object.addComponent<engine::SphereCollider>().radius = radius;
        object.addComponent<engine::RigidBody>();
        return object;
    }

  private:
    engine::Physics& physics_;
};

// Writes every contact call it gets as "<kind> <other>" into a shared log.
class ContactLog : public engine::Component {
  public:
    explicit ContactLog(std::vector<std::string>& lines) : lines_(lines) {}
    void triggerEnter(engine::SceneObject& other) override { note("triggerEnter", other); }
    void triggerStay(engine::SceneObject& other) override { note("triggerStay", other); }
    void triggerExit(engine::SceneObject& other) override { note("triggerExit", other); }
    // Lasting collisions are not logged, so a body at rest adds no lines after its enter.
    void collisionEnter(engine::SceneObject& other) override { note("collisionEnter", other); }
    void collisionExit(engine::SceneObject& other) override { note("collisionExit", other); }

  private:
    void note(const char* kind, engine::SceneObject& other) {
        // The owner's name comes first, as in "Zone: triggerEnter Mover", which tells apart the
        // two sides of one contact.
        lines_.push_back(object().name() + ": " + kind + " " + other.name());
    }
    // The list must outlive the component, so tests declare it before they step the scene.
    std::vector<std::string>& lines_;
};

}  // namespace starmane::testing
