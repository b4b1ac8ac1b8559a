/*
 * Reaches the unicorn model in two lookups, from the holder to its still picture and from that
 * picture's set to the model, then redraws the picture after a change of look.
 */
#include "game/unicorn/UnicornPicture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/StillPicture.h"

namespace starmane {

engine::render::UnicornModel* picturedUnicorn(const engine::SceneObject& holder) {
    const auto* picture = holder.getComponentInChildren<engine::ui::StillPicture>(true);
    const engine::SceneObject* set = picture ? picture->set.get() : nullptr;
    return set ? set->getComponentInChildren<engine::render::UnicornModel>(true) : nullptr;
}

bool dressPicturedUnicorn(engine::SceneObject& holder, const engine::render::UnicornLook& look) {
    engine::render::UnicornModel* model = picturedUnicorn(holder);
    if (!model) return false;
    model->setLook(look);
    // A model was found, so the picture that led to it exists and needs no null test.
    holder.getComponentInChildren<engine::ui::StillPicture>(true)->refresh();
    return true;
}

}  // namespace starmane
