#include "content/activities/collect/CollectDressing.h"

#include "content/activities/ActivityPlacement.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/tween/Tweens.h"
#include "game/activities/collect/CollectNames.h"
#include "game/activities/collect/CompleteTracks.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/unicorn/PickupHelpers.h"

namespace starmane::content {

namespace render = engine::render;
using engine::SceneObject;
using engine::Vec3;

CompleteTracks& buildCounter(SceneObject& content, const std::string& statement) {
    auto& counter =
        content.scene().createObject("CompleteTracks", &content).addComponent<CompleteTracks>();
    counter.ActStatement = statement;
    return counter;
}

void countTargets(CompleteTracks& counter, std::vector<engine::Handle<SceneObject>> targets) {
    counter.maxJumpCount = static_cast<int>(targets.size());
    counter.targets = std::move(targets);
}

void startCounting(CompleteTracks& counter, std::vector<engine::Handle<SceneObject>> targets,
                   ActivityContext& context, engine::TermName hint) {
    countTargets(counter, std::move(targets));
    context.begin();
    context.showHint(context.term(hint));
}

SceneObject& targetBeacon(SceneObject& target, float height) {
    SceneObject& beacon = target.scene().createObject("Marker", &target);
    beacon.setTag("EndingPoint");
    beacon.transform().setLocalPosition({0.f, height, 0.f});
    render::addPiece(beacon, "Arrow", render::MeshKind::Cone,
                     {{}, {180.f, 0.f, 0.f}, {0.6f, 0.8f, 0.6f}},
                     render::Material::glowing(render::rgb(255, 214, 96), 1.2f));
    // It bobs so the eye finds it.
    engine::tween::Tweens::install(target.engine())
        .moveLocal(beacon, Vec3(0.f, height + 0.4f, 0.f), 0.6f)
        .loops(0, engine::tween::LoopType::PingPong);
    return beacon;
}

void lineUpSpots(SceneObject& target, float distance) {
    spot(target, std::string(collect_names::FrontSpot), {0.f, 0.f, distance}, {});
    spot(target, std::string(collect_names::BackSpot), {0.f, 0.f, -distance}, {});
}

void spin(SceneObject& object, float secondsPerTurn) {
    const auto turning = object.handle();
    engine::tween::Tweens::install(object.engine())
        .value(
            0.f, 360.f, secondsPerTurn,
            [turning](float degrees) {
                if (turning) turning->transform().setLocalEulerAngles({0.f, degrees, 0.f});
            },
            turning)
        .loops(0);
}

SceneObject& gemStone(SceneObject& gem, const engine::Color& color, float height) {
    SceneObject& stone = gem.scene().createObject("Stone", &gem);
    stone.transform().setLocalPosition({0.f, height, 0.f});
    const render::Material shine = render::Material::glowing(color, 0.9f);
    render::addPiece(stone, "Crown", render::MeshKind::Cone,
                     {{0.f, 0.2f, 0.f}, {}, {0.7f, 0.4f, 0.7f}}, shine);
    render::addPiece(stone, "Pavilion", render::MeshKind::Cone,
                     {{0.f, -0.25f, 0.f}, {180.f, 0.f, 0.f}, {0.7f, 0.5f, 0.7f}}, shine);
    spin(stone, 2.f);
    return stone;
}

engine::Template sparkBurst(const std::string& name, const engine::Color& color) {
    return engine::Template(name, [color](SceneObject& root) {
        root.transform().setEulerAngles({-90.f, 0.f, 0.f});
        auto& sparks = root.addComponent<engine::ParticleSystem>();
        sparks.looping = false;
        sparks.duration = 0.5f;
        sparks.emissionRate = 0.f;
        sparks.bursts = {{0.f, 30}};
        sparks.shape = engine::EmitterShape::Sphere;
        sparks.shapeRadius = 0.4f;
        sparks.startLifetime = {0.5f, 1.f};
        sparks.startSpeed = {2.f, 4.f};
        sparks.startSize = {0.12f, 0.25f};
        sparks.startColor = color;
        sparks.endColorMultiplier = engine::Color(1.f, 1.f, 1.f, 0.f);
        sparks.gravityModifier = 0.3f;
        root.addComponent<vDestroyGameObject2>().delay = 1.5f;
    });
}

}  // namespace starmane::content
