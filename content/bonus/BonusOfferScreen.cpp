/*
 * Builds the bonus-level offer dialog and fills in the listener that runs it. Four posters,
 * composed of plain shapes and icons, lie on the same spot of the panel and start hidden. The
 * listener gets their handles, a list pairing each activity with a heading and a poster, and the
 * two play buttons and the close button. The term names used for the texts are also what the
 * content check is given.
 */
#include "content/bonus/BonusScreens.h"
#include "content/menus/ScreenKit.h"
#include "content/ui/Icons.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/bonus/BonusLevelMenuListener.h"

#include <array>
#include <string>

namespace starmane::content::bonus {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using menus::picture;
using menus::palette::gold;

// These terms feed both the dialog's texts and bonusScreenNames at the end, so a new one must be
// used in both places.
constexpr engine::TermName kBonusRun{"BonusRunHeading"};
constexpr engine::TermName kRunningBonus{"RunningBonusHeading"};
constexpr engine::TermName kUnicornBath{"UnicornBathHeading"};
constexpr engine::TermName kGemBonus{"GemBonusHeading"};
constexpr engine::TermName kBonusLevel{"BonusLevel"};
constexpr engine::TermName kPlay{"Play"};

// The posters, the cutscene image and, with a rim added, the gold border all take this size, so
// they stay aligned when it changes.
const Vec2 kPosterSize(440.f, 240.f);
const Color kSky(0.55f, 0.8f, 1.f, 1.f);
const Color kGrass(0.42f, 0.78f, 0.36f, 1.f);
const Color kWater(0.25f, 0.55f, 0.95f, 1.f);
const Color kCoat(1.f, 0.92f, 0.97f, 1.f);
const Color kHurdle(0.95f, 0.35f, 0.3f, 1.f);
const Color kBubble(0.85f, 0.95f, 1.f, 0.85f);

// Offsets from the poster's middle, y down.
ui::widgets::Place at(Vec2 offset, Vec2 size) {
    return {Vec2(0.5f), size, offset};
}

// Makes the sky, ground and sun that the posters share and returns the sky's object as the parent
// for the rest. It comes back inactive, and the draw functions add their pieces while it is
// hidden.
SceneObject& posterFrame(SceneObject& panel, const char* name, const Color& ground) {
    ui::Image& sky = picture(panel, name, at({0.f, 10.f}, kPosterSize), "rounded", kSky);
    // A wide poster: its rounded card stretches to the frame rather than keeping square.
    sky.preserveAspect = false;
    SceneObject& poster = sky.object();
    // The poster reaches 120 above and below its middle, so this strip from 40 to 120 fills its
    // bottom third.
    picture(poster, "Ground", at({0.f, 80.f}, {440.f, 80.f}), "", ground);
    picture(poster, "Sun", at({170.f, -80.f}, {50.f, 50.f}), "circle", gold);
    poster.setActive(false);
    return poster;
}

// The unicorn runs down a lane with a line of gems before it, towards the chest.
void drawRunPoster(SceneObject& poster) {
    picture(poster, "Lane", at({0.f, 70.f}, {440.f, 26.f}), "", Color(0.93f, 0.82f, 0.6f, 1.f));
    // The gems stand at x = -40, 10, 60 and 110, ending short of the chest, whose left edge is at
    // 145.
    for (int i = 0; i < 4; ++i) {
        iconImage(poster, menus::numbered("Gem", i),
                  at({-40.f + 50.f * static_cast<float>(i), 20.f}, {34.f, 34.f}), Icon::Gem);
    }
    iconImage(poster, "Chest", at({175.f, 30.f}, {60.f, 60.f}), Icon::Gift);
    // Added last, so the unicorn stands over the lane where the two overlap.
    picture(poster, "Unicorn", at({-140.f, 10.f}, {120.f, 120.f}), "unicorn", kCoat);
}

// The unicorn in the tub among bubbles.
void drawBathPoster(SceneObject& poster) {
    picture(poster, "Tub", at({0.f, 60.f}, {260.f, 70.f}), "rounded", kWater);
    for (int i = 0; i < 6; ++i) {
        // Six bubbles run from -110 to 110, even about the middle, and alternate between two
        // heights.
        const float x = -110.f + 44.f * static_cast<float>(i);
        const float y = i % 2 == 0 ? -40.f : -70.f;
        picture(poster, menus::numbered("Bubble", i), at({x, y}, {30.f, 30.f}), "circle", kBubble);
    }
    // Comes after the tub and bubbles so that the unicorn is drawn over them.
    picture(poster, "Unicorn", at({0.f, 0.f}, {120.f, 120.f}), "unicorn", kCoat);
}

// The unicorn leaps the hurdles with feathers, towards the flight's landing spots.
void drawHurdlePoster(SceneObject& poster) {
    // The hurdles stand at x = -30, 50 and 130 and reach from y = 15 to 75, across the ground's
    // upper edge at 40.
    for (int i = 0; i < 3; ++i) {
        picture(poster, menus::numbered("Hurdle", i),
                at({-30.f + 80.f * static_cast<float>(i), 45.f}, {16.f, 60.f}), "", kHurdle);
    }
    iconImage(poster, "Wings", at({-60.f, -60.f}, {70.f, 50.f}), Icon::Wings);
    picture(poster, "Unicorn", at({-140.f, 0.f}, {120.f, 120.f}), "unicorn", kCoat);
    // The stars step right by 40 and down by 18, from (110, -70) to (190, -34), as a descending
    // path.
    for (int i = 0; i < 3; ++i) {
        picture(poster, menus::numbered("Spot", i),
                at({110.f + 40.f * static_cast<float>(i), -70.f + 18.f * static_cast<float>(i)},
                   {30.f, 30.f}),
                "star", gold);
    }
}

// The unicorn in a garden of gems, high and low, with the countdown's bubble.
void drawGemPoster(SceneObject& poster) {
    // The loop takes its count from the array, so another gem needs a new offset and the array's
    // size raised to match.
    constexpr std::array<Vec2, 7> kGems{{{-10.f, 40.f},
                                         {40.f, 10.f},
                                         {90.f, 40.f},
                                         {140.f, -10.f},
                                         {60.f, -60.f},
                                         {-60.f, -70.f},
                                         {170.f, 45.f}}};
    for (std::size_t i = 0; i < kGems.size(); ++i) {
        iconImage(poster, menus::numbered("Gem", static_cast<int>(i)), at(kGems[i], {34.f, 34.f}),
                  Icon::Gem);
    }
    SceneObject& clock = picture(poster, "Countdown", at({-160.f, -70.f}, {64.f, 64.f}), "circle",
                                 menus::palette::primary)
                             .object();
    // A painted number that belongs to the picture; nothing here counts it down.
    menus::label(clock, "Number", at({0.f, 0.f}, {64.f, 64.f}), "25", 30.f);
    picture(poster, "Unicorn", at({-130.f, 20.f}, {120.f, 120.f}), "unicorn", kCoat);
}

}  // namespace

