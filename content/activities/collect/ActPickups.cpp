#include "content/activities/collect/ActPickups.h"

#include "content/activities/ActTable.h"
#include "content/activities/ActivityPlacement.h"
#include "content/activities/collect/CollectDressing.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "game/activities/collect/ItemsCollector.h"
#include "game/activities/kit/ActivityContext.h"

namespace starmane::content {
namespace {

namespace render = engine::render;
using engine::SceneObject;
using engine::Vec3;

constexpr float kKeyHeight = 1.3f;

// A golden key turning slowly in the air, over a glow on the ground.
void buildKeyModel(SceneObject& key) {
    const render::Material gold = render::Material::glowing(render::rgb(255, 205, 60), 0.6f);
    SceneObject& turning = key.scene().createObject("Turning", &key);
    turning.transform().setLocalPosition({0.f, kKeyHeight, 0.f});
    render::addPiece(turning, "Bow", render::MeshKind::Torus,
                     {{0.f, 0.35f, 0.f}, {90.f, 0.f, 0.f}, {0.5f, 0.9f, 0.5f}}, gold);
    render::addPiece(turning, "Shaft", render::MeshKind::Cylinder,
                     {{0.f, -0.1f, 0.f}, {}, {0.09f, 0.7f, 0.09f}}, gold);
    render::addPiece(turning, "Bit", render::MeshKind::Box,
                     {{0.1f, -0.35f, 0.f}, {}, {0.18f, 0.12f, 0.06f}}, gold);
    render::addPiece(key, "Glow", render::MeshKind::Cylinder,
                     {{0.f, 0.05f, 0.f}, {}, {1.2f, 0.02f, 1.2f}},
                     render::Material::glowing(render::rgb(255, 230, 140), 0.8f));
    spin(turning, 2.5f);
}

void buildKey(SceneObject& content, const ActivityContext& context, const WalkSpot& where) {
    SceneObject& key = content.scene().createObject("Key", &content);
    key.transform().setLocalPosition(
        onGround(context.act.episode, context.act.act, where.distance, where.side));
    buildKeyModel(key);
    auto& volume = key.addComponent<engine::SphereCollider>();
    volume.radius = 1.1f;
    volume.center = {0.f, kKeyHeight, 0.f};
    volume.setTrigger(true);
    key.addComponent<ItemsCollector>().SelectItem = items::Key;
}

}  // namespace

void buildActPickups(SceneObject& content, ActivityContext& context, const ActRow& row) {
    if (row.key) buildKey(content, context, *row.key);
}

}  // namespace starmane::content
