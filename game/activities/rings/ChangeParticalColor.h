#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace engine {
class TimelinePlayer;
}

namespace starmane {

// The starting ring of red light, green light: red for 2 s, then green for 5 s while the crowd
// runs and the timeline plays, then red again while the crowd stands; gone 8 s after it starts.
class ChangeParticalColor : public engine::Component {
  public:
    static constexpr double RedSeconds = 2.0;
    static constexpr double GreenSeconds = 5.0;
    static constexpr double GoneAfter = 8.0;

    engine::Handle<engine::SceneObject> Redring;
    engine::Handle<engine::SceneObject> greenring;
    bool isgreen = false;
    engine::Handle<engine::TimelinePlayer> timeline;
    // The friends who run while it is green: their followers are started and stopped as when
    // they are shown and hidden.
    std::vector<engine::Handle<engine::Component>> crowd;

    void started() override;

  private:
    engine::Sequence cycle();
    void turn(bool green);
};

}  // namespace starmane
