#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {
namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine() : Engine(Options{}) {}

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
    if (currentEngine == this) currentEngine = previous_;
}

Engine* Engine::current() {
    return currentEngine;
}

void Engine::tick() {
    beginFrame();
    scene_->runPendingStarts();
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
    time_.delta_ = std::min(static_cast<float>(elapsed), time_.maximumDelta_) * time_.timeScale_;
    time_.time_ += time_.delta_;
    ++time_.frameCount_;

    dispatcher_.drain();
    for (auto* system : std::vector(systems_)) system->beginFrame();
    scenes_->advanceBackgroundLoads();
}

void Engine::runPhysicsSteps() {
    // Half a microsecond of slack so steps that land exactly on a frame boundary are not lost
    // to rounding.
    constexpr double slack = 5e-7;
    while (time_.fixedTime_ + time_.fixedDelta_ <= time_.time_ + slack) {
        time_.fixedTime_ += time_.fixedDelta_;
        ++time_.physicsStepCount_;
        time_.inPhysicsStep_ = true;
        scene_->physicsStep();
        for (auto* system : std::vector(systems_)) system->physicsStep(time_.fixedDelta_);
        sequences_->resumeAfterPhysicsStep();
        time_.inPhysicsStep_ = false;
        scene_->runPendingStarts();
    }
}

void Engine::runFrame() {
    scene_->frame();
    sequences_->resumeAfterFrame();
    scene_->afterFrame();
}

void Engine::endFrame() {
    for (auto* system : std::vector(systems_)) system->endFrame();
    scene_->flushDestroys();
    if (scenes_->loadPending()) {
        scenes_->applyPendingLoad();
        for (auto* system : std::vector(systems_)) system->sceneLoaded();
    }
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
    shutDown_ = true;
    scene_->broadcastQuit();
    onQuit.raise();
    scene_->destroyAll();
    sequences_->stopAll();
}

}  // namespace engine
