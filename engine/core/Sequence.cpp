/*
 * Links nested coroutines and describes what each one waits for. Awaiting a child sequence jumps
 * straight into it, and its end jumps back to the parent, which rethrows any failure. The wait
 * functions build a description that await_suspend() ties to the scheduler's clocks and stores in
 * the coroutine's promise.
 */
#include "engine/core/Sequence.h"

#include "engine/core/SequenceScheduler.h"
#include "engine/core/Time.h"

namespace engine {

// Frees the frame held so far, then empties `other` so that the taken frame is destroyed only
// once.
Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

// With no parent, the no-op handle gives control back to whoever resumed the sequence.
std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(CoroutineHandle finished) noexcept {
    auto parent = finished.promise().parent;
    if (!parent) return std::noop_coroutine();
    parent.promise().child = {};
    return parent;
}

std::coroutine_handle<> Sequence::InlineAwaiter::await_suspend(CoroutineHandle parent) noexcept {
    auto handle = child.handle_;
    handle.promise().parent = parent;
    // Set before the child first runs, since its own waits read the clocks through it and its
    // children inherit it in turn.
    handle.promise().scheduler = parent.promise().scheduler;
    parent.promise().child = handle;
    return handle;
}

void Sequence::InlineAwaiter::await_resume() const {
    if (child.handle_ && child.handle_.promise().failure) {
        std::rethrow_exception(child.handle_.promise().failure);
    }
}

// A sequence counts as stopped as soon as a stop is requested, or once its record is gone.
bool SequenceHandle::running() const {
    auto record = record_.lock();
    return record && !record->finished && !record->stopRequested;
}

namespace detail {

// Turns a duration into a deadline at the moment of awaiting: wait(2) awaited at game time 10 gets
// `until` 12. Without a scheduler the duration stays as it is.
void WaitAwaiter::await_suspend(Sequence::CoroutineHandle handle) {
    const SequenceScheduler* scheduler = handle.promise().scheduler;
    Wait resolved = std::move(wait);
    if (scheduler) {
        const Time& time = scheduler->time();
        resolved.afterFrame = time.frameCount();
        resolved.afterPhysicsStep = time.physicsStepCount();
        if (resolved.kind == Wait::Kind::GameTime) resolved.until += time.time();
        if (resolved.kind == Wait::Kind::RealTime) resolved.until += time.realTime();
    }
    handle.promise().wait = std::move(resolved);
}

WaitAwaiter makeWait(Wait::Kind kind, double seconds = 0.0,
                     std::function<bool()> condition = nullptr) {
    Wait wait;
    wait.kind = kind;
    wait.until = seconds;
    wait.condition = std::move(condition);
    return WaitAwaiter{std::move(wait)};
}

}  // namespace detail

detail::WaitAwaiter wait(double seconds) {
    return detail::makeWait(detail::Wait::Kind::GameTime, seconds);
}
detail::WaitAwaiter waitReal(double seconds) {
    return detail::makeWait(detail::Wait::Kind::RealTime, seconds);
}
detail::WaitAwaiter nextFrame() {
    return detail::makeWait(detail::Wait::Kind::NextFrame);
}
detail::WaitAwaiter nextPhysicsStep() {
    return detail::makeWait(detail::Wait::Kind::PhysicsStep);
}
detail::WaitAwaiter waitUntil(std::function<bool()> condition) {
    return detail::makeWait(detail::Wait::Kind::Until, 0.0, std::move(condition));
}
detail::WaitAwaiter waitWhile(std::function<bool()> condition) {
    return waitUntil([condition = std::move(condition)] { return !condition(); });
}
// Ends when the other sequence finishes or is asked to stop.
detail::WaitAwaiter waitFor(SequenceHandle other) {
    return waitUntil([other = std::move(other)] { return !other.running(); });
}

// The parameters live in the coroutine frame, so `action` remains valid through the wait; an empty
// one is skipped.
Sequence after(double seconds, std::function<void()> action) {
    co_await wait(seconds);
    if (action) action();
}

}  // namespace engine
