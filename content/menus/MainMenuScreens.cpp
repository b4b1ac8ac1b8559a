/*
 * Builds the main menu and the header strip as trees of scene objects and stores handles to the
 * pieces in the components that run them. Both public builders set up their canvas first, add
 * their component (MainMenu or Header) and pass it to helpers that fill its fields while creating
 * the widgets. A position is an anchor within the parent, a size and an offset from the anchor,
 * with y growing downward. Several pieces are created switched off, so their handles are already
 * set when the time comes to show them.
 */
#include "content/menus/MenuScreenBuilders.h"

#include "content/ads/VideoPromotions.h"
#include "content/menus/ScreenKit.h"
#include "content/menus/TimedRewardButtons.h"
#include "content/ui/EnergyWidget.h"
#include "content/ui/Icons.h"
#include "content/ui/UnicornPictures.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdWidget.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/economy/FlyingIcon.h"
#include "game/economy/TaskNames.h"
#include "game/menus/Header.h"
#include "game/menus/MainMenu.h"
#include "game/menus/SideButtonsControls.h"
#include "game/menus/UnicornPreview.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"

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
    fx.coin = flyingIcon("coin", icon(Icon::Gem));
    fx.Key = flyingIcon("Key", icon(Icon::Key));
    fx.Fall = widgets::rect(root, "Fall", {Vec2(0.5f, 1.f), Vec2(10.f), Vec2(0.f, -40.f)}).handle();
    // Hangs just under the header strip: the panel is 56 high and centred 150 below the top, so
    // its upper edge is at 122, clear of the strip that buildTopBar makes 120 high. A taller strip
    // needs this offset raised too.
    SceneObject& keyBase =
        widgets::image(root, "KeyBase", {Vec2(1.f, 0.f), Vec2(150.f, 56.f), Vec2(-380.f, 150.f)},
                       palette::shade, "rounded")
            .object();
    fx.KeyBase = keyBase.handle();
    fx.Keyorigin =
        iconImage(keyBase, "KeyImage", {Vec2(0.f, 0.5f), Vec2(40.f), Vec2(28.f, 0.f)}, Icon::Key)
            .object()
            .handle();
    fx.KeyText = handle(
        label(keyBase, "KeyText", {Vec2(0.5f), Vec2(90.f, 50.f), Vec2(18.f, 0.f)}, "0", 30.f));
}

// A video badge that is a button of its own.
ui::Button& videoButton(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& badge = videoBadge(parent, std::move(name), place);
    // Both callers lay the badge on a larger button, so its picture must take the press itself.
    // The Image is used without a check: videoBadge has to put one on the object it returns.
    badge.getComponent<ui::Image>()->raycastTarget = true;
    auto& button = badge.addComponent<ui::Button>();
    button.pressScale = 0.95f;
    return button;
}

// Right of the middle, so the menu's unicorn stands clear of the buttons at its left.
constexpr float kColumn = 160.f;

