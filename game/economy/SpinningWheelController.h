#pragma once

#include "engine/core/DateText.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/menus/MenuScreen.h"

#include <chrono>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
}
namespace engine::ui {
class Text;
}

namespace starmane {

struct WheelPrize;

// The spin wheel screen: a free spin every 20 minutes or from the banked free spins, else a
// spin for 50 gems. The prize is drawn and kept in the store as the spin starts, so leaving
// while the wheel turns loses nothing; the wheel then shows it where it stops.
class SpinningWheelController : public MenuScreen {
  public:
    static constexpr int SpinPrice = 50;
    static constexpr std::chrono::minutes SpinWait{20};

    // The next spin is free; kept across openings of the wheel within a launch.
    static inline bool freeAvailable = false;

    engine::Handle<engine::SceneObject> spinningWheel;
    // Its first child is the price tag, shown while the next spin costs gems.
    engine::Handle<engine::ui::Button> spinBtn;
    // The result panel.
    engine::Handle<engine::SceneObject> dialogueBox;
    // The result's pictures: gems, a free spin, energy.
    std::vector<engine::ui::Picture> rewardImages;
    engine::Handle<engine::ui::Image> rewardImage;
    engine::Handle<engine::ui::Text> rewardText;
    engine::Handle<engine::ui::Button> backBtn;
    engine::Handle<engine::ui::Button> watchAdbtn;
    // The spin wait: it began at oldTime and ends at nextTime; newTime is the last frame's now.
    engine::WallTime nextTime{};
    engine::WallTime oldTime{};
    engine::WallTime newTime{};
    std::string stringTime;
    std::string stringNextTime;
    // The prize of the last spin.
    std::string rewardType;
    int reward = 0;
    engine::Handle<engine::AudioSource> audioSource;
    // Clips: the spinning, a gems or free-spin prize, an energy prize.
    std::vector<std::string> audioClips;
    engine::Handle<engine::SceneObject> adLable;
    // The wheel's own labels of the energy prize [0] and the free spin [1].
    std::vector<engine::Handle<engine::ui::Text>> RewardText;
    engine::Handle<engine::ui::Text> RemaininSpins;
    engine::Handle<engine::SceneObject> RemainingSpins;
    std::string RewardName;
    // Opened from a level: going back only closes the wheel.
    bool InGamePlay = false;

    void Spin();
    void DistributeReward();
    void WatchVideoAdsClicked();
    void CloseDialogueBox();
    void BackBtn();
    // Makes the next spin free now.
    void ResetTimer();
    static void SetSpriner(int number);
    static int GetSpinners();
    // The wait cleared in the store: how a free spin paid after the wheel closed is kept.
    static void clearSpinWait(engine::WallTime now);
    // A spin is free at `now` by what the store holds: a banked spin, or the wait is over.
    static bool spinIsFree(engine::WallTime now);

    // The wheel is turning.
    bool spinning() const { return spinning_; }

    void created() override;
    void afterFrame() override;
    void destroyed() override;

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::Spin_Reward_Menu; }

  private:
    void dateCheck();
    void refreshSpinState();
    engine::Sequence firstSpinFree();
    void grant(const WheelPrize& prize);
    void turnWheel(int landing, float seconds);
    void playClip(std::size_t clip, float pitch);
    void lockControls(bool locked);
    void sendEvent(const char* entry, const char* value);

    bool spinning_ = false;
    std::size_t resultClip_ = 1;
    std::vector<engine::tween::TweenRef> tweens_;
};

}  // namespace starmane
