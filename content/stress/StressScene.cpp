/*
 * Fills a scene with a chosen amount of work: a grid of objects that change their transform every
 * frame, and rigid spheres that drop onto a wide ground box. registerStressScene only stores the
 * builder; the objects are made when the scene is built, in the counts given by the load.
 */
#include "content/stress/StressScene.h"

#include "content/scenes/SceneList.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <cmath>

namespace starmane::content {
namespace {

using engine::SceneObject;
using engine::Vec3;

// A slow spin and a bob: one small transform change per frame.
class SpinAndBob : public engine::Component {
  public:
    explicit SpinAndBob(float phase) : phase_(phase) {}
    void frame() override {
        const float t = static_cast<float>(engine().time().time()) + phase_;
        transform().setLocalRotation(glm::angleAxis(glm::radians(t * 20.f), engine::axis::up));
        // Offset from the stored base and not from the current position, so the bob never drifts.
        // started must have run first, or the mover would jump to the origin.
        transform().setLocalPosition({base_.x, base_.y + 0.25f * std::sin(t * 2.f), base_.z});
    }
    void started() override { base_ = transform().localPosition(); }

  private:
    float phase_;
    Vec3 base_{0.f};
};

void buildMovers(engine::Scene& scene, int count) {
    // The smallest square that holds them all: 10 movers give a side of 4, in rows of 4, 4 and 2.
    // A count of 0 gives a side of 0, but the loop that divides by it does not run.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
        SceneObject& mover = scene.createObject("Mover");
        mover.transform().setLocalPosition(
            {static_cast<float>(i % side), 0.f, static_cast<float>(i / side)});
        mover.addComponent<SpinAndBob>(static_cast<float>(i) * 0.01f);
    }
}

void buildFallingSpheres(engine::Scene& scene, int count) {
    SceneObject& ground = scene.createObject("Ground");
    ground.transform().setLocalPosition({0.f, -0.5f, 0.f});
    ground.addComponent<engine::BoxCollider>().size = {400.f, 1.f, 400.f};
    // A square grid a little wider than the spheres, in layers, so they fall and settle.
    const int side = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    for (int i = 0; i < count; ++i) {
        SceneObject& sphere = scene.createObject("Sphere");
        // Spheres are 1 unit across and 1.1 apart, so they start without touching.
        const float x = (static_cast<float>(i % side) - side * 0.5f) * 1.1f;
        const float z = (static_cast<float>(i / side) - side * 0.5f) * 1.1f;
        sphere.transform().setLocalPosition({x, 2.f + static_cast<float>(i % 7) * 0.3f, z});
        sphere.addComponent<engine::SphereCollider>().radius = 0.5f;
        sphere.addComponent<engine::RigidBody>();
    }
}

}  // namespace

void registerStressScene(engine::Engine& engine, StressLoad load) {
    // load is captured by value because the builder runs after this function's parameter is gone.
    engine.scenes().registerScene("Stress", buildIndexOf("Stress"), [load](engine::Scene& scene) {
        buildMovers(scene, load.components);
        buildFallingSpheres(scene, load.bodies);
    });
}

}  // namespace starmane::content
