#include "content/economy/CalendarRewards.h"

#include "game/unicorn/UnicornSkins.h"

namespace starmane::content {

const std::vector<CalendarDay>& calendarDays() {
    const engine::Color gems(0.35f, 0.6f, 0.95f, 1.f);
    const engine::Color mane(0.96f, 0.45f, 0.72f, 1.f);
    const engine::Color tail(0.7f, 0.5f, 0.98f, 1.f);
    const engine::Color wings(0.75f, 0.9f, 1.f, 1.f);
    static const std::vector<CalendarDay> days{
        {{"Gems", 50, "gem"}, gems, {}},
        {{"CalendarMane", 0, "mane"}, mane, {}},
        {{"CalendarUnicorn", 0, "unicorn"}, engine::Color(0.98f, 0.96f, 1.f, 1.f), {}},
        {{"Gems", 100, "gem"}, gems, {}},
        {{"CalendarTail", 0, "tail"}, tail, {}},
        {{"CalendarWings", 0, "wings"}, wings, {}},
        {{"CalendarUnicornSet", 0, "unicorn"},
         unicornSkinLook(DailyReward::SetUnicorn).coat,
         {{"wings", wings}, {"mane", mane}, {"tail", tail}}},
    };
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
    for (const CalendarDay& day : calendarDays()) names.add(engine::TermName(day.reward.unit));
    return names;
}

}  // namespace starmane::content