// The title, and the play, acts and stable buttons under it.
void buildMainButtons(SceneObject& panel, MainMenu& menu) {
    const engine::Engine& engine = panel.engine();
    label(panel, "Title", {Vec2(0.5f, 0.27f), Vec2(380.f, 110.f), Vec2(kColumn, 0.f)},
          tr(engine, "GameTitle", "Starmane"), 84.f);
    // The three big buttons share this size and a step of 120: centres at -30, 90 and 210 with a
    // height of 96 leave gaps of 24.
    const Vec2 big(320.f, 96.f);
    menu.PlayButton = handle(button(panel, "PlayButton", {Vec2(0.5f), big, Vec2(kColumn, -30.f)},
                                    tr(engine, "Play", "Play"), palette::primary));
    menu.AdLabel = videoBadge(menu.PlayButton->object(), "AdLabel",
                              {Vec2(1.f, 0.f), Vec2(56.f, 34.f), Vec2(-20.f, 8.f)})
                       .handle();
    menu.AdLabel->setActive(false);
    menu.ActsButton = handle(button(panel, "ActsButton", {Vec2(0.5f), big, Vec2(kColumn, 90.f)},
                                    tr(engine, "MainMenuActs", "Acts")));
    // The stable button is the boost's too: a stable visit is the boost.
    ui::Button& stable = button(panel, "BoostButton", {Vec2(0.5f), big, Vec2(kColumn, 210.f)},
                                tr(engine, "Stable", "Stable"), palette::accept);
    menu.StableButton = handle(stable);
    SceneObject& horseStable = widgets::fill(stable.object(), "Horse Stable");
    menu.BoostImage =
        handle(iconImage(stable.object(), "BoostImage",
                         {Vec2(0.f, 0.5f), Vec2(56.f), Vec2(44.f, 0.f)}, Icon::Boost));
    menu.RemainingBoostText =
        handle(label(stable.object(), "RemainingBoostText",
                     {Vec2(0.5f, 1.f), Vec2(260.f, 30.f), Vec2(0.f, 22.f)}, "", 22.f));
    menu.WatchAdForBoost = handle(videoButton(
        stable.object(), "WatchAdForBoost", {Vec2(1.f, 0.f), Vec2(56.f, 34.f), Vec2(-20.f, 8.f)}));
    menu.WatchAdForBoost->object().setActive(false);
    // Attached after the picture, the countdown text and the video badge are in `menu`, so the
    // timer can count on those fields being set.
    attachBoostTimer(horseStable, menu);
    // The two hands flank the play button, which spans x 0 to 320: this one is centred at 350 and
    // the other at -30, each 30 beyond its edge. Only this one is kept in a MainMenu field.
    menu.Hand = tutorialHand(panel, "Hand", {Vec2(0.5f), Vec2(80.f), Vec2(kColumn + 190.f, -10.f)})
                    .handle();
    tutorialHand(panel, "Tutorial", {Vec2(0.5f), Vec2(80.f), Vec2(kColumn - 190.f, -10.f)});
}

// The column of the other offers at the right. Screens that cannot yet lead back to the menu
// wait hidden; the shown ones close up.
void buildOfferColumn(SceneObject& panel, MainMenu& menu) {
    // One row of the column. `field` is a pointer to a MainMenu member, so a single loop can store
    // each new button in its own handle.
    struct Offer {
        const char* name;
        const char* term;
        const char* english;
        engine::Handle<ui::Button> MainMenu::*field;
        bool shown;
    };
    const std::array<Offer, 6> offers{{
        {"SettingsButton", "Settings", "Settings", &MainMenu::SettingsButton, true},
        {"ShopButton", "Shop", "Shop", &MainMenu::ShopButton, true},
        {"SpinWheelButton", "SpinWheel", "Spin the Wheel", &MainMenu::SpinWheelButton, true},
        {"FreeStuffButton", "MainMenuFreeStuff", "Free Stuff", &MainMenu::FreeStuffButton, true},
        {"DailyGiftButton", "DailyGift", "Daily Gift", &MainMenu::DailyGiftButton, true},
        {"MoreGamesButton", "MainMenuMoreGames", "More Games", &MainMenu::MoreGamesButton, true},
    }};
    const Vec2 size(220.f, 70.f);
    int slot = 0;
    // Each call uses up a slot, because `slot` is captured by reference. Slot 0 is centred at y
    // 180, slot 1 at 264 and slot 5 at 600; a height of 70 leaves gaps of 14.
    const auto place = [&slot, size] {
        return Place{Vec2(1.f, 0.f), size, Vec2(-136.f, 180.f + 84.f * static_cast<float>(slot++))};
    };
    // Shown offers take their slots in the first pass and hidden ones in the second, so a hidden
    // row leaves no hole. Were the wheel's row hidden, Free Stuff would move up to slot 2 and the
    // wheel would wait in slot 5.
    for (bool shown : {true, false}) {
        for (const Offer& offer : offers) {
            if (offer.shown != shown) continue;
            ui::Button& made =
                menus::button(panel, offer.name, place(),
                              tr(panel.engine(), offer.term, offer.english), palette::card);
            made.object().setActive(shown);
            menu.*offer.field = handle(made);
        }
    }
    // The loop above has to run first, since it fills this handle from the table's row.
    SceneObject& gift = menu.DailyGiftButton->object();
    SceneObject& dailyReward = widgets::fill(gift, "Daily Reward");
    // On the corner, clear of the gift's name.
    menu.WatchAdForGifts = handle(
        videoButton(gift, "WatchAdForGifts", {Vec2(1.f, 0.f), Vec2(56.f, 34.f), Vec2(-6.f, -4.f)}));
    menu.WatchAdForGifts->object().setActive(false);
    attachDailyGift(dailyReward, menu);
    // The badge is a child of the panel, not of the button, so it is placed from the button's
    // actual slot. In slot 5 the button is at (-136, 600) and the badge lands at (-40, 573). Both
    // must keep the same anchor for the sum to hold.
    const Vec2 moreGames =
        menu.MoreGamesButton->object().getComponent<ui::RectTransform>()->anchoredPosition;
    menu.AdLabel1 = videoBadge(panel, "AdLabel1",
                               {Vec2(1.f, 0.f), Vec2(56.f, 34.f), moreGames + Vec2(96.f, -27.f)})
                        .handle();
    menu.AdLabel1->setActive(false);
    // Decided at compile time: without the test controls the button is not created and its handle
    // stays empty, so users of the field must allow for that.
    if constexpr (Header::TestControlsBuilt) {
        menu.UnlockAllLevels = handle(button(
            panel, "UnlockAllLevels", {Vec2(0.f, 1.f), Vec2(200.f, 56.f), Vec2(116.f, -44.f)},
            tr(panel.engine(), "UnlockAll", "Unlock all"), palette::gold));
        menu.UnlockAllLevels->object().setActive(false);
    }
}

