#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace starmane {

// Keeps the running total of what the calendar's claimed days paid ("MY_REWARD_KEY"), for as
// long as it is active beside the calendar.
class IntegrationDailyRewards : public engine::Component {
  public:
    void OnClaimPrizeDailyRewards(int day);

    void activated() override;
    void deactivated() override;

  private:
    engine::Subscription claims_;
};

}  // namespace starmane
