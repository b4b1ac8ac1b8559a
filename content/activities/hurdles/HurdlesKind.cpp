/*
 * Sets five hurdles across the walk and registers the track as an activity kind. Each hurdle pairs
 * a solid bar, which stops a walking unicorn, with a thin trigger above it that a jump passes
 * through. The trigger shares an object with the ItemsCollector that is linked to the counter,
 * while the bar is a separate child. The counter is made before the hurdles, and startCounting
 * gets the full list at the end.
 */
#include "content/activities/ActivityPlacement.h"
#include "content/activities/collect/CollectDressing.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "game/activities/collect/CompleteTracks.h"
#include "game/activities/collect/ItemsCollector.h"
#include "game/activities/hurdles/HurdlesNames.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"

#include <array>
#include <string>
#include <vector>

// A hurdle track across the forest path: one hurdle shown at a time, each counted when the
// unicorn jumps clean over its bar.
namespace starmane::content::hurdles {
namespace {

namespace render = engine::render;
using engine::SceneObject;
using engine::Vec3;

// Width of the planks, the bar and the trigger alike, so the trigger covers the whole span that
// the bar blocks.
constexpr float kWidth = 3.6f;
// The bar is too high to step over and deep enough that only a jump clears it.
constexpr float kBarHeight = 0.8f;
// The bar reaches 0.3 to either side of the hurdle's middle and the sheet 0.1, so the sheet lies
// 0.2 behind the face a unicorn presses against.
constexpr float kBarDepth = 0.6f;
// The space over the bar: a thin sheet that a walking unicorn pressed against the bar never
// reaches.
constexpr float kOverBarHeight = 2.f;
constexpr float kOverBarDepth = 0.2f;
constexpr float kSpotDistance = 4.5f;
// Hurdles stand 7 apart, which is the room for landing and running up to the next one.
constexpr std::array<float, 5> kDistances{9.f, 16.f, 23.f, 30.f, 37.f};

// Places a box by its lower face instead of its centre. For the sheet, bottom 0.9 and height 2
// give a centre at 1.9, so it spans 0.9 to 2.9.
engine::BoxCollider& box(SceneObject& object, const Vec3& size, float bottom, bool trigger) {
    auto& volume = object.addComponent<engine::BoxCollider>();
    volume.size = size;
    volume.center = {0.f, bottom + size.y / 2.f, 0.f};
    volume.setTrigger(trigger);
    return volume;
}

// Two posts and two striped planks.
void buildHurdleModel(SceneObject& hurdle) {
    const render::Material post = render::Material::solid(render::rgb(240, 240, 245));
    // A post is 0.2 taller than the bar and centred at half its own height, so its foot rests on
    // the ground and its top reaches 1.0.
    for (const float x : {-kWidth / 2.f, kWidth / 2.f}) {
        render::addPiece(hurdle, "Post", render::MeshKind::Cylinder,
                         {{x, kBarHeight / 2.f + 0.1f, 0.f}, {}, {0.14f, kBarHeight + 0.2f, 0.14f}},
                         post);
    }
    const render::Material red = render::Material::solid(render::rgb(230, 70, 80));
    const render::Material white = render::Material::solid(render::rgb(250, 250, 250));
    for (int plank = 0; plank < 2; ++plank) {
        // The planks are centred at 0.4 and 0.76, the upper one close to the top of the solid bar
        // at 0.8.
        const float y = kBarHeight * (plank == 0 ? 0.5f : 0.95f);
        for (int stripe = 0; stripe < 6; ++stripe) {
            // Centre of a stripe 0.6 wide: stripe 0 is at -1.5 and stripe 5 at 1.5, so the six
            // fill the width from -1.8 to 1.8 exactly.
            const float x = -kWidth / 2.f + kWidth * (static_cast<float>(stripe) + 0.5f) / 6.f;
            render::addPiece(hurdle, "Stripe", render::MeshKind::Box,
                             {{x, y, 0.f}, {}, {kWidth / 6.f, 0.14f, 0.08f}},
                             stripe % 2 == 0 ? red : white);
        }
    }
}

SceneObject& buildHurdle(SceneObject& content, const ActivityContext& context, int index,
                         float distance, CompleteTracks& counter) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    const Vec3 at = onGround(episode, act, distance);
    // Looking one step along the walk turns the hurdle to face that way, which lays its width
    // across the path.
    SceneObject& hurdle =
        spot(content, "Hurdle" + std::to_string(index), at, at + walkDirection(episode, act));
    hurdle.setTag("Hurdle");
    targetBeacon(hurdle, 3.f);
    buildHurdleModel(hurdle);
    // The solid bar has its own object, so the hurdle itself carries just the trigger.
    box(content.scene().createObject("Bar", &hurdle), {kWidth, kBarHeight, kBarDepth}, 0.f, false);
    // Starts 0.1 above the bar's top, so touching the bar is not the same as passing over it.
    box(hurdle, {kWidth, kOverBarHeight, kOverBarDepth}, kBarHeight + 0.1f, true);
    auto& pickup = hurdle.addComponent<ItemsCollector>();
    pickup.SelectItem = items::Hurdle;
    pickup.CT = engine::handleTo<TargetCounter>(counter);
    pickup.pickEffect = sparkBurst("HurdleCleared", render::rgb(255, 220, 110));
    lineUpSpots(hurdle, kSpotDistance);
    return hurdle;
}

void buildHurdleTrack(SceneObject& content, ActivityContext& context) {
    CompleteTracks& counter = buildCounter(content, context.term(hurdles_names::Won));
    std::vector<engine::Handle<SceneObject>> targets;
    for (std::size_t i = 0; i < kDistances.size(); ++i) {
        targets.push_back(
            buildHurdle(content, context, static_cast<int>(i), kDistances[i], counter).handle());
    }
    // Needs the finished list, in track order from distance 9 to 37.
    startCounting(counter, std::move(targets), context, hurdles_names::Hint);
}

}  // namespace

// With no parameters declared, each act of this kind gets the same five distances.
void registerKind(engine::Engine& engine) {
    ActivityKinds::install(engine).add({.name = std::string(hurdles_names::Kind),
                                        .build = buildHurdleTrack,
                                        .hudParts = {},
                                        .parameters = {},
                                        .names = hurdles_names::declare(),
                                        .strategy = autoplay::hurdlesAutoplay});
}

}  // namespace starmane::content::hurdles
