#pragma once

#include "engine/core/Math.h"
#include "platform/render/Image.h"
#include "platform/render/SceneRenderer.h"

#include <chrono>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace platform {

class UiDrawer;
class DevOverlay;
class EventRouter;

// The game's window: an SDL2 window with an OpenGL 3.3 core context, its events fed to the
// engine, and each frame drawn through every live camera, then the UI, then (F1) the
// developer overlay.
class GameWindow {
  public:
    struct Options {
        int width = 1280;
        int height = 720;
        std::string title = "Starmane";
        bool fullscreen = false;
        bool vsync = true;
        // Sleeps out the rest of each frame to the engine's target frame rate when vsync
        // does not hold the loop back (software GL, virtual displays).
        bool paceFrames = true;
    };

    // Null, with `error` saying why, when there is no display or no OpenGL 3.3.
    static std::unique_ptr<GameWindow> open(const Options& options, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Handles pending events: keys reach the engine's Input (Escape is the back key), focus
    // and minimize reach setFocus/setPaused, F11 toggles fullscreen, F1 the overlay. False
    // once the window was closed, or destroyed from outside.
    bool pumpEvents(engine::Engine& engine);
    // The window was destroyed by another program: nothing can be drawn or read from it.
    bool lost() const;
    // Draws the frame and shows it.
    void render(engine::Engine& engine);
    // Draws the frame without showing it and reads it back.
    Image captureFrame(engine::Engine& engine);
    bool saveScreenshot(engine::Engine& engine, const std::string& path, std::string& error);

    void setFullscreen(bool fullscreen);
    bool fullscreen() const { return fullscreen_; }
    bool overlayVisible() const { return overlayVisible_; }
    void setOverlayVisible(bool visible) { overlayVisible_ = visible; }
    // Window size in screen points, and the drawable size in pixels (larger on high-DPI).
    glm::ivec2 size() const;
    glm::ivec2 framebufferSize() const;
    const RenderStats& stats() const { return renderer_->stats(); }
    // CPU milliseconds the last render() spent before presenting.
    double lastFrameMilliseconds() const { return lastFrameMilliseconds_; }

  private:
    struct Sdl;
    explicit GameWindow(std::unique_ptr<Sdl> sdl, const Options& options);
    void drawFrame(engine::Engine& engine);
    void pace(int targetFrameRate);

    std::unique_ptr<Sdl> sdl_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<UiDrawer> ui_;
    std::unique_ptr<DevOverlay> overlay_;
    std::unique_ptr<EventRouter> events_;
    Options options_;
    bool fullscreen_ = false;
    bool overlayVisible_ = false;
    double lastFrameMilliseconds_ = 0.0;
    std::chrono::steady_clock::time_point lastPresent_{};
};

}  // namespace platform