// The strip at the left edge: the calendar, the tasks and a video for gems, slid out by its tab.
void buildSideStrip(SceneObject& root) {
    const engine::Engine& engine = root.engine();
    const Vec2 size(270.f, 290.f);
    // Starts in its hidden place: 270 wide and centred at -135, it ends exactly at the screen's
    // left edge. This offset must match `hiddenPosition` below.
    SceneObject& strip =
        widgets::image(root, "SideButtons", {Vec2(0.f, 0.5f), size, Vec2(-size.x / 2.f, 40.f)},
                       palette::panel, "rounded")
            .object();
    auto& side = root.addComponent<SideButtonsControls>();
    side.SideButtons = handle(*strip.getComponent<ui::RectTransform>());
    // Shown, the strip is centred at 119 and spans -16 to 254, which keeps its rounded left
    // corners off the screen.
    side.shownPosition = Vec2(size.x / 2.f - 16.f, 40.f);
    side.hiddenPosition = Vec2(-size.x / 2.f, 40.f);
    // The shift of 8 to the right centres the entries in the visible part, as 16 of the strip's
    // width stays off the screen when it is out.
    const auto entry = [](float y) { return Place{Vec2(0.5f), Vec2(230.f, 70.f), Vec2(8.f, y)}; };
    side.DailyRewardButton = handle(iconButton(strip, "DailyRewardButton", entry(-90.f),
                                               tr(engine, "MainMenuDailyRewards", "Daily Rewards"),
                                               palette::card, Icon::Calendar));
    side.TasksButton = handle(iconButton(strip, "TasksButton", entry(0.f),
                                         tr(engine, task_names::Open.name, "Tasks"),
                                         palette::primary, Icon::Chest));
    ui::Button& gems =
        iconButton(strip, "GemsButton", entry(90.f), tr(engine, "MainMenuFreeGems", "+10 Gems"),
                   palette::card, Icon::Gem);
    side.GemsButton = handle(gems);
    side.VideoAdButton = videoBadge(gems.object(), "VideoAdButton",
                                    {Vec2(1.f, 0.f), Vec2(56.f, 34.f), Vec2(-14.f, -4.f)})
                             .handle();
    // Half the tab's width of 56 is the offset from the strip's right edge, so the tab lies wholly
    // outside the strip. That is why it can still be pressed while the strip itself is off the
    // screen.
    const Place tab{Vec2(1.f, 0.5f), Vec2(56.f, 96.f), Vec2(28.f, 0.f)};
    side.PopOutButton = handle(menus::button(strip, "PopOutButton", tab, ">", palette::card));
    side.PopInButton = handle(menus::button(strip, "PopInButton", tab, "<", palette::card));
    // Both tabs occupy the same place, so one has to be off while the other is on. The strip
    // starts hidden, which leaves the one that brings it out.
    side.PopInButton->object().setActive(false);
}

}  // namespace

