/*
 * Builds the barn and, inside it, the water tub, the food machine and the unicorn to be cared for.
 * buildBarn makes the shell; buildStableCare sets up the stations, cameras and unicorn, and leaves
 * handles to them in the StableBoostManager it creates, which is how game code reaches them. Both
 * use one frame: floor at height 0, open front at z = -3, back wall towards positive z. The
 * navigable flag decides whether solid parts get colliders and navmesh sources. Clips find the
 * parts they move by object name, so renaming a part can stop its animation.
 */
#include "content/stable/StableCare.h"

#include "content/activities/ActivityPlacement.h"
#include "content/customization/DressedUnicorn.h"
#include "content/unicorn/UnicornMoves.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/models/Pieces.h"
#include "engine/render/models/Unicorn.h"
#include "game/stable/StableBoostManager.h"
#include "game/stable/StableCareNames.h"
#include "game/stable/Stable_UnicornController.h"
#include "game/stable/WaterAndFoodEffect.h"
#include "game/stable/foodmachinemanager.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace starmane::content {
namespace {

namespace render = engine::render;
namespace names = stable_names;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;
using render::MeshKind;

const Color kTimber = render::rgb(150, 92, 52);
const Color kTimberDark = render::rgb(110, 64, 36);
const Color kBeam = render::rgb(84, 50, 30);
const Color kStraw = render::rgb(214, 176, 104);
const Color kHay = render::rgb(236, 200, 96);
const Color kRoof = render::rgb(170, 60, 52);
const Color kSky = render::rgb(150, 210, 255);
const Color kLantern = render::rgb(255, 214, 120);

constexpr float kFront = -3.f;
constexpr float kWallHeight = 5.f;
// Where the unicorn stands to drink, before its tub.
constexpr float kDrinkFromFront = 1.6f;
// In the barn's middle, between the water tub and the food machine, facing the open front.
constexpr Vec3 kUnicornWaits{-0.5f, 0.f, 4.5f};
// Height of the roof's peak. It has to stay above kWallHeight, since the difference is the rise of
// the roof's slope.
constexpr float kRidge = 7.f;

SceneObject& piece(SceneObject& parent, std::string name, MeshKind kind, const Vec3& at,
                   const Vec3& size, const Color& color, const Vec3& turn = Vec3(0.f)) {
    return render::addPiece(parent, std::move(name), kind, {at, turn, size},
                            render::Material::solid(color));
}

SceneObject& glow(SceneObject& parent, std::string name, MeshKind kind, const Vec3& at,
                  const Vec3& size, const Color& color, float strength) {
    return render::addPiece(parent, std::move(name), kind, {at, {}, size},
                            render::Material::glowing(color, strength));
}

// A solid part of the barn: agents walk on it or around it.
void navigation(SceneObject& object, bool walkable) {
    object.addComponent<engine::BoxCollider>();
    object.addComponent<engine::NavMeshSource>().walkable = walkable;
}

// A wall of upright planks in two shades from `from` to `to` (on the floor).
void plankWall(SceneObject& barn, const std::string& name, const Vec3& from, const Vec3& to,
               bool navigable) {
    SceneObject& wall = render::addGroup(barn, name, Vec3(0.f));
    const Vec3 along = to - from;
    const float length = glm::length(along);
    // The count is rounded and the length is then shared out evenly, so the planks fill the wall
    // exactly: a length of 9 gives 11.25, so 11 planks of about 0.82. A wall shorter than 0.4
    // rounds to no planks, and the loop that divides by the count does not run.
    const int planks = static_cast<int>(std::round(length / 0.8f));
    // The planks are not turned, only sized for one axis or the other, so a wall has to run along
    // x or along z.
    const bool acrossX = std::abs(along.x) > std::abs(along.z);
    for (int i = 0; i < planks; ++i) {
        const Vec3 at =
            from + along * ((static_cast<float>(i) + 0.5f) / static_cast<float>(planks));
        const Vec3 size = acrossX ? Vec3(length / planks, kWallHeight, 0.3f)
                                  : Vec3(0.3f, kWallHeight, length / planks);
        SceneObject& plank =
            piece(wall, name + std::to_string(i), MeshKind::Box,
                  at + Vec3(0.f, kWallHeight / 2.f, 0.f), size, i % 2 == 0 ? kTimber : kTimberDark);
        if (navigable) navigation(plank, false);
    }
}

// A window onto the sky with a cross of bars.
void window(SceneObject& barn, const std::string& name, const Vec3& at, bool acrossX) {
    // No hole is cut: the pane is a box 0.34 thick set into planks 0.3 thick. buildBarn shifts it
    // 0.05 inwards, so it stands 0.07 out from the planks inside and ends 0.03 short of their
    // outer face.
    const Vec3 pane = acrossX ? Vec3(2.2f, 1.3f, 0.34f) : Vec3(0.34f, 1.3f, 2.2f);
    glow(barn, name, MeshKind::Box, at, pane, kSky, 0.9f);
    const Vec3 across = acrossX ? Vec3(2.3f, 0.12f, 0.4f) : Vec3(0.4f, 0.12f, 2.3f);
    piece(barn, name + "Bar", MeshKind::Box, at, across, kBeam);
    piece(barn, name + "Post", MeshKind::Box, at,
          Vec3(0.4f, 1.4f, 0.4f) * (acrossX ? Vec3(0.3f, 1.f, 1.f) : Vec3(1.f, 1.f, 0.3f)), kBeam);
}

// The given point is the centre of the glowing globe, not the place it hangs from: the rod spans
// 0.15 to 0.75 above it.
void lantern(SceneObject& barn, const std::string& name, const Vec3& at) {
    piece(barn, name + "Rod", MeshKind::Cylinder, at + Vec3(0.f, 0.45f, 0.f), {0.05f, 0.6f, 0.05f},
          kBeam);
    piece(barn, name + "Cap", MeshKind::Cone, at + Vec3(0.f, 0.22f, 0.f), {0.36f, 0.2f, 0.36f},
          kBeam);
    glow(barn, name, MeshKind::Sphere, at, Vec3(0.3f), kLantern, 2.2f);
}

void roof(SceneObject& barn, const BarnSize& size) {
    // Half the roof's span, with eaves 0.6 beyond the wall. A half width of 5.4 gives a run of 6,
    // and with the rise of 2 a panel length of about 6.32 and a tilt of about 18.4 degrees.
    const float run = size.halfWidth + 0.6f;
    const float rise = kRidge - kWallHeight;
    const float slope = std::sqrt(run * run + rise * rise);
    const float tilt = glm::degrees(std::atan2(rise, run));
    const float depth = size.back - kFront + 1.f;
    const float middle = (size.back + kFront) / 2.f;
    for (const float side : {-1.f, 1.f}) {
        // Each panel is centred halfway between eave and ridge. The turn about z has opposite
        // signs on the two sides, so both inner edges rise to meet in the middle.
        SceneObject& panel = piece(barn, side < 0.f ? "RoofLeft" : "RoofRight", MeshKind::Box,
                                   {side * run / 2.f, kWallHeight + rise / 2.f + 0.1f, middle},
                                   {slope, 0.25f, depth}, kRoof, {0.f, 0.f, -side * tilt});
        // The roof would leave the whole barn in its shadow.
        panel.getComponent<render::MeshRenderer>()->setCastShadows(false);
    }
    // The back gable, in planks stepping up to the ridge.
    constexpr int steps = 5;
    for (int i = 0; i < steps; ++i) {
        // Each plank takes the roof's width at the plank's own middle height. With a run of 6, the
        // shares 0.1, 0.3, 0.5, 0.7 and 0.9 give widths of 10.8, 8.4, 6, 3.6 and 1.2, each 0.4
        // high.
        const float share = (static_cast<float>(i) + 0.5f) / steps;
        piece(barn, "Gable" + std::to_string(i), MeshKind::Box,
              {0.f, kWallHeight + rise * share, size.back},
              {2.f * run * (1.f - share), rise / steps, 0.3f}, i % 2 == 0 ? kTimberDark : kTimber);
    }
    // Beams under the roof, and posts at the open front.
    for (const float z : {kFront, 1.5f, 5.f}) {
        SceneObject& beam =
            piece(barn, "Beam" + std::to_string(static_cast<int>(z)), MeshKind::Box,
                  {0.f, kWallHeight - 0.2f, z}, {2.f * size.halfWidth, 0.3f, 0.3f}, kBeam);
        // Under the roof they lie in its shade: a sun's shadow of them would be a dark band
        // across the floor.
        beam.getComponent<render::MeshRenderer>()->setCastShadows(false);
    }
    for (const float side : {-1.f, 1.f}) {
        piece(barn, side < 0.f ? "FrontPostLeft" : "FrontPostRight", MeshKind::Box,
              {side * size.halfWidth, kWallHeight / 2.f, kFront}, {0.45f, kWallHeight, 0.45f},
              kBeam);
    }
}

void hay(SceneObject& barn, const BarnSize& size) {
    const float left = -size.halfWidth;
    const float right = size.halfWidth;
    // Positions are measured from the walls and the back, so most of the hay moves with the barn's
    // size. The third bale lies on the first two: its centre is one bale height, 0.8, above
    // theirs, and it bridges the gap between them. The hay does not go through navigation, so it
    // is not marked as an obstacle.
    const Vec3 bales[] = {{left + 1.3f, 0.4f, size.back - 1.1f},
                          {left + 2.8f, 0.4f, size.back - 1.f},
                          {left + 1.8f, 1.2f, size.back - 1.1f},
                          {right - 1.2f, 0.4f, 1.6f},
                          {right - 1.2f, 0.4f, 0.2f}};
    int i = 0;
    for (const Vec3& at : bales) {
        const std::string name = "HayBale" + std::to_string(i++);
        piece(barn, name, MeshKind::Box, at, {1.4f, 0.8f, 0.9f}, kHay);
        // 0.02 larger than the bale in height and depth, so its faces lie just outside the hay and
        // do not flicker against it.
        piece(barn, name + "Band", MeshKind::Box, at, {0.12f, 0.82f, 0.92f}, kTimberDark);
    }
    piece(barn, "HayPile", MeshKind::Sphere, {right - 0.9f, 0.1f, size.back - 1.5f},
          {1.6f, 0.7f, 1.6f}, kHay);
    piece(barn, "HayLoose", MeshKind::Sphere, {-2.f, 0.02f, -1.f}, {1.6f, 0.12f, 1.f}, kHay);
}

// --- The care -------------------------------------------------------------------------------

const Color kTub = render::rgb(120, 140, 160);
const Color kWater = render::rgb(70, 160, 240);
const Color kPump = render::rgb(60, 120, 90);
const Color kMachine = render::rgb(220, 80, 110);
const Color kHopper = render::rgb(255, 200, 70);
const Color kFood = render::rgb(240, 140, 50);

// The length of one fill at both stations. The pump's clip of 0.6 seconds fits into it four times.
constexpr float kFillSeconds = 2.4f;

// A tub's graph: at rest until "Play", then one pass of its fill state, whose clip `moves`
// a part and whose behaviour raises the level.
template <class Behaviour>
std::shared_ptr<engine::AnimatorController> tubMoves(std::shared_ptr<engine::AnimationClip> moves) {
    auto graph = std::make_shared<engine::AnimatorController>();
    graph->addParameter(std::string(names::Play.name), engine::ParameterType::Bool);
    graph->addState(std::string(names::TubIdle.name))
        .transition({std::string(names::TubFill.name),
                     {{std::string(names::Play.name), engine::ConditionMode::If, 0.f}},
                     false,
                     1.f,
                     0.05f});
    auto& fill = graph->addState(std::string(names::TubFill.name), std::move(moves));
    fill.length = kFillSeconds;
    fill.loop = false;
    // The way back needs both the end of the pass and Play cleared. While Play stays set, the
    // state holds at its end; without that condition the graph would go to idle and start filling
    // again at once.
    fill.transition({std::string(names::TubIdle.name),
                     {{std::string(names::Play.name), engine::ConditionMode::IfNot, 0.f}},
                     true,
                     1.f,
                     0.05f})
        .behaviour<Behaviour>();
    return graph;
}

// A box open at the top: a bottom and four sides.
void openBox(SceneObject& parent, const std::string& name, const Vec3& at, const Vec3& size,
             const Color& color) {
    constexpr float wall = 0.1f;
    SceneObject& box = render::addGroup(parent, name, at);
    piece(box, "Bottom", MeshKind::Box, {0.f, wall / 2.f, 0.f}, {size.x, wall, size.z}, color);
    // Each turn makes one side across x and one across z. Shifting by half of size minus wall
    // keeps the outer faces within the given size: for a width of 2.2 the side walls are centred
    // at 1.05 and end at 1.1.
    for (const float side : {-1.f, 1.f}) {
        piece(box, side < 0.f ? "Left" : "Right", MeshKind::Box,
              {side * (size.x - wall) / 2.f, size.y / 2.f, 0.f}, {wall, size.y, size.z}, color);
        piece(box, side < 0.f ? "Front" : "Back", MeshKind::Box,
              {0.f, size.y / 2.f, side * (size.z - wall) / 2.f}, {size.x, size.y, wall}, color);
    }
}

// In front means towards negative z in the tub's own space, which is towards the barn's open front
// because the stations are not turned. For the water tub at z = 6 this gives 6 - 1.6 = 4.4.
SceneObject& carePlace(SceneObject& tub, const std::string& name, float inFront) {
    SceneObject& place = render::addGroup(tub, name, {0.f, 0.f, -inFront});
    return place;
}

// A camera spot `from` a tub (in the care's space), looking at the tub a little above its foot,
// or at `looksAt` (in the care's space).
SceneObject& cameraSpot(SceneObject& parent, const std::string& name, const SceneObject& tub,
                        const Vec3& from, std::optional<Vec3> looksAt = std::nullopt) {
    // Two spaces meet here. The spot is placed in the parent's space, so the tub has to be a child
    // of that same parent. lookAt takes a world point, which is why looksAt goes through
    // transformPoint and the tub's position is read in world space.
    SceneObject& spot = render::addGroup(parent, name, tub.transform().localPosition() + from);
    const Vec3 target = looksAt ? parent.transform().transformPoint(*looksAt)
                                : tub.transform().position() + Vec3(0.f, 0.6f, 0.f);
    spot.transform().lookAt(target);
    return spot;
}

SceneObject& buildWaterTub(SceneObject& parent, const Vec3& at, bool navigable,
                           StableBoostManager& care) {
    SceneObject& tub = render::addGroup(parent, std::string(names::WaterTub), at);
    openBox(tub, "Tub", Vec3(0.f), {2.2f, 0.7f, 1.2f}, kTub);
    SceneObject& water = render::addPiece(tub, "Water", MeshKind::Box,
                                          {{0.f, 0.28f, 0.f}, {}, {1.98f, 0.06f, 0.98f}},
                                          render::Material::glowing(kWater, 0.3f));
    SceneObject& pump = render::addGroup(tub, "Pump", {1.35f, 0.f, 0.25f});
    piece(pump, "Post", MeshKind::Cylinder, {0.f, 0.9f, 0.f}, {0.25f, 1.8f, 0.25f}, kPump);
    piece(pump, "Spout", MeshKind::Box, {-0.35f, 1.5f, 0.f}, {0.6f, 0.14f, 0.14f}, kPump);
    // The group's origin is the pivot. The bar is set off by half its length, so it swings about
    // its end when the clip turns the group.
    SceneObject& handle = render::addGroup(pump, "Handle", {0.f, 1.75f, 0.f});
    piece(handle, "Bar", MeshKind::Box, {0.35f, 0.f, 0.f}, {0.7f, 0.08f, 0.08f}, kBeam);
    tub.addComponent<engine::Animator>().controller = waterTubMoves();
    if (navigable) {
        auto& block = tub.addComponent<engine::BoxCollider>();
        block.size = {2.4f, 0.7f, 1.3f};
        block.center = {0.f, 0.35f, 0.f};
        tub.addComponent<engine::NavMeshSource>().walkable = false;
    }
    // These are the tub, the water surface and the place to stand. The manager's WaterTub is
    // something else: the camera spot that buildStableCare sets.
    care.WaterTubObj = tub.handle();
    care.Water = water.handle();
    care.WaterPlace = carePlace(tub, "DrinkPlace", kDrinkFromFront).handle();
    return tub;
}

SceneObject& buildFoodMachine(SceneObject& parent, const Vec3& at, bool navigable,
                              StableBoostManager& care) {
    SceneObject& machine = render::addGroup(parent, std::string(names::FoodMachine), at);
    piece(machine, "Body", MeshKind::Box, {0.f, 0.8f, 0.3f}, {1.3f, 1.6f, 0.9f}, kMachine);
    SceneObject& hopper = render::addGroup(machine, "Hopper", {0.f, 1.6f, 0.3f});
    piece(hopper, "Bin", MeshKind::Box, {0.f, 0.35f, 0.f}, {1.6f, 0.7f, 1.1f}, kHopper);
    for (int i = 0; i < 3; ++i) {
        piece(hopper, "Fruit" + std::to_string(i), MeshKind::Sphere,
              {(static_cast<float>(i) - 1.f) * 0.45f, 0.75f, 0.f}, Vec3(0.35f),
              i == 1 ? render::rgb(120, 200, 80) : render::rgb(240, 70, 60));
    }
    piece(machine, "Chute", MeshKind::Box, {0.f, 0.75f, -0.3f}, {0.4f, 0.2f, 0.5f}, kBeam);
    openBox(machine, "Trough", {0.f, 0.f, -0.75f}, {1.3f, 0.4f, 0.6f}, kTimber);
    SceneObject& food = piece(machine, "Food", MeshKind::Sphere, {0.f, 0.22f, -0.75f},
                              {1.05f, 0.25f, 0.45f}, kFood);
    auto shaking = std::make_shared<engine::AnimationClip>("Shaking", 0.25f, true);
    shaking->swing("Hopper", engine::AnimatedProperty::Rotation, {0.f, 0.f, 3.f}, {0.f, 0.f, -3.f});
    auto graph = tubMoves<FoodEffectBehaviour>(shaking);
    graph->findState(names::TubFill.name)
        ->event(0.1f, std::string(names::PlayParticales))
        .event(0.55f, std::string(names::PlayParticales));
    machine.addComponent<engine::Animator>().controller = graph;
    auto& particles = machine.addComponent<foodmachinemanager>();
    // The name uses the list's size before the push, giving Crumbs0 and then Crumbs1. Each system
    // stays quiet until it is played and runs for 0.6 seconds without looping, so one play gives
    // one burst.
    for (const Color& colour : {kFood, render::rgb(120, 200, 80)}) {
        engine::ParticleSystem& burst = sparkles(
            machine, "Crumbs" + std::to_string(particles.PS.size()), {0.f, 0.8f, -0.6f}, colour);
        burst.playOnAwake = false;
        burst.looping = false;
        burst.duration = 0.6f;
        burst.startSpeed = {1.5f, 2.5f};
        burst.gravityModifier = 0.6f;
        burst.startSize = {0.08f, 0.14f};
        particles.PS.push_back(engine::handleTo(burst));
    }
    if (navigable) {
        auto& block = machine.addComponent<engine::BoxCollider>();
        block.size = {1.6f, 2.3f, 1.7f};
        block.center = {0.f, 1.15f, -0.1f};
        machine.addComponent<engine::NavMeshSource>().walkable = false;
    }
    care.FoodTubObj = machine.handle();
    care.Food = food.handle();
    // Farther out than the drinking place, because the trough reaches 0.75 + 0.3 = 1.05 in front
    // of the machine's origin.
    care.FoodPlace = carePlace(machine, "EatPlace", 2.1f).handle();
    return machine;
}

// The agent walks the navmesh on the object above the model; the model stands on the barn's
// floor, which in a story level may lie a little above the ground the agent walks.
void buildStableUnicorn(SceneObject& parent, StableBoostManager& care) {
    // A yaw of 180 would face straight out of the front; the 10 degrees more turn the unicorn
    // slightly towards the water tub's side.
    SceneObject& walker =
        render::addGroup(parent, "StableUnicorn", kUnicornWaits, {0.f, 190.f, 0.f});
    auto& agent = walker.addComponent<engine::NavMeshAgent>();
    agent.speed = 3.f;
    agent.angularSpeed = 360.f;
    SceneObject& unicorn = customization::buildPlayerUnicornModel(parent.scene(), &walker);
    unicorn.addComponent<engine::Animator>().controller = stableUnicornMoves("");
    auto& controller = unicorn.addComponent<Stable_UnicornController>();
    controller.Agent = engine::handleTo(agent);
    // Read once, in world space, so the parent has to be at its final height by now.
    controller.floorHeight = parent.transform().position().y;
    controller.audioSource = engine::handleTo(unicorn.addComponent<engine::AudioSource>());
    controller.DrinkingSound = std::string(names::DrinkingClip);
    controller.EatingSound = std::string(names::EatingClip);
    const auto* model = unicorn.getComponent<render::UnicornModel>();
    // A model without wings leaves the controller's Wings unset. The wings get an Animator of
    // their own, so they can flap whatever state the body is in.
    if (SceneObject* wings = model ? model->part(render::UnicornPart::Wings) : nullptr) {
        auto& flapping = wings->addComponent<engine::Animator>();
        flapping.controller = wingFlaps();
        controller.Wings = engine::handleTo(flapping);
    }
    // Behind and above the unicorn, looking down at it as it goes.
    SceneObject& target = render::addGroup(unicorn, "CameraTarget", {0.f, 3.2f, -5.5f});
    target.transform().setLocalEulerAngles({22.f, 0.f, 0.f});
    // Player refers to this camera target, not to the unicorn itself. As a child of the model it
    // moves and turns along with it.
    care.Player = target.handle();
}

}  // namespace

