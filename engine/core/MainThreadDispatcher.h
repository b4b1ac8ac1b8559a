#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work queued from any thread (network answers, service callbacks) and run on the main thread
// at the next frame's drain, in the order it was queued.
class MainThreadDispatcher {
  public:
    void enqueue(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }

    // Runs what was queued before the drain began; work queued while draining waits for the
    // next frame, so a task that re-queues itself cannot stall the frame.
    void drain() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(queue_);
        }
        for (auto& work : batch) work();
    }

    std::size_t pending() const {
        std::lock_guard lock(mutex_);
        return queue_.size();
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
