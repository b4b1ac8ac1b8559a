/*
 * Builds the two selection screens, one for episodes and one for the acts of the chosen episode.
 * Both start with a canvas and a titled panel, add their screen component to the root, fill a
 * scrolling row with cards and finish with the buttons along the panel. The component comes before
 * the cards because the card builders write handles to their widgets into its fields, and its
 * prices are read for the captions. Those fields are indexed lists, so the order in which cards
 * are built and the index each handle is stored under are part of the contract with the component.
 */
#include "content/menus/CrossPromotionLinks.h"
#include "content/menus/MenuScreenBuilders.h"
#include "content/menus/ScreenKit.h"
#include "content/ui/Icons.h"
#include "content/ui/UnicornPictures.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/menus/ActivityButton.h"
#include "game/menus/ActivitySelection.h"
#include "game/menus/EpisodeSelection.h"
#include "game/state/GameConstants.h"
#include "game/state/GameData.h"

#include <string>

namespace starmane::content::menus {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;

namespace {

// Dark text on the gold buttons, and a lock dark enough that the card under it reads closed.
const engine::Color kInk{0.2f, 0.1f, 0.3f, 1.f};
const engine::Color kLockShade{0.08f, 0.05f, 0.16f, 0.94f};

// The scrolling row of cards both screens show, between the title and the bottom buttons.
ui::ScrollView& cardRow(SceneObject& panel, std::string name, float spacing) {
    ui::ScrollView& row = widgets::scrollView(
        panel, std::move(name), {Vec2(0.5f), Vec2(1000.f, 380.f), Vec2(0.f, -8.f)}, false);
    // The scroll view's content already carries the row layout that places the cards, which is why
    // the cards' slots are given a zero position.
    auto* layout = row.content->object().getComponent<ui::RowLayout>();
    layout->spacing = spacing;
    layout->padding = {12.f, 0.f, 12.f, 0.f};
    return row;
}

// A bottom-row button with a gem price on its right.
ui::Button& priceButton(SceneObject& panel, std::string name, const Place& place,
                        const std::string& caption, int price) {
    // The button's own caption stays empty, and a narrower label is added that leaves the right
    // end free. On a button 420 wide the caption runs from 16 to 300 and the gem starts at 325,
    // with the price after it. menus:: is needed because the Place argument would bring in
    // widgets::button too.
    ui::Button& buy = menus::button(panel, std::move(name), place, "", palette::gold);
    ui::Text& text = label(buy.object(), "Label",
                           {Vec2(0.f, 0.5f), Vec2(place.size.x - 136.f, 56.f),
                            Vec2((place.size.x - 136.f) / 2.f + 16.f, 0.f)},
                           caption, 28.f);
    text.color = kInk;
    text.bestFit = true;
    text.maxFontSize = 28.f;
    iconImage(buy.object(), "GemIcon", {Vec2(1.f, 0.5f), Vec2(34.f), Vec2(-78.f, 0.f)}, Icon::Gem);
    ui::Text& amount =
        label(buy.object(), "Price", {Vec2(1.f, 0.5f), Vec2(60.f, 50.f), Vec2(-34.f, 0.f)},
              std::to_string(price), 28.f);
    amount.color = kInk;
    return buy;
}

std::string actName(const engine::Engine& engine, int episode, int act) {
    // Episodes outside 0 to 3 have no act names, and the term is not looked up for them.
    if (episode < 0 || episode > 3) return {};
    const auto* data = engine.service<GameData>();
    const LevelData* level = data ? data->level(episode, act) : nullptr;
    // The two numbers are simply joined, so episode 1, act 2 becomes "LevelName12". This stays
    // unambiguous because the episode is a single digit here. The level's own name is the
    // fallback, and an empty text if it has no record.
    return tr(engine, "LevelName" + std::to_string(episode) + std::to_string(act),
              level ? level->LevelName : "");
}

// One episode's card: its picture and name, under a lock while the episode is closed. The
// lock offers the rewarded videos that open it (every episode but the first).
void episodeCard(EpisodeSelection& screen, SceneObject& row, int slot) {
    const engine::Engine& engine = row.engine();
    // The slot is the place in the row, the episode is what is played there, and the two can
    // differ. The card and its button go by slot; the lock, the watch button and the counter go by
    // episode.
    const int episode = EpisodeSelection::playOrder[slot];
    const Vec2 size(440.f, 364.f);
    SceneObject& slotRect =
        widgets::rect(row, numbered("Slot", slot), {Vec2(0.f), size, Vec2(0.f)});
    // The card fills a slot object instead of being the slot itself, so that the lock can be its
    // sibling and cover it.
    ui::Button& card = button(slotRect, numbered("EpData", slot), {Vec2(0.5f), size, Vec2(0.f)}, "",
                              palette::card);
    ui::Image& view =
        picture(card.object(), "EpImage", {Vec2(0.5f, 0.4f), Vec2(380.f, 230.f), Vec2(0.f)},
                episodePicture(engine, episode), episodeColor(episode));
    view.sprite = "rounded";
    worldPicture(view, episode);
    fittedLabel(card.object(), "EpName", {Vec2(0.5f, 0.88f), Vec2(400.f, 56.f), Vec2(0.f)},
                episodeTitle(engine, episode), 34.f);
    // Appended, so its index equals the slot as long as the cards are built in slot order.
    screen.episodeButtons.push_back(handle(card));

    // The lock lies over the card (not inside it), so a locked episode cannot be chosen.
    ui::Image& lock = widgets::image(slotRect, numbered("Locks", episode),
                                     {Vec2(0.5f), size, Vec2(0.f)}, kLockShade, "rounded");
    SceneObject& overlay = lock.object();
    screen.Locks[static_cast<std::size_t>(episode)] = overlay.handle();
    // The lock's shade is nearly opaque, so the name is written again on top of it.
    fittedLabel(overlay, "EpNameLOCKED", {Vec2(0.5f, 0.12f), Vec2(400.f, 56.f), Vec2(0.f)},
                episodeTitle(engine, episode), 34.f);
    picture(overlay, "LockIcon", {Vec2(0.5f, 0.36f), Vec2(92.f), Vec2(0.f)}, "lock", palette::gold);
    // The first episode has a lock but no video offer. Its entries in WatchButtons and PriceTexts
    // keep their default handles, which code that walks those lists has to expect.
    if (episode == 0) return;
    // The number in this name counts from 1, unlike "Locks" and "VideoIcons": episode 2 has
    // "EPPriceText3" and "VideoIcons2". The text starts empty, and the handle stored below lets
    // the screen fill it in.
    ui::Text& counter = label(overlay, numbered("EPPriceText", episode + 1),
                              {Vec2(0.5f, 0.58f), Vec2(300.f, 44.f), Vec2(0.f)}, "", 32.f);
    label(overlay, "Caption", {Vec2(0.5f, 0.67f), Vec2(300.f, 30.f), Vec2(0.f)},
          tr(engine, "SelectionVideosWatched", "videos watched"), 20.f);
    ui::Button& watch =
        button(overlay, "WatchButton", {Vec2(0.5f, 0.86f), Vec2(300.f, 66.f), Vec2(0.f)}, "",
               palette::primary);
    // Shifted left to make room for the badge: on the button 300 wide the words run from 24 to 224
    // and the badge from 232 to 288.
    fittedLabel(watch.object(), "Label", {Vec2(0.5f), Vec2(200.f, 50.f), Vec2(-26.f, 0.f)},
                tr(engine, "WatchVideo", "Watch a video"), 26.f);
    videoBadge(watch.object(), numbered("VideoIcons", episode),
               {Vec2(1.f, 0.5f), Vec2(56.f, 34.f), Vec2(-40.f, 0.f)});
    const auto at = static_cast<std::size_t>(episode);
    screen.WatchButtons[at] = handle(watch);
    screen.PriceTexts[at] = handle(counter);
}

// One act's card: its spot in the world, number and name, its look's animator, the tutorial
// hand, and a lock with the video that opens it.
void actCard(ActivitySelection& screen, SceneObject& row, SceneObject& world, int episode,
             int act) {
    const engine::Engine& engine = row.engine();
    const Vec2 size(232.f, 340.f);
    // As with the episodes, the slot holds the card and its lock side by side, so the lock can
    // cover the card without being part of the button.
    SceneObject& slotRect = widgets::rect(row, numbered("Act", act), {Vec2(0.f), size, Vec2(0.f)});
    ui::Button& level =
        button(slotRect, numbered("levels", act), {Vec2(0.5f), size, Vec2(0.f)}, "", palette::card);
    ui::Image& view =
        picture(level.object(), "levelPics", {Vec2(0.5f, 0.34f), Vec2(196.f, 170.f), Vec2(0.f)},
                actPicture(engine, episode, act), episodeColor(episode));
    view.sprite = "rounded";
    actSpotPicture(view, world, episode, act);
    // Acts count from 0 in code and from 1 on the card, so act 0 reads "Act 1".
    label(level.object(), "Number", {Vec2(0.5f, 0.66f), Vec2(200.f, 34.f), Vec2(0.f)},
          tr(engine, "Act", "Act") + " " + std::to_string(act + 1), 24.f)
        .color = palette::gold;
    ui::Text& name =
        fittedLabel(level.object(), "unlocks", {Vec2(0.5f, 0.84f), Vec2(212.f, 70.f), Vec2(0.f)},
                    actName(engine, episode, act), 26.f);
    auto& look = level.object().addComponent<ActivityButton>();
    look.face = engine::handleTo(*level.object().getComponent<ui::Image>());
    // This is the colour the button was built with above; the two have to change together.
    look.defaultMaterial = palette::card;
    SceneObject& hand =
        tutorialHand(level.object(), "Hand", {Vec2(0.5f, 0.2f), Vec2(70.f), Vec2(60.f, 0.f)});

    // Added after the card so that it lies over it. The act's number is repeated on the lock,
    // because the shade hides the one on the card.
    ui::Image& lock =
        widgets::image(slotRect, "locks", {Vec2(0.5f), size, Vec2(0.f)}, kLockShade, "rounded");
    picture(lock.object(), "LockIcon", {Vec2(0.5f, 0.34f), Vec2(80.f), Vec2(0.f)}, "lock",
            palette::gold);
    label(lock.object(), "Number", {Vec2(0.5f, 0.66f), Vec2(200.f, 34.f), Vec2(0.f)},
          tr(engine, "Act", "Act") + " " + std::to_string(act + 1), 24.f);
    ui::Button& watch =
        button(lock.object(), "WatchUnclocks", {Vec2(0.5f, 0.84f), Vec2(200.f, 62.f), Vec2(0.f)},
               "", palette::primary);
    fittedLabel(watch.object(), "Label", {Vec2(0.5f), Vec2(120.f, 48.f), Vec2(-24.f, 0.f)},
                tr(engine, "WatchVideo", "Watch a video"), 22.f);
    videoBadge(watch.object(), "AdLabel", {Vec2(1.f, 0.5f), Vec2(50.f, 30.f), Vec2(-34.f, 0.f)});
    // Built for each act but hidden, so a locked act shows no video offer until the screen turns
    // the button on.
    watch.object().setActive(false);

    // These six lists run in parallel: the same index in each belongs to the same act. Each call
    // adds one entry to all of them, and the caller goes through the acts from 0 upwards, so the
    // index is the act number. An early return above, or a list left out, would shift the entries
    // that follow.
    screen.levels.push_back(handle(level));
    screen.locks.push_back(lock.object().handle());
    screen.WatchUnclocks.push_back(handle(watch));
    screen.unlocks.push_back(handle(name));
    screen.Hand.push_back(hand.handle());
    screen.animators.push_back(handle(look));
}

// The two promotion buttons of the act selection, set from the content file.
void crossPromoButtons(ActivitySelection& screen, SceneObject& panel) {
    const CrossPromotionLinks links = loadCrossPromotionLinks();
    // `x` is the offset from the middle of the panel's bottom edge. The helper returns a handle,
    // which the screen keeps for the button's presses.
    const auto promo = [&panel](const char* name, float x, const CrossPromotion& app) {
        ui::Button& promote =
            button(panel, name, {Vec2(0.5f, 1.f), Vec2(220.f, 70.f), Vec2(x, -58.f)}, "",
                   palette::secondary);
        fittedLabel(promote.object(), "Title", {Vec2(0.5f, 0.4f), Vec2(200.f, 34.f), Vec2(0.f)},
                    app.title, 24.f);
        label(promote.object(), "Caption", {Vec2(0.5f, 0.8f), Vec2(200.f, 22.f), Vec2(0.f)},
              tr(panel.engine(), "SelectionNewGame", "New game"), 16.f)
            .color = palette::gold;
        return handle(promote);
    };
    // The pair covers -300 to 160 from the panel's middle. On the panel 1180 wide that lies
    // between the back button, which ends at -360, and the button for unlocking all acts, which
    // starts at 220; wider buttons have to keep within those limits.
    screen.CrossPromoAButton = promo("CrossPromoAButton", -190.f, links.a);
    screen.CrossPromoBButton = promo("CrossPromoBButton", 50.f, links.b);
    // The ids come from the same loaded links as the titles, so each button's title and id belong
    // to one app.
    screen.CrossPromoAAppId = links.a.appId;
    screen.CrossPromoBAppId = links.b.appId;
}

// Shared by both screens, so the way back sits in the same bottom left spot on each.
ui::Button& backButton(SceneObject& panel) {
    return button(panel, "BackButton", {Vec2(0.f, 1.f), Vec2(200.f, 70.f), Vec2(130.f, -58.f)},
                  tr(panel.engine(), "Back", "Back"), palette::primary);
}

}  // namespace

void buildEpisodeSelection(SceneObject& root) {
    screenCanvas(root, order::screen);
    const engine::Engine& engine = root.engine();
    SceneObject& panel = dialogPanel(
        root, tr(engine, "SelectionChooseEpisode", "Choose an Episode"), {1180.f, 580.f});
    // Added before the cards and the unlock button, which store handles in it and read its price.
    auto& screen = root.addComponent<EpisodeSelection>();
    ui::ScrollView& scroller = cardRow(panel, "Scroller", 28.f);
    screen.Scroller = handle(scroller);
    // These three lists are written by episode number, and playOrder need not be ascending, so
    // they get their full size before the first card. The episodes in playOrder must therefore
    // stay below slotCount. episodeButtons is left out because it grows by appending.
    screen.Locks.resize(EpisodeSelection::slotCount);
    screen.WatchButtons.resize(EpisodeSelection::slotCount);
    screen.PriceTexts.resize(EpisodeSelection::slotCount);
    for (int slot = 0; slot < EpisodeSelection::slotCount; ++slot) {
        episodeCard(screen, scroller.content->object(), slot);
    }
    // The arrows stand beside the row, not on it: each reaches 76 units in from the panel's edge,
    // and the row, 1000 wide in a panel of 1180, starts at 90. Their offset of -8 matches the
    // row's, so they sit level with the cards.
    screen.PreviousButton = handle(button(
        panel, "PreviousButton", {Vec2(0.f, 0.5f), Vec2(64.f, 96.f), Vec2(44.f, -8.f)}, "<"));
    screen.NextButton = handle(
        button(panel, "NextButton", {Vec2(1.f, 0.5f), Vec2(64.f, 96.f), Vec2(-44.f, -8.f)}, ">"));
    // The caption names the episode with index 2, which reads as the third. The price is turned
    // into text once, at build time, so a later change to UnlockEpisodePrice does not reach the
    // button.
    screen.UnlockallEps = handle(
        priceButton(panel, "UnlockallEps", {Vec2(1.f, 1.f), Vec2(420.f, 70.f), Vec2(-240.f, -58.f)},
                    tr(engine, "SelectionUnlockNow", "Unlock now:") + " " + episodeTitle(engine, 2),
                    screen.UnlockEpisodePrice));
    screen.BackButton = handle(backButton(panel));
    // Points at the first episode on the first play.
    screen.EpTut =
        tutorialHand(panel, "EpTut", {Vec2(0.5f), Vec2(80.f), Vec2(-240.f, 60.f)}).handle();
}

void buildActivitySelection(SceneObject& root) {
    screenCanvas(root, order::screen);
    const engine::Engine& engine = root.engine();
    // Read once, before the screen component is added: the title, the cards and the world all
    // belong to the episode that is chosen at this moment. Showing another episode means building
    // the screen again after the choice has changed.
    const int episode = ActivitySelection::episode();
    SceneObject& panel = dialogPanel(root, episodeTitle(engine, episode), {1180.f, 580.f});
    auto& screen = root.addComponent<ActivitySelection>();
    ui::ScrollView& bar = cardRow(panel, "bar", 16.f);
    screen.bar = handle(bar);
    // The cards film their acts' spots on one copy of the episode's world.
    SceneObject& world = worldStage(root, episode);
    // The row has MaxActs cards whatever the episode. An act without a level record still gets its
    // card, with an empty picture id and no name to fall back on.
    for (int act = 0; act < GameConstants::MaxActs; ++act) {
        actCard(screen, bar.content->object(), world, episode, act);
    }
    // Over the row and under the buttons below it: taps wait while the row moves by itself.
    auto& stopper = widgets::fill(panel, "Stopper").addComponent<ui::InputBlocker>();
    // Off at the start, or the cards could not be tapped. Its place in the build order matters as
    // well: added after the bottom buttons, it would hold back taps on the back button too.
    stopper.object().setActive(false);
    screen.Stopper = stopper.object().handle();
    // As on the episode screen, the price is read from the component while building, so the
    // component has to exist by now.
    screen.UnlockAllLevels = handle(priceButton(
        panel, "UnlockAllLevels", {Vec2(1.f, 1.f), Vec2(340.f, 70.f), Vec2(-200.f, -58.f)},
        tr(engine, "SelectionUnlockAllActs", "Unlock all acts"), screen.UnlockAllPrice));
    crossPromoButtons(screen, panel);
    screen.UnlockAllFree = handle(
        button(panel, "UnlockAllFree", {Vec2(1.f, 0.f), Vec2(200.f, 50.f), Vec2(-150.f, 50.f)},
               tr(engine, "SelectionTestOpenAll", "Test: open all"), palette::card));
    screen.BackButton = handle(backButton(panel));
}

}  // namespace starmane::content::menus
