#pragma once

#include "engine/core/ContentNames.h"
#include "game/economy/Tasks.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace engine {
class Engine;
}

namespace starmane::content {

// The goals of the tasks screen from a data file, checked: every goal names a known condition,
// at most once (a goal's state is stored under its condition), and is to be reached at least
// once. An error names the file and the goal.
std::variant<Tasks, std::string> loadTasks(const std::filesystem::path& file);

// Reads the shipped goals (content/economy/tasks.json) into the engine's services.
std::optional<std::string> loadShippedTasks(engine::Engine& engine);

// The description terms of the shipped goals, for the content check.
engine::ContentNames taskTerms(const Tasks& tasks);

}  // namespace starmane::content