// Of all the parts, only the floor and the three walls go through navigation: the floor as
// walkable, the walls as obstacles. The front has no wall.
void buildBarn(SceneObject& parent, const BarnSize& size, bool navigable) {
    SceneObject& barn = render::addGroup(parent, "Barn", Vec3(0.f));
    const float w = size.halfWidth;
    const float back = size.back;
    // Deep enough to stand on uneven ground without a gap under its edge; in a scene of its
    // own it reaches out under the open front too.
    const float margin = navigable ? 4.f : 1.f;
    // The floor's top lies at -0.35 + 0.35 = 0, the height everything else is placed from. The
    // margin is split between opposite sides: with back at 9 and a margin of 4, the depth is 16,
    // from z = -5 to z = 11.
    SceneObject& floor = piece(barn, "Floor", MeshKind::Box, {0.f, -0.35f, (back + kFront) / 2.f},
                               {2.f * w + margin, 0.7f, back - kFront + margin}, kStraw);
    if (navigable) navigation(floor, true);
    plankWall(barn, "BackWall", {-w, 0.f, back}, {w, 0.f, back}, navigable);
    plankWall(barn, "LeftWall", {-w, 0.f, kFront}, {-w, 0.f, back}, navigable);
    plankWall(barn, "RightWall", {w, 0.f, kFront}, {w, 0.f, back}, navigable);
    window(barn, "BackWindow", {0.f, 3.3f, back - 0.05f}, true);
    window(barn, "LeftWindow", {-w + 0.05f, 2.8f, 3.f}, false);
    window(barn, "RightWindow", {w - 0.05f, 2.8f, 4.f}, false);
    roof(barn, size);
    hay(barn, size);
    lantern(barn, "LanternLeft", {-w + 0.5f, 3.6f, 1.5f});
    lantern(barn, "LanternRight", {w - 0.5f, 3.6f, 1.5f});
    lantern(barn, "LanternBack", {-2.5f, 4.2f, back - 3.5f});
}

