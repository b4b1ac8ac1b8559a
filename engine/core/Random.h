#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <random>

namespace engine {

// The one source of randomness: a seed makes a whole run repeatable. The ranges are computed
// here, not by the standard distributions, so a seed gives the same run on every platform.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0x5EED) { setSeed(seed); }

    void setSeed(std::uint64_t seed) {
        seed_ = seed;
        generator_.seed(seed);
    }
    std::uint64_t seed() const { return seed_; }

    // In [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive);
    // In [min, max].
    float range(float min, float max);
    // In [0, 1].
    float value();
    bool chance(float probability) { return value() < probability; }
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();

  private:
    std::uint64_t seed_ = 0;
    std::mt19937_64 generator_;
};

}  // namespace engine
