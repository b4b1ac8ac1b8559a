#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardTypes.h"
#include "game/analytics/UnicornMenus.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace starmane {

// The summary after a won act: it pays the act's gems (doubled for a rewarded video), then
// fills the egg of a unicorn the player does not own yet by a quarter per act (another
// quarter per video), lets a full egg be claimed with a video, and leads on to the next act,
// the next episode, the stable boost, the bonus-level offer or the eating menu.
class LevelComplete : public engine::Component {
  public:
    static inline engine::SingletonSlot<LevelComplete> instance;
    // A video for the egg was asked from this screen: collect pays no gems while it is set.
    static inline bool FromLC = false;

    // Egg picture and hatched picture per unicorn (skin) index; their count is the number of
    // unicorns the egg can offer.
    std::vector<std::string> EggSprites;
    std::vector<std::string> UnicornSprites;
    std::string ShineSprite = "star";
    // The unicorn offered in the egg; the one a claim grants.
    int UnicornIndex = 0;

    engine::Handle<engine::ui::Image> UnicornsPics;  // the egg; its fill shows the progress
    engine::Handle<engine::ui::Image> UnicornsBg;
    engine::Handle<engine::SceneObject> SidePic;
    engine::Handle<engine::SceneObject> Dialogue;
    engine::Handle<engine::SceneObject> ComingSoonWidgit;
    engine::Handle<engine::SceneObject> DoubleGemsWigit;
    engine::Handle<engine::SceneObject> UnicornSurpriseWigit;
    engine::Handle<engine::SceneObject> VFXBG;
    engine::Handle<engine::SceneObject> VFXBG_AFTER_REWARD;
    engine::Handle<engine::ui::Button> GemsSkipButton;  // collect
    engine::Handle<engine::ui::Button> DoubleCoinsButton;
    engine::Handle<engine::ui::Button> ClaimWithAd;
    engine::Handle<engine::ui::Button> IncreaseWithAd;
    engine::Handle<engine::ui::Button> SkipRewardButton;
    engine::Handle<engine::ui::Button> NextPlayButton;
    engine::Handle<engine::ui::Button> NextLevelBUtton;
    engine::Handle<engine::ui::Button> EndButton;
    engine::Handle<engine::ui::Button> GoToChracter;
    engine::Handle<engine::ui::Button> ReplayButton;
    engine::Handle<engine::ui::Button> EpisodesButton;
    // Where the flying gems start, for the collect and for the video's double.
    engine::Handle<engine::SceneObject> GemSpawnPosition;
    engine::Handle<engine::SceneObject> GemSpawnPosition_OnReward;
    engine::Handle<engine::ui::Text> FillPercent;
    engine::Handle<engine::ui::Text> GemsText;
    engine::Handle<engine::ui::Text> RewardText;
    // The multiplier the double offer's video pays, "×2" to "×6", on its button.
    engine::Handle<engine::ui::Text> MultiplierText;
    // The ways on at the bottom (home, replay, next) stand centred together, this far apart.
    float WaysOnSpacing = 30.f;

    int maxlevel = 15;
    int RewardAmount = 100;
    int RewardMultiplayer = 2;
    bool skiplock = false;
    bool ShowEatingMenu = false;
    bool ShowRateus = false;
    bool DontShowNative = false;

    // Reward panel.
    void SkipButton();
    void WatchAdFor_Gems();
    void DoubleSkip();
    // Egg panel.
    void CheckWhatToDoWithUnicorn();
    void WatchAdFor_FillReward();
    void giveWatchAdReward_FillReward();
    void ClaimUnicornWithAdCall();
    void AfterHavingReward();
    void OnClickUnicorn1();
    void SkipReward_ButtonClicked();
    // Ways on.
    void ProceedNextLevel();
    void TryActivityAgain();
    void backtomainmenu();
    void backtoepisodeselection();

    // The egg's fill as last drawn, 0..1 (past 1 when the last step overshoots).
    float eggFill() const { return fill_; }
    // The screen has stopped the player: every unicorn owned and no energy left.
    bool stopsPlayer() const { return stopsPlayer_; }

    void created() override;
    void started() override;
    void afterFrame() override;
    void deactivated() override;
    void destroyed() override;

  private:
    enum class Rotation { Turn, Keep };
    engine::Sequence afterReward(Rotation rotation);
    void takeLevelTurn();
    void flyGems(const engine::Handle<engine::SceneObject>& from);
    void showEggOrEpisodeEnd();
    // The unicorn to offer, or -1; sets `fills` when its egg may still grow.
    int ShowUnicornToUnlock(bool& fills);
    void ShowUnicornToUnlockWithAd();
    engine::Sequence fillEgg(float target);
    void eggFilled();
    void moveOn();
    bool openScreen(engine::SceneObject* screen);
    // Asks for a rewarded video paid into this screen; false when the no-video notice opened.
    bool requestVideo(RewardTypes type, UnicornMenus screen, std::function<void()> reward);
    // Starts the one way on this screen takes; false when one was already taken.
    bool startLeaving();
    std::string eggShownKey() const;
    void wire(const engine::Handle<engine::ui::Button>& button, void (LevelComplete::*action)());

    int act_ = 0;      // the stored act when the summary opened (the one after the act won)
    int episode_ = 0;  // the stored episode then
    float fill_ = 0.f;
    bool collected_ = false;
    bool fillVideoWatched_ = false;
    bool movingOn_ = false;
    bool leaving_ = false;
    bool stopsPlayer_ = false;
    int shownMultiplier_ = 0;
};

// The double offer's words for a multiplier: "×2".
std::string multiplierLabel(int multiplier);

}  // namespace starmane
