#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"
#include "game/ads/RewardTypes.h"
#include "game/menus/MenuScreen.h"

#include <optional>
#include <vector>

namespace engine::ui {
class ScrollView;
class Text;
}  // namespace engine::ui

namespace starmane {

// The row of the four episodes, in play order. A locked episode opens by finishing the one
// before it, by a number of rewarded videos, or (the second one) for gems.
class EpisodeSelection : public MenuScreen {
  public:
    static inline engine::SingletonSlot<EpisodeSelection> Instance;
    static constexpr int playOrder[4] = {0, 2, 1, 3};
    static constexpr int slotCount = 4;

    // Episode card buttons by slot; slot i holds episode playOrder[i].
    std::vector<engine::Handle<engine::ui::Button>> episodeButtons;
    // Lock overlays by episode; a shown lock covers its card.
    std::vector<engine::Handle<engine::SceneObject>> Locks;
    engine::Handle<engine::ui::Button> BackButton;
    engine::Handle<engine::ui::ScrollView> Scroller;
    engine::Handle<engine::ui::Button> NextButton;
    engine::Handle<engine::ui::Button> PreviousButton;
    engine::Handle<engine::ui::Button> UnlockallEps;
    engine::Handle<engine::SceneObject> EpTut;
    // By episode (episode 0 has none): the "watch a video" button on the lock and its counter
    // label ("1 / 3").
    std::vector<engine::Handle<engine::ui::Button>> WatchButtons;
    std::vector<engine::Handle<engine::ui::Text>> PriceTexts;
    // Rewarded videos that open episode 1, 2 and 3 (a number below 1 counts as 1).
    int VideoAdsforEpisode2 = 3;
    int VideoAdsforEpisode3 = 3;
    int VideoAdsforEpisode4 = 3;
    // What UnlockallEps charges to open episode 2, the second in play order.
    int UnlockEpisodePrice = 50;

    // The slot the row is moving to, and whether it is moving by itself.
    int ScrollValue = 0;
    bool Scroll = false;

    void GoToActivity(int a);
    void BackScreen();
    void NextButtonClicked();
    void PreviousButtonClicked();
    void PurchaseEpisode2() { requestEpisodeVideo(1); }
    void PurchaseEpisode3() { requestEpisodeVideo(2); }
    void PurchaseEpisode4() { requestEpisodeVideo(3); }
    void unlockallEpWithGems();
    // A paid video toward the episode `reward` opens.
    void ClaimVideoAdReward(RewardTypes reward);
    // Hides the locks of the open episodes (other screens that open episodes call it too).
    void CheckLocks();
    // The counters of the video offers.
    void UpdateGUI();

    // The slot the screen scrolls to when it opens: a newly reachable episode not yet
    // entered, else the stored episode; none for the first one.
    static std::optional<int> startupSlot();
    static bool episodeOpen(int episode);
    // Slot of an episode in the row; episodes outside 0…3 have none.
    static std::optional<int> slotOf(int episode);

    void created() override;
    void activated() override;
    void started() override;
    void frame() override;
    void destroyed() override;

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::Episode_Selection; }

  private:
    int videosRequired(int episode) const;

    // Scroll choice, tutorial and locks: run when the screen starts and after every unlock.
    void startUp();
    void scrollTo(int slot);
    void requestEpisodeVideo(int episode);
    void autoScroll(float seconds);
    bool playerHoldsThePointer() const;
};

}  // namespace starmane
