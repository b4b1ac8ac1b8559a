#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Selectable.h"

namespace starmane {

// The screen over a paused act: the act's objective, and resume, restart and leave. The hub
// creates it when the act pauses and closes it when the act goes on.
class PauseScreen : public engine::Component {
  public:
    static inline engine::SingletonSlot<PauseScreen> instance;
    // The treasure box of this act has been given; the hub clears it when the act is won.
    static inline bool RewardCollected = false;
    // The act is being restarted from here; the energy rules read it.
    static inline bool FromRestart = false;

    engine::Handle<engine::ui::Button> ResumeButton;
    engine::Handle<engine::ui::Button> RestartButton;
    engine::Handle<engine::ui::Button> HomeButton;

    void UnPauseGame();
    void startnextactivity();
    void backtomainmenu();

    void created() override;
    void destroyed() override;

  private:
    bool startLeaving();
    void leftOnPause() const;

    bool leaving_ = false;
};

}  // namespace starmane
