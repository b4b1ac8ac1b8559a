/*
 * Turns the goals file into checked Tasks and provides them to the engine's services. Each goal is
 * read on its own first, then compared with the goals before it for a repeated condition. The
 * first error ends the load and travels up as text, so a caller gets either the full list or a
 * message, not part of a list.
 */
#include "content/economy/TasksContent.h"

#include "content/ContentPaths.h"
#include "content/JsonFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <memory>
#include <set>

namespace starmane::content {
namespace {

using json = nlohmann::json;
using GoalOrError = std::variant<TaskDetail, std::string>;

// Returns an error, or nothing on success, and writes `into` only then. A missing field reads as
// null and fails the same check as a wrong type. `goal` must already be known to be an object,
// since json's value() throws on other types.
std::optional<std::string> readText(const json& goal, const char* name, std::string& into) {
    const json value = goal.value(name, json());
    if (!value.is_string() || value.get<std::string>().empty())
        return engine::format("\"{}\" must be a text", name);
    into = value.get<std::string>();
    return std::nullopt;
}

GoalOrError readGoal(const json& goal) {
    static const std::set<std::string> known{"Name", "Discreption", "Condition", "Times"};
    if (!goal.is_object()) return std::string("a goal must be an object");
    // Without this check a misspelt "Times" would pass unnoticed and the goal would fall back to
    // 1.
    for (const auto& [key, value] : goal.items()) {
        if (!known.contains(key)) return engine::format("\"{}\" is no field of a goal", key);
    }
    TaskDetail detail;
    if (auto error = readText(goal, "Name", detail.Name)) return *error;
    if (auto error = readText(goal, "Discreption", detail.Discreption)) return *error;
    const json condition = goal.value("Condition", json());
    const auto named =
        condition.is_string() ? taskConditionNamed(condition.get<std::string>()) : std::nullopt;
    // An absent condition is null, so the message then reads: "Condition" null names no condition.
    if (!named) return engine::format("\"Condition\" {} names no condition", condition.dump());
    detail.Condition = *named;
    // Left out, it counts as 1; 2.0 is refused because it is not stored as an integer. The upper
    // limit keeps the cast to int below in range.
    const json times = goal.value("Times", json(1));
    if (!times.is_number_integer() || times.get<long long>() < 1 ||
        times.get<long long>() > 1000000) {
        return engine::format("\"Times\" {} must be a whole number from 1", times.dump());
    }
    detail.Times = static_cast<int>(times.get<long long>());
    return detail;
}

}  // namespace

std::variant<Tasks, std::string> loadTasks(const std::filesystem::path& file) {
    auto read = readJsonFile(file);
    if (auto* error = std::get_if<std::string>(&read)) return *error;
    const json& root = std::get<json>(read);
    // A root that is no object becomes null here, so it ends in the same error as a missing list.
    const json goals = root.is_object() ? root.value("TaskDetails", json()) : json();
    if (!goals.is_array()) {
        return engine::format("{}: \"TaskDetails\" must be a list of goals", file.string());
    }
    Tasks tasks;
    std::set<TaskCondition> counted;
    for (std::size_t i = 0; i < goals.size(); ++i) {
        GoalOrError goal = readGoal(goals[i]);
        if (auto* error = std::get_if<std::string>(&goal)) {
            return engine::format("{}: goal {}: {}", file.string(), i, *error);
        }
        const TaskDetail& detail = std::get<TaskDetail>(goal);
        // OFF is tested first and so never enters the set: several goals may be OFF, while other
        // conditions may appear once.
        if (detail.Condition != TaskCondition::OFF && !counted.insert(detail.Condition).second) {
            return engine::format("{}: goal {}: a second goal on \"{}\"", file.string(), i,
                                  taskConditionName(detail.Condition));
        }
        tasks.TaskDetails.push_back(detail);
    }
    return tasks;
}

std::optional<std::string> loadShippedTasks(engine::Engine& engine) {
    auto tasks = loadTasks(contentFile("economy/tasks.json"));
    if (auto* error = std::get_if<std::string>(&tasks)) return *error;
    // Reached only after a clean load, so a failed one provides nothing.
    engine.services().provide<Tasks>(std::make_shared<Tasks>(std::move(std::get<Tasks>(tasks))));
    return std::nullopt;
}

engine::ContentNames taskTerms(const Tasks& tasks) {
    engine::ContentNames names{"the tasks", {}};
    for (const TaskDetail& goal : tasks.TaskDetails) names.add(engine::TermName(goal.Discreption));
    return names;
}

}  // namespace starmane::content
