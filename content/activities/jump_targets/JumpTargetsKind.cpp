#include "content/activities/ActivityPlacement.h"
#include "content/activities/collect/CollectDressing.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "game/activities/collect/CompleteTracks.h"
#include "game/activities/jump_targets/JumpTargetsAutoplay.h"
#include "game/activities/jump_targets/JumpTargetsNames.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/unicorn/JumpCounter.h"

#include <array>
#include <string>
#include <vector>

// Jump targets: the ice bridge broke into floes that stand in the snow; a target shows on one
// floe at a time, and the unicorn jumps up onto it.
namespace starmane::content::jump_targets {
namespace {

namespace render = engine::render;
namespace names = jump_targets_names;
using engine::SceneObject;
using engine::Vec3;

// Too high to step onto: only a jump lands on it.
constexpr float kFloeHeight = 0.9f;
constexpr float kFloeSize = 2.4f;
// The target's volume over the floe's top, a little inside its edge so that a unicorn pressed
// against the floe's side never reaches it.
constexpr float kTargetSize = 2.f;
constexpr float kTargetDepth = 0.6f;

constexpr std::array<WalkSpot, 5> kFloes{
    {{8.f, 0.f}, {14.f, 2.5f}, {20.f, -2.5f}, {26.f, 2.f}, {32.f, -1.f}}};

// The floe: an icy block, solid, with its rim of snow.
void buildFloe(SceneObject& floe) {
    render::addPiece(
        floe, "Ice", render::MeshKind::Cylinder,
        {{0.f, kFloeHeight / 2.f, 0.f}, {}, {kFloeSize * 1.15f, kFloeHeight, kFloeSize * 1.15f}},
        render::Material::glowing(render::rgb(170, 220, 250), 0.25f));
    render::addPiece(
        floe, "Snow", render::MeshKind::Cylinder,
        {{0.f, kFloeHeight + 0.03f, 0.f}, {}, {kFloeSize * 1.05f, 0.06f, kFloeSize * 1.05f}},
        render::Material::solid(render::rgb(248, 251, 255)));
    auto& solid = floe.addComponent<engine::BoxCollider>();
    solid.size = {kFloeSize, kFloeHeight, kFloeSize};
    solid.center = {0.f, kFloeHeight / 2.f, 0.f};
}

// The bullseye on top, counted when the unicorn lands in it.
SceneObject& buildTarget(SceneObject& floe, CompleteTracks& counter) {
    SceneObject& target = floe.scene().createObject("Target", &floe);
    target.transform().setLocalPosition({0.f, kFloeHeight + 0.07f, 0.f});
    targetBeacon(target, 2.6f);
    for (const auto& [size, color] :
         {std::pair{1.6f, render::rgb(255, 90, 110)}, std::pair{1.05f, render::rgb(255, 255, 255)},
          std::pair{0.5f, render::rgb(255, 90, 110)}}) {
        render::addPiece(target, "Ring", render::MeshKind::Cylinder,
                         {{0.f, 0.2f - size * 0.1f, 0.f}, {}, {size, 0.02f, size}},
                         render::Material::glowing(color, 0.5f));
    }
    auto& volume = target.addComponent<engine::BoxCollider>();
    volume.size = {kTargetSize, kTargetDepth, kTargetSize};
    volume.center = {0.f, kTargetDepth / 2.f, 0.f};
    volume.setTrigger(true);
    auto& jump = target.addComponent<JumpCounter>();
    jump.CT = engine::handleTo<TargetCounter>(counter);
    jump.pickEffect = sparkBurst("TargetHit", render::rgb(255, 150, 170));
    return target;
}

void buildJumpTargets(SceneObject& content, ActivityContext& context) {
    CompleteTracks& counter = buildCounter(content, context.term(names::Won));
    std::vector<engine::Handle<SceneObject>> targets;
    for (std::size_t i = 0; i < kFloes.size(); ++i) {
        SceneObject& floe = onWalk(content, context, "Floe" + std::to_string(i), kFloes[i]);
        buildFloe(floe);
        targets.push_back(buildTarget(floe, counter).handle());
    }
    startCounting(counter, std::move(targets), context, names::Hint);
}

}  // namespace

void registerKind(engine::Engine& engine) {
    ActivityKinds::install(engine).add({.name = std::string(names::Kind),
                                        .build = buildJumpTargets,
                                        .hudParts = {},
                                        .parameters = {},
                                        .names = names::declare(),
                                        .strategy = autoplay::jumpTargetsAutoplay});
}

}  // namespace starmane::content::jump_targets
