/*
 * Assembles the speed gauge as a tree of HUD widgets: a rounded panel, an arc of coloured marks, a
 * needle, a hub and a label, with a Speedometer component on the panel. The marks take their
 * colours from kickBand, so the dial follows the bands used by the game code and keeps no table of
 * its own. The gauge is returned inactive.
 */
#include "content/activities/gauge/GaugeDial.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Widgets.h"
#include "game/activities/gauge/ActivityManager.h"
#include "game/activities/gauge/Speedometer.h"

#include <cmath>

namespace starmane::content {
namespace {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;

// Given to the Speedometer as well as used for the marks, which sit at 0.8 of it.
constexpr float kDialRadius = 110.f;

// The colour of the dial's marks by the kick a stop there would make.
Color bandColor(float angle) {
    // The limits are tested from the highest down, so their order matters: a gain of 40 fails the
    // first test, passes the second and turns yellow.
    const KickBand band = kickBand(angle);
    if (band.gain >= 50.f) return Color(0.4f, 0.95f, 0.4f, 1.f);
    if (band.gain >= 35.f) return Color(0.98f, 0.9f, 0.3f, 1.f);
    if (band.gain >= 25.f) return Color(0.98f, 0.6f, 0.25f, 1.f);
    return Color(0.95f, 0.3f, 0.3f, 1.f);
}

void dialMarks(SceneObject& dial) {
    SceneObject& marks = widgets::rect(dial, "Marks", {{0.5f, 1.f}, {10.f, 10.f}, {0.f, -20.f}});
    // Steps of 6 degrees with both ends included give 31 marks.
    for (int degrees = 0; degrees <= 180; degrees += 6) {
        const float radians = glm::radians(static_cast<float>(degrees));
        // The marks lie 88 from the pivot (110 times 0.8): 0 degrees lands at (88, 0), 90 at (0,
        // -88) and 180 at (-88, 0).
        const Vec2 at{std::cos(radians) * kDialRadius * 0.8f,
                      -std::sin(radians) * kDialRadius * 0.8f};
        ui::Image& mark = widgets::image(marks, "Mark", {{0.5f, 0.5f}, {12.f, 12.f}, at},
                                         bandColor(static_cast<float>(degrees)), "circle");
        mark.raycastTarget = false;
    }
}

}  // namespace

SceneObject& buildSpeedometerGauge(SceneObject& parent) {
    ui::Image& dial =
        widgets::image(parent, "speedometer", {{0.5f, 1.f}, {300.f, 170.f}, {0.f, -120.f}},
                       Color(0.05f, 0.05f, 0.1f, 0.8f), "rounded");
    SceneObject& gauge = dial.object();
    dialMarks(gauge);
    // Needle, marks, hub and label share the anchor (0.5, 1) and the offset (0, -20), which gives
    // them one common pivot. Move them together.
    SceneObject& needle = widgets::rect(gauge, "needle", {{0.5f, 1.f}, {10.f, 10.f}, {0.f, -20.f}});
    widgets::image(needle, "tip", {{0.5f, 0.5f}, {26.f, 26.f}, {}}, Color(1.f, 1.f, 1.f, 1.f),
                   "circle")
        .raycastTarget = false;
    widgets::image(gauge, "hub", {{0.5f, 1.f}, {22.f, 22.f}, {0.f, -20.f}},
                   Color(0.9f, 0.5f, 0.9f, 1.f), "circle");
    SceneObject& labels =
        widgets::rect(gauge, "speedLabelTemplate", {{0.5f, 1.f}, {40.f, 24.f}, {0.f, -20.f}});
    widgets::text(labels, "speedText", "0", 18.f);
    auto& meter = gauge.addComponent<Speedometer>();
    meter.dialRadius = kDialRadius;
    // Starts hidden, so whoever uses the gauge has to set it active.
    gauge.setActive(false);
    return gauge;
}

}  // namespace starmane::content
