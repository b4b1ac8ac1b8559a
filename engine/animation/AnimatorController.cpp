/*
 * Keeps states and parameters in the order they were added and finds them by name with a linear
 * scan. Animators refer to a state by its index, so states are appended here and not reordered.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace engine {

AnimatorState& AnimatorController::addState(std::string name,
                                            std::shared_ptr<const AnimationClip> clip) {
    AnimatorState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    states_.push_back(std::move(state));
    // A deque does not move its elements when it grows at the end, so this reference stays valid
    // as more states are added.
    return states_.back();
}

void AnimatorController::addParameter(std::string name, ParameterType type, float initial) {
    auto it = std::find_if(parameters_.begin(), parameters_.end(),
                           [&](const AnimatorParameter& p) { return p.name == name; });
    // Adding a name again replaces its type and initial value in place, so names stay unique.
    if (it != parameters_.end()) {
        *it = AnimatorParameter{std::move(name), type, initial};
        return;
    }
    parameters_.push_back(AnimatorParameter{std::move(name), type, initial});
}

int AnimatorController::stateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        // With duplicate state names the first one added is found.
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

AnimatorState* AnimatorController::findState(std::string_view name) {
    const int index = stateIndex(name);
    return index < 0 ? nullptr : &states_[static_cast<std::size_t>(index)];
}

}  // namespace engine
