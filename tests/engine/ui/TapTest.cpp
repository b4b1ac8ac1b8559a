/*
 * Drives scripted taps against one button and checks both the taps that land and the reason given
 * for those that don't. The fixture builds a panel with the button inside, counts clicks through a
 * subscription and settles the layout before a test body runs. Tests then call the tap functions
 * with a path or a text and compare the click count, so a tap that reports success without
 * reaching the button still fails.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include <gmock/gmock.h>

namespace starmane::testing {
namespace {

namespace widgets = engine::ui::widgets;
namespace ui = engine::ui;

class TapTest : public UiTest {
  public:
    TapTest() {
        panel_ = &widgets::fill(canvas(), "ObjectivePanel");
        play_ = &widgets::button(*panel_, "PlayButton", {{0.5f, 0.8f}, {240, 90}, {}}, "Play");
        play_->onClick.subscribe(play_->handle(), [this] { ++plays_; });
        settle();
    }
    // These accessors are public because the case lambdas below reach the fixture through a
    // TapTest&, where a test body's derived class has no protected access.
    ui::Button& play() { return *play_; }
    engine::SceneObject& panel() { return *panel_; }
    int plays() const { return plays_; }
    using UiTest::canvas;

  private:
    engine::SceneObject* panel_ = nullptr;
    ui::Button* play_ = nullptr;
    int plays_ = 0;
};

TEST_F(TapTest, TapsByPathAndByText) {
    EXPECT_TRUE(ui::tapPath(scene(), "Canvas/ObjectivePanel/PlayButton"));
    EXPECT_TRUE(ui::tapText(scene(), "Play"));
    EXPECT_EQ(plays(), 2);
    EXPECT_EQ(ui::pathOf(play().object()), "Canvas/ObjectivePanel/PlayButton");
}

TEST_F(TapTest, FailedTapsSayWhy) {
    struct Case {
        const char* name;
        std::function<void(TapTest&)> arrange;
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {"unknown path", [](TapTest&) {}, "Canvas/ObjectivePanel/Missing", "no such widget"},
        {"hidden panel", [](TapTest& t) { t.panel().setActive(false); },
         "Canvas/ObjectivePanel/PlayButton", "not visible"},
        {"disabled button", [](TapTest& t) { t.play().interactable = false; },
         "Canvas/ObjectivePanel/PlayButton", "not interactable"},
        {"dialog on top",
         [](TapTest& t) {
             // Same placement as the button but larger, 400x200 over 240x90, so no part of the
             // button is left uncovered.
             widgets::image(t.canvas(), "Dialog", {{0.5f, 0.8f}, {400, 200}, {}});
         },
         "Canvas/ObjectivePanel/PlayButton", "covered by Canvas/Dialog"},
        {"moved off screen",
         [](TapTest& t) {
             // 2000 units to the right is more than the whole 1280 pixel width, so no edge of the
             // button stays on screen.
             t.play().object().getComponent<ui::RectTransform>()->anchoredPosition = {2000, 0};
         },
         "Canvas/ObjectivePanel/PlayButton", "not visible"},
    };
    for (const auto& c : cases) {
        TapTest& self = *this;
        // No step runs between the change and the tap, so the tap has to notice the change by
        // itself.
        c.arrange(self);
        const ui::TapResult result = ui::tapPath(scene(), c.path);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_EQ(result.reason, c.reason) << c.name;
        // Reset what the case changed.
        panel().setActive(true);
        // Everything is restored whichever case ran, since the cases share one button and a
        // leftover change would give the next case the wrong reason.
        play().interactable = true;
        play().object().getComponent<ui::RectTransform>()->anchoredPosition = {0, 0};
        if (auto* dialog = scene().findPath("Canvas/Dialog")) scene().destroy(*dialog);
        step();
    }
    // Checked once after the loop: a refused tap must not click the button either.
    EXPECT_EQ(plays(), 0);
    EXPECT_FALSE(ui::tapText(scene(), "Nowhere"));
}

TEST_F(TapTest, TapOnTheLabelReachesItsButton) {
    // The label is not a raycast target: the button beneath it takes the tap.
    EXPECT_TRUE(ui::tapPath(scene(), "Canvas/ObjectivePanel/PlayButton/Label"));
    EXPECT_EQ(plays(), 1);
}

}  // namespace
}  // namespace starmane::testing
