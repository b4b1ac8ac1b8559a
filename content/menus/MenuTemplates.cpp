/*
 * Holds the table that ties each screen, dialog and effect of the menu manager to a name, a
 * builder and a manager field, along with the builders that have no file of their own.
 * registerMenuTemplates puts the builders into the engine's template library under their names,
 * and configureMenuManager later looks the same names up and stores the templates in the manager's
 * fields, so registration has to come first. A builder runs on a fresh root object: it lays out
 * the widgets, adds the component that drives them and hands it their handles. Texts left empty
 * and pieces switched off are for later code to fill and show.
 */
#include "content/menus/MenuTemplates.h"

#include "content/bonus/BonusScreens.h"
#include "content/hud/HudMain.h"
#include "content/menus/MenuScreenBuilders.h"
#include "content/menus/ScreenKit.h"
#include "content/stable/EatingMenuScreen.h"
#include "content/stable/StableScreens.h"
#include "content/ui/EnergyWidget.h"
#include "content/ui/Icons.h"
#include "content/ui/UnicornPictures.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/Confetti.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Shapes.h"
#include "game/ads/OrvoCPAdController.h"
#include "game/bonus/RewardMultiplier.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/economy/FlyingIcon.h"
#include "game/economy/Shop.h"
#include "game/level/LevelComplete.h"
#include "game/level/PauseScreen.h"
#include "game/menus/LoadingMenu.h"
#include "game/menus/MenuManagerScript.h"
#include "game/menus/MenuScreen.h"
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

// --- The menu scene's screens ---------------------------------------------------------------

void buildLoadingScreen(SceneObject& root) {
    screenCanvas(root, order::loading, ScreenKind::Overlay);
    backdrop(root, engine::Color(0.16f, 0.1f, 0.3f, 1.f));
    label(root, "Title", {Vec2(0.5f, 0.4f), Vec2(800.f, 100.f), Vec2(0.f)},
          tr(root.engine(), "Loading", "Loading"), 64.f);
    // The bar starts at 0 and the text at 0% so that they agree before LoadingMenu first moves
    // them.
    auto& loading = root.addComponent<LoadingMenu>();
    loading.slider = handle(fillBar(
        root, "slider", {Vec2(0.5f, 0.6f), Vec2(760.f, 48.f), Vec2(0.f)}, palette::primary, 0.f));
    loading.progressText = handle(label(
        root, "progressText", {Vec2(0.5f, 0.6f), Vec2(200.f, 48.f), Vec2(0.f, 60.f)}, "0%", 32.f));
}

// Both buttons close the dialog, and only the second goes on to a promotion. They share the bottom
// row: the first spans -230 to -30 around the middle and the second -10 to 290, inside a panel
// that reaches 320 to each side.
void buildNoVideoAlert(SceneObject& root) {
    screenCanvas(root, order::notice);
    SceneObject& panel =
        dialogPanel(root, tr(root.engine(), "WatchVideo", "Watch a video"), {640.f, 360.f});
    label(panel, "descriptionText", {Vec2(0.5f), Vec2(560.f, 120.f), Vec2(0.f, 0.f)},
          tr(root.engine(), "NoVideo", "No video is available right now. Please try again later."),
          28.f);
    ui::Button& ok =
        button(panel, "OkButton", {Vec2(0.5f, 1.f), Vec2(200.f, 70.f), Vec2(-130.f, -56.f)},
               tr(root.engine(), "OK", "OK"), palette::card);
    closesDialog(ok, root, UnicornMenus::NoVideoAlert);
    // In place of the video that could not be had: one of our own promotions, which pays the
    // same reward once it is closed.
    ui::Button& promo =
        button(panel, "PromoButton", {Vec2(0.5f, 1.f), Vec2(300.f, 70.f), Vec2(140.f, -56.f)},
               tr(root.engine(), "PromoWatchInstead", "Watch our trailer"), palette::accept);
    videoBadge(promo.object(), "AdLabel", {Vec2(1.f, 0.f), Vec2(48.f, 30.f), Vec2(0.f)});
    // Subscribed before the handler that starts the promotion, so closing the dialog is the first
    // thing asked for on a press.
    closesDialog(promo, root, UnicornMenus::NoVideoAlert);
    promo.onClick.subscribe(root.handle(), [] {
        // Looked up again at the press, because the controller that was there when the dialog was
        // built may be gone by then. With none, the press only closes the dialog.
        if (OrvoCPAdController* promotions = OrvoCPAdController::instance.get()) {
            promotions->showRewardedCrossPromotions(promotions->nextAd());
        }
    });
    // With no promotions controller at build time there is nothing to offer, and the OK button
    // remains as the way out.
    if (!OrvoCPAdController::instance) promo.object().setActive(false);
}

