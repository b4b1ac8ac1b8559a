/*
 * Builds the bath scene from code and registers it as a template, together with its texts and the
 * unicorn's animator. buildBath runs the builders: the wash-place, camera and story card hang
 * under the root, while the unicorn, its points and the hose hang under "StartActivity". The
 * builders hold no game logic; they write handles to the objects they make into
 * BathCutsceneManager, BathActivityManager and MoveTarget. A component therefore has to exist
 * before the builder that fills it runs. bathMoves supplies the state machine, which is driven by
 * the parameters BathActivityManager names.
 */
#include "content/stable/BathContent.h"

#include "content/customization/DressedUnicorn.h"
#include "content/gameplay/GamePlayScene.h"
#include "content/hud/HudMain.h"
#include "content/menus/ScreenKit.h"
#include "content/stable/SolidPiece.h"
#include "content/unicorn/UnicornMoves.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/stable/BathActivityManager.h"
#include "game/stable/BathCutsceneManager.h"
#include "game/stable/BathDestinationTriggers.h"
#include "game/stable/MoveTarget.h"
#include "game/stable/ParticleCollisionDetection.h"

#include <array>
#include <cmath>
#include <string>

namespace starmane::content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using engine::render::addGroup;
using engine::render::addPiece;
using engine::render::Material;
using engine::render::MeshKind;
using engine::render::rgb;
namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
namespace state = unicorn_state;

// Keys of the translatable texts. The English wording stands as the fallback where a key is used,
// and bathNames has to list a key added here.
constexpr engine::TermName kStory{"BathStory"};
constexpr engine::TermName kTitle{"BathTitle"};
constexpr engine::TermName kHint{"BathHint"};
constexpr engine::TermName kHoseSpeed{"BathHoseSpeed"};

// Surfaces the hose aims at: the wash-place's floor (and the unicorn, on its own layer).
constexpr int kAimLayer = 12;
// One mask serves both the aim and the drops' collisions, so the spray can land on whatever the
// hose can point at. Layer 12 contributes bit 4096, and the unicorn's layer adds its own.
constexpr unsigned kAimMask = (1u << kAimLayer) | (1u << kPlayerLayer);

// The camera and the unicorn are placed in world space, while the points and the hose are placed
// relative to their parents. The two agree as long as the root stands unturned at the world's
// origin.
const Vec3 kFilmedFrom{0.f, 4.6f, -8.2f};
const Vec3 kFilmedAt{0.f, 1.f, 4.4f};
// Between the camera at z -8.2 and the unicorn's start at z 3, so the nozzle is seen from behind
// with the unicorn beyond it.
const Vec3 kHoseAt{0.f, 1.5f, -3.2f};
// Where the unicorn wanders, the first being where it starts.
const std::array<Vec3, 5> kPoints{
    {{0.f, 0.f, 3.f}, {-4.f, 0.f, 6.5f}, {3.5f, 0.f, 7.f}, {4.2f, 0.f, 2.f}, {-3.8f, 0.f, 1.8f}}};
constexpr float kWalkSpeed = 1.4f;  // metres per second

// How the spray is tuned: a player holding it on the unicorn fills the bar in about half a
// minute (about 500 drops reach it).
constexpr float kSprayRate = 22.f;
// Metres per second. From the nozzle's tip to the unicorn's start is about 5.5 metres, so a drop
// needs about 0.4 seconds and a moving unicorn has to be led a little.
constexpr float kSpraySpeed = 14.f;

const Color kWood = rgb(214, 170, 120);
const Color kWater = rgb(120, 200, 255);
const Color kMud = rgb(120, 84, 52);

// A screen-space canvas that comes and goes with `parent`.
SceneObject& canvasUnder(SceneObject& parent, const std::string& name, int sortOrder) {
    SceneObject& made = parent.scene().createObject(name, &parent);
    made.addComponent<ui::RectTransform>().stretch();
    made.addComponent<ui::Canvas>().sortOrder = sortOrder;
    return made;
}

// --- the moves ------------------------------------------------------------------------------

