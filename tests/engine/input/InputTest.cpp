/*
 * Feeds raw key, gamepad, mouse and touch calls into the Input installed on a scene's engine and
 * checks what comes out as named actions, a combined movement axis, change events and pointer
 * events. The raw calls update the current state at once, while step() runs a frame and so ends
 * press edges and publishes collected wheel and look movement. Names such as "Jump", "Back" and
 * "Move" are used without any setup, so the tests also pin bindings that Input has from the start.
 */
#include "engine/input/Input.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace starmane::testing {
namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::Key;
using engine::Vec2;

class InputTest : public SceneTest {
  protected:
    // SceneTest is constructed before the members, so engine() can already be used in this
    // initializer.
    InputTest() : input_(Input::install(engine())) {}
    Input& input() { return input_; }

  private:
    Input& input_;
};

TEST_F(InputTest, InstallIsIdempotentAndEdgesLastOneFrame) {
    // Comparing addresses shows that a second install hands back the existing object, so key state
    // is not split between two instances.
    EXPECT_EQ(&Input::install(engine()), &input());
    input().press(Key::Space);
    EXPECT_TRUE(input().actionDown("Jump"));
    EXPECT_TRUE(input().actionHeld("Jump"));
    step();  // beginFrame clears the edge, the key stays held
    EXPECT_FALSE(input().actionDown("Jump"));
    EXPECT_TRUE(input().actionHeld("Jump"));
    input().release(Key::Space);
    EXPECT_TRUE(input().actionUp("Jump"));
    // A name without a binding reads as not held instead of failing.
    EXPECT_FALSE(input().actionHeld("Unknown action"));
}

TEST_F(InputTest, MoveAxisCombinesKeysStickAndOnScreenJoystick) {
    struct Case {
        std::vector<Key> keys;
        Vec2 stick;  // as the device reports it, y down
        Vec2 joystick;
        Vec2 expected;
    };
    // W and D together give (1, 1), which has length 1.414. Scaled back to length 1, each part is
    // about 0.7071.
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {{Key::W}, {}, {}, {0, 1}},           {{Key::Left}, {}, {}, {-1, 0}},
        {{Key::W, Key::D}, {}, {}, {d, d}},   // diagonals are not faster
        {{Key::A, Key::D}, {}, {}, {0, 0}},   // opposite keys cancel
        {{Key::W, Key::Up}, {}, {}, {0, 1}},  // two bindings of one direction
        {{}, {0.1f, 0.f}, {}, {0, 0}},        // inside the stick's dead zone
        {{}, {0.f, -1.f}, {}, {0, 1}},        // stick pushed up
        {{}, {}, {0.3f, 0.4f}, {0.3f, 0.4f}},
    };
    // The cases share one Input, so each round overwrites both stick axes and the joystick and
    // releases its keys. A key left down would leak into the next case.
    for (const auto& c : cases) {
        for (Key key : c.keys) input().press(key);
        input().gamepadAxis(GamepadAxis::LeftX, c.stick.x);
        // The device's y grows downward while the Move axis has y up, so a reading of -1 must come
        // out as +1.
        input().gamepadAxis(GamepadAxis::LeftY, c.stick.y);
        input().setVirtualAxis("Move", c.joystick);
        const Vec2 got = input().axis("Move");
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f);
        for (Key key : c.keys) input().release(key);
    }
}

TEST_F(InputTest, KeyAndButtonChangesAreRaisedOnceEach) {
    std::vector<std::pair<Key, bool>> keys;
    auto keySubscription =
        input().keyChanged.subscribe([&keys](Key key, bool down) { keys.emplace_back(key, down); });
    std::vector<bool> buttons;
    auto padSubscription = input().gamepadChanged.subscribe(
        [&buttons](GamepadButton, bool down) { buttons.push_back(down); });
    input().press(Key::Escape);
    input().press(Key::Escape);  // a repeat is no change
    input().release(Key::Escape);
    input().release(Key::W);  // never down
    input().gamepadPress(GamepadButton::Start);
    input().gamepadRelease(GamepadButton::Start);
    // Four key calls leave two events, because the repeated press and the release of W change no
    // state.
    EXPECT_THAT(
        keys, ::testing::ElementsAre(std::pair(Key::Escape, true), std::pair(Key::Escape, false)));
    EXPECT_THAT(buttons, ::testing::ElementsAre(true, false));
}

