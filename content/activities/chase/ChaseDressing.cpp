#include "content/activities/chase/ChaseDressing.h"

#include "content/activities/ActivityPlacement.h"
#include "content/customization/DressedUnicorn.h"
#include "content/unicorn/UnicornMoves.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/activities/chase/ChasePath.h"

namespace starmane::content {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Runners stop at once when they are told to and turn sharply at the course's corners.
constexpr float kRunnerAcceleration = 40.f;
constexpr float kRunnerTurning = 540.f;
// Above every follow rig, so the ride's camera is the one seen while it is shown.
constexpr int kRideCameraPriority = 30;

ChasePath& equipRunner(SceneObject& runner, const SceneObject& model, float speed) {
    auto& agent = runner.addComponent<engine::NavMeshAgent>();
    agent.speed = 0.f;
    agent.acceleration = kRunnerAcceleration;
    agent.angularSpeed = kRunnerTurning;
    agent.radius = 0.5f;
    auto& body = runner.addComponent<engine::RigidBody>();
    body.setKinematic(true);
    body.setUseGravity(false);
    auto& capsule = runner.addComponent<engine::CapsuleCollider>();
    capsule.radius = 0.55f;
    capsule.height = 2.1f;
    capsule.center = {0.f, 1.05f, 0.f};
    auto& animator = runner.addComponent<engine::Animator>();
    animator.controller = unicornMoves(model.name());
    auto& path = runner.addComponent<ChasePath>();
    path.agent = engine::handleTo(agent);
    path.unicorn = engine::handleTo(animator);
    path.speed = speed;
    return path;
}

SceneObject& standing(SceneObject& parent, const std::string& name, const Vec3& at,
                      const Vec3& heading) {
    return spot(parent, name, at, at + heading);
}

}  // namespace

ChasePath& buildPlayerRunner(SceneObject& parent, const Vec3& at, const Vec3& heading,
                             float speed) {
    SceneObject& runner = standing(parent, "Runner", at, heading);
    runner.setTag("Player");
    runner.setLayer(kRunnerLayer);
    const SceneObject& model = customization::buildPlayerUnicornModel(runner.scene(), &runner);
    return equipRunner(runner, model, speed);
}

ChasePath& buildRivalRunner(SceneObject& parent, const std::string& name,
                            const engine::render::UnicornLook& look, const Vec3& at,
                            const Vec3& heading, float speed) {
    SceneObject& runner = standing(parent, name, at, heading);
    runner.setTag("Enemy");
    const SceneObject& model =
        customization::buildComputerUnicornModel(runner.scene(), look, &runner);
    ChasePath& path = equipRunner(runner, model, speed);
    // A rival runs as soon as its course is switched on.
    path.RaceStart = true;
    path.ContinueRun = true;
    return path;
}

void layCourse(ChasePath& runner, SceneObject& parent, int episode, int act,
               const std::vector<float>& metres, float side) {
    SceneObject& course = parent.scene().createObject(runner.object().name() + "Course", &parent);
    Vec3 before = runner.transform().localPosition();
    for (std::size_t k = 0; k < metres.size(); ++k) {
        const Vec3 at = onTrail(episode, act, metres[k], side);
        const Vec3 heading = trailDirection(episode, act, metres[k]);
        const std::string number = std::to_string(k);
        runner.paths.push_back(standing(course, "Point" + number, at, heading).handle());
        runner.SavePoints.push_back(
            standing(course, "SavePoint" + number, before, heading).handle());
        before = at;
    }
}

SceneObject& rideCamera(SceneObject& parent, SceneObject& target, const Vec3& offset) {
    SceneObject& rig = parent.scene().createObject("RideCamera", &parent);
    auto& camera = rig.addComponent<engine::VirtualCamera>();
    camera.priority = kRideCameraPriority;
    camera.follow = target.handle();
    camera.lookAt = target.handle();
    camera.followOffset = offset;
    camera.lookAtOffset = {0.f, 1.2f, 2.f};
    camera.positionDamping = 0.35f;
    camera.rotationDamping = 0.2f;
    rig.setActive(false);
    return rig;
}

engine::render::UnicornLook friendLook(const engine::Color& coat, const engine::Color& mane) {
    engine::render::UnicornLook look;
    look.coat = coat;
    look.mane = mane;
    return look;
}

}  // namespace starmane::content
