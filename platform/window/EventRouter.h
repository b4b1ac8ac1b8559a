#pragma once

#include "engine/core/Math.h"

#include <SDL.h>

#include <map>

namespace engine {
class Engine;
class Input;
}  // namespace engine

namespace platform {

class GameWindow;

// Turns SDL events into engine calls: keys, mouse, fingers and controllers into Input; focus
// and minimize into setFocus/setPaused; F11 and F1 into the window's fullscreen and overlay.
class EventRouter {
  public:
    EventRouter(engine::Engine& engine, GameWindow& window);
    engine::Engine& engine() const { return engine_; }
    ~EventRouter();
    EventRouter(const EventRouter&) = delete;
    EventRouter& operator=(const EventRouter&) = delete;

    // False when the event closes the game.
    bool route(const SDL_Event& event);

  private:
    void key(const SDL_KeyboardEvent& event);
    void windowEvent(const SDL_WindowEvent& event);
    void mouse(const SDL_Event& event);
    void finger(const SDL_TouchFingerEvent& event);
    void controller(const SDL_Event& event);
    // Window points to drawable pixels (they differ on high-DPI screens).
    engine::Vec2 toPixels(engine::Vec2 points) const;
    int fingerIndex(SDL_FingerID id, bool release);
    engine::Input* input() const;

    engine::Engine& engine_;
    GameWindow& window_;
    std::map<SDL_FingerID, int> fingers_;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
};

}  // namespace platform
