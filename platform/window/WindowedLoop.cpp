/*
 * Opens the window, fills in missing engine services, then repeats events, tick, optional
 * screenshot and render until the game quits, a limit is reached or the window goes. The window
 * opens first, so a failed open returns with the engine untouched. `shot` keeps the run to one
 * picture, taken in the loop at its time or after the loop if still owed.
 */
#include "platform/window/WindowedLoop.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Text.h"
#include "platform/audio/SdlAudio.h"
#include "platform/haptics/SdlHaptics.h"
#include "platform/ui_draw/FontMetrics.h"

namespace platform {
namespace {

void installMissingServices(engine::Engine& engine) {
    if (engine.service<engine::Audio>() == nullptr) installAudio(engine, false);
    if (engine.service<engine::Haptics>() == nullptr) installHaptics(engine, false);
    if (engine.service<engine::ui::TextMeasurer>() == nullptr) installFontMetrics(engine);
}

bool limitReached(const engine::Engine& engine, const WindowedRun& run) {
    const auto& time = engine.time();
    // The count is the engine's own, so frames it ticked before this run use up the limit too.
    if (run.frames && static_cast<long long>(time.frameCount()) >= *run.frames) return true;
    // The tolerance accepts a time that rounding left just short: 1.9999999999 counts as 2.
    return run.seconds && time.time() >= *run.seconds - 1e-9;
}

}  // namespace

std::optional<std::string> runWindowed(engine::Engine& engine, const WindowedRun& run) {
    std::string error;
    auto window = GameWindow::open(run.window, error);
    if (!window) return error;
    installMissingServices(engine);
    bool shot = false;
    while (!engine.quitRequested() && !limitReached(engine, run)) {
        // Breaking rather than returning still reaches the owed screenshot after the loop.
        if (!window->pumpEvents(engine)) break;
        engine.tick();
        // Real time, so a paused game (time scale 0) is still shot; a run given no other
        // limit ends with its shot rather than playing on unattended.
        if (!run.screenshot.empty() && run.screenshotAt && !shot &&
            engine.time().realTime() >= *run.screenshotAt) {
            if (!window->saveScreenshot(engine, run.screenshot, error)) return error;
            shot = true;
            if (!run.frames && !run.seconds) break;
        }
        window->render(engine);
        if (run.afterFrame) run.afterFrame(window->lastFrameMilliseconds());
    }
    if (!run.screenshot.empty() && !shot) {
        if (window->lost()) return "the window was gone before its screenshot was taken";
        if (!window->saveScreenshot(engine, run.screenshot, error)) return error;
    }
    return std::nullopt;
}

}  // namespace platform
