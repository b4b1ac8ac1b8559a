#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

namespace starmane {

class DailyRewards;
class MainMenu;

// The daily gift's giver on the main menu's "Daily Reward" button: each claim hands out the
// next gift of the sequence and shows the one after; once the sequence is over the button
// shows that for good.
class ClaimRewardClicked : public engine::Component {
  public:
    engine::Handle<engine::ui::Image> RewardSprite;
    // The picture of each gift of the sequence, in order.
    std::vector<engine::ui::Picture> RewardSprites;
    engine::ui::Picture DefaultSprite;
    engine::Handle<engine::ui::Text> TimerText;
    engine::Handle<MainMenu> mainMenu;
    std::string claimedText = "Rewards Claimed";

    // Uses a claim (free ones first, below zero after them) and hands out the next gift.
    void Claim();
    void SetUI();
    int GetRewardNumber() const;
    void RewardNumber();

    void activated() override;
};

}  // namespace starmane
