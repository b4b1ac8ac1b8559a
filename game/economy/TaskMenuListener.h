#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"
#include "game/economy/Tasks.h"

#include <memory>

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace starmane {

// The tasks screen, a dialog over the main menu: a row per goal with its bar and claim button,
// and a main bar (with the chest box's beside it) that every claimed goal advances. When the
// last goal is claimed every goal starts over from zero; the main bar's climb to full is only
// its show. A second tasks screen removes itself.
class TaskMenuListener : public engine::Component {
  public:
    static inline engine::SingletonSlot<TaskMenuListener> Instance;

    std::shared_ptr<const Tasks> allTasks;
    engine::Handle<engine::SceneObject> TaskContent;
    engine::Template TaskPrefab;
    engine::Handle<engine::ui::Image> ChestBoxBase;
    engine::Handle<engine::ui::Image> ChestBoxFilling;
    engine::Handle<engine::ui::Image> ProgressBarBase;
    engine::Handle<engine::ui::Image> ProgressBarFilling;
    engine::Handle<engine::ui::Text> MainFillingText;
    engine::Handle<engine::ui::Text> MainTotalFillingTexts;
    float TotalFilling = 0.f;
    float CompletedTasks = 0.f;
    engine::SequenceHandle StartFillingProgressBar;

    // The main bar's share per second of real time as it fills.
    static constexpr float kFillRate = 0.1f;

    // One more claimed goal: the main bar moves to claimed ÷ goals shown.
    void FillProgressBar();
    void CloseButtonClicked();

    // The goals with a row (those on a condition).
    int shownGoals() const;

    void created() override;
    void started() override;
    void destroyed() override;

  private:
    void addRow(const TaskDetail& goal, int number);
    // Every goal's count and state back to zero.
    void startOver() const;
};

}  // namespace starmane
