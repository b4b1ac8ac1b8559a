/*
 * Drives the widget demo screen by script files, as a run of the program would, and checks the
 * stored values, the scene and the logged errors. The constructor builds the screen on a store
 * held in memory; play writes a script, runs a player over it for a set time and hands back the
 * errors. Widget failures appear while a script runs, whereas malformed lines are refused at load,
 * so the last test calls the loader directly and does not use play.
 */
#include "app/src/ScriptPlayer.h"
#include "content/demo/UiDemo.h"
#include "content/i18n/Terms.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStoreBackend.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace starmane::testing {
namespace {

using ::testing::HasSubstr;

// The demo screen in a headless engine, driven by a script file as the runner plays it.
class UiDemoTest : public SceneTest {
  protected:
    UiDemoTest() {
        // The store is provided first, since the terms and the screen are set up afterwards and
        // the tests read the results from it.
        engine().services().provide<engine::KeyValueStore>(std::make_shared<engine::KeyValueStore>(
            std::make_unique<engine::MemoryStoreBackend>()));
        EXPECT_THAT(content::loadTerms(engine()), ::testing::IsEmpty());
        content::registerUiDemo(engine());
        engine().scenes().loadScene("UiDemo");
        step();
    }
    ~UiDemoTest() override {
        // The listener is global to the log, so it is cleared here as well, in case a test ends
        // before play has done so.
        engine::log::setListener(nullptr);
        std::filesystem::remove(scriptPath_);
    }

    // Plays `lines` as a --script for `seconds`, returning the error lines logged meanwhile.
    std::vector<std::string> play(const std::vector<std::string>& lines, double seconds) {
        {
            // The inner block closes the stream, which writes the script out before the player
            // loads it.
            std::ofstream out(scriptPath_);
            for (const auto& line : lines) out << line << "\n";
        }
        std::vector<std::string> errors;
        // The listener holds a reference to the local list, so it must be removed before this
        // method returns. Lower log levels are ignored.
        engine::log::setListener([&errors](engine::log::Level level, std::string_view message) {
            if (level == engine::log::Level::Error) errors.emplace_back(message);
        });
        app::ScriptPlayer player(engine());
        // A load error is recorded as a failure but does not stop the method, so a caller still
        // gets its list.
        if (auto error = player.load(scriptPath_.string())) ADD_FAILURE() << *error;
        engine().addSystem(player);
        stepSeconds(seconds);
        // The player is a local object that the engine has been given, so it has to be taken out
        // before it goes out of scope.
        engine().removeSystem(player);
        engine::log::setListener(nullptr);
        return errors;
    }
    engine::KeyValueStore& store() { return *engine().service<engine::KeyValueStore>(); }

  private:
    // The process id keeps tests that run at the same time in separate processes from sharing a
    // script.
    std::filesystem::path scriptPath_ =
        std::filesystem::temp_directory_path() /
        ("starmane-uidemo-" + std::to_string(::getpid()) + ".jsonl");
};

TEST_F(UiDemoTest, AScriptOfTapsDragsAndAJoystickDrivesTheScreen) {
    const auto* ball = scene().find("Ball");
    ASSERT_NE(ball, nullptr);
    // Times are in seconds, and the run of 4.5 s goes past the last event at 3.8 s. The list is
    // scrolled at 1.2 s and given until 2.0 s before the item is tapped by its text. The last line
    // names a widget that does not exist, to show that a failed tap is logged and the script goes
    // on.
    const auto errors = play(
        {
            R"({ "t": 0.2, "tap": "Canvas/TapButton" })",
            R"({ "t": 0.4, "tap": "Canvas/TapButton" })",
            R"({ "t": 0.6, "tap": "Canvas/SoundToggle" })",
            R"({ "t": 0.8, "drag": "Canvas/VolumeSlider", "dx": 150, "dy": 0 })",
            R"({ "t": 1.0, "tap": "Canvas/List/Viewport/Content/Item2" })",
            R"({ "t": 1.2, "drag": "Canvas/List", "dx": 0, "dy": -400 })",
            R"({ "t": 2.0, "tapText": "#9" })",
            R"({ "t": 2.2, "joystick": "Canvas/Joystick", "x": 0, "y": 1 })",
            R"({ "t": 3.2, "joystick": "Canvas/Joystick", "x": 0, "y": 0 })",
            R"({ "t": 3.4, "tap": "Canvas/LanguageDropdown" })",
            R"({ "t": 3.6, "tapText": "Español" })",
            R"({ "t": 3.8, "tap": "Canvas/Missing" })",
        },
        4.5);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("tap \"Canvas/Missing\" failed: no such widget"));

