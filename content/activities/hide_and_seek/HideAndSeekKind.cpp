/*
 * Builds a hide-and-seek act from six hiding places and three friends, and registers it as an
 * activity kind. All the places are built first, then a counter, then the friends, each put behind
 * the place that kHidingIn names for it. A friend is an invisible holder with the trigger and the
 * collector, and a scaled unicorn model beneath it with the animator. The collector gets handles
 * to the counter and the animator, which ties finding a friend to both the count and the cheer.
 */
#include "content/activities/ActivityPlacement.h"
#include "content/activities/collect/CollectDressing.h"
#include "content/customization/DressedUnicorn.h"
#include "content/unicorn/UnicornMoves.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "game/activities/collect/CompleteTracks.h"
#include "game/activities/collect/ItemsCollector.h"
#include "game/activities/hide_and_seek/HideAndSeekAutoplay.h"
#include "game/activities/hide_and_seek/HideAndSeekNames.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"

#include <array>
#include <string>
#include <vector>

// Hide-and-seek: little friends hide behind snowdrifts or crystals around the act, one at a
// time; the unicorn finds each by looking behind the spots, and the friend jumps out cheering.
namespace starmane::content::hide_and_seek {
namespace {

namespace render = engine::render;
namespace names = hide_and_seek_names;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;

// Radius of the solid sphere inside a hiding place. It is less than kBehind, so a friend's centre
// stays 0.5 outside it.
constexpr float kSpotRadius = 1.1f;
// The friend crouches this far behind its spot, seen from the trail.
constexpr float kBehind = 1.6f;
// Near enough to the friend to see it.
constexpr float kSeen = 3.5f;

// An entry's position is the index used by kHidingIn, so reordering these moves the friends too.
constexpr std::array<WalkSpot, 6> kSpots{
    {{6.f, 5.f}, {12.f, -6.f}, {18.f, 6.f}, {24.f, -5.f}, {30.f, 6.f}, {36.f, -4.f}}};
// Which spot each friend hides behind, in the order they are looked for.
constexpr std::array<int, 3> kHidingIn{2, 5, 1};

struct FriendLook {
    Color coat, mane;
};
// Runs parallel to kHidingIn: buildFriend uses one index for both, so another friend needs an
// entry in each.
constexpr std::array<FriendLook, 3> kFriends{
    {{{1.f, 0.84f, 0.91f, 1.f}, {0.55f, 0.35f, 0.86f, 1.f}},
     {{0.78f, 0.89f, 1.f, 1.f}, {1.f, 0.59f, 0.35f, 1.f}},
     {{1.f, 0.94f, 0.77f, 1.f}, {0.35f, 0.75f, 0.94f, 1.f}}}};

// A snowdrift in the snow, a crystal cluster in the kingdom: big enough to hide a small friend.
void buildHider(SceneObject& spot, int episode) {
    // Episode 3 gets crystals, and any other episode gets snow.
    if (episode == 3) {
        const render::Material crystal =
            render::Material::glowing(render::rgb(150, 120, 240), 0.5f);
        render::addPiece(spot, "Crystal", render::MeshKind::Cone,
                         {{0.f, 1.2f, 0.f}, {}, {1.4f, 2.4f, 1.4f}}, crystal);
        render::addPiece(spot, "CrystalSmall", render::MeshKind::Cone,
                         {{0.7f, 0.7f, 0.3f}, {0.f, 0.f, -20.f}, {0.8f, 1.4f, 0.8f}}, crystal);
    } else {
        const render::Material snow = render::Material::solid(render::rgb(245, 249, 255));
        render::addPiece(spot, "Drift", render::MeshKind::Sphere,
                         {{0.f, 0.5f, 0.f}, {}, {2.6f, 1.8f, 2.4f}}, snow);
        render::addPiece(spot, "DriftTop", render::MeshKind::Sphere,
                         {{0.4f, 1.1f, 0.2f}, {}, {1.4f, 1.1f, 1.3f}}, snow);
    }
    // Both looks share this collider. Centred at 0.8 with radius 1.1, it reaches 0.3 below the
    // spot's origin, which leaves no gap at the ground.
    auto& solid = spot.addComponent<engine::SphereCollider>();
    solid.radius = kSpotRadius;
    solid.center = {0.f, 0.8f, 0.f};
}

// Snow or sparkles rising softly from behind the spot: someone is there.
void buildRustle(SceneObject& hiding) {
    engine::ParticleSystem& rustle =
        sparkles(hiding, "Rustle", {0.f, 0.4f, 0.f}, render::rgb(255, 255, 255));
    // Kept sparse: three particles a second, living about a second, leave roughly three in the air
    // at once.
    rustle.emissionRate = 3.f;
    rustle.startLifetime = {0.8f, 1.4f};
    rustle.startSpeed = {0.3f, 0.8f};
    rustle.startSize = {0.06f, 0.12f};
}

// The index is the friend's place in the search order, not a spot number. Friend 0 looks up
// kHidingIn[0], which is 2, and so hides behind the spot at distance 18, side 6.
SceneObject& buildFriend(SceneObject& content, const ActivityContext& context, int index,
                         CompleteTracks& counter) {
    const WalkSpot& place =
        kSpots[static_cast<std::size_t>(kHidingIn[static_cast<std::size_t>(index)])];
    SceneObject& hiding =
        onWalk(content, context, "Friend" + std::to_string(index), fartherOut(place, kBehind));
    // It faces the trail, upright.
    Vec3 trail = content.transform().position() +
                 onGround(context.act.episode, context.act.act, place.distance);
    // Taking the friend's own height makes the line of sight level; on uneven ground lookAt would
    // otherwise tilt the friend up or down.
    trail.y = hiding.transform().position().y;
    hiding.transform().lookAt(trail);
    buildRustle(hiding);
    render::UnicornLook look;
    look.coat = kFriends[static_cast<std::size_t>(index)].coat;
    look.mane = kFriends[static_cast<std::size_t>(index)].mane;
    look.wingsVisible = false;
    SceneObject& model = customization::buildComputerUnicornModel(content.scene(), look, &hiding);
    // The scale goes on the model rather than the holder, so the trigger radius and the rustle
    // keep their full size.
    model.transform().setLocalScale(Vec3(0.6f));
    auto& animator = model.addComponent<engine::Animator>();
    animator.controller = unicornMoves("");
    auto& volume = hiding.addComponent<engine::SphereCollider>();
    // Wide enough to reach round the hiding place, yet short of the walk's middle line. The
    // closest friend is behind the spot at side -4, about 5.6 out, so its volume ends about 2.1
    // away from that line.
    volume.radius = kSeen;
    volume.center = {0.f, 1.f, 0.f};
    volume.setTrigger(true);
    auto& found = hiding.addComponent<ItemsCollector>();
    found.SelectItem = items::HideAndSeek;
    found.CT = engine::handleTo<TargetCounter>(counter);
    // Gems and hurdles leave this at its default. A friend sets it along with the animator and the
    // move to play, since it has a cheer to show once found.
    found.stay = true;
    found.Friendanim = engine::handleTo(animator);
    found.animName = std::string(collect_names::Celebrate.name);
    found.pickEffect = sparkBurst("FriendFound", render::rgb(255, 200, 230));
    return hiding;
}

void buildHideAndSeek(SceneObject& content, ActivityContext& context) {
    // Every spot gets a hider, though just 1, 2 and 5 have a friend behind them. Spots 0, 3 and 4
    // are empty, so the unicorn has to look.
    for (std::size_t i = 0; i < kSpots.size(); ++i) {
        buildHider(
            onWalk(content, context, std::string(names::HidingSpot) + std::to_string(i), kSpots[i]),
            context.act.episode);
    }
    CompleteTracks& counter = buildCounter(content, context.term(names::Won));
    std::vector<engine::Handle<SceneObject>> friends;
    // Friends are added in kHidingIn order, which leads the search to distance 18, on to 36 and
    // back to 12.
    for (int i = 0; i < static_cast<int>(kHidingIn.size()); ++i)
        friends.push_back(buildFriend(content, context, i, counter).handle());
    // Called when the friends are complete, as the list is moved into the counter's care along
    // with the hint.
    startCounting(counter, std::move(friends), context, names::Hint);
}

}  // namespace

// No parameters are declared; the one thing that varies between acts is the hiders' look, chosen
// by episode.
void registerKind(engine::Engine& engine) {
    ActivityKinds::install(engine).add({.name = std::string(names::Kind),
                                        .build = buildHideAndSeek,
                                        .hudParts = {},
                                        .parameters = {},
                                        .names = names::declare(),
                                        .strategy = autoplay::hideAndSeekAutoplay});
}

}  // namespace starmane::content::hide_and_seek
