/*
 * Sets up a range where a swipe kicks a ball at raised targets, and registers it as an activity
 * kind. buildSwipeShoot places the rest spot, ball, camera and targets and stores the first three
 * as handles in one BallShootCode, to which each target's RewardHit also points. buildSwipeArea
 * makes the touch surface and ties it to that BallShootCode and to the ball's RigidBody, so it
 * needs the world built before it. Places are measured along and across the walk and turned into
 * content-space positions by onGround.
 */
#include "content/activities/ActivityPlacement.h"
#include "content/activities/collect/CollectDressing.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/activities/swipe_shoot/BallShootCode.h"
#include "game/activities/swipe_shoot/RewardHit.h"
#include "game/activities/swipe_shoot/SwipeAutoplay.h"
#include "game/activities/swipe_shoot/SwipeScreen.h"
#include "game/activities/swipe_shoot/SwipeShootNames.h"

#include <array>
#include <string>

// The swipe shooting: the unicorn stands behind a magic ball, five targets stand on the slope
// ahead, and each swipe kicks the ball at them.
namespace starmane::content::swipe_shoot {
namespace {

namespace render = engine::render;
namespace names = swipe_shoot_names;
namespace widgets = engine::ui::widgets;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;

constexpr float kBall = 3.2f;
// Feeds the collider, the drawn orb and the resting height, so what is seen and what collides stay
// the same size.
constexpr float kBallRadius = 0.3f;
// Sizes kTargetSpots, drives the build loop and becomes TargetHits, so the number to hit equals
// the number standing. Raising it without adding a spot still compiles and leaves a zero entry: a
// target at the start of the walk with no height.
constexpr int kTargets = 5;
// Each target: metres along the walk, across it, and above the ground.
constexpr std::array<Vec3, kTargets> kTargetSpots{Vec3(13.f, -4.f, 1.4f), Vec3(15.f, -1.8f, 2.8f),
                                                  Vec3(14.f, 0.5f, 1.6f), Vec3(16.f, 2.6f, 3.4f),
                                                  Vec3(13.5f, 4.2f, 2.f)};

// The targets' colours: frost for the snowy world, violet and silver in the crystal one.
struct TargetPaint {
    Color face;
    Color ring;
};
TargetPaint paintFor(int episode) {
    if (episode == 3) return {render::rgb(150, 90, 210), render::rgb(235, 235, 250)};
    return {render::rgb(120, 200, 255), render::rgb(250, 250, 255)};
}

SceneObject& buildBall(SceneObject& content, const SceneObject& at) {
    SceneObject& ball = content.scene().createObject("MagicBall", &content);
    ball.setTag(std::string(names::BallTag));
    // The ball is placed beside the rest spot, not under it, so the pose is copied in world space.
    // The spot keeps its place when the ball flies off.
    ball.transform().setPositionAndRotation(at.transform().position(), at.transform().rotation());
    // Its first child is the trail, shown while it flies.
    engine::ParticleSystem& trail = sparkles(ball, "Trail", {}, render::rgb(255, 170, 230));
    // The trail has to be made before the Orb and Band below, because the pieces become children
    // too and would otherwise take the first place.
    trail.object().setActive(false);
    render::addPiece(ball, "Orb", render::MeshKind::Sphere, {{}, {}, Vec3(kBallRadius * 2.f)},
                     render::Material::glowing(render::rgb(255, 120, 200), 0.6f));
    // At 0.62 the band is slightly larger than the 0.6 orb, so it stands out from the surface.
    render::addPiece(ball, "Band", render::MeshKind::Torus, {{}, {0.f, 0.f, 90.f}, Vec3(0.62f)},
                     render::Material::solid(render::rgb(255, 240, 120)));
    auto& body = ball.addComponent<engine::RigidBody>();
    // While kinematic, the ball is not moved by gravity or contacts, so it waits at its rest spot.
    body.setKinematic(true);
    // A target's collider is 0.3 deep, and a fast ball tested only at separate physics steps could
    // be in front of it at one step and behind it at the next.
    body.setContinuousCollision(true);
    ball.addComponent<engine::SphereCollider>().radius = kBallRadius;
    ball.addComponent<BallScript>();
    return ball;
}

void buildTarget(SceneObject& content, BallShootCode& game, int index, const Vec3& ground,
                 float height, const Vec3& facing, const TargetPaint& paint) {
    SceneObject& post = spot(content, "TargetPost" + std::to_string(index), ground, facing);
    // Centred at half the height, the pole runs from the ground to the middle of the target. The
    // -0.1 in z sets it behind the rings, since the post's front is turned to the ball.
    render::addPiece(post, "Pole", render::MeshKind::Cylinder,
                     {{0.f, height / 2.f, -0.1f}, {}, {0.12f, height, 0.12f}},
                     render::Material::solid(render::rgb(150, 120, 90)));
    SceneObject& target = post.scene().createObject("Target" + std::to_string(index), &post);
    target.transform().setLocalPosition({0.f, height, 0.f});
    for (int ring = 0; ring < 3; ++ring) {
        // The discs measure 1.3, 0.9 and 0.5, and each sits 0.02 further forward so that the
        // smaller ones are not buried in the larger. The 90 degree turn stands them upright, and
        // ring % 2 gives the colours face, ring, face.
        const float size = 1.3f - 0.4f * static_cast<float>(ring);
        render::addPiece(
            target, "Ring" + std::to_string(ring), render::MeshKind::Cylinder,
            {{0.f, 0.f, 0.02f * static_cast<float>(ring)}, {90.f, 0.f, 0.f}, {size, 0.1f, size}},
            render::Material::glowing(ring % 2 ? paint.ring : paint.face, 0.3f));
    }
    auto& face = target.addComponent<engine::BoxCollider>();
    // As wide as the largest ring but square, so a ball can also touch it at the corners outside
    // the round face.
    face.size = {1.3f, 1.3f, 0.3f};
    auto& reward = target.addComponent<RewardHit>();
    reward.HitVFX = sparkBurst("TargetBurst", paint.ring);
    reward.shooting = engine::handleTo(game);
}

void buildSwipeShoot(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    // The radius plus 0.02 lifts the centre to 0.32, so the ball starts just clear of the ground.
    // The same point is later what the targets are turned to face.
    const Vec3 ballAt = onGround(episode, act, kBall) + Vec3(0.f, kBallRadius + 0.02f, 0.f);
    SceneObject& rest = spot(content, "BallPosition", ballAt, onGround(episode, act, 20.f));
    SceneObject& ball = buildBall(content, rest);

    auto& game = content.addComponent<BallShootCode>();
    game.TargetHits = kTargets;
    game.Ball = ball.handle();
    game.BallPosition = rest.handle();
    game.NextShootTime = 2.f;
    game.ActStatement = context.term(names::Won);

    SceneObject& camera = content.scene().createObject("CamPosition", &content);
    // Above and beside the unicorn, so both it and the ball show in front of the targets.
    const Vec3 cameraAt = onGround(episode, act, -4.5f, 2.2f) + Vec3(0.f, 4.2f, 0.f);
    // Both the camera's place and the point it looks at are in the content's space, so position
    // and rotation are set as local values. The direction is look point minus camera; the reverse
    // would face away from the targets.
    camera.transform().setLocalPosition(cameraAt);
    camera.transform().setLocalRotation(
        engine::lookRotation(onGround(episode, act, 12.f) + Vec3(0.f, 0.8f, 0.f) - cameraAt));
    game.CamPosition = camera.handle();

    const TargetPaint paint = paintFor(episode);
    for (int i = 0; i < kTargets; ++i) {
        const Vec3& at = kTargetSpots[static_cast<std::size_t>(i)];
        // Here y is the distance across and z the height. The first target stands 13 along and -4
        // across, with its centre 1.4 above the ground found there.
        buildTarget(content, game, i, onGround(episode, act, at.x, at.y), at.z, ballAt, paint);
    }
}

// The swipe area over the lower screen, clear of the top bar and its pause button, with the
// hint that shows how to swipe.
void buildSwipeArea(SceneObject& part, ActivityContext& context) {
    namespace ui = engine::ui;
    part.addComponent<ui::RectTransform>().stretch();
    SceneObject& area = widgets::rect(part, "Area", {});
    auto& rect = *area.getComponent<ui::RectTransform>();
    // Screen y grows downward, so 0.2 to 1 covers the lower four fifths. The zero sizeDelta keeps
    // the edges exactly on the anchors.
    rect.setAnchors({0.f, 0.2f}, {1.f, 1.f});
    rect.sizeDelta = engine::Vec2(0.f);
    // Almost clear to the eye, yet it gives the area an Image for touches to land on.
    area.addComponent<ui::Image>().color = Color(1.f, 1.f, 1.f, 0.01f);
    auto& swipe = area.addComponent<SwipeScreen>();
    ui::Image& hint = widgets::image(area, "SwipeHint", {{0.5f, 0.8f}, {460.f, 130.f}, {}},
                                     Color(0.05f, 0.05f, 0.15f, 0.6f), "rounded");
    // The hint, its arrow and its label all let touches through, so a swipe that begins on them
    // still reaches the area.
    hint.raycastTarget = false;
    widgets::image(hint.object(), "Arrow", {{0.15f, 0.5f}, {60.f, 100.f}, {}},
                   Color(1.f, 0.85f, 0.4f, 1.f), "hand")
        .raycastTarget = false;
    ui::Text& label = widgets::text(hint.object(), "Label", {{0.58f, 0.5f}, {340.f, 130.f}, {}},
                                    context.term(names::Hint), 28.f);
    label.raycastTarget = false;
    swipe.swipetut = hint.object().handle();
    swipe.context = engine::handleTo(context);
    swipe.throwForceInX = 2.5f;
    swipe.throwForceInY = 0.035f;
    swipe.throwForceInZ = 3.f;
    swipe.syncTime = 0.3f;
    swipe.HitVFX = sparkBurst("KickSparks", render::rgb(255, 220, 120));
    // Game and swipe area each get a handle to the other. If no game is found, the area and hint
    // still appear but stay unlinked.
    if (auto* game = context.object().getComponentInChildren<BallShootCode>()) {
        game->swipeScreen = engine::handleTo(swipe);
        swipe.ballShootCode = engine::handleTo(*game);
        // The ball's handle is checked, but its RigidBody is taken for granted because buildBall
        // adds one.
        if (game->Ball) swipe.rb = engine::handleTo(*game->Ball->getComponent<engine::RigidBody>());
    }
}

}  // namespace

void registerKind(engine::Engine& engine) {
    // The HUD builder gets its own part object and not the content, so the two builders meet
    // through context.object().
    ActivityKinds::install(engine).add(
        {.name = std::string(names::Kind),
         .build = buildSwipeShoot,
         .hudParts = {{std::string(names::SwipeArea), buildSwipeArea, true}},
         .parameters = {},
         .names = names::declare(),
         .strategy = autoplay::swipeAutoplay});
}

}  // namespace starmane::content::swipe_shoot
