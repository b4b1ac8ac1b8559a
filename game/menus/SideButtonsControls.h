#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "engine/tween/Tweens.h"

#include <string_view>

namespace engine {
class SceneObject;
namespace ui {
class Button;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace starmane {

// The collapsible strip at the screen's edge with the daily-reward calendar, the tasks and a
// rewarded-video gem offer. It slides out ("Sidepopin") and back ("Sidepopup").
class SideButtonsControls : public engine::Component {
  public:
    static inline engine::SingletonSlot<SideButtonsControls> Instance;

    static constexpr std::string_view SlideOut = "Sidepopin";
    static constexpr std::string_view SlideBack = "Sidepopup";

    // The strip that slides, and where it rests out and back (anchored positions).
    engine::Handle<engine::ui::RectTransform> SideButtons;
    engine::Vec2 shownPosition{0.f};
    engine::Vec2 hiddenPosition{0.f};
    float slideSeconds = 0.25f;

    engine::Handle<engine::ui::Button> PopOutButton;
    engine::Handle<engine::ui::Button> PopInButton;
    engine::Handle<engine::ui::Button> DailyRewardButton;
    engine::Handle<engine::ui::Button> TasksButton;
    engine::Handle<engine::ui::Button> GemsButton;
    // Where the gems of the video offer start their flight.
    engine::Handle<engine::SceneObject> VideoAdButton;

    void PopOut();
    void PopIn();
    void openDailyReward();
    // The tasks screen, as a dialog over the menu.
    void openTasks();
    void RewardedWatchForDimonds();

    // The slide last asked for (empty before the first).
    std::string_view playing() const { return playing_; }

    void created() override;
    void destroyed() override;

  private:
    void play(std::string_view slide);

    std::string_view playing_;
    engine::tween::TweenRef slide_;
};

}  // namespace starmane
