/*
 * Brings the unicorn to its starting place and then opens the race. Entering the trigger stops the
 * controls and hides the jump button, and a sequence does the rest over several frames. It eases
 * the unicorn into place, turns the camera to it, waits startDelay, enables the rivals, gives the
 * controls back and shows the finish line. raceOn_ is set last, so raceStarted() is true only once
 * all that is done.
 */
#include "game/activities/race/Racing.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/activities/chase/ChasePath.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/level/HUDScript.h"
#include "game/unicorn/vThirdPersonCamera2.h"

#include <algorithm>

namespace starmane {
namespace {

// Close enough to the standing point to stop approaching it.
constexpr float kArrivedDegrees = 0.02f;
constexpr float kArrivedMetres = 0.01f;
constexpr float kApproachRate = 5.f;

void setShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void Racing::triggerEnter(engine::SceneObject& other) {
    if (entered_ || !other.compareTag("Player")) return;
    entered_ = true;
    ActivityContext* context = ActivityContext::of(*this);
    if (context) {
        // A jump button that was set beforehand is kept; the HUD's own is used only when there is
        // none.
        if (HUDScript* hud = context->hud(); hud && !jumpbutton) jumpbutton = hud->Jump;
        context->stopPlayerControls();
        context->begin();
    }
    setShown(jumpbutton, false);
    for (auto* volume : object().getComponents<engine::Collider>()) {
        // Only the trigger volumes are switched off, so a solid collider on the same object keeps
        // working.
        if (volume->isTrigger()) volume->setEnabled(false);
    }
    setShown(vfx, false);
    startSequence(lineUp(other.handle()));
}

engine::Sequence Racing::lineUp(engine::Handle<engine::SceneObject> unicorn) {
    // The unicorn steps onto its place; the approach lands there within its cap.
    const double end = engine().time().time() + approachCap;
    // Without a unicorn or a standing point the approach is skipped, yet the race still starts.
    while (unicorn && standingPostion) {
        engine::Transform& at = unicorn->transform();
        const engine::Transform& place = standingPostion->transform();
        const bool arrived =
            engine::angleBetween(at.rotation(), place.rotation()) <= kArrivedDegrees &&
            glm::distance(at.position(), place.position()) <= kArrivedMetres;
        if (arrived || engine().time().time() >= end) {
            // Easing covers a share of what is left and so slows near the end; this sets the exact
            // place once the rest is within tolerance or the cap has run out.
            at.setPositionAndRotation(place.position(), place.rotation());
            break;
        }
        // The share of the remaining way covered in this step: a frame of 0.02 s gives 0.1. The
        // clamp keeps a frame longer than 0.2 s from overshooting the place.
        const float step = std::clamp(engine().time().delta() * kApproachRate, 0.f, 1.f);
        at.setPositionAndRotation(glm::mix(at.position(), place.position(), step),
                                  glm::slerp(at.rotation(), place.rotation(), step));
        co_await (repositonSpeed > 0.f ? engine::wait(repositonSpeed) : engine::nextFrame());
    }
    // The follow camera swings in behind the unicorn, looking down the course.
    if (auto* follow = vThirdPersonCamera2::instance(object().scene()); follow && unicorn)
        follow->SetMainTarget(unicorn.get());
    co_await engine::wait(startDelay);
    for (const auto& opponent : opponents) {
        if (ChasePath* rival = opponent.get()) rival->setEnabled(true);
    }
    if (ActivityContext* context = ActivityContext::of(*this)) context->startPlayerControls();
    setShown(finishLine, true);
    raceOn_ = true;
}

}  // namespace starmane
