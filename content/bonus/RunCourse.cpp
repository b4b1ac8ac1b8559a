/*
 * Turns a course description into a playable track under one root object. The data gives distances
 * as positive metres from the start, while the track runs towards negative z, so positions pass
 * through one conversion. Solid boxes carry or stop the runner, and trigger boxes with a tag or
 * script mark what it can pass through. The manager component is made first, because later steps
 * hand it their handles. The end of the track is either a chest or a flight field, chosen by the
 * number of landing spots.
 */
#include "content/bonus/RunCourse.h"

#include "content/activities/collect/CollectDressing.h"
#include "content/bonus/RunTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/render/models/Scenery.h"
#include "game/bonus/LevelInitializer.h"
#include "game/bonus/RunBonusLevelManager.h"
#include "game/level/SpwanPointManager.h"
#include "game/stable/RestartSideActivityManager.h"

#include <array>
#include <cmath>
#include <string>

namespace starmane::content::bonus {
namespace {

namespace render = engine::render;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;
using render::MeshKind;
using render::rgb;

// Ground boxes are centred half their depth below zero, so their tops stay at y = 0 and these
// depths only move the underside.
constexpr float kGroundDepth = 1.f;
constexpr float kBridgeDepth = 0.3f;
// The bridge's underside is at -0.3, which leaves 0.6 of air above the water.
constexpr float kWaterTop = -0.9f;
// Well below the water and the far isles, so the restart volume is met only after a long fall.
constexpr float kRestartDepth = -14.f;
constexpr float kChestBeyond = 10.f;  // the chest stands this far past the finish line
constexpr float kFieldStart = 26.f;   // the flight's first landing spot, past the finish
constexpr float kSpotApart = 9.f;

const Color kPlanks = rgb(176, 124, 72);
const Color kHurdle = rgb(236, 84, 74);
const Color kStripe = rgb(255, 250, 240);
const Color kGem = rgb(90, 210, 255);
const Color kSign = rgb(255, 255, 255);

// Converts a distance along the track to z: 10 metres in is z = -10. Use it for positions only;
// lengths and sizes stay positive.
float along(float metres) {
    return -metres;
}

// The stretch under distance `at`, or the last one before it.
const Course::Stretch& stretchAt(const Course& course, float at) {
    // The course must have at least one stretch, as front() on an empty list is undefined. The
    // loop keeps the last match in list order, so stretches must be sorted by their start. With
    // starts at 0 and 40, a distance of 45 gives the second, and so does exactly 40. In a gap the
    // earlier stretch is returned.
    const Course::Stretch* found = &course.ground.front();
    for (const Course::Stretch& s : course.ground) {
        if (s.from <= at) found = &s;
    }
    return *found;
}

// Makes an empty child at a position local to the parent, ready for colliders, scripts or pieces.
SceneObject& place(SceneObject& parent, const std::string& name, const Vec3& at) {
    SceneObject& made = parent.scene().createObject(name, &parent);
    made.transform().setLocalPosition(at);
    return made;
}

// Adds a box collider in the object's own space. A trigger reports the runner and lets it through,
// while a solid box stops it.
engine::BoxCollider& volume(SceneObject& object, const Vec3& size, const Vec3& centre,
                            bool trigger) {
    auto& box = object.addComponent<engine::BoxCollider>();
    box.size = size;
    box.center = centre;
    box.setTrigger(trigger);
    return box;
}

// --- signs: glyphs drawn in bars, readable from the runner's side -----------------------------

using Bar = std::array<float, 5>;  // x, y, width, height, roll degrees (a glyph 0.6 × 1)
// The seven strokes of a digit display: A top, B upper right, C lower right, D bottom, E lower
// left, F upper left and G across the middle.
constexpr Bar kA{0.f, 0.5f, 0.5f, 0.1f, 0.f}, kB{0.28f, 0.25f, 0.1f, 0.45f, 0.f},
    kC{0.28f, -0.25f, 0.1f, 0.45f, 0.f}, kD{0.f, -0.5f, 0.5f, 0.1f, 0.f},
    kE{-0.28f, -0.25f, 0.1f, 0.45f, 0.f}, kF{-0.28f, 0.25f, 0.1f, 0.45f, 0.f},
    kG{0.f, 0.f, 0.5f, 0.1f, 0.f};

// Gives the strokes of one character. An unknown character has none, but it still takes up its
// width in a sign and so leaves a blank.
std::vector<Bar> glyph(char c) {
    switch (c) {
        case '0':
            return {kA, kB, kC, kD, kE, kF};
        case '1':
            return {kB, kC};
        case '2':
            return {kA, kB, kG, kE, kD};
        case '3':
            return {kA, kB, kG, kC, kD};
        case '4':
            return {kF, kG, kB, kC};
        case '5':
            return {kA, kF, kG, kC, kD};
        case '6':
            return {kA, kF, kG, kE, kC, kD};
        case '7':
            return {kA, kB, kC};
        case '8':
            return {kA, kB, kC, kD, kE, kF, kG};
        case '9':
            return {kA, kB, kF, kG, kC, kD};
        case '+':
            return {kG, {0.f, 0.f, 0.1f, 0.5f, 0.f}};
        case '-':
            return {kG};
        case 'x':
            return {{0.f, 0.f, 0.1f, 0.7f, 45.f}, {0.f, 0.f, 0.1f, 0.7f, -45.f}};
        case '/':
            // Drawn as a division sign, a bar with a dot above and below, rather than as a slash.
            return {kG, {0.f, 0.28f, 0.12f, 0.12f, 0.f}, {0.f, -0.28f, 0.12f, 0.12f, 0.f}};
        default:
            return {};
    }
}

// `text` in bars `height` tall, centred on `at`, facing a runner coming down the track.
void addSign(SceneObject& parent, const std::string& text, const Vec3& at, float height,
             const Color& color) {
    // Turned to face +z, where the runner comes from.
    SceneObject& sign = render::addGroup(parent, "Sign", at, {0.f, 180.f, 0.f});
    const render::Material ink = render::Material::glowing(color, 0.8f);
    const float advance = 0.8f * height;
    // Centres the row on the sign's own origin. For x12 at height 0.8 the advance is 0.64, so the
    // characters stand at -0.64, 0 and 0.64.
    const float first = -0.5f * advance * static_cast<float>(text.size() - 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const float x = first + advance * static_cast<float>(i);
        for (const Bar& bar : glyph(text[i])) {
            // Glyph numbers are for a height of one, so positions and sizes are multiplied by the
            // height. The roll is an angle and the 0.12 thickness is fixed, so neither is scaled.
            render::addPiece(sign, "Bar", MeshKind::Box,
                             {{x + bar[0] * height, bar[1] * height, 0.f},
                              {0.f, 0.f, bar[4]},
                              {bar[2] * height, bar[3] * height, 0.12f}},
                             ink);
        }
    }
}

// Builds the label above a gate, so multiply with 3 gives x3. Whatever is not plus, minus or
// multiply falls through to the division sign, so a new operation needs its own case here.
std::string gateText(maths op, int number) {
    const char* sign = op == maths::plus       ? "+"
                       : op == maths::minus    ? "-"
                       : op == maths::multiply ? "x"
                                               : "/";
    return sign + std::to_string(number);
}

// --- the pieces of a track --------------------------------------------------------------------

void buildStretch(SceneObject& track, const Course::Stretch& s, const Course& course, int i) {
    // A stretch from 10 to 30 becomes a box 20 long centred at z = -20.
    const float length = s.to - s.from;
    const float middle = along((s.from + s.to) * 0.5f);
    const float depth = s.bridge ? kBridgeDepth : kGroundDepth;
    SceneObject& ground =
        render::addPiece(track, (s.bridge ? "Bridge" : "Ground") + std::to_string(i), MeshKind::Box,
                         {{s.x, -depth * 0.5f, middle}, {}, {s.width, depth, length}},
                         render::Material::solid(s.bridge ? kPlanks : course.grass));
    ground.addComponent<engine::BoxCollider>();
    // Plain ground is finished here; the planks and the water belong to bridges.
    if (!s.bridge) return;
    SceneObject& planks = render::addGroup(track, "Planks" + std::to_string(i), {s.x, 0.f, 0.f});
    // Seeded from the stretch's index, so neighbouring bridges get different plank shades and a
    // rebuilt track gets the same ones.
    render::Variation vary(static_cast<std::uint32_t>(i) + 7u);
    // Planks are 1 long and start 1.2 apart, which leaves gaps of 0.2. A 6 metre bridge gets five,
    // centred at 0.6, 1.8, 3.0, 4.2 and 5.4. They are for looks; the box above carries the runner.
    for (float z = s.from + 0.6f; z < s.to; z += 1.2f) {
        render::addPiece(planks, "Plank", MeshKind::Box,
                         {{0.f, 0.01f, along(z)}, {}, {s.width + 0.1f, 0.04f, 1.f}},
                         render::Material::solid(vary.shade(kPlanks, 0.12f)));
    }
    // The water under it swallows a runner who slips off.
    SceneObject& pond = place(track, "Water" + std::to_string(i), {s.x, kWaterTop, middle});
    SceneObject& surface = render::buildWater(track.scene(), {40.f, length + 6.f}, &pond);
    // Puts the surface exactly at the pond object, whose height is the water level.
    surface.transform().setLocalPosition({0.f, 0.f, 0.f});
    // In track space the trigger spans y = -4.0 to -1.0, just under the water's surface, so a
    // runner on the bridge does not touch it. Its length is the stretch's own, though the visible
    // water reaches 3 metres further at both ends.
    volume(pond, {40.f, 3.f, length}, {0.f, -1.6f, 0.f}, true);
    auto& drowning = pond.addComponent<DrowningControls>();
    drowning.splash = sparkBurst("Splash", rgb(200, 235, 255));
}

void buildHurdle(SceneObject& track, const Course::Hurdle& h, int i) {
    SceneObject& hurdle = place(track, "Hurdle" + std::to_string(i), {h.x, 0.f, along(h.at)});
    hurdle.setTag("Hurdle");
    // A solid box, so the runner bumps into it. It matches the visible block and is raised by half
    // its height to stand on the ground.
    volume(hurdle, {h.width, 1.2f, 0.5f}, {0.f, 0.6f, 0.f}, false);
    render::addPiece(hurdle, "Block", MeshKind::Box, {{0.f, 0.6f, 0.f}, {}, {h.width, 1.2f, 0.5f}},
                     render::Material::solid(kHurdle));
    // The stripes are 0.02 wider and deeper than the block, so their faces do not flicker against
    // it.
    for (const float y : {0.35f, 0.85f}) {
        render::addPiece(hurdle, "Stripe", MeshKind::Box,
                         {{0.f, y, 0.f}, {}, {h.width + 0.02f, 0.14f, 0.52f}},
                         render::Material::solid(kStripe));
    }
}

void buildGem(SceneObject& track, const Vec3& at, int i) {
    SceneObject& gem = place(track, "Gem" + std::to_string(i), at);
    gem.setTag("Gem");
    auto& reach = gem.addComponent<engine::SphereCollider>();
    // With the centre raised to 1, the gem can be taken from y = 0.3 to 1.7, and the object itself
    // stays at ground level.
    reach.radius = 0.7f;
    reach.center = {0.f, 1.f, 0.f};
    reach.setTrigger(true);
    gemStone(gem, kGem, 1.f);
}

void buildGate(SceneObject& track, const Course::Gate& g, int i) {
    SceneObject& gate = place(track, "Gate" + std::to_string(i), {g.x, 0.f, along(g.at)});
    // Decides the colour of the glass and sign: green for plus and multiply, red for the others.
    // The number plays no part, so multiplying by 1 is green too.
    const bool gains = g.op == maths::plus || g.op == maths::multiply;
    const Color glass = gains ? rgb(90, 220, 130, 120) : rgb(240, 90, 100, 120);
    for (const float side : {-0.5f, 0.5f}) {
        render::addPiece(gate, "Post", MeshKind::Cylinder,
                         {{side * g.width, 1.3f, 0.f}, {}, {0.2f, 2.6f, 0.2f}},
                         render::Material::solid(kStripe));
    }
    render::addPiece(gate, "Glass", MeshKind::Box, {{0.f, 1.3f, 0.f}, {}, {g.width, 2.4f, 0.06f}},
                     render::Material::seeThrough(glass));
    addSign(gate, gateText(g.op, g.number), {0.f, 3.2f, 0.f}, 0.8f,
            gains ? rgb(150, 255, 170) : rgb(255, 150, 150));
    // The sum sits on a child of its own, with a trigger as wide as the gate and as high as its
    // posts. The posts and glass have no collider here, so they do not stop the runner.
    SceneObject& sum = place(gate, "Sum", {});
    volume(sum, {g.width, 2.6f, 0.4f}, {0.f, 1.3f, 0.f}, true);
    auto& script = sum.addComponent<MathematicalGatesScript>();
    script.SelectEquation = g.op;
    script.Number = g.number;
}

// Lays a return point across the track. The caller passes the middle and width of the stretch
// beneath, so the trigger covers the full width and cannot be passed by at the side.
SceneObject& buildCheckpoint(SceneObject& track, float at, float x, float width, int i) {
    // Uses the start line's height, so a runner sent back here stands as high as at the start.
    SceneObject& point =
        place(track, "CheckPoint" + std::to_string(i), {x, kStartLine.y, along(at)});
    volume(point, {width, 3.f, 0.6f}, {0.f, 1.5f, 0.f}, true);
    SceneObject& glow = render::addPiece(point, "Glow", MeshKind::Torus,
                                         {{0.f, 0.05f, 0.f}, {}, {width * 0.8f, 1.f, 1.6f}},
                                         render::Material::glowing(rgb(255, 230, 120), 0.8f));
    point.addComponent<SetSpawningPoint>().partical = glow.handle();
    render::addPiece(point, "Pole", MeshKind::Cylinder,
                     {{0.5f * width, 1.2f, 0.f}, {}, {0.12f, 2.4f, 0.12f}},
                     render::Material::solid(kStripe));
    // The flag is 0.8 wide and its middle is 0.4 in from the pole, so it hangs from the pole
    // towards the track's middle.
    render::addPiece(point, "Flag", MeshKind::Box,
                     {{0.5f * width - 0.4f, 2.1f, 0.f}, {}, {0.8f, 0.5f, 0.05f}},
                     render::Material::solid(rgb(255, 120, 190)));
    return point;
}

void buildCameraSwitch(SceneObject& track, const Course::Camera& c, int i) {
    SceneObject& gate = place(track, "CameraSwitch" + std::to_string(i), {0.f, 0.f, along(c.at)});
    // Far wider than a track and from y = -1 to 7 high, so the runner sets it off from any lane or
    // in a jump.
    volume(gate, {60.f, 8.f, 0.5f}, {0.f, 3.f, 0.f}, true);
    auto& camera = gate.addComponent<CameraController>();
    camera.SelectCam = c.cam;
    camera.SelectOption = c.option;
}

void buildFeather(SceneObject& track, const Course::Feather& f, int i) {
    SceneObject& feather =
        place(track, "FeatherPickup" + std::to_string(i), {f.x, 0.f, along(f.at)});
    auto& reach = feather.addComponent<engine::SphereCollider>();
    reach.radius = 0.8f;
    reach.center = {0.f, 1.1f, 0.f};
    reach.setTrigger(true);
    feather.addComponent<FeatherTaking>();
    // The model is a child so that only it spins, while the pickup volume on the parent stays
    // still.
    SceneObject& model = place(feather, "Model", {0.f, 1.1f, 0.f});
    buildFeatherModel(model);
    spin(model, 2.5f);
}

// Adds a fading particle fountain to an object. It tips the object itself to aim the cone upwards,
// so give it an object that carries nothing else. The system is returned so that a caller can
// adjust it, as the confetti does with its cone.
engine::ParticleSystem& spray(SceneObject& at, const Color& color, float speed, float size) {
    at.transform().setLocalEulerAngles({-90.f, 0.f, 0.f});
    auto& sparks = at.addComponent<engine::ParticleSystem>();
    sparks.emissionRate = 40.f;
    sparks.coneAngle = 30.f;
    sparks.startLifetime = {1.f, 1.6f};
    // Speed and size vary from a share of the given value up to that value, so a speed of 7 gives
    // 4.9 to 7.
    sparks.startSpeed = {speed * 0.7f, speed};
    sparks.startSize = {size * 0.6f, size};
    sparks.startColor = color;
    sparks.gravityModifier = 0.6f;
    // Alpha ends at zero, so the particles fade out instead of vanishing at once.
    sparks.endColorMultiplier = Color(1.f, 1.f, 1.f, 0.f);
    return sparks;
}

// The chest at the end of the run, its glow, gem fountain and confetti.
void buildChest(SceneObject& track, RunBonusLevelManager& manager, float at, float x) {
    SceneObject& chest = place(track, "ChestBox", {x, 0.f, along(at)});
    render::addPiece(chest, "Body", MeshKind::Box, {{0.f, 0.5f, 0.f}, {}, {1.8f, 1.f, 1.2f}},
                     render::Material::solid(rgb(170, 100, 50)));
    // The cylinder is rolled by 90 degrees to lie across the chest, and its length of 1.8 matches
    // the body's width.
    render::addPiece(chest, "Lid", MeshKind::Cylinder,
                     {{0.f, 1.05f, 0.f}, {0.f, 0.f, 90.f}, {1.f, 1.8f, 1.2f}},
                     render::Material::solid(rgb(190, 116, 60)));
    for (const float side : {-0.7f, 0.7f}) {
        render::addPiece(chest, "Band", MeshKind::Box,
                         {{side, 0.75f, 0.f}, {}, {0.14f, 1.1f, 1.25f}},
                         render::Material::glowing(render::rgb(255, 210, 90), 0.4f));
    }
    SceneObject& light = render::addPiece(chest, "ChestLiteOpening", MeshKind::Sphere,
                                          {{0.f, 1.6f, 0.f}, {}, Vec3(1.6f)},
                                          render::Material::glowing(rgb(255, 236, 150, 160), 1.2f));
    SceneObject& fountain = place(chest, "GemFountain", {0.f, 1.2f, 0.f});
    spray(fountain, kGem, 7.f, 0.3f);
    SceneObject& confetti = place(chest, "DirectionalConfetti", {0.f, 0.5f, 0.5f});
    // Replaces the cone of 30 that spray sets, for a wider burst.
    spray(confetti, rgb(255, 130, 200), 9.f, 0.2f).coneAngle = 50.f;
    manager.ChestBox = chest.handle();
    manager.ChestLiteOpening = light.handle();
    manager.GemFountain = fountain.handle();
    manager.DirectionalConfetti = confetti.handle();
    // The confetti starts switched off, while the light and the fountain are left active here. The
    // manager holds handles to them all.
    confetti.setActive(false);
}

// The hurdle level's launch pad and the field of landing spots, each resting spot marked with
// the multiplier that ends there (a multiplier k lands on spot k − 1 and rolls on to k + 1).
void buildFlightField(SceneObject& track, RunBonusLevelManager& manager, const Course& course,
                      float x) {
    SceneObject& pad = place(track, "LaunchPad", {x, 0.f, along(course.ending + 8.f)});
    render::addPiece(pad, "Ramp", MeshKind::Box,
                     {{0.f, 0.3f, 0.f}, {-15.f, 0.f, 0.f}, {4.f, 0.3f, 3.f}},
                     render::Material::glowing(rgb(120, 200, 255), 0.4f));
    // On a course with a flight the manager's ChestBox names the launch pad. The light, fountain
    // and confetti handles are not set on this path, so code using them must allow for that.
    manager.ChestBox = pad.handle();
    const float first = course.ending + kFieldStart;
    const float last = first + kSpotApart * static_cast<float>(course.landingSpots);
    // The field runs from 3 metres past the finish to 7 past last. With an ending of 100 and 10
    // spots, first is 126 and last is 216, so the field spans 103 to 223 and also lies under the
    // pad at 108.
    SceneObject& field =
        render::addPiece(track, "FlightField", MeshKind::Box,
                         {{x, -kGroundDepth * 0.5f, along((first + last) * 0.5f - 8.f)},
                          {},
                          {24.f, kGroundDepth, last - first + 30.f}},
                         render::Material::solid(course.grass));
    field.addComponent<engine::BoxCollider>();
    auto& flying = track.addComponent<FlyingManager>();
    const std::array<Color, 3> pads{rgb(255, 200, 90), rgb(255, 140, 200), rgb(140, 200, 255)};
    for (int j = 0; j < course.landingSpots; ++j) {
        const float at = first + kSpotApart * static_cast<float>(j);
        SceneObject& spot = place(track, "LandingSpot" + std::to_string(j), {x, 0.f, along(at)});
        render::addPiece(spot, "Pad", MeshKind::Cylinder,
                         {{0.f, 0.03f, 0.f}, {}, {5.f, 0.06f, 5.f}},
                         render::Material::solid(pads[static_cast<std::size_t>(j) % pads.size()]));
        // Spot j is where multiplier j - 1 comes to rest, so spot 4 shows x3. Spots 0 and 1 get no
        // sign, as their numbers would fall below 1.
        if (j >= 2) addSign(spot, "x" + std::to_string(j - 1), {0.f, 2.f, 0.f}, 1.2f, kSign);
        // Added in order, so a spot's index in positions is its number along the field.
        flying.positions.push_back(spot.handle());
    }
}

// Far islands with trees on either side, for a world around the track; nothing to land on.
void buildScenery(SceneObject& track, const Course& course, float length) {
    // The seed comes from the name's length, so a course looks the same each time, and two names
    // of equal length draw the same sequence. Adding or reordering vary calls below changes the
    // scenery that follows.
    render::Variation vary(static_cast<std::uint32_t>(course.name.size() * 31u));
    // One pair of isles for each full 14 metres: a length of 120 gives 8 pairs, from about 8 to
    // 106 metres.
    for (int i = 0; length > 0.f && i < static_cast<int>(length / 14.f); ++i) {
        for (const float side : {-1.f, 1.f}) {
            const float z = along(8.f + 14.f * static_cast<float>(i) + vary.range(-3.f, 3.f));
            const float x = side * vary.range(24.f, 34.f);
            SceneObject& isle = render::addPiece(track, "Isle", MeshKind::Cylinder,
                                                 {{x, -7.f, z}, {}, {10.f, 2.f, 10.f}},
                                                 render::Material::solid(course.grass));
            SceneObject& tree = render::buildTree(track.scene(), render::TreeKind::Round,
                                                  static_cast<std::uint32_t>(i * 2 + (side > 0)),
                                                  vary.range(4.f, 7.f), &track);
            // The isle is 2 high, so one unit above its middle is its top. Both objects share the
            // track as parent, so their local positions can be added directly.
            tree.transform().setLocalPosition(isle.transform().localPosition() +
                                              Vec3(0.f, 1.f, 0.f));
        }
    }
}

}  // namespace

// Builds the whole level under the given root. The course needs at least one ground stretch, since
// the checkpoints and the finish take their place across the track from it.
void buildCourse(SceneObject& root, const Course& course) {
    auto& manager = root.addComponent<RunBonusLevelManager>();
    manager.RunSpeed = course.runSpeed;
    manager.DragSpeed = course.dragSpeed;
    // The runner and feather templates are looked up by name now, so they must be registered
    // before the course is built.
    manager.Player = root.engine().templates().find(std::string(kRunnerUnicorn));
    manager.Feather = root.engine().templates().find(std::string(kRunnerFeather));
    // This point includes the track's origin, while the StartLine object below is local to the
    // root. The two agree when the root stands at TrackOrigin.
    manager.PlayerStartPoint = LevelInitializer::TrackOrigin + kStartLine;
    manager.featherNumber = static_cast<int>(course.feathers.size());
    SceneObject& burst = place(root, "FeatherPartical", {});
    spray(burst, rgb(255, 255, 255), 4.f, 0.25f);
    burst.setActive(false);
    manager.FeatherPartical = burst.handle();

    for (std::size_t i = 0; i < course.ground.size(); ++i) {
        buildStretch(root, course.ground[i], course, static_cast<int>(i));
    }
    for (std::size_t i = 0; i < course.hurdles.size(); ++i) {
        buildHurdle(root, course.hurdles[i], static_cast<int>(i));
    }
    // Counts across all rows, so gem names stay unique within the track.
    int gems = 0;
    for (const Course::Gems& row : course.gems) {
        for (int k = 0; k < row.count; ++k) {
            const float at = row.from + row.spacing * static_cast<float>(k);
            // Rows can weave: the first gem is on the row's line because sin(0) is 0, and a full
            // wave takes about nine gems. With a sway of 2, gem 2 is 2 * sin(1.4), about 1.97, to
            // the side.
            const float x = row.x + row.sway * std::sin(static_cast<float>(k) * 0.7f);
            buildGem(root, {x, 0.f, along(at)}, gems++);
        }
    }
    for (std::size_t i = 0; i < course.gates.size(); ++i) {
        buildGate(root, course.gates[i], static_cast<int>(i));
    }
    auto& holder = root.addComponent<SpwanPointManager>();
    // The start line is the first return point.
    holder.CheckPoint = place(root, "StartLine", kStartLine).handle();
    for (std::size_t i = 0; i < course.checkpoints.size(); ++i) {
        const float at = course.checkpoints[i];
        const Course::Stretch& under = stretchAt(course, at);
        buildCheckpoint(root, at, under.x, under.width, static_cast<int>(i));
    }
    for (std::size_t i = 0; i < course.cameras.size(); ++i) {
        buildCameraSwitch(root, course.cameras[i], static_cast<int>(i));
    }
    for (std::size_t i = 0; i < course.feathers.size(); ++i) {
        buildFeather(root, course.feathers[i], static_cast<int>(i));
    }
    SceneObject& finish = place(root, "EndingPoint", {0.f, 0.f, along(course.ending)});
    finish.setTag("EndingPoint");
    // Spans 60 across, so the finish is met wherever the runner is on the track.
    volume(finish, {60.f, 8.f, 1.f}, {0.f, 3.f, 0.f}, true);
    const float endX = stretchAt(course, course.ending).x;
    // A course gets one ending or the other, both centred on the stretch under the finish line.
    if (course.landingSpots > 0) {
        buildFlightField(root, manager, course, endX);
    } else {
        buildChest(root, manager, course.ending + kChestBeyond, endX);
    }
    // Whoever leaves the track away from the water falls onto this and starts the level over.
    SceneObject& restart =
        place(root, "RestartSideActivity", {0.f, kRestartDepth, along(course.ending * 0.5f)});
    // Reaches 200 metres past the start and the finish. A flight field of n spots ends 33 + 9n
    // past the finish, so up to 18 spots stay above it; a longer field needs a longer box.
    volume(restart, {400.f, 2.f, course.ending + 400.f}, {}, true);
    restart.addComponent<RestartSideActivityManager>();
    // The extra 20 metres carries the isles past the chest, which stands 10 beyond the finish.
    buildScenery(root, course, course.ending + 20.f);
}

}  // namespace starmane::content::bonus
