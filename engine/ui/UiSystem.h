#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Input;
class SceneObject;
}  // namespace engine

namespace engine::ui {

class Button;
class Canvas;
class Graphic;
class Image;

// One widget to draw this frame, in draw order.
struct DrawItem {
    const Graphic& graphic;
    // Exactly one of these is set, following graphic.kind() (neither for a blocker).
    const Image* image = nullptr;
    const class Text* text = nullptr;
    Rect rect;
    // The graphic's colour times its tint, alpha multiplied by its canvas groups.
    Color color{1.f};
    // Scroll views clip what lies inside their viewport.
    std::optional<Rect> clip;
    int canvasSortOrder = 0;
    // Turned widgets (their own or an ancestor's z rotation) are drawn turned; `rect` is upright.
    Turn turn;
};

// The 3D fallback for pointers that hit no widget: the object under a screen point. Without
// one provided as a service, a physics ray from the main camera is used (CameraPicker).
class WorldPicker {
  public:
    virtual ~WorldPicker() = default;
    virtual SceneObject* pick(Vec2 screenPoint) const = 0;
};

// The UI runtime of an engine: screen size, layout of every canvas, hit testing, pointer
// routing with capture and drags, and the draw walk the renderer makes each frame.
//
// Layout runs at the end of each frame (after afterFrame) and before every pointer event is
// routed, so both the renderer and the taps see the widgets where the game last put them.
class UiSystem : public EngineSystem {
  public:
    static constexpr Vec2 defaultScreenSize{1280.f, 720.f};
    // Pixels a pointer moves before a press becomes a drag.
    static constexpr float dragThreshold = 8.f;

    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The engine's UI system, created on first use: provided as a service, added as a
    // system, and listening to the engine's Input pointers (Input is installed too).
    static UiSystem& install(Engine& engine);
    static UiSystem* of(const Engine& engine) { return engine.service<UiSystem>(); }

    // The window's drawable size in pixels; the window backend calls it on resize.
    void setScreenSize(Vec2 pixels);
    Vec2 screenSize() const { return screenSize_; }

    // Keeps a strip along one edge of the window, the one holding `occupied` (window pixels)
    // that takes the least of it, clear of the widgets of every canvas that keeps to the safe
    // area. Replaces what `owner` reserved before; an empty rect frees it. Pixels do not follow
    // a resize: an owner whose rect does reserves again.
    void reserve(std::string_view owner, const Rect& occupied);
    // The window less the reserved strips.
    Rect safeArea() const;

    const TextMeasurer& textMeasurer() const;

    // Lays out every active canvas now.
    void layout();

    // Calls `visit` for every visible widget of every active canvas, in draw order.
    void visitDrawItems(const std::function<void(const DrawItem&)>& visit) const;

    // The topmost graphic that takes pointers at `position` (null over empty screen), after
    // canvas-group blocking and scroll-view clipping.
    Graphic* raycast(Vec2 position) const;

    // The pointer path shared by mouse, touch and scripted taps (positions in pixels).
    void pointerDown(int pointerId, Vec2 position);
    void pointerMove(int pointerId, Vec2 position);
    void pointerUp(int pointerId, Vec2 position);
    // Ends a pointer without a click (a finger lost). Losing the window's focus ends all.
    void pointerCancel(int pointerId);
    // The pointer is held and was pressed over a widget (not over the world or empty screen).
    bool pointerOverUi(int pointerId) const;
    bool anyPointerOverUi() const;

    // The handler that would take `capabilities` for a press on `object`: the nearest enabled
    // one on the object or its ancestors.
    static PointerHandler* handlerFor(SceneObject& object, std::uint8_t capabilities);

    // A pointer id of its own for each scripted finger name (a joystick path), stable for
    // the run, so a held scripted stick can be moved and released later.
    int scriptedPointer(std::string_view name);

    // Active canvases announce themselves (see Canvas); those active before the system was
    // installed are found when it is.
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    // Whether a top-level active canvas's object carries `tag` (a kind of screen that is up).
    bool anyCanvasTagged(std::string_view tag) const;

    // Every button press, before the button's own handlers: the one hook for what all
    // buttons share (their click sound).
    Event<Button&> buttonClicked;

    void endFrame() override { layout(); }
    const char* profilePhase() const override { return "ui"; }

  private:
    struct PointerState {
        Handle<Component> press;
        Handle<Component> drag;
        Vec2 pressPosition{0.f};
        Vec2 position{0.f};
        bool overUi = false;
        bool dragging = false;
        bool clickable = false;
    };
    // Top-level active canvases, by sort order, then by when they became active.
    std::vector<Canvas*> canvasesInDrawOrder() const;
    SceneObject* targetAt(Vec2 position, bool& overUi) const;
    PointerEvent eventFor(int pointerId, const PointerState& state, Vec2 position) const;
    void startDrag(PointerState& state, const PointerEvent& event);
    void release(int pointerId, Vec2 position, bool allowClick);

    Engine& engine_;
    Vec2 screenSize_ = defaultScreenSize;
    std::unordered_map<int, PointerState> pointers_;
    std::unique_ptr<WorldPicker> defaultPicker_;
    Subscription inputPointers_;
    Subscription focusChanges_;
    mutable std::vector<Handle<Canvas>> canvases_;
    std::map<std::string, int, std::less<>> scriptedPointers_;
    std::map<std::string, Rect, std::less<>> reserved_;
};

}  // namespace engine::ui
