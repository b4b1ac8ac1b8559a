/*
 * Builds the objects of a kick-the-tree act and wires them together, while the play itself runs in
 * the components placed on them. registerKind hands over two separate builders: buildKickTreeAct
 * as the build step of the activity kind, and buildBreakWallsEnding as a named template. The two
 * share no objects; each works out its positions from the episode and act through onGround, and
 * stores its links as handles. Each kick comes back through m_MyEvent, whose handler sways the
 * tree, emits leaves, drops fruit and plays a sound.
 */
#include "content/activities/ActivityPlacement.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/effects/Debris.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/render/models/Scenery.h"
#include "engine/tween/Tweens.h"
#include "game/activities/gauge/ActivityManager.h"
#include "game/activities/gauge/GaugeAutoplay.h"
#include "game/activities/kick_tree/KickTreeNames.h"
#include "game/activities/kick_tree/WallBreakingManager.h"
#include "game/activities/kick_tree/kicktree.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"

#include <cmath>
#include <memory>
#include <string>

// Kick the tree: swing-timed kicks until the apple falls, then the walls break.
namespace starmane::content::kick_tree {
namespace {

namespace render = engine::render;
using engine::SceneObject;
using engine::Vec3;

constexpr float kTreeDistance = 9.f;
// Metres short of the tree at which the unicorn stands: 9 - 2.4 puts the standing spot 6.6 m
// along. Keep it under 2.5, half the width of the arrival volume around the tree, so that the spot
// stays within that volume.
constexpr float kStandOff = 2.4f;
// At least 1: the ending hangs the blast's aim on the last wall without checking that there is
// one.
constexpr int kWallCount = 3;
// Height above the tree's foot. The leaves use it in the tree's own space and the fruit in that of
// the tree's parent, so the two agree only while the tree stands at its parent's origin. The two
// apples of the act have their heights written out separately and don't follow a change here.
constexpr float kCrownHeight = 3.6f;
constexpr int kFruitPerKick = 3;
// The blast flies off layer 0, where the walls' debris lands, so no piece turns it aside.
constexpr int kBlastLayer = 10;

SceneObject& apple(SceneObject& parent, const std::string& name, const Vec3& at) {
    return render::addPiece(parent, name, render::MeshKind::Sphere, {at, {}, Vec3(0.45f)},
                            render::Material::solid(render::rgb(220, 40, 50)));
}

// Green bits that fly off the crown at each kick.
engine::ParticleSystem& leaves(SceneObject& tree) {
    engine::ParticleSystem& bits =
        sparkles(tree, "Leafvfx", {0.f, kCrownHeight, 0.f}, render::rgb(110, 200, 80));
    // With no start on awake and a rate of zero the system gives off nothing by itself; the bits
    // come from the emit call in the kick handler.
    bits.playOnAwake = false;
    bits.emissionRate = 0.f;
    bits.shape = engine::EmitterShape::Sphere;
    bits.shapeRadius = 1.4f;
    bits.startSpeed = {0.5f, 2.f};
    bits.startLifetime = {0.8f, 1.4f};
    bits.startSize = {0.12f, 0.22f};
    bits.gravityModifier = 0.25f;
    bits.drag = 0.8f;
    return bits;
}

// A couple of apples shaken loose from the crown: they drop, bounce on the grass and go.
void dropFruit(SceneObject& parent, engine::Random& random) {
    for (int i = 0; i < kFruitPerKick; ++i) {
        const float around = random.range(0.f, 6.2832f);
        const float reach = random.range(0.5f, 1.4f);
        // One flat direction serves both place and speed, so a fruit starts beside the trunk and
        // drifts further out, never back through it. An angle of 0 gives (1, 0, 0): with a reach
        // of 1 the fruit starts 1 m to the side, between 3.1 and 4.0 m up.
        const Vec3 out(std::cos(around), 0.f, std::sin(around));
        engine::PieceThrow fruit;
        fruit.mesh = render::MeshKind::Sphere;
        // A little glow keeps them bright in the crown's shade.
        fruit.material = render::Material::glowing(
            random.chance(0.7f) ? render::rgb(225, 45, 55) : render::rgb(250, 190, 60), 0.35f);
        fruit.position = parent.transform().transformPoint(
            out * reach + Vec3(0.f, kCrownHeight + random.range(-0.5f, 0.4f), 0.f));
        fruit.size = Vec3(random.range(0.38f, 0.48f));
        fruit.velocity = out * random.range(0.3f, 1.2f);
        fruit.spin = random.onUnitSphere() * 3.f;
        fruit.lifetime = 2.5f;
        engine::throwPiece(parent.scene(), &parent, fruit);
    }
}

// Each kick shakes the tree, shakes its leaves and lets a little fruit fall.
void shakeOnKick(kicktree& activity, SceneObject& tree) {
    const auto treeHandle = tree.handle();
    const auto bits = engine::handleTo(leaves(tree));
    // Shared, so the sequence runs on from kick to kick; a generator made inside the handler from
    // one fixed seed would drop the same fruit each time.
    const auto random = std::make_shared<engine::Random>(tree.engine().random().seed());
    activity.m_MyEvent.subscribe(tree.handle(), [treeHandle, bits, random] {
        // The handler outlives this call, so it holds handles and checks them at each kick instead
        // of keeping references that could dangle.
        if (!treeHandle) return;
        SceneObject& shaken = *treeHandle;
        // Six is an even count: taken as single passes of 0.07 s, the sway lasts 0.42 s and ends
        // upright.
        engine::tween::Tweens::install(shaken.engine())
            .rotateLocal(shaken, engine::fromEulerDegrees({7.f, 0.f, 5.f}), 0.07f)
            .loops(6, engine::tween::LoopType::PingPong);
        if (bits) bits->emit(16);
        // Fruit hangs from the tree's parent, not from the tree, so the sway doesn't swing it
        // about while it falls.
        if (SceneObject* ground = shaken.parentObject()) dropFruit(*ground, *random);
        if (ActivityContext* context = ActivityContext::of(shaken))
            context->playSound(kick_tree_names::Rustle);
    });
}

SceneObject& projectile(SceneObject& root) {
    root.setLayer(kBlastLayer);
    render::addPiece(root, "Ball", render::MeshKind::Sphere, {{}, {}, Vec3(0.6f)},
                     render::Material::glowing(render::rgb(190, 120, 255), 1.6f));
    // Without gravity the blast keeps a level line to its aim, and continuous collision stops it
    // from skipping through a wall 0.6 m thick between two physics steps.
    auto& body = root.addComponent<engine::RigidBody>();
    body.setUseGravity(false);
    body.setContinuousCollision(true);
    root.addComponent<engine::SphereCollider>().radius = 0.3f;
    root.setTag("DamageProjectile");
    return root;
}

// The walls stand in a row along the walk; the blast breaks them one after the other.
void buildBreakWallsEnding(SceneObject& root) {
    // The builder gets only a root, so it looks up the act itself; with no context around it falls
    // back to episode 0, act 0.
    const ActivityContext* context = ActivityContext::of(root);
    const int episode = context ? context->act.episode : 0;
    const int act = context ? context->act.act : 0;
    const Vec3 ahead = onGround(episode, act, 30.f);
    auto& manager = root.addComponent<WallBreakingManager>();
    manager.PlayerPosition =
        spot(root, "PlayerPosition", onGround(episode, act, 1.f), ahead).handle();
    SceneObject* lastWall = nullptr;
    for (int i = 0; i < kWallCount; ++i) {
        // Nearest first, at 8, 11 and 14 m, and pushed into the manager's list in that same order.
        SceneObject& wall = spot(root, "Wall" + std::to_string(i),
                                 onGround(episode, act, 8.f + 3.f * static_cast<float>(i)), ahead);
        render::addPiece(wall, "Stones", render::MeshKind::Box,
                         {{0.f, 1.5f, 0.f}, {}, {4.f, 3.f, 0.6f}},
                         render::Material::solid(render::rgb(150, 140, 160)));
        auto& breakable = wall.addComponent<BreakableWall>();
        // True for the last index alone (2 of 0 to 2), so the act can't end while a farther wall
        // still stands in the row.
        breakable.endsTheAct = i == kWallCount - 1;
        wall.setActive(false);
        manager.Walls.push_back(wall.handle());
        lastWall = &wall;
    }
    SceneObject& launcher = root.scene().createObject("FireProjectile", &root);
    auto& fire = launcher.addComponent<FireProjectile>();
    SceneObject& spawn =
        spot(root, "SpawnPosition", onGround(episode, act, 2.5f) + Vec3(0.f, 1.4f, 0.f), ahead);
    fire.spawnPosition = spawn.handle();
    // Aimed at the farthest wall, so that the line of flight crosses the nearer ones on its way.
    // The point is a child of that wall, given in the wall's space at the 1.4 m by which the spawn
    // point is raised.
    fire.pojectileTarget = spot(*lastWall, "Aim", {0.f, 1.4f, 0.f}, {0.f, 1.4f, 1.f}).handle();
    fire.projectilePrefab = engine::Template("MagicBlast", projectile);
    manager.fireProjectile = engine::handleTo(fire);
}

void buildKickTreeAct(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    content.addComponent<ActivityManager>();
    const Vec3 treeAt = onGround(episode, act, kTreeDistance);
    SceneObject& activityObject = content.scene().createObject("KickTree", &content);
    activityObject.transform().setLocalPosition(treeAt);
    SceneObject& tree =
        render::buildTree(content.scene(), render::TreeKind::Round, 7u, 5.f, &activityObject);
    auto& activity = activityObject.addComponent<kicktree>();
    arrivalVolume(activityObject, {5.f, 4.f, 5.f});
    activity.TreeAnimator = tree.handle();
    activity.standingPostion =
        spot(content, "StandingPosition", onGround(episode, act, kTreeDistance - kStandOff), treeAt)
            .handle();
    // Must follow the assignment above, as it copies the handle just stored there.
    context.walkUpSpot = activity.standingPostion;
    activity.vfx = groundMarker(activityObject, 4.f).handle();
    // This apple belongs to the tree and sways with it; applefall belongs to the activity object
    // and stays out of the sway.
    activity.applegone = apple(tree, "applegone", {0.8f, 3.6f, 0.6f}).handle();
    activity.applefall = apple(activityObject, "applefall", {-0.7f, 3.4f, -0.9f}).handle();
    shakeOnKick(activity, tree);
}

}  // namespace

void registerKind(engine::Engine& engine) {
    engine.templates().add(std::string(kick_tree_names::BreakWallsEnding.name),
                           buildBreakWallsEnding);
    ActivityKinds::install(engine).add({.name = std::string(kick_tree_names::Kind),
                                        .build = buildKickTreeAct,
                                        .hudParts = {},
                                        .parameters = {},
                                        .names = kick_tree_names::declare(),
                                        .strategy = autoplay::gaugeAutoplay});
}

}  // namespace starmane::content::kick_tree
