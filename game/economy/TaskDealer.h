#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "game/economy/Tasks.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace starmane {

// One goal's row on the tasks screen: its text, its bar and its claim button. It reads the
// goal's count, shows how far the goal got and lets a reached goal be claimed; a claim grants
// nothing by itself, it advances the screen's main bar.
class TaskDealer : public engine::Component {
  public:
    TaskState State = TaskState::NOT_AVALIABLE;
    TaskCondition Condition = TaskCondition::OFF;
    int Times = 1;
    engine::Handle<engine::ui::Image> barFilling;
    engine::Handle<engine::ui::Text> Discreption;
    // Its text child says "CLAIM" or "CLAIMED".
    engine::Handle<engine::ui::Button> ClaimButton;

    // Evaluates the row from the stored count and state; a row on no condition removes itself.
    void TaskCompleted_Check();
    void ClaimButtonClicked();

    // The bar's share per second of real time as it fills.
    static constexpr float kFillRate = 0.3f;

    void created() override;

  private:
    void showButton(bool claimed, bool interactable);
    void fillBarTo(float target);
    void countOnTheScreen();

    engine::SequenceHandle filling_;
};

}  // namespace starmane