std::shared_ptr<engine::AnimationClip> clipOf(const engine::AnimatorController& moves,
                                              std::string_view state) {
    // The lookup goes through a non-const reference, hence the cast. The state found is only read,
    // so the caller's controller stays as it was.
    const engine::AnimatorState* found =
        const_cast<engine::AnimatorController&>(moves).findState(state);
    // The clip is copied so that a caller can change it, as bathMoves does with the walk, without
    // touching the source controller's clip. An unknown state or one without a clip gives an empty
    // clip, so the new state still exists and its transitions still have a place to start from.
    return found && found->clip ? std::make_shared<engine::AnimationClip>(*found->clip)
                                : std::make_shared<engine::AnimationClip>();
}

// Together with blendBelow this cuts the float "BlendAction" into bands with limits halfway
// between whole numbers: 1 falls between 0.5 and 1.5, 2 between 1.5 and 2.5. The whole values used
// to choose an action thus stay clear of the edges.
engine::AnimatorCondition blendAbove(float value) {
    return {std::string(BathActivityManager::BlendAction.name), engine::ConditionMode::Greater,
            value};
}
engine::AnimatorCondition blendBelow(float value) {
    return {std::string(BathActivityManager::BlendAction.name), engine::ConditionMode::Less, value};
}
engine::AnimatorCondition triggered(engine::ParameterName trigger) {
    return {std::string(trigger.name), engine::ConditionMode::If, 0.f};
}

// Mud comes off ever more as the bar fills.
class MudSpots : public engine::Component {
  public:
    // Polls the HUD's objective bar instead of listening for drops, so the mud follows the bar
    // whatever fills it. While the manager, the HUD or the bar is absent, the spots are left as
    // they are.
    void frame() override {
        const GameManagerScript* hub = GameManagerScript::instance.get();
        const HUDScript* hud = hub ? hub->HUD.get() : nullptr;
        const engine::ui::Image* bar = hud ? hud->Objectivebar.get() : nullptr;
        if (!bar) return;
        const auto& spots = object().transform().children();
        // One more than the number of spots, so the last spot goes before the bar is full. With 8
        // spots the factor is 9: the first goes at about 0.11, a fill of 0.5 gives 4.5 and so
        // hides 4, and the eighth goes at about 0.89. A full bar gives 9, which the comparison
        // below takes without trouble.
        const auto washed =
            static_cast<std::size_t>(bar->fillAmount() * static_cast<float>(spots.size() + 1));
        // Spots go in the order they were created. Setting both states each frame brings mud back
        // if the bar falls. The index works because hidden spots are expected to keep their place
        // among the children.
        for (std::size_t i = 0; i < spots.size(); ++i) spots[i]->setActive(i >= washed);
    }
};

// --- the place ------------------------------------------------------------------------------

