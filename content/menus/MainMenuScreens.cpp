#include "content/menus/MenuScreenBuilders.h"

#include "content/menus/ScreenKit.h"
#include "content/ui/EnergyWidget.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/economy/FlyingIcon.h"
#include "game/menus/MainMenu.h"
#include "game/state/GameConstants.h"

#include <array>
#include <string>

namespace starmane::content::menus {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;

namespace {

// The flying gems and keys that land on the header's counters; keys show their own panel
// only while they arrive.
void attachCurrencyFx(SceneObject& root, SceneObject& gemIcon, ui::Text& gemsText) {
    auto& fx = root.addComponent<CoinsCollectFxHeader>();
    fx.Gems = handle(gemsText);
    fx.destination = gemIcon.handle();
    fx.parent = root.handle();
    fx.coin = flyingIcon("coin", "gem", palette::secondary);
    fx.Key = flyingIcon("Key", "key", palette::gold);
    fx.Fall = widgets::rect(root, "Fall", {Vec2(0.5f, 1.f), Vec2(10.f), Vec2(0.f, -40.f)}).handle();
    SceneObject& keyBase =
        widgets::image(root, "KeyBase", {Vec2(1.f, 0.f), Vec2(150.f, 56.f), Vec2(-380.f, 150.f)},
                       palette::shade, "rounded")
            .object();
    fx.KeyBase = keyBase.handle();
    fx.Keyorigin = picture(keyBase, "KeyImage", {Vec2(0.f, 0.5f), Vec2(40.f), Vec2(28.f, 0.f)},
                           "key", palette::gold)
                       .object()
                       .handle();
    fx.KeyText = handle(
        label(keyBase, "KeyText", {Vec2(0.5f), Vec2(90.f, 50.f), Vec2(18.f, 0.f)}, "0", 30.f));
}

}  // namespace

void buildMainMenu(SceneObject& root) {
    screenCanvas(root, order::screen);
    SceneObject& panel = widgets::fill(root, "Menu");
    label(panel, "Title", {Vec2(0.5f, 0.27f), Vec2(800.f, 110.f), Vec2(0.f)}, "Starmane", 84.f);
    auto& menu = root.addComponent<MainMenu>();
    const Vec2 big(300.f, 96.f);
    menu.PlayButton = handle(button(panel, "PlayButton", {Vec2(0.5f, 0.5f), big, Vec2(0.f, -30.f)},
                                    tr(root.engine(), "Play", "Play"), palette::primary));
    videoBadge(menu.PlayButton->object(), "AdLabel", {Vec2(1.f, 0.f), Vec2(56.f, 34.f), Vec2(0.f)});
    menu.ActsButton =
        handle(button(panel, "UnlockAllLevels", {Vec2(0.5f, 0.5f), big, Vec2(0.f, 90.f)}, "Acts"));
    menu.StableButton =
        handle(button(panel, "BoostButton", {Vec2(0.5f, 0.5f), big, Vec2(0.f, 210.f)},
                      tr(root.engine(), "Stable", "Horse Stable"), palette::accept));
    picture(menu.StableButton->object(), "BoostImage",
            {Vec2(0.f, 0.5f), Vec2(56.f), Vec2(40.f, 0.f)}, "star", palette::gold);
    label(menu.StableButton->object(), "RemainingBoostText",
          {Vec2(0.5f, 1.f), Vec2(260.f, 30.f), Vec2(0.f, 22.f)}, "", 22.f);
    videoBadge(menu.StableButton->object(), "WatchAdForBoost",
               {Vec2(1.f, 0.f), Vec2(56.f, 34.f), Vec2(0.f)})
        .setActive(false);
    tutorialHand(panel, "Hand", {Vec2(0.5f, 0.5f), Vec2(80.f), Vec2(170.f, -10.f)});
    tutorialHand(panel, "Tutorial", {Vec2(0.5f, 0.5f), Vec2(80.f), Vec2(-170.f, -10.f)});

    // The side strip: settings, shop, spin wheel, free stuff, daily gift, more games.
    const Vec2 side(190.f, 70.f);
    struct SideButton {
        const char* name;
        const char* term;
        const char* english;
    };
    const std::array<SideButton, 6> sideButtons{{
        {"SettingsButton", "Settings", "Settings"},
        {"ShopButton", "Shop", "Shop"},
        {"SpinWheelButton", "SpinWheel", "Spin"},
        {"FreeStuffButton", "Free", "Free Stuff"},
        {"DailyGiftButton", "DailyGift", "Daily Gift"},
        {"MoreGamesButton", "MoreGames", "More Games"},
    }};
    for (int i = 0; i < static_cast<int>(sideButtons.size()); ++i) {
        const SideButton& entry = sideButtons[static_cast<std::size_t>(i)];
        ui::Button& side_button =
            button(panel, entry.name,
                   {Vec2(1.f, 0.5f), side, Vec2(-120.f, -200.f + 84.f * static_cast<float>(i))},
                   tr(root.engine(), entry.term, entry.english), palette::card);
        if (i == 0) menu.SettingsButton = handle(side_button);
        if (i == 4) {
            videoBadge(side_button.object(), "WatchAdForGifts",
                       {Vec2(1.f, 0.f), Vec2(56.f, 34.f), Vec2(0.f)})
                .setActive(false);
        }
    }
    videoBadge(panel, "AdLabel1", {Vec2(1.f, 0.5f), Vec2(56.f, 34.f), Vec2(-30.f, -110.f)});
}

// The header strip with the gems and coins counters and the unicorn's face.
void buildTopBar(SceneObject& root) {
    screenCanvas(root, order::header, ScreenKind::Overlay);
    ui::Image& panel = widgets::image(
        root, "panel", {Vec2(0.5f, 0.f), Vec2(1280.f, 120.f), Vec2(0.f, 60.f)}, palette::panel);
    // The energy widget (energy, add-energy, add-gems, settings) fills the strip's left part.
    root.scene().instantiate(kEnergyWidget, &panel.object());
    SceneObject& base = widgets::rect(panel.object(), "HeaderBase",
                                      {Vec2(1.f, 0.5f), Vec2(560.f, 84.f), Vec2(-280.f, 0.f)});
    picture(base, "ava", {Vec2(0.f, 0.5f), Vec2(68.f), Vec2(50.f, 0.f)}, "circle",
            palette::primary);
    SceneObject& gemsBase =
        widgets::image(base, "GemsBase", {Vec2(0.f, 0.5f), Vec2(190.f, 56.f), Vec2(190.f, 0.f)},
                       palette::shade, "rounded")
            .object();
    ui::Image& gemImage =
        picture(gemsBase, "GemImage", {Vec2(0.f, 0.5f), Vec2(44.f), Vec2(30.f, 0.f)}, "gem",
                palette::secondary);
    ui::Text& gemsText =
        label(gemsBase, "gemsTxt1", {Vec2(0.5f), Vec2(120.f, 50.f), Vec2(20.f, 0.f)},
              std::to_string(GameConstants::getGems()), 30.f);
    SceneObject& coinsBase =
        widgets::image(base, "CoinsBase", {Vec2(0.f, 0.5f), Vec2(170.f, 56.f), Vec2(380.f, 0.f)},
                       palette::shade, "rounded")
            .object();
    picture(coinsBase, "CoinImage", {Vec2(0.f, 0.5f), Vec2(40.f), Vec2(28.f, 0.f)}, "circle",
            palette::gold);
    label(coinsBase, "coinsTxt2", {Vec2(0.5f), Vec2(110.f, 50.f), Vec2(18.f, 0.f)},
          std::to_string(GameConstants::getCoins()), 30.f);
    button(base, "SettingButton", {Vec2(1.f, 0.5f), Vec2(60.f), Vec2(-40.f, 0.f)}, "=",
           palette::card);
    SceneObject& tests =
        widgets::rect(base, "testButtons", {Vec2(0.5f, 1.f), Vec2(200.f, 60.f), Vec2(0.f, 40.f)});
    tests.setActive(false);
    button(tests, "GemsTesting", {Vec2(0.f, 0.5f), Vec2(90.f, 50.f), Vec2(50.f, 0.f)}, "+100");
    button(tests, "HealthTesting", {Vec2(1.f, 0.5f), Vec2(90.f, 50.f), Vec2(-50.f, 0.f)}, "+HP");
    tutorialHand(base, "Tutorial", {Vec2(0.5f), Vec2(60.f), Vec2(-20.f, 50.f)});
    attachCurrencyFx(root, gemImage.object(), gemsText);
}

}  // namespace starmane::content::menus
