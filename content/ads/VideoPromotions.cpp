/*
 * Draws two short promotion clips and offers them in two forms: full-screen overlays under the ad
 * controller's object, and a small widget card. Both forms read one list, whose entries pair a
 * clip with its title, package, icon and pause settings. A clip is two functions: build makes
 * named shapes under a screen object, and pose finds those shapes by name and sets them for a
 * given second. Both forms give the player a frame of the clip's full picture size, so one set of
 * positions fits both.
 */
#include "content/ads/VideoPromotions.h"

#include "content/menus/ScreenKit.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "engine/video/VideoPlayer.h"
#include "game/ads/OrvoCPAdController.h"
#include "game/ads/OrvoVideoCrossPromotions.h"
#include "game/ads/VideoAdWidget.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace starmane::content {
namespace {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
using namespace menus;
using engine::Color;
using engine::SceneObject;
using engine::render::rgb;

// Over every screen, dialog and card, under the ads service's own views.
constexpr int kPromotionOrder = order::notice + 5;
// The clips' drawing area: poses measure from its top left, so its middle is (480, 250).
const Vec2 kPicture{960.f, 500.f};

// Makes a shape of the given size at the parent's top left corner. It stays there until a pose
// moves it, so a shape left out of the pose shows up in the corner.
ui::Image& shape(SceneObject& parent, const std::string& name, const char* sprite, Color color,
                 Vec2 size) {
    ui::Image& made =
        widgets::image(parent, name, {Vec2(0.f, 0.f), size, Vec2(0.f)}, color, sprite);
    // The shapes take no taps, so in the widget a tap on the picture can reach the card button
    // behind it.
    made.raycastTarget = false;
    return made;
}

// Looks the shape up by the name it was built with. An unknown name is passed over silently, so a
// rename must be made in both build and pose.
void place(SceneObject& parent, const std::string& name, Vec2 at, float scale = 1.f) {
    if (engine::Transform* child = parent.transform().find(name)) {
        auto* rect = child->object().getComponent<ui::RectTransform>();
        if (rect) rect->anchoredPosition = at;  // from the picture's top left, y down
        child->setLocalScale(engine::Vec3(scale, scale, 1.f));
    }
}

// A little dragon flies over a pebble beach, juggling pebbles into the sea.
std::shared_ptr<const engine::VideoClip> pebbleDragons() {
    auto clip = std::make_shared<engine::VideoClip>();
    clip->name = "PebbleDragons";
    clip->length = 12.0;
    // The backdrop shapes are made first and the moving ones after them, so the dragon and pebbles
    // lie over the sky, sea and beach.
    clip->build = [](SceneObject& screen) {
        shape(screen, "Sky", "rounded", rgb(120, 200, 255), kPicture);
        shape(screen, "Sea", "rounded", rgb(40, 120, 200), {kPicture.x, 160.f});
        shape(screen, "Beach", "rounded", rgb(240, 220, 170), {kPicture.x, 90.f});
        for (int i = 0; i < 3; ++i) {
            shape(screen, numbered("Pebble", i), "circle", rgb(150, 150, 170), {40.f, 34.f});
        }
        shape(screen, "Wing", "star", rgb(120, 230, 160), {90.f, 70.f});
        shape(screen, "Dragon", "circle", rgb(80, 200, 120), {110.f, 90.f});
        shape(screen, "Eye", "circle", rgb(30, 30, 40), {16.f, 16.f});
    };
    clip->pose = [](SceneObject& screen, double seconds) {
        // The pose depends on the time alone and keeps nothing between calls, so a clip can
        // restart or jump to any second.
        const float t = static_cast<float>(seconds);
        place(screen, "Sky", {480.f, 250.f});
        place(screen, "Sea", {480.f, 420.f});
        place(screen, "Beach", {480.f, 470.f});
        // Over the clip's 12 seconds x runs from 80 to 920, which keeps the dragon's middle inside
        // the 960 wide picture, while y swings between 140 and 220.
        const Vec2 dragon{80.f + 70.f * t, 180.f + 40.f * std::sin(t * 2.f)};
        place(screen, "Dragon", dragon);
        place(screen, "Wing", dragon + Vec2(-10.f, -40.f),
              0.8f + 0.3f * std::abs(std::sin(t * 6.f)));
        place(screen, "Eye", dragon + Vec2(30.f, -15.f));
        for (int i = 0; i < 3; ++i) {
            // Each pebble falls on a 3 second loop, 1.3 seconds apart from its neighbour. At t = 2
            // pebble 1 has phase 3.3 mod 3 = 0.3, so it hangs 60 + 80 * 0.09 = 67.2 below the
            // dragon.
            const float phase = std::fmod(t + static_cast<float>(i) * 1.3f, 3.f);
            place(screen, numbered("Pebble", i),
                  {dragon.x + 40.f * static_cast<float>(i),
                   std::min(dragon.y + 60.f + 80.f * phase * phase, 420.f)});  // into the sea
        }
    };
    return clip;
}

// Berries swell under a rising moon; in the middle the player is asked to tap one.
std::shared_ptr<const engine::VideoClip> moonberryGarden() {
    auto clip = std::make_shared<engine::VideoClip>();
    clip->name = "MoonberryGarden";
    clip->length = 15.0;
    clip->build = [](SceneObject& screen) {
        shape(screen, "Night", "rounded", rgb(40, 40, 100), kPicture);
        shape(screen, "Moon", "circle", rgb(255, 245, 200), {120.f, 120.f});
        shape(screen, "Ground", "rounded", rgb(70, 130, 70), {kPicture.x, 140.f});
        for (int i = 0; i < 5; ++i) {
            shape(screen, numbered("Berry", i), "circle", rgb(170, 90, 230), {70.f, 70.f});
        }
    };
    clip->pose = [](SceneObject& screen, double seconds) {
        const float t = static_cast<float>(seconds);
        place(screen, "Night", {480.f, 250.f});
        place(screen, "Ground", {480.f, 430.f});
        // Since y points down, taking away 12 a second lifts the moon, from 260 at the start to 80
        // at 15 seconds.
        place(screen, "Moon", {780.f, 260.f - 12.f * t});
        for (int i = 0; i < 5; ++i) {
            // Berry i starts 0.8 seconds after the one before and needs 5 seconds to reach full
            // size. At t = 6 berry 4 is at (6 - 3.2) / 5 = 0.56, while berries 0 and 1 are already
            // held at 1. The lower bound of 0.1 keeps an unripe berry visible.
            const float grown = std::clamp((t - 0.8f * static_cast<float>(i)) / 5.f, 0.1f, 1.f);
            place(screen, numbered("Berry", i), {140.f + 170.f * static_cast<float>(i), 390.f},
                  grown);
        }
    };
    return clip;
}

// One promoted game. The text fields are bare pointers and must outlive the list, as string
// literals do. The tagline is a term name, not the text itself.
struct Promotion {
    std::shared_ptr<const engine::VideoClip> clip;
    const char* title;
    const char* tagline;
    const char* package;
    const char* sprite;
    Color color;
    bool playable;
    double pauseIndex;
};

// Builds one overlay with its player, timer, exit, tap prompt and detail bar, and hands their
// handles to the promotion component. The button callbacks hold that component by reference, so it
// must live as long as they can fire.
OrvoVideoCrossPromotions& buildPromotion(SceneObject& parent, const Promotion& what) {
    SceneObject& root = parent.scene().createObject(what.clip->name, &parent);
    screenCanvas(root, kPromotionOrder, ScreenKind::Overlay);
    backdrop(root, Color(0.02f, 0.02f, 0.06f, 0.96f));
    const engine::Engine& engine = root.engine();
    auto& promotion = root.addComponent<OrvoVideoCrossPromotions>();
    SceneObject& frame = widgets::rect(root, "Video", {Vec2(0.5f, 0.45f), kPicture, Vec2(0.f)});
    auto& player = frame.addComponent<engine::VideoPlayer>();
    player.open(what.clip);
    promotion.vp = engine::handleTo(player);
    promotion.timerText = handle(label(
        root, "timerText", {Vec2(1.f, 0.f), Vec2(100.f, 60.f), Vec2(-160.f, 50.f)}, "", 40.f));
    ui::Button& exit =
        button(root, "exitButton", {Vec2(1.f, 0.f), Vec2(80.f, 80.f), Vec2(-60.f, 50.f)}, "X",
               palette::card);
    exit.onClick.subscribe(promotion.object().handle(), [&promotion] { promotion.closeAd(); });
    promotion.exitButton = exit.object().handle();
    ui::Button& tap = button(root, "tutorial", {Vec2(0.5f, 0.45f), Vec2(420.f, 110.f), Vec2(0.f)},
                             tr(engine, "PromoTapToPlay", "Tap to play!"), palette::accept);
    tap.onClick.subscribe(promotion.object().handle(), [&promotion] { promotion.resumeVideo(); });
    promotion.tutorial = tap.object().handle();
    SceneObject& detail = widgets::image(root, "detailWidget",
                                         {Vec2(0.5f, 1.f), Vec2(960.f, 120.f), Vec2(0.f, -80.f)},
                                         palette::card, "rounded")
                              .object();
    picture(detail, "Icon", {Vec2(0.f, 0.5f), Vec2(90.f), Vec2(70.f, 0.f)}, what.sprite,
            what.color);
    label(detail, "Title", {Vec2(0.f, 0.5f), Vec2(460.f, 50.f), Vec2(370.f, -20.f)}, what.title,
          34.f);
    // The term name doubles as the fallback text, so a missing term shows its own name on screen.
    label(detail, "Tagline", {Vec2(0.f, 0.5f), Vec2(560.f, 40.f), Vec2(420.f, 25.f)},
          tr(engine, what.tagline, what.tagline), 22.f);
    ui::Button& get = button(detail, "Get", {Vec2(1.f, 0.5f), Vec2(200.f, 70.f), Vec2(-120.f, 0.f)},
                             tr(engine, "Get", "Get"), palette::accept);
    get.onClick.subscribe(promotion.object().handle(), [&promotion] { promotion.openLink(); });
    promotion.detailWidget = detail.handle();
    promotion.gplink = what.package;
    promotion.ioslink = what.package;
    promotion.playableAd = what.playable;
    promotion.pauseIndex = what.pauseIndex;
    // The overlay is switched off last, once its children and handles are in place, and so starts
    // hidden.
    root.setActive(false);
    return promotion;
}

// Built on the first call and kept, so the overlays and the widget share the same clip objects.
// The order here is the order in both.
const std::vector<Promotion>& promotions() {
    static const std::vector<Promotion> all{
        {pebbleDragons(), "Pebble Dragons", "PromoPebbleDragons", "studio.starmane.pebbledragons",
         "star", rgb(80, 200, 120), false, 0.0},
        {moonberryGarden(), "Moonberry Garden", "PromoMoonberryGarden",
         "studio.starmane.moonberrygarden", "circle", rgb(170, 90, 230), true, 6.0},
    };
    return all;
}

// The widget's clip screen is the full picture shrunk to this.
constexpr float kWidgetScale = 0.25f;

}  // namespace

