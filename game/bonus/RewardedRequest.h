#pragma once

#include "engine/core/Event.h"
#include "game/ads/RewardTypes.h"
#include "game/analytics/UnicornMenus.h"

#include <functional>

namespace engine {
class Component;
}

namespace starmane {

// A rewarded video asked for by a bonus screen. From the request to its outcome the screen's
// buttons that could pay the same thing are locked; no video or a cancelled ad unlocks them
// again, so the free way still works.
class RewardedRequest {
  public:
    // `lock(true)` when the request goes out, `lock(false)` when it comes to nothing. False
    // (and nothing locked) when the no-video notice opened at once.
    bool request(RewardTypes type, engine::Component& screen, UnicornMenus menu,
                 std::function<void()> reward, std::function<void(bool)> lock);
    bool pending() const { return pending_; }
    // The reward arrived: the outcome is in, the buttons stay as the reward left them.
    void settle();

  private:
    void cameToNothing();

    std::function<void(bool)> lock_;
    engine::Subscription noVideo_;
    engine::Subscription cancelled_;
    bool pending_ = false;
};

}  // namespace starmane
