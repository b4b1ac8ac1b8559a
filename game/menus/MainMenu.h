#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Singleton.h"
#include "game/ads/AdConstants.h"
#include "game/ads/RewardTypes.h"
#include "game/menus/MenuScreen.h"

#include <functional>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace starmane {

// The hub of the menu scene: play, the current episode's acts, the stable and its boost, the
// shop, settings, spin wheel, free stuff, the daily gift and more games. The rewarded-ad
// router finds it as "MainMenu(Clone)".
class MainMenu : public MenuScreen {
  public:
    static inline engine::SingletonSlot<MainMenu> Instance;

    engine::Handle<engine::ui::Button> PlayButton;
    // The "Horse Stable" button: a stable visit is the boost, so it is the boost's button too.
    engine::Handle<engine::ui::Button> StableButton;
    engine::Handle<engine::ui::Button> ActsButton;
    engine::Handle<engine::ui::Button> SettingsButton;
    engine::Handle<engine::ui::Button> ShopButton;
    engine::Handle<engine::ui::Button> SpinWheelButton;
    engine::Handle<engine::ui::Button> FreeStuffButton;
    engine::Handle<engine::ui::Button> DailyGiftButton;
    engine::Handle<engine::ui::Button> MoreGamesButton;

    engine::Handle<engine::SceneObject> AdLabel;
    engine::Handle<engine::SceneObject> AdLabel1;
    engine::Handle<engine::SceneObject> Hand;
    engine::Handle<engine::SceneObject> Tutorial;
    engine::Handle<engine::ui::Image> BoostImage;
    engine::Handle<engine::ui::Text> RemainingBoostText;
    // Watch-a-video badges; the boost's is a button of its own.
    engine::Handle<engine::ui::Button> WatchAdForBoost;
    engine::Handle<engine::ui::Button> WatchAdForGifts;
    // A test control (never in release builds, shown only with the router's IsTesting):
    // opens every act of every episode.
    engine::Handle<engine::ui::Button> UnlockAllLevels;

    // A video watched for a daily gift: the gift giver on the "Daily Reward" button hands the
    // gift out.
    engine::Event<> GiftVideoWatched;
    // A video watched for a boost, raised before the menu leaves for the stable: the boost
    // timer on "Horse Stable" starts its next wait.
    engine::Event<> BoostVideoWatched;

    void Play();
    void CallEpisodeSelection();
    void HorseStableClicked();
    void openshop();
    void SettingButtonClickListener();
    void SpinningWheelClicked();
    void FreeStuffListener();
    void moreGamesButtonClicked();
    void WatchAdFor_Gift();
    void WatchAdFor_Boost();
    void checkGifts();
    void CheckBoost();
    void UnlockAllLevelsClicked();

    // The first main-menu visit ever: two boosts and one free gift claim, once.
    static void grantFirstVisit();
    // The back key quits the game from the menu, but not over the settings or the shop.
    static bool backKeyQuits(const engine::Scene& scene);

    void created() override;
    void started() override;
    void activated() override;
    void deactivated() override;
    void frame() override;
    void destroyed() override;

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::Main_Menu; }

  private:
    // Opens the screen `pick` chooses and removes the menu; a screen this build has no
    // template for leaves the menu as it is.
    template <class Pick>
    void replaceWithIfAny(Pick pick) {
        MenuManagerScript* menus = MenuManagerScript::instance.get();
        if (!menus || !pick(*menus)) return;
        replaceWith(pick);
    }
    static void showEnergySettingsButton(bool shown);
    void reportOpening();
    static bool openCalendarIfWaiting();
    static void askAdFor(AdConstants::States state);
    void requestVideo(RewardTypes type, std::function<void()> reward,
                      std::function<void()> grantInStore);
    engine::Sequence stopGameplayMusicSoon();

    bool leaving_ = false;
};

}  // namespace starmane
