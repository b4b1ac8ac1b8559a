#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <vector>

namespace engine {

class SceneObject;

// A burst of paper flakes in bright colours: they shoot up from the object, flutter, drift
// down and are gone after `seconds` (the object with them). Pure show: the flakes are plain
// meshes this moves, with no bodies, so they touch nothing.
class Confetti : public Component {
  public:
    int flakes = 60;
    float seconds = 3.5f;
    float speed = 8.f;    // m/s at the burst
    float spread = 50.f;  // degrees from straight up
    float height = 1.2f;  // above the object, where the flakes start
    Vec3 flakeSize{0.2f, 0.02f, 0.13f};
    std::vector<Color> colors;  // empty: the party colours

    void started() override;
    void frame() override;
    std::size_t flakeCount() const { return flakes_.size(); }

  private:
    struct Flake {
        Handle<SceneObject> object;
        Vec3 velocity{0.f};
        Vec3 spinAxis{0.f, 1.f, 0.f};
        float spin = 0.f;   // degrees per second
        float phase = 0.f;  // of its sideways flutter
        Vec3 size{1.f};
    };
    void move(Flake& flake, float seconds) const;

    std::vector<Flake> flakes_;
    float age_ = 0.f;
    Random random_;
};

// A happy bounce: the object stretches up, squashes down and springs back `times` times
// over `seconds`, then rests at the scale it had. Only its scale moves, so an animator that
// poses it keeps its hold.
void bounce(SceneObject& object, int times = 2, float seconds = 1.f);

}  // namespace engine
