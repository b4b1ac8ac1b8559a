#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateText.h"
#include "engine/core/Handle.h"
#include "game/state/StoreKeys.h"

#include <chrono>
#include <string>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace starmane {

// "5:3:9": the hours, minutes and seconds left, plain numbers without leading zeros; nothing
// left (or a moment already past) reads "0:0:0".
std::string countdownText(std::chrono::seconds left);

// A reward that wakes up once a day, on a button: the moment it was last taken is stored, and
// it is ready again once a whole day has passed since; until then the button sleeps and shows
// the time to the end of its countdown. A clock set back keeps it asleep: less than a day has
// passed. The daily gift and the boost share this.
class DayTimer : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> dailySpinButton;
    // Ready, as of the last frame.
    bool spinButtonAvailable = false;
    // The stored start and end of the countdown, as read by the last date check.
    std::string stringDate;
    std::string stringNextDate;
    engine::WallTime nextDate{};
    engine::WallTime oldDate{};
    engine::WallTime newDate{};
    engine::Handle<engine::ui::Text> remainingTime;
    // The length of the countdown shown; 24 agrees with the one-day wait.
    int hours = 24;

    // Starts the next wait: now is the moment the reward was taken.
    void startWait();

  protected:
    // `playKey` holds the start of the wait, `nextKey` (when stored) the end of the countdown.
    DayTimer(TextKey playKey, TextKey nextKey) : playKey_(playKey), nextKey_(nextKey) {}

    void dateCheck();
    // Reads the wall clock into newDate; true once a whole day has passed since oldDate.
    bool dayPassed();
    // The time to nextDate in remainingTime.
    void showCountdown();
    void showText(const std::string& text);
    // Awake: the button takes taps and is drawn fully opaque; asleep, half.
    static void wake(engine::ui::Button* button, bool awake);

  private:
    TextKey playKey_;
    TextKey nextKey_;
};

}  // namespace starmane
