/*
 * Moves a content rect under a viewport by writing its anchoredPosition, which is the negated
 * scroll offset. Pointer events set the offset while a drag lasts; frame() measures the speed
 * meanwhile and takes over after release with a page glide, an elastic spring or inertia. A glide,
 * a drag and setScrollOffset() each cancel the motion before them by resetting velocity_ and
 * setting gliding_. Ranges and page sizes come from the last layout, so before the first one the
 * range is zero and there is a single page.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// How far past an edge the content goes when pulled `overshoot` units: less and less the
// further it is pulled, never more than the viewport.
float rubberBand(float overshoot, float viewSize) {
    // Also keeps the division below away from zero. In a view of 200 units, a pull of 100 shows as
    // about 43 and a pull of 1000 as about 147.
    if (viewSize <= 0.f) return 0.f;
    const float sign = overshoot < 0.f ? -1.f : 1.f;
    return sign * (1.f - 1.f / (std::abs(overshoot) * 0.55f / viewSize + 1.f)) * viewSize;
}

// Past this many units per second a release counts as a flick.
constexpr float flickSpeed = 400.f;
// A drag of this fraction of a page turns it even when slow.
constexpr float turnFraction = 0.15f;

}  // namespace

void ScrollView::created() {
    maskViewport();
}

// Runs from created() and again every frame until a viewport is set; masked_ then ends the search.
// A mask already on the viewport is kept.
void ScrollView::maskViewport() {
    if (masked_) return;
    RectTransform* view = viewport.get();
    if (!view) return;
    if (!view->object().getComponent<RectMask>()) view->object().addComponent<RectMask>();
    masked_ = true;
}

Vec2 ScrollView::scrollOffset() const {
    return content ? -content->anchoredPosition : Vec2(0.f);
}

void ScrollView::setScrollOffset(Vec2 offset) {
    if (!content) return;
    // An axis that is switched off keeps its present offset, whatever the caller asks for.
    const Vec2 next = restrictAxes(offset, scrollOffset());
    content->anchoredPosition =
        -(movement == ScrollMovement::Unrestricted ? next : clampOffset(next));
    velocity_ = Vec2(0.f);
    gliding_ = false;
}

Vec2 ScrollView::maxScrollOffset() const {
    if (!content || !viewport) return Vec2(0.f);
    return glm::max(content->size() - viewport->size(), Vec2(0.f));
}

Vec2 ScrollView::normalizedPosition() const {
    const Vec2 range = maxScrollOffset();
    const Vec2 offset = scrollOffset();
    return Vec2(range.x > 0.f ? std::clamp(offset.x / range.x, 0.f, 1.f) : 0.f,
                range.y > 0.f ? std::clamp(offset.y / range.y, 0.f, 1.f) : 0.f);
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    setScrollOffset(glm::clamp(position, Vec2(0.f), Vec2(1.f)) * maxScrollOffset());
}

float ScrollView::pageSize() const {
    return viewport ? viewport->size()[pageAxis()] : 0.f;
}

// Content of 1000 units in a view of 300 scrolls by 700, so there are 4 pages, resting at 0, 300,
// 600 and 700. The 0.01 absorbs rounding in the sizes: a range of 600.5 still gives 3 pages, not a
// fourth one half a unit long.
int ScrollView::pageCount() const {
    const float page = pageSize();
    if (page <= 0.f) return 1;
    return 1 + static_cast<int>(std::ceil(maxScrollOffset()[pageAxis()] / page - 0.01f));
}

float ScrollView::pagePosition(int page) const {
    return std::min(static_cast<float>(page) * pageSize(), maxScrollOffset()[pageAxis()]);
}

int ScrollView::currentPage() const {
    // The last page may be shorter, so compare with where each page really rests.
    const float offset = scrollOffset()[pageAxis()];
    int nearest = 0;
    // With rests at 600 and 700, offset 680 belongs to the last page, though 680 / 300 would round
    // to page 2. A tie keeps the lower page.
    for (int page = 1; page < pageCount(); ++page) {
        if (std::abs(pagePosition(page) - offset) < std::abs(pagePosition(nearest) - offset))
            nearest = page;
    }
    return nearest;
}

void ScrollView::goToPage(int page) {
    settleToPage(page);
}

// Starts the glide from wherever the content is now. The event is raised as the glide begins, not
// when it ends, and last of all, so a handler that scrolls or picks another page is not
// overwritten here.
void ScrollView::settleToPage(int page) {
    page = std::clamp(page, 0, pageCount() - 1);
    glideFrom_ = scrollOffset();
    glideTo_ = glideFrom_;
    glideTo_[pageAxis()] =
        std::min(static_cast<float>(page) * pageSize(), maxScrollOffset()[pageAxis()]);
    glideTime_ = 0.f;
    gliding_ = true;
    velocity_ = Vec2(0.f);
    if (page != settledPage_) {
        settledPage_ = page;
        onPageChanged.raise(page);
    }
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    return glm::clamp(offset, Vec2(0.f), maxScrollOffset());
}

Vec2 ScrollView::restrictAxes(Vec2 offset, Vec2 fallback) const {
    return Vec2(horizontal ? offset.x : fallback.x, vertical ? offset.y : fallback.y);
}

void ScrollView::beginDrag(const PointerEvent& event) {
    dragging_ = true;
    gliding_ = false;
    velocity_ = Vec2(0.f);
    dragStartOffset_ = scrollOffset();
    dragStartPointer_ = event.pressPosition;  // the move that started the drag counts too
    lastFrameOffset_ = dragStartOffset_;
}

// Works from the offset and pointer at the drag's start instead of adding up steps, so the rubber
// band is applied once to the whole pull. The pointer moving up 60 pixels at scale 2 raises the
// offset by 30 units.
void ScrollView::drag(const PointerEvent& event) {
    if (!dragging_ || !content) return;
    const Vec2 scale = glm::max(content->pixelScale(), Vec2(1e-6f));
    const Vec2 wanted = restrictAxes(
        dragStartOffset_ - (event.position - dragStartPointer_) / scale, scrollOffset());
    Vec2 offset = wanted;
    if (movement == ScrollMovement::Clamped) offset = clampOffset(wanted);
    if (movement == ScrollMovement::Elastic) {
        const Vec2 inside = clampOffset(wanted);
        const Vec2 view = viewport ? viewport->size() : Vec2(0.f);
        for (int axis = 0; axis < 2; ++axis)
            offset[axis] = inside[axis] + rubberBand(wanted[axis] - inside[axis], view[axis]);
    }
    content->anchoredPosition = -offset;
}

// Without snapping, velocity_ is left as measured for frame() to use. With 300-unit pages and page
// 1 settled at 300, release at 360 has moved 0.2 of a page and turns to page 2; release at 320
// turns only if the speed reaches flickSpeed; release at 20 has moved over half a page, so the
// nearest page, 0, is taken. settleToPage() clamps a target beyond either end.
void ScrollView::endDrag(const PointerEvent&) {
    if (!dragging_) return;
    dragging_ = false;
    if (!snapToPages) return;
    const float page = pageSize();
    if (page <= 0.f) return;
    const float moved = (scrollOffset()[pageAxis()] - pagePosition(settledPage_)) / page;
    const float speed = velocity_[pageAxis()];
    int target = settledPage_;
    if (std::abs(moved) >= 0.5f) {
        target = currentPage();
    } else if (std::abs(moved) >= turnFraction || std::abs(speed) >= flickSpeed) {
        target += (std::abs(moved) >= turnFraction ? moved : speed) > 0.f ? 1 : -1;
    }
    settleToPage(target);
}

void ScrollView::frame() {
    // The viewport may be assigned after creation (widgets built outside a scene builder).
    maskViewport();
    if (!content) return;
    const float dt = engine().time().unscaledDelta();
    // The speed measurement below divides by dt.
    if (dt <= 0.f) return;
    const Vec2 offset = scrollOffset();
    if (dragging_) {
        // Smoothed, so one uneven frame does not make a flick.
        const Vec2 measured = (offset - lastFrameOffset_) / dt;
        // At 60 frames a second each frame contributes about a sixth; a frame of 0.1 seconds or
        // longer replaces the old speed outright.
        velocity_ = glm::mix(velocity_, measured, std::min(1.f, dt * 10.f));
        lastFrameOffset_ = offset;
        return;
    }
    if (gliding_) {
        glideTime_ += dt;
        const float t = snapSeconds > 0.f ? std::min(1.f, glideTime_ / snapSeconds) : 1.f;
        // Ease-out: half the time covers three quarters of the way. A snapSeconds of zero gives t
        // = 1 and lands at once.
        const float eased = 1.f - (1.f - t) * (1.f - t);
        content->anchoredPosition = -glm::mix(glideFrom_, glideTo_, eased);
        gliding_ = t < 1.f;
        return;
    }
    Vec2 next = offset;
    const Vec2 inside = clampOffset(offset);
    for (int axis = 0; axis < 2; ++axis) {
        if (movement == ScrollMovement::Elastic && next[axis] != inside[axis]) {
            // Springs back; an exponential approach that lands within a few frames.
            const float k = std::min(1.f, dt / std::max(elasticity, 1e-3f) * 0.5f);
            // With elasticity 0.1 at 60 frames a second this closes about 8% of the gap per frame.
            // An approach like this never quite arrives, so the last half unit is jumped.
            next[axis] += (inside[axis] - next[axis]) * k;
            if (std::abs(inside[axis] - next[axis]) < 0.5f) next[axis] = inside[axis];
            velocity_[axis] = 0.f;
        } else if (inertia && velocity_[axis] != 0.f) {
            // decelerationRate is the share of speed left after one second, whatever the frame
            // rate: at 0.135, 400 units per second drops to 54. Below 1 unit per second it stops.
            velocity_[axis] *= std::pow(decelerationRate, dt);
            if (std::abs(velocity_[axis]) < 1.f) velocity_[axis] = 0.f;
            next[axis] += velocity_[axis] * dt;
        } else {
            velocity_[axis] = 0.f;
        }
    }
    if (movement == ScrollMovement::Clamped) next = clampOffset(next);
    if (next != offset) content->anchoredPosition = -restrictAxes(next, offset);
}

}  // namespace engine::ui
