#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace starmane {

// On the obstacle run's course: the hurdle rises as the unicorn comes (and the trigger goes)...
class ActiveHurdles : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> Hurdle;
    void triggerEnter(engine::SceneObject& other) override;
};

// ...and goes once it is passed.
class InActiveHurdles : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> Hurdle;
    void triggerEnter(engine::SceneObject& other) override;
};

}  // namespace starmane
