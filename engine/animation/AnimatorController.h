#pragma once

#include "engine/animation/AnimationClip.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator;

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float value = 0.f;  // bools and triggers: 0 or 1
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.f;
};

// A move to another state when every condition holds (and, with an exit time, once the state's
// normalized time reached it). Triggers used by a transition are consumed when it fires.
struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;   // normalized
    float duration = 0.1f;  // cross-fade seconds
};

// Calls a named operation on the animated object's components when the state passes a point.
struct AnimationEvent {
    float normalizedTime = 0.f;
    std::string operation;
};

// Code attached to a state: each animator gets its own instance.
class StateBehaviour {
  public:
    virtual ~StateBehaviour() = default;
    virtual void stateEnter(Animator& /*animator*/) {}
    virtual void stateUpdate(Animator& /*animator*/, float /*normalizedTime*/) {}
    virtual void stateExit(Animator& /*animator*/) {}
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.f;
    std::string speedParameter;   // a float parameter multiplying the speed, if named
    std::optional<float> length;  // seconds; else the clip's (or 1)
    std::optional<bool> loop;     // else the clip's (or true)
    std::vector<AnimationEvent> events;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours;

    float seconds() const { return std::max(length.value_or(clip ? clip->length : 1.f), 1e-4f); }
    bool looping() const { return loop.value_or(clip ? clip->loop : true); }

    AnimatorState& event(float normalizedTime, std::string operation) {
        events.push_back({normalizedTime, std::move(operation)});
        return *this;
    }
    AnimatorState& transition(AnimatorTransition t) {
        transitions.push_back(std::move(t));
        return *this;
    }
    template <class Behaviour, class... Args>
    AnimatorState& behaviour(Args... args) {
        behaviours.push_back([=] { return std::make_unique<Behaviour>(args...); });
        return *this;
    }
};

// The states, transitions and parameters of an animator; shared by every animator using it.
// The first state added is the default one.
class AnimatorController {
  public:
    AnimatorState& addState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
    void addParameter(std::string name, ParameterType type, float initial = 0.f);
    // Transitions checked from every state before the state's own.
    std::vector<AnimatorTransition> anyState;

    const std::deque<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    // -1 when there is no such state.
    int stateIndex(std::string_view name) const;
    // For adding transitions, events and behaviours after the states exist; null if unknown.
    AnimatorState* findState(std::string_view name);

  private:
    std::deque<AnimatorState> states_;  // stable references for addState()
    std::vector<AnimatorParameter> parameters_;
};

}  // namespace engine
