/*
 * Builds the rows of the tasks screen and keeps the tally of claimed goals. At the start the bars
 * are emptied, then each goal's row is made and evaluates itself; a row already claimed calls
 * FillProgressBar during that, as a fresh claim does later. CompletedTasks is not stored: each
 * opening counts it up anew from the stored states.
 */
#include "game/economy/TaskMenuListener.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/economy/TaskDealer.h"
#include "game/economy/TaskNames.h"
#include "game/state/GameConstants.h"

#include <algorithm>
#include <cmath>

namespace starmane {
namespace {

using engine::ui::setText;

// A share of 100 with at most one decimal: "33.3", "100".
std::string percent(float share) {
    // Rounded to tenths of a percent first: 2/3 becomes 667 and then "66.7", while 0.5 becomes 500
    // and then "50.0", cut to "50".
    const float tenths = std::round(share * 1000.f);
    std::string text = engine::format("{:.1f}", tenths / 10.f);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

void setFill(const engine::Handle<engine::ui::Image>& image, float amount) {
    if (engine::ui::Image* shown = image.get()) shown->setFillAmount(amount);
}

}  // namespace

void TaskMenuListener::created() {
    Instance.keepFirst(*this);
}

void TaskMenuListener::destroyed() {
    Instance.release(*this);
}

int TaskMenuListener::shownGoals() const {
    if (!allTasks) return 0;
    return static_cast<int>(
        std::count_if(allTasks->TaskDetails.begin(), allTasks->TaskDetails.end(),
                      [](const TaskDetail& goal) { return goal.Condition != TaskCondition::OFF; }));
}

void TaskMenuListener::started() {
    setFill(ProgressBarFilling, 0.f);
    setFill(ChestBoxFilling, 0.f);
    setText(MainFillingText, "0");
    setText(MainTotalFillingTexts, "100");
    if (!allTasks) return;
    // Counted apart from the place in the list, so that a goal on OFF leaves no gap: the goals
    // before and after it are 1 and 2.
    int number = 0;
    for (const TaskDetail& goal : allTasks->TaskDetails) {
        // A goal on no condition gets no number: its row removes itself.
        if (goal.Condition != TaskCondition::OFF) ++number;
        addRow(goal, number);
    }
}

void TaskMenuListener::addRow(const TaskDetail& goal, int number) {
    if (!TaskPrefab) return;
    engine::SceneObject& made = object().scene().instantiate(TaskPrefab, TaskContent.get());
    made.transform().setLocalScale(engine::Vec3(1.f));
    // Rows are told apart by their goal's place: "TaskRow1", "TaskRow2" …
    made.setName("TaskRow" + std::to_string(number));
    auto* row = made.getComponentInChildren<TaskDealer>(true);
    if (!row) return;
    row->State = goal.State;
    row->Condition = goal.Condition;
    row->Times = goal.Times;
    setText(row->Discreption, taskRowText(number, taskText(engine(), goal.Discreption), goal.Times,
                                          taskText(engine(), task_names::Time.name),
                                          taskText(engine(), task_names::Times.name)));
    // Comes last because it reads Condition and Times: with Condition still at its default OFF the
    // row would remove itself.
    row->TaskCompleted_Check();
}

void TaskMenuListener::FillProgressBar() {
    CompletedTasks += 1.f;
    const int shown = shownGoals();
    // With 4 goals the third claim gives 0.75; the text says "75" at once, while the bar takes its
    // time to get there.
    TotalFilling = shown > 0 ? std::min(CompletedTasks / static_cast<float>(shown), 1.f) : 0.f;
    setText(MainFillingText, percent(TotalFilling));
    setText(MainTotalFillingTexts, "100");
    // The earlier climb is stopped first, or two would add their steps to the same bars; the new
    // one goes on from where the bars stand.
    stopSequence(StartFillingProgressBar);
    StartFillingProgressBar = startSequence(
        fillInRealTime(engine(), ProgressBarFilling, TotalFilling, kFillRate, ChestBoxFilling));
    // The cycle starts over at the last claim itself, so closing the screen before the bar is
    // full neither puts it off nor, later, erases what was counted since.
    if (shown > 0 && CompletedTasks >= static_cast<float>(shown)) startOver();
}

// Called only when shownGoals is above 0, so allTasks is set here. Only the store changes: rows on
// the screen keep their State, so a claimed one cannot be claimed again until the screen is built
// anew.
void TaskMenuListener::startOver() const {
    for (const TaskDetail& goal : allTasks->TaskDetails) {
        if (goal.Condition == TaskCondition::OFF) continue;
        const std::string_view key = taskConditionName(goal.Condition);
        GameConstants::updateTaskConstant(key, 0);
        GameConstants::updateTaskCondition(key, 0);
    }
}

void TaskMenuListener::CloseButtonClicked() {
    object().scene().destroy(object());
}

}  // namespace starmane
