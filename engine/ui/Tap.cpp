/*
 * Drives the UI and the world with scripted pointers, sending presses, moves and releases into
 * Input. The functions that start a press first look up their target and check that a pointer at
 * the chosen point would reach it, returning a failure before any input is sent. Taps and drags
 * press and release within one call on a common pointer, while holds use a pointer looked up by
 * path, so that later calls can move or release it. A hold and its release must therefore name the
 * widget by the same path.
 */
#include "engine/ui/Tap.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/CameraPicker.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <vector>

namespace engine::ui {
namespace {

// The verdict on a press and where it would land; `point` is meant for use only when `result` is a
// success.
struct Aim {
    TapResult result;
    Vec2 point{0.f};
};

// Walks up from `object`, which counts as inside itself.
bool inside(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* at = &object; at != nullptr; at = at->parentObject()) {
        if (at == &ancestor) return true;
    }
    return false;
}

// The widget's screen rect (its own, or the nearest one above it for a plain object).
Rect rectOf(const SceneObject& widget) {
    const auto* rect = widget.getComponentInParent<RectTransform>();
    return rect ? rect->screenRect() : Rect{};
}

// Checks that a press at the widget's centre would reach it, and where that centre is.
Aim aimAt(SceneObject& widget) {
    UiSystem& ui = UiSystem::install(widget.engine());
    // Laid out first, so that the rect and the raycast below see the current state and not that of
    // an earlier frame.
    ui.layout();
    if (!widget.activeInHierarchy() || widget.destroyPending())
        return {TapResult::failure("not visible"), {}};
    const Rect area = rectOf(widget);
    if (area.empty()) return {TapResult::failure("not visible"), {}};
    const Vec2 point = area.center();
    if (!Rect{Vec2(0.f), ui.screenSize()}.contains(point))
        return {TapResult::failure("not visible"), {}};

    // Stays null for a widget that no handler serves; such a widget can still be aimed at, if the
    // raycast lands on it or a child.
    PointerHandler* wanted = UiSystem::handlerFor(widget, WantsPress | WantsClick | WantsDrag);
    Graphic* hit = ui.raycast(point);
    if (!hit) return {TapResult::failure("not visible"), point};
    SceneObject& hitObject = hit->object();
    // Either the hit lies within the widget, such as an icon on a button, or both lead to the same
    // handler. The second case serves labels: a Text is no raycast target by default, so a tap
    // aimed at a button's label hits the button's graphic, which is not inside the label but
    // shares its handler.
    const bool reaches =
        inside(hitObject, widget) ||
        (wanted && UiSystem::handlerFor(hitObject, WantsPress | WantsClick | WantsDrag) == wanted);
    if (!reaches) return {TapResult::failure("covered by " + pathOf(hitObject)), point};
    // Tested last, so a disabled control that is also covered is reported as covered.
    if (auto* control = dynamic_cast<Selectable*>(wanted); control && !control->isInteractable())
        return {TapResult::failure("not interactable"), point};
    return {TapResult::success(), point};
}

Input& inputOf(SceneObject& widget) {
    UiSystem::install(widget.engine());  // routes Input's pointers into the UI
    return Input::install(widget.engine());
}

const Text* findText(const Scene& scene, std::string_view text) {
    for (const Text* candidate : scene.findComponents<Text>()) {
        // The match is on the whole string, with case and spaces, and the first enabled one found
        // is taken even if another with the same text could be tapped.
        if (candidate->enabled() && candidate->text == text) return candidate;
    }
    return nullptr;
}

}  // namespace

std::string pathOf(const SceneObject& object) {
    // Collected from the object up to its root, then read backwards to put the root first.
    std::vector<const SceneObject*> chain;
    for (const SceneObject* at = &object; at != nullptr; at = at->parentObject())
        chain.push_back(at);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name();
    }
    return path;
}

TapResult tapObject(SceneObject& widget) {
    const Aim aim = aimAt(widget);
    if (!aim.result) return aim.result;
    Input& input = inputOf(widget);
    // Press and release share one point and no frame runs between them, so a control sees a
    // complete tap before this returns.
    input.pointerDown(pointer::firstScripted, aim.point);
    input.pointerUp(pointer::firstScripted, aim.point);
    return aim.result;
}

TapResult tapPath(Scene& scene, std::string_view path) {
    SceneObject* widget = scene.findPath(path);
    if (!widget) return TapResult::failure("no such widget");
    return tapObject(*widget);
}

TapResult tapText(Scene& scene, std::string_view text) {
    const Text* label = findText(scene, text);
    if (!label) return TapResult::failure("no such widget");
    return tapObject(label->object());
}

TapResult tapWorld(Scene& scene, std::string_view path) {
    SceneObject* target = scene.findPath(path);
    if (!target) return TapResult::failure("no such object");
    UiSystem& ui = UiSystem::install(scene.engine());
    ui.layout();
    const render::Camera* camera = mainCamera(scene);
    // Empty when there is no main camera or it gives no screen point for the target; both end as
    // "not visible" below.
    const auto point = camera
                           ? camera->worldToScreen(target->transform().position(), ui.screenSize())
                           : std::nullopt;
    if (!target->activeInHierarchy() || !point ||
        !Rect{Vec2(0.f), ui.screenSize()}.contains(*point))
        return TapResult::failure("not visible");
    // Any graphic the raycast finds here would take the press before the world does, so it counts
    // as a cover.
    if (const Graphic* widget = ui.raycast(*point))
        return TapResult::failure("covered by " + pathOf(widget->object()));
    // A picker provided as a service takes precedence, so the check uses the same one as the
    // program; otherwise a temporary CameraPicker does the work.
    const auto* picker = scene.engine().service<WorldPicker>();
    const SceneObject* hit =
        picker ? picker->pick(*point) : CameraPicker(scene.engine()).pick(*point);
    if (!hit) return TapResult::failure("not hit (no collider at its origin)");
    // A collider on a child of the target counts as the target.
    if (!inside(*hit, *target)) return TapResult::failure("covered by " + pathOf(*hit));
    Input& input = inputOf(*target);
    input.pointerDown(pointer::firstScripted, *point);
    input.pointerUp(pointer::firstScripted, *point);
    return TapResult::success();
}

