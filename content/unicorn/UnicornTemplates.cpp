#include "content/unicorn/UnicornTemplates.h"

#include "content/customization/DressedUnicorn.h"
#include "content/unicorn/UnicornMoves.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/character/CharacterController.h"
#include "engine/character/ThirdPersonCharacter.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/render/models/Unicorn.h"
#include "game/activities/collect/CollectNames.h"
#include "game/unicorn/PlayerController.h"
#include "game/unicorn/Stats.h"
#include "game/unicorn/StoryUnicorn.h"
#include "game/unicorn/vThirdPersonCamera2.h"

namespace starmane::content {
namespace {

// The small volume at the tip of the muzzle that pops what it touches; it moves with the head,
// so the pop thrust reaches forward with it.
void addFace(engine::SceneObject& head, int layer) {
    engine::SceneObject& face =
        head.scene().createObject(std::string(collect_names::FaceTag), &head);
    face.setTag(std::string(collect_names::FaceTag));
    face.setLayer(layer);
    face.transform().setLocalPosition({0.f, -0.07f, 0.48f});
    auto& volume = face.addComponent<engine::SphereCollider>();
    volume.radius = 0.28f;
    volume.setTrigger(true);
}

// A bubble of light round the unicorn, raised by a shield picked up in the spider's den.
engine::SceneObject& addShield(engine::SceneObject& root) {
    engine::SceneObject& shield = root.scene().createObject("PlayerShield", &root);
    engine::render::addPiece(
        shield, "Bubble", engine::render::MeshKind::Sphere,
        {{0.f, 1.2f, 0.2f}, {}, {2.6f, 2.6f, 3.4f}},
        {engine::Color(0.55f, 0.85f, 1.f, 0.3f), engine::Color(0.2f, 0.45f, 0.7f, 1.f), true});
    shield.setActive(false);
    return shield;
}

// What the story gives the unicorn on the way, hidden until then: glowing hooves (from the
// journey of the second episode on) and a swim ring (a sheep rescue in the water).
void addStoryExtras(Stats& stats, const engine::render::UnicornModel& unicorn) {
    namespace render = engine::render;
    if (engine::SceneObject* legs = unicorn.part(render::UnicornPart::Legs)) {
        for (engine::SceneObject* leg : legs->transform().children()) {
            engine::SceneObject& glow =
                render::addPiece(*leg, "MagicHoof", render::MeshKind::Torus,
                                 {{0.f, -0.9f, 0.02f}, {}, engine::Vec3(0.42f, 0.6f, 0.42f)},
                                 render::Material::glowing(render::rgb(255, 220, 120), 1.2f));
            glow.setActive(false);
            stats.Hooves.push_back(glow.handle());
        }
    }
    engine::SceneObject& ring =
        render::addPiece(unicorn.object(), "LifeGuard", render::MeshKind::Torus,
                         {{0.f, 1.f, 0.1f}, {}, engine::Vec3(1.7f, 2.2f, 2.1f)},
                         render::Material::solid(render::rgb(255, 120, 90)));
    ring.setActive(false);
    stats.LifeGuard = ring.handle();
    // The mouth point in front of the muzzle, where a carried ball or apple sits.
    if (engine::SceneObject* head = unicorn.part(render::UnicornPart::Head)) {
        engine::SceneObject& mouth = unicorn.object().scene().createObject("Mounth", head);
        mouth.transform().setLocalPosition({0.f, -0.16f, 0.62f});
        stats.Mounth = mouth.handle();
    }
}

}  // namespace

void buildStoryUnicorn(engine::SceneObject& root, int layer) {
    root.setTag("Player");
    root.setLayer(layer);
    const engine::SceneObject& model = customization::buildPlayerUnicornModel(root.scene(), &root);
    // The capsule spans the body from hooves to ears; the head and tail reach a little past it.
    auto& capsule = root.addComponent<engine::CharacterController>();
    capsule.radius = 0.55f;
    capsule.height = 2.1f;
    capsule.stepOffset = 0.4f;
    capsule.collisionMask = ~(1u << kCameraObstacleLayer);
    auto& character = root.addComponent<engine::ThirdPersonCharacter>();
    character.runningSpeed = 6.f;
    character.jumpHeight = 1.8f;
    character.speedParameter = std::string(unicorn_parameter::Speed);
    character.groundedParameter = std::string(unicorn_parameter::Grounded);
    character.jumpParameter = std::string(unicorn_parameter::JumpTrigger);
    root.addComponent<engine::Animator>().controller = unicornMoves(model.name());
    root.addComponent<StoryUnicorn>();
    // Health, hits and magic: the attack clips' events reach it on this object, and its shots
    // leave from the horn.
    auto& stats = root.addComponent<Stats>();
    stats.PlayerShield = addShield(root).handle();
    if (const auto* unicorn = model.getComponent<engine::render::UnicornModel>()) {
        if (engine::SceneObject* horn = unicorn->part(engine::render::UnicornPart::Horn)) {
            stats.magicSpot = horn->handle();
        }
        if (engine::SceneObject* head = unicorn->part(engine::render::UnicornPart::Head))
            addFace(*head, layer);
        // The wings flap on their own in the happy pose.
        if (engine::SceneObject* wings = unicorn->part(engine::render::UnicornPart::Wings))
            wings->addComponent<engine::Animator>().controller = wingFlaps();
        addStoryExtras(stats, *unicorn);
    }
}

PlayerController& buildRunnerUnicorn(engine::SceneObject& root, int layer) {
    root.setTag("Player");
    root.setLayer(layer);
    const engine::SceneObject& model = customization::buildPlayerUnicornModel(root.scene(), &root);
    auto& body = root.addComponent<engine::RigidBody>();
    body.setMass(60.f);
    body.setConstraints(engine::FreezeRotation);
    auto& capsule = root.addComponent<engine::CapsuleCollider>();
    capsule.radius = 0.5f;
    capsule.height = 2.1f;
    capsule.center = {0.f, 1.05f, 0.f};
    capsule.friction = 0.f;  // slides along what it meets instead of sticking to it
    root.addComponent<engine::Animator>().controller = unicornMoves(model.name());
    return root.addComponent<PlayerController>();
}

vThirdPersonCamera2& buildFollowCamera(engine::SceneObject& rig, int unicornLayer) {
    rig.addComponent<engine::VirtualCamera>();
    auto& follow = rig.addComponent<vThirdPersonCamera2>();
    follow.cullingLayer = ~(1u << unicornLayer);
    // The unicorn stands 2.1 m tall and 2 m long: further back and higher than a person.
    follow.defaultDistance = 6.5f;
    follow.height = 2.4f;
    follow.yMinLimit = -30.f;
    follow.yMaxLimit = 70.f;
    return follow;
}

}  // namespace starmane::content
