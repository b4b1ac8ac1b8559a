#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/unicorn/JumpCounter.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
}

namespace starmane {

// The completion counter of a collection act: its targets show one at a time, each success
// reveals the next, and `maxJumpCount` successes win the act 0.3 s after the last.
class CompleteTracks : public TargetCounter {
  public:
    std::vector<engine::Handle<engine::SceneObject>> targets;
    int JumpsCount = 0;
    int maxJumpCount = 0;
    std::string ActStatement;
    // The HUD's pop button, taken when the counter starts.
    engine::Handle<engine::ui::Button> kick;

    void CheckWin() override;
    int targetCount() const override { return static_cast<int>(targets.size()); }
    // The pop button: the unicorn thrusts its face forward.
    void Pop1();

    // The target shown now, or null once none is left to show.
    engine::SceneObject* currentTarget() const;
    bool complete() const { return JumpsCount >= maxJumpCount; }

    void started() override;

  private:
    void takePopButton();
    engine::Sequence win();

    engine::Subscription popListener_;
};

}  // namespace starmane
