/*
 * Lays out a single throw along the way and links its stages: apple, throwing spot, basket and
 * waiting friend. buildMouthThrow makes each object at a distance given by onGround, then joins
 * them by handles: the apple's pick-up points to the throwing spot, the thrower there points to
 * the basket, and thrower and catcher share one launcher. Only when all the links are set does it
 * begin the act and show the hint. registerKind passes this builder to throwKind along with the
 * one parameter that chooses the friend.
 */
#include "content/activities/ActivityPlacement.h"
#include "content/activities/chase/ChaseDressing.h"
#include "content/activities/collect/CollectDressing.h"
#include "content/activities/throwing/ThrowDressing.h"
#include "content/customization/DressedUnicorn.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/activities/throwing/BallLauncher.h"
#include "game/activities/throwing/CatchObject.h"
#include "game/activities/throwing/PicjInMouth.h"
#include "game/activities/throwing/ThrowMouthObject.h"
#include "game/activities/throwing/ThrowNames.h"

#include <string>

// The mouth throw: an apple lies on the way; the unicorn takes it in its mouth, carries it to
// the throwing spot and throws it in a high arc into a friend's basket.
namespace starmane::content::mouth_throw {
namespace {

namespace render = engine::render;
namespace names = throw_names;
using engine::SceneObject;
using engine::Vec3;

// Who waits by the basket: "foal" or "bunny".
constexpr std::string_view kCatcher = "catcher";

// Metres along the way, and they must keep this order: the apple is carried from 6 to 13, then
// thrown 9 m onward and 3 m aside, about 9.5 m over level ground.
constexpr float kApple = 6.f;
constexpr float kSpot = 13.f;
constexpr float kBasket = 22.f;
constexpr float kBasketSide = 3.f;
constexpr float kBasketHeight = 0.9f;
// The arc's peak above the unicorn's mouth.
constexpr float kPeak = 6.f;

SceneObject& buildApple(SceneObject& content, const Vec3& at) {
    SceneObject& apple = content.scene().createObject("Apple", &content);
    apple.setTag(std::string(names::BallTag));
    // Raised by 0.25, just over the fruit's radius of 0.23, so it rests on the ground instead of
    // sinking in.
    apple.transform().setLocalPosition(at + Vec3(0.f, 0.25f, 0.f));
    render::addPiece(apple, "Fruit", render::MeshKind::Sphere, {{}, {}, Vec3(0.46f)},
                     render::Material::solid(render::rgb(225, 40, 50)));
    render::addPiece(apple, "Stalk", render::MeshKind::Cylinder,
                     {{0.f, 0.26f, 0.f}, {10.f, 0.f, 0.f}, {0.04f, 0.12f, 0.04f}},
                     render::Material::solid(render::rgb(110, 70, 40)));
    render::addPiece(apple, "Leaf", render::MeshKind::Sphere,
                     {{0.07f, 0.28f, 0.f}, {0.f, 0.f, 30.f}, {0.14f, 0.04f, 0.08f}},
                     render::Material::solid(render::rgb(90, 180, 70)));
    auto& body = apple.addComponent<engine::RigidBody>();
    body.setMass(0.3f);
    // Kinematic, so neither gravity nor a push moves the apple while it waits to be taken.
    body.setKinematic(true);
    body.setContinuousCollision(true);
    // Solid only in flight: it lies in the grass and rides in the mouth touching nothing.
    auto& solid = apple.addComponent<engine::SphereCollider>();
    solid.radius = 0.23f;
    solid.setEnabled(false);
    // A second, wider sphere that senses without blocking: the unicorn has only to come within 0.9
    // m of the apple, not touch it. It works while the solid one is off.
    auto& reach = apple.addComponent<engine::SphereCollider>();
    reach.radius = 0.9f;
    reach.setTrigger(true);
    return apple;
}

SceneObject& buildBasket(SceneObject& content, const Vec3& ground) {
    SceneObject& stand = content.scene().createObject("BasketStand", &content);
    stand.transform().setLocalPosition(ground);
    const render::Material wood = render::Material::solid(render::rgb(160, 110, 60));
    // The centre is half the post's length, (0.9 - 0.4) / 2 = 0.25, so the foot stays on the
    // ground when kBasketHeight changes.
    render::addPiece(
        stand, "Post", render::MeshKind::Cylinder,
        {{0.f, kBasketHeight / 2.f - 0.2f, 0.f}, {}, {0.2f, kBasketHeight - 0.4f, 0.2f}}, wood);
    SceneObject& basket = content.scene().createObject("Basket", &stand);
    basket.transform().setLocalPosition({0.f, kBasketHeight, 0.f});
    render::addPiece(basket, "Bowl", render::MeshKind::Cylinder,
                     {{0.f, -0.1f, 0.f}, {}, {1.2f, 0.45f, 1.2f}},
                     render::Material::solid(render::rgb(200, 150, 80)));
    render::addPiece(basket, "Rim", render::MeshKind::Torus,
                     {{0.f, 0.12f, 0.f}, {}, {1.3f, 1.f, 1.3f}},
                     render::Material::solid(render::rgb(150, 100, 50)));
    // The basket, not its stand, is returned: the throw's target and the catching volume belong up
    // at kBasketHeight, not on the ground.
    return basket;
}

// A bunny of a few round pieces, long ears up.
void buildBunny(SceneObject& parent) {
    const render::Material fur = render::Material::solid(render::rgb(235, 225, 215));
    const render::Material pink = render::Material::solid(render::rgb(255, 170, 190));
    render::addPiece(parent, "Body", render::MeshKind::Sphere,
                     {{0.f, 0.45f, 0.f}, {}, {0.7f, 0.8f, 0.7f}}, fur);
    render::addPiece(parent, "Head", render::MeshKind::Sphere, {{0.f, 1.f, 0.1f}, {}, Vec3(0.48f)},
                     fur);
    // The side's sign mirrors place and tilt together: the right ear sits at x 0.11 and turns -10
    // degrees, the left at -0.11 and 10, so both lean outward. Eyes and nose lie toward +z, the
    // front of the head.
    for (const float side : {-1.f, 1.f}) {
        const std::string suffix = side < 0.f ? "Left" : "Right";
        render::addPiece(
            parent, "Ear" + suffix, render::MeshKind::Capsule,
            {{side * 0.11f, 1.42f, 0.05f}, {0.f, 0.f, side * -10.f}, {0.12f, 0.22f, 0.08f}}, fur);
        render::addPiece(parent, "Eye" + suffix, render::MeshKind::Sphere,
                         {{side * 0.11f, 1.06f, 0.32f}, {}, Vec3(0.07f)},
                         render::Material::solid(render::rgb(40, 30, 50)));
    }
    render::addPiece(parent, "Nose", render::MeshKind::Sphere,
                     {{0.f, 0.96f, 0.35f}, {}, Vec3(0.07f)}, pink);
}

void buildCatcherFriend(SceneObject& content, ActivityContext& context, const Vec3& at,
                        const Vec3& facing) {
    SceneObject& friendSpot = spot(content, "Friend", at, facing);
    // Only the exact text "bunny" gives the bunny; a missing parameter or any other word gives the
    // foal.
    if (context.act.parameters.text(kCatcher, "foal") == "bunny") {
        buildBunny(friendSpot);
        return;
    }
    SceneObject& foal = customization::buildComputerUnicornModel(
        content.scene(), friendLook(render::rgb(222, 184, 140), render::rgb(140, 96, 60)),
        &friendSpot);
    // Scales the model alone, so the spot it hangs from keeps its own size.
    foal.transform().setLocalScale(Vec3(0.7f));
}

void buildMouthThrow(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    // Made first because the thrower and the catcher both need a handle to this same launcher.
    BallLauncher& launcher = buildLauncher(content, kPeak);

    const Vec3 appleAt = onGround(episode, act, kApple);
    SceneObject& apple = buildApple(content, appleAt);
    SceneObject& appleBeacon = spot(content, "AppleBeacon", appleAt, {});
    targetBeacon(appleBeacon, 1.6f);

    const Vec3 basketGround = onGround(episode, act, kBasket, kBasketSide);
    SceneObject& basket = buildBasket(content, basketGround);
    const Vec3 spotAt = onGround(episode, act, kSpot);
    SceneObject& throwing = throwingSpot(content, spotAt, basketGround);

    auto& pick = apple.addComponent<PicjInMouth>();
    // Joins the two halves of the act: the pick-up is given the throwing spot as what comes next
    // and the apple's beacon as what to cancel.
    pick.NextThings = throwing.handle();
    pick.CancelThings = appleBeacon.handle();

    auto& thrower = throwing.addComponent<ThrowMouthObject>();
    thrower.Target = basket.handle();
    thrower.ballLauncher = engine::handleTo(launcher);

    // Offset from the basket's own constants, 1.2 m beyond it and 1.4 m farther aside, so the
    // friend moves along with the basket and stays out of the bowl. It faces the throwing spot.
    const Vec3 friendAt = onGround(episode, act, kBasket + 1.2f, kBasketSide + 1.4f);
    buildCatcherFriend(content, context, friendAt, spotAt);
    SceneObject& display = spot(content, "DisplaySpot", friendAt + Vec3(0.f, 2.2f, 0.f), {});

    auto& catcher = basket.addComponent<CatchObject>();
    engine::BoxCollider& mouthOfBasket = basket.addComponent<engine::BoxCollider>();
    // Wider than the 1.2 m bowl, so an apple that comes down on the rim still counts. A trigger,
    // because a solid box would bounce the apple off before it got in.
    mouthOfBasket.size = {1.4f, 1.2f, 1.4f};
    mouthOfBasket.setTrigger(true);
    catcher.ballLauncher = engine::handleTo(launcher);
    catcher.CatchSpot = spot(basket, "CatchSpot", {0.f, 0.15f, 0.f}, {}).handle();
    catcher.hitvfx = sparkBurst("CatchSparks", render::rgb(255, 230, 120));
    catcher.DisplayOnTrigger = sparkBurst("HappyHearts", render::rgb(255, 120, 180));
    catcher.DisplaySpot = display.handle();
    catcher.sound = std::string(names::Neigh.name);
    catcher.ActStatement = context.term(names::MouthThrowWon);

    // Kept after the wiring, so that nothing which starts with the act finds an empty handle.
    context.begin();
    context.showHint(context.term(names::MouthThrowHint));
}

}  // namespace

void registerKind(engine::Engine& engine) {
    // The parameter list must hold the same key that buildCatcherFriend reads, hence the shared
    // constant.
    ActivityKinds::install(engine).add(throwKind(
        names::MouthThrow, buildMouthThrow,
        names::declare(std::string(names::MouthThrow), names::MouthThrowHint, names::MouthThrowWon),
        {std::string(kCatcher)}));
}

}  // namespace starmane::content::mouth_throw
