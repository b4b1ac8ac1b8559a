/*
 * Runs a state machine over animation clips and writes the resulting pose to the transforms of the
 * model's parts. Each advance() moves the clocks of the fading and current states, fires events
 * and behaviour updates, looks for a transition when no fade runs, then applies root motion and
 * the pose. Events and behaviours may call back into play() or crossFade() in the middle of a
 * step, so the code compares current_.index after such calls and stops working on a state that was
 * left. An index of -1 means no state, both for the current and the fading one.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Operations.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// currentState() returns a reference, so the empty name must outlive the call.
const std::string noState;

// Maps state progress to seconds in the clip. It scales by the clip's own length, so a state with
// its own length stretches the clip: a 2 s clip in a 4 s state is at 1.5 s after 3 s. Past the
// end, progress 1.25 on that clip gives 0.5 s when looping and 2 s when not.
float clipTime(const AnimatorState& state, float normalized) {
    const float length = state.clip->length;
    if (!state.looping()) return std::clamp(normalized, 0.f, 1.f) * length;
    return (normalized - std::floor(normalized)) * length;
}

// Every parameter is stored as a float, so flags are tested against 0. Equals and NotEqual compare
// exactly, which suits integers better than computed floats.
bool conditionHolds(const AnimatorCondition& condition, float value) {
    switch (condition.mode) {
        case ConditionMode::If:
            return value != 0.f;
        case ConditionMode::IfNot:
            return value == 0.f;
        case ConditionMode::Greater:
            return value > condition.threshold;
        case ConditionMode::Less:
            return value < condition.threshold;
        case ConditionMode::Equals:
            return value == condition.threshold;
        case ConditionMode::NotEqual:
            return value != condition.threshold;
    }
    return false;
}

}  // namespace

// Null for -1 as well as for a missing controller, so callers can pass current_.index or
// previous_.index without checking it first.
const AnimatorState* Animator::state(int index) const {
    if (!bound_ || index < 0 || index >= static_cast<int>(bound_->states().size())) return nullptr;
    return &bound_->states()[static_cast<std::size_t>(index)];
}

// Compares the public `controller` with the one in use, so assigning a new one takes effect at the
// next call. A change discards all running state: parameters return to their initial values,
// behaviours are made anew and state 0 is entered.
bool Animator::ensureController() {
    if (controller == bound_) return bound_ != nullptr;
    // Set before enter() below: a behaviour's stateEnter may call play(), which comes back here
    // and must find the controller already bound.
    bound_ = controller;
    parameters_.clear();
    bindings_.clear();
    current_ = Playing{};
    previous_ = Playing{};
    if (!bound_) return false;
    // A copy, since the controller is shared and const while each animator changes its own values.
    // It comes before enter() so that stateEnter can use the parameters.
    parameters_ = bound_->parameters();
    if (!bound_->states().empty()) enter(0, 0.f);
    return true;
}

// Builds a state's behaviours and part list on first use. The index must name an existing state,
// as callers check through state(): a negative one would turn into a huge slot number.
Animator::StateBinding& Animator::binding(int index) {
    const auto slot = static_cast<std::size_t>(index);
    while (bindings_.size() <= slot) bindings_.emplace_back();
    // Growing a deque at its end keeps references to its elements valid, so this one survives a
    // behaviour that enters a state not reached before.
    auto& made = bindings_[slot];
    if (made) return *made;
    made.emplace();
    const AnimatorState* at = state(index);
    if (!at) return *made;
    for (const auto& make : at->behaviours) made->behaviours.push_back(make());
    if (!at->clip) return *made;
    for (const TransformCurve& curve : at->clip->curves) {
        const Transform* part = curve.path.empty() ? &transform() : transform().find(curve.path);
        // A missing part still gets an empty handle, because applyPose() pairs parts[i] with
        // curves[i]. The lookup is not repeated, so a part added later stays unmoved.
        made->parts.push_back(part ? part->object().handle() : Handle<SceneObject>());
    }
    return *made;
}

// Does not exit the old state: play() calls leave() first, while startFade() keeps it as previous_
// until the fade ends.
void Animator::enter(int index, float normalizedTime) {
    const AnimatorState* next = state(index);
    if (!next) return;
    // Replaced before the callbacks, so a behaviour that asks for the current state sees the new
    // one.
    current_ = Playing{index, normalizedTime * next->seconds(), true};
    for (auto& behaviour : behavioursOf(index)) {
        behaviour->stateEnter(*this);
        if (current_.index != index) return;  // the behaviour moved on already
    }
}

// Only notifies the behaviours; the caller updates current_ or previous_.
void Animator::leave(int index) {
    if (!state(index)) return;
    for (auto& behaviour : behavioursOf(index)) behaviour->stateExit(*this);
}

// Reads bound_ directly, so ensureController() must have returned true before.
int Animator::stateNamed(std::string_view name) const {
    const int index = bound_->stateIndex(name);
    if (index < 0) log::warn("Animator on '{}' has no state '{}'", object().name(), name);
    return index;
}

void Animator::play(std::string_view name) {
    if (!ensureController()) return;
    const int index = stateNamed(name);
    if (index < 0) return;
    if (index == current_.index) return;
    play(name, 0.f);
}

void Animator::play(std::string_view name, float normalizedTime) {
    if (!ensureController()) return;
    const int index = stateNamed(name);
    if (index < 0) return;
    // The index is cleared before stateExit runs, so a behaviour calling play() from there does
    // not exit the same state twice.
    if (previous_.index >= 0) leave(std::exchange(previous_.index, -1));
    leave(current_.index);
    enter(index, normalizedTime);
}

void Animator::restart() {
    // Uses the play() that takes a time, as the other one ignores a request for the state already
    // playing.
    if (const AnimatorState* playing = state(current_.index)) play(playing->name, 0.f);
}

void Animator::crossFade(std::string_view name, float seconds) {
    if (!ensureController()) return;
    const int index = stateNamed(name);
    if (index < 0) return;
    if (index == current_.index) return;
    // A fade without length is a plain cut. This also keeps fadeDuration_ above 0, and applyPose()
    // divides by it.
    if (seconds <= 0.f) {
        play(name, 0.f);
        return;
    }
    startFade(index, seconds);
}

// At most two states blend. If C is requested while A fades into B, A exits now, B becomes the
// fading state and C the current one.
void Animator::startFade(int index, float seconds) {
    if (previous_.index >= 0) leave(previous_.index);
    previous_ = current_;
    // The fade's values are set before enter(), because stateEnter may start another fade whose
    // values would otherwise be overwritten.
    fadeElapsed_ = 0.f;
    fadeDuration_ = seconds;
    enter(index, 0.f);
}

// Lookup for the setters. It binds the controller first, so game code may set parameters before
// the first frame.
AnimatorParameter* Animator::parameter(std::string_view name, ParameterType type) {
    ensureController();
    for (auto& each : parameters_) {
        if (each.name != name) continue;
        // Ints and floats are both numbers; bools and triggers both flags.
        const bool number = type == ParameterType::Float || type == ParameterType::Int;
        const bool isNumber = each.type == ParameterType::Float || each.type == ParameterType::Int;
        if (number == isNumber) return &each;
        // A name of the wrong kind counts as missing, for example setBool() on a float.
        break;
    }
    // Setters may run every frame, so each name is logged once.
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        log::warn("Animator on '{}' has no parameter '{}' of that type", object().name(), name);
    }
    return nullptr;
}

// Lookup for the getters and conditions: it ignores the type, logs nothing and does not bind a
// controller. Before binding, the getters therefore return false or 0.
const AnimatorParameter* Animator::parameter(std::string_view name) const {
    for (const auto& each : parameters_) {
        if (each.name == name) return &each;
    }
    return nullptr;
}

void Animator::setTrigger(std::string_view name) {
    if (auto* p = parameter(name, ParameterType::Trigger)) p->value = 1.f;
}
void Animator::resetTrigger(std::string_view name) {
    if (auto* p = parameter(name, ParameterType::Trigger)) p->value = 0.f;
}
void Animator::setBool(std::string_view name, bool value) {
    if (auto* p = parameter(name, ParameterType::Bool)) p->value = value ? 1.f : 0.f;
}
bool Animator::getBool(std::string_view name) const {
    const auto* p = parameter(name);
    return p && p->value != 0.f;
}
void Animator::setFloat(std::string_view name, float value) {
    if (auto* p = parameter(name, ParameterType::Float)) p->value = value;
}
float Animator::getFloat(std::string_view name) const {
    const auto* p = parameter(name);
    return p ? p->value : 0.f;
}
void Animator::setInteger(std::string_view name, int value) {
    // A float holds whole numbers exactly up to 16777216; larger ones may be rounded.
    if (auto* p = parameter(name, ParameterType::Int)) p->value = static_cast<float>(value);
}
int Animator::getInteger(std::string_view name) const {
    const auto* p = parameter(name);
    // Rounds to nearest, so an integer parameter given 2.7 through setFloat() reads as 3.
    return p ? static_cast<int>(std::lround(p->value)) : 0;
}
bool Animator::hasParameter(std::string_view name) const {
    return parameter(name) != nullptr;
}

const std::string& Animator::currentState() const {
    const AnimatorState* playing = state(current_.index);
    return playing ? playing->name : noState;
}

float Animator::stateLength() const {
    const AnimatorState* playing = state(current_.index);
    return playing ? playing->seconds() : 0.f;
}

float Animator::normalizedTime() const {
    const AnimatorState* playing = state(current_.index);
    // seconds() is at least 0.0001, so the division is defined even for a clip of length 0.
    return playing ? current_.time / playing->seconds() : 0.f;
}

void Animator::started() {
    // Enters the default state without waiting for the first advance().
    ensureController();
}

void Animator::frame() {
    advance(unscaledTime ? engine().time().unscaledDelta() : engine().time().delta());
}

void Animator::advance(float seconds) {
    if (!ensureController() || current_.index < 0) return;
    // The animator's speed also scales the fade: at speed 2 a 0.2 s fade takes 0.1 s.
    const float dt = seconds * speed;
    if (previous_.index >= 0) {
        // The fading state goes on moving, so the blend does not start from a frozen pose.
        advanceState(previous_, dt, false);
        fadeElapsed_ += dt;
        if (fadeElapsed_ >= fadeDuration_) leave(std::exchange(previous_.index, -1));
    }
    const int index = current_.index;
    advanceState(current_, dt, true);
    // Skipped if an event or behaviour has just changed the state, and during a fade, so a started
    // fade is not cut short by another transition.
    if (current_.index == index && previous_.index < 0) tryTransitions();
    applyRootMotionStep(dt);
    // Comes last, so a state entered during this step already shows in its pose.
    applyPose();
}

void Animator::advanceState(Playing& playing, float seconds, bool current) {
    const AnimatorState* at = state(playing.index);
    if (!at) return;
    float rate = at->speed;
    // A parameter the controller lacks reads as 0, which holds the state still.
    if (!at->speedParameter.empty()) rate *= getFloat(at->speedParameter);
    const float length = at->seconds();
    const float from = playing.time / length;
    playing.time += seconds * rate;
    // Without looping the time stops at the end and progress stays at 1. A looping state's time
    // keeps growing, which is how normalizedTime() counts loops.
    if (!at->looping()) playing.time = std::min(playing.time, length);
    // A fading state only keeps its clock: it sends no events and no updates.
    if (!current) return;
    const float to = playing.time / length;
    // `playing` refers to current_ here, which a callback may overwrite, so the index is kept
    // aside for comparison.
    const int index = playing.index;
    fireEvents(*at, from, to);
    if (current_.index != index) return;  // an event changed the state
    for (auto& behaviour : behavioursOf(index)) {
        behaviour->stateUpdate(*this, to);
        if (current_.index != index) return;
    }
}

// Fires the events passed between two progress values, one pass per loop. An event at 0.5 with
// progress going from 0.4 to 2.6 fires three times, at 0.5, 1.5 and 2.5. Within a pass the order
// is that of the list, not of time.
void Animator::fireEvents(const AnimatorState& at, float from, float to) {
    if (at.events.empty()) return;
    const bool fresh = std::exchange(current_.fresh, false);
    const int index = current_.index;
    const int lastPass = at.looping() ? static_cast<int>(std::floor(to)) : 0;
    for (int pass = std::max(0, static_cast<int>(std::floor(from))); pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : at.events) {
            const float when = static_cast<float>(pass) + event.normalizedTime;
            // The start is excluded and the end included, so an event exactly on a step's boundary
            // fires once. The first step after entering includes the start too, or an event at 0
            // would be missed.
            const bool after = fresh ? when >= from : when > from;
            if (!after || when > to) continue;
            sendOperation(object(), event.operation);
            // The operation may have changed the state or destroyed the object, and the remaining
            // events belong to neither case.
            if (current_.index != index || destroyPending()) return;
        }
    }
}

bool Animator::holds(const AnimatorTransition& transition) const {
    // all_of() is true for an empty list, so without this check a transition with no conditions
    // would fire at once.
    if (transition.conditions.empty() && !transition.hasExitTime) return false;
    // Progress is not wrapped, so an exit time of 0.9 stays reached in later loops.
    if (transition.hasExitTime && normalizedTime() < transition.exitTime) return false;
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& condition) {
                           const auto* p = parameter(condition.parameter);
                           // A condition on an unknown parameter fails, even IfNot.
                           return p && conditionHolds(condition, p->value);
                       });
}

void Animator::consumeTriggers(const AnimatorTransition& transition) {
    for (const auto& condition : transition.conditions) {
        for (auto& p : parameters_) {
            // Only triggers are reset; a bool used as a condition keeps its value.
            if (p.name == condition.parameter && p.type == ParameterType::Trigger) p.value = 0.f;
        }
    }
}

// Takes at most one transition per call: the first in list order that holds.
bool Animator::tryTransitions() {
    const AnimatorState* at = state(current_.index);
    if (!at) return false;
    auto take = [this](const AnimatorTransition& transition) {
        const int target = bound_->stateIndex(transition.to);
        // Skipping the current state keeps an anyState transition whose condition stays true from
        // restarting its target on every step.
        if (target < 0 || target == current_.index || !holds(transition)) return false;
        // Done before the new state is entered, so a trigger set again by its stateEnter is not
        // lost.
        consumeTriggers(transition);
        if (transition.duration > 0.f)
            startFade(target, transition.duration);
        else
            play(transition.to, 0.f);
        return true;
    };
    for (const auto& transition : bound_->anyState) {
        if (take(transition)) return true;
    }
    for (const auto& transition : at->transitions) {
        if (take(transition)) return true;
    }
    return false;
}

void Animator::applyPose() {
    auto apply = [this](const Playing& playing, float weight) {
        const AnimatorState* at = state(playing.index);
        if (!at || !at->clip) return;
        const float time = clipTime(*at, playing.time / at->seconds());
        // Made on first use and matched to the curves by position.
        const auto& parts = binding(playing.index).parts;
        const auto& curves = at->clip->curves;
        for (std::size_t i = 0; i < curves.size() && i < parts.size(); ++i) {
            const TransformCurve& curve = curves[i];
            SceneObject* part = parts[i].get();
            if (!part) continue;
            Transform* target = &part->transform();
            // At full weight the sampled value replaces the transform's. Below that it is mixed
            // with what the transform holds at this moment.
            const bool whole = weight >= 1.f;
            switch (curve.property) {
                case AnimatedProperty::Position: {
                    const Vec3 value = curve.sampleVector(time);
                    target->setLocalPosition(
                        whole ? value : glm::mix(target->localPosition(), value, weight));
                    break;
                }
                case AnimatedProperty::Rotation: {
                    const Quat value = curve.sampleRotation(time);
                    target->setLocalRotation(
                        whole ? value : glm::slerp(target->localRotation(), value, weight));
                    break;
                }
                case AnimatedProperty::Scale: {
                    const Vec3 value = curve.sampleVector(time);
                    target->setLocalScale(whole ? value
                                                : glm::mix(target->localScale(), value, weight));
                    break;
                }
            }
        }
    };
    if (previous_.index >= 0) {
        // The order matters: the fading pose is written in full, then the current one is blended
        // over it. At 0.05 s of a 0.2 s fade the weight is 0.25, so the result is three quarters
        // the old pose.
        apply(previous_, 1.f);
        apply(current_, std::clamp(fadeElapsed_ / fadeDuration_, 0.f, 1.f));
        return;
    }
    apply(current_, 1.f);
}

void Animator::applyRootMotionStep(float seconds) {
    if (!applyRootMotion) return;
    const AnimatorState* at = state(current_.index);
    if (!at || !at->clip) return;
    // A velocity of 2 along local z over 0.5 s at speed 1 gives a step of 1 metre, which the
    // object's rotation then turns to where it faces. During a fade only the current state's clip
    // contributes.
    const Vec3 step = at->clip->rootVelocity * seconds * at->speed;
    if (glm::length(step) > 0.f) transform().translate(transform().rotation() * step);
}

}  // namespace engine