    EXPECT_EQ(store().getInt("UiDemoTaps"), 2);
    // The fallback of -1 tells a sound setting that was stored as off from one that was never
    // stored.
    EXPECT_EQ(store().getInt("UiDemoSound", -1), 0);
    EXPECT_EQ(store().getInt("UiDemoVolume"), 10);
    EXPECT_EQ(store().getInt("UiDemoItem"), 9);  // reachable only after scrolling
    // The stick is held forward from 2.2 s to 3.2 s, so the distance comes from one second of
    // movement; the tolerance allows for step timing.
    EXPECT_NEAR(ball->transform().position().z, 4.f, 0.3f);
    EXPECT_EQ(engine::i18n::Localization::of(engine())->language(), "es");
    EXPECT_EQ(store().getString("Language"), "es");
    EXPECT_EQ(scene().findPath("Canvas/Title/Label")->getComponent<engine::ui::Text>()->text,
              "Zona de pruebas de widgets");
}

// The first tap succeeds and opens the language list, so three taps give two errors. The second is
// blocked by the open list and the third aims at a toggle that was switched off beforehand; the
// tap count of 0 proves that the covered button did not react.
TEST_F(UiDemoTest, TapsOnCoveredOrHiddenWidgetsAreReportedWithTheReason) {
    scene().findPath("Canvas/SoundToggle")->setActive(false);
    const auto errors = play(
        {
            R"({ "t": 0.1, "tap": "Canvas/LanguageDropdown" })",
            R"({ "t": 0.3, "tap": "Canvas/TapButton" })",
            R"({ "t": 0.5, "tap": "Canvas/SoundToggle" })",
        },
        1.0);
    ASSERT_EQ(errors.size(), 2u);
    // The open language list's blocker covers the rest of the screen.
    EXPECT_THAT(errors[0], HasSubstr("tap \"Canvas/TapButton\" failed: covered by Canvas/Blocker"));
    EXPECT_THAT(errors[1], HasSubstr("failed: not visible"));
    EXPECT_EQ(store().getInt("UiDemoTaps"), 0);
}

TEST_F(UiDemoTest, MalformedUiEventsAreRefusedWhenTheScriptLoads) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {R"({ "t": 1, "tap": 5 })", ":1: \"tap\" must be a path"},
        {R"({ "t": 1, "drag": "Canvas/List", "dy": "far" })", ":1: \"dy\" must be a number"},
        {R"({ "t": 1, "joystick": "Canvas/Joystick", "x": true })", ":1: \"x\" must be a number"},
        {R"({ "t": 1, "tapWorld": null })", ":1: \"tapWorld\" must be a path"},
    };
    const auto path = std::filesystem::temp_directory_path() /
                      ("starmane-uidemo-bad-" + std::to_string(::getpid()) + ".jsonl");
    for (const auto& c : cases) {
        // Opening the stream empties the file, so each case replaces the last, and it closes
        // before the loader reads it.
        std::ofstream(path) << c.line << "\n";
        app::ScriptPlayer player(engine());
        const auto error = player.load(path.string());
        ASSERT_TRUE(error.has_value()) << c.line;
        EXPECT_THAT(*error, HasSubstr(c.error));
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace starmane::testing
