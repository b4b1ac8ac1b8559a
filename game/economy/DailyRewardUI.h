#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
namespace ui {
class Image;
}  // namespace ui
}  // namespace engine

namespace starmane {

// One day's tile of the calendar screen: taken days are dimmed and ticked, the day that can
// be claimed now glows, the days still to come wait plain.
class DailyRewardUI : public engine::Component {
  public:
    enum class State { Claimed, Claimable, Future };

    engine::Handle<engine::ui::Image> background;
    // The day's prize.
    engine::Handle<engine::ui::Image> picture;
    engine::Handle<engine::SceneObject> claimedMark;
    engine::Handle<engine::SceneObject> claimableGlow;
    engine::Color claimedColor{0.5f};
    engine::Color claimableColor{1.f};
    engine::Color futureColor{1.f};

    // Shows `state`; a tile that becomes claimed gives a little hop.
    void Refresh(State state);
    State state() const { return state_; }

  private:
    State state_ = State::Future;
    bool shown_ = false;
};

}  // namespace starmane
