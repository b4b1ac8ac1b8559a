/*
 * Builds the fruit-eating act and registers it as an activity kind. buildFruitsAct reads one text
 * parameter and runs either the orchard or the golden-fruit builder, then begins the act and shows
 * the matching hint. Both builders go through the same three helpers: a trigger volume with a
 * beacon, a fruit model hung under it, and the eating component's settings. The orchard also makes
 * a counter first, because its fruits need the counter's handle and win statement, and hands over
 * the finished target list last. The golden fruit has no counter and carries its own win
 * statement.
 */
#include "content/activities/ActivityPlacement.h"
#include "content/activities/collect/CollectDressing.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/render/models/Scenery.h"
#include "game/activities/collect/CompleteTracks.h"
#include "game/activities/fruits/EatFruit.h"
#include "game/activities/fruits/FruitsAutoplay.h"
#include "game/activities/fruits/FruitsNames.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"

#include <array>
#include <string>
#include <vector>

// Fruits to eat: in the orchard, fruits lie under their trees, one shown at a time, and the
// unicorn eats each; in the castle garden one golden fruit waits on a crystal stone, and eating
// it wins the act.
namespace starmane::content::fruits {
namespace {

namespace render = engine::render;
namespace names = fruits_names;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;

// Shared by the model and the trigger, so the volume stays centred on the fruit if this changes.
constexpr float kFruitHeight = 0.3f;
// Radius of the trigger sphere round a fruit, in which the unicorn counts as touching it.
constexpr float kReach = 1.1f;
// Health the golden fruit gives back.
constexpr int kGoldenHealth = 50;

struct FruitPlace {
    WalkSpot at;
    Color skin;
    // Scale of the skin sphere per axis. Equal values give a ball, and a larger y gives a taller
    // fruit whose stem and leaf move up with it.
    Vec3 shape;
};
// Trees stand 6 apart along the walk, with the sign of the second number alternating to switch
// sides. The array order is also the order of the counter's target list.
const std::array<FruitPlace, 5> kOrchard{
    {{{7.f, 4.f}, render::rgb(230, 50, 60), Vec3(0.5f)},
     {{13.f, -4.f}, render::rgb(200, 220, 80), {0.42f, 0.6f, 0.42f}},
     {{19.f, 5.f}, render::rgb(255, 150, 40), Vec3(0.52f)},
     {{25.f, -3.f}, render::rgb(150, 70, 170), {0.45f, 0.5f, 0.45f}},
     {{31.f, 4.f}, render::rgb(255, 160, 170), Vec3(0.48f)}}};
constexpr WalkSpot kGolden{22.f, 0.f};

SceneObject& fruitPickup(SceneObject& content, const ActivityContext& context,
                         const std::string& name, const WalkSpot& at) {
    SceneObject& pickup = onWalk(content, context, name, at);
    targetBeacon(pickup, 2.2f);
    auto& volume = pickup.addComponent<engine::SphereCollider>();
    volume.radius = kReach;
    volume.center = {0.f, kFruitHeight, 0.f};
    // A trigger notices the unicorn without blocking it, so it can walk right up to the fruit.
    volume.setTrigger(true);
    return pickup;
}

// A round fruit with its stem and a leaf.
SceneObject& buildFruitModel(SceneObject& pickup, const Color& skin, const Vec3& shape,
                             float glow) {
    // The fruit is a child of its own, so the eating component can be given the fruit alone while
    // the beacon and the trigger stay on the pickup.
    SceneObject& fruit = pickup.scene().createObject("Fruit", &pickup);
    fruit.transform().setLocalPosition({0.f, kFruitHeight, 0.f});
    render::addPiece(
        fruit, "Skin", render::MeshKind::Sphere, {{}, {}, shape},
        glow > 0.f ? render::Material::glowing(skin, glow) : render::Material::solid(skin));
    // The stem's height follows the fruit's. For a shape.y of 0.6 it sits 0.33 above the fruit's
    // centre, which is 0.63 above the pickup's origin.
    render::addPiece(fruit, "Stem", render::MeshKind::Cylinder,
                     {{0.f, shape.y * 0.55f, 0.f}, {}, {0.04f, 0.14f, 0.04f}},
                     render::Material::solid(render::rgb(110, 80, 50)));
    render::addPiece(fruit, "Leaf", render::MeshKind::Sphere,
                     {{0.08f, shape.y * 0.58f, 0.f}, {0.f, 0.f, -30.f}, {0.16f, 0.04f, 0.1f}},
                     render::Material::solid(render::rgb(90, 180, 70)));
    return fruit;
}

// Takes the type that EatFruit and EatFruit2 have in common, so both variants share these
// settings. What differs, the counter or the health, is set by the caller.
void setUpEating(FruitToEat& eat, SceneObject& fruit, const std::string& statement) {
    eat.onStartAnimation = std::string(names::Eat.name);
    eat.onEndAnimation = std::string(collect_names::Celebrate.name);
    eat.winStatement = statement;
    eat.fruit = fruit.handle();
}

void buildOrchard(SceneObject& content, ActivityContext& context) {
    // Must come before the loop, since each fruit copies its ActStatement and keeps a handle to
    // it.
    CompleteTracks& counter = buildCounter(content, context.term(names::Won));
    std::vector<engine::Handle<SceneObject>> targets;
    for (std::size_t i = 0; i < kOrchard.size(); ++i) {
        const FruitPlace& place = kOrchard[i];
        SceneObject& pickup = fruitPickup(content, context, "Fruit" + std::to_string(i), place.at);
        SceneObject& fruit = buildFruitModel(pickup, place.skin, place.shape, 0.f);
        auto& eat = pickup.addComponent<EatFruit2>();
        setUpEating(eat, fruit, counter.ActStatement);
        eat.CT = engine::handleTo<TargetCounter>(counter);
        // Its tree, just behind it.
        render::buildTree(content.scene(), render::TreeKind::Round, 70u + static_cast<unsigned>(i),
                          4.5f, &onWalk(content, context, "TreeSpot", fartherOut(place.at, 2.5f)));
        targets.push_back(pickup.handle());
    }
    // Done after the loop, when the list is complete; the list is moved away and must not be used
    // afterwards. Beginning the act is left to buildFruitsAct.
    countTargets(counter, std::move(targets));
}

// The golden fruit glowing on its crystal stone, sparkles rising round it.
void buildGoldenFruit(SceneObject& content, ActivityContext& context) {
    SceneObject& pickup = fruitPickup(content, context, "GoldenFruit", kGolden);
    render::addPiece(pickup, "Stone", render::MeshKind::Cylinder,
                     {{0.f, 0.05f, 0.f}, {}, {0.9f, 0.1f, 0.9f}},
                     render::Material::glowing(render::rgb(150, 120, 255), 0.6f));
    // A glow above zero picks the glowing material; the orchard passes 0 and gets a solid one.
    SceneObject& fruit = buildFruitModel(pickup, render::rgb(255, 205, 60), Vec3(0.55f), 1.2f);
    engine::ParticleSystem& glitter =
        sparkles(pickup, "Glitter", {0.f, 0.2f, 0.f}, render::rgb(255, 230, 120));
    glitter.emissionRate = 12.f;
    glitter.startSpeed = {0.5f, 1.2f};
    glitter.startSize = {0.06f, 0.14f};
    auto& eat = pickup.addComponent<EatFruit>();
    // With no counter to supply a statement, the win text is looked up directly.
    setUpEating(eat, fruit, context.term(names::GoldenWon));
    eat.health = kGoldenHealth;
    // A path of crystal flowers leads to it.
    for (int i = 0; i < 6; ++i) {
        // Six pairs at distances 5, 8, 11, 14, 17 and 20, so the last pair stands 2 short of the
        // golden fruit at 22. The sides of -2.5 and 2.5 leave the middle of the walk open.
        const float distance = 5.f + 3.f * static_cast<float>(i);
        for (const float side : {-2.5f, 2.5f}) {
            render::addPiece(onWalk(content, context, "FlowerSpot", {distance, side}),
                             "CrystalFlower", render::MeshKind::Cone,
                             {{0.f, 0.3f, 0.f}, {}, {0.3f, 0.6f, 0.3f}},
                             render::Material::glowing(render::rgb(170, 140, 255), 0.8f));
        }
    }
}

void buildFruitsAct(SceneObject& content, ActivityContext& context) {
    // Just the exact text "true" picks the golden fruit. An act without the parameter, or with
    // something like "True" or "1", gets the orchard.
    const bool golden = context.act.parameters.text("golden", "false") == "true";
    if (golden) {
        buildGoldenFruit(content, context);
    } else {
        buildOrchard(content, context);
    }
    // Everything the act needs is built before it begins, and the hint follows the same choice as
    // the builder.
    context.begin();
    context.showHint(context.term(golden ? names::GoldenHint : names::Hint));
}

}  // namespace

// The parameter name listed here is the key buildFruitsAct reads, so the two must be changed
// together.
void registerKind(engine::Engine& engine) {
    ActivityKinds::install(engine).add({.name = std::string(names::Kind),
                                        .build = buildFruitsAct,
                                        .hudParts = {},
                                        .parameters = {"golden"},
                                        .names = names::declare(),
                                        .strategy = autoplay::fruitsAutoplay});
}

}  // namespace starmane::content::fruits
