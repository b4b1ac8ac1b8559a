#include "content/menus/MenuScreenBuilders.h"

#include "content/menus/ScreenKit.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/menus/ActivitySelection.h"
#include "game/menus/EpisodeSelection.h"
#include "game/state/GameConstants.h"

#include <string>

namespace starmane::content::menus {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;

void buildEpisodeSelection(SceneObject& root) {
    screenCanvas(root, order::screen);
    SceneObject& panel = dialogPanel(root, "Choose an Episode", {1180.f, 580.f});
    auto& screen = root.addComponent<EpisodeSelection>();
    ui::ScrollView& scroller = widgets::scrollView(
        panel, "Scroller", {Vec2(0.5f), Vec2(1080.f, 380.f), Vec2(0.f, 10.f)}, false);
    SceneObject& row = scroller.content->object();
    const engine::Engine& engine = root.engine();
    screen.Locks.resize(4);
    for (int slot = 0; slot < 4; ++slot) {
        const int episode = EpisodeSelection::playOrder[slot];
        SceneObject& slotRect =
            widgets::rect(row, numbered("Slot", slot), {Vec2(0.f), Vec2(340.f, 360.f), Vec2(0.f)});
        ui::Button& card = button(slotRect, numbered("EpData", slot),
                                  {Vec2(0.5f), Vec2(340.f, 360.f), Vec2(0.f)}, "", palette::card);
        picture(card.object(), "EpImage", {Vec2(0.5f, 0.4f), Vec2(280.f, 200.f), Vec2(0.f)},
                episodePicture(engine, episode), episodeColor(episode));
        label(card.object(), "EpName", {Vec2(0.5f, 0.85f), Vec2(320.f, 50.f), Vec2(0.f)},
              episodeTitle(engine, episode), 30.f);
        screen.episodeButtons.push_back(handle(card));
        // The lock lies over the card (not inside it), so a locked episode cannot be chosen.
        ui::Image& lock =
            widgets::image(slotRect, numbered("Locks", episode),
                           {Vec2(0.5f), Vec2(340.f, 360.f), Vec2(0.f)}, palette::shade, "rounded");
        picture(lock.object(), "LockIcon", {Vec2(0.5f, 0.4f), Vec2(90.f), Vec2(0.f)}, "lock",
                palette::gold);
        label(lock.object(), "EpNameLOCKED", {Vec2(0.5f, 0.85f), Vec2(320.f, 50.f), Vec2(0.f)},
              episodeTitle(engine, episode), 30.f);
        screen.Locks[static_cast<std::size_t>(episode)] = lock.object().handle();
        if (episode > 0) {
            label(lock.object(), numbered("EPPriceText", episode + 1),
                  {Vec2(0.5f, 0.65f), Vec2(200.f, 40.f), Vec2(0.f)}, "0 / 3", 26.f);
            videoBadge(lock.object(), numbered("VideoIcons", episode),
                       {Vec2(1.f, 0.f), Vec2(56.f, 34.f), Vec2(-30.f, 24.f)});
        }
    }
    button(panel, "PreviousButton", {Vec2(0.f, 0.5f), Vec2(64.f), Vec2(40.f, 10.f)}, "<");
    button(panel, "NextButton", {Vec2(1.f, 0.5f), Vec2(64.f), Vec2(-40.f, 10.f)}, ">");
    button(panel, "UnlockallEps", {Vec2(1.f, 1.f), Vec2(300.f, 70.f), Vec2(-190.f, -60.f)},
           "Unlock: 50 gems", palette::gold);
    screen.BackButton =
        handle(button(panel, "BackButton", {Vec2(0.f, 1.f), Vec2(200.f, 70.f), Vec2(130.f, -60.f)},
                      tr(root.engine(), "Back", "Back"), palette::primary));
    tutorialHand(panel, "EpTut", {Vec2(0.5f), Vec2(80.f), Vec2(-300.f, 120.f)});
}

void buildActivitySelection(SceneObject& root) {
    screenCanvas(root, order::screen);
    const engine::Engine& engine = root.engine();
    const int episode = GameConstants::read(keys::Episode);
    SceneObject& panel = dialogPanel(root, episodeTitle(engine, episode), {1180.f, 580.f});
    auto& screen = root.addComponent<ActivitySelection>();
    ui::ScrollView& bar = widgets::scrollView(
        panel, "bar", {Vec2(0.5f), Vec2(1080.f, 360.f), Vec2(0.f, 10.f)}, false);
    SceneObject& row = bar.content->object();
    for (int act = 0; act < GameConstants::MaxActs; ++act) {
        SceneObject& slotRect =
            widgets::rect(row, numbered("Act", act), {Vec2(0.f), Vec2(240.f, 330.f), Vec2(0.f)});
        ui::Button& level = button(slotRect, numbered("levels", act),
                                   {Vec2(0.5f), Vec2(240.f, 330.f), Vec2(0.f)}, "", palette::card);
        picture(level.object(), "levelPics", {Vec2(0.5f, 0.4f), Vec2(200.f, 180.f), Vec2(0.f)},
                actPicture(engine, episode, act), episodeColor(episode));
        label(level.object(), "unlocks", {Vec2(0.5f, 0.85f), Vec2(220.f, 40.f), Vec2(0.f)},
              tr(root.engine(), "Act", "Act") + " " + std::to_string(act + 1), 28.f);
        ui::Image& lock =
            widgets::image(slotRect, "locks", {Vec2(0.5f), Vec2(240.f, 330.f), Vec2(0.f)},
                           palette::shade, "rounded");
        picture(lock.object(), "LockIcon", {Vec2(0.5f, 0.4f), Vec2(80.f), Vec2(0.f)}, "lock",
                palette::gold);
        videoBadge(lock.object(), "WatchUnclocks", {Vec2(0.5f, 0.8f), Vec2(80.f, 40.f), Vec2(0.f)})
            .setActive(false);
        tutorialHand(level.object(), "Hand", {Vec2(0.5f, 0.2f), Vec2(70.f), Vec2(0.f)});
        screen.levels.push_back(handle(level));
        screen.locks.push_back(lock.object().handle());
    }
    auto& stopper = widgets::fill(panel, "Stopper").addComponent<ui::InputBlocker>();
    stopper.object().setActive(false);
    button(panel, "UnlockAllLevels", {Vec2(1.f, 1.f), Vec2(320.f, 70.f), Vec2(-200.f, -60.f)},
           "Unlock all: gems", palette::gold);
    button(panel, "CrossPromoAButton", {Vec2(0.5f, 1.f), Vec2(120.f, 70.f), Vec2(-80.f, -60.f)},
           "More", palette::card)
        .object()
        .setActive(false);
    button(panel, "CrossPromoBButton", {Vec2(0.5f, 1.f), Vec2(120.f, 70.f), Vec2(80.f, -60.f)},
           "More", palette::card)
        .object()
        .setActive(false);
    screen.BackButton =
        handle(button(panel, "BackButton", {Vec2(0.f, 1.f), Vec2(200.f, 70.f), Vec2(130.f, -60.f)},
                      tr(root.engine(), "Back", "Back"), palette::primary));
}

}  // namespace starmane::content::menus
