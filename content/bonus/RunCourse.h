#pragma once

#include "engine/core/Math.h"
#include "game/activities/collect/BonusPieces.h"
#include "game/unicorn/RunCompanions.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace starmane::content::bonus {

// A run bonus track as data. Distances are metres along the run from the start line (the track
// runs towards −z from its root), x is across it; the ground's top is at y = 0.
struct Course {
    // A stretch of ground, or a plank bridge over water that swallows a runner who slips off.
    struct Stretch {
        float from, to, x, width;
        bool bridge = false;
    };
    // A block the runner must slide round.
    struct Hurdle {
        float at, x, width;
    };
    // `count` gems `spacing` apart from `from`, swaying `sway` metres either side of `x`.
    struct Gems {
        float from;
        int count;
        float spacing, x, sway = 0.f;
    };
    struct Gate {
        float at, x, width;
        maths op;
        int number;
    };
    struct Camera {
        float at;
        CameraController::Cams cam;
        CameraController::Option option;
    };
    struct Feather {
        float at, x;
    };

    std::string name;
    engine::Color grass;
    std::vector<Stretch> ground;
    std::vector<Hurdle> hurdles;
    std::vector<Gems> gems;
    std::vector<Gate> gates;
    std::vector<float> checkpoints;
    std::vector<Camera> cameras;
    std::vector<Feather> feathers;
    // The finish line; the chest stands beyond it, or for a flight the launch pad.
    float ending = 60.f;
    // Landing spots of the flight beyond the launch pad (none: the run ends at a chest).
    int landingSpots = 0;
    float runSpeed = 8.f;
    float dragSpeed = 2.5f;
};

// Where the runner starts, from the track's root.
inline constexpr engine::Vec3 kStartLine{0.f, 0.05f, -2.f};

// Builds the track under `root`: its ground, bridges and water, hurdles, gem lines, gates,
// checkpoints, camera switches, feathers, the finish with the chest (or the flight field with
// its marked landing spots), the catch-all restart below, and the level's manager.
void buildCourse(engine::SceneObject& root, const Course& course);

}  // namespace starmane::content::bonus
