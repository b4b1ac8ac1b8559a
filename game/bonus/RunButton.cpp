/*
 * Passes a press, a sideways drag and a release on the button to the current level's controls, and
 * does nothing further when there are none.
 */
#include "game/bonus/RunButton.h"

#include "game/bonus/RunbBounusLevelinputController.h"

namespace starmane {

void RunButton::pointerDown(const engine::ui::PointerEvent& event) {
    Selectable::pointerDown(event);
    if (!isInteractable()) return;
    if (auto* controls = RunbBounusLevelinputController::current()) controls->up();
}

void RunButton::pointerUp(const engine::ui::PointerEvent& event) {
    Selectable::pointerUp(event);
    // Unlike the press, the release skips the interactable check, so a button disabled while held
    // can still send the stop.
    if (auto* controls = RunbBounusLevelinputController::current()) controls->stop();
}

void RunButton::drag(const engine::ui::PointerEvent& event) {
    if (!pressed()) return;
    if (auto* controls = RunbBounusLevelinputController::current())
        controls->draging(event.delta.x);
}

}  // namespace starmane
