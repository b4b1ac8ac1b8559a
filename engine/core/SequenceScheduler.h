#pragma once

#include "engine/core/Sequence.h"

#include <memory>
#include <vector>

namespace engine {

class Component;
class SceneObject;
class Time;

namespace detail {
struct SequenceRecord {
    Sequence::CoroutineHandle root;
    const Component* owner = nullptr;
    const SceneObject* ownerObject = nullptr;
    bool executing = false;  // inside resume(): stopping is deferred to its next wait
    bool stopRequested = false;
    bool finished = false;
};
}  // namespace detail

// Runs every started sequence: resumes each when what it waits for has happened, and ends
// those that finished or were stopped. Stopping a sequence while it runs (itself, or the one
// that started the running one) takes effect at its next wait.
class SequenceScheduler {
  public:
    explicit SequenceScheduler(const Time& time) : time_(time) {}
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // Runs the sequence at once up to its first wait.
    SequenceHandle start(Sequence sequence, const Component* owner, const SceneObject* object);
    void stop(const SequenceHandle& handle);
    void stopAllOwnedBy(const Component* owner);
    void stopAllOn(const SceneObject* object);
    void stopAll();

    void resumeAfterPhysicsStep();
    void resumeAfterFrame();

    std::size_t runningCount() const;
    const Time& time() const { return time_; }

  private:
    enum class Phase { PhysicsStep, Frame };
    bool ready(const detail::Wait& wait, Phase phase) const;
    void resumeAll(Phase phase);
    void run(detail::SequenceRecord& record, Sequence::CoroutineHandle leaf);
    void finish(detail::SequenceRecord& record);
    void stopRecord(detail::SequenceRecord& record);
    void compact();

    const Time& time_;
    std::vector<std::shared_ptr<detail::SequenceRecord>> records_;
};

}  // namespace engine
