#pragma once

#include "engine/core/ContentNames.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "game/economy/DailyReward.h"

#include <string>
#include <string_view>
#include <vector>

namespace starmane::content {

// One day of the daily-reward calendar as shipped: what it pays, how its picture is tinted,
// and the pictures shown beside it (the seventh day's set).
struct CalendarDay {
    Reward reward;
    engine::Color color;
    std::vector<engine::ui::Picture> beside;
};

// The seven days: gems on days 1 and 4, a mane, a unicorn, a tail, wings, and on day 7
// unicorn 7 with its set.
const std::vector<CalendarDay>& calendarDays();
std::vector<Reward> calendarRewards();

// Every localization term the calendar screen shows, the days' labels included, for the
// content check.
engine::ContentNames calendarNames();

// The screen's own terms.
namespace calendar_terms {
inline constexpr engine::TermName Title{"MainMenuDailyRewards"};
inline constexpr engine::TermName Day{"CalendarDay"};
inline constexpr engine::TermName Claim{"Claim"};
inline constexpr engine::TermName NextDay{"CalendarNextDay"};
inline constexpr engine::TermName NextRewardIn{"CalendarNextIn"};
}  // namespace calendar_terms

}  // namespace starmane::content
