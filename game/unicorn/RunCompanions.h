#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace starmane {

// The landing spots of the hurdle level's flight, in order, and the flight multiplier the
// feathers raise.
class FlyingManager : public engine::Component {
  public:
    static inline engine::SingletonSlot<FlyingManager> instance;

    std::vector<engine::Handle<engine::SceneObject>> positions;
    int index = 1;

    // Entry `i` of `positions`, the nearest existing one when `i` is past either end; null
    // without landing spots.
    engine::SceneObject* position(int i) const;
    // Multiplier 0 or 1 lands on the first spot; k ≥ 2 on spot k − 1.
    engine::SceneObject* landingSpot() const { return position(index >= 2 ? index - 1 : 0); }
    // Multiplier 0 rolls on to the third spot; k ≥ 1 to spot k + 1.
    engine::SceneObject* rollingSpot() const { return position(index != 0 ? index + 1 : 2); }

    void created() override { instance.replace(*this); }
};

// A feather on the track: the runner carries one more and the multiplier rises.
class FeatherTaking : public engine::Component {
  public:
    // The run level shows feathers on the unicorn up to this many.
    static constexpr int ShownFeathers = 4;

    void triggerEnter(engine::SceneObject& other) override;

  private:
    bool taken_ = false;
};

// Water that swallows the runner: a splash, and the run level brings a new unicorn back.
class DrowningControls : public engine::Component {
  public:
    engine::Template splash;

    void triggerEnter(engine::SceneObject& other) override;
};

// A trigger across the track that switches the runner's side cameras.
class CameraController : public engine::Component {
  public:
    enum class Cams { Right = 0, Left = 1 };
    enum class Option { On = 0, Off = 1 };

    Cams SelectCam = Cams::Right;
    Option SelectOption = Option::On;

    void triggerEnter(engine::SceneObject& other) override;
};

}  // namespace starmane
