#include "content/hud/HudMain.h"
#include "content/menus/MenuTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tap.h"
#include "engine/ui/UiSystem.h"
#include "tests/content/menus/MenuWithAdsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace starmane::testing {
namespace {

using engine::Vec2;
using engine::ui::Rect;
using Kind = AdController::BannerAdTypes;

std::string shown(const Rect& rect) {
    return engine::format("({}, {})-({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

// The menus and the act's HUD with the shipped ad controller, its banners where the shipped
// configuration puts them.
class BannerLayoutTest : public MenuWithAdsTest {
  protected:
    engine::ui::UiSystem& ui() { return *engine::ui::UiSystem::of(engine()); }

    AdController& enterMenuWithBanners() {
        engine::SceneObject& made = scene().instantiate(engine().templates().find("AdController"));
        controller_ = made.getComponent<AdController>();
        stepSeconds(14.0);  // past the launch schedule: every format has loaded
        engine().scenes().loadScene("MainMenu");
        step(2);
        if (ads().showing()) {
            ads().closeShowing();
            stepSeconds(0.5);
        }
        return *controller_;
    }

    // Every banner kind on screen at once: the standard and the adaptive at the top, the
    // native rectangle in its corner.
    std::vector<Rect> showAllBanners() {
        controller_->ShowBannerAd();
        controller_->ShowAdaptiveBannerAd();
        controller_->showNativeBannerAd();
        stepSeconds(1.0);
        return bannerFrames();
    }

    std::vector<Rect> bannerFrames() {
        std::vector<Rect> frames;
        for (const Kind kind : {Kind::BANNER, Kind::ADAPTIVE, Kind::NATIVE}) {
            const auto& view = kind == Kind::BANNER     ? controller_->bannerView
                               : kind == Kind::ADAPTIVE ? controller_->adaptiveBannerView
                                                        : controller_->nativeBannerView;
            if (view && !view->frame().empty()) frames.push_back(view->frame());
        }
        return frames;
    }

    // The rects of the controls a finger can reach under canvases that lay out around the
    // ads (the ads' own close buttons are theirs to place).
    std::vector<std::pair<std::string, Rect>> controlsOnScreen() {
        std::vector<std::pair<std::string, Rect>> controls;
        for (const auto* rect : scene().findComponents<engine::ui::RectTransform>()) {
            const engine::SceneObject& object = rect->object();
            const auto* canvas = object.getComponentInParent<engine::ui::Canvas>();
            if (!canvas || !canvas->keepsToSafeArea) continue;
            // What lies past the canvas's area is neither drawn nor hit.
            const Rect reachable = rect->screenRect().intersection(canvas->screenRect());
            if (reachable.empty()) continue;
            for (const auto& component : object.components()) {
                if (!dynamic_cast<const engine::ui::PointerHandler*>(component.get())) continue;
                if (!component->activeAndEnabled()) continue;
                if (const auto* selectable =
                        dynamic_cast<const engine::ui::Selectable*>(component.get());
                    selectable && !selectable->isInteractable())
                    continue;
                controls.emplace_back(engine::ui::pathOf(object), reachable);
            }
        }
        return controls;
    }

    // With every banner asked for again (a screen may hide some as it opens, as the pause
    // screen does): the banners it leaves on screen.
    void expectNoControlUnderTheBanners(const std::string& where, std::size_t banners = 1) {
        const std::vector<Rect> frames = showAllBanners();
        EXPECT_GE(frames.size(), banners) << where << ": the banners show";
        for (const auto& [path, rect] : controlsOnScreen()) {
            for (const Rect& banner : frames) {
                EXPECT_TRUE(rect.intersection(banner).empty())
                    << where << ": " << path << " " << shown(rect) << " lies under the banner "
                    << shown(banner) << " safe " << shown(ui().safeArea());
            }
        }
    }

    AdController* controller_ = nullptr;
};

// At every window size the banners keep their strips: the main menu, each screen over it and
// the act's HUD with all of its controls showing leave them free.
TEST_F(BannerLayoutTest, NoControlLiesUnderABannerAtAnyWindowSize) {
    enterMenuWithBanners();
    // Every control of the HUD at once, the activities' own ones too.
    engine::SceneObject& hud = scene().instantiate(engine().templates().find(content::kHudMain));
    for (auto* part : hud.getComponentsInChildren<engine::ui::RectTransform>(true)) {
        part->object().setActive(true);
    }
    for (const Vec2 window : {Vec2(1280.f, 720.f), Vec2(800.f, 600.f), Vec2(720.f, 1280.f),
                              Vec2(2400.f, 1080.f), Vec2(2048.f, 1536.f)}) {
        const std::string size = engine::format("{}x{}", window.x, window.y);
        SCOPED_TRACE(size);
        ui().setScreenSize(window);
        expectNoControlUnderTheBanners("the menu and the HUD", 3);
        hud.setActive(false);
        for (const engine::ContentName& name : content::menuTemplateNames().names) {
            engine::SceneObject& screen = scene().instantiate(engine().templates().find(name.name));
            step();
            expectNoControlUnderTheBanners(std::string(name.name));
            scene().destroy(screen);
            step();
        }
        hud.setActive(true);
    }
}

// The strip is the banner's while it shows: hidden, it goes back to the game's widgets, and it
// is taken again once a new banner has loaded.
TEST_F(BannerLayoutTest, TheStripIsReservedWhileTheBannerShows) {
    AdController& controller = enterMenuWithBanners();
    engine::SceneObject& hud = scene().instantiate(engine().templates().find(content::kHudMain));
    controller.ShowBannerAd();
    stepSeconds(1.0);
    const auto* pause =
        hud.transform().find("RightPause")->object().getComponent<engine::ui::RectTransform>();
    ASSERT_TRUE(controller.bannerView);
    const Rect banner = controller.bannerView->frame();
    ASSERT_FALSE(banner.empty());
    EXPECT_FLOAT_EQ(banner.min.y, 0.f) << "the shipped banner sits at the top";
    EXPECT_EQ(ui().safeArea().min.y, banner.max.y);
    EXPECT_GE(pause->screenRect().min.y, banner.max.y) << "the HUD's top row moves below it";

    controller.HideBannerAd();
    step();
    EXPECT_TRUE(controller.bannerView->frame().empty());
    EXPECT_EQ(ui().safeArea(), (Rect{Vec2(0.f), ui().screenSize()}));
    EXPECT_LT(pause->screenRect().min.y, banner.max.y) << "the HUD takes the top back";

    controller.ShowBannerAd();
    step();
    EXPECT_EQ(ui().safeArea().min.y, 0.f) << "nothing is held while the new banner loads";
    stepSeconds(1.0);
    EXPECT_EQ(ui().safeArea().min.y, banner.max.y);

    scene().destroy(controller.object());
    step(2);
    EXPECT_EQ(ui().safeArea().min.y, 0.f) << "no controller, no banner, no strip";
}

}  // namespace
}  // namespace starmane::testing
