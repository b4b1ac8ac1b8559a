/*
 * Sends taps, drags and raycasts at a 1280 by 720 screen and checks what they reach: widgets,
 * world objects, the look axis or nothing. Tests build their widgets on the shared canvas and
 * settle before the first pointer event, so that hits are tested against finished rects. Clicks
 * are counted through the buttons' onClick, and single pointers are followed by their id from
 * press to release or cancel. A world object gets its turn only where no widget is hit.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include <gmock/gmock.h>

namespace starmane::testing {
namespace {

using engine::Vec2;
namespace widgets = engine::ui::widgets;
namespace ui = engine::ui;

// Counts the clicks of the buttons it watches. The subscription captures this object's address, so
// a counter must not be moved or copied after watch(), and must outlive any click that can still
// arrive.
struct Clicks {
    int count = 0;
    void watch(ui::Button& button) {
        button.onClick.subscribe(button.handle(), [this] { ++count; });
    }
};

TEST_F(UiTest, TopmostRaycastTargetWinsUnderOverlap) {
    auto& back = widgets::button(canvas(), "Back", {{0.5f, 0.5f}, {300, 300}, {}}, "back");
    auto& front = widgets::button(canvas(), "Front", {{0.5f, 0.5f}, {100, 100}, {}}, "front");
    auto& ghost = widgets::image(canvas(), "Ghost", {{0.5f, 0.5f}, {400, 400}, {}});
    ghost.raycastTarget = false;  // drawn on top, but not hit
    Clicks backClicks, frontClicks;
    backClicks.watch(back);
    frontClicks.watch(front);
    settle();

    // The front button spans x 590 to 690 and the back one 490 to 790, so x = 640 lies in both and
    // x = 520 only in the back one.
    tapAt({640, 360});  // inside both: the later sibling is on top
    tapAt({520, 360});  // only inside the back one
    tapAt({10, 10});    // empty screen
    EXPECT_EQ(frontClicks.count, 1);
    EXPECT_EQ(backClicks.count, 1);
    EXPECT_EQ(ui().raycast({640, 360}), front.object().getComponent<ui::Graphic>());
    EXPECT_EQ(ui().raycast({10, 10}), nullptr);

    // Reordering siblings changes which is on top.
    front.transform().setAsFirstSibling();
    // With the front button moved to be the first sibling, the back one is drawn over it and takes
    // the same tap.
    tapAt({640, 360});
    EXPECT_EQ(backClicks.count, 2);
}

TEST_F(UiTest, BlockersGroupsAndDisabledButtonsStopTaps) {
    struct Case {
        const char* name;
        // Runs after the button and its cover are built and before the settle, so each case starts
        // from the same covered button and changes only what it is about.
        std::function<void(ui::Button& under, engine::SceneObject& cover)> arrange;
        int clicks;
    };
    const Case cases[] = {
        {"nothing in the way",
         [](ui::Button&, engine::SceneObject& cover) { cover.setActive(false); }, 1},
        {"an input blocker over it", [](ui::Button&, engine::SceneObject&) {}, 0},
        {"a blocker whose group lets pointers through",
         [](ui::Button&, engine::SceneObject& cover) {
             cover.addComponent<ui::CanvasGroup>().blocksRaycasts = false;
         },
         1},
        {"the button not interactable",
         [](ui::Button& under, engine::SceneObject& cover) {
             cover.setActive(false);
             under.interactable = false;
         },
         0},
        {"a group above it not interactable",
         [](ui::Button& under, engine::SceneObject& cover) {
             cover.setActive(false);
             // The group goes on the panel, the button's parent, to show that the setting reaches
             // down to children.
             under.object().parentObject()->addComponent<ui::CanvasGroup>().interactable = false;
         },
         0},
    };
    for (const auto& c : cases) {
        engine::SceneObject& panel = widgets::fill(canvas(), "Panel");
        auto& button = widgets::button(panel, "Button", {{0.5f, 0.5f}, {200, 80}, {}}, "go");
        // Made after the panel on the same canvas, so the cover lies over the button.
        engine::SceneObject& cover = widgets::fill(canvas(), "Cover");
        cover.addComponent<ui::InputBlocker>();
        Clicks clicks;
        clicks.watch(button);
        c.arrange(button, cover);
        settle();
        tapAt({640, 360});
        EXPECT_EQ(clicks.count, c.clicks) << c.name;
        // Both go before the next case, or the old cover would lie beneath the new panel and the
        // old button would still be there. The step lets the removal take effect.
        scene().destroy(panel);
        scene().destroy(cover);
        step();
    }
}

TEST_F(UiTest, DisabledButtonStillBlocksWhatLiesBeneath) {
    auto& below = widgets::button(canvas(), "Below", {{0.5f, 0.5f}, {300, 300}, {}}, "");
    auto& disabled = widgets::button(canvas(), "Disabled", {{0.5f, 0.5f}, {100, 100}, {}}, "");
    // Only interactable is changed: the button stays a raycast target, so it swallows the tap
    // without clicking and the larger button beneath hears nothing.
    disabled.interactable = false;
    Clicks belowClicks;
    belowClicks.watch(below);
    settle();
    tapAt({640, 360});
    EXPECT_EQ(belowClicks.count, 0);
    EXPECT_EQ(disabled.object().getComponent<ui::Graphic>()->tint(), disabled.disabledTint);
}

TEST_F(UiTest, ClickNeedsReleaseOverThePressedButton) {
    auto& button = widgets::button(canvas(), "Button", {{0.5f, 0.5f}, {100, 100}, {}}, "");
    button.pressScale = 0.9f;
    Clicks clicks;
    clicks.watch(button);
    settle();

    // Down, move and up are sent one by one here, because tapAt gives no chance to look at the
    // button in between.
    ui().pointerDown(0, {640, 360});
    EXPECT_TRUE(button.pressed());
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 0.9f);
    ui().pointerMove(0, {900, 600});
    ui().pointerUp(0, {900, 600});  // let go elsewhere: no click
    EXPECT_FALSE(button.pressed());
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.f);
    EXPECT_EQ(clicks.count, 0);

    // A cancelled pointer ends its press without a click, even though it never left the button.
    ui().pointerDown(1, {640, 360});
    ui().pointerCancel(1);
    EXPECT_EQ(clicks.count, 0);
    ui().pointerDown(2, {640, 360});
    engine().setFocus(false);  // the window lost focus mid-press
    EXPECT_FALSE(button.pressed());
    // The release comes over the right button, but the press was dropped with the focus, so it
    // must not complete a click.
    ui().pointerUp(2, {640, 360});
    EXPECT_EQ(clicks.count, 0);
    engine().setFocus(true);
    tapAt({640, 360});
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(UiTest, TwoFingersPressTwoButtonsIndependently) {
    auto& left = widgets::button(canvas(), "Left", {{0.25f, 0.5f}, {100, 100}, {}}, "");
    auto& right = widgets::button(canvas(), "Right", {{0.75f, 0.5f}, {100, 100}, {}}, "");
    Clicks leftClicks, rightClicks;
    leftClicks.watch(left);
    rightClicks.watch(right);
    settle();
    // Anchors at 0.25 and 0.75 of a 1280 wide screen put the centres at x = 320 and x = 960.
    ui().pointerDown(1, {320, 360});
    ui().pointerDown(2, {960, 360});
    EXPECT_TRUE(left.pressed() && right.pressed());
    // Released in the reverse of no particular widget order but by id: each release must find the
    // button that its own pointer pressed.
    ui().pointerUp(2, {960, 360});
    ui().pointerUp(1, {320, 360});
    EXPECT_EQ(leftClicks.count, 1);
    EXPECT_EQ(rightClicks.count, 1);
}

TEST_F(UiTest, ScrollViewClipsHitsToItsViewport) {
    // Centred on the screen, the viewport spans y 260 to 460. Six items of 80 need 480, far more
    // than the 200 it shows, so the last one lies outside.
    auto& scroll = widgets::scrollView(canvas(), "List", {{0.5f, 0.5f}, {300, 200}, {}});
    engine::SceneObject& content = scroll.content->object();
    std::vector<ui::Button*> items;
    for (int i = 0; i < 6; ++i) {
        items.push_back(&widgets::button(content, "Item" + std::to_string(i), {{0, 0}, {0, 80}, {}},
                                         "item " + std::to_string(i)));
    }
    Clicks lastClicks;
    lastClicks.watch(*items.back());
    settle();
    settle();
    // The last item lies below the viewport: where it would be, nothing of the list is hit.
    const ui::Rect lastRect = rectOf(items.back()->object());
    ASSERT_GT(lastRect.min.y, 460.f);
    tapAt(lastRect.center());
    EXPECT_EQ(lastClicks.count, 0);
    // The hit test still finds the first item, which starts at the viewport's top, so it is the
    // clipping and not the list as a whole that refuses the tap.
    EXPECT_EQ(ui().raycast({640, 300}), items[0]->object().getComponent<ui::Graphic>());
}

TEST_F(UiTest, WorldObjectsAreTappedWhenNoWidgetIsHit) {
    struct Tappable : engine::Component, ui::PointerHandler {
        int clicks = 0;
        // A handler states which events it wants; a click is only asked for here together with the
        // press that starts it.
        std::uint8_t pointerCapabilities() const override {
            return ui::WantsPress | ui::WantsClick;
        }
        void pointerClick(const ui::PointerEvent&) override { ++clicks; }
    };
    struct Picker : ui::WorldPicker {
        engine::SceneObject* target = nullptr;
        engine::SceneObject* pick(Vec2 point) const override {
            // Claims the whole right part of the screen for the target, including the place where
            // the button lies.
            return point.x > 1000 ? target : nullptr;
        }
    };
    engine::SceneObject& tree = scene().createObject("Tree");
    auto& tappable = tree.addComponent<Tappable>();
    auto picker = std::make_shared<Picker>();
    picker->target = &tree;
    engine().services().provide<ui::WorldPicker>(picker);
    // Anchored to the top-right corner, the button spans x 1180 to 1280 and y 0 to 100. The picker
    // would name the tree at (1240, 40) as well, so the tap there tests that widgets come first.
    widgets::button(canvas(), "Covering", {{1, 0}, {100, 100}, {-50, 50}}, "");
    settle();

    tapAt({1100, 600});  // over the world object
    tapAt({1240, 40});   // the button covers the world there
    tapAt({500, 600});   // over nothing
    EXPECT_EQ(tappable.clicks, 1);
}

TEST_F(UiTest, DragOverEmptyScreenFeedsTheLookAxis) {
    settle();
    auto* input = engine().service<engine::Input>();
    ASSERT_NE(input, nullptr);
    // Goes through the input service rather than straight to the UI, since the look axis is fed
    // from there.
    input->pointerDown(engine::pointer::firstTouch, {600, 400});
    input->pointerMove(engine::pointer::firstTouch, {630, 380});
    step();
    // Screen y grows downwards and look y upwards, so a move from (600, 400) to (630, 380) reads
    // as (30, 20).
    EXPECT_EQ(input->lookDelta(), Vec2(30, 20));
    EXPECT_EQ(input->axis("Look"), Vec2(30, 20));
    step();
    // The delta belongs to one step: with no new movement the next step reads zero, though the
    // finger is still down.
    EXPECT_EQ(input->lookDelta(), Vec2(0, 0));
}

// A wide bar turned a quarter about its middle stands upright: taps land where it is drawn, on
// a child carried round with it too, not where its upright rect lies.
TEST_F(UiTest, TurnedWidgetsAreHitWhereTheyAreDrawn) {
    auto& bar = widgets::image(canvas(), "Bar", {{0.5f, 0.5f}, {400, 40}, {}});
    // The tip's centre is 180 to the right of the bar's, at (820, 360). The quarter turn carries
    // it to 180 above the middle, at (640, 180).
    auto& tip = widgets::button(bar.object(), "Tip", {{1.f, 0.5f}, {40, 40}, {-20, 0}}, "");
    Clicks tipClicks;
    tipClicks.watch(tip);
    bar.object().transform().setLocalEulerAngles({0.f, 0.f, 90.f});
    settle();

    // Upright, the bar covers y 340 to 380 only; turned, it covers x 620 to 660 and y 160 to 560,
    // so y = 250 is on it.
    EXPECT_EQ(ui().raycast({640, 250}), bar.object().getComponent<ui::Graphic>()) << "above";
    EXPECT_EQ(ui().raycast({800, 360}), nullptr) << "where the upright bar would be";
    tapAt({640, 180});  // counter-clockwise: the right end turns up
    EXPECT_EQ(tipClicks.count, 1);
}

}  // namespace
}  // namespace starmane::testing
