/*
 * Holds the shared pieces of the gauge acts: the stamina bar's drain, the table that turns a
 * needle angle into a kick's worth, and the glide onto a spot. A drain request finds the bar
 * through the act's HUD and replaces the drain still running. The drain and the glide are
 * sequences that check their handles again after each wait, because the objects may be gone by
 * then.
 */
#include "game/activities/gauge/ActivityManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/level/HUDScript.h"

#include <algorithm>

namespace starmane {
namespace {

constexpr double kDrainStep = 0.05;
// The glide onto a standing point: its share of the way per second, when the facing counts as
// reached (degrees), and the time cap.
constexpr float kApproachRate = 5.f;
constexpr float kApproachDoneDegrees = 0.02f;
constexpr double kApproachCap = 3.0;

}  // namespace

void ActivityManager::created() {
    instance.replace(*this);
}

void ActivityManager::StaminaDrain(float current, float max) {
    HUDScript* hud = actHud(*this);
    if (!hud || !hud->StaminaBar) return;
    // Two drains on one bar would both lower it, so the older one stops first; the new one carries
    // on from the fill the bar has now.
    stopSequence(drain_);
    drain_ = startSequence(BarDrain(hud->StaminaBar, current, max));
}

engine::Sequence ActivityManager::BarDrain(engine::Handle<engine::ui::Image> bar, float currentbar,
                                           float max) {
    const float target = fillFraction(currentbar, max);
    // The bar only moves down here, so a target at or above the present fill ends the sequence at
    // once. The last step stops at the target: from 0.61 with a target of 0.6 and a delta of 0.02
    // it lands on 0.6.
    while (bar && bar->fillAmount() > target) {
        bar->setFillAmount(std::max(target, bar->fillAmount() - engine().time().delta()));
        co_await engine::wait(kDrainStep);
    }
}

KickBand kickBand(float needleAngle) {
    struct Row {
        float low, high;
        KickBand band;
    };
    // The first matching row wins, so the narrowest band must stay on top: 90 lies in all three
    // and gains 50, 110 misses the first and gains 35, and 15 misses them all and gains 10.
    static constexpr Row rows[] = {
        {80.f, 103.f, {50.f, engine::Impact::Heavy, 6.f}},
        {50.f, 130.f, {35.f, engine::Impact::Medium, 4.f}},
        {20.f, 160.f, {25.f, engine::Impact::Light, 3.f}},
    };
    for (const Row& row : rows) {
        if (needleAngle >= row.low && needleAngle <= row.high) return row.band;
    }
    return {10.f, engine::Impact::Light, 2.f};
}

HUDScript* actHud(const engine::Component& activity) {
    const ActivityContext* context = ActivityContext::of(activity);
    return context ? context->hud() : nullptr;
}

float fillFraction(float value, float max) {
    if (max <= 0.f) return 0.f;
    return std::clamp(value / max, 0.f, 1.f);
}

void impact(const engine::Component& from, engine::Impact strength) {
    if (auto* haptics = engine::Haptics::of(from.engine())) haptics->impact(strength);
}

engine::Sequence glideOntoSpot(engine::Engine& engine, engine::Handle<engine::SceneObject> unicorn,
                               engine::Handle<engine::SceneObject> spot, double step) {
    const double start = engine.time().time();
    while (unicorn && spot) {
        engine::Transform& moved = unicorn->transform();
        const engine::Transform& target = spot->transform();
        // Rotations compare as rotations; Euler angles of one pose may differ by 360 degrees.
        const float turnLeft =
            glm::degrees(glm::angle(glm::inverse(moved.rotation()) * target.rotation()));
        if (turnLeft <= kApproachDoneDegrees || engine.time().time() - start > kApproachCap) break;
        // A share of the way still left, so the glide slows as it nears: a delta of 0.02 covers a
        // tenth of it. The clamp keeps a long frame from overshooting.
        const float share = std::clamp(engine.time().delta() * kApproachRate, 0.f, 1.f);
        moved.setPositionAndRotation(glm::mix(moved.position(), target.position(), share),
                                     glm::slerp(moved.rotation(), target.rotation(), share));
        co_await engine::wait(step);
    }
    // The loop may end a little short or by the time cap, so the exact pose is set here.
    if (unicorn && spot)
        unicorn->transform().setPositionAndRotation(spot->transform().position(),
                                                    spot->transform().rotation());
}

}  // namespace starmane
