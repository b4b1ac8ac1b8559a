#include "content/gameplay/EpisodeWorlds.h"
#include "content/stable/StableCare.h"
#include "content/unicorn/UnicornMoves.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/terrain/Terrain.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/stable/StableAutoplay.h"
#include "game/stable/StableCareNames.h"
#include "game/unicorn/StoryUnicorn.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

// Stable care as a story act: a barn stands beside the trail, and the act is won by giving its
// unicorn water and food.
namespace starmane::content::stable_care {
namespace {

namespace names = stable_names;
using engine::SceneObject;
using engine::Vec3;

// Over the level's follow camera while the care runs.
constexpr int kCameraPriority = 100;
constexpr float kOpenFront = -3.f;
// Room kept between the barn and what stands around it (a tree's crown, a rock).
constexpr float kRoom = 1.5f;
constexpr float kCameraRoom = 5.f;
// The barn stays in sight of the act's start.
constexpr float kInSight = 20.f;

struct BarnPlace {
    Vec3 at{0.f};
    engine::Quat facing = engine::identityRotation();
    float score = std::numeric_limits<float>::max();
};

// The barn's floor over the ground, from the open front to the back wall, and how far the
// ground rises and falls under it.
float unevenness(int episode, const Vec3& at, const engine::Quat& facing, float& highest) {
    float lowest = std::numeric_limits<float>::max();
    highest = std::numeric_limits<float>::lowest();
    for (float x = -kCornerBarn.halfWidth; x <= kCornerBarn.halfWidth;
         x += kCornerBarn.halfWidth / 2.f) {
        for (float z = kOpenFront; z <= kCornerBarn.back;
             z += (kCornerBarn.back - kOpenFront) / 4.f) {
            const Vec3 point = at + facing * Vec3(x, 0.f, z);
            const float height = groundHeight(episode, point.x, point.z);
            lowest = std::min(lowest, height);
            highest = std::max(highest, height);
        }
    }
    return highest - lowest;
}

// The barn's floor, within a step of its walls, or where the camera looks in from.
bool underTheBarn(const Vec3& thing, const Vec3& at, const engine::Quat& facing,
                  float reach = 0.f) {
    const Vec3 local = glm::inverse(facing) * (thing - at);
    return std::abs(local.x) < kCornerBarn.halfWidth + kRoom + reach &&
           local.z > kOpenFront - kCameraRoom - reach && local.z < kCornerBarn.back + kRoom + reach;
}

// A thing of the world, roughly: where it stands and how far it reaches around.
struct Scenery {
    Vec3 at{0.f};
    float reach = 0.f;
};

// Where the world's modelled things stand (trees, rocks, fences, its landmark), but the ground
// and the unicorn: the barn keeps clear of them.
std::vector<Scenery> sceneryAround(const engine::Scene& scene) {
    std::vector<Scenery> places;
    for (const engine::render::MeshRenderer* piece :
         scene.findComponents<engine::render::MeshRenderer>()) {
        const engine::SceneObject& thing = piece->object();
        if (thing.getComponentInParent<engine::Terrain>() ||
            thing.getComponentInParent<StoryUnicorn>())
            continue;
        const Vec3 size = thing.transform().lossyScale();
        places.push_back({thing.transform().position(), 0.5f * std::max(size.x, size.z)});
    }
    return places;
}

int obstaclesAt(const std::vector<Scenery>& scenery, const Vec3& at, const engine::Quat& facing) {
    return static_cast<int>(std::count_if(
        scenery.begin(), scenery.end(),
        [&](const Scenery& thing) { return underTheBarn(thing.at, at, facing, thing.reach); }));
}

// Beside the trail near the act's start and in sight of it, the flattest ground clear of the
// world's things, the barn's open front turned along the trail. Its floor stands at the ground's
// highest point under it.
BarnPlace barnPlace(const engine::Scene& scene, int episode, int act) {
    const std::vector<Scenery> scenery = sceneryAround(scene);
    BarnPlace best;
    const Vec3 start = actStart(episode, act);
    for (float metres = -8.f; metres <= 16.f; metres += 4.f) {
        for (float side = -15.f; side <= 15.f; side += 5.f) {
            Vec3 heading{0.f, 0.f, 1.f};
            const Vec3 at = alongTrail(episode, act, metres, side, &heading);
            if (glm::length(engine::Vec2(at.x - start.x, at.z - start.z)) > kInSight) continue;
            heading.y = 0.f;
            const engine::Quat facing = engine::lookRotation(
                glm::length(heading) > 1e-3f ? glm::normalize(heading) : Vec3(0.f, 0.f, 1.f));
            float highest = 0.f;
            const float score =
                unevenness(episode, at, facing, highest) + 10.f * obstaclesAt(scenery, at, facing);
            if (score < best.score) best = {Vec3(at.x, highest, at.z), facing, score};
        }
    }
    return best;
}

// The forest's own trees (drawn by the terrain, with a trunk each that stops the camera) make
// room for the barn: this load's terrain is its own copy.
void clearTheForest(engine::Scene& scene, const BarnPlace& place) {
    engine::Terrain* ground = engine::Terrain::active(scene);
    if (!ground || !ground->data) return;
    auto& trees = ground->data->trees;
    trees.erase(std::remove_if(trees.begin(), trees.end(),
                               [&](const engine::TreeInstance& tree) {
                                   return underTheBarn(ground->worldTreePosition(tree), place.at,
                                                       place.facing);
                               }),
                trees.end());
    for (engine::SceneObject* trunk : ground->object().transform().children()) {
        if (trunk->getComponent<engine::CapsuleCollider>() &&
            underTheBarn(trunk->transform().position(), place.at, place.facing)) {
            trunk->setActive(false);
        }
    }
}

void buildCareAct(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    SceneObject& corner = content.scene().createObject("StableCorner", &content);
    const BarnPlace place = barnPlace(content.scene(), episode, act);
    clearTheForest(content.scene(), place);
    corner.transform().setPositionAndRotation(place.at, place.facing);
    buildBarn(corner, kCornerBarn, false);
    SceneObject& camera = content.scene().createObject("StableCamera", &corner);
    camera.transform().setLocalPosition({0.f, 3.5f, -6.f});
    camera.transform().lookAt(corner.transform().position() +
                              corner.transform().rotation() * Vec3(0.f, 1.2f, 4.f));
    camera.addComponent<engine::VirtualCamera>().priority = kCameraPriority;
    buildStableCare(corner, corner, camera, false);
}

}  // namespace

void registerKind(engine::Engine& engine) {
    ActivityKinds::install(engine).add(
        {.name = std::string(names::Kind),
         .build = buildCareAct,
         .hudParts = {},
         .parameters = {},
         .names = names::declare(),
         .animators = {{std::string(names::UnicornAnimator), stableUnicornMoves("")},
                       {std::string(names::WingsAnimator), wingFlaps()},
                       {std::string(names::TubAnimator), waterTubMoves()}},
         .strategy = autoplay::stableAutoplay});
}

}  // namespace starmane::content::stable_care
