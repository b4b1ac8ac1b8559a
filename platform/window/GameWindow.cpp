/*
 * Opens an SDL window with an OpenGL 3.3 core context and runs the per-frame work on it. A game
 * loop calls pumpEvents, which feeds SDL events to the engine through an EventRouter and updates
 * the UI's screen size, then render, which draws, swaps and paces. Drawing goes scene first, then
 * widgets and the developer overlay inside one ImGui frame. The renderer, the ImGui backend and
 * the frame readback all depend on the context held in sdl_, so it is created before them and
 * released after them.
 */
#include "platform/window/GameWindow.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "platform/ui_draw/DevOverlay.h"
#include "platform/ui_draw/ImGuiGl.h"
#include "platform/ui_draw/UiDrawer.h"
#include "platform/window/EventRouter.h"
#include "platform/window/X11WindowWatch.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <thread>

namespace platform {

// open() fills this step by step, so an early return there destroys a partly built one; hence the
// null checks in the destructor.
struct GameWindow::Sdl {
    // Declared first, so it outlives the window: destroying a window that is already gone
    // still draws errors from the X server.
    std::unique_ptr<X11WindowWatch> watch;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<ImGuiGl> imgui;

    ~Sdl() {
        // GL objects go before their context, the context before the window.
        imgui.reset();
        if (context != nullptr) SDL_GL_DeleteContext(context);
        if (window != nullptr) SDL_DestroyWindow(window);
        // SDL's video stays up until the process ends: shutting it down unloads the X and GL
        // driver libraries while they still hold a few allocations of their own.
    }
};

namespace {

// Call this straight after the failing SDL call, since a later one may replace the error text.
std::string sdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

// Without a display SDL falls back to drawing offscreen, where nobody would see the game;
// that is only wanted when asked for by name (SDL_VIDEODRIVER=offscreen).
bool onADisplay() {
    // Needs video to be initialised: before that SDL returns null, which a string_view cannot be
    // built from.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver != "offscreen" && driver != "dummy") || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::open(const Options& options, std::string& error) {
    // Fingers are reported as fingers; SDL's copies of them as mouse events would double taps.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = sdlError("no display for the game window (is DISPLAY set, or run under xvfb-run)");
        return nullptr;
    }
    if (!onADisplay()) {
        error =
            "no display to open the game window on (DISPLAY is not set); run with "
            "--headless, or under xvfb-run";
        return nullptr;
    }
    auto sdl = std::make_unique<Sdl>();
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    sdl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (sdl->window == nullptr) {
        error = sdlError("cannot open the game window");
        return nullptr;
    }
    sdl->watch = std::make_unique<X11WindowWatch>(sdl->window);
    sdl->context = SDL_GL_CreateContext(sdl->window);
    if (sdl->context == nullptr) {
        error = sdlError("no OpenGL 3.3 core context");
        return nullptr;
    }
    // A failure is only logged, and only if vsync was requested; the window still opens.
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync) {
        engine::log::info("vsync unavailable ({}); frames are paced by the clock", SDL_GetError());
    }
    // glGetString needs a current context; SDL_GL_CreateContext has just made this one current.
    engine::log::info(
        "OpenGL {} on {} ({} video)", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
        reinterpret_cast<const char*>(glGetString(GL_RENDERER)), SDL_GetCurrentVideoDriver());
    // Constructor exceptions become the error text here, and unwinding releases the window and
    // context through Sdl.
    try {
        sdl->imgui = std::make_unique<ImGuiGl>();
        return std::unique_ptr<GameWindow>(new GameWindow(std::move(sdl), options));
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

// ui_ takes its font from sdl_->imgui, so sdl_ must be initialised earlier; that follows the
// members' declaration order in the class, not the order of this list.
GameWindow::GameWindow(std::unique_ptr<Sdl> sdl, const Options& options)
    : sdl_(std::move(sdl)),
      renderer_(std::make_unique<SceneRenderer>()),
      ui_(std::make_unique<UiDrawer>(sdl_->imgui->regular())),
      overlay_(std::make_unique<DevOverlay>()),
      options_(options),
      fullscreen_(options.fullscreen) {}

GameWindow::~GameWindow() {
    // The renderer's GL objects need the context, which sdl_ owns.
    events_.reset();
    overlay_.reset();
    ui_.reset();
    renderer_.reset();
}

// Measured in window points, whereas framebufferSize() gives pixels: at a display scale of 2, an
// 800x600 window can have a 1600x1200 framebuffer.
glm::ivec2 GameWindow::size() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(sdl_->window, &size.x, &size.y);
    return size;
}

glm::ivec2 GameWindow::framebufferSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(sdl_->window, &size.x, &size.y);
    return size;
}

