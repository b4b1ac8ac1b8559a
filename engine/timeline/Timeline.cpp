/*
 * Runs a set of tracks against one clock. Each frame the player advances its time, first telling
 * the tracks which stretch was passed, so that marks fire, and then evaluating them at the new
 * time. Tracks hear began() when playback starts from the beginning and ended() when it finishes,
 * but neither on pause or resume. Callbacks fired on the way may stop or destroy the player, so
 * advance() checks for both after each track.
 */
#include "engine/timeline/Timeline.h"

#include "engine/animation/Operations.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ActivationTrack::evaluate(float time) {
    SceneObject* object = target.get();
    if (!object) return;
    const bool inside = std::any_of(spans.begin(), spans.end(), [time](const Span& span) {
        // The end is exclusive, so with spans 0 to 2 and 2 to 5 the object stays active across
        // time 2 without a gap.
        return time >= span.start && time < span.end;
    });
    if (object->activeSelf() != inside) object->setActive(inside);
}

void ActivationTrack::began() {
    // Remembered for PostPlayback::Revert, and read before the first evaluate() can change it.
    if (SceneObject* object = target.get()) before_ = object->activeSelf();
}

void ActivationTrack::ended() {
    SceneObject* object = target.get();
    if (!object) return;
    switch (postPlayback) {
        case PostPlayback::Revert:
            object->setActive(before_);
            break;
        case PostPlayback::Active:
            object->setActive(true);
            break;
        case PostPlayback::Inactive:
            object->setActive(false);
            break;
        case PostPlayback::LeaveAsIs:
            break;
    }
}

float ActivationTrack::end() const {
    float last = 0.f;
    for (const Span& span : spans) last = std::max(last, span.end);
    return last;
}

void SignalTrack::passed(TimelinePlayer& player, float from, float to, bool inclusive) {
    const auto lifeline = player.handle();
    for (const Mark& mark : marks) {
        const bool due = (mark.time > from || (inclusive && mark.time == from)) && mark.time <= to;
        if (!due) continue;
        if (SceneObject* receiver = mark.receiver.get()) sendOperation(*receiver, mark.operation);
        // This track belongs to the player, so once the player is gone neither the marks nor the
        // signal may be touched.
        if (!lifeline) return;  // a receiver destroyed the player
        player.signal.raise(mark.operation);
    }
}

float SignalTrack::end() const {
    float last = 0.f;
    for (const Mark& mark : marks) last = std::max(last, mark.time);
    return last;
}

float ValueTrack::valueAt(float time) const {
    if (keys.empty()) return 0.f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The early returns leave only times strictly between the first and last key, so `next` is
    // neither begin() nor end(). With keys (0, 0) and (2, 10), time 0.5 gives 2.5. Of several keys
    // at one time, the last one counts from there on.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Key& key) { return t < key.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float width = b.time - a.time;
    return width > 0.f ? glm::mix(a.value, b.value, (time - a.time) / width) : b.value;
}

void ValueTrack::evaluate(float time) {
    if (apply && !keys.empty()) apply(valueAt(time));
}

float ValueTrack::end() const {
    return keys.empty() ? 0.f : keys.back().time;
}

float TimelinePlayer::length() const {
    // An explicit duration wins even when tracks run longer; marks beyond it don't fire.
    if (duration > 0.f) return duration;
    float last = 0.f;
    for (const auto& track : tracks_) last = std::max(last, track->end());
    return last;
}

void TimelinePlayer::play() {
    if (playing_ && !paused_) return;
    if (!playing_) {
        time_ = 0.f;
        fresh_ = true;
        for (const auto& track : tracks_) track->began();
    }
    playing_ = true;
    paused_ = false;
    evaluate();
}

void TimelinePlayer::pause() {
    if (playing_) paused_ = true;
}

void TimelinePlayer::stop() {
    if (playing_) finish();
}

void TimelinePlayer::setTime(float seconds) {
    time_ = std::clamp(seconds, 0.f, length());
    // Clears the start flag, so a mark exactly at the new time doesn't fire either.
    fresh_ = false;
    evaluate();
}

void TimelinePlayer::evaluate() {
    for (const auto& track : tracks_) track->evaluate(time_);
}

void TimelinePlayer::advance(float seconds) {
    if (!playing_ || paused_) return;
    const auto lifeline = handle();
    const float end = length();
    float remaining = std::max(seconds * speed, 0.f);
    // One pass per lap, so a long step through a looping timeline fires each mark once a lap.
    while (true) {
        // With a length of 2, a step of 1 from time 1.5 passes (1.5, 2], then wraps and passes 0
        // to 0.5 with the mark at 0 included. A negative speed gives a step of 0, so time never
        // runs backwards here.
        const float from = time_;
        const float to = time_ + remaining;
        const bool inclusive = std::exchange(fresh_, false);
        for (const auto& track : tracks_) {
            track->passed(*this, from, std::min(to, end), inclusive);
            if (!lifeline || !playing_) return;
        }
        if (to < end) {
            time_ = to;
            evaluate();
            return;
        }
        time_ = end;
        // A looping timeline of length 0 must leave here, as its laps would never use up the
        // remaining time.
        if (wrap != TimelineWrap::Loop || end <= 0.f) {
            evaluate();
            if (wrap == TimelineWrap::None) finish();
            return;
        }
        remaining = to - end;
        time_ = 0.f;
        fresh_ = true;
    }
}

void TimelinePlayer::finish() {
    // The state is reset before the tracks and listeners are told, so a listener of `stopped` can
    // call play() and start afresh.
    playing_ = paused_ = false;
    time_ = 0.f;
    for (const auto& track : tracks_) track->ended();
    stopped.raise();
}

void TimelinePlayer::started() {
    if (playOnAwake) play();
}

void TimelinePlayer::frame() {
    advance(unscaledTime ? engine().time().unscaledDelta() : engine().time().delta());
}

void TimelinePlayer::deactivated() {
    stop();
}

}  // namespace engine
