/*
 * Moves a half-dial gauge and turns its speed into a needle angle. Each frame runs the step for
 * the current mode, clamps speed to 0..speedMax and then places the needle, so a step may
 * overshoot without the dial showing it. In swing mode callstop freezes the sweep and returns the
 * angle, until callstart lets it go on; in tap mode tap raises a flag that tapStep reads and
 * backpush lowers. The angle runs against the speed, so a fuller gauge gives a smaller angle.
 */
#include "game/activities/gauge/Speedometer.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/state/GameConstants.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace starmane {
namespace {

constexpr float kRiseRate = 80.f;
constexpr float kFallRate = 70.f;
constexpr float kTapRise = 100.f;
// Negative, so that tapStep's quotient is a fall: at half, 90 / -1.3 takes about 69 off the speed
// per second.
constexpr float kTapFallDivisor = -1.3f;
// The swing turns short of the dial's ends: with speedMax 50, at speeds of about 47.2 and 2.8.
constexpr float kTurnAtTop = 10.f;
constexpr float kTurnAtRest = 170.f;
constexpr float kMiddle = 90.f;
constexpr int kLabelCount = 11;

// Where a point of the dial at `angle` degrees stands relative to its centre (y down).
engine::Vec2 onDial(float angle, float radius) {
    // 180 degrees lies left of the centre, 90 above it and 0 to its right; 90 with radius 110
    // gives (0, -110).
    const float radians = glm::radians(angle);
    return {std::cos(radians) * radius, -std::sin(radians) * radius};
}

void turn(engine::SceneObject& object, float angle) {
    object.transform().setLocalEulerAngles({0.f, 0.f, angle});
}

}  // namespace

float Speedometer::needleAngle(float value, float maximum) {
    // An empty range reads as rest instead of dividing by zero; 25 of 50 gives 90. The value isn't
    // clamped here.
    if (maximum <= 0.f) return 180.f;
    return 180.f - value / maximum * 180.f;
}

void Speedometer::created() {
    if (!needleTranform) {
        if (auto* needle = object().transform().find("needle"))
            needleTranform = needle->object().handle();
    }
    if (!speedLabelTemplateTransform) {
        if (auto* label = object().transform().find("speedLabelTemplate"))
            speedLabelTemplateTransform = label->object().handle();
    }
    // Set before makeLabels, which reads speedMax for its numbers; a value assigned earlier is
    // overwritten.
    speedMax = 50.f;
    speed = 0.f;
    if (speedLabelTemplateTransform) speedLabelTemplateTransform->setActive(false);
    makeLabels();
    placeNeedle();
}

void Speedometer::frame() {
    const float dt = engine().time().delta();
    if (mode == TapMode) {
        tapStep(dt);
    } else if (mode == SwingMode) {
        swingStep(dt);
    }
    speed = std::clamp(speed, 0.f, speedMax);
    placeNeedle();
}

void Speedometer::swingStep(float dt) {
    if (stop) return;
    if (GameConstants::getTutorial() == 0) {
        firstPlayStep(dt);
        return;
    }
    speed += dir ? dt * kRiseRate : -dt * kFallRate;
    const float angle = needleAngle(speed, speedMax);
    // Between the two limits dir keeps its value, so the needle goes on the way it was heading.
    if (angle <= kTurnAtTop) dir = false;
    if (angle >= kTurnAtRest) dir = true;
}

// On the first play the needle rises once to the middle and waits there for the kick.
void Speedometer::firstPlayStep(float dt) {
    // Once the angle is below 90 nothing moves any more. Truncation makes 90.7 count as 90, so the
    // hint may show a step before the rise ends.
    if (std::trunc(needleAngle(speed, speedMax)) < kMiddle) return;
    speed += dt * kRiseRate;
    if (std::trunc(needleAngle(speed, speedMax)) <= kMiddle) showKickHint(true);
}

