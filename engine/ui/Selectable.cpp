/*
 * Tracks whether a control is pressed and shows it through tint and scale. Pointer and activation
 * callbacks update the pressed flag where needed, then call refreshLook(), which derives the look
 * from current state. Usability is worked out afresh on each call by walking up the parents, so a
 * change to a group shows in the look at the next refresh.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

bool Selectable::isInteractable() const {
    if (!interactable) return false;
    for (const SceneObject* at = &object(); at != nullptr; at = at->parentObject()) {
        const auto* group = at->getComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

void Selectable::pointerDown(const PointerEvent&) {
    if (!isInteractable()) return;
    pressed_ = true;
    refreshLook();
}

// Releases without asking isInteractable(), so a control disabled during a press does not stay
// pressed.
void Selectable::pointerUp(const PointerEvent&) {
    pressed_ = false;
    refreshLook();
}

void Selectable::activated() {
    refreshLook();
}

void Selectable::deactivated() {
    pressed_ = false;
    refreshLook();
}

Graphic* Selectable::lookTarget() const {
    if (Graphic* target = targetGraphic.get()) return target;
    return object().getComponent<Graphic>();
}

void Selectable::refreshLook() {
    const bool usable = isInteractable();
    if (Graphic* target = lookTarget()) {
        target->setTint(!usable ? disabledTint : pressed_ ? pressedTint : normalTint);
    }
    const bool wantScaled = pressed_ && usable && activeAndEnabled() && pressScale != 1.f;
    // Stops a second refresh during a press from saving the pressed scale as the rest scale: at
    // pressScale 0.9 it would shrink to 0.81.
    if (wantScaled == scaled_) return;
    // Scale relative to the rest scale, so a scale tween on the button is not overwritten.
    if (wantScaled) {
        restScale_ = transform().localScale();
        transform().setLocalScale(restScale_ * Vec3(pressScale, pressScale, 1.f));
    } else {
        transform().setLocalScale(restScale_);
    }
    scaled_ = wantScaled;
}

void Button::click() {
    if (!isInteractable()) return;
    if (UiSystem* ui = UiSystem::of(engine())) ui->buttonClicked.raise(*this);
    onClick.raise();
}

}  // namespace engine::ui
