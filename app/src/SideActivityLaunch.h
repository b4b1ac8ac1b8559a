#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "game/menus/MiniActivities.h"

#include <string>
#include <vector>

namespace starmane::app {

// --side-activity: once the menu is up (after the usual boot), the game goes to "GamePlay" in
// side-activity mode with that choice, as the bonus-level offer's Play does.
class SideActivityLaunch : public engine::EngineSystem {
  public:
    SideActivityLaunch(engine::Engine& engine, MiniActivities choice);
    ~SideActivityLaunch() override;
    SideActivityLaunch(const SideActivityLaunch&) = delete;
    SideActivityLaunch& operator=(const SideActivityLaunch&) = delete;

    void beginFrame() override;

  private:
    engine::Engine& engine_;
    MiniActivities choice_;
    bool launched_ = false;
};

// Each side activity of the run, in the order started, and whether it ended (sent its end).
struct SideActivityRun {
    std::string activity;
    bool ended = false;
};

class SideActivityRecorder {
  public:
    SideActivityRecorder();
    const std::vector<SideActivityRun>& runs() const { return runs_; }

  private:
    std::vector<SideActivityRun> runs_;
    engine::Subscription started_;
    engine::Subscription ended_;
};

}  // namespace starmane::app