void buildWashPlace(SceneObject& root) {
    // The boards' upper face is at 0.08, and they reach from z -0.8 to 9.2 and x -6.5 to 6.5,
    // which takes in the five points.
    SceneObject& floor =
        piece(root, "WashPlace", MeshKind::Box, {0.f, 0.04f, 4.2f}, {13.f, 0.08f, 10.f}, kWood);
    // The hose needs both the layer, which puts the floor into kAimMask, and the collider, which
    // gives the aim and the drops a surface to meet.
    floor.setLayer(kAimLayer);
    floor.addComponent<engine::BoxCollider>();
    // Nine dark seams at x -6 to 6, 1.5 apart. They span heights 0.08 to 0.09, just on top of the
    // boards; any lower and the floor would hide them.
    for (int plank = 0; plank < 9; ++plank) {
        piece(root, "Plank" + std::to_string(plank), MeshKind::Box,
              {-6.f + 1.5f * static_cast<float>(plank), 0.085f, 4.2f}, {0.05f, 0.01f, 10.f},
              rgb(180, 136, 92));
    }
    // The pond beside it, with lily pads and reeds.
    SceneObject& pond = addGroup(root, "Pond", {9.5f, 0.f, 8.f});
    // The water's face is at 0.055 and the shore's at 0.03, so the narrower water covers the
    // middle of the wider sand and leaves a rim.
    addPiece(pond, "Water", MeshKind::Cylinder, {{0.f, 0.03f, 0.f}, {}, {7.f, 0.05f, 6.f}},
             Material::glowing(kWater, 0.25f));
    piece(pond, "Shore", MeshKind::Cylinder, {0.f, 0.01f, 0.f}, {7.8f, 0.04f, 6.8f},
          rgb(236, 214, 160));
    // Steps of 1.6 radians are about 92 degrees, which spreads four pads almost evenly round an
    // oval.
    for (int pad = 0; pad < 4; ++pad) {
        const float angle = 1.6f * static_cast<float>(pad);
        piece(pond, "Lily" + std::to_string(pad), MeshKind::Cylinder,
              {std::cos(angle) * 2.f, 0.07f, std::sin(angle) * 1.6f}, {0.8f, 0.02f, 0.8f},
              rgb(90, 190, 100));
    }
    // Angles from -0.9 to 0.6 radians keep the reeds on the pond's +x side, away from the
    // wash-place, so they don't stand between the two.
    for (int reed = 0; reed < 6; ++reed) {
        const float angle = -0.9f + 0.3f * static_cast<float>(reed);
        piece(pond, "Reed" + std::to_string(reed), MeshKind::Cylinder,
              {std::cos(angle) * 3.4f, 0.6f, std::sin(angle) * 3.f}, {0.06f, 1.2f, 0.06f},
              rgb(110, 160, 70));
    }
    // The tub, full of bubbles.
    SceneObject& tub = addGroup(root, "Tub", {-7.6f, 0.f, 6.f});
    // The tub is a plain cylinder from 0.1 to 1.0 in height. Its water is a thin disc resting on
    // top, from 1.00 to 1.02, because a disc lower down would be inside the cylinder.
    piece(tub, "Side", MeshKind::Cylinder, {0.f, 0.55f, 0.f}, {2.8f, 0.9f, 1.8f},
          rgb(245, 245, 255));
    addPiece(tub, "Water", MeshKind::Cylinder, {{0.f, 1.01f, 0.f}, {}, {2.5f, 0.02f, 1.5f}},
             Material::glowing(kWater, 0.3f));
    // The remainder picks left or right and the half picks near or far: foot 0 is at (-0.9, -0.5),
    // foot 3 at (0.9, 0.5).
    for (int foot = 0; foot < 4; ++foot) {
        const float x = foot % 2 == 0 ? -0.9f : 0.9f;
        const float z = foot < 2 ? -0.5f : 0.5f;
        piece(tub, "Foot" + std::to_string(foot), MeshKind::Sphere, {x, 0.08f, z}, Vec3(0.22f),
              rgb(255, 210, 90));
    }
    // A fixed seed gives the same bubbles at each build. The draws stand inside braces, which C++
    // evaluates from left to right, so adding or moving a draw changes the bubbles that come after
    // it.
    engine::render::Variation vary(11);
    for (int bubble = 0; bubble < 9; ++bubble) {
        addPiece(tub, "Bubble" + std::to_string(bubble), MeshKind::Sphere,
                 {{vary.range(-1.f, 1.f), 1.1f + vary.range(0.f, 0.3f), vary.range(-0.5f, 0.5f)},
                  {},
                  Vec3(vary.range(0.25f, 0.5f))},
                 Material::seeThrough(Color(1.f, 1.f, 1.f, 0.7f)));
    }
}

// The camera hangs under the root and not under the activity, so switching the activity off leaves
// the bath in view behind the story card.
SceneObject& buildCamera(SceneObject& root) {
    SceneObject& filming = root.scene().createObject("BathCamera", &root);
    auto& camera = filming.addComponent<engine::render::Camera>();
    camera.fieldOfView = 48.f;
    camera.depth = 10;
    camera.skyZenith = rgb(120, 190, 255);
    camera.skyHorizon = rgb(226, 244, 255);
    filming.transform().setPosition(kFilmedFrom);
    // Comes after setPosition, since the direction is worked out from where the camera stands at
    // that moment.
    filming.transform().lookAt(kFilmedAt);
    return filming;
}

