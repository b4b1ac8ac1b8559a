#include "content/activities/collect/ActPickups.h"

#include "content/activities/ActTable.h"
#include "content/activities/ActivityPlacement.h"
#include "content/activities/collect/CollectDressing.h"
#include "content/customization/ItemCatalogue.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "game/activities/collect/CollectNames.h"
#include "game/activities/collect/GetShield.h"
#include "game/activities/collect/GiftProp.h"
#include "game/activities/collect/ItemsCollector.h"
#include "game/activities/kit/ActivityContext.h"

namespace starmane::content {
namespace {

namespace render = engine::render;
using engine::SceneObject;
using engine::Vec3;
using Items = CharaterCustomization::Items;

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
    SceneObject& key = onWalk(content, context, "Key", where);
    buildKeyModel(key);
    auto& volume = key.addComponent<engine::SphereCollider>();
    volume.radius = 1.1f;
    volume.center = {0.f, kKeyHeight, 0.f};
    volume.setTrigger(true);
    key.addComponent<ItemsCollector>().SelectItem = items::Key;
}

// The emblem of one item on the box: a shape for its kind, in the item's colour.
SceneObject& buildEmblem(SceneObject& parent, Items kind, int number) {
    SceneObject& emblem = parent.scene().createObject("Item" + std::to_string(number), &parent);
    const render::Material paint =
        render::Material::glowing(customization::cardColor(kind, number), 0.7f);
    switch (kind) {
        case Items::Wings:
            for (const float side : {-1.f, 1.f}) {
                render::addPiece(
                    emblem, "Wing", render::MeshKind::Sphere,
                    {{side * 0.3f, 0.f, 0.f}, {0.f, 0.f, side * 30.f}, {0.5f, 0.22f, 0.1f}}, paint);
            }
            break;
        case Items::Hair:
            for (int curl = 0; curl < 3; ++curl) {
                render::addPiece(emblem, "Curl", render::MeshKind::Sphere,
                                 {{(curl - 1) * 0.2f, 0.05f * static_cast<float>(curl % 2), 0.f},
                                  {},
                                  Vec3(0.26f)},
                                 paint);
            }
            break;
        case Items::Horns:
            render::addPiece(emblem, "Horn", render::MeshKind::Cone, {{}, {}, {0.2f, 0.6f, 0.2f}},
                             paint);
            break;
        case Items::Bands:
            render::addPiece(emblem, "Band", render::MeshKind::Torus,
                             {{}, {90.f, 0.f, 0.f}, Vec3(0.55f)}, paint);
            break;
        default:
            render::addPiece(emblem, "Tail", render::MeshKind::Cone,
                             {{}, {0.f, 0.f, 160.f}, {0.25f, 0.6f, 0.25f}}, paint);
            break;
    }
    return emblem;
}

// A wrapped box with a ribbon and a bow, the item it gives turning over it.
void buildGiftBox(SceneObject& content, ActivityContext& context, const ActGift& gift) {
    SceneObject& box = onWalk(content, context, "GiftBox", gift.at);
    SceneObject& body = box.scene().createObject("GiftBody", &box);
    render::addPiece(body, "Box", render::MeshKind::Box, {{0.f, 0.4f, 0.f}, {}, Vec3(0.8f)},
                     render::Material::solid(render::rgb(120, 200, 255)));
    const render::Material ribbon = render::Material::glowing(render::rgb(255, 90, 170), 0.3f);
    render::addPiece(body, "RibbonX", render::MeshKind::Box,
                     {{0.f, 0.4f, 0.f}, {}, {0.84f, 0.84f, 0.16f}}, ribbon);
    render::addPiece(body, "RibbonZ", render::MeshKind::Box,
                     {{0.f, 0.4f, 0.f}, {}, {0.16f, 0.84f, 0.84f}}, ribbon);
    render::addPiece(body, "Bow", render::MeshKind::Torus,
                     {{0.f, 0.86f, 0.f}, {90.f, 0.f, 0.f}, Vec3(0.35f)}, ribbon);
    SceneObject& frame = box.scene().createObject("Picture", &body);
    frame.transform().setLocalPosition({0.f, 1.6f, 0.f});
    spin(frame, 3.f);
    auto& giver = box.addComponent<GiftProp>();
    giver.ItemName = gift.item;
    for (int i = 0; i < CharaterCustomization::itemCount(gift.item); ++i)
        giver.Props.push_back(buildEmblem(frame, gift.item, i).handle());
    giver.GiftBody = body.handle();
    giver.GiftVFX = sparkBurst("GiftConfetti", render::rgb(255, 150, 210));
    giver.GiftLvlNumber = gift.number;
    auto& volume = box.addComponent<engine::BoxCollider>();
    volume.size = {1.6f, 1.6f, 1.6f};
    volume.center = {0.f, 0.8f, 0.f};
    volume.setTrigger(true);
    for (const engine::ContentName& name : collect_names::declareGift().names)
        context.dressing.add(name);
}

// A shield of light standing on its rim, turning slowly.
void buildShield(SceneObject& content, const ActivityContext& context, const WalkSpot& where,
                 int index) {
    SceneObject& pickup = onWalk(content, context, "Shield" + std::to_string(index), where);
    SceneObject& turning = pickup.scene().createObject("Turning", &pickup);
    turning.transform().setLocalPosition({0.f, 1.2f, 0.f});
    render::addPiece(turning, "Face", render::MeshKind::Cylinder,
                     {{}, {90.f, 0.f, 0.f}, {1.f, 0.1f, 1.f}},
                     render::Material::glowing(render::rgb(120, 200, 255), 0.9f));
    render::addPiece(turning, "Rim", render::MeshKind::Torus, {{}, {90.f, 0.f, 0.f}, Vec3(1.05f)},
                     render::Material::glowing(render::rgb(255, 230, 140), 0.7f));
    spin(turning, 3.f);
    auto& volume = pickup.addComponent<engine::SphereCollider>();
    volume.radius = 1.f;
    volume.center = {0.f, 1.f, 0.f};
    volume.setTrigger(true);
    pickup.addComponent<GetShield>();
}

}  // namespace

void buildActPickups(SceneObject& content, ActivityContext& context, const ActRow& row) {
    if (row.key) buildKey(content, context, *row.key);
    if (row.gift) buildGiftBox(content, context, *row.gift);
    for (std::size_t i = 0; i < row.shields.size(); ++i)
        buildShield(content, context, row.shields[i], static_cast<int>(i));
}

}  // namespace starmane::content
