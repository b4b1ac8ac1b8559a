/*
 * Lays out the subtitle pill on a canvas and hands its text and backing to a CutSceneSubtitles
 * component, which the caller then fills with lines.
 */
#include "content/cutscenes/Subtitles.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/level/CutSceneActors.h"

namespace starmane::content {
namespace {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
using engine::Vec2;

constexpr float kPillHeight = 104.f;
constexpr float kBottomMargin = 32.f;
// Of the screen's width on each side, so the pill never meets the edges of a narrow tablet.
constexpr float kSideMargin = 0.08f;
// Ties the header's clearance to the layout here: 104 + 32 = 136, so changing one of the three
// numbers alone stops the build.
static_assert(kSubtitleClearance == kPillHeight + kBottomMargin);

const engine::Color kPill{0.2f, 0.11f, 0.36f, 0.86f};
const engine::Color kRim{1.f, 1.f, 1.f, 0.55f};

}  // namespace

CutSceneSubtitles& subtitles(engine::SceneObject& canvas) {
    engine::SceneObject& holder = widgets::fill(canvas, "Subtitles");
    ui::Image& pill = widgets::image(holder, "Pill", {}, kPill, "rounded");
    auto& place = *pill.object().getComponent<ui::RectTransform>();
    // Both anchors lie on the parent's bottom edge, from 0.08 to 0.92 of its width, so the zero
    // width in sizeDelta below means 84% of the parent.
    place.setAnchors({kSideMargin, 1.f}, {1.f - kSideMargin, 1.f});
    place.pivot = {0.5f, 1.f};
    place.sizeDelta = {0.f, kPillHeight};
    place.anchoredPosition = {0.f, -kBottomMargin};
    pill.outlineColor = kRim;
    pill.outlineWidth = 2.f;
    pill.raycastTarget = false;  // the story never takes a tap
    ui::Text& line =
        widgets::text(widgets::fill(pill.object(), "Inside", 12.f), "StoryText", "", 34.f);
    line.color = engine::Color(1.f);
    line.bestFit = true;
    line.maxFontSize = 34.f;
    line.minFontSize = 20.f;
    // The component sits on the holder, not the pill, so switching the pill off leaves the
    // component's own object active.
    auto& words = holder.addComponent<CutSceneSubtitles>();
    words.text = engine::handleTo(line);
    words.backing = pill.object().handle();
    pill.object().setActive(false);
    return words;
}

}  // namespace starmane::content
