#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace engine::render {
class Camera;
}

namespace engine::ui {

class Image;

// Where a still picture's camera stands and what it looks at, in its set's space.
struct PictureFraming {
    Vec3 eye{0.f, 1.f, 4.f};
    Vec3 target{0.f, 1.f, 0.f};
    float fieldOfView = 30.f;
};

// A picture made from the game's own models, on the image it fills: a small set of its own,
// built far below the world where no other camera looks, filmed by its camera into the image
// once, and again only after refresh(). The set goes with the image. Headless nothing is drawn;
// the widgets and the set are the same.
class StillPicture : public Component {
  public:
    // What the picture shows is built under the set's root, around its origin.
    Handle<SceneObject> set;
    Handle<render::Camera> camera;

    // What the set shows changed: draw the picture again.
    void refresh();

    void destroyed() override;
};

// Takes a shared set away with the object it serves.
class SharedSetKeeper : public Component {
  public:
    Handle<SceneObject> set;

    void destroyed() override;
};

// Makes an empty set for `image` with its camera framed as asked, cut out on no background
// (the image's own colour tints it; white shows it as filmed).
StillPicture& makeStillPicture(Image& image, const PictureFraming& framing);

// A still picture of a spot of the world itself: a camera standing at `eye`, looking at
// `target`, with the sky behind.
StillPicture& makeWorldPicture(Image& image, const Vec3& eye, const Vec3& target,
                               float fieldOfView = 40.f);

// A set that several pictures film, as big as a whole world (the one behind a row of cards):
// made far below both the world and the pictures' own sets, out of every other camera's reach,
// and gone with `owner`.
SceneObject& makeSharedSet(SceneObject& owner, std::string name);

// A still picture of a spot of a shared set: a camera standing at `eye`, looking at `target`,
// both in the set's space, with the sky behind. The camera goes with the image; the set stays.
StillPicture& makeSetPicture(Image& image, SceneObject& set, const Vec3& eye, const Vec3& target,
                             float fieldOfView = 40.f);

}  // namespace engine::ui
