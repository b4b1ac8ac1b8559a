/*
 * Drives cut scenes from per-frame updates: a walker on a nav agent, a camera gliding between
 * shots, an actor following timed beats, and subtitles. The last three add up their own elapsed
 * time and look up what is due in lists that must be sorted by time. The walker instead waits out
 * its delay in a sequence, then lets its path follower report the arrival.
 */
#include "game/level/CutSceneActors.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/i18n/Localization.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace starmane {

void CutSceneWalker::started() {
    startSequence(walk());
}

engine::Sequence CutSceneWalker::walk() {
    co_await engine::wait(startDelay);
    follower_.agent = agent;
    follower_.points = points;
    follower_.pointDistance = pointDistance;
    // Until begin returns true, frame sends the animator a speed of 0 and cannot mark an arrival.
    walking_ = follower_.begin();
}

void CutSceneWalker::frame() {
    engine::Animator* moves = animator.get();
    const engine::NavMeshAgent* walker = agent.get();
    if (moves && walker && moves->hasParameter(speedParameter)) {
        moves->setFloat(speedParameter, walking_ ? glm::length(walker->velocity()) : 0.f);
    }
    if (!walking_ || !follower_.update()) return;
    // Cleared on arrival so that the arrival state is played once and the speed drops to 0 from
    // the next frame.
    walking_ = false;
    arrived_ = true;
    if (moves && !arrivalState.empty()) moves->play(arrivalState);
}

CutSceneShots::Shot CutSceneShots::poseAt(float seconds) const {
    if (shots.empty()) return {};
    if (seconds <= shots.front().time) return shots.front();
    for (std::size_t i = 1; i < shots.size(); ++i) {
        const Shot& from = shots[i - 1];
        const Shot& to = shots[i];
        if (seconds > to.time) continue;
        const float span = to.time - from.time;
        // With shots at 2 and 6 seconds, second 3 is a quarter of the way, which smoothstep eases
        // to about 0.16. Two shots with the same time make a hard cut.
        const float t = span > 0.f ? glm::smoothstep(0.f, 1.f, (seconds - from.time) / span) : 1.f;
        return {seconds, glm::mix(from.position, to.position, t),
                glm::mix(from.lookAt, to.lookAt, t)};
    }
    return shots.back();
}

void CutSceneShots::started() {
    apply(0.f);
}

void CutSceneShots::frame() {
    elapsed_ += engine().time().delta();
    apply(elapsed_);
}

void CutSceneShots::apply(float seconds) {
    const Shot pose = poseAt(seconds);
    const engine::Vec3 middle = subjectsMiddle();
    // The position is set first because the height may be raised, and the view has to be aimed
    // from where the camera really ends up.
    transform().setPosition(lifted(pose.position + middle));
    transform().lookAt(pose.lookAt + middle);
}

engine::Vec3 CutSceneShots::subjectsMiddle() const {
    engine::Vec3 sum{0.f};
    int counted = 0;
    for (const auto& subject : subjects) {
        if (const engine::SceneObject* actor = subject.get()) {
            sum += actor->transform().position();
            ++counted;
        }
    }
    // With no live subject the middle is the origin, so the shots' points are read as world
    // positions.
    return counted > 0 ? sum / static_cast<float>(counted) : engine::Vec3(0.f);
}

engine::Vec3 CutSceneShots::lifted(const engine::Vec3& position) const {
    constexpr float kProbeHeight = 60.f;
    auto* physics = engine().service<engine::Physics>();
    if (!physics) return position;
    const engine::Vec3 above = position + engine::Vec3(0.f, kProbeHeight, 0.f);
    // The ray reaches just `clearance` below the wanted position. At height 5 with clearance 1 it
    // runs from 65 down to 4: ground at 4.5 lifts the camera to 5.5, and ground at 3 is not hit.
    const auto under = physics->raycast(above, {0.f, -1.f, 0.f}, kProbeHeight + clearance);
    if (!under) return position;
    return {position.x, std::max(position.y, under->point.y + clearance), position.z};
}

void CutSceneBeats::frame() {
    const float seconds = engine().time().delta();
    elapsed_ += seconds;
    // A long frame runs all the beats that have come due, in order; the last one with a walkTo
    // sets the target, and a beat without one leaves the current walk going.
    for (; next_ < beats.size() && beats[next_].time <= elapsed_; ++next_) {
        const Beat& beat = beats[next_];
        if (engine::Animator* moves = animator.get(); moves && !beat.state.empty()) {
            moves->play(beat.state, beat.stateTime);
        }
        if (beat.walkTo) target_ = beat.walkTo;
    }
    walk(seconds);
}

void CutSceneBeats::walk(float seconds) {
    engine::Animator* moves = animator.get();
    const bool paced = moves && moves->hasParameter(speedParameter);
    if (!target_) return;
    const engine::Vec3 at = transform().position();
    engine::Vec3 way = *target_ - at;
    way.y = 0.f;
    const float stride = walkSpeed * seconds;
    // Landing exactly on the spot once it is within one stride prevents overshooting, and also
    // keeps a zero-length vector away from normalize below.
    if (glm::length(way) <= stride) {
        transform().setPosition({target_->x, at.y, target_->z});
        target_.reset();
        if (paced) moves->setFloat(speedParameter, 0.f);
        return;
    }
    transform().lookAt({target_->x, at.y, target_->z});
    transform().setPosition(at + glm::normalize(way) * stride);
    if (paced) moves->setFloat(speedParameter, walkSpeed);
}

void CutSceneSubtitles::started() {
    show(0.f);
}

void CutSceneSubtitles::frame() {
    elapsed_ += engine().time().delta();
    show(elapsed_);
}

void CutSceneSubtitles::show(float seconds) {
    engine::ui::Text* words = text.get();
    if (!words) return;
    const Line* current = nullptr;
    for (const Line& line : lines) {
        // The scan keeps the latest line already due. Before the first one, or with no lines,
        // current stays null and the text is left untouched.
        if (line.time <= seconds) current = &line;
    }
    if (current)
        words->text = current->term.empty() ? "" : engine::i18n::translate(engine(), current->term);
    if (engine::SceneObject* pill = backing.get()) {
        // Read from the text itself rather than from `lines`, so the backing also follows words
        // written by someone else.
        const bool wanted = !words->text.empty();
        if (pill->activeSelf() != wanted) pill->setActive(wanted);
    }
}

}  // namespace starmane
