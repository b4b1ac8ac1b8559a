/*
 * Ranks racers by the order in which they first touch the line, and starts the win when the
 * unicorn is first. The trigger does the counting and records the win at once; the sequence then
 * plays the animation, moves the camera and celebrates.
 */
#include "game/activities/race/FinishLine.h"

#include "game/activities/chase/ChasePath.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/level/CutScenesManager.h"

#include <algorithm>

namespace starmane {

void FinishLine::triggerEnter(engine::SceneObject& other) {
    const bool rival = other.compareTag("Enemy");
    if (!rival && !other.compareTag("Player")) return;
    const bool counted = std::any_of(arrived_.begin(), arrived_.end(), [&other](const auto& racer) {
        return racer.refersTo(&other);
    });
    // A racer that touches the line again keeps its first rank.
    if (counted) return;
    arrived_.push_back(other.handle());
    // Ranks start at 1: with one rival already across, the unicorn gets 2 and no win is recorded.
    ++postion;
    if (rival) {
        if (auto* runner = other.getComponent<ChasePath>()) runner->StopRunning();
        return;
    }
    player = other.handle();
    playerPostion = postion;
    ActivityContext* context = ActivityContext::of(*this);
    if (playerPostion != 1 || !context || context->won()) return;
    // Recorded before the 2 + 3 s of the sequence, so an end that comes meanwhile finds the act
    // already won.
    context->recordWin();
    context->stopPlayerControls();
    startSequence(win());
}

engine::Sequence FinishLine::win() {
    co_await engine::wait(2.0);
    if (ActivityContext* context = ActivityContext::of(*this))
        context->playAnimation(engine::StateName(winAnimation));
    if (CutScenesManager* cameras = CutScenesManager::instance.get())
        cameras->SetUpCamera(camPosition.get());
    co_await engine::wait(3.0);
    if (ActivityContext* context = ActivityContext::of(*this)) context->celebrate(winStatement);
}

}  // namespace starmane
