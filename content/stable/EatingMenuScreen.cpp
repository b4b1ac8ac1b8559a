/*
 * Builds the treat screen: a tray of three treats on a canvas, and behind it a small room far
 * below the world, filmed by its own camera. buildUnicornEatMenu adds an EatingMenuListener to the
 * root and passes it through the builders, which fill its handles and lists; choosing, paying and
 * eating are left to that listener. Treats are matched by index, so the models on the table and
 * the cards on the tray must keep the same order: lollipops, cake, cotton candy. The dream and the
 * unicorn run on unscaled time, so they keep moving while the game is paused.
 */
#include "content/stable/EatingMenuScreen.h"

#include "content/customization/DressedUnicorn.h"
#include "content/menus/ScreenKit.h"
#include "content/stable/SolidPiece.h"
#include "content/ui/EnergyWidget.h"
#include "content/ui/Icons.h"
#include "content/unicorn/UnicornMoves.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/stable/EatingMenuListener.h"
#include "game/state/UniversalHealthManger.h"

#include <array>
#include <cmath>
#include <string>

namespace starmane::content {
namespace {

using namespace menus;
using engine::Color;
using engine::Vec3;
using engine::render::addGroup;
using engine::render::addPiece;
using engine::render::Material;
using engine::render::MeshKind;
using engine::render::rgb;
namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;

// Keys of the screen's translatable texts. A new one also has to be added in eatingMenuNames.
constexpr engine::TermName kTitle{"TreatTime"};
constexpr engine::TermName kLollipops{"TreatLollipops"};
constexpr engine::TermName kCake{"TreatCake"};
constexpr engine::TermName kCottonCandy{"TreatCottonCandy"};
constexpr engine::TermName kWatch{"Watch"};

// The nook stands far below every episode's world, beyond the reach of its cameras, and its
// own camera sees nothing past its walls.
const Vec3 kNookSpot{0.f, -600.f, 0.f};
// Both are relative to the nook, so moving kNookSpot takes the view along.
const Vec3 kFilmedFrom{0.4f, 2.5f, -7.4f};
const Vec3 kFilmedAt{0.4f, 0.75f, 0.f};
// A low tea table stands where the unicorn's muzzle reaches when it lowers its head to eat.
const Vec3 kTable{-1.25f, 0.f, -1.f};
// Height of the table's surface. The treats and the food effect are placed from it, so changing it
// moves them together with the table.
constexpr float kTableTop = 0.3f;

const Color kWood = rgb(196, 140, 96);
const Color kWall = rgb(255, 214, 200);
const Color kCream = rgb(255, 246, 226);
const Color kPink = rgb(255, 140, 190);
const Color kMint = rgb(140, 230, 200);
const Color kLilac = rgb(190, 150, 255);
const Color kSky = rgb(150, 210, 255);

// Bobs and turns slowly on the real clock, so the dream floats even while the game is paused.
class Drift : public engine::Component {
  public:
    // Seconds added to the clock so that neighbours don't bob in step; the three dream sweets use
    // 0, 1.3 and 2.6.
    float phase = 0.f;
    // Metres above and below the resting place, so the full travel is twice this.
    float height = 0.08f;
    // Degrees per second about the vertical; at 40 a full turn takes 9 seconds.
    float turnDegrees = 40.f;

    // The resting place is read once, so the object must be in position before this runs. Moving
    // it later has no lasting effect, as frame writes the position from base_ again.
    void started() override { base_ = object().transform().localPosition(); }
    void frame() override {
        // The pose is worked out from the clock itself rather than by adding small steps, so it
        // doesn't drift away and doesn't depend on the frame rate.
        const auto t = static_cast<float>(engine().time().realTime()) + phase;
        // One bob takes about 3.1 seconds.
        object().transform().setLocalPosition(base_ + Vec3(0.f, std::sin(t * 2.f) * height, 0.f));
        // The sideways tilt swings by 10 degrees in about 6.3 seconds, twice as long as the bob,
        // which keeps the motion from looking mechanical.
        object().transform().setLocalEulerAngles({0.f, t * turnDegrees, std::sin(t) * 10.f});
    }

