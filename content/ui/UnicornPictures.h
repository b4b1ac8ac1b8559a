#pragma once

#include "engine/render/models/Unicorn.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Image;
class StillPicture;
}  // namespace engine::ui

namespace starmane::content {

// A unicorn's face for its card, the header and the HUD: its head and mane in its colours,
// turned a little aside, cut out on no background (the image under it shows through).
engine::ui::StillPicture& unicornFacePicture(engine::ui::Image& image,
                                             const engine::render::UnicornLook& look);

// A picture of the act's own spot in the world around it: from behind its start, along the
// trail, with the world's sky.
engine::ui::StillPicture& actSpotPicture(engine::ui::Image& image, int episode, int act);

// A scene without the world (the menus) films the acts' spots on a stage: the episode's world
// built as a set of its own, far out of sight, gone with `owner`.
engine::SceneObject& worldStage(engine::SceneObject& owner, int episode);
engine::ui::StillPicture& actSpotPicture(engine::ui::Image& image, engine::SceneObject& stage,
                                         int episode, int act);

// A little island of an episode's world for its card, under the world's sky.
engine::ui::StillPicture& worldPicture(engine::ui::Image& image, int episode);

}  // namespace starmane::content
