/*
 * Dresses the preview model in a skin's look and, for a show-off, adds an effect and restarts the
 * animation, skipping whatever part has no handle set.
 */
#include "game/menus/UnicornPreview.h"

#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"

namespace starmane {

void UnicornPreview::wear(int skin) {
    // Recorded even when there is no model, so `wornSkin()` tells the last skin asked for.
    worn_ = skin;
    if (auto* model = body.get()) model->setLook(unicornSkinLook(skin));
}

void UnicornPreview::showOff(int skin, const engine::Template& effect) {
    wear(skin);
    if (effect && effectSpot) object().scene().instantiate(effect, effectSpot.get());
    if (auto* animator = anim.get()) animator->play(showOffState, 0.f);
}

}  // namespace starmane
