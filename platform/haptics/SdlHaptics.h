#pragma once

#include "engine/haptics/Haptics.h"

struct _SDL_GameController;

namespace engine {
class Engine;
}

namespace platform {

// Impacts as rumble on the first game controller that has it; without one, only recorded.
class SdlHaptics final : public engine::Haptics {
  public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

  protected:
    void deliver(engine::Impact strength) override;

  private:
    _SDL_GameController* pad_ = nullptr;
    bool ready_ = false;
};

// Provides the Haptics service: recording only when headless, else with rumble.
engine::Haptics& installHaptics(engine::Engine& engine, bool headless);

}  // namespace platform