// --- Gameplay screens -----------------------------------------------------------------------

void buildObjectivePanel(SceneObject& root) {
    // No component is added and no handle is kept here, so other code has only the object names,
    // such as "Story", "PlayButton" and "Pointer", to find these pieces by. Treat the names as
    // fixed. The episode and act are read once, when the screen is built.
    screenCanvas(root, order::screen);
    SceneObject& panel =
        dialogPanel(root, tr(root.engine(), "Objective", "Objective"), {880.f, 560.f});
    const int episode = GameConstants::read(keys::Episode);
    ui::Image& view = picture(
        panel, "ObjectiveRender", {Vec2(0.5f, 0.4f), Vec2(360.f, 200.f), Vec2(0.f)},
        actPicture(root.engine(), episode, GameConstants::getCurrentAct()), episodeColor(episode));
    // Replaces the sprite chosen by actPicture before actSpotPicture works on the image; the order
    // of these two steps matters.
    view.sprite = "rounded";
    actSpotPicture(view, episode, GameConstants::getCurrentAct());
    // The act's objective, two lines long in some languages and three in others.
    fittedLabel(panel, "Story", {Vec2(0.5f, 0.68f), Vec2(780.f, 80.f), Vec2(0.f)}, "", 28.f);
    label(panel, "GiftStatment", {Vec2(0.5f, 0.8f), Vec2(780.f, 36.f), Vec2(0.f)},
          tr(root.engine(), "ActGift", "This act holds a gift!"), 24.f)
        .object()
        .setActive(false);
    // Play and Skip share the bottom row; the panel centres what the act offers.
    ui::Button& play =
        button(panel, "PlayButton", {Vec2(0.5f, 1.f), Vec2(240.f, 76.f), Vec2(0.f, -56.f)},
               tr(root.engine(), "Play", "Play"), palette::accept);
    // Play and Skip are made in the same place and both start off, so they would overlap if they
    // were switched on without being moved apart.
    play.object().setActive(false);
    videoOfferButton(panel, "SkipButton", {Vec2(0.5f, 1.f), Vec2(240.f, 76.f), Vec2(0.f, -56.f)},
                     tr(root.engine(), "Skip", "Skip"), palette::secondary)
        .object()
        .setActive(false);
    // On Play itself, so it points at Play wherever the row puts it.
    tutorialHand(play.object(), "Pointer", {Vec2(0.5f), Vec2(70.f), Vec2(80.f, -44.f)});
}

