#include "content/menus/MenuTemplates.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/bonus/RewardMultiplier.h"
#include "game/level/LevelComplete.h"
#include "game/level/ObjectiveScript.h"
#include "game/menus/Header.h"
#include "game/menus/UnicornFraming.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::ui::Rect;

class ScreenLayoutTest : public starmane::testing::GameScenesTest {
  protected:
    Rect rectOf(const engine::SceneObject& root, const std::string& path) {
        const engine::Transform* found =
            path.empty() ? &root.transform() : root.transform().find(path);
        EXPECT_NE(found, nullptr) << path;
        if (!found) return {};
        return found->object().getComponent<engine::ui::RectTransform>()->screenRect();
    }

    // The header's widgets a player sees (its strip's backdrop while the strip shows).
    std::vector<Rect> headerShapes(const engine::SceneObject& header) {
        std::vector<Rect> shapes;
        for (const auto* graphic : header.getComponentsInChildren<engine::ui::Graphic>()) {
            if (!graphic->object().activeInHierarchy() || graphic->tintedColor().a <= 0.f) continue;
            shapes.push_back(rectOf(graphic->object(), ""));
        }
        return shapes;
    }

    // Every shipped dialog (a screen with a panel) in turn, its panel's rect laid out.
    template <class Look>
    void eachDialog(Look look) {
        for (const engine::ContentName& name : starmane::content::menuTemplateNames().names) {
            if (name.name == "TopBar") continue;  // the header itself
            engine::SceneObject& root = scene().instantiate(engine().templates().find(name.name));
            step(2);
            if (root.transform().find("Panel")) look(name.name, rectOf(root, "Panel"));
            scene().destroy(root);
            step(2);
        }
    }

    // The buttons of `root` a player sees, by name.
    static std::set<std::string> shownButtons(const engine::SceneObject& root) {
        std::set<std::string> shown;
        for (const auto* button : root.getComponentsInChildren<engine::ui::Button>()) {
            if (button->object().activeInHierarchy()) shown.insert(button->object().name());
        }
        return shown;
    }

    void show(const engine::SceneObject& root, const std::string& path, bool shown) {
        const engine::Transform* found = root.transform().find(path);
        ASSERT_NE(found, nullptr) << path;
        found->object().setActive(shown);
    }
};

// Play stands in the middle of the objective panel when it is the only offer, and Play and Skip
// share the middle as a pair when the act can be skipped; the tutorial hand points at Play
// either way.
TEST_F(ScreenLayoutTest, TheObjectivePanelCentresPlayAloneOrPlayAndSkipTogether) {
    enterMenu();
    engine::SceneObject& root = scene().instantiate(engine().templates().find("ObjectivePanel"));
    root.addComponent<starmane::ObjectiveScript>();
    step();
    const float middle = rectOf(root, "Panel").center().x;

    show(root, "Panel/PlayButton", true);
    step(2);
    EXPECT_NEAR(rectOf(root, "Panel/PlayButton").center().x, middle, 0.5f);

    show(root, "Panel/SkipButton", true);
    step(2);
    const Rect play = rectOf(root, "Panel/PlayButton");
    const Rect skip = rectOf(root, "Panel/SkipButton");
    EXPECT_NEAR((play.center().x + skip.center().x) / 2.f, middle, 0.5f);
    EXPECT_LT(play.max.x, skip.min.x) << "side by side, not over each other";
    EXPECT_NEAR(play.center().y, skip.center().y, 0.5f);

    show(root, "Panel/PlayButton/Pointer", true);
    step();
    const Rect hand = rectOf(root, "Panel/PlayButton/Pointer");
    EXPECT_LT(std::abs(hand.center().x - play.center().x), play.width() / 2.f);
}

