/*
 * Drives one engine instance: each tick measures real time, turns it into game time, catches
 * physics up in fixed steps, runs the frame phases and then ends the frame with destruction and
 * any scene load. Beginning, physics, frame and end run strictly in that order because each uses
 * the times and queues the one before it left behind. The milliseconds spent are collected in one
 * shared profile along the way.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace engine {
namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine() : Engine(Options{}) {}

// The initializers run in the order the members are declared in the class, which puts time_ before
// the scheduler and the scene before its manager. Reading the clock here makes the first tick
// measure from construction.
Engine::Engine(Options options)
    : clock_(options.clock ? std::move(options.clock) : std::make_unique<SteadyClock>()),
      wallClock_(options.wallClock ? std::move(options.wallClock)
                                   : std::make_unique<SystemWallClock>()),
      random_(options.seed),
      sequences_(std::make_unique<SequenceScheduler>(time_)),
      scene_(std::make_unique<Scene>(*this)),
      scenes_(std::make_unique<SceneManager>(*scene_)),
      lastClock_(clock_->seconds()),
      previous_(currentEngine) {
    currentEngine = this;
}

Engine::~Engine() {
    shutdown();
    // Services may hold scene state; they go before the scene and scheduler they refer to.
    services_.clear();
    // Hands current() back to the engine that was current before this one was built.
    if (currentEngine == this) currentEngine = previous_;
}

Engine* Engine::current() {
    return currentEngine;
}

namespace {

// Milliseconds spent in `call`.
template <class Call>
double timed(Call&& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

void FrameProfile::clear() {
    components = 0.0;
    sequences = 0.0;
    sceneLoad = 0.0;
    systems.clear();
}

void FrameProfile::addSystem(const char* phase, double milliseconds) {
    // Names are compared by content, as equal literals may have different addresses. Two systems
    // reporting "physics" with 1.5 and 0.5 ms share one entry of 2.0.
    for (auto& [name, total] : systems) {
        if (std::strcmp(name, phase) == 0) {
            total += milliseconds;
            return;
        }
    }
    systems.emplace_back(phase, milliseconds);
}

template <class Call>
void Engine::timeSystems(Call&& call) {
    // Loops over a copy, so a system may add or remove systems during its call without breaking
    // the iteration.
    for (auto* system : std::vector(systems_)) {
        profile_.addSystem(system->profilePhase(), timed([&] { call(*system); }));
    }
}

void Engine::tick() {
    profile_.clear();
    beginFrame();
    profile_.components += timed([this] { scene_->runPendingStarts(); });
    runPhysicsSteps();
    runFrame();
    endFrame();
}

void Engine::beginFrame() {
    const double now = clock_->seconds();
    const double elapsed = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    time_.unscaledDelta_ = static_cast<float>(elapsed);
    time_.realTime_ += elapsed;
    // The cap applies before the scale: 0.5 s elapsed with a maximum of 0.1 and a scale of 2
    // advances game time by 0.2, while realTime_ gains the full 0.5.
    time_.delta_ = std::min(static_cast<float>(elapsed), time_.maximumDelta_) * time_.timeScale_;
    time_.time_ += time_.delta_;
    ++time_.frameCount_;

    dispatcher_.drain();
    timeSystems([](EngineSystem& system) { system.beginFrame(); });
    scenes_->advanceBackgroundLoads();
}

void Engine::runPhysicsSteps() {
    // Half a microsecond of slack so steps that land exactly on a frame boundary are not lost
    // to rounding.
    constexpr double slack = 5e-7;
    // With a step of 0.02, fixedTime_ at 0.10 and time_ at 0.15, this runs steps to 0.12 and 0.14;
    // the remaining 0.01 carries over to a later frame.
    while (time_.fixedTime_ + time_.fixedDelta_ <= time_.time_ + slack) {
        time_.fixedTime_ += time_.fixedDelta_;
        ++time_.physicsStepCount_;
        time_.inPhysicsStep_ = true;
        profile_.components += timed([this] { scene_->physicsStep(); });
        const float step = time_.fixedDelta_;
        timeSystems([step](EngineSystem& system) { system.physicsStep(step); });
        profile_.sequences += timed([this] { sequences_->resumeAfterPhysicsStep(); });
        time_.inPhysicsStep_ = false;
        profile_.components += timed([this] { scene_->runPendingStarts(); });
    }
}

void Engine::runFrame() {
    profile_.components += timed([this] { scene_->frame(); });
    profile_.sequences += timed([this] { sequences_->resumeAfterFrame(); });
    profile_.components += timed([this] { scene_->afterFrame(); });
}

void Engine::endFrame() {
    timeSystems([](EngineSystem& system) { system.endFrame(); });
    scene_->flushDestroys();
    // Systems hear of a scene once it is built, not on the frames a background load waits.
    if (!scenes_->loadPending()) return;
    bool built = false;
    const double milliseconds = timed([this, &built] {
        // A load that is not ready leaves built false, so neither the systems nor the profile see
        // it.
        built = scenes_->applyPendingLoad();
        if (!built) return;
        for (auto* system : std::vector(systems_)) system->sceneLoaded();
    });
    if (built) profile_.sceneLoad = milliseconds;
}

void Engine::setFocus(bool hasFocus) {
    if (hasFocus_ == hasFocus) return;
    hasFocus_ = hasFocus;
    scene_->broadcastFocus(hasFocus);
    onFocusChanged.raise(hasFocus);
}

void Engine::setPaused(bool paused) {
    scene_->broadcastPause(paused);
    onPausedChanged.raise(paused);
}

void Engine::shutdown() {
    if (shutDown_) return;
    // Set before the callbacks, so a quitting() or onQuit handler that calls shutdown() again
    // returns at once.
    shutDown_ = true;
    scene_->broadcastQuit();
    onQuit.raise();
    scene_->destroyAll();
    sequences_->stopAll();
}

}  // namespace engine
