#pragma once

#include "game/economy/DayTimer.h"

#include <string>

namespace starmane {

// The daily gift's timer on the main menu's "Daily Reward" button: the button wakes up once a
// whole day has passed since the last gift was collected, and counts down until then.
class DailyRewards : public DayTimer {
  public:
    std::string availableText = "Gift Available";
    std::string collectedText = "Gift Collected";

    DailyRewards() : DayTimer(keys::PlayDate, keys::NextDate) {}

    // After a claim: with no free claim left the next wait starts now, and a reminder is left
    // for its end; a free claim (the first visit's) leaves the gift where it is, and so does
    // the last gift of the sequence.
    void playdailySpinButton();

    void created() override;
    void afterFrame() override;
};

}  // namespace starmane
