/*
 * Runs a light that changes between red and green, and drives the rings, the crowd and the
 * timeline with it. The start sets red, begins an endless cycle and books the object's
 * destruction, which bounds the show: red from 0 to 2 s, green to 7 s, then red until 8 s.
 */
#include "game/activities/rings/ChangeParticalColor.h"

#include "engine/core/Scene.h"
#include "engine/timeline/Timeline.h"
#include "game/activities/collect/CollectNames.h"
#include "game/activities/kit/ActivityContext.h"

namespace starmane {

void ChangeParticalColor::started() {
    turn(false);
    startSequence(cycle());
    object().scene().destroy(object(), GoneAfter);
}

engine::Sequence ChangeParticalColor::cycle() {
    for (;;) {
        co_await engine::wait(RedSeconds);
        turn(true);
        co_await engine::wait(GreenSeconds);
        turn(false);
    }
}

void ChangeParticalColor::turn(bool green) {
    // Only the sound depends on this. The first call finds isgreen false by default, so it puts
    // everything in the red state silently.
    const bool changed = isgreen != green;
    isgreen = green;
    if (greenring) greenring->setActive(green);
    if (Redring) Redring->setActive(!green);
    for (const auto& follower : crowd) {
        engine::Component* runner = follower.get();
        if (!runner) continue;
        if (green) {
            runner->activated();
        } else {
            runner->deactivated();
        }
    }
    if (engine::TimelinePlayer* show = timeline.get()) {
        if (green) {
            show->play();
        } else {
            show->pause();
        }
    }
    if (!changed) return;
    if (ActivityContext* context = ActivityContext::of(*this))
        context->playSound(green ? collect_names::GreenLight : collect_names::RedLight);
}

}  // namespace starmane