// --- the unicorn ----------------------------------------------------------------------------

engine::ParticleSystem& effect(SceneObject& parent, const std::string& name, const Vec3& at) {
    SceneObject& made = parent.scene().createObject(name, &parent);
    made.transform().setLocalPosition(at);
    return made.addComponent<engine::ParticleSystem>();
}

// Dresses the unicorn as dirty: stink, flies and mud start active, the sparkle starts off. The
// manager receives handles to the objects rather than to the particle systems, so a whole effect
// can be switched with its object. As children of the unicorn they travel with it.
void buildDirt(SceneObject& unicorn, BathActivityManager& bath) {
    engine::ParticleSystem& stink = effect(unicorn, "Stink", {0.f, 1.9f, 0.f});
    // The cone emits along the object's forward axis; this turn points it upward.
    stink.object().transform().setLocalEulerAngles({-90.f, 0.f, 0.f});
    stink.coneAngle = 30.f;
    stink.shapeRadius = 0.5f;
    stink.emissionRate = 6.f;
    stink.startSpeed = {0.4f, 0.7f};
    stink.startLifetime = {1.4f, 2.2f};
    stink.startSize = {0.25f, 0.4f};
    stink.sizeOverLife = {0.6f, 1.6f};
    stink.startColor = Color(0.55f, 0.75f, 0.3f, 0.7f);
    // Particles fade to full transparency over their life, so they don't pop out of view when it
    // ends.
    stink.endColorMultiplier = Color(1.f, 1.f, 1.f, 0.f);
    bath.PlayerStinkyParticle = stink.object().handle();

    engine::ParticleSystem& flies = effect(unicorn, "Flies", {0.f, 1.7f, 0.f});
    flies.shape = engine::EmitterShape::Sphere;
    flies.shapeRadius = 0.9f;
    flies.emissionRate = 5.f;
    flies.startSpeed = {0.6f, 1.2f};
    flies.startLifetime = {1.5f, 2.5f};
    flies.startSize = {0.06f, 0.09f};
    flies.drag = 0.8f;
    flies.startColor = rgb(40, 40, 50);
    bath.PlayerFliesParticle = flies.object().handle();

    engine::ParticleSystem& sparkle = effect(unicorn, "Sparkle", {0.f, 1.2f, 0.f});
    sparkle.shape = engine::EmitterShape::Sphere;
    sparkle.shapeRadius = 1.4f;
    sparkle.emissionRate = 60.f;
    sparkle.startSpeed = {0.3f, 1.f};
    sparkle.startLifetime = {0.7f, 1.3f};
    sparkle.startSize = {0.18f, 0.32f};
    sparkle.sizeOverLife = {1.f, 0.f};
    sparkle.startColor = rgb(255, 236, 120);
    // The reward for a clean coat has to stay hidden at the start. Its handle stays usable for
    // switching it on later.
    sparkle.object().setActive(false);
    bath.PlayerSparklingParticle = sparkle.object().handle();

    // Splashes of mud on its coat, washed off as the bar fills.
    SceneObject& mud = addGroup(unicorn, "Mud", Vec3(0.f));
    // MudSpots treats the children of its own object as spots, so nothing else may be added to
    // this group: it would be counted and hidden too.
    mud.addComponent<MudSpots>();
    const std::array<Vec3, 8> spots{{{0.3f, 1.25f, 0.3f},
                                     {-0.32f, 1.2f, -0.2f},
                                     {0.25f, 0.95f, -0.5f},
                                     {-0.28f, 1.05f, 0.55f},
                                     {0.f, 1.45f, -0.1f},
                                     {0.2f, 0.5f, 0.7f},
                                     {-0.2f, 0.45f, -0.7f},
                                     {0.33f, 1.1f, 0.f}}};
    // The array's order is also the washing order. Widths run 0.30, 0.35, 0.40 and repeat, so the
    // splashes don't look alike.
    for (std::size_t i = 0; i < spots.size(); ++i) {
        piece(mud, "Spot" + std::to_string(i), MeshKind::Sphere, spots[i],
              {0.3f + 0.05f * static_cast<float>(i % 3), 0.22f, 0.32f}, kMud);
    }
}

