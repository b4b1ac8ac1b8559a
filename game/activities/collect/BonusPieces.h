#pragma once

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

namespace starmane {

// The bonus levels' pickups: the timed gem level's gems and the run level's gates. The gem
// level takes what its gems report through the small interface below; the gates change the run
// level's track (RunTrack).

// The gem level's tally of gems taken.
class GemLevelTally {
  public:
    virtual ~GemLevelTally() = default;
    int TotalGemsCollected = 0;
};

// A gem of the gem level: taken once (and paid, with a gem flying to the header) while the
// header is there to catch it; gone when touched, whether counted or not.
class GemCollection : public engine::Component {
  public:
    bool Lock = false;

    void triggerEnter(engine::SceneObject& other) override;
};

// What a gate does to the gem count.
enum class maths { plus, minus, multiply, divide };

// The count a gate makes of `gems`: whole numbers, held at the ends of int rather than wrapping
// round; divided by 0 it is 0.
int gateResult(maths operation, int gems, int number);

// A gate of the run level: the unicorn running through it changes the track's gem count by its sum
// (a result below zero leaves the count as it was), once; the gate goes just after.
class MathematicalGatesScript : public engine::Component {
  public:
    maths SelectEquation = maths::plus;
    int Number = 0;
    int calculations = 0;

    bool passed() const { return passed_; }
    void triggerEnter(engine::SceneObject& other) override;

  private:
    bool passed_ = false;
};

}  // namespace starmane