void buildPauseScreen(SceneObject& root) {
    screenCanvas(root, order::dialog);
    const engine::Engine& engine = root.engine();
    const int episode = GameConstants::read(keys::Episode);
    const int act = GameConstants::getCurrentAct();
    SceneObject& panel = dialogPanel(root, tr(engine, "Pause", "Paused"), {880.f, 580.f});
    ui::Image& view = picture(panel, "Renderer", {Vec2(0.5f, 0.38f), Vec2(340.f, 190.f), Vec2(0.f)},
                              actPicture(engine, episode, act), episodeColor(episode));
    view.sprite = "rounded";
    actSpotPicture(view, episode, act);
    // The term is the word followed by the episode's and act's stored numbers: episode 1 and act 2
    // ask for "Objective12". Acts are counted from 0, hence the fallback text adds one and reads
    // "Act 3" for the same act.
    label(panel, "Story", {Vec2(0.5f, 0.66f), Vec2(780.f, 70.f), Vec2(0.f)},
          tr(engine, "Objective" + std::to_string(episode) + std::to_string(act),
             tr(engine, "Act", "Act") + " " + std::to_string(act + 1)),
          26.f);
    buildProgressBox(panel, {Vec2(0.87f, 0.38f), Vec2(200.f, 180.f), Vec2(0.f)});
    auto& screen = root.addComponent<PauseScreen>();
    // With a width of 220 and centres 240 apart, the three buttons leave gaps of 20.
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

// The needle over the double button that picks its multiplier, 2× to 6×.
void buildRewardNeedle(SceneObject& reward, ui::Button& doubled) {
    constexpr float kTravel = 280.f;
    // Both ends of the range count, so 2 to 6 gives five marks, each with a cell of 280 / 5 = 56.
    // The colours below are listed one per mark, so a change of the range needs a change of that
    // list.
    constexpr int kMarks = RewardMultiplier::Most - RewardMultiplier::Least + 1;
    const float cell = kTravel / kMarks;
    SceneObject& gauge = widgets::rect(reward, "RewardMultiplier",
                                       {Vec2(0.5f, 1.f), Vec2(kTravel, 40.f), Vec2(160.f, -112.f)});
    const std::array<engine::Color, kMarks> colors{palette::secondary, palette::accept,
                                                   palette::gold, palette::primary,
                                                   engine::Color(0.9f, 0.35f, 0.3f, 1.f)};
    for (int i = 0; i < kMarks; ++i) {
        // The centre of cell i, measured from the gauge's middle: -112 for the first mark, 0 for
        // the third and 112 for the last. Marks are drawn 4 narrower than their cell to leave a
        // gap.
        const float x = -0.5f * kTravel + cell * (static_cast<float>(i) + 0.5f);
        ui::Image& mark =
            picture(gauge, numbered("Mark", i), {Vec2(0.5f), Vec2(cell - 4.f, 30.f), Vec2(x, 0.f)},
                    "rounded", colors[static_cast<std::size_t>(i)]);
        label(mark.object(), "Label", {Vec2(0.5f), Vec2(cell, 30.f), Vec2(0.f)},
              "x" + std::to_string(RewardMultiplier::Least + i), 20.f);
    }
    ui::Image& needle = picture(gauge, "Needle", {Vec2(0.5f), Vec2(10.f, 50.f), Vec2(0.f)},
                                "rounded", palette::text);
    auto& multiplier = gauge.addComponent<RewardMultiplier>();
    multiplier.Needle = needle.object().handle();
    // The needle gets the same width the marks were laid out on; a different value would make it
    // point at one mark while standing for another.
    multiplier.Travel = kTravel;
    multiplier.DoubleButton = handle(doubled);
}

// The double offer's face: the video to watch, the multiplier it pays and the gems that makes.
void buildDoubleFace(ui::Button& doubled, LevelComplete& summary) {
    // The button was made with an empty label, so these pieces are its whole face. The two texts
    // stay empty until the summary fills them, as both depend on the multiplier.
    SceneObject& face = doubled.object();
    picture(face, "ClaimAdLabel", {Vec2(0.f, 0.5f), Vec2(56.f, 44.f), Vec2(44.f, 0.f)},
            std::string(engine::ui::shapes::Video), palette::videoIcon);
    summary.MultiplierText = handle(
        label(face, "MultiplierText", {Vec2(0.5f), Vec2(96.f, 64.f), Vec2(-14.f, -2.f)}, "", 42.f));
    summary.RewardText = handle(
        label(face, "RewardText", {Vec2(1.f, 0.5f), Vec2(72.f, 40.f), Vec2(-74.f, 0.f)}, "", 26.f));
    iconImage(face, "GemIcon", {Vec2(1.f, 0.5f), Vec2(28.f), Vec2(-24.f, 0.f)}, Icon::Gem);
}

// The gems of the act, with collect and the video that multiplies them.
void buildRewardPanel(SceneObject& panel, LevelComplete& summary) {
    const engine::Engine& engine = panel.engine();
    SceneObject& reward =
        widgets::rect(panel, "RewardPanel", {Vec2(0.5f, 0.5f), Vec2(700.f, 300.f), Vec2(0.f)});
    summary.DoubleGemsWigit = reward.handle();
    iconImage(reward, "GemIcon", {Vec2(0.4f, 0.25f), Vec2(90.f), Vec2(0.f)}, Icon::Gem);
    summary.GemsText = handle(
        label(reward, "GemsText", {Vec2(0.6f, 0.25f), Vec2(200.f, 70.f), Vec2(0.f)}, "", 48.f));
    label(reward, "Earned", {Vec2(0.5f, 0.5f), Vec2(600.f, 40.f), Vec2(0.f)},
          tr(engine, "GemsEarned", "Gems earned"), 26.f);
    const Vec2 size(280.f, 80.f);
    ui::Button& collect =
        raised(iconButton(reward, "GemsSkipButton", {Vec2(0.5f, 1.f), size, Vec2(-160.f, -50.f)},
                          tr(engine, "Collect", "Collect"), palette::accept, Icon::Gem));
    summary.GemsSkipButton = handle(collect);
    ui::Button& doubled =
        raised(menus::button(reward, "DoubleCoinsButton",
                             {Vec2(0.5f, 1.f), size, Vec2(160.f, -50.f)}, "", palette::primary));
    summary.DoubleCoinsButton = handle(doubled);
    // The spawn points are the two buttons themselves, so they stay right if the layout moves.
    summary.GemSpawnPosition = collect.object().handle();
    summary.GemSpawnPosition_OnReward = doubled.object().handle();
    buildDoubleFace(doubled, summary);
    buildRewardNeedle(reward, doubled);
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
        egg, "UnicornsBg", {Vec2(0.5f), Vec2(200.f, 240.f), Vec2(0.f)}, "egg", palette::shade));
    ui::Image& fill = picture(egg, "UnicornsPics", {Vec2(0.5f), Vec2(200.f, 240.f), Vec2(0.f)},
                              "egg", palette::primary);
    // The coloured egg lies over a dark one of the same size, so the dark one shows wherever the
    // fill has not reached. A fill of 0.25 colours a quarter of the height; it begins at 0 until
    // the summary sets it.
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
    // Three pieces share this place: the video that adds to the egg, the video that claims it, and
    // the text for when neither applies. At most one of them should be on at a time. Skip and Next
    // share the lower place in the same way.
    const Place middle{Vec2(0.5f, 0.45f), Vec2(300.f, 80.f), Vec2(0.f)};
    summary.IncreaseWithAd =
        handle(videoOfferButton(offers, "IncreaseWithAd", middle, "+25%", palette::primary));
    summary.ClaimWithAd = handle(videoOfferButton(offers, "ClaimWithAd", middle,
                                                  tr(engine, "Claim", "Claim"), palette::gold));
    summary.ComingSoonWidgit = label(offers, "ComingSoonWidgit", middle,
                                     tr(engine, "NextActSoon", "On to the next act!"), 28.f)
                                   .object()
                                   .handle();
    const Place lower{Vec2(0.5f, 0.78f), Vec2(200.f, 60.f), Vec2(0.f)};
    summary.SkipRewardButton = handle(menus::button(offers, "SkipRewardButton", lower,
                                                    tr(engine, "Skip", "Skip"), palette::card));
    summary.NextPlayButton = handle(raised(menus::button(
        offers, "NextPlayButton", lower, tr(engine, "Next", "Next"), palette::accept)));
    // On the panel itself: it stays after a claim, when the offers are done.
    summary.GoToChracter = handle(raised(
        menus::button(panel, "GoToChracter", {Vec2(0.66f, 0.48f), Vec2(300.f, 80.f), Vec2(0.f)},
                      tr(engine, "SeeUnicorn", "See your unicorn"), palette::accept)));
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