// The outer object carries the tag, layer, animator and body, and the model is its child. Root
// motion and the collider thus act on the object that the manager and the hose hold handles to.
SceneObject& buildUnicorn(SceneObject& activity, BathActivityManager& bath) {
    SceneObject& unicorn = activity.scene().createObject("BathUnicorn", &activity);
    unicorn.setTag("Player");
    unicorn.setLayer(kPlayerLayer);
    unicorn.transform().setPosition(kPoints[0]);
    // Looks toward -z, where the camera is, so the unicorn starts facing the player.
    unicorn.transform().lookAt(kPoints[0] + Vec3(0.f, 0.f, -1.f));
    SceneObject& model = customization::buildPlayerUnicornModel(activity.scene(), &unicorn);
    auto& animator = unicorn.addComponent<engine::Animator>();
    // The animator sits one level above the model, so the clips are built with the model's name as
    // their path.
    animator.controller = bathMoves(model.name());
    // Lets the walk clip's root velocity carry the object; without it the unicorn would step on
    // the spot.
    animator.applyRootMotion = true;
    // Moved by its walk, and met by the spray and the points' triggers.
    unicorn.addComponent<engine::RigidBody>().setKinematic(true);
    // Covers heights 0.3 to 1.8 and 2.2 metres along the body, so drops passing under the belly go
    // on to the floor.
    auto& body = unicorn.addComponent<engine::BoxCollider>();
    body.size = {0.9f, 1.5f, 2.2f};
    body.center = {0.f, 1.05f, 0.f};
    buildDirt(unicorn, bath);
    bath.Unicorn = unicorn.handle();
    return unicorn;
}

// DestinationPoint is filled in the order of kPoints, so an index means the same place in both.
void buildPoints(SceneObject& activity, BathActivityManager& bath) {
    for (std::size_t i = 0; i < kPoints.size(); ++i) {
        SceneObject& point = addGroup(activity, "Point" + std::to_string(i), kPoints[i]);
        auto& trigger = point.addComponent<engine::BoxCollider>();
        // A trigger reports the unicorn's entry without blocking its way.
        trigger.setTrigger(true);
        trigger.size = {1.2f, 2.f, 1.2f};
        trigger.center = {0.f, 1.f, 0.f};
        point.addComponent<BathDestinationTriggers>();
        // A ring of daisies shows where the unicorn is heading.
        for (int flower = 0; flower < 6; ++flower) {
            // About 60 degrees, so six daisies close the ring evenly.
            const float angle = 1.047f * static_cast<float>(flower);
            piece(point, "Daisy" + std::to_string(flower), MeshKind::Sphere,
                  {std::cos(angle) * 0.7f, 0.14f, std::sin(angle) * 0.7f}, {0.22f, 0.08f, 0.22f},
                  rgb(255, 255, 255));
        }
        // Points start off, so no ring shows and no arrival is reported until a destination is
        // switched on.
        point.setActive(false);
        bath.DestinationPoint.push_back(point.handle());
    }
}

// --- the hose -------------------------------------------------------------------------------