  private:
    // Local resting place around which frame computes the bob.
    Vec3 base_{0.f};
};

// --- the nook -------------------------------------------------------------------------------

void buildRoom(engine::SceneObject& nook) {
    // The floor's upper face is at height 0, so furniture and the unicorn can be placed from zero.
    piece(nook, "Floor", MeshKind::Box, {0.f, -0.1f, 0.f}, {16.f, 0.2f, 12.f}, kWood);
    piece(nook, "Rug", MeshKind::Cylinder, {0.f, 0.02f, 0.f}, {4.6f, 0.04f, 3.4f}, kLilac);
    piece(nook, "BackWall", MeshKind::Box, {0.f, 3.f, 3.2f}, {16.f, 6.4f, 0.3f}, kWall);
    piece(nook, "Skirting", MeshKind::Box, {0.f, 0.15f, 3.02f}, {16.f, 0.3f, 0.1f}, kCream);
    // The window, a blue day with a cloud in it, between two curtains.
    engine::SceneObject& window = addGroup(nook, "Window", {1.6f, 2.9f, 3.02f});
    // The camera looks from the -z side, so a smaller z is nearer to it. The wall's face is at
    // 3.05 and the pane's at about 3.0; the cloud, sun and frame sit a further 0.05 or more
    // forward, or the pane would cover them.
    addPiece(window, "Pane", MeshKind::Box, {{0.f, 0.f, 0.f}, {}, {2.2f, 1.7f, 0.05f}},
             Material::glowing(kSky, 0.45f));
    piece(window, "Cloud", MeshKind::Sphere, {-0.3f, 0.25f, -0.05f}, {0.7f, 0.32f, 0.05f},
          rgb(255, 255, 255));
    piece(window, "Sun", MeshKind::Sphere, {0.6f, 0.45f, -0.05f}, {0.3f, 0.3f, 0.05f},
          rgb(255, 230, 110));
    piece(window, "FrameTop", MeshKind::Box, {0.f, 0.9f, -0.05f}, {2.4f, 0.12f, 0.1f}, kCream);
    piece(window, "FrameBottom", MeshKind::Box, {0.f, -0.9f, -0.1f}, {2.6f, 0.14f, 0.25f}, kCream);
    piece(window, "FrameLeft", MeshKind::Box, {-1.15f, 0.f, -0.05f}, {0.12f, 1.9f, 0.1f}, kCream);
    piece(window, "FrameRight", MeshKind::Box, {1.15f, 0.f, -0.05f}, {0.12f, 1.9f, 0.1f}, kCream);
    piece(window, "FrameMiddle", MeshKind::Box, {0.f, 0.f, -0.05f}, {0.08f, 1.7f, 0.08f}, kCream);
    // The sign mirrors the position, and the name follows from it.
    for (const float side : {-1.f, 1.f}) {
        piece(window, side < 0.f ? "CurtainLeft" : "CurtainRight", MeshKind::Capsule,
              {side * 1.45f, -0.1f, -0.12f}, {0.45f, 1.1f, 0.12f}, kPink);
    }
    // A picture of a rainbow and a shelf with jars of sweets.
    engine::SceneObject& frame = addGroup(nook, "Picture", {-2.6f, 3.4f, 3.02f});
    piece(frame, "Board", MeshKind::Box, {}, {1.3f, 0.9f, 0.05f}, kCream);
    const std::array<Color, 3> bands{kPink, rgb(255, 220, 110), kMint};
    // Three rings of 0.80, 0.62 and 0.44, one inside the other, share a centre low on the board.
    // The 90 degree turn stands them up to face the room.
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const float radius = 0.8f - 0.18f * static_cast<float>(i);
        piece(frame, "Band" + std::to_string(i), MeshKind::Torus, {0.f, -0.3f, -0.04f},
              {radius, 0.3f, radius}, bands[i], {90.f, 0.f, 0.f});
    }
    engine::SceneObject& shelf = addGroup(nook, "Shelf", {-2.6f, 2.2f, 2.9f});
    piece(shelf, "Board", MeshKind::Box, {}, {2.2f, 0.08f, 0.5f}, kWood);
    const std::array<Color, 3> jars{kPink, kMint, kLilac};
    // Jars stand at x -0.7, 0 and 0.7. The glass ends at height 0.55, where the lid begins, and it
    // has to be see-through for the sweets inside to show.
    for (std::size_t i = 0; i < jars.size(); ++i) {
        const float x = -0.7f + 0.7f * static_cast<float>(i);
        addPiece(shelf, "Jar" + std::to_string(i), MeshKind::Cylinder,
                 {{x, 0.3f, 0.f}, {}, {0.36f, 0.5f, 0.36f}},
                 Material::seeThrough(Color(0.9f, 0.95f, 1.f, 0.5f)));
        piece(shelf, "Sweets" + std::to_string(i), MeshKind::Sphere, {x, 0.2f, 0.f},
              {0.26f, 0.24f, 0.26f}, jars[i]);
        piece(shelf, "Lid" + std::to_string(i), MeshKind::Cylinder, {x, 0.58f, 0.f},
              {0.4f, 0.06f, 0.4f}, kCream);
    }
}

// Returns the group rather than a piece, because the group is unscaled: treats and effects put
// under it keep their own sizes.
engine::SceneObject& buildTable(engine::SceneObject& nook) {
    engine::SceneObject& table = addGroup(nook, "Table", kTable);
    // The top spans 0.2 to 0.3, so its surface lies exactly at kTableTop. The cloth is slightly
    // wider and lower and shows as a rim beneath it.
    piece(table, "Top", MeshKind::Cylinder, {0.f, kTableTop - 0.05f, 0.f}, {1.7f, 0.1f, 1.7f},
          kWood);
    piece(table, "Cloth", MeshKind::Cylinder, {0.f, kTableTop - 0.09f, 0.f}, {1.8f, 0.06f, 1.8f},
          kCream);
    piece(table, "Leg", MeshKind::Cylinder, {0.f, kTableTop * 0.5f, 0.f}, {0.16f, kTableTop, 0.16f},
          rgb(170, 116, 80));
    piece(table, "Foot", MeshKind::Cylinder, {0.f, 0.04f, 0.f}, {0.8f, 0.08f, 0.8f},
          rgb(170, 116, 80));
    return table;
}

// --- the treats -----------------------------------------------------------------------------

// A spiral lollipop: rings of two colours, one inside the other, on a stick.
void lollipop(engine::SceneObject& parent, const std::string& name, const Vec3& at, float size,
              const Color& swirl) {
    // Measures are multiples of size and start from the stick's foot at `at`, so the same shape
    // serves the table and the dream. At size 0.22 the stick is about 0.4 tall and the head's
    // centre is at about 0.5.
    engine::SceneObject& pop = addGroup(parent, name, at);
    piece(pop, "Stick", MeshKind::Cylinder, {0.f, size * 0.9f, 0.f}, {0.05f, size * 1.8f, 0.05f},
          rgb(255, 255, 255));
    // The rings shrink to 1, 0.78, 0.56 and 0.34 of the size and alternate in colour. Each steps
    // 0.01 toward the camera, so where they overlap the inner one is seen.
    for (int ring = 0; ring < 4; ++ring) {
        const float radius = size * (1.f - 0.22f * static_cast<float>(ring));
        piece(pop, "Ring" + std::to_string(ring), MeshKind::Torus,
              {0.f, size * 2.3f, -0.01f * static_cast<float>(ring)},
              {radius, radius * 1.4f, radius}, ring % 2 == 0 ? swirl : kCream, {90.f, 0.f, 0.f});
    }
    piece(pop, "Heart", MeshKind::Sphere, {0.f, size * 2.3f, 0.f}, Vec3(size * 0.25f), swirl);
}

// Stacked in multiples of size from the plate up: the lower tier ends at 0.4, the upper at 0.76.
// The cherry and candles start slightly below that, so no gap shows between them and the cake.
void cake(engine::SceneObject& parent, const std::string& name, const Vec3& at, float size) {
    engine::SceneObject& cake = addGroup(parent, name, at);
    piece(cake, "Bottom", MeshKind::Cylinder, {0.f, size * 0.2f, 0.f},
          {size * 1.2f, size * 0.4f, size * 1.2f}, kPink);
    piece(cake, "Cream", MeshKind::Torus, {0.f, size * 0.4f, 0.f}, {size * 1.2f, size, size * 1.2f},
          kCream);
    piece(cake, "Top", MeshKind::Cylinder, {0.f, size * 0.58f, 0.f},
          {size * 0.8f, size * 0.36f, size * 0.8f}, rgb(255, 200, 225));
    piece(cake, "Cherry", MeshKind::Sphere, {0.f, size * 0.82f, 0.f}, Vec3(size * 0.16f),
          rgb(230, 40, 70));
    for (int candle = 0; candle < 3; ++candle) {
        // Steps of 2.1 radians are about 120 degrees, which spaces three candles evenly. At 0.26
        // of the size from the middle they stay within the upper tier, whose radius is 0.4, and
        // leave the centre to the cherry.
        const float angle = 2.1f * static_cast<float>(candle) + 0.4f;
        const Vec3 spot{std::cos(angle) * size * 0.26f, 0.f, std::sin(angle) * size * 0.26f};
        const std::string number = std::to_string(candle);
        piece(cake, "Candle" + number, MeshKind::Cylinder, spot + Vec3(0.f, size * 0.9f, 0.f),
              {size * 0.06f, size * 0.3f, size * 0.06f}, candle == 1 ? kMint : kLilac);
        addPiece(
            cake, "Flame" + number, MeshKind::Sphere,
            {spot + Vec3(0.f, size * 1.1f, 0.f), {}, {size * 0.07f, size * 0.12f, size * 0.07f}},
            Material::glowing(rgb(255, 190, 60), 1.4f));
    }
}

// A cloud of cotton candy on a paper cone.
void cottonCandy(engine::SceneObject& parent, const std::string& name, const Vec3& at, float size) {
    engine::SceneObject& candy = addGroup(parent, name, at);
    // Turned over so the point is down. It fills heights 0 to size, and the puffs begin around its
    // open end.
    piece(candy, "Cone", MeshKind::Cone, {0.f, size * 0.5f, 0.f}, {size * 0.3f, size, size * 0.3f},
          rgb(255, 240, 150), {180.f, 0.f, 0.f});
    // Seeded afresh with the same number on each call, so the candy on the table and the one in
    // the dream have the same shape at different sizes.
    engine::render::Variation vary(5);
    for (int puff = 0; puff < 9; ++puff) {
        const float angle = 0.7f * static_cast<float>(puff);
        // The first puff fills the middle and the other eight go round it about 40 degrees apart.
        // The ring is flattened in depth to 0.6, as the candy is seen from the front.
        const float out = puff == 0 ? 0.f : size * 0.32f;
        const Vec3 spot{std::cos(angle) * out, size * (1.25f + vary.range(-0.15f, 0.3f)),
                        std::sin(angle) * out * 0.6f};
        // Puffs 2, 5 and 8 are blue, the rest pink.
        piece(candy, "Puff" + std::to_string(puff), MeshKind::Sphere, spot,
              Vec3(size * vary.range(0.45f, 0.6f)), puff % 3 == 2 ? rgb(170, 210, 255) : kPink);
    }
}

// The three groups share one spot at the middle of the table, so they overlap unless the menu
// shows one at a time. They stay active here.
void buildTreats(engine::SceneObject& table, EatingMenuListener& menu) {
    engine::SceneObject& lollipops = addGroup(table, "FoodItems0", {0.f, kTableTop, 0.f});
    lollipop(lollipops, "Lollipop0", {-0.3f, 0.f, 0.f}, 0.22f, kPink);
    lollipop(lollipops, "Lollipop1", {0.25f, 0.f, 0.1f}, 0.18f, kMint);
    engine::SceneObject& cakeItem = addGroup(table, "FoodItems1", {0.f, kTableTop, 0.f});
    cake(cakeItem, "Cake", {}, 0.6f);
    engine::SceneObject& candy = addGroup(table, "FoodItems2", {0.f, kTableTop, 0.f});
    cottonCandy(candy, "CottonCandy", {}, 0.5f);
    // This order gives a treat its index in FoodItems, which has to match the cards made in
    // buildTray.
    for (engine::SceneObject* treat : {&lollipops, &cakeItem, &candy}) {
        menu.FoodItems.push_back(treat->handle());
    }
}

// Crumbs that fall from the unicorn's muzzle and sparkles that rise from the treat.
engine::SceneObject& buildFoodEffect(engine::SceneObject& table) {
    // Both particle systems are children of one group, so the single handle returned switches them
    // together.
    engine::SceneObject& effect = addGroup(table, "FoodVfx", {0.f, kTableTop + 0.35f, 0.f});
    auto& crumbs =
        table.scene().createObject("Crumbs", &effect).addComponent<engine::ParticleSystem>();
    crumbs.shape = engine::EmitterShape::Sphere;
    crumbs.shapeRadius = 0.3f;
    crumbs.emissionRate = 18.f;
    crumbs.startSpeed = {0.4f, 1.2f};
    crumbs.startLifetime = {0.6f, 1.1f};
    crumbs.startSize = {0.05f, 0.09f};
    crumbs.startColor = rgb(230, 180, 120);
    // Pulls the crumbs down, while the sparkles below have no such setting.
    crumbs.gravityModifier = 0.4f;
    engine::SceneObject& rising = table.scene().createObject("Sparkles", &effect);
    // Points the cone upward, so the sparkles rise.
    rising.transform().setLocalEulerAngles({-90.f, 0.f, 0.f});
    auto& sparkles = rising.addComponent<engine::ParticleSystem>();
    sparkles.coneAngle = 40.f;
    sparkles.shapeRadius = 0.4f;
    sparkles.emissionRate = 14.f;
    sparkles.startSpeed = {0.5f, 1.1f};
    sparkles.startLifetime = {0.8f, 1.4f};
    sparkles.startSize = {0.06f, 0.12f};
    sparkles.startColor = rgb(255, 240, 140);
    sparkles.sizeOverLife = {1.f, 0.f};
    return effect;
}

// The dream: a see-through bubble over the unicorn's head, a trail of puffs leading up to it,
// and little sweets floating inside.
engine::SceneObject& buildDream(engine::SceneObject& nook) {
    engine::SceneObject& dream = addGroup(nook, "Unicorn_Imagination", {0.7f, 2.8f, 0.6f});
    const Material bubble = Material::seeThrough(Color(1.f, 1.f, 1.f, 0.55f));
    addPiece(dream, "Bubble", MeshKind::Sphere, {{}, {}, {2.2f, 1.5f, 0.9f}}, bubble);
    // Toward the unicorn the puffs go lower, further left and smaller: from (-0.9, -0.85) at 0.26
    // to (-1.4, -1.41) at 0.14, measured from the bubble's centre.
    for (int puff = 0; puff < 3; ++puff) {
        const float t = static_cast<float>(puff);
        addPiece(dream, "Trail" + std::to_string(puff), MeshKind::Sphere,
                 {{-0.9f - 0.25f * t, -0.85f - 0.28f * t, -0.1f}, {}, Vec3(0.26f - 0.06f * t)},
                 bubble);
    }
    // The holder drifts and the sweet is built inside it at zero, so Drift doesn't disturb the
    // sweet's own parts. std::ref is needed because the lambda's deduced return type would drop
    // the reference and try to copy the object; the wrapper converts back to a reference at the
    // call.
    const auto floating = [&](const std::string& name, const Vec3& at, float phase) {
        engine::SceneObject& spot = addGroup(dream, name, at);
        spot.addComponent<Drift>().phase = phase;
        return std::ref(spot);
    };
    lollipop(floating("DreamLollipop", {-0.65f, -0.45f, -0.2f}, 0.f), "Sweet", {}, 0.17f, kPink);
    cake(floating("DreamCake", {0.05f, -0.3f, -0.2f}, 1.3f), "Sweet", {}, 0.5f);
    cottonCandy(floating("DreamCandy", {0.7f, -0.55f, -0.2f}, 2.6f), "Sweet", {}, 0.4f);
    return dream;
}

// The yaw of 235 degrees gives a heading of about (-0.82, -0.57) in x and z. The table lies about
// (-1.45, -1.1) away, so the muzzle comes down over it; moving either one means working out this
// angle again.
void buildUnicorn(engine::SceneObject& nook, EatingMenuListener& menu) {
    // The animator sits above the model, so the buck may lift and turn the whole unicorn.
    engine::SceneObject& unicorn = addGroup(nook, "Unicorn", {0.2f, 0.f, 0.1f}, {0.f, 235.f, 0.f});
    engine::SceneObject& model = customization::buildPlayerUnicornModel(nook.scene(), &unicorn);
    auto& animator = unicorn.addComponent<engine::Animator>();
    // The model is one level below the animator, so its name is passed as the path for the clips.
    animator.controller = unicornMoves(model.name());
    // Keeps the unicorn moving while the game's time stands still, as the dream does.
    animator.unscaledTime = true;
    menu.Unicorn = unicorn.handle();
}

// The table comes before the treats and the food effect, which are its children. The camera is
// made under the nook too, so removing the nook also ends its filming.
void buildNook(engine::SceneObject& root, EatingMenuListener& menu) {
    engine::SceneObject& nook = addGroup(root, "EatingNook", kNookSpot);
    buildRoom(nook);
    engine::SceneObject& table = buildTable(nook);
    buildTreats(table, menu);
    menu.FoodVfx = buildFoodEffect(table).handle();
    menu.Unicorn_Imagination = buildDream(nook).handle();
    buildUnicorn(nook, menu);

    engine::SceneObject& filming = root.scene().createObject("NookCamera", &nook);
    auto& camera = filming.addComponent<engine::render::Camera>();
    camera.fieldOfView = 42.f;
    camera.farClip = 40.f;
    // Drawn over whatever else is still filming the act's world.
    camera.depth = 50;
    // The sky has the wall's colour, so the view past the edges of the back wall reads as more
    // wall.
    camera.skyZenith = kWall;
    camera.skyHorizon = kWall;
    filming.transform().setLocalPosition(kFilmedFrom);
    // The position above is local but lookAt takes a world point, hence the added kNookSpot. The
    // two agree while the root is unmoved at the world's origin.
    filming.transform().lookAt(kNookSpot + kFilmedAt);
}

// --- the tray -------------------------------------------------------------------------------

struct Treat {
    // Text key of the treat's name.
    engine::TermName name;
    // Chooses the price row: true gives a gem icon with an amount, false a video badge with a
    // "Watch" label.
    bool paidWithGems;
    // Energy shown on the card. The values come from the listener's own constants, so the card and
    // the listener share one number.
    int bits;
    Color color;
};

// Builds one card and records it in the menu. FoodItemText must already have a slot for the index,
// and calls must come in index order because the button is appended.
void treatButton(engine::SceneObject& tray, EatingMenuListener& menu, int index,
                 const Treat& treat) {
    const engine::Engine& engine = tray.engine();
    // The caption is empty because the name gets its own fitted label near the top. Cards 250 wide
    // at 280 apart leave gaps of 30, and three take 810 of the tray's 920.
    ui::Button& card = button(
        tray, numbered("FoodButtons", index),
        {Vec2(0.5f), Vec2(250.f, 150.f), gridCell(index, 3, 3, Vec2(280.f, 0.f), Vec2(0.f, 26.f))},
        "", treat.color);
    fittedLabel(card.object(), "Name", {Vec2(0.5f, 0.f), Vec2(230.f, 40.f), Vec2(0.f, 28.f)},
                tr(engine, treat.name.name, treat.name.name), 28.f);
    // What the treat gives: energy, in bits.
    iconImage(card.object(), "Energy", {Vec2(0.5f), Vec2(34.f), Vec2(-40.f, 0.f)}, Icon::Energy);
    label(card.object(), "Bits", {Vec2(0.5f), Vec2(80.f, 36.f), Vec2(14.f, 0.f)},
          "+" + std::to_string(treat.bits), 28.f);
    // What it costs: gems, or a video.
    SceneObject& price = widgets::rect(card.object(), "Price",
                                       {Vec2(0.5f, 1.f), Vec2(180.f, 40.f), Vec2(0.f, -26.f)});
    if (treat.paidWithGems) {
        iconImage(price, "Gem", {Vec2(0.5f), Vec2(30.f), Vec2(-36.f, 0.f)}, Icon::Gem);
        // The amount starts empty and is reached through this handle. It is stored by index, not
        // appended, so a treat paid by video leaves its slot unset instead of shifting the later
        // ones.
        menu.FoodItemText[static_cast<std::size_t>(index)] =
            handle(label(price, numbered("FoodItemText", index),
                         {Vec2(0.5f), Vec2(80.f, 36.f), Vec2(16.f, 0.f)}, "", 28.f));
    } else {
        videoBadge(price, "VideoBadge", {Vec2(0.5f), Vec2(48.f, 30.f), Vec2(-46.f, 0.f)});
        label(price, "Watch", {Vec2(0.5f), Vec2(110.f, 36.f), Vec2(30.f, 0.f)},
              tr(engine, kWatch.name, "Watch"), 24.f);
    }
    // Appended for both kinds of price, so the position in the list equals the index.
    menu.FoodButtons.push_back(handle(card));
}

// Lays the tray along the bottom of the screen and fills it from a small table, in the order of
// the models from buildTreats.
void buildTray(engine::SceneObject& root, EatingMenuListener& menu) {
    const engine::Engine& engine = root.engine();
    ui::Image& tray =
        widgets::image(root, "Panel", {Vec2(0.5f, 1.f), Vec2(920.f, 250.f), Vec2(0.f, -135.f)},
                       palette::panel, "rounded");
    fittedLabel(tray.object(), "Title", {Vec2(0.5f, 0.f), Vec2(780.f, 44.f), Vec2(0.f, 30.f)},
                tr(engine, kTitle.name, "Treat time!"), 30.f);
    // Must precede the cards, which write into their slots directly. With the cake paid by video,
    // slot 1 stays an empty handle, so code that walks this list has to expect one.
    menu.FoodItemText.resize(3);
    const std::array<Treat, 3> treats{{
        {kLollipops, true, EatingMenuListener::LolliPopBits, palette::primary},
        {kCake, false, EatingMenuListener::CakeBits, palette::gold},
        {kCottonCandy, true, EatingMenuListener::CottonCandyBits, palette::secondary},
    }};
    for (int i = 0; i < 3; ++i)
        treatButton(tray.object(), menu, i, treats[static_cast<std::size_t>(i)]);
    menu.CloseButton = handle(closeButton(tray.object()));
    // The title, cards and close button are children of the panel, so hiding the panel takes the
    // close button away as well.
    menu.ChoicePanel = tray.object().handle();
}

// The energy, so the bits of the treat are seen filling it. Its shop and settings shortcuts
// belong to the header, which wires them; here they would do nothing, so they go.
void buildEnergy(engine::SceneObject& root) {
    // The widget may be missing or come without its manager; the screen is then built without the
    // energy display, and the tray still works.
    engine::SceneObject* widget = root.scene().instantiate(kEnergyWidget, &root);
    const auto* energy = widget ? widget->getComponent<UniversalHealthManger>() : nullptr;
    if (!energy) return;
    // Two of the shortcuts are held as components, so their objects are looked up, while Coins is
    // an object already. Unset ones become null and are skipped below.
    for (engine::SceneObject* shortcut :
         {energy->AddEnergy ? &energy->AddEnergy->object() : nullptr, energy->Coins.get(),
          energy->SettingsButton ? &energy->SettingsButton->object() : nullptr}) {
        if (shortcut) root.scene().destroy(*shortcut);
    }
}

}  // namespace

// The canvas comes first because the tray and the energy widget are laid out on the root. The
// listener comes next, since the nook and the tray fill it in.
void buildUnicornEatMenu(engine::SceneObject& root) {
    screenCanvas(root, order::screen);
    auto& menu = root.addComponent<EatingMenuListener>();
    buildNook(root, menu);
    buildTray(root, menu);
    buildEnergy(root);
}

// The listener's declared names plus the keys used here, so the texts of the screen can be
// gathered from one place.
engine::ContentNames eatingMenuNames() {
    engine::ContentNames names = EatingMenuListener::declaredNames();
    names.add(kTitle, kLollipops, kCake, kCottonCandy).add(kWatch);
    return names;
}

}  // namespace starmane::content