// fullscreen_ changes only after SDL accepts the switch, so on failure it keeps the previous mode.
void GameWindow::setFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(sdl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) !=
        0) {
        engine::log::warn("cannot switch fullscreen: {}", SDL_GetError());
        return;
    }
    fullscreen_ = fullscreen;
}

bool GameWindow::pumpEvents(engine::Engine& engine) {
    // The router is bound to one engine by reference, so a different engine gets a new router.
    if (!events_ || &events_->engine() != &engine) {
        events_ = std::make_unique<EventRouter>(engine, *this);
    }
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event) != 0) {
        // The loop goes on after a closing event, so the rest of the queue is still routed.
        if (!events_->route(event)) open = false;
    }
    // Checked before framebufferSize() below, which queries the window.
    if (lost()) {
        engine::log::warn("the game window was destroyed from outside; saving and quitting");
        return false;
    }
    if (auto* ui = engine::ui::UiSystem::of(engine)) {
        ui->setScreenSize(engine::Vec2(framebufferSize()));
    }
    return open;
}

bool GameWindow::lost() const {
    return sdl_->watch && sdl_->watch->windowLost();
}

namespace {

const engine::render::Camera* viewCamera(const engine::ui::Image& image) {
    const engine::SceneObject* object = image.cameraView.get();
    return object != nullptr ? object->getComponent<engine::render::Camera>() : nullptr;
}

// Cameras that widgets show (a minimap), each at its widget's size.
std::vector<CameraView> cameraViews(const engine::ui::UiSystem* ui) {
    std::vector<CameraView> views;
    if (ui == nullptr) return views;
    ui->visitDrawItems([&views](const engine::ui::DrawItem& item) {
        if (item.image == nullptr) return;
        if (const auto* camera = viewCamera(*item.image)) {
            // The conversion drops fractions and the clamp keeps each side at least one pixel: a
            // 180.7x0.4 widget asks for a 180x1 view.
            views.push_back({camera, glm::max(glm::ivec2(item.rect.size()), glm::ivec2(1))});
        }
    });
    return views;
}

}  // namespace

// Leaves the finished image unswapped, so render() can present it and captureFrame() can read it.
// The camera views are rendered before the widgets ask for their textures, and the background draw
// list keeps widgets behind ImGui windows.
void GameWindow::drawFrame(engine::Engine& engine) {
    const glm::ivec2 pixels = framebufferSize();
    const auto* ui = engine::ui::UiSystem::of(engine);
    renderer_->render(engine.scene(), pixels, cameraViews(ui));
    ImGuiGl& imgui = *sdl_->imgui;
    imgui.beginFrame(pixels, engine.time().unscaledDelta());
    if (ui != nullptr) {
        ui_->draw(*ui, *ImGui::GetBackgroundDrawList(), [this](const engine::ui::Image& image) {
            return renderer_->viewTexture(viewCamera(image));
        });
    }
    // The time shown is from the previous render(), as this frame is still being drawn.
    if (overlayVisible_) overlay_->draw(engine, renderer_->stats(), lastFrameMilliseconds_);
    imgui.endFrameAndDraw(pixels);
}

void GameWindow::render(engine::Engine& engine) {
    const auto start = std::chrono::steady_clock::now();
    drawFrame(engine);
    // Taken before the swap, so waiting for vsync or in pace() is not counted.
    lastFrameMilliseconds_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    SDL_GL_SwapWindow(sdl_->window);
    if (options_.paceFrames) pace(engine.time().targetFrameRate());
}

void GameWindow::pace(int targetFrameRate) {
    // A target of 60 gives about 16.7 ms; zero or negative targets count as 1, a full second per
    // frame.
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(targetFrameRate, 1)));
    const auto now = std::chrono::steady_clock::now();
    const auto due = lastPresent_ + period;
    if (now < due) std::this_thread::sleep_until(due);
    // After a long hitch the next frame starts now rather than racing to catch up.
    lastPresent_ = std::max(due, now);
}

// Draws a fresh frame and reads it without swapping, because a swap leaves the back buffer's
// contents undefined.
Image GameWindow::captureFrame(engine::Engine& engine) {
    drawFrame(engine);
    glFinish();
    return readFramebuffer(framebufferSize());
}

bool GameWindow::saveScreenshot(engine::Engine& engine, const std::string& path,
                                std::string& error) {
    return writePng(captureFrame(engine), path, error);
}

}  // namespace platform
