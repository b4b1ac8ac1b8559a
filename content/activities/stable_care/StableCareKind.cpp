#include "content/activities/ActivityPlacement.h"
#include "content/stable/StableCare.h"
#include "content/unicorn/UnicornMoves.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/stable/StableAutoplay.h"
#include "game/stable/StableCareNames.h"

#include <string>

// Stable care as a story act: a barn stands beside the trail, and the act is won by giving its
// unicorn water and food.
namespace starmane::content::stable_care {
namespace {

namespace names = stable_names;
using engine::SceneObject;
using engine::Vec3;

// Far enough along the walk that the barn stands clear of the act's start.
constexpr float kDistance = 12.f;
// Over the level's follow camera while the care runs.
constexpr int kCameraPriority = 100;

void buildCareAct(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    SceneObject& corner = content.scene().createObject("StableCorner", &content);
    corner.transform().setLocalPosition(onGround(episode, act, kDistance));
    corner.transform().setLocalRotation(engine::lookRotation(walkDirection(episode, act)));
    buildBarn(corner, false);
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
