#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/economy/DayTimer.h"

#include <string>

namespace starmane {

// The boost on the main menu's "Horse Stable" button: a stable visit is free once a day, or
// while more than one boost is in hand; in between the button counts down, and a video buys a
// boost at once. The count of boosts is "Number_of_Boosts"; the stable spends one on leaving.
class BoostTimer : public DayTimer {
  public:
    // Shown while the player is out of energy: the stable refills it.
    engine::Handle<engine::SceneObject> Tutorial;
    // The video offer for a boost, and the bubble with the boosts left in its place.
    engine::Handle<engine::SceneObject> WatchadButton;
    engine::Handle<engine::SceneObject> RemaingBoosts;
    engine::Handle<engine::ui::Text> RewardRemaining;
    engine::Handle<engine::ui::Image> IconBOOST_TIMER;
    // The icon while counting down and once the boost is ready.
    engine::ui::Picture Timer;
    engine::ui::Picture Boost;
    std::string readyText = "BOOST";

    BoostTimer() : DayTimer(keys::StablePlayDate, keys::StableNextDate) {}

    // A boost was taken: the next wait starts now, and a reminder is left for its end.
    void playdailySpinButton();

    void created() override;
    void afterFrame() override;

  private:
    void showReady();
    void showCountingDown();
    void showBadge(bool video);
    void setRemaining(const char* text);
};

}  // namespace starmane
