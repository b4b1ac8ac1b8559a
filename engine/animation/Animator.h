#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// Plays an AnimatorController on an object: one current state, an optional cross-fade from
// the previous one, parameters, transitions, events and state behaviours. It advances in
// frame(); a disabled animator holds its pose.
class Animator : public Component {
  public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.f;
    bool applyRootMotion = false;
    bool unscaledTime = false;  // runs while the game is paused (menus)

    // Switches to a state at once. Asking for the state already playing changes nothing, so
    // game code may call it every frame; a name no state has is ignored with a log line.
    void play(std::string_view state);
    // Plays a state from a normalized time, even if it is the current one.
    void play(std::string_view state, float normalizedTime);
    // The current state from time 0.
    void restart();
    void crossFade(std::string_view state, float seconds);

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    bool hasParameter(std::string_view name) const;

    // The current state ("" before the controller is set).
    const std::string& currentState() const;
    bool isPlaying(std::string_view state) const { return currentState() == state; }
    // Time in the current state over its length: 1.5 is half-way through its second loop.
    float normalizedTime() const;
    float stateLength() const;
    bool inTransition() const { return previous_.index >= 0; }

    // Advances by `seconds` (frame() does this with the frame's delta).
    void advance(float seconds);

    void started() override;
    void frame() override;

  private:
    struct Playing {
        int index = -1;
        float time = 0.f;   // seconds in the state
        bool fresh = true;  // events at 0 still due
    };

    const AnimatorState* state(int index) const;
    // The state's index, or -1 with a log line.
    int stateNamed(std::string_view name) const;
    bool ensureController();
    void enter(int index, float normalizedTime);
    void leave(int index);
    void advanceState(Playing& playing, float seconds, bool current);
    void fireEvents(const AnimatorState& state, float from, float to);
    bool tryTransitions();
    bool holds(const AnimatorTransition& transition) const;
    void consumeTriggers(const AnimatorTransition& transition);
    void startFade(int index, float seconds);
    void applyPose();
    void applyRootMotionStep(float seconds);
    AnimatorParameter* parameter(std::string_view name, ParameterType type);
    const AnimatorParameter* parameter(std::string_view name) const;

    std::shared_ptr<const AnimatorController> bound_;
    std::vector<AnimatorParameter> parameters_;
    using Behaviours = std::vector<std::unique_ptr<StateBehaviour>>;
    // What this animator made for one state when it was first reached: its behaviours, and the
    // parts its clip's curves move (one per curve; empty where the model lacks the part).
    struct StateBinding {
        Behaviours behaviours;
        std::vector<Handle<SceneObject>> parts;
    };
    StateBinding& binding(int index);
    Behaviours& behavioursOf(int index) { return binding(index).behaviours; }

    std::deque<std::optional<StateBinding>> bindings_;  // stable while behaviours run
    std::vector<std::string> warned_;
    Playing current_;
    Playing previous_;
    float fadeElapsed_ = 0.f;
    float fadeDuration_ = 0.f;
};

}  // namespace engine
