#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class TimelinePlayer;

// One track of a timeline, evaluated at the player's time.
class TimelineTrack {
  public:
    virtual ~TimelineTrack() = default;
    // The state at `time` (seconds from the start).
    virtual void evaluate(float /*time*/) {}
    // Playback went from `from` to `to`; marks in (from, to] are due, and one at `from` too when
    // `inclusive` (the very start of playback).
    virtual void passed(TimelinePlayer& /*player*/, float /*from*/, float /*to*/,
                        bool /*inclusive*/) {}
    virtual void began() {}
    virtual void ended() {}
    virtual float end() const { return 0.f; }
};

// What an activation track leaves its object as when the timeline stops.
enum class PostPlayback { Revert, Active, Inactive, LeaveAsIs };

// Keeps an object active during its spans and inactive outside them while the timeline plays.
class ActivationTrack : public TimelineTrack {
  public:
    struct Span {
        float start = 0.f;
        float end = 0.f;
    };
    Handle<SceneObject> target;
    std::vector<Span> spans;
    PostPlayback postPlayback = PostPlayback::Revert;

    void evaluate(float time) override;
    void began() override;
    void ended() override;
    float end() const override;

  private:
    bool before_ = false;
};

// Marks that call a named operation on an object (and raise the player's `signal`).
class SignalTrack : public TimelineTrack {
  public:
    struct Mark {
        float time = 0.f;
        std::string operation;
        Handle<SceneObject> receiver;  // none: only the player's signal event
    };
    std::vector<Mark> marks;

    void passed(TimelinePlayer& player, float from, float to, bool inclusive) override;
    float end() const override;
};

// A value over time, linearly between keys, handed to a setter (a needle's angle, a fade).
class ValueTrack : public TimelineTrack {
  public:
    struct Key {
        float time = 0.f;
        float value = 0.f;
    };
    std::vector<Key> keys;  // sorted by time
    std::function<void(float)> apply;

    float valueAt(float time) const;
    void evaluate(float time) override;
    float end() const override;
};

enum class TimelineWrap { Hold, Loop, None };  // at the end: hold the last frame, loop, stop

// Plays tracks over time: cut scenes, the opening sequence, a swinging needle. Time runs in
// game time (frozen at time scale 0) unless unscaledTime is set.
class TimelinePlayer : public Component {
  public:
    float duration = 0.f;  // 0: up to the end of the last track
    float speed = 1.f;
    TimelineWrap wrap = TimelineWrap::None;
    bool playOnAwake = false;
    bool unscaledTime = false;

    template <class Track>
    Track& addTrack() {
        auto track = std::make_unique<Track>();
        Track& ref = *track;
        tracks_.push_back(std::move(track));
        return ref;
    }

    // From the start, or on from where it was paused.
    void play();
    void pause();
    // Back to the start; activation tracks leave their objects as they say.
    void stop();
    // Jumps without firing the marks in between.
    void setTime(float seconds);
    float time() const { return time_; }
    float length() const;
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }

    // Advances by `seconds` of playback (frame() does this with the frame's delta).
    void advance(float seconds);

    Event<const std::string&> signal;  // each signal mark's operation, as it passes
    Event<> stopped;                   // played to its end (or stopped)

    void started() override;
    void frame() override;
    void deactivated() override;

  private:
    void evaluate();
    void finish();

    std::vector<std::unique_ptr<TimelineTrack>> tracks_;
    float time_ = 0.f;
    bool playing_ = false;
    bool paused_ = false;
    bool fresh_ = false;  // marks at the very start are still due
};

}  // namespace engine
