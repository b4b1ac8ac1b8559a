#include "content/ui/UnicornPictures.h"

#include "content/gameplay/EpisodeWorlds.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StillPicture.h"

#include <cmath>

namespace starmane::content {
namespace {

// The round head stands about 2.1 m up and 1 m ahead of the model's origin; the view takes it in
// from ears to muzzle with the horn, from the front and a little to the side, so both eyes show.
const engine::ui::PictureFraming kFace{{1.4f, 2.4f, 3.3f}, {0.f, 2.2f, 1.f}, 32.f};

// The set turns so that the scene's sun falls on the face the camera films.
float degreesToTheSun(const engine::Scene& scene) {
    for (const auto* sun : scene.findComponents<engine::render::DirectionalLight>()) {
        if (!sun->activeAndEnabled()) continue;
        const engine::Vec3 towards = -sun->direction();
        return glm::degrees(std::atan2(towards.x, towards.z));
    }
    return 0.f;
}
const engine::ui::PictureFraming kIsland{{0.f, 4.5f, 13.f}, {0.f, 1.2f, 0.f}, 40.f};

}  // namespace

engine::ui::StillPicture& unicornFacePicture(engine::ui::Image& image,
                                             const engine::render::UnicornLook& look) {
    engine::ui::StillPicture& picture = engine::ui::makeStillPicture(image, kFace);
    engine::Scene& scene = image.object().scene();
    engine::render::buildUnicorn(scene, look, picture.set.get());
    picture.set->transform().setEulerAngles({0.f, degreesToTheSun(scene), 0.f});
    image.color = engine::Color(1.f);  // shown as filmed
    return picture;
}

namespace {

// From behind the act's start, along its trail.
struct ActSpot {
    engine::Vec3 eye;
    engine::Vec3 target;
};

ActSpot actSpot(int episode, int act) {
    return {alongTrail(episode, act, -5.f) + engine::Vec3(0.f, 3.5f, 0.f),
            alongTrail(episode, act, 10.f) + engine::Vec3(0.f, 1.f, 0.f)};
}

engine::ui::StillPicture& underTheSky(engine::ui::StillPicture& picture, engine::ui::Image& image,
                                      int episode) {
    if (auto* camera = picture.camera.get()) applySky(*camera, episode);
    image.color = engine::Color(1.f);
    return picture;
}

}  // namespace

engine::ui::StillPicture& actSpotPicture(engine::ui::Image& image, int episode, int act) {
    const ActSpot spot = actSpot(episode, act);
    return underTheSky(engine::ui::makeWorldPicture(image, spot.eye, spot.target), image, episode);
}

engine::SceneObject& worldStage(engine::SceneObject& owner, int episode) {
    engine::SceneObject& stage = engine::ui::makeSharedSet(owner, "WorldStage");
    buildEpisodeScenery(stage, episode);
    return stage;
}

engine::ui::StillPicture& actSpotPicture(engine::ui::Image& image, engine::SceneObject& stage,
                                         int episode, int act) {
    const ActSpot spot = actSpot(episode, act);
    return underTheSky(engine::ui::makeSetPicture(image, stage, spot.eye, spot.target), image,
                       episode);
}

engine::ui::StillPicture& worldPicture(engine::ui::Image& image, int episode) {
    engine::ui::StillPicture& picture = engine::ui::makeStillPicture(image, kIsland);
    if (auto* camera = picture.camera.get()) buildWorldPostcard(*picture.set, *camera, episode);
    image.color = engine::Color(1.f);
    return picture;
}

}  // namespace starmane::content
