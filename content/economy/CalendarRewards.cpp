/*
 * Keeps one table of calendar days, from which the reward list and the terms for the content check
 * are both derived, so a change to a day reaches them all.
 */
#include "content/economy/CalendarRewards.h"

#include "content/ui/Icons.h"
#include "game/unicorn/UnicornSkins.h"

#include <string>
#include <utility>

namespace starmane::content {

namespace {

// A day paying `amount` of what its term names, shown by the thing's icon.
CalendarDay day(std::string term, int amount, Icon thing) {
    const engine::ui::Picture& picture = icon(thing);
    return {{std::move(term), amount, picture.sprite}, picture.color, {}};
}

}  // namespace

const std::vector<CalendarDay>& calendarDays() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good.
    static const std::vector<CalendarDay> days = [] {
        CalendarDay set = day("CalendarUnicornSet", 0, Icon::Unicorn);
        // The last day keeps the unicorn icon's sprite but is tinted with the coat of the skin it
        // pays.
        set.color = unicornSkinLook(DailyReward::SetUnicorn).coat;
        set.beside = {icon(Icon::Wings), icon(Icon::Mane), icon(Icon::Tail)};
        return std::vector<CalendarDay>{
            day("Gems", 50, Icon::Gem),
            day("CalendarMane", 0, Icon::Mane),
            day("CalendarUnicorn", 0, Icon::Unicorn),
            day("Gems", 100, Icon::Gem),
            day("CalendarTail", 0, Icon::Tail),
            day("CalendarWings", 0, Icon::Wings),
            set,
        };
    }();
    return days;
}

std::vector<Reward> calendarRewards() {
    std::vector<Reward> rewards;
    for (const CalendarDay& day : calendarDays()) rewards.push_back(day.reward);
    return rewards;
}

engine::ContentNames calendarNames() {
    engine::ContentNames names{"the daily-reward calendar", {}};
    names.add(calendar_terms::Title, calendar_terms::Day, calendar_terms::Claim,
              calendar_terms::NextDay, calendar_terms::NextRewardIn);
    // Units are added day by day, so "Gems" goes in twice, for days 1 and 4.
    for (const CalendarDay& day : calendarDays()) names.add(engine::TermName(day.reward.unit));
    return names;
}

}  // namespace starmane::content
