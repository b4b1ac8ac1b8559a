#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/bonus/RewardedRequest.h"
#include "game/unicorn/RunTrack.h"

namespace starmane {

// Which runner level a controls object belongs to.
enum class Bonuslevel { hurdle = 0, Bonus = 1 };
// Which end buttons a controls object offers: the reload buttons of a test build, or Next and
// Skip.
enum class State { Testing = 0, GamePlay = 1 };

// The run bonus levels' on-screen controls and end-of-run panel: the run button (held to run,
// dragged to slide), then Skip for the gems collected or a rewarded video that multiplies them
// (×2 on the run level, the flight's multiplier on the hurdle level). The payout happens once;
// while its video is pending Skip and the video are locked. Then the level ends: in the chest
// box with three keys, else back to the story.
class RunbBounusLevelinputController : public RunControls {
  public:
    static constexpr double ChestBoxDelay = 3.0;
    static constexpr int KeysForChestBox = 3;

    State SelectState = State::GamePlay;
    Bonuslevel SelectLevel = Bonuslevel::Bonus;
    engine::Handle<engine::SceneObject> TotalGemImage;
    engine::Handle<engine::SceneObject> ReloadButton;
    engine::Handle<engine::SceneObject> ReloadTopButton;
    // The video claim.
    engine::Handle<engine::ui::Button> NextButton;
    engine::Handle<engine::ui::Button> SkipButton;
    engine::Handle<engine::ui::Text> LevelText;
    engine::Handle<engine::ui::Text> ClaimAmountText;
    engine::Handle<engine::ui::Text> GemCountText;
    engine::Handle<engine::ui::Text> TotalGemText;

    // The controls of the level being played, if any.
    static RunbBounusLevelinputController* current();

    // The run button's press, release and drag (`pixels` to the right this frame).
    void up();
    void stop();
    void draging(float pixels);

    void SkipReward();
    void PlayVideoAdForRewardMultiply();
    void ClaimReward();
    void EndLevel();

    // What the video claim pays for the gems collected.
    int multipliedReward() const;
    bool paid() const { return paid_; }
    bool videoPending() const { return video_.pending(); }
    bool ended() const { return ended_; }

    void started() override;

  private:
    void lockPayout(bool locked);
    // Claims the one payout: false when it has been made.
    bool pay(int gems, const engine::Handle<engine::SceneObject>& from);
    engine::Sequence openChestBox();

    RewardedRequest video_;
    bool paid_ = false;
    bool ended_ = false;
};

}  // namespace starmane
