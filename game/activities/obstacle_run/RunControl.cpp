/*
 * Turns a pressed button, the Jump action or a forward push on Move into run and stop calls on the
 * runner. Each frame compares that input with ContinueRun and calls only when the two differ.
 */
#include "game/activities/obstacle_run/RunControl.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "game/activities/chase/ChasePath.h"

namespace starmane {

bool RunControl::held() const {
    if (const engine::ui::Selectable* control = button.get(); control && control->pressed())
        return true;
    const auto* input = engine().service<engine::Input>();
    return input && (input->actionHeld("Jump") || input->axis("Move").y > 0.5f);
}

void RunControl::frame() {
    ChasePath* run = runner.get();
    // Input is not acted on during recovery; a control still held afterwards is picked up on the
    // next frame, since held() reads the current state.
    if (!run || run->recovering() || run->EndGame) return;
    const bool holding = held();
    if (holding && !run->ContinueRun) {
        run->ContinueRunCall();
    } else if (!holding && run->ContinueRun) {
        run->StopContinueRunCall();
    }
}

}  // namespace starmane
