/*
 * Turns two stored dates into a once-a-day button state and its countdown text. dateCheck() loads
 * the dates, dayPassed() then samples the clock into newDate, and showCountdown() subtracts that
 * sample from nextDate, so they have to run in this order.
 */
#include "game/economy/DayTimer.h"

#include "engine/core/Engine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/state/StoredDates.h"

#include <fmt/format.h>

namespace starmane {
namespace {

constexpr std::chrono::hours kOneDay{24};
constexpr float kAsleepAlpha = 0.5f;

}  // namespace

std::string countdownText(std::chrono::seconds left) {
    using namespace std::chrono;
    // A negative time becomes zero; 3723 seconds gives 1 h, 2 min and 3 s, shown as "1:2:3".
    const seconds shown = std::max(left, seconds{0});
    const auto h = duration_cast<hours>(shown);
    const auto m = duration_cast<minutes>(shown - h);
    const auto s = shown - h - m;
    return fmt::format("{}:{}:{}", h.count(), m.count(), s.count());
}

void DayTimer::dateCheck() {
    oldDate = readStoredDate(playKey_);
    nextDate = readStoredDate(nextKey_.name).value_or(oldDate + std::chrono::hours{hours});
    stringDate = engine::formatInvariantDate(oldDate);
    stringNextDate = engine::formatInvariantDate(nextDate);
}

bool DayTimer::dayPassed() {
    newDate = engine().wallClock().now();
    // Readiness depends on oldDate and the fixed day alone, so `hours` and a stored end date
    // change only the countdown.
    spinButtonAvailable = newDate - oldDate >= kOneDay;
    return spinButtonAvailable;
}

// Rounded up: the last second before the reward wakes shows "0:0:1", never "0:0:0".
void DayTimer::showCountdown() {
    showText(countdownText(std::chrono::ceil<std::chrono::seconds>(nextDate - newDate)));
}

void DayTimer::showText(const std::string& text) {
    if (auto* label = remainingTime.get()) label->text = text;
}

void DayTimer::startWait() {
    writeStoredDate(playKey_.name, engine().wallClock().now());
    // Reloads the members, which would otherwise keep the previous wait's dates.
    dateCheck();
}

void DayTimer::wake(engine::ui::Button* button, bool awake) {
    if (!button) return;
    button->interactable = awake;
    if (auto* look = button->object().getComponent<engine::ui::Graphic>()) {
        look->color.a = awake ? 1.f : kAsleepAlpha;
    }
}

}  // namespace starmane
