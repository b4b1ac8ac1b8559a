#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/bonus/RewardedRequest.h"
#include "game/menus/MenuScreen.h"
#include "game/menus/MiniActivities.h"

#include <cstddef>
#include <string>
#include <vector>

namespace starmane {

// The bonus-level offer between story acts. Every opening moves the rotation on by one step and
// offers that step's side activity: the very first offer is free, later ones cost a rewarded
// video. Play (or the video's reward) starts the activity in "GamePlay"; Close goes on with the
// story. The screen hands over once.
//
// The rotation is `Offers`, in order: a new side activity joins it with one more entry (its
// heading and poster) in the offer's content, and becomes playable with its row in the
// side-activity catalogue. An offered activity without a row yet is passed by as Close.
class BonusLevelMenuListener : public MenuScreen {
  public:
    static inline engine::SingletonSlot<BonusLevelMenuListener> Instance;

    // One step of the rotation: the activity, its heading (empty: the menu's own) and poster.
    struct Offer {
        MiniActivities activity = MiniActivities::OFF;
        std::string heading;
        engine::Handle<engine::SceneObject> poster;
    };

    // Where a stored "SideActivityTurn" leads: the step offered and the value stored back.
    struct Turn {
        std::size_t offer = 0;
        int stored = 1;
    };
    // After the turn's +1, value v offers step v (counted from 1) and the last step stores 0;
    // any other value offers the first step and stores 1.
    static Turn turnAfter(int stored, std::size_t offers);

    engine::Handle<engine::ui::Text> HeadingText;
    engine::Handle<engine::ui::Button> PlayButton;
    engine::Handle<engine::ui::Button> VideoPlayButton;
    engine::Handle<engine::ui::Button> CloseButton;
    engine::Handle<engine::SceneObject> CutsceneRendererImage;
    engine::Handle<engine::SceneObject> SideActivityPosterImage;
    engine::Handle<engine::SceneObject> Run_BonusLevel_Render;
    engine::Handle<engine::SceneObject> Watering_Bath_Render;
    engine::Handle<engine::SceneObject> Hurdles_BonusLevel_Render;
    engine::Handle<engine::SceneObject> Gems_BonusLevel_Render;
    std::vector<Offer> Offers;

    MiniActivities offered() const { return offered_; }
    // This offer plays without a video (the first one ever).
    bool isFree() const { return free_; }
    bool handedOver() const { return handedOver_; }
    bool videoPending() const { return video_.pending(); }

    void StartGamePlay();
    void PlayVideoForBonusLevel();
    void ReceiveVideoAdReward();
    void CloseMenu();

    void created() override;
    void started() override;
    void destroyed() override;

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::SideActivity_Start_Menu; }

  private:
    void takeTurn();
    bool playable() const;
    void lockButtons(bool locked);
    // Claims the screen's one hand-over, locking its buttons for good.
    bool handOver();
    void reportFirstOffer();

    MiniActivities offered_ = MiniActivities::OFF;
    engine::Handle<engine::SceneObject> poster_;
    bool free_ = false;
    bool handedOver_ = false;
    RewardedRequest video_;
};

}  // namespace starmane
