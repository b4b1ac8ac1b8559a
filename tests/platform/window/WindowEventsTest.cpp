/*
 * Opens a real game window, puts hand-made SDL events into SDL's queue and checks what comes out
 * of the window's pump: held keys in Input, focus and pause in the engine, the overlay, fullscreen
 * and the end of the loop. Pushing alone changes nothing; a test has to call pumpEvents before it
 * looks at the result. The return value of pumpEvents is the loop condition, false meaning stop.
 * The last test sends no event and destroys the native window through X11 instead.
 */
#include "engine/input/Input.h"
#include "platform/window/GameWindow.h"
#include "tests/support/SceneTest.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <gtest/gtest.h>

namespace {

// Events as the desktop would send them, through the window's own event pump.
class WindowEventsTest : public starmane::testing::SceneTest {
  protected:
    void SetUp() override {
        std::string error;
        platform::GameWindow::Options options;
        options.vsync = false;
        window_ = platform::GameWindow::open(options, error);
        // A fatal failure here makes gtest skip the test body, so the tests use window_ without a
        // null check.
        ASSERT_NE(window_, nullptr) << "no game window: " << error
                                    << " (the tests run under xvfb-run; see scripts/test.sh)";
        input_ = &engine::Input::install(engine());
        pausedSubscription_ =
            engine().onPausedChanged.subscribe([this](bool paused) { paused_ = paused; });
        window_->pumpEvents(engine());  // what the window manager sent on opening
    }

    // SDL copies the event into its queue, so a local is enough. A failed ASSERT returns from this
    // helper only; the calling test runs on, already marked as failed.
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // Fields not set here stay zero, among them the repeat count, so a key-down counts as a first
    // press.
    static SDL_Event key(Uint32 type, SDL_Keycode code) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        return event;
    }
    static SDL_Event windowEvent(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        return event;
    }

    std::unique_ptr<platform::GameWindow> window_;
    engine::Input* input_ = nullptr;
    engine::Subscription pausedSubscription_;
    bool paused_ = false;
};

TEST_F(WindowEventsTest, KeysReachInputAndEscapeIsTheBackAction) {
    step();
    push(key(SDL_KEYDOWN, SDLK_ESCAPE));
    push(key(SDL_KEYDOWN, SDLK_SPACE));
    EXPECT_TRUE(window_->pumpEvents(engine()));
    EXPECT_TRUE(input_->keyHeld(engine::Key::Escape));
    EXPECT_TRUE(input_->actionHeld("Back"));
    EXPECT_TRUE(input_->keyHeld(engine::Key::Space));
    push(key(SDL_KEYUP, SDLK_ESCAPE));
    window_->pumpEvents(engine());
    EXPECT_FALSE(input_->keyHeld(engine::Key::Escape));
}

TEST_F(WindowEventsTest, FocusAndMinimizeReachTheEngine) {
    push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    window_->pumpEvents(engine());
    EXPECT_FALSE(engine().hasFocus());
    // Checked after both events, so this holds whichever of the two caused the pause.
    EXPECT_TRUE(paused_);
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
    push(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    window_->pumpEvents(engine());
    EXPECT_TRUE(engine().hasFocus());
    EXPECT_FALSE(paused_);
}

TEST_F(WindowEventsTest, F1TogglesTheOverlayF11FullscreenAndClosingEndsTheLoop) {
    EXPECT_FALSE(window_->overlayVisible());
    const auto without = window_->captureFrame(engine()).at(40, 40);
    push(key(SDL_KEYDOWN, SDLK_F1));
    window_->pumpEvents(engine());
    EXPECT_TRUE(window_->overlayVisible());
    // With no camera the frame is black; the overlay's windows are drawn over it.
    const auto with = window_->captureFrame(engine()).at(40, 40);
    EXPECT_EQ(without, glm::u8vec4(0, 0, 0, 255));
    EXPECT_NE(with, without);

    push(key(SDL_KEYDOWN, SDLK_F11));
    window_->pumpEvents(engine());
    EXPECT_TRUE(window_->fullscreen());
    // The release makes the next key-down a new press. Both travel in one pump, so their order in
    // the queue matters.
    push(key(SDL_KEYUP, SDLK_F11));
    push(key(SDL_KEYDOWN, SDLK_F11));
    window_->pumpEvents(engine());
    EXPECT_FALSE(window_->fullscreen());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(window_->pumpEvents(engine()));
}

// Another program destroys the window without asking it to close: the errors that follow mark
// it as lost instead of ending the process, and the loop ends as on a close.
TEST_F(WindowEventsTest, AWindowDestroyedFromOutsideEndsTheLoopAndNotTheProcess) {
    SDL_SysWMinfo info;
    // SDL reads the version from the caller and fails the query if it is not filled in.
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info)) << SDL_GetError();
    ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
    // A second connection makes the server treat the request as coming from another client.
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    XDestroyWindow(other, info.info.x11.window);
    // XDestroyWindow only queues a request; the sync waits until the server has handled it, so the
    // window is gone before the first frame below.
    XSync(other, False);
    XCloseDisplay(other);

    bool open = true;
    // X errors arrive asynchronously, so the loss may take some frames to show; 30 is the limit.
    for (int frame = 0; frame < 30 && open; ++frame) {
        window_->render(engine());
        open = window_->pumpEvents(engine());
    }
    EXPECT_FALSE(open);
    EXPECT_TRUE(window_->lost());
    // Destroying the GameWindow after its native window has gone is part of the test.
    window_.reset();
}

}  // namespace
