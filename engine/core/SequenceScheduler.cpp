/*
 * Starts coroutines, resumes each when its wait is over, and destroys those that end or are
 * stopped. Every started sequence has one shared record, appended by start(); resumeAll() finds
 * the deepest awaited coroutine, asks ready() about its wait and hands it to run(). A record that
 * ends is only marked finished, and compact() drops it after the pass, so indices stay valid while
 * sequences start or stop one another.
 */
#include "engine/core/SequenceScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

// Only the deepest coroutine carries the current wait: if the root awaits A and A awaits B, this
// returns B.
Sequence::CoroutineHandle innermost(Sequence::CoroutineHandle handle) {
    while (handle.promise().child) handle = handle.promise().child;
    return handle;
}

void reportFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        log::error("a sequence ended with an exception: {}", e.what());
    } catch (...) {
        log::error("a sequence ended with an unknown exception");
    }
}

}  // namespace

SequenceScheduler::~SequenceScheduler() {
    // Coroutine handles do not own their frames, so clearing the records alone would leak every
    // suspended sequence.
    stopAll();
    records_.clear();
}

SequenceHandle SequenceScheduler::start(Sequence sequence, const Component* owner,
                                        const SceneObject* object) {
    auto root = sequence.release();
    if (!root) return {};
    root.promise().scheduler = this;
    auto record = std::make_shared<detail::SequenceRecord>();
    record->root = root;
    record->owner = owner;
    record->ownerObject = object;
    // Recorded before the first run, so the body can already be stopped by owner or object while
    // it executes.
    records_.push_back(record);
    run(*record, root);
    return SequenceHandle(record);
}

void SequenceScheduler::run(detail::SequenceRecord& record, Sequence::CoroutineHandle leaf) {
    leaf.promise().wait = {};
    // While this is set, stopRecord() only leaves a request: destroying a coroutine that is
    // running is undefined behaviour.
    record.executing = true;
    leaf.resume();
    record.executing = false;
    if (record.root.done()) {
        // The failure lives in the root's promise, so it is reported before finish() destroys the
        // frame.
        if (record.root.promise().failure) reportFailure(record.root.promise().failure);
        finish(record);
    } else if (record.stopRequested) {
        finish(record);
    }
}

void SequenceScheduler::finish(detail::SequenceRecord& record) {
    if (record.finished) return;
    // Marked first because destroying the frame runs the destructors of its locals, which may stop
    // this sequence again.
    record.finished = true;
    auto root = std::exchange(record.root, {});
    if (root) root.destroy();
}

void SequenceScheduler::stopRecord(detail::SequenceRecord& record) {
    if (record.finished) return;
    if (record.executing) {
        record.stopRequested = true;
    } else {
        finish(record);
    }
}

void SequenceScheduler::stop(const SequenceHandle& handle) {
    if (auto record = handle.record().lock()) stopRecord(*record);
}

void SequenceScheduler::stopAllOwnedBy(const Component* owner) {
    for (std::size_t i = 0; i < records_.size(); ++i) {
        // The copy keeps the record alive even if that cleanup starts sequences and the list
        // reallocates.
        auto record = records_[i];
        if (record->owner == owner) stopRecord(*record);
    }
}

void SequenceScheduler::stopAllOn(const SceneObject* object) {
    for (std::size_t i = 0; i < records_.size(); ++i) {
        auto record = records_[i];
        if (record->ownerObject == object) stopRecord(*record);
    }
}

void SequenceScheduler::stopAll() {
    for (std::size_t i = 0; i < records_.size(); ++i) {
        auto record = records_[i];
        stopRecord(*record);
    }
}

bool SequenceScheduler::ready(const detail::Wait& wait, Phase phase) const {
    using Kind = detail::Wait::Kind;
    if (wait.kind == Kind::PhysicsStep) {
        return phase == Phase::PhysicsStep && time_.physicsStepCount() > wait.afterPhysicsStep;
    }
    // With afterFrame 10 nothing resumes before frame 11, and a condition is not even called until
    // then.
    if (phase != Phase::Frame || time_.frameCount() <= wait.afterFrame) return false;
    switch (wait.kind) {
        case Kind::GameTime:
            return time_.time() >= wait.until;
        case Kind::RealTime:
            return time_.realTime() >= wait.until;
        case Kind::Until:
            return !wait.condition || wait.condition();
        case Kind::NextFrame:
        case Kind::None:
            return true;
        case Kind::PhysicsStep:
            break;
    }
    return false;
}

void SequenceScheduler::resumeAll(Phase phase) {
    // Sequences started while resuming already ran to their first wait: not again this pass.
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto record = records_[i];
        // finish() has emptied the root of a finished record, so this check must come before
        // innermost().
        if (record->finished || record->stopRequested) continue;
        auto leaf = innermost(record->root);
        if (ready(leaf.promise().wait, phase)) run(*record, leaf);
    }
    compact();
}

void SequenceScheduler::resumeAfterPhysicsStep() {
    resumeAll(Phase::PhysicsStep);
}
void SequenceScheduler::resumeAfterFrame() {
    resumeAll(Phase::Frame);
}

void SequenceScheduler::compact() {
    std::erase_if(records_, [](const auto& record) { return record->finished; });
}

std::size_t SequenceScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(records_.begin(), records_.end(),
                      [](const auto& r) { return !r->finished && !r->stopRequested; }));
}

}  // namespace engine
