#include "platform/window/X11WindowWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace platform {
namespace {

// Xlib's error handler is one per process.
std::atomic<XID> watched{0};
std::atomic<bool> lost{false};
XErrorHandler previous = nullptr;

int onXError(Display* display, XErrorEvent* error) {
    if (error->resourceid == watched.load()) {
        lost.store(true);
        return 0;
    }
    return previous ? previous(display, error) : 0;
}

}  // namespace

X11WindowWatch::X11WindowWatch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // The game has one window; a second watch at once would chain the handler to itself.
    if (watched.load() != 0) return;
    watched.store(info.info.x11.window);
    lost.store(false);
    previous = XSetErrorHandler(onXError);
    watching_ = true;
}

X11WindowWatch::~X11WindowWatch() {
    if (!watching_) return;
    XSetErrorHandler(previous);
    watched.store(0);
}

bool X11WindowWatch::windowLost() const {
    return watching_ && lost.load();
}

}  // namespace platform
