#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class SequenceScheduler;

namespace detail {

// What the innermost running coroutine of a sequence waits for before it resumes.
struct Wait {
    enum class Kind { None, GameTime, RealTime, NextFrame, PhysicsStep, Until };
    Kind kind = Kind::None;
    double until = 0.0;            // GameTime / RealTime: the clock value to reach
    std::uint64_t afterFrame = 0;  // never resumes in the frame it suspended in
    std::uint64_t afterPhysicsStep = 0;
    std::function<bool()> condition;  // Until
};

struct SequenceRecord;

}  // namespace detail

// A timed sequence: a C++20 coroutine that a component starts and that waits on game time,
// real time, frames, physics steps, conditions or other sequences.
//
//   Sequence Blink::blink() {
//       while (true) {
//           co_await wait(0.5);      // game seconds: frozen while the time scale is 0
//           toggle();
//       }
//   }
//   startSequence(blink());          // runs at once up to its first wait
//
// A Sequence does nothing until it is started with Component::startSequence, or awaited from
// another running sequence (`co_await other()` runs `other` inline and resumes when it ends).
class Sequence {
  public:
    struct promise_type;
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(CoroutineHandle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Sequence get_return_object() { return Sequence(CoroutineHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        detail::Wait wait;
        CoroutineHandle parent;  // the sequence awaiting this one inline
        CoroutineHandle child;   // the inline sequence this one is awaiting
        SequenceScheduler* scheduler = nullptr;
        std::exception_ptr failure;
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a sequence runs it inline as part of the awaiting one.
    struct InlineAwaiter {
        Sequence& child;
        bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
        std::coroutine_handle<> await_suspend(CoroutineHandle parent) noexcept;
        void await_resume() const;
    };
    InlineAwaiter operator co_await() & { return InlineAwaiter{*this}; }
    InlineAwaiter operator co_await() && { return InlineAwaiter{*this}; }

    // For the scheduler: takes the coroutine out of this value.
    CoroutineHandle release() { return std::exchange(handle_, {}); }

  private:
    explicit Sequence(CoroutineHandle handle) : handle_(handle) {}
    CoroutineHandle handle_;
};

// Names a started sequence; reads as not running once it ended or was stopped.
class SequenceHandle {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<detail::SequenceRecord> record)
        : record_(std::move(record)) {}
    bool running() const;
    explicit operator bool() const { return running(); }
    void reset() { record_.reset(); }
    const std::weak_ptr<detail::SequenceRecord>& record() const { return record_; }

  private:
    std::weak_ptr<detail::SequenceRecord> record_;
};

namespace detail {
// Shared by the awaitables: they fill in the wait of the coroutine that suspends.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::CoroutineHandle handle);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits `seconds` of game time (scaled; frozen at time scale 0). Always at least one frame.
detail::WaitAwaiter wait(double seconds);
// Waits `seconds` of real time, ignoring the time scale. Always at least one frame.
detail::WaitAwaiter waitReal(double seconds);
// Resumes in the next frame, after the components' frame calls.
detail::WaitAwaiter nextFrame();
// Resumes after the next physics step.
detail::WaitAwaiter nextPhysicsStep();
// Resumes in the first frame (after this one) in which `condition` holds.
detail::WaitAwaiter waitUntil(std::function<bool()> condition);
detail::WaitAwaiter waitWhile(std::function<bool()> condition);
// Resumes once another started sequence has ended or was stopped.
detail::WaitAwaiter waitFor(SequenceHandle other);

// A sequence that waits `seconds` of game time and then runs `action`: the common
// "after 0.2 s, do this", started like any other sequence.
Sequence after(double seconds, std::function<void()> action);

}  // namespace engine
