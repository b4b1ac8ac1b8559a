/*
 * Plays impacts as rumble on a game controller through SDL. The controller is looked for when an
 * impact is delivered, not at startup, so one plugged in later is found, and it stays open until
 * it is detached or the service ends.
 */
#include "platform/haptics/SdlHaptics.h"

#include "engine/core/Engine.h"

#include <SDL.h>

namespace platform {
namespace {

struct Rumble {
    Uint16 low;
    Uint16 high;
    Uint32 milliseconds;
};

// Motor strengths run from 0 to 0xFFFF, so Light drives the low motor at about an eighth of full
// power for 40 ms.
Rumble rumbleFor(engine::Impact strength) {
    switch (strength) {
        case engine::Impact::Light:
            return {0x2000, 0x4000, 40};
        case engine::Impact::Medium:
            return {0x6000, 0x8000, 80};
        case engine::Impact::Heavy:
            return {0xC000, 0xFFFF, 140};
    }
    return {0, 0, 0};
}

SDL_GameController* firstController() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // Joysticks without a controller mapping are skipped, as is a controller that fails to
        // open.
        if (!SDL_IsGameController(i)) continue;
        if (SDL_GameController* pad = SDL_GameControllerOpen(i)) return pad;
    }
    return nullptr;
}

}  // namespace

SdlHaptics::SdlHaptics() : ready_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

SdlHaptics::~SdlHaptics() {
    if (pad_ != nullptr) SDL_GameControllerClose(pad_);
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlHaptics::deliver(engine::Impact strength) {
    if (!ready_) return;
    // A detached controller leaves a non-null handle; it must be dropped here, or the search below
    // would not look for a replacement.
    if (pad_ != nullptr && SDL_GameControllerGetAttached(pad_) != SDL_TRUE) {
        SDL_GameControllerClose(pad_);
        pad_ = nullptr;
    }
    if (pad_ == nullptr) pad_ = firstController();
    if (pad_ == nullptr) return;
    const Rumble rumble = rumbleFor(strength);
    SDL_GameControllerRumble(pad_, rumble.low, rumble.high, rumble.milliseconds);
}

engine::Haptics& installHaptics(engine::Engine& engine, bool headless) {
    if (headless) return engine.services().emplace<engine::Haptics, engine::Haptics>();
    return engine.services().emplace<engine::Haptics, SdlHaptics>();
}

}  // namespace platform