namespace {

// A small card of our other games in the corner, turning every few seconds.
void buildPromotionWidget(SceneObject& panel) {
    SceneObject& holder =
        widgets::rect(panel, "AdWidget", {Vec2(0.f, 1.f), Vec2(330.f, 96.f), Vec2(190.f, -70.f)});
    ui::Button& card = menus::button(holder, "Card", {Vec2(0.5f), Vec2(330.f, 96.f), Vec2(0.f)}, "",
                                     palette::card);
    auto& widget = holder.addComponent<AdWidget>();
    widget.btn_Widget = handle(card);
    widget.img_Icon = handle(
        picture(card.object(), "Icon", {Vec2(0.f, 0.5f), Vec2(64.f), Vec2(46.f, 0.f)}, "star"));
    widget.txt_Title = handle(fittedLabel(
        card.object(), "Title", {Vec2(0.f, 0.5f), Vec2(150.f, 40.f), Vec2(160.f, 0.f)}, "", 22.f));
    widget.btn_Download = handle(menus::button(
        card.object(), "Download", {Vec2(1.f, 0.5f), Vec2(90.f, 56.f), Vec2(-55.f, 0.f)},
        tr(panel.engine(), "Get", "Get"), palette::accept));
    // The small button's word is longer in French: it shrinks rather than breaks.
    if (auto* word = widget.btn_Download->object().getComponentInChildren<ui::Text>()) {
        // The size the button was given becomes the upper limit, so the fitting can only shrink
        // the word, down to 14, and short words look as they did before.
        word->bestFit = true;
        word->maxFontSize = word->fontSize;
        word->minFontSize = 14.f;
    }
}

}  // namespace

// The canvas comes first and MainMenu is added before the helpers that write into it. The side
// strip goes on the root, beside the "Menu" panel instead of inside it, with a component of its
// own, so it does not depend on `menu`.
void buildMainMenu(SceneObject& root) {
    screenCanvas(root, order::screen);
    SceneObject& panel = widgets::fill(root, "Menu");
    auto& menu = root.addComponent<MainMenu>();
    buildMainButtons(panel, menu);
    buildOfferColumn(panel, menu);
    buildPromotionWidget(panel);
    buildVideoPromotionWidget(panel, {200.f, -320.f});
    buildSideStrip(root);
}

namespace {

// The unicorn's face: its head filmed in its colours, on a disc of its mane's.
void buildFace(SceneObject& base, Header& header) {
    ui::Image& face = picture(base, "ava", {Vec2(0.f, 0.5f), Vec2(68.f), Vec2(50.f, 0.f)}, "circle",
                              unicornSkinLook(0).mane);
    ui::Image& portrait = picture(face.object(), "Portrait", {Vec2(0.5f), Vec2(68.f), Vec2(0.f)},
                                  "circle", engine::Color(1.f));
    // The portrait covers the whole disc, so it lets presses through to the face that the header
    // holds.
    portrait.raycastTarget = false;
    unicornFacePicture(portrait, unicornSkinLook(0));
    header.ava = handle(face);
    // The place in `heads` is the skin's number, so the entries must be added in skin order and
    // there is one for each skin.
    for (int skin = 0; skin < keys::SkinCount; ++skin) {
        header.heads.push_back({"circle", unicornSkinLook(skin).mane});
    }
}

// A counter: a dark frame with an icon and a number.
struct Counter {
    // These are references to objects the scene holds, so a Counter is meant for use while
    // building; what has to last is stored as handles.
    SceneObject& frame;
    ui::Image& icon;
    ui::Text& text;
};

// The value is written into the text once, here. Later changes have to go through the text's
// handle.
Counter counter(SceneObject& base, std::string name, float x, std::string iconName, Icon thing,
                std::string textName, int value) {
    SceneObject& frame =
        widgets::image(base, std::move(name), {Vec2(0.f, 0.5f), Vec2(180.f, 56.f), Vec2(x, 0.f)},
                       palette::shade, "rounded")
            .object();
    ui::Image& icon = iconImage(frame, std::move(iconName),
                                {Vec2(0.f, 0.5f), Vec2(42.f), Vec2(30.f, 0.f)}, thing);
    ui::Text& text =
        label(frame, std::move(textName), {Vec2(0.5f), Vec2(116.f, 50.f), Vec2(22.f, 0.f)},
              std::to_string(value), 30.f);
    return {frame, icon, text};
}

void buildTestControls(SceneObject& base, Header& header) {
    header.TestingButton =
        handle(button(base, "TestingButton", {Vec2(1.f, 0.5f), Vec2(56.f), Vec2(-34.f, 0.f)}, "T",
                      palette::card));
    header.TestingButton->object().setActive(false);
    SceneObject& tests =
        widgets::image(base, "testButtons", {Vec2(0.5f, 1.f), Vec2(220.f, 64.f), Vec2(0.f, 44.f)},
                       palette::shade, "rounded")
            .object();
    tests.setActive(false);
    header.testButtons = tests.handle();
    header.GemsTesting = handle(button(
        tests, "GemsTesting", {Vec2(0.f, 0.5f), Vec2(100.f, 52.f), Vec2(56.f, 0.f)}, "+100"));
    header.HealthTesting = handle(button(tests, "HealthTesting",
                                         {Vec2(1.f, 0.5f), Vec2(100.f, 52.f), Vec2(-56.f, 0.f)},
                                         tr(tests.engine(), "HealthTesting", "+HP")));
}

}  // namespace

