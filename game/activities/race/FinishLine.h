#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <vector>

namespace starmane {

// A race's finish line: a rival (tagged "Enemy") that crosses it loses its stride for a moment
// and runs on to the end of its course; the unicorn wins the act when it crosses first. Each
// racer counts once, and the act ends once: whoever ends it first (the unicorn here, or a
// rival at the end of its course) wins it, later ends are ignored.
class FinishLine : public engine::Component {
  public:
    int postion = 0;
    int playerPostion = 0;
    engine::Handle<engine::SceneObject> player;
    std::string winAnimation = "For_the_buck";
    std::string loseAnimation;
    std::string winStatement;
    engine::Handle<engine::SceneObject> camPosition;

    void triggerEnter(engine::SceneObject& other) override;

  private:
    engine::Sequence win();
    std::vector<engine::Handle<engine::SceneObject>> arrived_;
};

}  // namespace starmane
