#pragma once

#include "engine/core/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct EventSlotBase {
    bool subscribed = true;
};
}  // namespace detail

// Ends a subscription when it goes out of scope (or on reset()). Movable, not copyable.
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::EventSlotBase> slot) : slot_(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            slot_ = std::move(other.slot_);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        if (auto slot = slot_.lock()) slot->subscribed = false;
        slot_.reset();
    }
    bool active() const {
        auto slot = slot_.lock();
        return slot && slot->subscribed;
    }

  private:
    std::weak_ptr<detail::EventSlotBase> slot_;
};

// A multicast event. Raising calls the handlers subscribed when the raise began, skipping any
// that were unsubscribed meanwhile, so a handler may unsubscribe itself or others, or
// subscribe new ones (called from the next raise on).
//
// Two ways to subscribe:
//   - subscribe(handler) returns a Subscription that ends the subscription with its scope;
//   - subscribe(owner, handler) ties it to a scene object or component: once the owner is
//     destroyed the handler is never called again.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription subscribe(Handler handler) {
        auto slot = addSlot(std::move(handler), nullptr);
        return Subscription(slot);
    }

    template <class Owner>
    void subscribe(const Handle<Owner>& owner, Handler handler) {
        addSlot(std::move(handler), owner.lifeline());
    }

    void raise(Args... args) {
        prune();
        const auto snapshot = slots_;
        for (const auto& slot : snapshot) {
            if (slot->callable()) slot->handler(args...);
        }
    }

    void clear() { slots_.clear(); }

    std::size_t subscriberCount() const {
        std::size_t count = 0;
        for (const auto& slot : slots_) count += slot->callable() ? 1 : 0;
        return count;
    }

  private:
    struct Slot : detail::EventSlotBase {
        Slot(Handler called, std::shared_ptr<detail::Lifeline> tiedTo)
            : handler(std::move(called)), owner(std::move(tiedTo)) {}
        Handler handler;
        std::shared_ptr<detail::Lifeline> owner;  // null: tied to a Subscription only
        bool callable() const { return subscribed && (!owner || owner->alive); }
    };

    std::shared_ptr<Slot> addSlot(Handler handler, std::shared_ptr<detail::Lifeline> owner) {
        prune();
        auto slot = std::make_shared<Slot>(std::move(handler), std::move(owner));
        slots_.push_back(slot);
        return slot;
    }

    void prune() {
        std::erase_if(slots_, [](const auto& slot) { return !slot->callable(); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
