/*
 * Builds the daily reward dialog: calendar tiles, a claim button, a video button and a line about
 * the next reward. buildDailyRewardMenu walks calendarDays() in order, and buildTile makes each
 * tile and gives its DailyRewardUI the handles and the colours of its states. The tiles' handles
 * are collected in the DailyRewardsInterface on the root. Nothing here decides which day is
 * claimed or claimable; the code only prepares what those components need to show it.
 */
#include "content/economy/CalendarRewards.h"
#include "content/menus/MenuScreenBuilders.h"
#include "content/menus/ScreenKit.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/economy/DailyRewardUI.h"
#include "game/economy/DailyRewardsInterface.h"

#include <string>

namespace starmane::content::menus {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;

namespace {

// Tile centres are 220 apart across, which leaves gaps of 20. The seventh tile is 420 wide: two
// tiles and the gap between them.
const Vec2 kTile(200.f, 150.f);
const engine::Color kClaimedTile(0.2f, 0.14f, 0.32f, 1.f);
// Brighter than the other tiles yet apart from every picture's colour (pink manes, blue gems).
const engine::Color kClaimableTile(0.5f, 0.34f, 0.86f, 1.f);

// Four days on the first row, two and the big seventh on the second.
Place tilePlace(int day) {
    const float row = day <= 4 ? 190.f : 355.f;
    if (day == 7) return {Vec2(0.5f, 0.f), Vec2(2.f * kTile.x + 20.f, kTile.y), Vec2(220.f, row)};
    // Day 6 gives column 1 and x = -330 + 220 = -110, right under day 2. Day 7 is centred at 220
    // and spans 10 to 430, exactly columns 2 and 3. There is room for days 1 to 7 only: day 8
    // would get column 3 and land on the seventh tile.
    const int column = (day - 1) % 4;
    return {Vec2(0.5f, 0.f), kTile, Vec2(-330.f + 220.f * static_cast<float>(column), row)};
}

std::string unitText(const engine::Engine& engine, const Reward& reward) {
    // The unit is both the term to look up and the default text. An amount of 50 with the unit
    // "Gems" reads "50 Gems"; an amount of zero or less leaves the unit alone, for a prize that is
    // not counted.
    const std::string unit = tr(engine, reward.unit, reward.unit);
    return reward.reward > 0 ? std::to_string(reward.reward) + " " + unit : unit;
}

// Takes the day counted from 1. The returned component lives on the tile's object, so the caller
// keeps a handle to it.
DailyRewardUI& buildTile(SceneObject& panel, int day, const CalendarDay& content) {
    const engine::Engine& engine = panel.engine();
    // The halo takes the tile's place and 20 more each way, so a rim of 10 shows. It is a sibling
    // created before the tile because a child would be drawn over the tile's face.
    const Place place = tilePlace(day);
    // The halo sits behind the tile and breathes while the day can be claimed.
    SceneObject& glow = widgets::image(panel, numbered("Glow", day),
                                       {place.anchor, place.size + Vec2(20.f), place.position},
                                       palette::gold, "rounded")
                            .object();
    glow.getComponent<ui::Image>()->raycastTarget = false;
    ui::Image& tile = widgets::image(panel, numbered("Day", day), place, palette::card, "rounded");
    // Neither tile nor halo takes pointer hits; claiming goes through the buttons below the
    // calendar.
    tile.raycastTarget = false;
    SceneObject& entry = tile.object();
    label(entry, "DayText", {Vec2(0.5f, 0.f), Vec2(place.size.x - 20.f, 34.f), Vec2(0.f, 22.f)},
          tr(engine, calendar_terms::Day, "DAY") + " " + std::to_string(day), 24.f);
    ui::Image& prize = picture(entry, "sprite", {Vec2(0.5f), Vec2(76.f), Vec2(0.f, 2.f)},
                               content.reward.sprite, content.color);
    // The set comes in pairs round the unicorn: one on its left, then its right …
    for (std::size_t i = 0; i < content.beside.size(); ++i) {
        // Index 0 goes to -78, index 1 to 78, index 2 to -156 and index 3 to 156. A second pair
        // needs the wide tile: 156 plus half a picture is 185, within its half width of 210.
        const float side = i % 2 == 0 ? -1.f : 1.f;
        const float step = static_cast<float>(i / 2 + 1);
        picture(entry, numbered("beside", static_cast<int>(i)),
                {Vec2(0.5f), Vec2(58.f), Vec2(side * 78.f * step, 4.f)}, content.beside[i].sprite,
                content.beside[i].color);
    }
    label(entry, "unit", {Vec2(0.5f, 1.f), Vec2(place.size.x - 16.f, 32.f), Vec2(0.f, -20.f)},
          unitText(engine, content.reward), 21.f);
    SceneObject& taken = picture(entry, "Claimed", {Vec2(1.f, 0.f), Vec2(44.f), Vec2(-22.f, 22.f)},
                                 "check", palette::accept)
                             .object();
    auto& ui = entry.addComponent<DailyRewardUI>();
    ui.background = handle(tile);
    ui.picture = handle(prize);
    ui.claimedMark = taken.handle();
    ui.claimableGlow = glow.handle();
    ui.claimedColor = kClaimedTile;
    ui.claimableColor = kClaimableTile;
    // The same colour the tile was created with, so a tile looks like a day still to come until
    // its component recolours it.
    ui.futureColor = palette::card;
    return ui;
}

}  // namespace

void buildDailyRewardMenu(SceneObject& root) {
    const engine::Engine& engine = root.engine();
    // A screen's layer, under the header, so the gems a claim pays fly over it to the counter.
    screenCanvas(root, order::screen);
    SceneObject& panel =
        dialogPanel(root, tr(engine, calendar_terms::Title, "Daily Rewards"), {1000.f, 580.f});
    auto& screen = root.addComponent<DailyRewardsInterface>();
    const std::vector<CalendarDay>& days = calendarDays();
    for (std::size_t i = 0; i < days.size(); ++i) {
        // Handles are pushed in calendar order, so index 0 holds day 1.
        screen.dailyRewardsUI.push_back(handle(buildTile(panel, static_cast<int>(i) + 1, days[i])));
    }
    // Claim and the video button share this place. The video button is created later and covers
    // Claim while both are active.
    const Place action{Vec2(0.5f, 1.f), Vec2(300.f, 80.f), Vec2(0.f, -60.f)};
    screen.ClaimButton = handle(menus::button(
        panel, "ClaimButton", action, tr(engine, calendar_terms::Claim, "Claim"), palette::accept));
    ui::Button& video =
        menus::button(panel, "WatchVideoButton", action,
                      tr(engine, calendar_terms::NextDay, "Next day"), palette::primary);
    videoBadge(video.object(), "AdLabel", {Vec2(1.f, 0.f), Vec2(56.f, 34.f), Vec2(-20.f, 8.f)});
    screen.VideoAdButton = handle(video);
    screen.NextRewardText =
        handle(label(panel, "NextRewardText",
                     {Vec2(0.5f, 1.f), Vec2(700.f, 40.f), Vec2(0.f, -128.f)}, "", 26.f));
    screen.nextRewardLabel = tr(engine, calendar_terms::NextRewardIn, "Next reward in");
    screen.CloseButton = handle(closeButton(panel));
}

}  // namespace starmane::content::menus
