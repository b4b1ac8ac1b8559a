#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

#include <string>

namespace starmane {

class BallLauncher;

// What the mouth throw lands in (a friend's basket): the first ball in stays there at
// `CatchSpot`, with a burst and `sound`, shows `ToActive` and `DisplayOnTrigger`, and wins the
// act with `ActStatement`. Later balls bounce off unheeded.
class CatchObject : public engine::Component {
  public:
    engine::Template hitvfx;
    engine::Handle<BallLauncher> ballLauncher;
    engine::Handle<engine::SceneObject> CatchSpot;
    engine::Template DisplayOnTrigger;
    engine::Handle<engine::SceneObject> DisplaySpot;
    std::string sound;
    engine::Handle<engine::SceneObject> ToActive;
    std::string ActStatement;
    bool caught = false;

    void triggerEnter(engine::SceneObject& other) override;
};

}  // namespace starmane