SceneObject& buildHose(SceneObject& activity, MoveTarget& hose) {
    // The stand and the nozzle are siblings, so turning the nozzle leaves the post and reel where
    // they are.
    SceneObject& stand = addGroup(activity, "HoseStand", {kHoseAt.x, 0.f, kHoseAt.z});
    piece(stand, "Post", MeshKind::Cylinder, {0.f, 0.7f, 0.f}, {0.16f, 1.4f, 0.16f},
          rgb(120, 90, 70));
    piece(stand, "Reel", MeshKind::Torus, {0.f, 0.7f, -0.1f}, {0.45f, 1.2f, 0.45f},
          rgb(90, 200, 120), {90.f, 0.f, 0.f});
    // This group's origin is the pivot. The parts are laid along its +z axis, which is why the
    // upright cylinder and cone are turned by 90 degrees, and the water leaves along the same
    // axis.
    SceneObject& nozzle = addGroup(activity, "WaterNozel", kHoseAt);
    piece(nozzle, "Grip", MeshKind::Cylinder, {0.f, 0.f, 0.15f}, {0.2f, 0.5f, 0.2f},
          rgb(255, 200, 60), {90.f, 0.f, 0.f});
    piece(nozzle, "Tip", MeshKind::Cone, {0.f, 0.f, 0.5f}, {0.18f, 0.3f, 0.18f}, rgb(90, 200, 120),
          {90.f, 0.f, 0.f});

    SceneObject& spray = nozzle.scene().createObject("WaterPatricle", &nozzle);
    // The cone is 0.3 long and centred at 0.5, so 0.65 is exactly its end.
    spray.transform().setLocalPosition({0.f, 0.f, 0.65f});
    auto& water = spray.addComponent<engine::ParticleSystem>();
    water.coneAngle = 3.f;
    water.emissionRate = kSprayRate;
    water.startSpeed = {kSpraySpeed, kSpraySpeed};
    // At 14 metres per second a drop covers up to 19.6 metres. The farthest point is about 11
    // metres from the nozzle, so drops don't run out on the way; a shorter life would have to keep
    // that reach.
    water.startLifetime = {1.4f, 1.4f};
    water.startSize = {0.22f, 0.32f};
    water.sizeOverLife = {0.8f, 1.5f};
    water.startColor = Color(0.8f, 0.93f, 1.f, 0.95f);
    water.gravityModifier = 0.2f;
    water.collides = true;
    // Collisions and the counting component belong to this object. The mist is a separate child
    // system with no collisions set up, so changing its density leaves the score alone.
    water.collisionMask = kAimMask;
    spray.addComponent<ParticleCollisionDetection>();
    // A mist around the drops, for the look of a full jet; it counts nothing.
    engine::ParticleSystem& mist = effect(spray, "Mist", Vec3(0.f));
    mist.coneAngle = 5.f;
    mist.emissionRate = 45.f;
    mist.startSpeed = {kSpraySpeed * 0.9f, kSpraySpeed};
    mist.startLifetime = {0.45f, 0.6f};
    mist.startSize = {0.12f, 0.2f};
    mist.sizeOverLife = {0.8f, 1.8f};
    mist.startColor = Color(0.9f, 0.97f, 1.f, 0.8f);
    mist.endColorMultiplier = Color(1.f, 1.f, 1.f, 0.2f);

    // Starts at chest height over the unicorn's first place, so the hose has a sensible aim before
    // the first touch.
    SceneObject& target = addGroup(activity, "Target", kPoints[0] + Vec3(0.f, 1.f, 0.f));
    addPiece(target, "Ring", MeshKind::Torus, {{}, {90.f, 0.f, 0.f}, Vec3(0.35f)},
             Material::glowing(rgb(255, 255, 255), 0.6f));

    hose.WaterNozel = nozzle.handle();
    hose.WaterPatricle = spray.handle();
    hose.Target = target.handle();
    hose.layerMask = kAimMask;
    return nozzle;
}

