#pragma once

#include "engine/core/ContentNames.h"

#include <string_view>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace starmane::content::bonus {

// The run bonus levels' templates, named in the side-activity catalogue and by the levels.
inline constexpr std::string_view kRunnerUnicorn = "RunnerUnicorn";
inline constexpr std::string_view kRunnerFeather = "RunnerFeather";
inline constexpr std::string_view kRunBonusLevel = "RunBonusLevel";
inline constexpr std::string_view kHurdleBonusLevel = "HurdleBonusLevel";

// A feather as a pickup and as the unicorn wears it: a quill and its vane.
void buildFeatherModel(engine::SceneObject& at);

// Registers the runner unicorn with its cameras, the feather, the five run tracks and the
// hurdle track, and the two levels' contents: their on-screen controls with the run button and
// the end panel, and the course (the next of the five tracks, or the hurdle track).
void registerRunLevels(engine::Engine& engine);

// The terms the runner levels show.
engine::ContentNames runLevelNames();

}  // namespace starmane::content::bonus
