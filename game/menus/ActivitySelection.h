#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"
#include "game/menus/ActivityButton.h"
#include "game/menus/MenuScreen.h"

#include <string>
#include <vector>

namespace engine::ui {
class ScrollView;
class Text;
}  // namespace engine::ui

namespace starmane {

// The ten acts of the chosen episode. The act after the highest open one opens by finishing
// the one before, by one rewarded video, or with every other act for gems. When it opens, the
// row glides by itself to the newest act.
class ActivitySelection : public MenuScreen {
  public:
    static inline engine::SingletonSlot<ActivitySelection> instance;

    // Per act, in order.
    std::vector<engine::Handle<engine::ui::Button>> levels;
    // Lock overlay per act; acts after the episode's highest unlocked one stay covered.
    std::vector<engine::Handle<engine::SceneObject>> locks;
    // The "watch a video" button on a lock; only the next act's is ever shown.
    std::vector<engine::Handle<engine::ui::Button>> WatchUnclocks;
    // The act's name, shown once it is open.
    std::vector<engine::Handle<engine::ui::Text>> unlocks;
    std::vector<engine::Handle<engine::SceneObject>> Hand;
    std::vector<engine::Handle<ActivityButton>> animators;

    engine::Handle<engine::ui::Button> BackButton;
    engine::Handle<engine::ui::ScrollView> bar;
    // Keeps taps off the row while it scrolls by itself.
    engine::Handle<engine::SceneObject> Stopper;
    engine::Handle<engine::ui::Button> UnlockAllLevels;
    // Opens every act for nothing: a test control, shown only while testing is allowed.
    engine::Handle<engine::ui::Button> UnlockAllFree;
    engine::Handle<engine::ui::Button> CrossPromoAButton;
    engine::Handle<engine::ui::Button> CrossPromoBButton;
    // The store ids of the promoted apps; a button without one stays hidden.
    std::string CrossPromoAAppId;
    std::string CrossPromoBAppId;

    // What UnlockAllLevels charges; the player must hold as much.
    int UnlockAllPrice = 150;
    // Normalized row widths per second of the automatic scroll.
    float autoScrollSpeed = 0.5f;
    // Where the automatic scroll stops (the newest act's place in the row).
    float max = 0.f;
    // The automatic scroll is over (or never ran); the player scrolls.
    bool stop = false;

    void StartLevel(int a);
    void BackScreen();
    void callunlock();
    void unlocknext();
    void unlockall();
    void UnLockAllLevels();
    void OnCrossPromoAButtonClicked();
    void OnCrossPromoBButtonClicked();

    // The episode on show and its highest unlocked act, as stored; the act is kept within
    // 0…(number of acts), the last meaning the episode is finished.
    static int episode();
    int unlockedAct() const;
    int actCount() const { return static_cast<int>(levels.size()); }

    void created() override;
    void activated() override;
    void started() override;
    void frame() override;
    void destroyed() override;

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::Level_Selection; }

  private:
    // Locks, names, the next act's video badge, the newest act's shine and where the
    // automatic scroll stops: on activation and after every unlock.
    void refresh();
    // Tutorial hand or unlock-all pulse, and whether the row scrolls by itself.
    void startUp();
    void openCrossPromo(engine::Handle<engine::ui::Button>& button, const std::string& appId);
    ActivityButton* animator(int act) const;
};

}  // namespace starmane
