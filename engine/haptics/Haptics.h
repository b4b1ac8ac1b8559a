#pragma once

#include <cstddef>
#include <deque>

namespace engine {

class Engine;

enum class Impact { Light, Medium, Heavy };

// Impact feedback. Every impact is recorded (for tests and the headless runner); a device
// backend also plays it, e.g. as controller rumble.
class Haptics {
  public:
    static constexpr std::size_t recordLimit = 256;

    virtual ~Haptics() = default;

    static Haptics* of(const Engine& engine);

    void impact(Impact strength) {
        impacts_.push_back(strength);
        if (impacts_.size() > recordLimit) impacts_.pop_front();
        deliver(strength);
    }
    const std::deque<Impact>& impacts() const { return impacts_; }
    void clearRecords() { impacts_.clear(); }

  protected:
    virtual void deliver(Impact /*strength*/) {}

  private:
    std::deque<Impact> impacts_;
};

}  // namespace engine
