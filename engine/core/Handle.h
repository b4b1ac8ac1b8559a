#pragma once

#include <memory>
#include <type_traits>

namespace engine {

namespace detail {
// Shared between a scene object (or component) and every handle to it. The owner clears
// `alive` when it is really destroyed, so handles read null from then on.
struct Lifeline {
    bool alive = true;
};
}  // namespace detail

// A weak reference to a scene object or a component. It never keeps its target alive and
// reads null once the target is destroyed, so "does it still exist?" is one `if`.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(std::shared_ptr<detail::Lifeline> lifeline, T* target)
        : lifeline_(std::move(lifeline)), target_(target) {}

    // A handle to a derived type converts to a handle to its base.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : lifeline_(other.lifeline()), target_(other.rawTarget()) {}

    T* get() const { return lifeline_ && lifeline_->alive ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() {
        lifeline_.reset();
        target_ = nullptr;
    }

    // Two handles are equal when they name the same target; dead handles equal null.
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }
    bool refersTo(const T* target) const { return get() == target && target != nullptr; }

    // For conversions between handle types only.
    const std::shared_ptr<detail::Lifeline>& lifeline() const { return lifeline_; }
    T* rawTarget() const { return target_; }

  private:
    std::shared_ptr<detail::Lifeline> lifeline_;
    T* target_ = nullptr;
};

// A handle to `U` made from a handle to `T` when the target is a `U` (else null).
template <class U, class T>
Handle<U> handleCast(const Handle<T>& handle) {
    if (auto* target = dynamic_cast<U*>(handle.get())) return Handle<U>(handle.lifeline(), target);
    return {};
}

}  // namespace engine