// Builds every part the summary may need, then switches off those that come later. At the start
// that leaves the reward panel and the Home and Replay buttons. LevelComplete is added first
// because the panel builders write their handles into it.
void buildActivityCompleted(SceneObject& root) {
    screenCanvas(root, order::screen);
    const engine::Engine& engine = root.engine();
    SceneObject& panel =
        dialogPanel(root, tr(engine, "LevelComplete", "Level Complete!"), {1000.f, 580.f});
    auto& summary = root.addComponent<LevelComplete>();
    // One entry for each skin in both lists, so a skin's number can serve as the index into
    // either.
    for (int i = 0; i < keys::SkinCount; ++i) {
        summary.EggSprites.emplace_back("egg");
        summary.UnicornSprites.push_back(icon(Icon::Unicorn).sprite);
    }
    buildRewardPanel(panel, summary);
    buildEggPanel(panel, summary);
    buildEpisodeDone(panel, summary);
    // The ways on share the bottom row; the summary centres those it offers.
    const Place bottom{Vec2(0.5f, 1.f), Vec2(220.f, 76.f), Vec2(0.f, -56.f)};
    summary.EndButton = handle(
        menus::button(panel, "EndButton", bottom, tr(engine, "Home", "Home"), palette::card));
    summary.ReplayButton = handle(menus::button(panel, "ReplayButton", bottom,
                                                tr(engine, "Replay", "Replay"), palette::card));
    summary.NextLevelBUtton = handle(raised(menus::button(
        panel, "NextLevelBUtton", bottom, tr(engine, "Next", "Next"), palette::accept)));
    // What the summary shows later starts hidden.
    for (const engine::Handle<engine::SceneObject>& later :
         {summary.SidePic, summary.UnicornSurpriseWigit, summary.Dialogue, summary.ComingSoonWidgit,
          summary.VFXBG, summary.VFXBG_AFTER_REWARD}) {
        // The handles are used without a check, so the panel builders must have run and set each
        // one. An added entry needs its object built before this point.
        later->setActive(false);
    }
    for (const auto* later :
         {&summary.IncreaseWithAd, &summary.ClaimWithAd, &summary.GoToChracter,
          &summary.SkipRewardButton, &summary.NextPlayButton, &summary.NextLevelBUtton}) {
        (*later)->object().setActive(false);
    }
    summary.FillPercent->object().setActive(false);
}