TapResult dragPath(Scene& scene, std::string_view path, Vec2 delta, int steps) {
    SceneObject* widget = scene.findPath(path);
    if (!widget) return TapResult::failure("no such widget");
    const Aim aim = aimAt(*widget);
    if (!aim.result) return aim.result;
    Input& input = inputOf(*widget);
    const auto* rect = widget->getComponentInParent<RectTransform>();
    // `delta` is in reference units and pointers are in pixels: at a pixel scale of 2, a delta of
    // (100, 0) becomes 200 pixels, which 8 steps cover in moves of 25.
    const Vec2 pixels = delta * (rect ? rect->pixelScale() : Vec2(1.f));
    // Zero or negative steps still make one move, which also keeps the division below valid.
    const int moves = std::max(steps, 1);
    input.pointerDown(pointer::firstScripted, aim.point);
    // Starts at 1 because the press already stands at fraction 0; the last move lands on the full
    // distance, where the release follows.
    for (int i = 1; i <= moves; ++i) {
        input.pointerMove(pointer::firstScripted,
                          aim.point + pixels * (static_cast<float>(i) / static_cast<float>(moves)));
    }
    input.pointerUp(pointer::firstScripted, aim.point + pixels);
    return aim.result;
}

TapResult holdJoystick(Scene& scene, std::string_view path, Vec2 axis) {
    SceneObject* widget = scene.findPath(path);
    if (!widget) return TapResult::failure("no such widget");
    auto* stick = widget->getComponent<Joystick>();
    if (!stick) return TapResult::failure("not a joystick");
    // Checked on every push, so a stick that has become covered or hidden fails here and its
    // finger stays as it was.
    const Aim aim = aimAt(*widget);
    if (!aim.result) return aim.result;
    Input& input = inputOf(*widget);
    const int finger = UiSystem::install(widget->engine()).scriptedPointer(path);
    const Rect area = rectOf(*widget);
    // The shorter side decides, so a full push stays within the rect: on a 200 by 160 widget the
    // radius is 80.
    const float radius = std::min(area.width(), area.height()) * 0.5f;
    if (!stick->held()) input.pointerDown(finger, aim.point);
    // The axis has y up and the screen has y down, hence the sign: with a radius of 80, axis (0,
    // 1) puts the finger 80 pixels above the centre.
    input.pointerMove(finger, aim.point + Vec2(axis.x, -axis.y) * radius);
    return aim.result;
}

// Makes no aim check, so a stick that was hidden or covered while held can still be let go.
TapResult releaseJoystick(Scene& scene, std::string_view path) {
    SceneObject* widget = scene.findPath(path);
    if (!widget) return TapResult::failure("no such widget");
    if (!widget->getComponent<Joystick>()) return TapResult::failure("not a joystick");
    Input& input = inputOf(*widget);
    const int finger = UiSystem::install(widget->engine()).scriptedPointer(path);
    input.pointerUp(finger, rectOf(*widget).center());
    return TapResult::success();
}

TapResult holdPath(Scene& scene, std::string_view path) {
    SceneObject* widget = scene.findPath(path);
    if (!widget) return TapResult::failure("no such widget");
    const auto* control =
        dynamic_cast<const Selectable*>(UiSystem::handlerFor(*widget, WantsPress));
    // Comes before the aim check, so a control already held reports success even if something
    // covers it now. A handler that is not a Selectable has no pressed state to ask and is pressed
    // again on each call.
    if (control && control->pressed()) return TapResult::success();
    const Aim aim = aimAt(*widget);
    if (!aim.result) return aim.result;
    Input& input = inputOf(*widget);
    const int finger = UiSystem::install(widget->engine()).scriptedPointer(path);
    input.pointerDown(finger, aim.point);
    return aim.result;
}

TapResult slideHeld(Scene& scene, std::string_view path, Vec2 offset) {
    SceneObject* widget = scene.findPath(path);
    if (!widget) return TapResult::failure("no such widget");
    const auto* control =
        dynamic_cast<const Selectable*>(UiSystem::handlerFor(*widget, WantsPress));
    if (!control || !control->pressed()) return TapResult::failure("not held");
    Input& input = inputOf(*widget);
    const int finger = UiSystem::install(widget->engine()).scriptedPointer(path);
    // The offset counts from the centre, not from the finger's last place, so repeating a call
    // does not add up. It is in pixels and is not scaled, unlike the delta of dragPath().
    input.pointerMove(finger, rectOf(*widget).center() + offset);
    return TapResult::success();
}

// Like releaseJoystick(), needs only that the widget exists, not that it can be reached.
TapResult releasePath(Scene& scene, std::string_view path) {
    SceneObject* widget = scene.findPath(path);
    if (!widget) return TapResult::failure("no such widget");
    Input& input = inputOf(*widget);
    const int finger = UiSystem::install(widget->engine()).scriptedPointer(path);
    input.pointerUp(finger, rectOf(*widget).center());
    return TapResult::success();
}

}  // namespace engine::ui
