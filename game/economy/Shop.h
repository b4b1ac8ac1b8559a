#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace starmane {

// The shop dialog in its next-episode face: over the summary of an episode's last act it
// celebrates the episode just opened and offers to play it now or to go to the episodes.
class Shop : public engine::Component {
  public:
    static inline engine::SingletonSlot<Shop> Instance;
    // The button group that holds the next-episode choices.
    static constexpr std::size_t NextEpisodeGroup = 5;

    // Whether the summary of `finishedEpisode`'s last act shows this dialog: only while the
    // episode after it in play order exists and the act lock of episode 1 is still 0.
    static bool OffersNextEpisode(int finishedEpisode);

    engine::Handle<engine::SceneObject> Celebration;
    engine::Handle<engine::SceneObject> CloseButton;
    engine::Handle<engine::ui::Text> Heading;
    std::vector<engine::Handle<engine::SceneObject>> Buttons;
    engine::Handle<engine::ui::Button> PlayNowButton;
    engine::Handle<engine::ui::Button> EpisodesButton;
    // Closing starts the game instead of only closing the dialog.
    bool SwitchClose = false;
    // The heading to show.
    std::string temp;

    void ShowCelebration();
    void GoToNextEpisode();
    void StartGame();
    // Plays the first act of the episode after the stored one in play order.
    void LetsSwitch();
    void CloseShop();

    void created() override;
    void started() override;
    void destroyed() override;

  private:
    engine::Sequence celebrateSoon();
    engine::Sequence switchSoon();
    // Starts the one way out this dialog takes; false when one was already taken.
    bool startLeaving();

    bool leaving_ = false;
};

}  // namespace starmane