void Speedometer::tapStep(float dt) {
    currentAngle = needleAngle(speed, speedMax);
    if (!tapped) {
        // The fall shrinks with the speed and reaches zero at rest.
        speed += (180.f - currentAngle) / kTapFallDivisor * dt;
        return;
    }
    speed += dt * kTapRise;
    // Lets one backpush run per push; without it every frame of the push would start another
    // timer.
    if (!locktap) {
        locktap = true;
        startSequence(backpush());
    }
}

engine::Sequence Speedometer::backpush() {
    // The length of a push: 0.3 s at 100 per second adds about 30 to the speed. The haptic tick
    // comes at its end.
    co_await engine::wait(backpuchtime);
    if (auto* haptics = engine::Haptics::of(engine())) haptics->impact(engine::Impact::Light);
    locktap = false;
    tapped = false;
}

void Speedometer::tap() {
    // A tap during a push adds nothing, as the flag is already up and the running timer isn't
    // extended.
    tapped = true;
}

float Speedometer::callstop() {
    stop = true;
    if (GameConstants::getTutorial() == 0) {
        showKickHint(false);
        GameConstants::updateTutorial(1);
    }
    return GetSpeedRotation();
}

void Speedometer::callstart() {
    showKickHint(true);
    // Speed and dir are left alone, so the sweep resumes from where it stopped.
    stop = false;
}

float Speedometer::GetSpeedRotation() const {
    return needleAngle(speed, speedMax);
}

engine::SceneObject* Speedometer::kickHint() const {
    // The gauge's own hint wins over the HUD's. When a link from the hub to the HUD is missing the
    // result is null, and showKickHint does nothing.
    if (Kicktut) return Kicktut.get();
    GameManagerScript* hub = GameManagerScript::instance.get();
    HUDScript* hud = hub && hub->HUDObject ? hub->HUDObject->getComponent<HUDScript>() : nullptr;
    return hud ? hud->Kicktut.get() : nullptr;
}

void Speedometer::showKickHint(bool shown) {
    if (engine::SceneObject* hint = kickHint()) hint->setActive(shown);
}

// Eleven labels 0, 5, … 50 around the dial, each turned to its mark and its number upright.
void Speedometer::makeLabels() {
    if (!speedLabelTemplateTransform) return;
    engine::SceneObject& labelTemplate = *speedLabelTemplateTransform;
    const auto* templateRect = labelTemplate.getComponent<engine::ui::RectTransform>();
    for (int i = 0; i < kLabelCount; ++i) {
        const float fraction = static_cast<float>(i) / static_cast<float>(kLabelCount - 1);
        // Label 5 has fraction 0.5, so it stands at 90 degrees and reads 25 with speedMax 50.
        const float angle = 180.f - fraction * 180.f;
        engine::SceneObject& label = object().scene().createObject("speedLabel", &object());
        auto& rect = label.addComponent<engine::ui::RectTransform>();
        if (templateRect) {
            rect.setAnchors(templateRect->anchorMin, templateRect->anchorMax);
            rect.pivot = templateRect->pivot;
            rect.sizeDelta = templateRect->sizeDelta;
        }
        rect.anchoredPosition = onDial(angle, dialRadius);
        turn(label, angle);
        engine::SceneObject& number = object().scene().createObject("speedText", &label);
        number.addComponent<engine::ui::RectTransform>().stretch();
        auto& text = number.addComponent<engine::ui::Text>();
        text.fontSize = 20.f;
        text.text = std::to_string(static_cast<int>(std::lround(fraction * speedMax)));
        turn(number, -angle);
    }
    if (needleTranform) needleTranform->transform().setAsLastSibling();
}

// The needle turns about the dial's centre; its tip (its first child) shows where it points.
void Speedometer::placeNeedle() {
    if (!needleTranform) return;
    const float angle = GetSpeedRotation();
    turn(*needleTranform, angle);
    if (needleTranform->transform().childCount() == 0) return;
    if (auto* tip =
            needleTranform->transform().child(0).object().getComponent<engine::ui::RectTransform>())
        tip->anchoredPosition = onDial(angle, dialRadius * 0.8f);
}

}  // namespace starmane
