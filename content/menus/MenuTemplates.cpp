#include "content/menus/MenuTemplates.h"

#include "content/hud/HudMain.h"
#include "content/menus/ScreenKit.h"
#include "content/ui/EnergyWidget.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/economy/FlyingIcon.h"
#include "game/level/LevelComplete.h"
#include "game/level/PauseScreen.h"
#include "game/menus/LoadingMenu.h"
#include "game/menus/MenuManagerScript.h"
#include "game/menus/MenuScreens.h"
#include "game/menus/SceneChanges.h"
#include "game/state/GameConstants.h"
#include "game/state/GameData.h"

#include <array>
#include <cmath>
#include <string>

namespace starmane::content {
namespace {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
using namespace menus;
using engine::Vec3;

constexpr int kScreenOrder = 10;
constexpr int kHudOrder = 5;
constexpr int kHeaderOrder = 20;
constexpr int kDialogOrder = 30;
constexpr int kNoticeOrder = 40;
constexpr int kLoadingOrder = 100;
constexpr int kUnicornCount = 6;

template <class T>
engine::Handle<T> handle(T& component) {
    return engine::handleTo(component);
}

std::string numbered(std::string_view name, int index) {
    return std::string(name) + std::to_string(index);
}

// The episode's title from the story content, else its number.
std::string episodeTitle(const engine::Engine& engine, int episode) {
    const auto* data = engine.service<GameData>();
    const EpisodesData* record = data ? data->episode(episode) : nullptr;
    const std::string english = record && !record->EpisodeName.empty()
                                    ? record->EpisodeName
                                    : "Episode " + std::to_string(episode + 1);
    return tr(engine, "EpisodeName" + std::to_string(episode), english);
}

std::string episodePicture(const engine::Engine& engine, int episode) {
    const auto* data = engine.service<GameData>();
    const EpisodesData* record = data ? data->episode(episode) : nullptr;
    return record ? record->EpisodeRenderer : std::string();
}

// The story's pictures are ids the renderer may not draw; each episode also has a colour so
// its cards read apart either way.
engine::Color episodeColor(int episode) {
    static const std::array<engine::Color, 4> colors{
        engine::Color(0.55f, 0.85f, 0.45f, 1.f), engine::Color(0.8f, 0.55f, 0.95f, 1.f),
        engine::Color(0.75f, 0.9f, 1.f, 1.f), engine::Color(1.f, 0.7f, 0.45f, 1.f)};
    return colors[static_cast<std::size_t>(((episode % 4) + 4) % 4)];
}

std::string actPicture(const engine::Engine& engine, int episode, int act) {
    const auto* data = engine.service<GameData>();
    const LevelData* record = data ? data->level(episode, act) : nullptr;
    return record ? record->LevelRenderer : std::string();
}

// A dialog's close button that gives the screen record back.
void closesDialog(ui::Button& button, SceneObject& root, UnicornMenus dialog) {
    auto& closer = root.addComponent<DialogCloser>();
    closer.button = handle(button);
    closer.dialog = dialog;
}

void leavesFor(ui::Button& button, std::string_view scene) {
    auto& leave = button.object().addComponent<SceneButton>();
    leave.button = handle(button);
    leave.scene = std::string(scene);
}

// --- The menu scene's screens ---------------------------------------------------------------

void buildMainMenu(SceneObject& root) {
    screenCanvas(root, kScreenOrder);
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

void buildEpisodeSelection(SceneObject& root) {
    screenCanvas(root, kScreenOrder);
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
    screenCanvas(root, kScreenOrder);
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

void buildCharacterSelection(SceneObject& root) {
    screenCanvas(root, kScreenOrder);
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

// The header strip with the gems and coins counters and the unicorn's face.
void buildTopBar(SceneObject& root) {
    screenCanvas(root, kHeaderOrder, ScreenKind::Overlay);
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

void buildLoadingScreen(SceneObject& root) {
    screenCanvas(root, kLoadingOrder, ScreenKind::Overlay);
    backdrop(root, engine::Color(0.16f, 0.1f, 0.3f, 1.f));
    label(root, "Title", {Vec2(0.5f, 0.4f), Vec2(800.f, 100.f), Vec2(0.f)},
          tr(root.engine(), "Loading", "Loading"), 64.f);
    auto& loading = root.addComponent<LoadingMenu>();
    loading.slider = handle(fillBar(
        root, "slider", {Vec2(0.5f, 0.6f), Vec2(760.f, 48.f), Vec2(0.f)}, palette::primary, 0.f));
    loading.progressText = handle(label(
        root, "progressText", {Vec2(0.5f, 0.6f), Vec2(200.f, 48.f), Vec2(0.f, 60.f)}, "0%", 32.f));
}

void buildSettings(SceneObject& root) {
    screenCanvas(root, kDialogOrder);
    SceneObject& panel =
        dialogPanel(root, tr(root.engine(), "Settings", "Settings"), {720.f, 480.f});
    const std::array<std::pair<const char*, const char*>, 4> faces{{
        {"soundon", "Sound: on"},
        {"soundoff", "Sound: off"},
        {"musicon", "Music: on"},
        {"musicff", "Music: off"},
    }};
    const bool soundOn = GameConstants::getSoundEffect() == 0;
    const bool musicOn = GameConstants::getSoundEffectBG() == 0;
    for (int i = 0; i < 4; ++i) {
        const bool sound = i < 2;
        const bool onFace = i % 2 == 0;
        ui::Button& face = button(panel, faces[static_cast<std::size_t>(i)].first,
                                  {Vec2(0.5f), Vec2(360.f, 80.f), Vec2(0.f, sound ? -40.f : 70.f)},
                                  faces[static_cast<std::size_t>(i)].second,
                                  onFace ? palette::accept : palette::card);
        face.object().setActive(onFace == (sound ? soundOn : musicOn));
    }
    closesDialog(closeButton(panel), root, UnicornMenus::Setting_Menu);
}

void buildSpinWheel(SceneObject& root) {
    screenCanvas(root, kScreenOrder);
    SceneObject& panel =
        dialogPanel(root, tr(root.engine(), "SpinWheel", "Spin the Wheel"), {900.f, 580.f});
    ui::Image& wheel = picture(panel, "Wheel", {Vec2(0.5f), Vec2(380.f), Vec2(0.f, 10.f)}, "circle",
                               palette::card);
    const std::array<const char*, 5> prizes{"10 Gems", "Energy", "25 Gems", "Key", "50 Gems"};
    for (int i = 0; i < 5; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / 5.f;
        label(wheel.object(), numbered("Prize", i),
              {Vec2(0.5f), Vec2(140.f, 40.f),
               Vec2(120.f * std::sin(angle), -120.f * std::cos(angle))},
              prizes[static_cast<std::size_t>(i)], 24.f);
    }
    picture(panel, "Pointer", {Vec2(0.5f), Vec2(40.f), Vec2(0.f, -200.f)}, "star", palette::gold);
    button(panel, "SpinButton", {Vec2(0.5f, 1.f), Vec2(260.f, 80.f), Vec2(0.f, -60.f)}, "Spin",
           palette::primary);
    label(panel, "TimerText", {Vec2(0.5f, 1.f), Vec2(400.f, 40.f), Vec2(0.f, -120.f)}, "", 24.f);
    closeButton(panel);
}

void buildHealthShop(SceneObject& root) {
    screenCanvas(root, kScreenOrder);
    SceneObject& panel = dialogPanel(root, tr(root.engine(), "Shop", "Shop"), {1080.f, 580.f});
    button(panel, "EnergyButton", {Vec2(0.5f, 0.f), Vec2(220.f, 60.f), Vec2(-120.f, 120.f)},
           tr(root.engine(), "Energy", "Energy"), palette::primary);
    button(panel, "DimondsButton", {Vec2(0.5f, 0.f), Vec2(220.f, 60.f), Vec2(120.f, 120.f)},
           tr(root.engine(), "Gems", "Gems"), palette::card);
    const std::array<const char*, 3> energy{"3 Energy", "10 Energy", "Unlimited"};
    SceneObject& energyPage =
        widgets::rect(panel, "EnergyDialog", {Vec2(0.5f), Vec2(1000.f, 300.f), Vec2(0.f, 60.f)});
    for (int i = 0; i < 3; ++i) {
        ui::Button& offer =
            button(energyPage, numbered("EnergyOffer", i),
                   {Vec2(0.5f), Vec2(280.f, 260.f), gridCell(i, 3, 3, Vec2(310.f, 0.f))}, "",
                   palette::card);
        picture(offer.object(), "Icon", {Vec2(0.5f, 0.35f), Vec2(100.f), Vec2(0.f)}, "heart",
                palette::primary);
        label(offer.object(), numbered("EnergyPrices", i),
              {Vec2(0.5f, 0.8f), Vec2(260.f, 44.f), Vec2(0.f)}, energy[static_cast<std::size_t>(i)],
              26.f);
        videoBadge(offer.object(), numbered("VideoIcons", i),
                   {Vec2(1.f, 0.f), Vec2(56.f, 34.f), Vec2(-30.f, 20.f)});
    }
    videoBadge(energyPage, "EnergyAdsLabel", {Vec2(0.f, 0.f), Vec2(56.f, 34.f), Vec2(30.f, 0.f)});
    SceneObject& gemsPage =
        widgets::rect(panel, "DimondsDialog", {Vec2(0.5f), Vec2(1000.f, 300.f), Vec2(0.f, 60.f)});
    gemsPage.setActive(false);
    for (int i = 0; i < 4; ++i) {
        ui::Button& card =
            button(gemsPage, numbered("GemCard", i),
                   {Vec2(0.5f), Vec2(220.f, 260.f), gridCell(i, 4, 4, Vec2(240.f, 0.f))}, "",
                   palette::card);
        picture(card.object(), "Icon", {Vec2(0.5f, 0.35f), Vec2(100.f), Vec2(0.f)}, "gem",
                palette::secondary);
        widgets::rect(card.object(), numbered("GemsSpawnPositions", i),
                      {Vec2(0.5f, 0.35f), Vec2(10.f), Vec2(0.f)});
        if (i > 0) {
            label(card.object(), numbered("GemsPrices", i),
                  {Vec2(0.5f, 0.8f), Vec2(200.f, 44.f), Vec2(0.f)},
                  std::to_string(25 * (i + 1)) + " Gems", 26.f);
        }
    }
    videoBadge(gemsPage, "GemsAdsLabel", {Vec2(0.f, 0.f), Vec2(56.f, 34.f), Vec2(30.f, 0.f)});
    label(panel, "Tutorial", {Vec2(0.5f, 1.f), Vec2(700.f, 40.f), Vec2(0.f, -50.f)},
          "Out of energy? Get more here.", 24.f)
        .object()
        .setActive(false);
    closeButton(panel);
}

void buildFreeStuff(SceneObject& root) {
    screenCanvas(root, kScreenOrder);
    SceneObject& panel = dialogPanel(root, "Free Stuff", {1120.f, 580.f});
    SceneObject& cards =
        widgets::rect(panel, "ParentObject", {Vec2(0.5f), Vec2(1040.f, 460.f), Vec2(0.f, 30.f)});
    for (int i = 0; i < 6; ++i) {
        SceneObject& card =
            widgets::image(cards, numbered("Card", i),
                           {Vec2(0.5f), Vec2(320.f, 210.f), gridCell(i, 3, 6, Vec2(340.f, 225.f))},
                           palette::card, "rounded")
                .object();
        picture(card, "Icon", {Vec2(0.f, 0.5f), Vec2(90.f), Vec2(60.f, -20.f)},
                i < 3 ? "gem" : "star", palette::gold);
        label(card, "Detials", {Vec2(0.6f, 0.3f), Vec2(200.f, 60.f), Vec2(0.f)},
              i < 3 ? "Gems and energy" : "A new look", 22.f);
        label(card, "NumberOfVideosToWatch", {Vec2(0.6f, 0.6f), Vec2(200.f, 40.f), Vec2(0.f)},
              "0 / 3", 24.f);
        ui::Button& watch =
            button(card, "VideoBase", {Vec2(0.5f, 1.f), Vec2(200.f, 50.f), Vec2(0.f, -36.f)},
                   "Watch", palette::primary);
        videoBadge(watch.object(), "AdLabel", {Vec2(1.f, 0.f), Vec2(48.f, 30.f), Vec2(0.f)});
        button(card, "Claim", {Vec2(0.5f, 1.f), Vec2(200.f, 50.f), Vec2(0.f, -36.f)},
               tr(root.engine(), "Claim", "Claim"), palette::accept)
            .object()
            .setActive(false);
    }
    closeButton(panel);
}

void buildDailyRewardMenu(SceneObject& root) {
    screenCanvas(root, kDialogOrder);
    SceneObject& panel = dialogPanel(root, "Daily Rewards", {1120.f, 580.f});
    const std::array<const char*, 7> units{"Gems", "Energy", "Gems",   "Horn",
                                           "Gems", "Wings",  "Unicorn"};
    for (int day = 0; day < 7; ++day) {
        SceneObject& entry =
            widgets::image(panel, numbered("Day", day + 1),
                           {Vec2(0.5f), Vec2(140.f, 200.f),
                            gridCell(day, 7, 7, Vec2(150.f, 0.f), Vec2(0.f, 10.f))},
                           palette::card, "rounded")
                .object();
        label(entry, "DayText", {Vec2(0.5f, 0.15f), Vec2(130.f, 36.f), Vec2(0.f)},
              "Day " + std::to_string(day + 1), 22.f);
        picture(entry, "sprite", {Vec2(0.5f, 0.5f), Vec2(70.f), Vec2(0.f)},
                day % 2 == 0 ? "gem" : "star", palette::gold);
        label(entry, "unit", {Vec2(0.5f, 0.85f), Vec2(130.f, 36.f), Vec2(0.f)},
              units[static_cast<std::size_t>(day)], 22.f);
    }
    button(panel, "ClaimButton", {Vec2(0.5f, 1.f), Vec2(260.f, 76.f), Vec2(-150.f, -60.f)},
           tr(root.engine(), "Claim", "Claim"), palette::accept);
    ui::Button& video =
        button(panel, "WatchVideoButton", {Vec2(0.5f, 1.f), Vec2(260.f, 76.f), Vec2(150.f, -60.f)},
               "Next day", palette::primary);
    videoBadge(video.object(), "AdLabel", {Vec2(1.f, 0.f), Vec2(48.f, 30.f), Vec2(0.f)});
    closesDialog(closeButton(panel), root, UnicornMenus::Daily_Reward);
}

void buildNoVideoAlert(SceneObject& root) {
    screenCanvas(root, kNoticeOrder);
    SceneObject& panel =
        dialogPanel(root, tr(root.engine(), "WatchVideo", "Watch a video"), {640.f, 360.f});
    label(panel, "descriptionText", {Vec2(0.5f), Vec2(560.f, 120.f), Vec2(0.f, 0.f)},
          tr(root.engine(), "NoVideo", "No video is available right now. Please try again later."),
          28.f);
    ui::Button& ok =
        button(panel, "OkButton", {Vec2(0.5f, 1.f), Vec2(200.f, 70.f), Vec2(0.f, -56.f)}, "OK",
               palette::accept);
    closesDialog(ok, root, UnicornMenus::NoVideoAlert);
}

// --- Gameplay screens -----------------------------------------------------------------------

void buildObjectivePanel(SceneObject& root) {
    screenCanvas(root, kScreenOrder);
    SceneObject& panel = dialogPanel(root, "Objective", {880.f, 560.f});
    picture(panel, "ObjectiveRender", {Vec2(0.5f, 0.4f), Vec2(360.f, 200.f), Vec2(0.f)},
            actPicture(root.engine(), GameConstants::read(keys::Episode),
                       GameConstants::getCurrentAct()));
    label(panel, "Story", {Vec2(0.5f, 0.68f), Vec2(780.f, 80.f), Vec2(0.f)}, "", 28.f);
    label(panel, "GiftStatment", {Vec2(0.5f, 0.8f), Vec2(780.f, 36.f), Vec2(0.f)},
          "This act holds a gift!", 24.f)
        .object()
        .setActive(false);
    button(panel, "PlayButton", {Vec2(0.5f, 1.f), Vec2(240.f, 76.f), Vec2(-140.f, -56.f)}, "Play",
           palette::accept)
        .object()
        .setActive(false);
    ui::Button& skip =
        button(panel, "SkipButton", {Vec2(0.5f, 1.f), Vec2(240.f, 76.f), Vec2(140.f, -56.f)},
               tr(root.engine(), "Skip", "Skip"), palette::card);
    skip.object().setActive(false);
    videoBadge(skip.object(), "AdLabel", {Vec2(1.f, 0.f), Vec2(48.f, 30.f), Vec2(0.f)});
    tutorialHand(panel, "Pointer", {Vec2(0.5f, 1.f), Vec2(70.f), Vec2(-60.f, -100.f)});
}

void buildPauseScreen(SceneObject& root) {
    screenCanvas(root, kDialogOrder);
    const engine::Engine& engine = root.engine();
    const int episode = GameConstants::read(keys::Episode);
    const int act = GameConstants::getCurrentAct();
    SceneObject& panel = dialogPanel(root, tr(engine, "Pause", "Paused"), {880.f, 580.f});
    picture(panel, "Renderer", {Vec2(0.5f, 0.38f), Vec2(340.f, 190.f), Vec2(0.f)},
            actPicture(engine, episode, act), episodeColor(episode));
    label(panel, "Story", {Vec2(0.5f, 0.66f), Vec2(780.f, 70.f), Vec2(0.f)},
          tr(engine, "Objective" + std::to_string(episode) + std::to_string(act),
             tr(engine, "Act", "Act") + " " + std::to_string(act + 1)),
          26.f);
    auto& screen = root.addComponent<PauseScreen>();
    const Vec2 size(220.f, 76.f);
    screen.ResumeButton =
        handle(button(panel, "ResumeButton", {Vec2(0.5f, 1.f), size, Vec2(0.f, -60.f)},
                      tr(engine, "Resume", "Resume"), palette::accept));
    screen.RestartButton =
        handle(button(panel, "RestartButton", {Vec2(0.5f, 1.f), size, Vec2(240.f, -60.f)},
                      tr(engine, "Restart", "Restart"), palette::card));
    screen.HomeButton =
        handle(button(panel, "HomeButton", {Vec2(0.5f, 1.f), size, Vec2(-240.f, -60.f)},
                      tr(engine, "Home", "Home"), palette::primary));
}

// The gems of the act, with collect and the video that doubles them.
void buildRewardPanel(SceneObject& panel, LevelComplete& summary) {
    const engine::Engine& engine = panel.engine();
    SceneObject& reward =
        widgets::rect(panel, "RewardPanel", {Vec2(0.5f, 0.5f), Vec2(700.f, 300.f), Vec2(0.f)});
    summary.DoubleGemsWigit = reward.handle();
    picture(reward, "GemIcon", {Vec2(0.4f, 0.25f), Vec2(90.f), Vec2(0.f)}, "gem",
            palette::secondary);
    summary.GemsText = handle(
        label(reward, "GemsText", {Vec2(0.6f, 0.25f), Vec2(200.f, 70.f), Vec2(0.f)}, "", 48.f));
    label(reward, "Earned", {Vec2(0.5f, 0.5f), Vec2(600.f, 40.f), Vec2(0.f)},
          tr(engine, "GemsEarned", "Gems earned"), 26.f);
    const Vec2 size(280.f, 76.f);
    summary.GemsSkipButton =
        handle(button(reward, "GemsSkipButton", {Vec2(0.5f, 1.f), size, Vec2(-160.f, -50.f)},
                      tr(engine, "Collect", "Collect"), palette::accept));
    ui::Button& doubled = button(reward, "DoubleCoinsButton",
                                 {Vec2(0.5f, 1.f), size, Vec2(160.f, -50.f)}, "", palette::primary);
    summary.DoubleCoinsButton = handle(doubled);
    summary.GemSpawnPosition = summary.GemsSkipButton->object().handle();
    summary.GemSpawnPosition_OnReward = doubled.object().handle();
    summary.RewardText =
        handle(label(doubled.object(), "RewardText", {Vec2(0.5f), size, Vec2(0.f)}, "", 30.f));
    videoBadge(doubled.object(), "ClaimAdLabel", {Vec2(1.f, 0.f), Vec2(48.f, 30.f), Vec2(0.f)});
}

// The egg of the next unicorn (left) and what can be done with it (right): it fills a
// quarter per act and hatches with a video.
void buildEggPanel(SceneObject& panel, LevelComplete& summary) {
    const engine::Engine& engine = panel.engine();
    SceneObject& egg =
        widgets::rect(panel, "SidePic", {Vec2(0.25f, 0.48f), Vec2(220.f, 260.f), Vec2(0.f)});
    summary.SidePic = egg.handle();
    summary.VFXBG =
        picture(egg, "VFXBG", {Vec2(0.5f), Vec2(300.f), Vec2(0.f)}, "star", palette::gold)
            .object()
            .handle();
    summary.UnicornsBg = handle(picture(
        egg, "UnicornsBg", {Vec2(0.5f), Vec2(200.f, 240.f), Vec2(0.f)}, "circle", palette::shade));
    ui::Image& fill = picture(egg, "UnicornsPics", {Vec2(0.5f), Vec2(200.f, 240.f), Vec2(0.f)},
                              "circle", palette::primary);
    fill.fillMethod = ui::FillMethod::Vertical;
    fill.setFillAmount(0.f);
    summary.UnicornsPics = handle(fill);
    summary.VFXBG_AFTER_REWARD =
        picture(egg, "VFXBG_AFTER_REWARD", {Vec2(0.5f), Vec2(320.f), Vec2(0.f)}, "star",
                engine::Color(1.f, 1.f, 1.f, 0.5f))
            .object()
            .handle();
    summary.FillPercent = handle(
        label(egg, "FillPercent", {Vec2(0.5f, 1.f), Vec2(200.f, 40.f), Vec2(0.f, 24.f)}, "", 30.f));

    SceneObject& offers = widgets::rect(panel, "UnicornSurpriseWigit",
                                        {Vec2(0.66f, 0.48f), Vec2(520.f, 320.f), Vec2(0.f)});
    summary.UnicornSurpriseWigit = offers.handle();
    label(offers, "Hatching", {Vec2(0.5f, 0.1f), Vec2(520.f, 50.f), Vec2(0.f)},
          tr(engine, "NewUnicorn", "A new unicorn is hatching!"), 30.f);
    const Place middle{Vec2(0.5f, 0.45f), Vec2(300.f, 72.f), Vec2(0.f)};
    ui::Button& more = menus::button(offers, "IncreaseWithAd", middle, "+25%", palette::primary);
    videoBadge(more.object(), "AdLabel", {Vec2(1.f, 0.f), Vec2(48.f, 30.f), Vec2(0.f)});
    summary.IncreaseWithAd = handle(more);
    ui::Button& claim =
        menus::button(offers, "ClaimWithAd", middle, tr(engine, "Claim", "Claim"), palette::gold);
    videoBadge(claim.object(), "AdLabel", {Vec2(1.f, 0.f), Vec2(48.f, 30.f), Vec2(0.f)});
    summary.ClaimWithAd = handle(claim);
    summary.ComingSoonWidgit = label(offers, "ComingSoonWidgit", middle,
                                     tr(engine, "NextActSoon", "On to the next act!"), 28.f)
                                   .object()
                                   .handle();
    const Place lower{Vec2(0.5f, 0.78f), Vec2(200.f, 60.f), Vec2(0.f)};
    summary.SkipRewardButton = handle(menus::button(offers, "SkipRewardButton", lower,
                                                    tr(engine, "Skip", "Skip"), palette::card));
    summary.NextPlayButton = handle(menus::button(offers, "NextPlayButton", lower,
                                                  tr(engine, "Next", "Next"), palette::accept));
    // On the panel itself: it stays after a claim, when the offers are done.
    summary.GoToChracter = handle(
        menus::button(panel, "GoToChracter", {Vec2(0.66f, 0.48f), Vec2(300.f, 72.f), Vec2(0.f)},
                      tr(engine, "SeeUnicorn", "See your unicorn"), palette::accept));
}

// After an episode's last act: the episode is done, and the next one waits.
void buildEpisodeDone(SceneObject& panel, LevelComplete& summary) {
    const engine::Engine& engine = panel.engine();
    SceneObject& dialogue =
        widgets::rect(panel, "Dialogue", {Vec2(0.5f, 0.5f), Vec2(800.f, 300.f), Vec2(0.f)});
    summary.Dialogue = dialogue.handle();
    label(dialogue, "Done", {Vec2(0.5f, 0.3f), Vec2(760.f, 60.f), Vec2(0.f)},
          tr(engine, "EpisodeCompleted", "Episode completed!"), 36.f);
    summary.EpisodesButton =
        handle(button(dialogue, "EpisodesButton", {Vec2(0.5f, 0.7f), Vec2(260.f, 70.f), Vec2(0.f)},
                      tr(engine, "Episodes", "Episodes"), palette::secondary));
}

void buildActivityCompleted(SceneObject& root) {
    screenCanvas(root, kScreenOrder);
    const engine::Engine& engine = root.engine();
    SceneObject& panel =
        dialogPanel(root, tr(engine, "LevelComplete", "Level Complete!"), {1000.f, 580.f});
    auto& summary = root.addComponent<LevelComplete>();
    for (int i = 0; i < kUnicornCount; ++i) {
        summary.EggSprites.emplace_back("circle");
        summary.UnicornSprites.emplace_back("star");
    }
    buildRewardPanel(panel, summary);
    buildEggPanel(panel, summary);
    buildEpisodeDone(panel, summary);
    const Vec2 size(220.f, 76.f);
    summary.EndButton =
        handle(button(panel, "EndButton", {Vec2(0.5f, 1.f), size, Vec2(-250.f, -56.f)},
                      tr(engine, "Home", "Home"), palette::card));
    summary.ReplayButton =
        handle(button(panel, "ReplayButton", {Vec2(0.5f, 1.f), size, Vec2(0.f, -56.f)},
                      tr(engine, "Replay", "Replay"), palette::card));
    summary.NextLevelBUtton =
        handle(button(panel, "NextLevelBUtton", {Vec2(0.5f, 1.f), size, Vec2(250.f, -56.f)},
                      tr(engine, "Next", "Next"), palette::accept));
    // What the summary shows later starts hidden.
    for (const engine::Handle<engine::SceneObject>& later :
         {summary.SidePic, summary.UnicornSurpriseWigit, summary.Dialogue, summary.ComingSoonWidgit,
          summary.VFXBG, summary.VFXBG_AFTER_REWARD}) {
        later->setActive(false);
    }
    for (const auto* later :
         {&summary.IncreaseWithAd, &summary.ClaimWithAd, &summary.GoToChracter,
          &summary.SkipRewardButton, &summary.NextPlayButton, &summary.NextLevelBUtton}) {
        (*later)->object().setActive(false);
    }
    summary.FillPercent->object().setActive(false);
}

void buildStableHud(SceneObject& root) {
    screenCanvas(root, kHudOrder, ScreenKind::Overlay);
    leavesFor(button(root, "HomeButton", {Vec2(0.f), Vec2(160.f, 70.f), Vec2(100.f, 130.f)}, "Home",
                     palette::primary),
              scenes::MainMenu);
    button(root, "WaterButton", {Vec2(1.f, 1.f), Vec2(180.f, 80.f), Vec2(-130.f, -80.f)}, "Water",
           palette::secondary)
        .object()
        .setActive(false);
    button(root, "FoodButton", {Vec2(1.f, 1.f), Vec2(180.f, 80.f), Vec2(-330.f, -80.f)}, "Food",
           palette::gold)
        .object()
        .setActive(false);
    widgets::slider(root, "FoodSlider", {Vec2(0.5f, 1.f), Vec2(420.f, 40.f), Vec2(0.f, -60.f)})
        .object()
        .setActive(false);
}

void buildStableCompleted(SceneObject& root) {
    screenCanvas(root, kScreenOrder);
    SceneObject& panel = dialogPanel(root, "Well Done!", {820.f, 520.f});
    label(panel, "HealthCount", {Vec2(0.5f, 0.35f), Vec2(600.f, 50.f), Vec2(0.f)}, "", 32.f);
    SceneObject& bits =
        widgets::rect(panel, "Bits", {Vec2(0.5f, 0.55f), Vec2(400.f, 70.f), Vec2(0.f)});
    for (int i = 0; i < 3; ++i) {
        picture(bits, numbered("Bit", i),
                {Vec2(0.5f), Vec2(60.f), gridCell(i, 3, 3, Vec2(80.f, 0.f))}, "heart",
                palette::primary);
    }
    label(panel, "HealthBits", {Vec2(0.5f, 0.7f), Vec2(600.f, 40.f), Vec2(0.f)}, "", 26.f);
    picture(panel, "HealthBitsRemaing", {Vec2(0.5f, 0.7f), Vec2(300.f, 20.f), Vec2(0.f, 30.f)},
            "rounded", palette::gold);
    ui::Button& next =
        button(panel, "ContinueButton", {Vec2(0.5f, 1.f), Vec2(240.f, 76.f), Vec2(0.f, -56.f)}, "",
               palette::accept);
    picture(next.object(), "ButtonIcon", {Vec2(0.5f), Vec2(200.f, 60.f), Vec2(0.f)}, "");
    label(next.object(), "home", {Vec2(0.5f), Vec2(200.f, 60.f), Vec2(0.f)},
          tr(root.engine(), "Home", "Home"), 28.f);
    label(next.object(), "Next", {Vec2(0.5f), Vec2(200.f, 60.f), Vec2(0.f)},
          tr(root.engine(), "Next", "Next"), 28.f)
        .object()
        .setActive(false);
}

void buildBonusLevelMenu(SceneObject& root) {
    screenCanvas(root, kScreenOrder);
    SceneObject& panel =
        dialogPanel(root, tr(root.engine(), "BonusLevel", "Bonus Level"), {900.f, 580.f});
    label(panel, "HeadingText", {Vec2(0.5f, 0.2f), Vec2(760.f, 50.f), Vec2(0.f)}, "", 32.f);
    picture(panel, "CutsceneRendererImage", {Vec2(0.5f, 0.5f), Vec2(420.f, 230.f), Vec2(0.f)}, "",
            palette::card);
    picture(panel, "SideActivityPosterImage", {Vec2(0.5f, 0.5f), Vec2(420.f, 230.f), Vec2(0.f)}, "",
            palette::card);
    for (const char* poster :
         {"Run_BonusLevel_Render", "Watering_Bath_Render", "Hurdles_BonusLevel_Render"}) {
        picture(panel, poster, {Vec2(0.5f, 0.5f), Vec2(420.f, 230.f), Vec2(0.f)}, "star",
                palette::gold)
            .object()
            .setActive(false);
    }
    button(panel, "PlayButton", {Vec2(0.5f, 1.f), Vec2(240.f, 76.f), Vec2(-140.f, -56.f)},
           tr(root.engine(), "Play", "Play"), palette::accept);
    ui::Button& video =
        button(panel, "VideoPlayButton", {Vec2(0.5f, 1.f), Vec2(240.f, 76.f), Vec2(140.f, -56.f)},
               tr(root.engine(), "Play", "Play"), palette::primary);
    videoBadge(video.object(), "AdLabel", {Vec2(1.f, 0.f), Vec2(48.f, 30.f), Vec2(0.f)});
    closeButton(panel);
}

void buildUnicornEatMenu(SceneObject& root) {
    screenCanvas(root, kScreenOrder);
    SceneObject& panel = dialogPanel(root, "Treats", {900.f, 520.f});
    const std::array<const char*, 3> treats{"Lollipops", "Cake", "Cotton Candy"};
    for (int i = 0; i < 3; ++i) {
        ui::Button& treat = button(
            panel, numbered("FoodButtons", i),
            {Vec2(0.5f), Vec2(240.f, 260.f), gridCell(i, 3, 3, Vec2(260.f, 0.f), Vec2(0.f, 20.f))},
            "", palette::card);
        picture(treat.object(), numbered("FoodItems", i),
                {Vec2(0.5f, 0.4f), Vec2(120.f), Vec2(0.f)}, "star", palette::gold);
        label(treat.object(), "Name", {Vec2(0.5f, 0.75f), Vec2(220.f, 36.f), Vec2(0.f)},
              treats[static_cast<std::size_t>(i)], 24.f);
        if (i != 1) {
            label(treat.object(), numbered("FoodItemText", i),
                  {Vec2(0.5f, 0.9f), Vec2(220.f, 30.f), Vec2(0.f)}, "10 Gems", 22.f);
        }
    }
    SceneObject& vfx = widgets::rect(panel, "FoodVfx", {Vec2(0.5f), Vec2(10.f), Vec2(0.f)});
    vfx.setActive(false);
    closeButton(panel);
}

void buildChestBoxMenu(SceneObject& root) {
    screenCanvas(root, kScreenOrder);
    SceneObject& panel = dialogPanel(root, "Chest Boxes", {1000.f, 580.f});
    for (int i = 0; i < 8; ++i) {
        ui::Button& chest = button(panel, numbered("Chest", i),
                                   {Vec2(0.5f), Vec2(180.f, 150.f),
                                    gridCell(i, 4, 8, Vec2(200.f, 170.f), Vec2(0.f, 10.f))},
                                   "", palette::card);
        picture(chest.object(), "Icon", {Vec2(0.5f), Vec2(90.f), Vec2(0.f)}, "key", palette::gold);
        label(chest.object(), "Amount", {Vec2(0.5f, 0.85f), Vec2(160.f, 30.f), Vec2(0.f)}, "", 24.f)
            .object()
            .setActive(false);
    }
    label(panel, "KeyText", {Vec2(0.f, 1.f), Vec2(240.f, 50.f), Vec2(160.f, -56.f)},
          "Keys: " + std::to_string(GameConstants::read(keys::KeyCounts)), 28.f);
    ui::Button& video =
        button(panel, "VideoButton", {Vec2(0.5f, 1.f), Vec2(260.f, 70.f), Vec2(0.f, -56.f)},
               "More keys", palette::primary);
    videoBadge(video.object(), "AdLabel", {Vec2(1.f, 0.f), Vec2(48.f, 30.f), Vec2(0.f)});
    button(panel, "NextButton", {Vec2(1.f, 1.f), Vec2(200.f, 70.f), Vec2(-130.f, -56.f)},
           tr(root.engine(), "Next", "Next"), palette::accept);
}

void buildTreasureBox(SceneObject& root) {
    screenCanvas(root, kDialogOrder);
    SceneObject& panel = dialogPanel(root, "Treasure Box", {760.f, 540.f});
    picture(panel, "Box", {Vec2(0.5f, 0.45f), Vec2(220.f), Vec2(0.f)}, "key", palette::gold);
    fillBar(panel, "ProgressBox", {Vec2(0.5f, 0.75f), Vec2(420.f, 30.f), Vec2(0.f)},
            palette::accept);
    picture(panel, "RewardIcon", {Vec2(0.5f, 0.45f), Vec2(120.f), Vec2(0.f)}, "gem",
            palette::secondary)
        .object()
        .setActive(false);
    button(panel, "ClaimButton", {Vec2(0.5f, 1.f), Vec2(240.f, 70.f), Vec2(0.f, -50.f)}, "Open",
           palette::accept);
}

// --- Effects --------------------------------------------------------------------------------

// A burst of glowing pieces that fly out from the effect's origin and shrink away.
class Burst : public engine::Component {
  public:
    float reach = 2.f;
    float seconds = 1.2f;

    void started() override {
        auto& tweens = engine::tween::Tweens::install(engine());
        for (SceneObject* piece : object().transform().children()) {
            const Vec3 out = piece->transform().localPosition() * reach;
            tweens.moveLocal(*piece, out, seconds).ease(engine::tween::Ease::OutQuad);
            tweens.scale(*piece, Vec3(0.f), seconds).ease(engine::tween::Ease::InQuad);
        }
        object().scene().destroy(object(), seconds + 0.1);
    }
};

engine::TemplateBuilder burst(engine::Color color, int count, float reach, float size) {
    return [=](SceneObject& root) {
        auto& effect = root.addComponent<Burst>();
        effect.reach = reach;
        for (int i = 0; i < count; ++i) {
            // Directions spread evenly over a sphere (a golden-angle spiral).
            const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            const float polar = std::acos(1.f - 2.f * t);
            const float around = 2.39996f * static_cast<float>(i);
            const Vec3 direction(std::sin(polar) * std::cos(around), std::abs(std::cos(polar)),
                                 std::sin(polar) * std::sin(around));
            SceneObject& piece = root.scene().createObject(numbered("Piece", i), &root);
            piece.addComponent<engine::render::MeshRenderer>(
                engine::render::MeshKind::Sphere, engine::render::Material::glowing(color, 1.5f));
            piece.transform().setLocalPosition(direction * 0.3f);
            piece.transform().setLocalScale(Vec3(size));
        }
    };
}

struct Entry {
    std::string_view name;
    engine::TemplateBuilder build;
};

std::vector<Entry> entries() {
    return {
        {"MainMenu", buildMainMenu},
        {"ActivitySelection", buildActivitySelection},
        {"TopBar", buildTopBar},
        {"LoadingScreen", buildLoadingScreen},
        {"PauseScreen", buildPauseScreen},
        {"Settings", buildSettings},
        {"CharacterSelection", buildCharacterSelection},
        {"EpisodeSelection", buildEpisodeSelection},
        {"SpinWheel", buildSpinWheel},
        {"Health Shop", buildHealthShop},
        {"FreeStuff", buildFreeStuff},
        {"StableHud", buildStableHud},
        {kHudMain, buildHudMain},
        {"ObjectivePanel", buildObjectivePanel},
        {"ActivityCompleted", buildActivityCompleted},
        {"StableCompleted", buildStableCompleted},
        {"DailyRewardMenu", buildDailyRewardMenu},
        {"BonusLevelMenu", buildBonusLevelMenu},
        {"UnicornEatMenu", buildUnicornEatMenu},
        {"ChestBoxMenu", buildChestBoxMenu},
        {"LevelCompletedVFX", burst(palette::gold, 40, 10.f, 0.25f)},
        {"PopVFX", burst(palette::primary, 12, 4.f, 0.15f)},
        {"ConfettiVFX", burst(palette::secondary, 60, 14.f, 0.18f)},
        {"NoVideoAlert", buildNoVideoAlert},
        {"TreasureBox", buildTreasureBox},
    };
}

}  // namespace

void registerMenuTemplates(engine::Engine& engine) {
    for (Entry& entry : entries()) {
        engine.templates().add(std::string(entry.name), std::move(entry.build));
    }
}

void configureMenuManager(MenuManagerScript& menus, const engine::TemplateLibrary& templates) {
    menus.MainMenu = templates.find("MainMenu");
    menus.ActivitySelection = templates.find("ActivitySelection");
    menus.TopBar = templates.find("TopBar");
    menus.LoadingScreen = templates.find("LoadingScreen");
    menus.PauseScreen = templates.find("PauseScreen");
    menus.Settings = templates.find("Settings");
    menus.ChracterSelection = templates.find("CharacterSelection");
    menus.EpisodeSelection = templates.find("EpisodeSelection");
    menus.SpiningWheel = templates.find("SpinWheel");
    menus.HealthShop = templates.find("Health Shop");
    menus.FreeStuff = templates.find("FreeStuff");
    menus.UniornStableHud = templates.find("StableHud");
    menus.HUD_Main = templates.find(kHudMain);
    menus.ObjectivePanel = templates.find("ObjectivePanel");
    menus.ActivityCompleted = templates.find("ActivityCompleted");
    menus.StableCompleted = templates.find("StableCompleted");
    menus.DailyRewardMenu = templates.find("DailyRewardMenu");
    menus.BonuslevelMenu = templates.find("BonusLevelMenu");
    menus.UnicornEatMenu = templates.find("UnicornEatMenu");
    menus.ChestBoxMenu = templates.find("ChestBoxMenu");
    menus.LevelCompletedVFX = templates.find("LevelCompletedVFX");
    menus.PopVFX = templates.find("PopVFX");
    menus.ConfettiVFX = templates.find("ConfettiVFX");
    menus.NoVideoAlert = templates.find("NoVideoAlert");
    menus.TressureBox = templates.find("TreasureBox");
}

}  // namespace starmane::content