// The touch area over the whole bath, under the HUD, with the hint and the turn-speed slider.
MoveTarget& buildControls(SceneObject& activity) {
    SceneObject& canvas = canvasUnder(activity, "BathControls", menus::order::hud - 1);
    // An image with no colour of its own, there to catch touches. At 4000 units a side it reaches
    // well past the edges of the screen.
    ui::Image& area =
        widgets::image(canvas, "TouchArea", {Vec2(0.5f), Vec2(4000.f), Vec2(0.f)}, Color(0.f));
    // Sits on the image's own object, so the touches that land on the image come to it.
    auto& hose = area.object().addComponent<MoveTarget>();
    const engine::Engine& engine = activity.engine();
    SceneObject& hint = widgets::rect(canvas, "InputTutorial",
                                      {Vec2(0.5f, 1.f), Vec2(700.f, 120.f), Vec2(0.f, -110.f)});
    // The hint's text and hand ignore touches, because otherwise a press on them would not reach
    // the spray area underneath.
    menus::label(hint, "Text", {Vec2(0.5f), Vec2(700.f, 50.f), Vec2(0.f, -20.f)},
                 menus::tr(engine, kHint.name, "Touch and hold to spray!"), 32.f)
        .raycastTarget = false;
    menus::picture(hint, "Hand", {Vec2(0.5f), Vec2(70.f), Vec2(0.f, 36.f)}, "hand",
                   menus::palette::hand)
        .raycastTarget = false;
    hose.InputTutorial = hint.handle();
    // Created after the touch area and so drawn above it, which lets a drag on the slider move the
    // slider and not the hose. It runs from 0.5 to 4 and starts at 2.5.
    ui::Slider& turning =
        widgets::slider(canvas, "TurnSpeed",
                        {Vec2(1.f, 1.f), Vec2(240.f, 36.f), Vec2(-150.f, -40.f)}, 0.5f, 4.f, 2.5f);
    menus::label(turning.object(), "Label", {Vec2(0.5f, 0.f), Vec2(240.f, 30.f), Vec2(0.f, -22.f)},
                 menus::tr(engine, kHoseSpeed.name, "Hose speed"), 22.f)
        .raycastTarget = false;
    hose.slider = engine::handleTo(turning);
    return hose;
}

// --- the opening ----------------------------------------------------------------------------

SceneObject& buildStoryCard(SceneObject& root, BathCutsceneManager& opening) {
    SceneObject& card = canvasUnder(root, "BathStoryCard", menus::order::underHeader);
    widgets::image(card, "Shade", {Vec2(0.5f), Vec2(4000.f), Vec2(0.f)},
                   Color(0.1f, 0.06f, 0.02f, 0.55f));
    ui::Image& panel = widgets::image(card, "Panel", {Vec2(0.5f), Vec2(820.f, 400.f), Vec2(0.f)},
                                      menus::palette::panel, "rounded");
    const engine::Engine& engine = root.engine();
    menus::fittedLabel(panel.object(), "Title",
                       {Vec2(0.5f, 0.f), Vec2(700.f, 60.f), Vec2(0.f, 60.f)},
                       menus::tr(engine, kTitle.name, "Bath time!"), 44.f);
    // Five splats at x -300 to 300 in steps of 150, sized 40, 50, 60, 40, 50.
    for (int splat = 0; splat < 5; ++splat) {
        menus::picture(panel.object(), "Mud" + std::to_string(splat),
                       {Vec2(0.5f, 0.f), Vec2(40.f + 10.f * static_cast<float>(splat % 3)),
                        Vec2(-300.f + 150.f * static_cast<float>(splat), 120.f)},
                       "circle", kMud);
    }
    // Left empty on purpose: the cutscene component gets both this label and the translated
    // sentence, and so decides when the words appear.
    ui::Text& story = menus::label(panel.object(), "Story",
                                   {Vec2(0.5f), Vec2(720.f, 180.f), Vec2(0.f, 60.f)}, "", 30.f);
    opening.CutsceneStoryText = engine::handleTo(story);
    opening.StoryText =
        menus::tr(engine, kStory.name, "Back from a muddy adventure! Spray your unicorn clean!");
    opening.StartCutscene = card.handle();
    return card;
}