// The header strip: the energy widget with its shortcuts, the unicorn's face and the gems and
// coins counters.
void buildTopBar(SceneObject& root) {
    screenCanvas(root, order::header, ScreenKind::Overlay);
    ui::Image& panel = widgets::image(
        root, "panel", {Vec2(0.5f, 0.f), Vec2(1280.f, 120.f), Vec2(0.f, 60.f)}, palette::panel);
    auto& header = root.addComponent<Header>();
    header.panel = panel.object().handle();
    // The energy widget (energy, add-energy, add-gems, settings) fills the strip's left part.
    SceneObject* energy = root.scene().instantiate(kEnergyWidget, &panel.object());
    // The widget may fail to appear or lack its component. The three shortcuts then stay empty and
    // the rest of the header is still built. Otherwise the header shares the widget's own buttons
    // and makes none itself.
    if (const auto* widget = energy ? energy->getComponent<UniversalHealthManger>() : nullptr) {
        header.SettingButton = widget->SettingsButton;
        header.AddHealthButton = widget->AddEnergy;
        header.AddCoinsButton = widget->AddGems;
    }
    SceneObject& base = widgets::rect(panel.object(), "HeaderBase",
                                      {Vec2(1.f, 0.5f), Vec2(560.f, 84.f), Vec2(-290.f, 0.f)});
    header.HeaderBase = base.handle();
    buildFace(base, header);
    // Along the base's width of 560 the face ends at 84, the gems frame spans 100 to 280 and the
    // coins frame 290 to 470, which leaves the right end free for the test button. The counter is
    // kept in a variable because its icon and text are needed again for the flying gems.
    const Counter gems = counter(base, "GemsBase", 190.f, "GemImage", Icon::Gem, "gemsTxt1",
                                 GameConstants::getGems());
    header.GemsBase = gems.frame.handle();
    header.GemImage = gems.icon.object().handle();
    header.gemsTxt1 = handle(gems.text);
    header.coinsTxt2 = handle(counter(base, "CoinsBase", 380.f, "CoinImage", Icon::Coin,
                                      "coinsTxt2", GameConstants::getCoins())
                                  .text);
    if constexpr (Header::TestControlsBuilt) buildTestControls(base, header);
    header.Tutorial =
        tutorialHand(base, "Tutorial", {Vec2(0.5f), Vec2(60.f), Vec2(-20.f, 50.f)}).handle();
    // Comes last because it needs the gem icon and number made above; both the header and the
    // effect then point at the same counter.
    attachCurrencyFx(root, gems.icon.object(), gems.text);
}

}  // namespace starmane::content::menus
