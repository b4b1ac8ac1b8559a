/*
 * Plays launches through the tracking pre-prompt and checks where an answer ends up: the ads
 * service's consent, the analytics events and the stored keys, and that the next scene then loads
 * once. A test sets showPrePrompt and the stored state, calls launch(), and then taps buttons and
 * steps time. In "APP_TRACK_DIALOG" a 1 means the prompt is still to be shown and a 0 that it has
 * been handled. Store and services carry over between launches within a test, so tests that loop
 * put them back at the start of each round.
 */
#include "engine/analytics/RecordingAnalytics.h"
#include "engine/ui/Tap.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/autoplay/Autoplayer.h"
#include "game/menus/GameAppTrackingDialogManager.h"
#include "game/menus/TrackingAutoplay.h"
#include "platform/ads/SimulatedAds.h"
#include "tests/support/StoreTest.h"

#include <string>
#include <vector>

namespace {

using engine::ads::Consent;
using starmane::GameAppTrackingDialogManager;
namespace widgets = engine::ui::widgets;

// A splash at build index 0 with the pre-prompt panel, its two buttons and the companion, in
// front of a scene at index 1 that counts how often it was loaded.
class GameAppTrackingDialogTest : public starmane::testing::StoreTest {
  protected:
    GameAppTrackingDialogTest() {
        engine::ui::UiSystem::install(engine());
        // The pointers lead to the very objects registered with the engine, so a test reads what
        // the manager reported and can also reset it between rounds.
        ads = &engine().services().emplace<engine::ads::MobileAdsService, platform::SimulatedAds>(
            engine(), platform::SimulatedAdsSettings{});
        analytics = &engine()
                         .services()
                         .emplace<engine::EngineAnalytics, engine::RecordingEngineAnalytics>();
        // This version string is the key under which trackingEvents() looks for each event's
        // value.
        engine().services().emplace<engine::ApplicationInfo, engine::ApplicationInfo>(
            engine::ApplicationInfo{"1.4.0"});
        engine().scenes().registerScene("Splash", 0, [this](engine::Scene& scene) {
            engine::SceneObject& canvas = widgets::canvas(scene);
            auto& manager = canvas.addComponent<GameAppTrackingDialogManager>();
            // Read each time the splash is built, so a test can change the fixture's flag between
            // two launches.
            manager.showPrePrompt = showPrePrompt;
            engine::SceneObject& panel = widgets::fill(canvas, "Panel");
            manager.appTrackingWidget = panel.handle();
            manager.yesButton = engine::handleTo(
                widgets::button(panel, "yesButton", {{0.6f, 0.8f}, {200.f, 80.f}, {}}, "Allow"));
            manager.noButton = engine::handleTo(
                widgets::button(panel, "noButton", {{0.4f, 0.8f}, {200.f, 80.f}, {}}, "No"));
            // The panel starts hidden, so when panelShown() is true the manager must have opened
            // it.
            panel.setActive(false);
            engine::SceneObject& companion = scene.createObject("Companion", &canvas);
            manager.AppTrackingObject = engine::handleTo(
                companion.addComponent<starmane::AppTrackingTransparencyExample>());
            companion.setActive(false);
        });
        engine().scenes().registerScene("Next", 1, [this](engine::Scene&) { ++nextLoads; });
    }

    // Runs one step after loading, before the manager is looked up in the current scene. Calling
    // it again in a test plays a later launch on the same store and services.
    GameAppTrackingDialogManager& launch() {
        engine().scenes().loadScene("Splash");
        step();
        return *scene().findComponent<GameAppTrackingDialogManager>(true);
    }

    // Once the splash has given way to a scene without this path, the panel counts as not shown.
    bool panelShown() {
        const engine::SceneObject* panel = scene().findPath("Canvas/Panel");
        return panel && panel->activeInHierarchy();
    }

    // Goes through the UI at the button's path instead of calling the manager, so a disabled
    // button refuses the tap and the result carries the reason.
    engine::ui::TapResult tap(const std::string& button) {
        step();
        return engine::ui::tapPath(scene(), "Canvas/Panel/" + button);
    }

    // The tracking events, as "name:value" under the version key.
    std::vector<std::string> trackingEvents() {
        std::vector<std::string> found;
        for (const auto& event : analytics->events()) {
            // Matching on part of the name keeps both "CustomAppTracking" and "AppTracking"
            // events, in the order they were recorded.
            if (event.name.find("AppTracking") == std::string::npos) continue;
            const auto value = event.values.find("1.4.0");
            found.push_back(event.name + ":" +
                            (value == event.values.end() ? "<no version key>" : value->second));
        }
        return found;
    }

