/*
 * Gives an image a picture filmed by its own camera, showing a private set, a spot of a shared set
 * or a spot of the world. The makers create the camera through film(), which also points the image
 * at it, then call attach(), which puts a StillPicture on the image's object. That component
 * destroys whatever was recorded as its set when it is itself destroyed. Places for new sets come
 * from two counters that wrap round.
 */
#include "engine/ui/StillPicture.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine::ui {
namespace {

// Sets stand in a row far below the ground, each beyond the others' far clip.
constexpr float kSetDepth = -2000.f;
// Exceeds the far clip of 40 by 20 units, which must cover both the camera's offset towards a
// neighbour and that neighbour's own size.
constexpr float kSetSpacing = 60.f;
constexpr int kSetSpots = 1000;
constexpr float kSetFarClip = 40.f;

Vec3 nextSetSpot() {
    static int next = 0;  // the game runs on one thread
    const int spot = next;
    // After x 59940 the row starts again at 0, so each spot counts on its set of a thousand calls
    // ago being gone.
    next = (next + 1) % kSetSpots;
    return {static_cast<float>(spot) * kSetSpacing, kSetDepth, 0.f};
}

// Shared sets stand deeper still, a world's width and its cameras' reach apart.
constexpr float kSharedSetDepth = -8000.f;
constexpr float kSharedSetSpacing = 1200.f;
constexpr int kSharedSetSpots = 16;

Vec3 nextSharedSetSpot() {
    static int next = 0;
    const int spot = next;
    next = (next + 1) % kSharedSetSpots;
    return {static_cast<float>(spot) * kSharedSetSpacing, kSharedSetDepth, 0.f};
}

render::Camera& film(SceneObject& holder, Image& image, const Vec3& eye, const Vec3& target,
                     float fieldOfView) {
    holder.transform().setPosition(eye);
    holder.transform().lookAt(target);
    auto& camera = holder.addComponent<render::Camera>();
    camera.fieldOfView = fieldOfView;
    camera.stillPicture = true;
    image.cameraView = holder.handle();
    return camera;
}

// The object passed as `set` is destroyed with the picture, so a caller hands over only what
// belongs to this one image.
StillPicture& attach(Image& image, SceneObject& set, render::Camera& camera) {
    auto& picture = image.object().addComponent<StillPicture>();
    picture.set = set.handle();
    picture.camera = handleTo(camera);
    return picture;
}

}  // namespace

void StillPicture::refresh() {
    if (render::Camera* filming = camera.get()) filming->redraw();
}

void StillPicture::destroyed() {
    if (SceneObject* stage = set.get()) object().scene().destroy(*stage);
}

StillPicture& makeStillPicture(Image& image, const PictureFraming& framing) {
    Scene& scene = image.object().scene();
    SceneObject& set = scene.createObject(image.object().name() + "Set");
    const Vec3 spot = nextSetSpot();
    set.transform().setPosition(spot);
    SceneObject& holder = scene.createObject("Camera", &set);
    // Framing is relative to the set, so its spot is added: the third set stands at x 120, and the
    // default eye films it from (120, -1999, 4).
    render::Camera& camera =
        film(holder, image, spot + framing.eye, spot + framing.target, framing.fieldOfView);
    camera.clearMode = render::ClearMode::Transparent;
    camera.nearClip = 0.05f;
    camera.farClip = kSetFarClip;
    camera.depth = -100;  // never the main camera
    return attach(image, set, camera);
}

void SharedSetKeeper::destroyed() {
    if (SceneObject* stage = set.get()) object().scene().destroy(*stage);
}

SceneObject& makeSharedSet(SceneObject& owner, std::string name) {
    SceneObject& set = owner.scene().createObject(std::move(name));
    set.transform().setPosition(nextSharedSetSpot());
    owner.addComponent<SharedSetKeeper>().set = set.handle();
    return set;
}

StillPicture& makeSetPicture(Image& image, SceneObject& set, const Vec3& eye, const Vec3& target,
                             float fieldOfView) {
    // Only the set's position is added; a rotation or scale on the set does not carry over to
    // `eye` and `target`.
    const Vec3 origin = set.transform().position();
    return makeWorldPicture(image, origin + eye, origin + target, fieldOfView);
}

StillPicture& makeWorldPicture(Image& image, const Vec3& eye, const Vec3& target,
                               float fieldOfView) {
    SceneObject& holder = image.object().scene().createObject(image.object().name() + "View");
    render::Camera& camera = film(holder, image, eye, target, fieldOfView);
    camera.depth = -100;
    // The camera's holder is recorded as the set, so the world or shared set it films stays when
    // the image goes.
    return attach(image, holder, camera);
}

}  // namespace engine::ui
