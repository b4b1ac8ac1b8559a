/*
 * Places the widgets of every top-level canvas, turns them into draw items, and routes pointers to
 * them or to the 3D world behind. layout() writes screen rects from the canvas down;
 * visitDrawItems() and raycast() then read those rects through the same walk(), so drawing and hit
 * testing share order, clipping and turns. A pointer lives as one PointerState in pointers_:
 * pointerDown() captures its handlers, pointerMove() may start a drag, and release() ends it for
 * both up and cancel. Captured handlers are kept as component handles and resolved again before
 * each later call, since a component may be gone by then.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/CameraPicker.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// A live canvas that is not nested in another (a nested one is part of that one's tree).
bool drawnOnItsOwn(const Canvas& canvas) {
    if (!canvas.activeAndEnabled() || canvas.destroyPending()) return false;
    // The search starts one level up, so the canvas cannot count itself as its own ancestor.
    const SceneObject* parent = canvas.object().parentObject();
    return !(parent && parent->getComponentInParent<Canvas>());
}

// The gates and effects the ancestors of a widget put on it while the tree is walked.
struct WalkState {
    // Product of the enabled groups' alphas on the way down: 0.5 inside 0.5 gives 0.25.
    float alpha = 1.f;
    // Inside a control that cannot be used: drawn grey, its label and icons too.
    bool greyed = false;
    // Once a group turns this off it stays off for everything below, unless a deeper group ignores
    // its parents.
    bool blocksRaycasts = true;
    // Unset means unclipped, which is not the same as an empty rect (nothing shows).
    std::optional<Rect> clip;
    Turn turn;
};

// The turn about the view axis a widget's own rotation asks for, in radians counter-clockwise
// (its z angle); none when it is upright.
float turnOf(const SceneObject& object) {
    // Turns the x axis and measures where it ends up: a quarter turn counter-clockwise sends (1,
    // 0) to (0, 1), and atan2(1, 0) is pi/2.
    const Vec3 across = object.transform().localRotation() * axis::right;
    const float radians = std::atan2(across.y, across.x);
    // Rounding noise is flattened to exactly zero, because walk() compares with zero to decide
    // whether to add a turn.
    return std::abs(radians) > 1e-5f ? radians : 0.f;
}

// An object without a RectTransform has no parts() to ask, so its parts are gathered from the
// object itself.
WidgetParts partsOf(const SceneObject& object, const RectTransform* transform) {
    return transform ? transform->parts() : WidgetParts::of(object);
}

// A control that does nothing: its colours turned to a grey of their lightness, and faded.
Color greyedLook(const Color& color) {
    // The weights add up to 1, so white stays white; opaque pure red becomes a 0.3 grey with alpha
    // 0.7.
    const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return Color(grey, grey, grey, color.a * 0.7f);
}

// Takes the parent's state by value and returns the changed copy, so what one widget adds reaches
// its descendants but not its siblings.
WalkState enter(const WidgetParts& parts, const Rect& rect, WalkState state) {
    if (auto* group = parts.group; group && group->enabled()) {
        // Resets only alpha and raycast blocking; greying and clipping from further up still hold.
        // It must come before the group's own values are applied below.
        if (group->ignoreParentGroups) {
            state.alpha = 1.f;
            state.blocksRaycasts = true;
        }
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    if (auto* mask = parts.mask; mask && mask->enabled()) {
        // A mask inside a mask can only narrow the clip, never widen it.
        state.clip = state.clip ? state.clip->intersection(rect) : rect;
    }
    if (auto* control = parts.control; control && control->enabled()) {
        // Greying is inherited: a usable control inside a greyed one is drawn grey too. A control
        // with greysWhenDisabled off adds no grey of its own.
        state.greyed = state.greyed || (control->greysWhenDisabled && !control->isInteractable());
    }
    return state;
}

// Tests only the enabled flag, not the colour: a fully transparent graphic is skipped when drawing
// but can still take a raycast.
Graphic* visibleGraphic(const WidgetParts& parts) {
    return parts.graphic && parts.graphic->enabled() ? parts.graphic : nullptr;
}

// Visits the active objects below a canvas in draw order with the rect each one occupies
// (its parent's when it has no RectTransform).
template <class Visit>
void walk(const SceneObject& object, const Rect& parentRect, const WalkState& parentState,
          Visit& visit) {
    const auto* transform = object.getComponent<RectTransform>();
    // Reads the rect stored by the last layout() and computes nothing, so a widget moved since
    // then is still visited at its old place.
    const Rect rect = transform ? transform->screenRect() : parentRect;
    const WidgetParts parts = partsOf(object, transform);
    WalkState state = enter(parts, rect, parentState);
    // A cover reaches past its canvas's area, under a banner too.
    if (transform && transform->coversWindow)
        state.clip = parts.mask ? std::optional(rect) : std::nullopt;
    // The turn is added to those of the ancestors, while the rect handed to the visitor stays
    // upright.
    if (const float radians = transform ? turnOf(object) : 0.f; radians != 0.f)
        state.turn = state.turn.about(transform->screenPosition(), radians);
    // Parents come before their children, so children are drawn over them and win in raycast(),
    // which keeps the last hit.
    visit(parts, rect, state);
    for (const SceneObject* child : object.transform().children()) {
        if (child->activeInHierarchy() && !child->destroyPending())
            walk(*child, rect, state, visit);
    }
}

// Inactive children and those without a RectTransform are left out, so a layout group is never
// asked to place them.
std::vector<RectTransform*> layoutChildren(const SceneObject& object) {
    std::vector<RectTransform*> children;
    for (SceneObject* child : object.transform().children()) {
        if (!child->activeSelf()) continue;
        if (auto* transform = child->getComponent<RectTransform>()) children.push_back(transform);
    }
    return children;
}

// Lets a layout group place its children, and with fitContent resize the group to them.
void arrangeGroup(const SceneObject& object, RectTransform& transform, const Rect& parent,
                  Vec2 scale) {
    // Has to run before the group's own rect is computed for good, because fitContent changes the
    // sizeDelta that rect comes from.
    auto* group = transform.parts().layout;
    if (!group || !group->enabled()) return;
    const auto children = layoutChildren(object);
    // Converts window pixels to canvas units: 600 pixels at scale 2 are 300 units. The small floor
    // avoids dividing by zero when something is scaled to nothing.
    const Vec2 available =
        transform.computeRect(parent, scale).size() / glm::max(scale, Vec2(1e-6f));
    const Vec2 needed = group->arrange(children, available);
    if (!group->fitContent) return;
    // Grow along the flow so the content's far edge is the last child's.
    const bool row = dynamic_cast<RowLayout*>(group) != nullptr;
    const int axis = row ? 0 : 1;
    // With 500 units needed and 300 available, sizeDelta grows by 200. Once the two match the
    // change is zero, so repeated passes leave the size alone; content that shrinks makes it
    // smaller again.
    transform.sizeDelta[axis] += needed[axis] - available[axis];
}

// What a layout pass lays out in: the canvas's area, the whole window for widgets that cover
// it, and how texts measure.
struct LayoutFrame {
    Rect window;
    // Held by reference, so the measurer must outlive the pass.
    const TextMeasurer& measurer;
};

// Works from the top down: each object needs its parent's final rect and the scale gathered so
// far, and stores its own result before its children are visited.
void layoutObject(SceneObject& object, const Rect& parentRect, Vec2 scale,
                  const LayoutFrame& frame) {
    Rect rect = parentRect;
    auto* transform = object.getComponent<RectTransform>();
    if (transform) {
        const Rect& parent = transform->coversWindow ? frame.window : parentRect;
        // Comes first so that the next line already sees a size changed by fitContent.
        arrangeGroup(object, *transform, parent, scale);
        rect = transform->computeRect(parent, scale);
        // Local scale shrinks or grows the rect about its pivot, and everything inside it.
        const Vec2 local(object.transform().localScale());
        const Vec2 pivotPoint = rect.min + rect.size() * transform->pivot;
        // Each edge keeps its share of the distance to the pivot: from 100 to 300 with pivot 0.5
        // and local scale 0.5, the pivot point is 200 and the edges become 150 and 250.
        rect = Rect{pivotPoint - (pivotPoint - rect.min) * local,
                    pivotPoint + (rect.max - pivotPoint) * local};
        // Children inherit the local scale through this product, so their sizes and offsets shrink
        // or grow with the parent.
        scale *= local;
        transform->setLayoutResult(rect, scale);
    }
    if (auto* text = partsOf(object, transform).text; text && text->enabled()) {
        // Text is laid out only now, when the rect and the scale are final.
        text->layout(rect, scale.y, frame.measurer);
    }
    for (SceneObject* child : object.transform().children()) {
        if (child->activeInHierarchy() && !child->destroyPending())
            layoutObject(*child, rect, scale, frame);
    }
}

// The edge strip holding `occupied` that takes the least of the window, added to `area`'s
// insets (the area shrinks from that edge).
void keepClear(Rect& area, const Rect& occupied, Vec2 window) {
    const Rect on = occupied.intersection({Vec2(0.f), window});
    // A rect wholly outside the window reserves nothing.
    if (on.empty()) return;
    // Each value is the share of the window lost if the strip were cut from that edge, with y
    // running down. In a 1280 by 720 window, a full-width banner from y 0 to 50 costs 50/720 from
    // the top and everything from the other three edges, so the top is chosen.
    const float top = on.max.y / window.y;
    const float bottom = (window.y - on.min.y) / window.y;
    const float left = on.max.x / window.x;
    const float right = (window.x - on.min.x) / window.x;
    const float least = std::min({top, bottom, left, right});
    // Comparing floats exactly works here because `least` is a copy of one of the four. Ties go to
    // the top, then bottom, left and right.
    if (least == top) {
        // Strips on the same edge overlap rather than add up: reserving 50 and 80 pixels at the
        // top keeps 80 clear.
        area.min.y = std::max(area.min.y, on.max.y);
    } else if (least == bottom) {
        area.max.y = std::min(area.max.y, on.min.y);
    } else if (least == left) {
        area.min.x = std::max(area.min.x, on.max.x);
    } else {
        area.max.x = std::min(area.max.x, on.min.x);
    }
}

// A canvas kept to the safe area shows and takes taps only there: a widget parked past its
// edge (a strip slid away) stays out of sight under a banner as it would off the window.
WalkState canvasState(const Canvas& canvas, Vec2 window) {
    WalkState state;
    // A canvas that fills the window gets no clip.
    if (canvas.screenRect() != Rect{Vec2(0.f), window}) state.clip = canvas.screenRect();
    return state;
}

const ApproximateTextMeasurer approximateMeasurer;

}  // namespace

UiSystem::UiSystem(Engine& engine)
    : engine_(engine), defaultPicker_(std::make_unique<CameraPicker>(engine)) {}

UiSystem::~UiSystem() {
    // Pairs with addSystem() in install(), so the engine does not go on calling a system that is
    // gone.
    engine_.removeSystem(*this);
}

UiSystem& UiSystem::install(Engine& engine) {
    // Makes repeated calls harmless: canvases and subscriptions are set up only once.
    if (UiSystem* existing = of(engine)) return *existing;
    auto& system = engine.services().emplace<UiSystem, UiSystem>(engine);
    engine.addSystem(system);
    for (Canvas* canvas : engine.scene().findComponents<Canvas>()) {
        if (canvas->activeAndEnabled()) system.addCanvas(*canvas);
    }
    Input& input = Input::install(engine);
    system.inputPointers_ = input.pointers.subscribe([&system](const PointerInput& event) {
        switch (event.phase) {
            case PointerPhase::Down:
                system.pointerDown(event.id, event.position);
                break;
            case PointerPhase::Move:
                system.pointerMove(event.id, event.position);
                break;
            case PointerPhase::Up:
                system.pointerUp(event.id, event.position);
                break;
            case PointerPhase::Cancel:
                system.pointerCancel(event.id);
                break;
        }
    });
    system.focusChanges_ = engine.onFocusChanged.subscribe([&system](bool hasFocus) {
        if (hasFocus) return;
        std::vector<int> held;
        // The ids are copied first because pointerCancel() erases from pointers_, which must not
        // happen while iterating over it.
        for (const auto& [id, _] : system.pointers_) held.push_back(id);
        for (int id : held) system.pointerCancel(id);
    });
    return system;
}

void UiSystem::setScreenSize(Vec2 pixels) {
    // At least one pixel each way, since keepClear() divides by the window's size.
    screenSize_ = glm::max(pixels, Vec2(1.f));
    layout();
}

const TextMeasurer& UiSystem::textMeasurer() const {
    // Looked up on each call, so a measurer provided after install() is used from the next layout
    // on.
    if (const auto* measurer = engine_.service<TextMeasurer>()) return *measurer;
    return approximateMeasurer;
}

// Only records the strip; widgets move at the next layout().
void UiSystem::reserve(std::string_view owner, const Rect& occupied) {
    if (occupied.empty()) {
        if (auto it = reserved_.find(owner); it != reserved_.end()) reserved_.erase(it);
        return;
    }
    reserved_.insert_or_assign(std::string(owner), occupied);
}

Rect UiSystem::safeArea() const {
    Rect area{Vec2(0.f), screenSize_};
    for (const auto& [owner, occupied] : reserved_) keepClear(area, occupied, screenSize_);
    // Strips from opposite edges may cross: a min.y of 400 with a max.y of 300 becomes an area of
    // zero height instead of an inverted one.
    area.max = glm::max(area.max, area.min);
    return area;
}

void UiSystem::layout() {
    const LayoutFrame frame{Rect{Vec2(0.f), screenSize_}, textMeasurer()};
    const Rect safe = safeArea();
    for (Canvas* canvas : canvasesInDrawOrder()) {
        const Rect area = canvas->keepsToSafeArea ? safe : frame.window;
        // The scale follows the area the canvas really gets, so one kept to the safe area is
        // scaled for the smaller space.
        const float scale = canvas->scaleFactorFor(area.size());
        canvas->setLayoutResult(area, scale);
        SceneObject& root = canvas->object();
        layoutObject(root, area, Vec2(scale), frame);
        // The canvas itself always covers its area, whatever its RectTransform says.
        if (auto* transform = root.getComponent<RectTransform>())
            transform->setLayoutResult(area, Vec2(scale));
    }
}

void UiSystem::visitDrawItems(const std::function<void(const DrawItem&)>& visit) const {
    for (const Canvas* canvas : canvasesInDrawOrder()) {
        auto emit = [&](const WidgetParts& parts, const Rect& rect, const WalkState& state) {
            const Graphic* graphic = visibleGraphic(parts);
            // Blockers draw nothing but still count in raycast().
            if (!graphic || graphic->kind() == GraphicKind::Blocker) return;
            Color color = graphic->tintedColor();
            if (state.greyed) color = greyedLook(color);
            // Group alpha comes on top of the greying: an opaque greyed widget in a group at 0.5
            // ends at 0.7 * 0.5 = 0.35.
            color.a *= state.alpha;
            if (color.a <= 0.f) return;
            const bool isImage = graphic->kind() == GraphicKind::Image;
            const bool isText = graphic->kind() == GraphicKind::Text;
            const DrawItem item{
                .graphic = *graphic,
                .image = isImage ? static_cast<const Image*>(graphic) : nullptr,
                .text = isText ? static_cast<const Text*>(graphic) : nullptr,
                .rect = rect,
                .color = color,
                .clip = state.clip,
                .canvasSortOrder = canvas->sortOrder,
                .turn = state.turn,
            };
            visit(item);
        };
        walk(canvas->object(), canvas->screenRect(), canvasState(*canvas, screenSize_), emit);
    }
}

Graphic* UiSystem::raycast(Vec2 position) const {
    Graphic* hit = nullptr;
    for (const Canvas* canvas : canvasesInDrawOrder()) {
        auto test = [&](const WidgetParts& parts, const Rect& rect, const WalkState& state) {
            Graphic* graphic = visibleGraphic(parts);
            if (!graphic || !graphic->raycastTarget || !state.blocksRaycasts) return;
            // Rects are stored upright, so the point is turned back instead of turning the rect.
            if (!rect.contains(state.turn.toLaidOut(position))) return;
            if (state.clip && !state.clip->contains(position)) return;
            hit = graphic;  // later in draw order is on top
        };
        walk(canvas->object(), canvas->screenRect(), canvasState(*canvas, screenSize_), test);
    }
    return hit;
}

// Sharing any one of the asked capabilities is enough. A disabled handler is passed over and the
// search goes on upwards.
PointerHandler* UiSystem::handlerFor(SceneObject& object, std::uint8_t capabilities) {
    for (SceneObject* at = &object; at != nullptr; at = at->parentObject()) {
        for (const auto& component : at->components()) {
            if (component->destroyPending() || !component->activeAndEnabled()) continue;
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && (handler->pointerCapabilities() & capabilities) != 0) return handler;
        }
    }
    return nullptr;
}

namespace {

// The cast crosses from the handler interface to the component that implements it; a null handler
// gives an empty handle.
Handle<Component> handleOf(PointerHandler* handler) {
    auto* component = dynamic_cast<Component*>(handler);
    return component ? component->handle() : Handle<Component>();
}

PointerHandler* asHandler(const Handle<Component>& component) {
    return dynamic_cast<PointerHandler*>(component.get());
}

}  // namespace

SceneObject* UiSystem::targetAt(Vec2 position, bool& overUi) const {
    if (Graphic* graphic = raycast(position)) {
        // A graphic ends the search even when nothing on it handles pointers, so presses on a
        // plain panel do not fall through to the world.
        overUi = true;
        return &graphic->object();
    }
    overUi = false;
    const auto* picker = engine_.service<WorldPicker>();
    return picker ? picker->pick(position) : defaultPicker_->pick(position);
}

PointerEvent UiSystem::eventFor(int pointerId, const PointerState& state, Vec2 position) const {
    // The delta is measured from state.position, so the event must be built before that is
    // updated.
    return PointerEvent{pointerId, position, state.pressPosition, position - state.position};
}

void UiSystem::pointerDown(int pointerId, Vec2 position) {
    // A second press with an id still held ends the first one without a click.
    if (pointers_.contains(pointerId)) release(pointerId, position, false);
    layout();
    PointerState state;
    state.pressPosition = state.position = position;
    SceneObject* target = targetAt(position, state.overUi);
    // Press and drag are looked up separately, so a button inside a scroll view can take the press
    // while the view takes the drag.
    PointerHandler* press = target ? handlerFor(*target, WantsPress | WantsClick) : nullptr;
    PointerHandler* drag = target ? handlerFor(*target, WantsDrag) : nullptr;
    state.press = handleOf(press);
    state.drag = handleOf(drag);
    state.clickable = press && (press->pointerCapabilities() & WantsClick) != 0;
    // Stored before the handler is called, so a handler that asks about or cancels this pointer
    // finds it.
    pointers_[pointerId] = state;
    if (press) press->pointerDown(eventFor(pointerId, state, position));
}

void UiSystem::pointerMove(int pointerId, Vec2 position) {
    auto it = pointers_.find(pointerId);
    // Moves of a pointer that is not held are ignored.
    if (it == pointers_.end()) return;
    PointerState& state = it->second;
    const PointerEvent event = eventFor(pointerId, state, position);
    state.position = position;
    // A control that both presses and drags (a stick, a slider) follows from the first move.
    const bool sameHandler = state.drag && state.drag == state.press;
    // The distance is a straight line from the press: 5 pixels across and 5 down is about 7.1 and
    // still a press, while 6 and 6 is about 8.5 and starts the drag.
    if (!state.dragging && state.drag &&
        (sameHandler || glm::length(position - state.pressPosition) >= dragThreshold)) {
        startDrag(state, event);
    }
    if (state.dragging) {
        // The move that starts a drag delivers both beginDrag() and this first drag() with the
        // same event.
        if (auto* handler = asHandler(state.drag)) handler->drag(event);
    } else if (!state.overUi && !state.press && !state.drag) {
        if (auto* input = engine_.service<Input>())
            input->addLookDelta(Vec2(event.delta.x, -event.delta.y));
    }
}

void UiSystem::startDrag(PointerState& state, const PointerEvent& event) {
    if (state.press && state.press != state.drag) {
        // The drag belongs to an ancestor (a scroll view): the pressed button lets go unclicked.
        if (auto* pressed = asHandler(state.press)) pressed->pointerUp(event);
        // Forgetting the press keeps release() from sending a second pointerUp() or a click.
        state.press.reset();
        state.clickable = false;
    }
    state.dragging = true;
    if (auto* handler = asHandler(state.drag)) handler->beginDrag(event);
}

void UiSystem::pointerUp(int pointerId, Vec2 position) {
    release(pointerId, position, true);
}

void UiSystem::pointerCancel(int pointerId) {
    auto it = pointers_.find(pointerId);
    // Ends at the last known position, so the final event has a zero delta.
    if (it != pointers_.end()) release(pointerId, it->second.position, false);
}

void UiSystem::release(int pointerId, Vec2 position, bool allowClick) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    // The state is copied and erased before any handler runs, so a handler that ends or presses
    // the same id again does not meet this half-finished one.
    const PointerState state = it->second;
    pointers_.erase(it);
    const PointerEvent event = eventFor(pointerId, state, position);
    auto* pressed = asHandler(state.press);
    if (pressed) pressed->pointerUp(event);
    if (pressed && state.clickable && allowClick) {
        bool overUi = false;
        SceneObject* target = targetAt(position, overUi);
        // A click needs the release to land where the same handler would take it; sliding off a
        // button before letting go cancels the click.
        if (target && handlerFor(*target, WantsClick) == pressed) pressed->pointerClick(event);
    }
    if (state.dragging) {
        // A control that both presses and drags gets pointerUp() first and endDrag() after it.
        if (auto* handler = asHandler(state.drag)) handler->endDrag(event);
    }
}

void UiSystem::addCanvas(Canvas& canvas) {
    // Announcing a canvas twice keeps its first place, which decides the order among equal sort
    // orders.
    if (std::none_of(canvases_.begin(), canvases_.end(),
                     [&canvas](const Handle<Canvas>& c) { return c.refersTo(&canvas); })) {
        canvases_.push_back(handleTo(canvas));
    }
}

void UiSystem::removeCanvas(Canvas& canvas) {
    std::erase_if(canvases_,
                  [&canvas](const Handle<Canvas>& c) { return !c || c.refersTo(&canvas); });
}

// Asked every frame: no list is made or sorted for it.
bool UiSystem::anyCanvasTagged(std::string_view tag) const {
    return std::any_of(canvases_.begin(), canvases_.end(), [tag](const Handle<Canvas>& handle) {
        const Canvas* canvas = handle.get();
        // Handles of destroyed canvases can still be in the list here, hence the null check.
        return canvas && drawnOnItsOwn(*canvas) && canvas->object().compareTag(tag);
    });
}

std::vector<Canvas*> UiSystem::canvasesInDrawOrder() const {
    // Dropping dead handles first lets the loop below use get() without a check. The list is
    // mutable so that const callers can do this.
    std::erase_if(canvases_, [](const Handle<Canvas>& c) { return !c; });
    std::vector<Canvas*> canvases;
    for (const auto& handle : canvases_) {
        Canvas* canvas = handle.get();
        if (drawnOnItsOwn(*canvas)) canvases.push_back(canvas);
    }
    // Has to be stable: canvases with equal sortOrder keep the order they were added in.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return canvases;
}

int UiSystem::scriptedPointer(std::string_view name) {
    if (auto it = scriptedPointers_.find(name); it != scriptedPointers_.end()) return it->second;
    // The first scripted id is kept for one-off taps.
    const int id = pointer::firstScripted + 1 + static_cast<int>(scriptedPointers_.size());
    scriptedPointers_.emplace(std::string(name), id);
    return id;
}

bool UiSystem::pointerOverUi(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // Tells where the press began, not where the pointer is now: overUi is set in pointerDown()
    // and not updated by moves.
    return it != pointers_.end() && it->second.overUi;
}

bool UiSystem::anyPointerOverUi() const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const auto& entry) { return entry.second.overUi; });
}

}  // namespace engine::ui