    engine::ads::MobileAdsService* ads = nullptr;
    engine::RecordingEngineAnalytics* analytics = nullptr;
    bool showPrePrompt = false;
    int nextLoads = 0;
};

TEST_F(GameAppTrackingDialogTest, TheNextSceneLoadsOnceAfterTwoSecondsOfRealTimeEvenWhenFrozen) {
    for (const float timeScale : {1.f, 0.f}) {
        nextLoads = 0;
        GameAppTrackingDialogManager& splash = launch();
        // A button reaching the hand-over as well must not start a second one.
        splash.shiftScene();
        // Zero freezes scaled time, so a wait measured in it would never end; the scale goes back
        // to 1 before the next launch.
        time().setTimeScale(timeScale);
        // 1.9 s falls short of the two-second wait and 0.2 s more passes it. The further three
        // seconds are there to reveal a second load from the extra shiftScene() call.
        stepSeconds(1.9);
        EXPECT_EQ(nextLoads, 0) << "time scale " << timeScale;
        stepSeconds(0.2);
        step(4);
        stepSeconds(3.0);
        EXPECT_EQ(nextLoads, 1) << "time scale " << timeScale;
        EXPECT_EQ(engine().scenes().activeSceneName(), "Next");
        time().setTimeScale(1.f);
    }
}

TEST_F(GameAppTrackingDialogTest, WithoutThePanelThePromptIsMarkedHandledAndNothingIsAsked) {
    // Two ways to get no panel: a build without it while the prompt is still due (1), and a build
    // with it after the prompt was handled (0). Both must end with the key at 0.
    for (const bool buildShowsPanel : {false, true}) {
        showPrePrompt = buildShowsPanel;
        // An earlier launch handled the prompt: a build that shows it does not ask again.
        store().setInt("APP_TRACK_DIALOG", buildShowsPanel ? 0 : 1);
        launch();
        EXPECT_FALSE(panelShown()) << buildShowsPanel;
        EXPECT_EQ(store().getInt("APP_TRACK_DIALOG", 1), 0);
        EXPECT_FALSE(GameAppTrackingDialogManager::shouldDisplayAppTrackingMenu());
        stepSeconds(2.1);
        EXPECT_EQ(ads->consent(), Consent::Unknown) << "never records consent not given";
        EXPECT_TRUE(trackingEvents().empty());
    }
}

TEST_F(GameAppTrackingDialogTest, EachAnswerIsRecordedAsGivenAndHandsOverOnce) {
    struct Case {
        const char* button;
        Consent consent;
        std::vector<std::string> events;
        double secondsToHandOver;  // 1 s of thanks after a yes, then the splash's own wait
    };
    const Case cases[] = {
        {"yesButton", Consent::Granted, {"CustomAppTracking:yes", "AppTracking:Granted"}, 3.0},
        {"noButton", Consent::Denied, {"CustomAppTracking:no"}, 2.0},
    };
    showPrePrompt = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The prompt is made due again, and the answer is cleared both in the service and in the
        // store, or the yes of the first round would carry over into the no of the second.
        GameAppTrackingDialogManager::appTrackingDialogReset();
        ads->setConsent(Consent::Unknown);
        store().setInt("TRACKING_CONSENT", 0);
        analytics->clear();
        nextLoads = 0;
        launch();
        ASSERT_TRUE(panelShown());
        // Five seconds is longer than either hand-over time, so only a panel still waiting can
        // keep the count at 0.
        stepSeconds(5.0);
        EXPECT_EQ(nextLoads, 0) << "the panel waits for an answer";
        EXPECT_EQ(ads->consent(), Consent::Unknown);

        ASSERT_TRUE(tap(c.button));
        EXPECT_EQ(ads->consent(), c.consent);
        EXPECT_EQ(trackingEvents(), c.events);
        // For a yes this checks at 2.9 s and again at 3.1 s; for a no, at 1.9 s and 2.1 s.
        stepSeconds(c.secondsToHandOver - 0.1);
        EXPECT_EQ(nextLoads, 0);
        stepSeconds(0.2);
        step(4);
        EXPECT_EQ(nextLoads, 1);
        EXPECT_EQ(store().getInt("APP_TRACK_DIALOG", 1), 0);
    }
}