// Puts the parts together and joins them. Whatever belongs to play hangs under "StartActivity",
// whose handle goes to the cutscene, so the activity can be held back or started as one.
void buildBath(SceneObject& root) {
    buildWashPlace(root);
    SceneObject& filming = buildCamera(root);
    auto& opening = root.addComponent<BathCutsceneManager>();
    buildStoryCard(root, opening);

    SceneObject& activity = root.scene().createObject("StartActivity", &root);
    auto& bath = activity.addComponent<BathActivityManager>();
    buildPoints(activity, bath);
    SceneObject& unicorn = buildUnicorn(activity, bath);
    // Has to come before buildHose, which fills in the nozzle, spray and target of the MoveTarget
    // made here.
    MoveTarget& hose = buildControls(activity);
    buildHose(activity, hose);
    // The dereference relies on buildCamera having put a Camera on the object it returned.
    hose.mainCamera = engine::handleTo(*filming.getComponent<engine::render::Camera>());
    hose.Unicorn = unicorn.handle();
    bath.WaterNozelInputController = engine::handleTo(hose);
    opening.StartActivity = activity.handle();
}

}  // namespace

// Makes a new controller on each call out of copies of the unicorn's clips. The normal course is
// Walk by trigger, "Arrived" by trigger, then an action chosen by "BlendAction", then back to
// Idle. With a value of 2, "Arrived" passes to "Roll", which holds until the value drops below
// 0.5.
std::shared_ptr<const engine::AnimatorController> bathMoves(const std::string& modelPath) {
    const auto unicorn = unicornMoves(modelPath);
    auto moves = std::make_shared<engine::AnimatorController>();
    moves->addParameter(std::string(BathActivityManager::Walk.name),
                        engine::ParameterType::Trigger);
    moves->addParameter(std::string(BathActivityManager::PerformAction.name),
                        engine::ParameterType::Trigger);
    moves->addParameter(std::string(BathActivityManager::BlendAction.name),
                        engine::ParameterType::Float);
    moves->addState(std::string(state::Idle), clipOf(*unicorn, state::Idle));
    auto walk = clipOf(*unicorn, state::Walk);
    // Changes just this copy, so the unicorn's walk elsewhere stays without the bath's speed.
    walk->rootVelocity = {0.f, 0.f, kWalkSpeed};
    moves->addState(std::string(state::Walk), walk);
    // Arrived: a look round, until the action is chosen.
    moves->addState("Arrived", clipOf(*unicorn, state::Idle2))
        .transition({"Shake", {blendAbove(0.5f), blendBelow(1.5f)}, false, 1.f, 0.2f})
        .transition({"Roll", {blendAbove(1.5f), blendBelow(2.5f)}, false, 1.f, 0.2f})
        .transition({"Sniff", {blendAbove(2.5f)}, false, 1.f, 0.2f});
    // The state names differ from the clips they play: "Shake" uses the celebration, "Sniff" the
    // eating. The three share one way out, so whoever sets "BlendAction" has to bring it back to 0
    // to free the unicorn.
    for (const auto& [action, clip] :
         {std::pair{"Shake", state::Celebrate}, std::pair{"Roll", state::Roll},
          std::pair{"Sniff", state::Eat}}) {
        moves->addState(action, clipOf(*unicorn, clip))
            .transition({std::string(state::Idle), {blendBelow(0.5f)}, false, 1.f, 0.3f});
    }
    // Reachable from whichever state is playing, so a walk can begin even before an action has led
    // back to Idle.
    moves->anyState.push_back(
        {std::string(state::Walk), {triggered(BathActivityManager::Walk)}, false, 1.f, 0.2f});
    moves->anyState.push_back(
        {"Arrived", {triggered(BathActivityManager::PerformAction)}, false, 1.f, 0.2f});
    return moves;
}

// Hands over the builder itself; the scene is built when the template is instantiated.
void registerBathContent(engine::Engine& engine) {
    engine.templates().add(std::string(kBathTemplate), buildBath);
}

// Joins the scene's own text keys to the names the activity manager declares.
engine::ContentNames bathNames() {
    engine::ContentNames names = BathActivityManager::declaredNames();
    names.add(kStory, kTitle, kHint, kHoseSpeed);
    return names;
}

// Offers the controller under the name the manager declares. It is a separate instance from the
// one buildUnicorn makes for the scene.
std::map<std::string, std::shared_ptr<const engine::AnimatorController>> bathAnimators() {
    return {{std::string(BathActivityManager::AnimatorName), bathMoves("")}};
}

}  // namespace starmane::content
