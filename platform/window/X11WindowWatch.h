#pragma once

struct SDL_Window;

namespace platform {

// Another X client can destroy the game's window without asking it to close. The game's next
// requests on it then fail, and Xlib's default answer to such an error ends the process at
// once, without a save. While a watch lives, errors about the watched window only mark it as
// lost, so the main loop can save and quit. Other errors go to the handler that was there
// before. Does nothing when the window is not an X11 one.
class X11WindowWatch {
  public:
    explicit X11WindowWatch(SDL_Window* window);
    ~X11WindowWatch();
    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;

    bool windowLost() const;

  private:
    bool watching_ = false;
};

}  // namespace platform
