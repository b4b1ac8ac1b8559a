#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Services.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A service that the frame loop drives at fixed points (physics, navigation, input, audio).
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // Before anything else in the frame (input is read here).
    virtual void beginFrame() {}
    // After the components' physicsStep(), with the fixed step in seconds.
    virtual void physicsStep(float /*seconds*/) {}
    // After the components' afterFrame(), before destroyed objects are removed.
    virtual void endFrame() {}
    // After a new scene was built.
    virtual void sceneLoaded() {}
    // The phase of the frame profile this system's time counts towards.
    virtual const char* profilePhase() const { return "systems"; }
};

// Where the last frame's time went, in milliseconds: the components' calls, the sequences, and
// each system phase by name ("physics", "ui", …). Read by the runner's report.
struct FrameProfile {
    double components = 0.0;
    double sequences = 0.0;
    double sceneLoad = 0.0;  // building a new scene and the systems taking it in; 0: none
    std::vector<std::pair<const char*, double>> systems;
    void clear();
    void addSystem(const char* phase, double milliseconds);
};

// The runtime: clock, time, the scene and its lifecycle, sequences, services. One frame is
// one tick():
//   1. dispatcher drain, systems' beginFrame, background loads advance
//   2. pending started() calls
//   3. fixed steps to catch up: components' physicsStep(), systems' physicsStep(),
//      sequences waiting for a physics step
//   4. pending started(), frame(), sequences waiting for time/frames/conditions, afterFrame()
//   5. systems' endFrame(), deferred destroys, then a requested scene load
class Engine {
  public:
    struct Options {
        std::unique_ptr<Clock> clock;          // default: the steady clock
        std::unique_ptr<WallClock> wallClock;  // default: the system's local time
        std::uint64_t seed = 0x5EED;
    };

    Engine();
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process, for code without an object at hand (static accessors).
    static Engine* current();

    void tick();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Scene& scene() { return *scene_; }
    SceneManager& scenes() { return *scenes_; }
    SequenceScheduler& sequences() { return *sequences_; }
    MainThreadDispatcher& dispatcher() { return dispatcher_; }
    Services& services() { return services_; }
    TemplateLibrary& templates() { return templates_; }
    Random& random() { return random_; }
    Clock& clock() { return *clock_; }
    const WallClock& wallClock() const { return *wallClock_; }
    WallClock& wallClock() { return *wallClock_; }

    template <class Interface>
    Interface* service() const {
        return services_.get<Interface>();
    }

    const FrameProfile& lastFrameProfile() const { return profile_; }

    void addSystem(EngineSystem& system) { systems_.push_back(&system); }
    void removeSystem(EngineSystem& system) { std::erase(systems_, &system); }

    // Window focus and pause (minimize); each reaches every component and the listeners.
    void setFocus(bool hasFocus);
    void setPaused(bool paused);
    bool hasFocus() const { return hasFocus_; }
    // Asks the loop to end after this frame; quitting() reaches components at shutdown().
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Calls quitting() on components, raises onQuit, destroys every object. Idempotent.
    void shutdown();

    Event<bool> onFocusChanged;
    Event<bool> onPausedChanged;
    Event<> onQuit;

  private:
    void beginFrame();
    void runPhysicsSteps();
    void runFrame();
    void endFrame();
    template <class Call>
    void timeSystems(Call&& call);

    std::unique_ptr<Clock> clock_;
    std::unique_ptr<WallClock> wallClock_;
    Time time_;
    Random random_;
    MainThreadDispatcher dispatcher_;
    Services services_;
    TemplateLibrary templates_;
    std::unique_ptr<SequenceScheduler> sequences_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<EngineSystem*> systems_;
    FrameProfile profile_;
    double lastClock_ = 0.0;
    bool hasFocus_ = true;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
