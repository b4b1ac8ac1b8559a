#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "game/economy/DailyRewardUI.h"
#include "game/menus/MenuScreen.h"

#include <chrono>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

namespace starmane {

class DailyReward;

// The calendar screen: a tile per day, the claim button while a day can be claimed, else the
// time to the next day and a rewarded video that brings it at once. It shows the calendar
// logic the menu manager keeps, and keeps showing it as the clock runs.
class DailyRewardsInterface : public MenuScreen {
  public:
    // One per calendar day, in order.
    std::vector<engine::Handle<DailyRewardUI>> dailyRewardsUI;
    engine::Handle<engine::ui::Button> ClaimButton;
    engine::Handle<engine::ui::Button> VideoAdButton;
    engine::Handle<engine::ui::Button> CloseButton;
    // "Next reward in 12:34:56" while no day can be claimed.
    engine::Handle<engine::ui::Text> NextRewardText;
    // The words before the time, in the player's language.
    std::string nextRewardLabel = "Next reward in";
    // Real seconds between two looks at the clock while the screen is open.
    float tickSeconds = 0.5f;
    // How long a prize that is not gems takes to fly to the unicorn's face.
    float prizeFlightSeconds = 0.9f;

    void ClaimButtonClicked();
    void VideoAdButtonClicked();
    void CollectReward_OnWatchingAd();
    void CloseButtonClicked();
    // Tiles and buttons as the calendar stands now.
    void UpdateUI();

    // "12:34:56", hours past a day included.
    static std::string countdownText(std::chrono::seconds left);

    void created() override;
    void activated() override;

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::Daily_Reward; }

  private:
    static DailyReward* calendar();
    engine::Sequence ticking();
    DailyRewardUI* tileOf(int day) const;
    void flyGemsFromClaimedTile(int day);
    void flyPrizeToFace(int day);
};

}  // namespace starmane
