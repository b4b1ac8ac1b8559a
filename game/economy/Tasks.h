#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}
namespace engine::ui {
class Image;
}

namespace starmane {

// What a goal counts. The value's name is also the part of its keys in the progress store
// ("TASK_" + name, "TASK_CONDITION_" + name).
enum class TaskCondition {
    OFF = 0,
    MAGIC_FRUITS = 1,
    BREAK_WALLS = 2,
    SCATING_BOARDLEVEL = 3,
    FEED_FISH = 4,
    BATH_UNICORN = 5,
    RUN_BONUSLEVEL = 6,
    HURDLE_BONUSLEVEL = 7,
    WATERPARK_ACTS = 8,
    PONYLAND_ACTS = 9,
    WONDERLAND_ACTS = 10,
    CHANGE_SKIN = 11,
    CHANGE_HORN = 12,
    CHANGE_WINGS = 13,
    CHANGE_BELLS = 14,
    CHANGE_HAIRS = 15,
    CHANGE_TAIL = 16,
};

std::string_view taskConditionName(TaskCondition condition);
std::optional<TaskCondition> taskConditionNamed(std::string_view name);

// Where a goal stands. The first three are stored as the goal's state as last shown.
enum class TaskState { NOT_AVALIABLE = 0, AVALIABLE_UNCLAIMED = 1, CLAIMED = 2, OFF = 3 };

// One configured goal: its condition happening `Times` times.
struct TaskDetail {
    std::string Name;
    // The term of its description.
    std::string Discreption;
    TaskState State = TaskState::NOT_AVALIABLE;
    TaskCondition Condition = TaskCondition::OFF;
    int Times = 1;
};

// The goals of the tasks screen, in display order; checked when content loads (no condition
// twice, no Times below 1).
class Tasks {
  public:
    std::vector<TaskDetail> TaskDetails;

    int totalTasks() const { return static_cast<int>(TaskDetails.size()); }
};

// How a goal's row looks for a count, its Times and its stored state.
struct TaskRowLook {
    TaskState state = TaskState::NOT_AVALIABLE;
    // The state stored back (0, 1 or 2).
    int stored = 0;
    bool claimed = false;  // the button says "CLAIMED" (else "CLAIM")
    bool interactable = false;
    // The bar starts at `barFrom` and fills to `barTo` (capped at 1).
    float barFrom = 0.f;
    float barTo = 0.f;
    // The goal counts towards the main bar as it opens.
    bool countsAsClaimed = false;
};

// A goal reached (count ≥ Times) can be claimed, and stays claimed once it was; a goal short of
// its number shows how far it got.
TaskRowLook evaluateTask(int count, int times, int storedState);

// The row's text: "1-" + description + " 3 TIMES" (" TIME" for once).
std::string taskRowText(int number, std::string_view description, int times, std::string_view time,
                        std::string_view timesWord);

// A term of the tasks screen in the current language.
std::string taskText(const engine::Engine& engine, std::string_view term);

// Fills `bar` towards `target` (capped at 1) by `rate` a second of real time, so at the same pace
// whatever the frame rate and while the game is paused; `alongside` grows by as much.
engine::Sequence fillInRealTime(engine::Engine& engine, engine::Handle<engine::ui::Image> bar,
                                float target, float rate,
                                engine::Handle<engine::ui::Image> alongside = {});

}  // namespace starmane