// Call it once per object, since each call adds another controller and another set of overlays.
void addVideoPromotions(SceneObject& adControllerObject) {
    auto& controller = adControllerObject.addComponent<OrvoCPAdController>();
    for (const Promotion& promotion : promotions()) {
        controller.videoAds.push_back(
            engine::handleTo(buildPromotion(adControllerObject, promotion)));
    }
}

void buildVideoPromotionWidget(SceneObject& parent, Vec2 position) {
    // The shrunk picture is 240 by 125, which makes the card 256 by 195: a margin of 8 at the
    // sides and top, and 62 below the picture for the title and button.
    const Vec2 screen = kPicture * kWidgetScale;
    const Vec2 size(screen.x + 16.f, screen.y + 70.f);
    SceneObject& holder =
        widgets::rect(parent, "VideoCrossPromoWidget", {Vec2(0.f, 1.f), size, position});
    ui::Button& card = button(holder, "Card", {Vec2(0.5f), size, Vec2(0.f)}, "", palette::card);
    auto& widget = holder.addComponent<VideoAdWidget>();
    widget.btn_Widget = handle(card);
    // The frame keeps the full picture size and is scaled as a whole, so the poses need no numbers
    // of their own for the widget.
    SceneObject& frame = widgets::rect(
        card.object(), "Video", {Vec2(0.5f, 0.f), kPicture, Vec2(0.f, 8.f + screen.y / 2.f)});
    frame.transform().setLocalScale(engine::Vec3(kWidgetScale, kWidgetScale, 1.f));
    widget.vp = engine::handleTo(frame.addComponent<engine::VideoPlayer>());
    // The title is 240 - 116 = 124 wide and spans 8 to 132 from the card's left. The download
    // button spans 140 to 248, which leaves a gap of 8.
    widget.txt_Title = handle(fittedLabel(
        card.object(), "Title",
        {Vec2(0.f, 1.f), Vec2(screen.x - 116.f, 40.f), Vec2(8.f + (screen.x - 116.f) / 2.f, -32.f)},
        "", 20.f));
    widget.btn_Download = handle(button(card.object(), "Download",
                                        {Vec2(1.f, 1.f), Vec2(108.f, 48.f), Vec2(-62.f, -32.f)},
                                        tr(parent.engine(), "Get", "Get"), palette::accept));
    for (const Promotion& promotion : promotions()) {
        widget.customAds.push_back(
            {promotion.clip, promotion.package, promotion.package, promotion.title});
    }
}

}  // namespace starmane::content
