/*
 * Drives the interactive widgets through simulated taps, drags and touches, and checks the values
 * they report. Tests build widgets on the fixture's canvas, settle the layout, act on them by
 * scene path or raw pointer, then read the widget, its change callbacks or the input service. The
 * reference screen is 1280 × 720 with y growing downwards, while the stick and look axes count up
 * as positive, so signs flip between the two.
 */
#include "engine/input/Input.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gmock/gmock.h>

namespace starmane::testing {
namespace {

using engine::Vec2;
namespace widgets = engine::ui::widgets;
namespace ui = engine::ui;

class ScrollTest : public UiTest {
  protected:
    // A 300x200 viewport (294x188 inside its frame) over ten 100-high rows.
    ui::ScrollView& makeList(ui::ScrollMovement movement) {
        auto& scroll = widgets::scrollView(canvas(), "List", {{0.5f, 0.5f}, {300, 200}, {}});
        scroll.movement = movement;
        // Without inertia the content stays where a drag leaves it, so offsets can be compared
        // exactly. Tests of flicks turn it back on.
        scroll.inertia = false;
        // With no gaps the ten rows add up to exactly 1000.
        scroll.content->object().getComponent<ui::ColumnLayout>()->spacing = 0.f;
        for (int i = 0; i < 10; ++i)
            widgets::button(scroll.content->object(), "Row" + std::to_string(i),
                            {{0, 0}, {0, 100}, {}}, "");
        settle();
        settle();
        return scroll;
    }
};

TEST_F(ScrollTest, ClampedContentStopsAtBothEnds) {
    auto& scroll = makeList(ui::ScrollMovement::Clamped);
    EXPECT_FLOAT_EQ(scroll.maxScrollOffset().y, 1000.f - 188.f);
    // Dragging the finger up by 300 moves the content up and so raises the offset by 300.
    ASSERT_TRUE(ui::dragPath(scene(), "Canvas/List", {0, -300}));
    EXPECT_FLOAT_EQ(scroll.scrollOffset().y, 300.f);
    // Asks for far more than is left: the offset stops at 1000 - 188 = 812.
    ui::dragPath(scene(), "Canvas/List", {0, -5000});
    EXPECT_FLOAT_EQ(scroll.scrollOffset().y, 812.f);
    ui::dragPath(scene(), "Canvas/List", {40, 5000});  // far past the top, and sideways
    EXPECT_EQ(scroll.scrollOffset(), Vec2(0, 0));
    EXPECT_EQ(scroll.normalizedPosition(), Vec2(0, 0));
}

TEST_F(ScrollTest, ElasticContentSpringsBackAfterOvershoot) {
    auto& scroll = makeList(ui::ScrollMovement::Elastic);
    // Pulls down from the top, where the offset is already 0, so the whole drag is overshoot.
    // Resistance makes the content follow by less than the 150 of the finger.
    ui::dragPath(scene(), "Canvas/List", {0, 150});
    const float pulled = scroll.scrollOffset().y;
    EXPECT_LT(pulled, 0.f);
    EXPECT_GT(pulled, -150.f);  // resisted
    // The return to the edge works with inertia off as well.
    stepSeconds(1.0);
    EXPECT_FLOAT_EQ(scroll.scrollOffset().y, 0.f);
}

TEST_F(ScrollTest, DraggingAButtonInsideScrollsAndDoesNotClick) {
    auto& scroll = makeList(ui::ScrollMovement::Clamped);
    int clicks = 0;
    auto* row = scroll.content->object().child("Row1")->getComponent<ui::Button>();
    row->onClick.subscribe(row->handle(), [&clicks] { ++clicks; });
    // The press begins on the button, but once it turns into a drag the enclosing scroll view
    // takes the movement and the release no longer counts as a click. The tap below shows that the
    // row still works afterwards.
    ASSERT_TRUE(ui::dragPath(scene(), "Canvas/List/Viewport/Content/Row1", {0, -50}));
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(scroll.scrollOffset().y, 50.f);
    EXPECT_TRUE(ui::tapPath(scene(), "Canvas/List/Viewport/Content/Row1"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, AFlickKeepsScrollingSlowsDownAndStopsAtTheEnd) {
    auto& scroll = makeList(ui::ScrollMovement::Clamped);
    scroll.inertia = true;
    // A quick upward swipe over a few frames, then let go.
    Vec2 finger{640, 400};
    ui().pointerDown(engine::pointer::firstTouch, finger);
    for (int i = 0; i < 4; ++i) {
        // Moves 30 up per frame with a step after each move, which gives the scroll view time over
        // which to measure a speed. Moving without stepping would leave no elapsed time between
        // positions.
        finger.y -= 30.f;
        ui().pointerMove(engine::pointer::firstTouch, finger);
        step();
    }
    ui().pointerUp(engine::pointer::firstTouch, finger);
    const float released = scroll.scrollOffset().y;
    const float speed = scroll.velocity().y;
    EXPECT_GT(speed, 500.f);
    step(10);
    EXPECT_GT(scroll.scrollOffset().y, released + 50.f);  // carried on
    EXPECT_LT(scroll.velocity().y, speed);                // slowing
    stepSeconds(5.0);
    EXPECT_EQ(scroll.velocity(), Vec2(0, 0));
    // The flick has stopped by now, and the clamp still limits how far it could go.
    EXPECT_LE(scroll.scrollOffset().y, 812.f);
}

TEST_F(ScrollTest, PagingSnapsToTheNearestOrNextPage) {
    auto& scroll = makeList(ui::ScrollMovement::Clamped);
    scroll.snapToPages = true;
    std::vector<int> pages;
    scroll.onPageChanged.subscribe(scroll.handle(), [&pages](int page) { pages.push_back(page); });
    // 812 / 188 is about 4.3, so pages start at 0, 188, 376, 564 and 752, and a sixth stops at
    // 812.
    EXPECT_EQ(scroll.pageCount(), 6);  // 812 of scrolling in 188-high pages

    struct Case {
        float drag;
        int page;
    };
    // The cases run in order on one list, each from the page where the last one ended. From page 1
    // at 188, a drag of -300 reaches 488, or 2.6 pages, which rounds to 3. From 564, a drag of 100
    // gives 464, or about 2.5 pages but nearer to 2.
    const Case cases[] = {
        {-20.f, 0},    // a nudge goes back
        {-60.f, 1},    // a third of a page turns one
        {-300.f, 3},   // past one and a half pages: the nearest
        {100.f, 2},    // back one
        {-5000.f, 5},  // the last page ends at the content's end
    };
    for (const auto& c : cases) {
        ui::dragPath(scene(), "Canvas/List", {0, c.drag});
        // Gives the snap time to finish before the page is read.
        stepSeconds(0.5);
        EXPECT_EQ(scroll.currentPage(), c.page) << c.drag;
    }
    EXPECT_FLOAT_EQ(scroll.scrollOffset().y, 812.f);
    // The nudge that fell back to page 0 reported nothing: the callback runs on a change of page,
    // not on each drag.
    EXPECT_THAT(pages, ::testing::ElementsAre(1, 3, 2, 5));
    // A page number below the range is clamped to the first page.
    scroll.goToPage(-3);
    stepSeconds(0.5);
    EXPECT_EQ(scroll.scrollOffset(), Vec2(0, 0));
}

TEST(JoystickShape, DeadZoneAndRescaling) {
    struct Case {
        Vec2 raw;
        engine::ui::JoystickAxes axes;
        Vec2 expected;
    };
    // Length beyond the dead zone is rescaled to fill 0 to 1: (0.6 - 0.2) / (1 - 0.2) = 0.5. Input
    // longer than 1 keeps its direction, so (3, 4) of length 5 becomes (0.6, 0.8). With a single
    // axis the other component is dropped before the length is taken, which is why (0.6, 0.9)
    // gives the same 0.5 as (0.6, 0).
    const Case cases[] = {
        {{0.05f, 0.f}, ui::JoystickAxes::Both, {0.f, 0.f}},  // inside the dead zone
        {{0.2f, 0.f}, ui::JoystickAxes::Both, {0.f, 0.f}},   // on its edge
        {{0.6f, 0.f}, ui::JoystickAxes::Both, {0.5f, 0.f}},  // halfway out of it
        {{0.f, 1.f}, ui::JoystickAxes::Both, {0.f, 1.f}},    // at the rim
        {{3.f, 4.f}, ui::JoystickAxes::Both, {0.6f, 0.8f}},  // beyond it: clamped
        {{0.6f, 0.9f}, ui::JoystickAxes::Horizontal, {0.5f, 0.f}},
        {{0.1f, -0.6f}, ui::JoystickAxes::Vertical, {0.f, -0.5f}},
    };
    ui::Joystick stick;
    stick.deadZone = 0.2f;
    for (const auto& c : cases) {
        stick.axes = c.axes;
        const Vec2 got = stick.shape(c.raw);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.raw.x << "," << c.raw.y;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.raw.x << "," << c.raw.y;
    }
}

TEST_F(UiTest, ScriptedJoystickDrivesTheMoveAxisUntilReleased) {
    auto& stick = widgets::joystick(canvas(), "Joystick", {{0, 1}, {200, 200}, {150, -150}});
    stick.deadZone = 0.1f;
    settle();
    auto* input = engine().service<engine::Input>();
    ASSERT_TRUE(ui::holdJoystick(scene(), "Canvas/Joystick", {0.f, 1.f}));
    step();
    EXPECT_TRUE(stick.held());
    EXPECT_NEAR(input->axis("Move").y, 1.f, 1e-5f);
    // The knob travels half of the 200-wide stick. Up is negative in UI units, but positive on the
    // Move axis.
    EXPECT_NEAR(stick.handle->anchoredPosition.y, -100.f, 1e-3f);  // knob pushed up
    // A second hold replaces the first. With a dead zone of 0.1 the axis is (0.55 - 0.1) / 0.9 =
    // 0.5.
    ui::holdJoystick(scene(), "Canvas/Joystick", {0.55f, 0.f});
    EXPECT_NEAR(input->axis("Move").x, 0.5f, 1e-5f);
    EXPECT_NEAR(input->axis("Move").y, 0.f, 1e-5f);
    ASSERT_TRUE(ui::releaseJoystick(scene(), "Canvas/Joystick"));
    EXPECT_FALSE(stick.held());
    EXPECT_EQ(input->axis("Move"), Vec2(0, 0));
    // A path to something else fails with a reason the caller can read.
    EXPECT_EQ(ui::holdJoystick(scene(), "Canvas", {1, 0}).reason, "not a joystick");
}

TEST_F(UiTest, TouchPadTurnsDragsIntoALookDelta) {
    auto& pad = widgets::touchPad(canvas(), "Pad", {{1, 0.5f}, {600, 720}, {-300, 0}});
    settle();
    auto* input = engine().service<engine::Input>();
    input->touchDown(0, {1000, 300});
    input->touchMove(0, {1010, 320});
    // The two moves fall in one step and are added up: from (1000, 300) to (1030, 330) is 30 right
    // and 30 down, reported as -30.
    input->touchMove(0, {1030, 330});
    step();
    EXPECT_EQ(pad.delta(), Vec2(30, -30));  // y up
    step();
    // Read one step after the pad's own delta was checked.
    EXPECT_EQ(input->lookDelta(), Vec2(30, -30));
    input->touchUp(0, {1030, 330});
    step();
    EXPECT_EQ(pad.delta(), Vec2(0, 0));
}

TEST_F(UiTest, ToggleSliderAndDropdownFollowTaps) {
    auto& sound = widgets::toggle(canvas(), "Sound", {{0.2f, 0.2f}, {200, 60}, {}}, "Sound", true);
    auto& volume = widgets::slider(canvas(), "Volume", {{0.5f, 0.2f}, {400, 30}, {}}, 0, 10, 5);
    volume.wholeNumbers = true;
    auto& language = widgets::dropdown(canvas(), "Language", {{0.5f, 0.5f}, {300, 60}, {}},
                                       {"English", "Español", "Français"});
    std::vector<bool> soundValues;
    sound.onValueChanged.subscribe(sound.handle(), [&](bool on) { soundValues.push_back(on); });
    std::vector<int> chosen;
    language.onValueChanged.subscribe(language.handle(), [&](int i) { chosen.push_back(i); });
    settle();

    EXPECT_TRUE(ui::tapPath(scene(), "Canvas/Sound"));
    EXPECT_FALSE(sound.isOn());
    EXPECT_FALSE(sound.onGraphic->activeSelf());
    EXPECT_TRUE(ui::tapPath(scene(), "Canvas/Sound"));
    EXPECT_THAT(soundValues, ::testing::ElementsAre(false, true));

    ui::dragPath(scene(), "Canvas/Volume", {130, 0});  // from the middle to 4/5 of the way
    EXPECT_FLOAT_EQ(volume.value(), 8.f);
    // The fill's right anchor is the value's share of the range, 8 / 10.
    EXPECT_EQ(volume.fillRect->anchorMax, Vec2(0.8f, 1.f));
    // A drag far past the left end stops at the minimum.
    ui::dragPath(scene(), "Canvas/Volume", {-900, 0});
    EXPECT_FLOAT_EQ(volume.value(), 0.f);

    EXPECT_EQ(language.caption->text, "English");
    ASSERT_TRUE(ui::tapPath(scene(), "Canvas/Language"));
    EXPECT_TRUE(language.isOpen());
    // Lets the opened list come into being before an entry is looked up by its text.
    step();
    ASSERT_TRUE(ui::tapText(scene(), "Français"));
    EXPECT_FALSE(language.isOpen());
    EXPECT_EQ(language.value(), 2);
    EXPECT_EQ(language.caption->text, "Français");
    step();
    // A tap beside the open list closes it without choosing.
    ui::tapPath(scene(), "Canvas/Language");
    step();
    tapAt({20, 700});
    EXPECT_FALSE(language.isOpen());
    // Opening the list, and closing it by a tap elsewhere, report no choice.
    EXPECT_THAT(chosen, ::testing::ElementsAre(2));
}

TEST_F(UiTest, ToggleGroupKeepsOneOn) {
    engine::SceneObject& tabs = widgets::fill(canvas(), "Tabs");
    auto& group = tabs.addComponent<ui::ToggleGroup>();
    std::vector<ui::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto& t = widgets::toggle(tabs, "Tab" + std::to_string(i),
                                  {{0.2f + 0.3f * i, 0.5f}, {150, 50}, {}}, "");
        // Membership is set on the toggle, which refers to its group by handle.
        t.group = handleTo(group);
        toggles.push_back(&t);
    }
    toggles[0]->setOn(true);
    settle();
    // Turning the third tab on makes the group turn the first one off.
    ui::tapPath(scene(), "Canvas/Tabs/Tab2");
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    ui::tapPath(scene(), "Canvas/Tabs/Tab2");  // the one on stays on
    EXPECT_TRUE(toggles[2]->isOn());
}

TEST_F(UiTest, MinimapPlacesTargetsAroundThePlayer) {
    auto& map = widgets::minimap(canvas(), "Minimap", {{1, 0}, {200, 200}, {-110, 110}});
    engine::SceneObject& player = scene().createObject("Player");
    engine::SceneObject& near = scene().createObject("Near");
    engine::SceneObject& far = scene().createObject("Far");
    player.transform().setPosition({10, 0, 10});
    near.transform().setPosition({20, 0, 35});   // 10 right, 25 ahead
    far.transform().setPosition({10, 0, -500});  // far behind: on the rim
    map.player = player.handle();
    map.worldRadius = 50.f;
    map.targets = {{near.handle()}, {far.handle()}};
    settle();
    settle();
    auto markerAt = [&](const char* name) {
        return map.object().child(name)->getComponent<ui::RectTransform>()->anchoredPosition;
    };
    // The map's half-width of 100 units covers 50 m, so 1 m is 2 units: 10 right and 25 ahead
    // become (20, -50), ahead being up on screen.
    EXPECT_EQ(markerAt("Marker0"), Vec2(20, -50));
    // 510 m behind would be 1020 units down, so the marker is held at 100, on the rim.
    EXPECT_EQ(markerAt("Marker1"), Vec2(0, 100));
    EXPECT_EQ(markerAt("Player"), Vec2(0, 0));
    scene().destroy(far);
    settle();
    settle();
    // The destroyed target is still listed in map.targets by its handle; its marker is hidden, not
    // removed.
    EXPECT_FALSE(map.object().child("Marker1")->activeSelf());
}

}  // namespace
}  // namespace starmane::testing