// Expects a fresh root: it adds the canvas, the panel and the listener, then fills the listener's
// fields as the pieces are made.
void buildBonusLevelMenu(SceneObject& root) {
    const engine::Engine& engine = root.engine();
    menus::screenCanvas(root, menus::order::screen);
    SceneObject& panel = menus::dialogPanel(
        root, menus::tr(engine, kBonusLevel.name, "Bonus Level"), {900.f, 580.f});
    auto& offer = root.addComponent<BonusLevelMenuListener>();
    offer.HeadingText = menus::handle(
        menus::label(panel, "HeadingText", {Vec2(0.5f, 0.2f), Vec2(760.f, 50.f), Vec2(0.f)},
                     menus::tr(engine, kBonusRun.name, "BONUS RUN"), 32.f));
    // Has the same place and size as the posters, and is made before them so that a poster shown
    // later covers it.
    SceneObject& cutscene = picture(panel, "CutsceneRendererImage", at({0.f, 10.f}, kPosterSize),
                                    "", menus::palette::card)
                                .object();
    offer.CutsceneRendererImage = cutscene.handle();
    // It is 16 larger than a poster each way, so 8 of gold shows on every side. It must be made
    // before the posters, or it would cover them.
    ui::Image& border = picture(panel, "SideActivityPosterImage",
                                at({0.f, 10.f}, kPosterSize + Vec2(16.f)), "rounded", gold);
    border.preserveAspect = false;
    SceneObject& frame = border.object();
    frame.setActive(false);
    offer.SideActivityPosterImage = frame.handle();
    SceneObject& run = posterFrame(panel, "Run_BonusLevel_Render", kGrass);
    drawRunPoster(run);
    SceneObject& bath = posterFrame(panel, "Watering_Bath_Render", Color(0.9f, 0.8f, 0.95f, 1.f));
    drawBathPoster(bath);
    SceneObject& hurdle = posterFrame(panel, "Hurdles_BonusLevel_Render", kGrass);
    drawHurdlePoster(hurdle);
    // Each poster is given twice, in its own field and in the Offers list below, and both must
    // name the same object. The run entry has an empty heading in that list, while the heading
    // label itself starts as BONUS RUN.
    offer.Run_BonusLevel_Render = run.handle();
    offer.Watering_Bath_Render = bath.handle();
    offer.Hurdles_BonusLevel_Render = hurdle.handle();
    SceneObject& gems = posterFrame(panel, "Gems_BonusLevel_Render", kGrass);
    drawGemPoster(gems);
    offer.Gems_BonusLevel_Render = gems.handle();
    // The rotation, in order.
    offer.Offers = {
        {MiniActivities::Run_BonusLevel, "", run.handle()},
        {MiniActivities::Watering_BathLevel, menus::tr(engine, kUnicornBath.name, "UNICORN BATH"),
         bath.handle()},
        {MiniActivities::Hurdle_BonusLevel, menus::tr(engine, kRunningBonus.name, "RUNNING BONUS"),
         hurdle.handle()},
        {MiniActivities::Gems_BonusLevel, menus::tr(engine, kGemBonus.name, "GEM BONUS"),
         gems.handle()},
    };
    const std::string play = menus::tr(engine, kPlay.name, "Play");
    offer.PlayButton = menus::handle(
        menus::button(panel, "PlayButton", {Vec2(0.5f, 1.f), Vec2(260.f, 76.f), Vec2(0.f, -56.f)},
                      play, menus::palette::accept));
    // Shares the free button's place, size and text, so the two overlap whenever both are active.
    // The colour and the badge tell them apart.
    ui::Button& video = menus::button(panel, "VideoPlayButton",
                                      {Vec2(0.5f, 1.f), Vec2(260.f, 76.f), Vec2(0.f, -56.f)}, play,
                                      menus::palette::primary);
    // Anchored to the button's top right corner with no offset.
    menus::videoBadge(video.object(), "AdLabel", {Vec2(1.f, 0.f), Vec2(48.f, 30.f), Vec2(0.f)});
    offer.VideoPlayButton = menus::handle(video);
    offer.CloseButton = menus::handle(menus::closeButton(panel));
}

// Lists the six terms that the dialog above passes to the translation calls.
engine::ContentNames bonusScreenNames() {
    engine::ContentNames names{"the bonus screens", {}};
    names.add(kBonusRun, kRunningBonus, kUnicornBath, kGemBonus, kBonusLevel, kPlay);
    return names;
}

}  // namespace starmane::content::bonus