// Over the summary of an episode's last act: the next episode is open, play it now or see the
// episodes. Stars burst around the heading a moment after it shows.
void buildShop(SceneObject& root) {
    screenCanvas(root, order::dialog);
    const engine::Engine& engine = root.engine();
    SceneObject& panel = dialogPanel(root, "", {760.f, 480.f});
    auto& shop = root.addComponent<Shop>();
    shop.temp = tr(engine, "EpisodeUnlocked", "EPISODE UNLOCKED");
    // The dialog is made with an empty title, and the heading is found by its object name. Were
    // "Title" renamed in the dialog panel, Heading would stay empty. The words themselves wait in
    // `temp`.
    if (engine::Transform* title = panel.transform().find("Title")) {
        if (auto* text = title->object().getComponent<ui::Text>()) shop.Heading = handle(*text);
    }
    SceneObject& celebration =
        widgets::rect(panel, "Celebration", {Vec2(0.5f, 0.42f), Vec2(600.f, 200.f), Vec2(0.f)});
    const std::array<Vec2, 5> stars{Vec2(0.1f, 0.3f), Vec2(0.3f, 0.8f), Vec2(0.5f, 0.2f),
                                    Vec2(0.7f, 0.8f), Vec2(0.9f, 0.3f)};
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // Stars at even places are 100 wide and those at odd places 70, so large and small
        // alternate from left to right.
        picture(celebration, numbered("Star", static_cast<int>(i)),
                {stars[i], Vec2(i % 2 ? 70.f : 100.f), Vec2(0.f)}, "star", palette::gold);
    }
    shop.Celebration = celebration.handle();
    label(panel, "Story", {Vec2(0.5f, 0.45f), Vec2(680.f, 60.f), Vec2(0.f)},
          tr(engine, "NextEpisodeOpen", "A new adventure is waiting!"), 30.f);
    SceneObject& choices = widgets::rect(panel, "NextEpisodeButtons",
                                         {Vec2(0.5f, 1.f), Vec2(700.f, 90.f), Vec2(0.f, -70.f)});
    // The list is indexed by group, so it must reach as far as NextEpisodeGroup. Entries before
    // that one stay empty handles, and code that walks the list has to allow for them.
    shop.Buttons.resize(Shop::NextEpisodeGroup + 1);
    shop.Buttons[Shop::NextEpisodeGroup] = choices.handle();
    const Vec2 size(300.f, 76.f);
    shop.EpisodesButton =
        handle(button(choices, "EpisodesButton", {Vec2(0.5f), size, Vec2(-170.f, 0.f)},
                      tr(engine, "Episodes", "Episodes"), palette::secondary));
    shop.PlayNowButton =
        handle(button(choices, "PlayNowButton", {Vec2(0.5f), size, Vec2(170.f, 0.f)},
                      tr(engine, "PlayNow", "Play now"), palette::accept));
    shop.CloseButton = closeButton(panel).object().handle();
}

