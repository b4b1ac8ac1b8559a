/*
 * Lays out six gems with a rock beside each and registers the hunt as an activity kind. The
 * builder makes the counter, then passes it to buildGem, which links each gem's collector to it
 * and returns the gem for the target list. startCounting receives that list last, together with
 * the context and the hint, so this builder makes no begin or showHint call itself.
 */
#include "content/activities/ActivityPlacement.h"
#include "content/activities/collect/CollectDressing.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/models/Scenery.h"
#include "game/activities/collect/CompleteTracks.h"
#include "game/activities/collect/ItemsCollector.h"
#include "game/activities/gems/GemsNames.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/level/Level.h"

#include <array>
#include <string>
#include <vector>

// A gem hunt: gems hide beside rocks around the act, one shown at a time; the unicorn runs into
// each and it is gone.
namespace starmane::content::gems {
namespace {

namespace render = engine::render;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;

// The act whose taken targets vanish.
constexpr int kTakenGemsVanish = 6;
// Used for the stone, the centre of its trigger and, with 1.8 added, the beacon at 2.9, so the
// three move together.
constexpr float kGemHeight = 1.1f;
// How much farther out than its gem the rock stands.
constexpr float kRockApart = 1.8f;

// The signs alternate, so the hunt crosses from one side of the walk to the other. The list order
// becomes the target order.
constexpr std::array<WalkSpot, 6> kGems{
    {{7.f, 5.f}, {12.f, -6.f}, {18.f, 7.f}, {24.f, -5.f}, {29.f, 6.f}, {34.f, -3.f}}};

// Used for the stone and for the burst when it is picked, so the sparks match the gem.
Color gemColor(int episode) {
    return episode == 3 ? render::rgb(200, 120, 255) : render::rgb(90, 210, 255);
}

SceneObject& buildGem(SceneObject& content, const ActivityContext& context, int index,
                      const WalkSpot& place, CompleteTracks& counter) {
    const int episode = context.act.episode;
    SceneObject& gem = onWalk(content, context, "Gem" + std::to_string(index), place);
    targetBeacon(gem, kGemHeight + 1.8f);
    gemStone(gem, gemColor(episode), kGemHeight);
    auto& volume = gem.addComponent<engine::SphereCollider>();
    volume.radius = 1.f;
    // Centred on the gem with radius 1, the volume spans heights from 0.1 to 2.1, low enough for a
    // unicorn on the ground to run into.
    volume.center = {0.f, kGemHeight, 0.f};
    volume.setTrigger(true);
    auto& pickup = gem.addComponent<ItemsCollector>();
    pickup.SelectItem = items::Gems;
    pickup.CT = engine::handleTo<TargetCounter>(counter);
    pickup.pickEffect = sparkBurst("GemSparks", gemColor(episode));
    // The rock it hides beside, on the far side from the trail.
    SceneObject& rock =
        render::buildRock(content.scene(), 40u + static_cast<unsigned>(index), 1.3f,
                          &onWalk(content, context, "RockSpot", fartherOut(place, kRockApart)));
    // Unlike the gem's volume, this one is not set as a trigger.
    rock.addComponent<engine::SphereCollider>().radius = 0.8f;
    return gem;
}

void buildGemHunt(SceneObject& content, ActivityContext& context) {
    // An act may have no level, in which case the number is left unset and the hunt is still
    // built.
    if (Level* level = context.level()) level->statmentNumber = kTakenGemsVanish;
    CompleteTracks& counter = buildCounter(content, context.term(gems_names::Won));
    std::vector<engine::Handle<SceneObject>> targets;
    for (std::size_t i = 0; i < kGems.size(); ++i) {
        targets.push_back(
            buildGem(content, context, static_cast<int>(i), kGems[i], counter).handle());
    }
    // Runs once all the gems exist; the list is moved away here.
    startCounting(counter, std::move(targets), context, gems_names::Hint);
}

}  // namespace

// The kind reads no act parameters and asks for no HUD parts, so the layout changes just through
// the tables above.
void registerKind(engine::Engine& engine) {
    ActivityKinds::install(engine).add({.name = std::string(gems_names::Kind),
                                        .build = buildGemHunt,
                                        .hudParts = {},
                                        .parameters = {},
                                        .names = gems_names::declare(),
                                        .strategy = autoplay::gemHuntAutoplay});
}

}  // namespace starmane::content::gems
