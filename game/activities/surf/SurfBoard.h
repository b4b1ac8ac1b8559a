#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace engine {
class NavMeshAgent;
}

namespace starmane {

// The surf ride: the unicorn stands on the board (on its lifting part, `Parent`) and the board's
// agent carries it through the course points; each point reached is a step of the objective and
// the last one ends the ride. A fence crashed into halts the board for a while.
class SurfBoard : public engine::Component {
  public:
    engine::Handle<engine::NavMeshAgent> agent;
    std::vector<engine::Handle<engine::SceneObject>> paths;
    int i = 0;
    float pointDistance = 2.f;
    bool stop = false;
    engine::Handle<engine::SceneObject> Parent;
    engine::Handle<engine::SceneObject> PlayeStandPosition;
    engine::Handle<engine::SceneObject> SurfControls;
    engine::Handle<engine::SceneObject> Vcam;
    engine::Handle<engine::SceneObject> Player;
    // The board's speed, which a crash recovery restores, and how long a crash halts it.
    float speed = 13.f;
    float crashSeconds = 3.f;

    // After a crash: the board rides on once the halt is over.
    void ContinueSurfCaller();
    bool halted() const;

    void started() override;
    void frame() override;

  private:
    void boardTheUnicorn(engine::SceneObject& unicorn);
    void headFor(int point);
    void advance();
    engine::Sequence endRide();
    engine::SequenceHandle restart_;
};

}  // namespace starmane
