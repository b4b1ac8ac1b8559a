#include "content/menus/MenuScreenBuilders.h"

#include "content/menus/ScreenKit.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/menus/CharacterSelection.h"

#include <array>
#include <string>

namespace starmane::content::menus {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;

void buildCharacterSelection(SceneObject& root) {
    screenCanvas(root, order::screen);
    SceneObject& panel = dialogPanel(root, "Choose your Unicorn", {1180.f, 580.f});
    auto& screen = root.addComponent<CharacterSelection>();
    ui::ScrollView& bar = widgets::scrollView(
        panel, "bar", {Vec2(0.f, 0.5f), Vec2(520.f, 400.f), Vec2(300.f, 0.f)}, true);
    SceneObject& list = bar.content->object();
    for (int unicorn = 0; unicorn < kUnicornCount; ++unicorn) {
        ui::Button& entry =
            button(list, numbered("Unicorn", unicorn), {Vec2(0.f), Vec2(480.f, 110.f), Vec2(0.f)},
                   "Unicorn " + std::to_string(unicorn + 1), palette::card);
        picture(entry.object(), "SelectedButtons", {Vec2(0.f, 0.5f), Vec2(50.f), Vec2(40.f, 0.f)},
                "check", palette::accept)
            .object()
            .setActive(false);
        picture(entry.object(), "Unlocked", {Vec2(1.f, 0.5f), Vec2(44.f), Vec2(-40.f, 0.f)}, "star",
                palette::gold)
            .object()
            .setActive(unicorn == 0);
        ui::Image& gems =
            picture(entry.object(), "Gems", {Vec2(1.f, 0.5f), Vec2(110.f, 50.f), Vec2(-80.f, 0.f)},
                    "rounded", palette::shade);
        gems.object().setActive(unicorn != 0);
        label(gems.object(), "pricesText", {Vec2(0.5f), Vec2(110.f, 50.f), Vec2(0.f)},
              std::to_string(100 * unicorn), 24.f);
        button(entry.object(), "Buys", {Vec2(0.5f, 1.f), Vec2(140.f, 44.f), Vec2(0.f, -10.f)},
               "Buy", palette::gold)
            .object()
            .setActive(false);
    }
    // The customization tabs: horns, bands, hair, tails, wings.
    const std::array<const char*, 5> tabs{"Horns", "Bands", "Hair", "Tails", "Wings"};
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        button(panel, numbered("HeaderButtons", i),
               {Vec2(1.f, 0.f), Vec2(110.f, 60.f),
                Vec2(-560.f + 118.f * static_cast<float>(i), 130.f)},
               tabs[static_cast<std::size_t>(i)], palette::card);
    }
    picture(panel, "Preview", {Vec2(1.f, 0.5f), Vec2(300.f), Vec2(-300.f, 20.f)}, "star",
            palette::primary);
    screen.StartLevelreal = handle(button(panel, "StartLevelreal",
                                          {Vec2(1.f, 1.f), Vec2(260.f, 84.f), Vec2(-180.f, -64.f)},
                                          "Start", palette::accept));
    auto& startLock =
        widgets::image(screen.StartLevelreal->object(), "StartGameLock",
                       {Vec2(0.5f), Vec2(260.f, 84.f), Vec2(0.f)}, palette::shade, "rounded");
    startLock.object().setActive(false);
    button(panel, "StartLevel", {Vec2(1.f, 1.f), Vec2(260.f, 84.f), Vec2(-180.f, -64.f)}, "Start",
           palette::accept)
        .object()
        .setActive(false);
    tutorialHand(panel, "Tut", {Vec2(1.f, 1.f), Vec2(80.f), Vec2(-60.f, -120.f)});
    tutorialHand(panel, "Pointer", {Vec2(1.f, 1.f), Vec2(80.f), Vec2(-300.f, -120.f)});
    screen.BackButton =
        handle(button(panel, "BackButton", {Vec2(0.f, 1.f), Vec2(200.f, 70.f), Vec2(130.f, -60.f)},
                      tr(root.engine(), "Back", "Back"), palette::primary));
}

}  // namespace starmane::content::menus