TEST_F(InputTest, ControllerButtonsAndRebindingFeedActions) {
    input().gamepadPress(GamepadButton::East);
    EXPECT_TRUE(input().actionDown("Back"));
    input().gamepadRelease(GamepadButton::East);
    input().bindKey("Interact", Key::E);
    input().press(Key::E);
    EXPECT_TRUE(input().actionHeld("Interact"));
    // A trigger has no negative range: -3 is cut off and reads back as exactly 0.
    input().gamepadAxis(GamepadAxis::LeftTrigger, -3.f);
    EXPECT_EQ(input().gamepadAxisValue(GamepadAxis::LeftTrigger), 0.f);
}

TEST_F(InputTest, MouseAndFingersArePointersWithTheirOwnIds) {
    std::vector<engine::PointerInput> seen;
    auto subscription =
        input().pointers.subscribe([&seen](const engine::PointerInput& p) { seen.push_back(p); });
    input().mouseMove({10, 20});  // hovering is not a pointer event
    input().mousePress(engine::MouseButton::Left);
    input().mouseMove({15, 25});
    input().mouseRelease(engine::MouseButton::Left);
    input().mousePress(engine::MouseButton::Right);  // only the left button points
    input().touchDown(2, {100, 100});
    input().touchMove(2, {110, 100});
    input().touchMove(5, {0, 0});  // a finger never put down
    input().touchUp(2, {110, 100});
    // The mouse gives down, move and up at indices 0 to 2, and finger 2 gives the same at 3 to 5.
    // The hover, the right button and finger 5 add nothing.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].phase, engine::PointerPhase::Down);
    EXPECT_EQ(seen[0].id, engine::pointer::mouse);
    EXPECT_EQ(seen[1].position, Vec2(15, 25));
    EXPECT_EQ(seen[2].phase, engine::PointerPhase::Up);
    // Finger ids are offset by firstTouch, so finger 2 is not reported as a plain 2.
    EXPECT_EQ(seen[3].id, engine::pointer::firstTouch + 2);
    EXPECT_EQ(seen[5].phase, engine::PointerPhase::Up);
    EXPECT_TRUE(input().touches().empty());
    // The right button raises no pointer event, yet its held state is still tracked.
    EXPECT_TRUE(input().mouseDown(engine::MouseButton::Right));
}

TEST_F(InputTest, WheelAndLookDeltaBelongToTheNextFrame) {
    input().mouseWheel(2.f);
    input().addLookDelta({3, 4});
    // Movement reported during a frame is held back: the wheel reads 0 now, 2 after one step and 0
    // again after the next. Code that runs in the following frame therefore sees the whole amount
    // once.
    EXPECT_EQ(input().wheel(), 0.f);
    step();
    EXPECT_EQ(input().wheel(), 2.f);
    EXPECT_EQ(input().lookDelta(), Vec2(3, 4));
    step();
    EXPECT_EQ(input().wheel(), 0.f);
    EXPECT_EQ(input().lookDelta(), Vec2(0, 0));
}

TEST(KeyNames, RoundTrip) {
    EXPECT_EQ(engine::keyFromName("escape"), Key::Escape);
    EXPECT_EQ(engine::keyName(Key::F11), "f11");
    // An unknown name gives an empty result rather than some default key.
    EXPECT_FALSE(engine::keyFromName("hyper"));
}

}  // namespace
}  // namespace starmane::testing
