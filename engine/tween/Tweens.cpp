/*
 * Animates objects, UI items and plain values over time. Each start function wraps its change in a
 * track, and start() queues it as a tween and returns a TweenRef, which finds the tween again by
 * id for each setting. Once a frame update() advances the tweens: it waits out the delay, lets the
 * track read its starting value, then applies the eased progress. While an update runs, new tweens
 * wait in a second list and cancelled ones are only marked, so the list being walked keeps its
 * size until the loop is over.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::tween {
namespace {

enum class Space { World, Local };

// Moves an object from wherever it is when begin() runs, not where it was when the tween was
// created, so a delayed move starts from the position the object has by then.
class MoveTrack final : public TweenTrack {
  public:
    MoveTrack(Handle<SceneObject> target, Vec3 to, Space space)
        : target_(std::move(target)), to_(to), space_(space) {}
    void begin() override {
        if (SceneObject* object = target_.get())
            from_ = space_ == Space::World ? object->transform().position()
                                           : object->transform().localPosition();
    }
    void apply(float eased) override {
        SceneObject* object = target_.get();
        if (!object) return;
        // mix() doesn't clamp, so an eased value of 1.1 lands a tenth of the way beyond the
        // target.
        const Vec3 at = glm::mix(from_, to_, eased);
        if (space_ == Space::World) {
            object->transform().setPosition(at);
        } else {
            object->transform().setLocalPosition(at);
        }
    }

  private:
    Handle<SceneObject> target_;
    Vec3 from_{0.f};
    Vec3 to_;
    Space space_;
};

// Turns an object between two orientations. slerp takes the shorter way round, so a target 270
// degrees away is reached by turning 90 degrees in the other direction.
class RotateTrack final : public TweenTrack {
  public:
    RotateTrack(Handle<SceneObject> target, Quat to, Space space)
        : target_(std::move(target)), to_(to), space_(space) {}
    void begin() override {
        if (SceneObject* object = target_.get())
            from_ = space_ == Space::World ? object->transform().rotation()
                                           : object->transform().localRotation();
    }
    void apply(float eased) override {
        SceneObject* object = target_.get();
        if (!object) return;
        // glm extrapolates past the ends, so back and elastic eases overshoot the turn too.
        const Quat at = glm::slerp(from_, to_, eased);
        if (space_ == Space::World) {
            object->transform().setRotation(at);
        } else {
            object->transform().setLocalRotation(at);
        }
    }

  private:
    Handle<SceneObject> target_;
    Quat from_ = identityRotation();
    Quat to_;
    Space space_;
};

class ScaleTrack final : public TweenTrack {
  public:
    ScaleTrack(Handle<SceneObject> target, Vec3 to) : target_(std::move(target)), to_(to) {}
    void begin() override {
        if (SceneObject* object = target_.get()) from_ = object->transform().localScale();
    }
    void apply(float eased) override {
        if (SceneObject* object = target_.get())
            object->transform().setLocalScale(glm::mix(from_, to_, eased));
    }

  private:
    Handle<SceneObject> target_;
    Vec3 from_{1.f};
    Vec3 to_;
};

class AnchoredPositionTrack final : public TweenTrack {
  public:
    AnchoredPositionTrack(Handle<ui::RectTransform> target, Vec2 to)
        : target_(std::move(target)), to_(to) {}
    void begin() override {
        if (target_) from_ = target_->anchoredPosition;
    }
    void apply(float eased) override {
        if (target_) target_->anchoredPosition = glm::mix(from_, to_, eased);
    }

  private:
    Handle<ui::RectTransform> target_;
    Vec2 from_{0.f};
    Vec2 to_;
};

// Flies a UI item across the screen, to a fixed point or to another item. The start is read once,
// but the destination is read on each step, so the flight bends after a destination that moves.
class ScreenMoveTrack final : public TweenTrack {
  public:
    ScreenMoveTrack(Handle<ui::RectTransform> item, Handle<ui::RectTransform> destination, Vec2 to)
        : item_(std::move(item)), destination_(std::move(destination)), to_(to) {}
    void begin() override {
        if (item_) from_ = item_->screenPosition();
    }
    void apply(float eased) override {
        if (!item_) return;
        // `to_` changes meaning with the destination: an offset when there is one, otherwise the
        // point itself.
        const Vec2 to = destination_ ? destination_->screenPosition() + to_ : to_;
        item_->setScreenPosition(glm::mix(from_, to, eased));
    }

  private:
    Handle<ui::RectTransform> item_;
    Handle<ui::RectTransform> destination_;  // empty: a fixed point
    Vec2 from_{0.f};
    Vec2 to_;  // the offset from the destination, or the point itself
};

// Hands interpolated values to a setter. There is no begin(), so the start is the one given at
// creation. Eases that overshoot pass values outside from..to, such as a colour channel above 1,
// and the setter has to cope with them.
template <class T>
class ValueTrack final : public TweenTrack {
  public:
    ValueTrack(T from, T to, std::function<void(const T&)> set)
        : from_(from), to_(to), set_(std::move(set)) {}
    void apply(float eased) override {
        if (set_) set_(from_ + (to_ - from_) * eased);
    }

  private:
    T from_;
    T to_;
    std::function<void(const T&)> set_;
};

template <class T>
std::unique_ptr<TweenTrack> valueTrack(const T& from, const T& to,
                                       std::function<void(const T&)> set) {
    return std::make_unique<ValueTrack<T>>(from, to, std::move(set));
}

}  // namespace

// Like the other settings here, does nothing once the tween has finished or been cancelled, or
// when the reference is empty. It still returns itself, so a chain of calls goes on working.
TweenRef& TweenRef::ease(Ease ease) {
    if (auto* tween = tweens_ ? tweens_->find(id_) : nullptr) tween->ease = ease;
    return *this;
}

TweenRef& TweenRef::delay(float seconds) {
    // The delay is checked before anything else in each step, so setting one on a running tween
    // holds it in place for that time and then lets it go on.
    if (auto* tween = tweens_ ? tweens_->find(id_) : nullptr) tween->delay = std::max(0.f, seconds);
    return *this;
}

TweenRef& TweenRef::loops(int cycles, LoopType type) {
    if (auto* tween = tweens_ ? tweens_->find(id_) : nullptr) {
        tween->cycles = cycles;
        tween->loop = type;
    }
    return *this;
}

TweenRef& TweenRef::realTime(bool real) {
    if (auto* tween = tweens_ ? tweens_->find(id_) : nullptr) tween->realTime = real;
    return *this;
}

TweenRef& TweenRef::onComplete(std::function<void()> callback) {
    if (auto* tween = tweens_ ? tweens_->find(id_) : nullptr)
        tween->onComplete = std::move(callback);
    return *this;
}

TweenRef& TweenRef::onUpdate(std::function<void(float)> callback) {
    if (auto* tween = tweens_ ? tweens_->find(id_) : nullptr) tween->onUpdate = std::move(callback);
    return *this;
}

// True during the delay as well, since the tween is already in the list.
bool TweenRef::running() const {
    return tweens_ && tweens_->running(id_);
}

// The value stays where the last step left it, and onComplete isn't called.
void TweenRef::cancel() {
    if (tweens_) tweens_->cancel(id_);
}

Tweens::Tweens(Engine& engine) : engine_(engine) {}

Tweens::~Tweens() {
    // The engine must drop its reference to this system before the object is gone.
    engine_.removeSystem(*this);
}

// Can be called repeatedly: later calls return the service that the first one created, so the
// system is added to the engine just once.
Tweens& Tweens::install(Engine& engine) {
    if (Tweens* existing = engine.service<Tweens>()) return *existing;
    auto& tweens = engine.services().emplace<Tweens, Tweens>(engine);
    engine.addSystem(tweens);
    return tweens;
}

TweenRef Tweens::start(std::unique_ptr<TweenTrack> track, float seconds,
                       const Handle<SceneObject>& target) {
    Tween tween;
    tween.id = nextId_++;
    tween.track = std::move(track);
    // Without a target the tween is tied to no object's life and runs until it finishes or is
    // cancelled.
    if (target) tween.lifetimes.push_back(target);
    tween.duration = std::max(0.f, seconds);
    (updating_ ? added_ : tweens_).push_back(std::move(tween));
    // The id was taken before the counter moved on, hence the - 1. A tween started from a callback
    // gets its first step in the next update.
    return TweenRef(this, nextId_ - 1);
}

TweenRef Tweens::move(SceneObject& target, const Vec3& to, float seconds) {
    return start(std::make_unique<MoveTrack>(target.handle(), to, Space::World), seconds,
                 target.handle());
}

TweenRef Tweens::moveLocal(SceneObject& target, const Vec3& to, float seconds) {
    return start(std::make_unique<MoveTrack>(target.handle(), to, Space::Local), seconds,
                 target.handle());
}

TweenRef Tweens::rotate(SceneObject& target, const Quat& to, float seconds) {
    return start(std::make_unique<RotateTrack>(target.handle(), to, Space::World), seconds,
                 target.handle());
}

TweenRef Tweens::rotateLocal(SceneObject& target, const Quat& to, float seconds) {
    return start(std::make_unique<RotateTrack>(target.handle(), to, Space::Local), seconds,
                 target.handle());
}

TweenRef Tweens::scale(SceneObject& target, const Vec3& to, float seconds) {
    return start(std::make_unique<ScaleTrack>(target.handle(), to), seconds, target.handle());
}

TweenRef Tweens::anchoredPosition(ui::RectTransform& target, const Vec2& to, float seconds) {
    return start(std::make_unique<AnchoredPositionTrack>(handleTo(target), to), seconds,
                 target.object().handle());
}

TweenRef Tweens::moveOnScreen(ui::RectTransform& item, ui::RectTransform& destination,
                              float seconds, const Vec2& offset) {
    const TweenRef tween =
        start(std::make_unique<ScreenMoveTrack>(handleTo(item), handleTo(destination), offset),
              seconds, item.object().handle());
    // Losing the destination ends the flight too: there is nowhere left to go.
    if (Tween* started = find(tween.id()))
        started->lifetimes.push_back(destination.object().handle());
    return tween;
}

TweenRef Tweens::moveOnScreen(ui::RectTransform& item, const Vec2& to, float seconds) {
    return start(std::make_unique<ScreenMoveTrack>(handleTo(item), Handle<ui::RectTransform>(), to),
                 seconds, item.object().handle());
}

TweenRef Tweens::value(float from, float to, float seconds, std::function<void(float)> set,
                       const Handle<SceneObject>& owner) {
    // The type is spelled out because it can't be deduced from a lambda; the other overloads pass
    // a std::function, from which it can.
    return start(valueTrack<float>(from, to, [set = std::move(set)](const float& v) { set(v); }),
                 seconds, owner);
}

TweenRef Tweens::value(const Vec2& from, const Vec2& to, float seconds,
                       std::function<void(const Vec2&)> set, const Handle<SceneObject>& owner) {
    return start(valueTrack(from, to, std::move(set)), seconds, owner);
}

TweenRef Tweens::value(const Vec3& from, const Vec3& to, float seconds,
                       std::function<void(const Vec3&)> set, const Handle<SceneObject>& owner) {
    return start(valueTrack(from, to, std::move(set)), seconds, owner);
}

TweenRef Tweens::value(const Color& from, const Color& to, float seconds,
                       std::function<void(const Color&)> set, const Handle<SceneObject>& owner) {
    return start(valueTrack(from, to, std::move(set)), seconds, owner);
}

// The pointer is good only until the lists next change, so use it at once and keep the id instead.
Tweens::Tween* Tweens::find(TweenId id) {
    return const_cast<Tween*>(std::as_const(*this).find(id));
}

const Tweens::Tween* Tweens::find(TweenId id) const {
    // The newest are at the back, and a chain of settings follows the start.
    for (const auto* list : {&added_, &tweens_}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            // A cancelled tween counts as gone even while it is still waiting to be removed.
            if (it->id == id) return it->cancelled ? nullptr : &*it;
        }
    }
    return nullptr;
}

void Tweens::cancel(TweenId id) {
    if (Tween* tween = find(id)) tween->cancelled = true;
    // During an update the entries must stay, because the loop in update() holds a reference into
    // this list; it removes them itself afterwards. Outside an update `added_` is empty, so
    // clearing one list is enough.
    if (!updating_) std::erase_if(tweens_, [](const Tween& t) { return t.cancelled; });
}

void Tweens::cancel(const SceneObject& target) {
    for (auto* list : {&tweens_, &added_}) {
        for (Tween& tween : *list) {
            if (tween.targets(target)) tween.cancelled = true;
        }
    }
    if (!updating_) std::erase_if(tweens_, [](const Tween& t) { return t.cancelled; });
}

void Tweens::cancelAll() {
    for (auto* list : {&tweens_, &added_}) {
        for (Tween& tween : *list) tween.cancelled = true;
    }
    if (!updating_) tweens_.clear();
}

bool Tweens::running(TweenId id) const {
    return find(id) != nullptr;
}

// Includes tweens still in their delay and those started earlier in the same update.
bool Tweens::isTweening(const SceneObject& target) const {
    for (const auto* list : {&tweens_, &added_}) {
        for (const Tween& tween : *list) {
            if (!tween.cancelled && tween.targets(target)) return true;
        }
    }
    return false;
}

std::size_t Tweens::count() const {
    std::size_t live = 0;
    for (const auto* list : {&tweens_, &added_}) {
        live += static_cast<std::size_t>(
            std::count_if(list->begin(), list->end(), [](const Tween& t) { return !t.cancelled; }));
    }
    return live;
}

void Tweens::beginFrame() {
    update(engine_.time().delta(), engine_.time().unscaledDelta());
}

void Tweens::update(float gameSeconds, float realSeconds) {
    // From here to the reset below, start() and the cancel functions leave the size of `tweens_`
    // alone, which keeps the reference `tween` valid through callbacks.
    updating_ = true;
    // Index loop: callbacks may start tweens (into added_) or cancel any, never reallocate.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = tweens_[i];
        if (tween.cancelled) continue;
        // A finished tween is marked in the same way as a cancelled one, so a single sweep removes
        // both.
        if (!advance(tween, tween.realTime ? realSeconds : gameSeconds)) tween.cancelled = true;
    }
    updating_ = false;
    std::erase_if(tweens_, [](const Tween& t) { return t.cancelled; });
    // Merged only after the loop; tweens that were cancelled before their first step are dropped
    // here.
    for (Tween& tween : added_) {
        if (!tween.cancelled) tweens_.push_back(std::move(tween));
    }
    added_.clear();
}

// Returns whether the tween goes on. The order matters: lifetimes are checked before the track is
// touched, and the delay is used up before begin() reads the starting value.
bool Tweens::advance(Tween& tween, float seconds) {
    // A destroyed target (or one about to be) ends its tweens without their callbacks.
    for (const auto& object : tween.lifetimes) {
        if (!object || object->destroyPending()) return false;
    }
    if (tween.delay > 0.f) {
        tween.delay -= seconds;
        if (tween.delay > 0.f) return true;
        // Time beyond the delay counts towards the tween: with 0.5 s of delay left and a step of
        // 0.75 s, it begins 0.25 s in.
        seconds = -tween.delay;
        tween.delay = 0.f;
    }
    if (!tween.begun) {
        tween.track->begin();
        tween.begun = true;
    }
    tween.elapsed += seconds;
    // A cycle count of 0 or less never has a last cycle, so the tween repeats until it is
    // cancelled or loses its target.
    auto lastCycle = [&tween] { return tween.cycles > 0 && tween.cycle + 1 >= tween.cycles; };
    // What is left of a finished cycle runs in the next one.
    while (tween.duration > 0.f && tween.elapsed >= tween.duration && !lastCycle()) {
        tween.elapsed -= tween.duration;
        ++tween.cycle;
    }
    const bool finished = tween.duration <= 0.f || tween.elapsed >= tween.duration;
    const float progress = finished ? 1.f : std::clamp(tween.elapsed / tween.duration, 0.f, 1.f);
    // Odd cycles run the same curve in reverse, so a ping-pong of two cycles ends at progress 0,
    // back at the start value.
    const bool backwards = tween.loop == LoopType::PingPong && tween.cycle % 2 == 1;
    const float eased = evaluate(tween.ease, backwards ? 1.f - progress : progress);
    tween.track->apply(eased);
    if (tween.onUpdate) tween.onUpdate(eased);
    if (finished && tween.onComplete) {
        // Moved out first, so that a callback which sets a new onComplete on this tween doesn't
        // destroy the function while it is running.
        auto callback = std::move(tween.onComplete);
        callback();
    }
    return !finished;
}

}  // namespace engine::tween