// --- Effects --------------------------------------------------------------------------------

// A burst of glowing pieces that fly out from the effect's origin and shrink away.
class Burst : public engine::Component {
  public:
    // How many times farther out a piece ends than it began. Pieces start 0.3 from the centre, so
    // a reach of 10 carries them to 3 and a reach of 4 to 1.2.
    float reach = 2.f;
    float seconds = 1.2f;

    // Takes each child's starting offset as its direction, so the pieces must already be in place
    // when this runs. The move is fast at first and slows down while the shrinking starts slowly
    // and speeds up, so a piece stays large for most of its flight.
    void started() override {
        auto& tweens = engine::tween::Tweens::install(engine());
        for (SceneObject* piece : object().transform().children()) {
            const Vec3 out = piece->transform().localPosition() * reach;
            tweens.moveLocal(*piece, out, seconds).ease(engine::tween::Ease::OutQuad);
            tweens.scale(*piece, Vec3(0.f), seconds).ease(engine::tween::Ease::InQuad);
        }
        // The extra tenth of a second lets both tweens finish before their pieces are destroyed:
        // they end at 1.2 and the effect goes at 1.3.
        object().scene().destroy(object(), seconds + 0.1);
    }
};

engine::TemplateBuilder burst(engine::Color color, int count, float reach, float size) {
    // The builder runs after this function has returned, so it keeps its own copies of the
    // arguments.
    return [=](SceneObject& root) {
        auto& effect = root.addComponent<Burst>();
        effect.reach = reach;
        for (int i = 0; i < count; ++i) {
            // Directions spread evenly over a sphere (a golden-angle spiral).
            const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            // Taking the arc cosine of evenly spaced heights keeps the pieces from crowding at the
            // poles. With 12 pieces the first has t of about 0.042 and a height of about 0.917.
            const float polar = std::acos(1.f - 2.f * t);
            const float around = 2.39996f * static_cast<float>(i);
            // The height loses its sign, so directions from the lower half are folded up and no
            // piece flies downward. Of 12 pieces, the first and the last both have a height of
            // about 0.917, at different angles around the axis.
            const Vec3 direction(std::sin(polar) * std::cos(around), std::abs(std::cos(polar)),
                                 std::sin(polar) * std::sin(around));
            SceneObject& piece = root.scene().createObject(numbered("Piece", i), &root);
            piece.addComponent<engine::render::MeshRenderer>(
                engine::render::MeshKind::Sphere, engine::render::Material::glowing(color, 1.5f));
            // The offset must not be zero, as Burst multiplies it to find where the piece flies.
            piece.transform().setLocalPosition(direction * 0.3f);
            piece.transform().setLocalScale(Vec3(size));
        }
    };
}