TEST_F(GameAppTrackingDialogTest, PressingYesTwiceOrThenNoIsImpossible) {
    showPrePrompt = true;
    launch();
    ASSERT_TRUE(tap("yesButton"));
    // The first answer has to disable both buttons, not just the one pressed. The reason shows
    // that the button was found and refused the tap.
    for (const char* again : {"yesButton", "noButton"}) {
        const engine::ui::TapResult second = tap(again);
        EXPECT_FALSE(second) << again;
        EXPECT_EQ(second.reason, "not interactable") << again;
    }
    // Even a call past the buttons counts only the first answer.
    scene().findComponent<GameAppTrackingDialogManager>(true)->noButtonCLicked();
    EXPECT_EQ(ads->consent(), Consent::Granted);
    EXPECT_EQ(trackingEvents(),
              (std::vector<std::string>{"CustomAppTracking:yes", "AppTracking:Granted"}));
    // Enough for the second of thanks plus the two-second wait; the late no must not have started
    // a hand-over of its own.
    stepSeconds(3.2);
    step(4);
    EXPECT_EQ(nextLoads, 1);
}

TEST_F(GameAppTrackingDialogTest, LaterLaunchesThatDoNotAskTellTheAdsServiceTheStoredAnswer) {
    struct Case {
        const char* button;
        Consent later;
    };
    showPrePrompt = true;
    // The case with a null button never answers: the prompt is only marked as shown,
    // "TRACKING_CONSENT" stays 0, and that must reach the service as Unknown, not as Denied.
    for (const Case& c : {Case{"yesButton", Consent::Granted}, Case{"noButton", Consent::Denied},
                          Case{nullptr, Consent::Unknown}}) {
        SCOPED_TRACE(c.button ? c.button : "never asked");
        store().setInt("TRACKING_CONSENT", 0);
        GameAppTrackingDialogManager::appTrackingDialogReset();
        if (c.button) {
            launch();
            ASSERT_TRUE(tap(c.button));
            // Outlasts the longer hand-over of three seconds, so the first launch is finished
            // before the next begins.
            stepSeconds(3.5);
        } else {
            GameAppTrackingDialogManager::appTrackingDialogShown();
        }
        // A new process: the service starts knowing nothing, and the prompt is not shown.
        ads->setConsent(Consent::Unknown);
        // The service was just set to Unknown, so a Granted or Denied after this launch can only
        // come from the stored answer.
        launch();
        EXPECT_FALSE(panelShown());
        EXPECT_EQ(ads->consent(), c.later);
    }
}

TEST_F(GameAppTrackingDialogTest, AResetIsSavedAtOnceAndShowsThePanelOnTheNextLaunch) {
    showPrePrompt = true;
    launch();
    ASSERT_TRUE(tap("noButton"));
    EXPECT_FALSE(GameAppTrackingDialogManager::shouldDisplayAppTrackingMenu());
    GameAppTrackingDialogManager::appTrackingDialogReset();
    bool saved = false;
    // Looks at the committed entries, not the live store, since the reset has to be saved without
    // waiting for a later save. If the key occurs more than once, the last entry decides.
    for (const auto& entry : committed()) {
        if (entry.key == "APP_TRACK_DIALOG") saved = std::get<int>(entry.value) == 1;
    }
    EXPECT_TRUE(saved);
    launch();
    EXPECT_TRUE(panelShown());
}

// The bot answers the panel as a player would, through its button: "No, thanks" among the
// game's strategies, Allow when made to.
TEST_F(GameAppTrackingDialogTest, TheBotAnswersThePanelAndTheLaunchGoesOn) {
    struct Case {
        bool allow;
        Consent consent;
    };
    showPrePrompt = true;
    // The game's full list of strategies is expected to decline; the single strategy made with
    // true is expected to allow.
    for (const Case& c : {Case{false, Consent::Denied}, Case{true, Consent::Granted}}) {
        SCOPED_TRACE(c.allow);
        GameAppTrackingDialogManager::appTrackingDialogReset();
        ads->setConsent(Consent::Unknown);
        nextLoads = 0;
        launch();
        ASSERT_TRUE(panelShown());
        std::vector<starmane::autoplay::StrategyPointer> strategies;
        if (c.allow) {
            strategies.push_back(starmane::autoplay::trackingAutoplay(true));
        } else {
            strategies = starmane::autoplay::Autoplayer::gameStrategies(engine());
        }
        // The bot is local to the round, so it is gone before the next launch.
        starmane::autoplay::Autoplayer bot(engine(), std::move(strategies), {});
        // A yes needs three seconds to hand over, which leaves the bot about one second to find
        // and press the button.
        stepSeconds(4.0);
        EXPECT_EQ(ads->consent(), c.consent);
        EXPECT_EQ(nextLoads, 1);
        EXPECT_FALSE(bot.stuck()) << bot.record().stuck;
    }
}

}  // namespace
