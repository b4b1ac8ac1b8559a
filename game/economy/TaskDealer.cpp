/*
 * Runs one goal's row: the goal's stored count and state go through evaluateTask, and the look
 * that comes back is written to the store and drawn on the bar and button. TaskCompleted_Check
 * does this once the row's Condition and Times are set; a later tap on the button leads to
 * ClaimButtonClicked. For a claimed goal both end in the tasks screen's FillProgressBar.
 */
#include "game/economy/TaskDealer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/economy/TaskMenuListener.h"
#include "game/economy/TaskNames.h"
#include "game/state/GameConstants.h"

#include <algorithm>

namespace starmane {
void TaskDealer::created() {
    if (engine::ui::Button* claim = ClaimButton.get()) {
        claim->onClick.subscribe(engine::handleTo(*this), [this] { ClaimButtonClicked(); });
    }
}

void TaskDealer::TaskCompleted_Check() {
    if (Condition == TaskCondition::OFF) {
        engine::log::warn("There is some issue kindly check");
        object().scene().destroy(object());
        return;
    }
    const std::string_view key = taskConditionName(Condition);
    const TaskRowLook look = evaluateTask(GameConstants::getTaskConstant(key), Times,
                                          GameConstants::getTaskCondition(key));
    State = look.state;
    GameConstants::updateTaskCondition(key, look.stored);
    showButton(look.claimed, look.interactable);
    if (engine::ui::Image* bar = barFilling.get()) bar->setFillAmount(look.barFrom);
    // Equal ends need no climb: a claimed row already stands at 1, and a count of 0 stays at 0.
    if (look.barTo > look.barFrom) fillBarTo(look.barTo);
    if (look.countsAsClaimed) countOnTheScreen();
}

void TaskDealer::ClaimButtonClicked() {
    // Claimed once: a second tap before the button greys out counts nothing.
    if (State != TaskState::AVALIABLE_UNCLAIMED) return;
    State = TaskState::CLAIMED;
    // Stored before the screen counts it: the last claim makes FillProgressBar set the stored
    // states back to 0, and a write after that would leave this goal at CLAIMED for the next
    // cycle.
    GameConstants::updateTaskCondition(taskConditionName(Condition),
                                       static_cast<int>(TaskState::CLAIMED));
    stopSequence(filling_);
    if (engine::ui::Image* bar = barFilling.get()) bar->setFillAmount(1.f);
    countOnTheScreen();
    showButton(true, false);
}

void TaskDealer::countOnTheScreen() {
    if (TaskMenuListener* screen = object().getComponentInParent<TaskMenuListener>())
        screen->FillProgressBar();
}

void TaskDealer::showButton(bool claimed, bool interactable) {
    engine::ui::Button* claim = ClaimButton.get();
    if (!claim) return;
    claim->interactable = interactable;
    if (auto* label = claim->object().getComponentInChildren<engine::ui::Text>(true))
        label->text =
            taskText(engine(), claimed ? task_names::Claimed.name : task_names::Claim.name);
}

void TaskDealer::fillBarTo(float target) {
    stopSequence(filling_);
    filling_ = startSequence(fillInRealTime(engine(), barFilling, target, kFillRate));
}

}  // namespace starmane
