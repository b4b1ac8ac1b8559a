/*
 * Passes a press of the Jump action to the board's lift, checked each frame; without an input
 * service or a board, nothing happens.
 */
#include "game/activities/surf/SurfJumpControl.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/activities/surf/surfjump.h"

namespace starmane {

void SurfJumpControl::frame() {
    const auto* input = engine().service<engine::Input>();
    if (input && input->actionDown("Jump")) {
        if (surfjump* lift = board.get()) lift->jumpstarter();
    }
}

}  // namespace starmane