std::shared_ptr<const engine::AnimatorController> waterTubMoves() {
    auto pumping = std::make_shared<engine::AnimationClip>("Pumping", 0.6f, true);
    // The path has to match the names given in buildWaterTub: Pump, and below it Handle.
    pumping->swing("Pump/Handle", engine::AnimatedProperty::Rotation, {0.f, 0.f, 25.f},
                   {0.f, 0.f, -25.f});
    return tubMoves<WaterAndFoodEffect>(pumping);
}

// The stations stand at fixed spots that do not follow BarnSize, so the barn has to be wide enough
// for them: the tub's left side reaches x = -4 - 1.1 = -5.1. Tub and machine are built before the
// camera spots, which read their positions.
StableBoostManager& buildStableCare(SceneObject& parent, SceneObject& managerParent,
                                    SceneObject& camera, bool navigable) {
    SceneObject& holder = render::addGroup(parent, "Care", Vec3(0.f));
    auto& care = render::addGroup(managerParent, "StableBoostManager", Vec3(0.f))
                     .addComponent<StableBoostManager>();
    care.Camera = camera.handle();
    const Vec3 tubAt{-4.f, 0.f, 6.f};
    const Vec3 machineAt{4.f, 0.f, 6.3f};
    const SceneObject& tub = buildWaterTub(holder, tubAt, navigable, care);
    const SceneObject& machine = buildFoodMachine(holder, machineAt, navigable, care);
    // The first view: the tub, and beside it the unicorn waiting to be cared for.
    const Vec3 between = (tubAt + kUnicornWaits) * 0.5f + Vec3(0.f, 1.5f, 0.f);
    // The camera stands at (-4, 0, 6) + (3, 3.4, -7.8) = (-1, 3.4, -1.8), just inside the open
    // front, and looks at (-2.25, 1.5, 5.25), a point above the middle between tub and unicorn.
    care.WaterTub = cameraSpot(holder, "WaterTubCamera", tub, {3.f, 3.4f, -7.8f}, between).handle();
    // The machine, and at the left the unicorn still at its water.
    const Vec3 drinking = tubAt + Vec3(0.f, 0.f, -kDrinkFromFront);
    // The view aims 0.65 of the way from the drinking place to the machine: x = -4 + 0.65 * 8 =
    // 1.2 and z = 4.4 + 0.65 * 1.9 = 5.64. A larger share would centre the machine more and push
    // the unicorn towards the edge of the picture.
    const Vec3 nearTheMachine = glm::mix(drinking, machineAt, 0.65f) + Vec3(0.f, 1.5f, 0.f);
    care.FoodTub =
        cameraSpot(holder, "FoodTubCamera", machine, {-2.5f, 3.4f, -8.f}, nearTheMachine).handle();
    buildStableUnicorn(holder, care);
    return care;
}

}  // namespace starmane::content
