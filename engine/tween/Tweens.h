#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class SceneObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace engine::tween {

using TweenId = std::uint64_t;

enum class LoopType {
    Restart,   // each cycle runs from the start value to the end value
    PingPong,  // every other cycle runs back
};

class Tweens;

// A started tween, for configuring it right after it was made (the calls chain) and for
// cancelling it later. Once the tween ended, every call is ignored.
//
//   tweens.move(gem, target, 0.6f).ease(Ease::OutBack).delay(0.2f).onComplete([&] { … });
class TweenRef {
  public:
    TweenRef() = default;
    TweenRef(Tweens* tweens, TweenId id) : tweens_(tweens), id_(id) {}

    TweenRef& ease(Ease ease);
    TweenRef& delay(float seconds);
    // `cycles` runs in all; 0 or less repeats forever.
    TweenRef& loops(int cycles, LoopType type = LoopType::Restart);
    // Real time ignores the time scale (tweens in a paused menu); game time is the default.
    TweenRef& realTime(bool real = true);
    // After the last cycle (not when cancelled or when the target is destroyed).
    TweenRef& onComplete(std::function<void()> callback);
    // Every update, with the eased progress of the cycle.
    TweenRef& onUpdate(std::function<void(float)> callback);

    TweenId id() const { return id_; }
    bool running() const;
    void cancel();

  private:
    Tweens* tweens_ = nullptr;
    TweenId id_ = 0;
};

// Moves one kind of value; made by the Tweens factory calls.
class TweenTrack {
  public:
    virtual ~TweenTrack() = default;
    // Reads the start value when the tween starts (after its delay).
    virtual void begin() {}
    virtual void apply(float eased) = 0;
};

// The engine's tweens, advanced once per frame before the components' frame calls. A tween on
// a scene object (or owned by one) ends silently when that object is destroyed.
class Tweens : public EngineSystem {
  public:
    explicit Tweens(Engine& engine);
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // The engine's tweens, created on first use: provided as a service and added as a system.
    static Tweens& install(Engine& engine);

    // Transforms, from their value when the tween starts.
    TweenRef move(SceneObject& target, const Vec3& to, float seconds);
    TweenRef moveLocal(SceneObject& target, const Vec3& to, float seconds);
    TweenRef rotate(SceneObject& target, const Quat& to, float seconds);
    TweenRef rotateLocal(SceneObject& target, const Quat& to, float seconds);
    TweenRef scale(SceneObject& target, const Vec3& to, float seconds);
    // A widget's anchored position, in reference units.
    TweenRef anchoredPosition(ui::RectTransform& target, const Vec2& to, float seconds);
    // A widget flying on screen to another widget's pivot (plus an offset in pixels), followed
    // wherever it is while the tween runs; the tween ends if either is destroyed.
    TweenRef moveOnScreen(ui::RectTransform& item, ui::RectTransform& destination, float seconds,
                          const Vec2& offset = Vec2(0.f));
    // A widget flying to a screen point (pixels).
    TweenRef moveOnScreen(ui::RectTransform& item, const Vec2& to, float seconds);

    // Values handed to `set` every update; `owner` (an object or component), when given,
    // ends the tween with it.
    TweenRef value(float from, float to, float seconds, std::function<void(float)> set,
                   const Handle<SceneObject>& owner = {});
    TweenRef value(const Vec2& from, const Vec2& to, float seconds,
                   std::function<void(const Vec2&)> set, const Handle<SceneObject>& owner = {});
    TweenRef value(const Vec3& from, const Vec3& to, float seconds,
                   std::function<void(const Vec3&)> set, const Handle<SceneObject>& owner = {});
    // Colours (Vec4) blend per channel.
    TweenRef value(const Color& from, const Color& to, float seconds,
                   std::function<void(const Color&)> set, const Handle<SceneObject>& owner = {});

    // Any track, for kinds of values this file does not know.
    TweenRef start(std::unique_ptr<TweenTrack> track, float seconds,
                   const Handle<SceneObject>& target);

    void cancel(TweenId id);
    // Every tween on or owned by the object.
    void cancel(const SceneObject& target);
    void cancelAll();
    bool running(TweenId id) const;
    bool isTweening(const SceneObject& target) const;
    std::size_t count() const;

    void beginFrame() override;
    // Advances every tween by the given seconds of game and real time (the frame does this).
    void update(float gameSeconds, float realSeconds);

  private:
    friend class TweenRef;
    struct Tween {
        TweenId id = 0;
        std::unique_ptr<TweenTrack> track;
        // The objects whose end ends the tween silently; the first is its target.
        std::vector<Handle<SceneObject>> lifetimes;
        bool targets(const SceneObject& object) const {
            return !lifetimes.empty() && lifetimes.front().refersTo(&object);
        }
        float duration = 0.f;
        float delay = 0.f;
        float elapsed = 0.f;  // in the current cycle, after the delay
        int cycles = 1;
        int cycle = 0;
        LoopType loop = LoopType::Restart;
        Ease ease = Ease::Linear;
        bool realTime = false;
        bool begun = false;
        bool cancelled = false;
        std::function<void()> onComplete;
        std::function<void(float)> onUpdate;
    };
    Tween* find(TweenId id);
    const Tween* find(TweenId id) const;
    // Advances one tween; false once it is over.
    bool advance(Tween& tween, float seconds);

    Engine& engine_;
    std::vector<Tween> tweens_;
    std::vector<Tween> added_;  // started while updating, joined after
    bool updating_ = false;
    TweenId nextId_ = 1;
};

}  // namespace engine::tween
