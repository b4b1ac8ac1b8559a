#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"

#include <string>

namespace engine {
class Animator;
}

namespace starmane {

// Plays a state on an animator when something with a given tag walks in (a friend waving as
// the unicorn passes).
class playanimation : public engine::Component {
  public:
    engine::Handle<engine::Animator> animator;
    std::string animName;
    std::string TriggerName;

    void triggerEnter(engine::SceneObject& other) override;
};

// Keeps its object going to and fro between two points; one leg takes `speed` seconds.
class PingPong : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> PointA;
    engine::Handle<engine::SceneObject> PointB;
    float speed = 1.f;

    void frame() override;
};

// Where a to-and-fro is `seconds` in, as a share of the way from A to B: one leg a `legSeconds`.
float pingPongShare(double seconds, float legSeconds);

// Grows its object from nothing to full size each time it is shown, then tells who listens.
class BouncyWords : public engine::Component {
  public:
    engine::tween::Ease intype = engine::tween::Ease::OutBack;
    float duration = 0.4f;
    float delay = 0.f;
    engine::Event<> onCompleteCallBack;

    void activated() override;
};

}  // namespace starmane
