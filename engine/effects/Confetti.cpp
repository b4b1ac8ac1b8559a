/*
 * Throws a burst of small boxes upward, moves them by hand and gives an object a springy scale
 * animation. started() creates the flakes as children with random motion and schedules the
 * object's destruction; frame() then advances the shared age and moves them by game time, so they
 * hang still while the time scale is 0. bounce() is independent of this and runs on a tween.
 */
#include "engine/effects/Confetti.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace engine {
namespace {

constexpr float kTau = 2.f * std::numbers::pi_v<float>;
constexpr float kFall = 3.2f;     // m/s² down: paper falls slowly
constexpr float kDrag = 1.6f;     // of the speed lost per second
constexpr float kFlutter = 0.9f;  // m/s sideways at the top of its swing
constexpr float kFadeSeconds = 0.6f;

const std::vector<Color>& partyColors() {
    static const std::vector<Color> colors{{1.f, 0.36f, 0.56f, 1.f}, {1.f, 0.8f, 0.2f, 1.f},
                                           {0.3f, 0.8f, 1.f, 1.f},   {0.5f, 0.9f, 0.4f, 1.f},
                                           {0.75f, 0.5f, 1.f, 1.f},  {1.f, 0.55f, 0.2f, 1.f}};
    return colors;
}

}  // namespace

void Confetti::started() {
    // Mixing in the name lets differently named bursts differ under one engine seed.
    random_.setSeed(engine().random().seed() ^ std::hash<std::string>{}(object().name()));
    const std::vector<Color>& palette = colors.empty() ? partyColors() : colors;
    // Drawing the height evenly between this cosine and 1 spreads directions evenly over the cap
    // of a sphere; drawing the angle itself would crowd them around straight up. A spread of 50
    // gives about 0.64.
    const float cosMax = std::cos(glm::radians(std::clamp(spread, 0.f, 90.f)));
    for (int i = 0; i < flakes; ++i) {
        SceneObject& piece = object().scene().createObject("Flake", &object());
        const Color& color = palette[static_cast<std::size_t>(i) % palette.size()];
        auto& look = piece.addComponent<render::MeshRenderer>(
            render::MeshKind::Box,
            render::Material{color, Color(Vec3(color) * 0.35f, 1.f), false, false});
        look.setCastShadows(false);
        Flake flake;
        flake.object = piece.handle();
        // Up within the spread, evenly around.
        const float up = random_.range(cosMax, 1.f);
        const float around = random_.range(0.f, kTau);
        // Completes a unit vector: up = 0.8 leaves 0.6 sideways. The speed factor then gives 4.8
        // to 8.8 m/s at the default speed.
        const float side = std::sqrt(std::max(0.f, 1.f - up * up));
        flake.velocity = Vec3(side * std::cos(around), up, side * std::sin(around)) * speed *
                         random_.range(0.6f, 1.1f);
        flake.spinAxis = random_.onUnitSphere();
        flake.spin = random_.range(180.f, 540.f);
        flake.phase = random_.range(0.f, kTau);
        flake.size = flakeSize * random_.range(0.8f, 1.2f);
        piece.transform().setLocalPosition({0.f, height, 0.f});
        piece.transform().setLocalScale(flake.size);
        piece.transform().setLocalRotation(
            glm::angleAxis(random_.range(0.f, kTau), random_.onUnitSphere()));
        flakes_.push_back(flake);
    }
    object().scene().destroy(object(), seconds);
}

void Confetti::frame() {
    const float dt = engine().time().delta();
    age_ += dt;
    for (Flake& flake : flakes_) move(flake, dt);
}

void Confetti::move(Flake& flake, float dt) const {
    SceneObject* piece = flake.object.get();
    // A flake may be destroyed before the burst ends.
    if (!piece) return;
    flake.velocity.y -= kFall * dt;
    // Clamped so that a long step stops the flake rather than reversing it. Gravity against this
    // drag settles the fall near 3.2 / 1.6 = 2 m/s.
    flake.velocity *= std::max(0.f, 1.f - kDrag * dt);
    const float swing = std::sin(age_ * 5.f + flake.phase) * kFlutter;
    Transform& at = piece->transform();
    // The swing is added to the movement, not to the velocity, so drag doesn't damp it and it
    // doesn't build up.
    at.setPosition(at.position() + (flake.velocity + Vec3(swing, 0.f, swing * 0.5f)) * dt);
    at.setLocalRotation(glm::angleAxis(glm::radians(flake.spin * dt), flake.spinAxis) *
                        at.localRotation());
    const float left = seconds - age_;
    // Shrinks from the full size, not the current scale, so the fade is linear: 0.3 s before the
    // end a flake is half size.
    if (left < kFadeSeconds) at.setLocalScale(flake.size * std::max(left / kFadeSeconds, 0.f));
}

void bounce(SceneObject& object, int times, float seconds) {
    const Vec3 rest = object.transform().localScale();
    // The tween can outlive the object, so its callbacks hold a handle and check it.
    const Handle<SceneObject> target = object.handle();
    const float cycles = static_cast<float>(std::max(times, 1));
    tween::Tweens::install(object.engine())
        .value(
            0.f, 1.f, seconds,
            [target, rest, cycles](float t) {
                // With two bounces, t = 0.125 is the first peak: stretch is about 0.167, so the
                // height is 1.167 and the width 0.917 of the rest scale.
                if (!target) return;
                // Up and down once per bounce, dying away; as wide as it is short.
                const float stretch = 0.18f * std::sin(kTau * cycles * t) * (1.f - 0.6f * t);
                target->transform().setLocalScale(
                    rest * Vec3(1.f - 0.5f * stretch, 1.f + stretch, 1.f - 0.5f * stretch));
            },
            target)
        .onComplete([target, rest] {
            // Sets the exact rest scale, free of the rounding left in the last sine.
            if (target) target->transform().setLocalScale(rest);
        });
}

}  // namespace engine