// Every screen, dialog and effect the menu manager holds: its name, its builder and the menu
// manager's field that holds it. One row per screen; nothing else lists them.
struct Screen {
    // A view, not a copy, so the text has to outlive the table, as a string literal does. It is
    // also the key for both registering and finding the template.
    std::string_view name;
    engine::TemplateBuilder build;
    // A pointer to a manager member, which lets one loop fill all the fields. Two rows with the
    // same slot would leave the later one's template in it.
    engine::Template MenuManagerScript::*slot;
};

// The table is built on the first call and shared by the three functions below, so registration,
// lookup and the list of names cannot drift apart.
const std::vector<Screen>& screens() {
    using M = MenuManagerScript;
    static const std::vector<Screen> table{
        {"MainMenu", buildMainMenu, &M::MainMenu},
        {"ActivitySelection", buildActivitySelection, &M::ActivitySelection},
        {"TopBar", buildTopBar, &M::TopBar},
        {"LoadingScreen", buildLoadingScreen, &M::LoadingScreen},
        {"PauseScreen", buildPauseScreen, &M::PauseScreen},
        {"Settings", buildSettings, &M::Settings},
        {"CharacterSelection", buildCharacterSelection, &M::ChracterSelection},
        {"EpisodeSelection", buildEpisodeSelection, &M::EpisodeSelection},
        {"SpinWheel", buildSpinWheel, &M::SpiningWheel},
        {"Health Shop", buildHealthShop, &M::HealthShop},
        {"FreeStuff", buildFreeStuff, &M::FreeStuff},
        {"Unicorn Stable HUD", buildStableHud, &M::UniornStableHud},
        {kHudMain, buildHudMain, &M::HUD_Main},
        {"ObjectivePanel", buildObjectivePanel, &M::ObjectivePanel},
        {"ActivityCompleted", buildActivityCompleted, &M::ActivityCompleted},
        {"Shop", buildShop, &M::ShopDialog},
        {"StableCompleted", buildStableCompleted, &M::StableCompleted},
        {"DailyRewardMenu", buildDailyRewardMenu, &M::DailyRewardMenu},
        {"BonusLevelMenu", bonus::buildBonusLevelMenu, &M::BonuslevelMenu},
        {"UnicornEatMenu", buildUnicornEatMenu, &M::UnicornEatMenu},
        {"ChestBoxMenu", buildChestBoxMenu, &M::ChestBoxMenu},
        {"LevelCompletedVFX", burst(palette::gold, 40, 10.f, 0.25f), &M::LevelCompletedVFX},
        {"PopVFX", burst(palette::primary, 12, 4.f, 0.15f), &M::PopVFX},
        {"ConfettiVFX", [](SceneObject& root) { root.addComponent<engine::Confetti>(); },
         &M::ConfettiVFX},
        {"NoVideoAlert", buildNoVideoAlert, &M::NoVideoAlert},
        {"TreasureBox", buildTreasureBox, &M::TressureBox},
        {"TasksMenu", buildTasksMenu, &M::TasksMenu},
    };
    return table;
}

}  // namespace

// Has to run before configureMenuManager is given the same library, since that one finds the
// templates by the names added here.
void registerMenuTemplates(engine::Engine& engine) {
    for (const Screen& screen : screens()) {
        engine.templates().add(std::string(screen.name), screen.build);
    }
}

// Fills the manager's fields from the library. A name that was not registered is not checked for
// here; the field simply receives whatever `find` returns.
void configureMenuManager(MenuManagerScript& menus, const engine::TemplateLibrary& templates) {
    for (const Screen& screen : screens()) menus.*screen.slot = templates.find(screen.name);
}

// Lists the names under the label "the menu manager", taken from the same table, so a new row is
// included without further work.
engine::ContentNames menuTemplateNames() {
    engine::ContentNames names{"the menu manager", {}};
    for (const Screen& screen : screens()) names.add(engine::TemplateName(screen.name));
    return names;
}

}  // namespace starmane::content