// The window pixels the menu's unicorn covers: its parts' middles, a part's half size about each.
Rect unicornOnScreen(const engine::render::Camera& camera, const engine::SceneObject& unicorn,
                     engine::Vec2 window) {
    Rect covered{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
    for (const auto* part : unicorn.getComponentsInChildren<engine::render::MeshRenderer>()) {
        const engine::Transform& at = part->transform();
        const engine::Vec3 half = at.lossyScale() * 0.5f;
        for (const engine::Vec3 corner : {engine::Vec3(-1.f), engine::Vec3(1.f)}) {
            const auto pixel = camera.worldToScreen(at.position() + half * corner, window);
            if (!pixel) continue;
            covered.min = glm::min(covered.min, *pixel);
            covered.max = glm::max(covered.max, *pixel);
        }
    }
    return covered;
}

// Wide, square-ish and tall windows alike: the unicorn stands whole in the window, clear of the
// title and the play, acts and stable buttons, and no smaller than a button is tall.
TEST_F(ScreenLayoutTest, TheMenusUnicornStandsClearOfTheButtonsAtEveryWindowShape) {
    for (const engine::Vec2 window :
         {engine::Vec2(1280.f, 720.f), engine::Vec2(800.f, 600.f), engine::Vec2(720.f, 1280.f)}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        engine::ui::UiSystem::of(engine())->setScreenSize(window);
        enterMenu();
        step(2);
        const auto* framing = scene().findComponent<starmane::UnicornFraming>();
        ASSERT_NE(framing, nullptr);
        ASSERT_TRUE(framing->Unicorn);
        const auto* camera = framing->object().getComponent<engine::render::Camera>();
        ASSERT_NE(camera, nullptr);
        const Rect unicorn = unicornOnScreen(*camera, *framing->Unicorn, window);
        EXPECT_GE(unicorn.min.x, 0.f);
        EXPECT_LE(unicorn.max.x, window.x);
        EXPECT_GE(unicorn.min.y, 0.f);
        EXPECT_LE(unicorn.max.y, window.y);
        const engine::SceneObject* menu = scene().find("MainMenu(Clone)");
        ASSERT_NE(menu, nullptr);
        const Rect play = rectOf(*menu, "Menu/PlayButton");
        EXPECT_GT(unicorn.height(), play.height());
        for (const char* path :
             {"Menu/Title", "Menu/PlayButton", "Menu/ActsButton", "Menu/BoostButton"}) {
            const Rect widget = rectOf(*menu, path);
            EXPECT_TRUE(unicorn.intersection(widget).empty())
                << path << " at " << widget.min.x << "," << widget.min.y << " " << widget.max.x
                << "," << widget.max.y << "; the unicorn at " << unicorn.min.x << ","
                << unicorn.min.y << " " << unicorn.max.x << "," << unicorn.max.y;
        }
    }
}

// The header's face and counters never meet a dialog's panel: in the menus, where the strip
// sits above the dialogs, and in an act, where they step up from under the HUD's row while a
// dialog is open.
TEST_F(ScreenLayoutTest, TheHeaderStaysClearOfEveryDialogsPanelInTheMenusAndInAnAct) {
    starmane::MenuManagerScript& menus = enterMenu();
    menus.destroyOpenScreens();
    const engine::SceneObject& header = *menus.mainHeader;
    for (const bool inAct : {false, true}) {
        if (inAct) header.getComponent<starmane::Header>()->SetupHeaderForLevel();
        step(2);
        eachDialog([&](std::string_view name, const Rect& panel) {
            const std::vector<Rect> shapes = headerShapes(header);
            EXPECT_GE(shapes.size(), 4u) << name << ": the face and the counters show";
            for (const Rect& shape : shapes) {
                EXPECT_TRUE(panel.intersection(shape).empty())
                    << name << (inAct ? " in an act" : " in the menus") << ": header at "
                    << shape.min.x << "," << shape.min.y << " meets the panel at " << panel.min.x
                    << "," << panel.min.y;
            }
        });
    }
}

// The double offer names the multiplier its video pays, in every language, with the video's
// picture (not a word), and follows the needle; the gems it makes stand beside it.
TEST_F(ScreenLayoutTest, TheDoubleOfferSaysTimesItsMultiplierInEveryLanguage) {
    enterMenu();
    auto& localization = *engine::i18n::Localization::of(engine());
    for (const char* language : {"en", "de", "es", "fr"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(localization.setLanguage(language));
        engine::SceneObject& root =
            scene().instantiate(engine().templates().find("ActivityCompleted"));
        step();
        auto& summary = *root.getComponent<starmane::LevelComplete>();
        const std::string offer = "Panel/RewardPanel/DoubleCoinsButton/";
        const auto text = [&](const std::string& name) {
            return root.transform()
                .find(offer + name)
                ->object()
                .getComponent<engine::ui::Text>()
                ->text;
        };
        EXPECT_EQ(text("MultiplierText"), "\u00D7" + std::to_string(summary.RewardMultiplayer));
        EXPECT_EQ(text("RewardText"),
                  std::to_string(summary.RewardMultiplayer * summary.RewardAmount));
        const auto* icon = root.transform().find(offer + "ClaimAdLabel");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->object().getComponent<engine::ui::Image>()->sprite, "video");
        summary.RewardMultiplayer = 4;
        step();
        EXPECT_EQ(text("MultiplierText"), "\u00D74");
        scene().destroy(root);
        step();
    }
}

// Each stage of the summary offers its buttons together: the gems' two offers with the ways
// home and again; nothing to press while the egg fills; then the egg's offers with replay and
// next, centred in the bottom row.
TEST_F(ScreenLayoutTest, EachStageOfTheSummaryOffersItsButtonsTogether) {
    enterMenu();
    engine::SceneObject& root = scene().instantiate(engine().templates().find("ActivityCompleted"));
    step(2);
    const std::set<std::string> rewards{"GemsSkipButton", "DoubleCoinsButton", "EndButton",
                                        "ReplayButton"};
    EXPECT_EQ(shownButtons(root), rewards);
    const auto* collect = root.getComponent<starmane::LevelComplete>()->GemsSkipButton.get();
    EXPECT_TRUE(collect->isInteractable());
    EXPECT_EQ(collect->object().getComponent<engine::ui::Image>()->sprite, "button")
        << "raised, as a button to press";

    tap("ActivityCompleted(Clone)/Panel/RewardPanel/GemsSkipButton");
    stepSeconds(1.0);
    EXPECT_EQ(shownButtons(root), rewards) << "the gems fly; the offers are spent";
    EXPECT_FALSE(collect->isInteractable());
    EXPECT_TRUE(root.getComponentInChildren<starmane::RewardMultiplier>()->stopped())
        << "the spent offer's needle stands still";
    stepSeconds(2.0);
    EXPECT_EQ(shownButtons(root), std::set<std::string>{}) << "the egg fills";
    stepSeconds(2.0);
    EXPECT_EQ(shownButtons(root), (std::set<std::string>{"IncreaseWithAd", "SkipRewardButton",
                                                         "ReplayButton", "NextLevelBUtton"}));
    const float middle = rectOf(root, "Panel").center().x;
    const Rect replay = rectOf(root, "Panel/ReplayButton");
    const Rect next = rectOf(root, "Panel/NextLevelBUtton");
    EXPECT_NEAR((replay.min.x + next.max.x) / 2.f, middle, 0.5f);
    EXPECT_LT(replay.max.x, next.min.x);
}

}  // namespace
