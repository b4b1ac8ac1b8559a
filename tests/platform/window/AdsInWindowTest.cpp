// The ads as a player meets them in the window: the game's own content, the simulated ads
// service's views drawn over it, and every press a mouse click through the window's events.
#include "content/Content.h"
#include "engine/analytics/RecordingAnalytics.h"
#include "engine/core/DateText.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tap.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdController.h"
#include "game/ads/CrossPromoManager.h"
#include "game/bonus/RewardMultiplier.h"
#include "game/economy/DailyRewardsInterface.h"
#include "game/economy/SpinningWheelController.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/level/LevelComplete.h"
#include "game/level/PauseScreen.h"
#include "game/menus/ActivitySelection.h"
#include "game/menus/EpisodeSelection.h"
#include "game/menus/MainMenu.h"
#include "game/menus/SideButtonsControls.h"
#include "game/state/GameConstants.h"
#include "platform/ads/InstallAds.h"
#include "platform/ads/SimulatedServices.h"
#include "platform/audio/SdlAudio.h"
#include "platform/haptics/SdlHaptics.h"
#include "platform/navigation/InstallNavigation.h"
#include "platform/physics/InstallPhysics.h"
#include "platform/ui_draw/FontMetrics.h"
#include "platform/window/GameWindow.h"
#include "tests/support/StoreTest.h"
#include "tests/support/TempPath.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <glm/gtx/string_cast.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace starmane::testing {
namespace {

// The game as the app wires it, in a real window under the test display, with the simulated
// ads service at a given fill. No player closes an ad but the test's clicks.
class AdsInWindowTest : public StoreTest {
  public:
    // The table of rewarded buttons drives the fixture from outside.
    using StoreTest::engine;
    using StoreTest::scene;
    using StoreTest::store;

    void SetUp() override {
        // Software GL's worker threads can crash the leak checker's stop at exit; the few
        // frames drawn here need none.
        setenv("LP_NUM_THREADS", "0", 0);
        std::string error;
        platform::GameWindow::Options options;
        options.vsync = false;
        options.paceFrames = false;
        window_ = platform::GameWindow::open(options, error);
        ASSERT_NE(window_, nullptr) << "no game window: " << error
                                    << " (the tests run under xvfb-run; see scripts/test.sh)";
        AdConstants::resetForNewRun();
        CrossPromoManager::seq_CrossPromo = 0;
        LevelComplete::FromLC = false;
        engine::ui::UiSystem::install(engine());
        platform::installFontMetrics(engine());
        engine::Input::install(engine());
        engine::tween::Tweens::install(engine());
        platform::installPhysics(engine());
        platform::installNavigation(engine());
        platform::installAudio(engine(), true);
        platform::installHaptics(engine(), true);
        analytics_ = &engine()
                          .services()
                          .emplace<engine::EngineAnalytics, engine::RecordingEngineAnalytics>();
        engine().services().emplace<engine::ApplicationInfo, engine::ApplicationInfo>(
            engine::ApplicationInfo{"test"});
        // The probe meets the simulated network: this machine may have none.
        ads_ =
            &platform::installAds(engine(), {fill(), false, 1}, platform::ProbeNetwork::Simulated);
        const auto failure = content::registerContent(engine());
        ASSERT_FALSE(failure) << *failure;
    }

    void TearDown() override {
        StoreTest::TearDown();
        AdConstants::resetForNewRun();
        LevelComplete::FromLC = false;
    }

    virtual float fill() const { return 1.f; }

    // One frame as the windowed loop runs it: events, the tick.
    void frame() {
        window_->pumpEvents(engine());
        step();
    }
    void frames(double seconds) {
        const double end = clock().seconds() + seconds - 1e-9;
        while (clock().seconds() < end) frame();
    }

    // Runs frames until `holds`, for at most `seconds`; whether it came to hold.
    template <class Predicate>
    bool framesUntil(Predicate holds, double seconds) {
        const double end = clock().seconds() + seconds;
        while (!holds()) {
            if (clock().seconds() >= end) return false;
            frame();
        }
        return true;
    }

    // The boot scene's probe answers and hands over; its ad object stays for the run.
    void boot() {
        engine().scenes().loadScene("AdBoot");
        frame();
        ASSERT_TRUE(
            framesUntil([this] { return engine().scenes().activeSceneName() != "AdBoot"; }, 10.0));
        ASSERT_TRUE(AdController::instance);
    }

    // The daily-reward calendar was claimed today, so the launch's first menu opens neither
    // it nor the ad that comes with it: the tests of other offers start from the menu itself.
    void claimedToday() {
        store().setString("LastRewardTime", engine::formatRoundTripDate(calendar().now()));
        store().setInt("LastReward", 1);
    }

    // The main menu, once the start-up schedule has loaded every format.
    void enterMenu() {
        claimedToday();
        boot();
        engine().scenes().loadScene("MainMenu");
        frames(14.0);
    }

    // The act behind the menus, once the start-up schedule has loaded every format, with its
    // objective panel up.
    GameManagerScript* playAct(int episode, int act) {
        claimedToday();
        boot();
        engine().scenes().loadScene("MainMenu");
        frames(1.0);
        store().setInt("EPISODE", episode);
        store().setInt("CurrentActivity", act);
        engine().scenes().loadScene("GamePlay");
        frames(14.0);
        EXPECT_TRUE(framesUntil([this] { return visible(kPlay); }, 20.0)) << "no Play button";
        return GameManagerScript::instance.get();
    }

    // Play on the objective panel, and the close of the act-start interstitial (or of the card
    // that stands in for it).
    void startAct() {
        click(kPlay);
        if (ads().showing()) {
            closeAd();
        } else {
            click(std::string(kCard) + "btn_Cross");
        }
    }

    // The unit of the full-screen ad on screen, or "" when none shows.
    std::string shownUnit() const {
        auto* ad = ads_->showing();
        return ad ? ad->adUnitId() : "";
    }
    // The test ad's own close button, as a player presses it.
    void closeAd() { click("TestAdOverlay(Clone)/CloseButton"); }

    engine::SceneObject* find(const std::string& path) { return scene().findPath(path); }
    bool visible(const std::string& path) {
        engine::SceneObject* object = find(path);
        return object && object->activeInHierarchy();
    }

    // A left click at the widget's centre, through the window's event queue.
    void click(const std::string& path) {
        frame();  // the layout of the last change
        engine::SceneObject* object = find(path);
        ASSERT_NE(object, nullptr) << path;
        const auto* rect = object->getComponent<engine::ui::RectTransform>();
        ASSERT_NE(rect, nullptr) << path;
        const engine::Vec2 at = rect->screenRect().center();
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<Sint32>(at.x);
            event.button.y = static_cast<Sint32>(at.y);
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
            frame();
        }
    }

    // The full-screen ads and cards reported as shown, in order (banners left out).
    std::vector<std::string> fullScreenReports() const {
        std::vector<std::string> values;
        for (const auto& sent : analytics_->events()) {
            if (sent.name != "Ads_Analysis" || sent.values.empty()) continue;
            const std::string& kind = sent.values.begin()->second;
            if (kind.find("BANNER") == std::string::npos) values.push_back(kind);
        }
        return values;
    }

    platform::Image capture() { return window_->captureFrame(engine()); }

    void keep(const std::string& name) {
        const auto path = starmane::testing::testTempPath(name, ".png");
        std::string error;
        window_->saveScreenshot(engine(), path.string(), error);
    }

    platform::SimulatedAds& ads() { return *ads_; }

    std::unique_ptr<platform::GameWindow> window_;

    static constexpr const char* kPlay = "ObjectivePanel(Clone)/Panel/PlayButton";
    static constexpr const char* kSkip = "ObjectivePanel(Clone)/Panel/SkipButton";
    static constexpr const char* kCard = "AdController(Clone)/OrvoCrossPromotions/Panel/";

  private:
    platform::SimulatedAds* ads_ = nullptr;
    engine::RecordingEngineAnalytics* analytics_ = nullptr;
};

constexpr const char* kStaticUnit = "starmane-test/static-interstitial";
constexpr const char* kInterstitialUnit = "starmane-test/video-interstitial";
constexpr const char* kRewardedUnit = "starmane-test/rewarded";
constexpr const char* kSummary = "ActivityCompleted(Clone)/Panel/";

bool near(glm::u8vec4 pixel, glm::u8vec4 expected, int tolerance) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(int(pixel[i]) - int(expected[i])) > tolerance) return false;
    }
    return true;
}

// Pauses the act with the HUD's pause button. The in-act header strip lies over that button,
// so a click at its place reaches the header's settings button instead: the press goes to the
// pause button itself.
void pressPause() {
    GameManagerScript* hub = GameManagerScript::instance.get();
    ASSERT_NE(hub, nullptr);
    HUDScript* hud = hub->HUD.get();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->RightPause);
    auto* button = hud->RightPause->getComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr);
    button->click();
}

TEST_F(AdsInWindowTest, PausesAlternateStaticAndInterstitialAndEachClosesByItsButton) {
    ASSERT_NE(playAct(0, 2), nullptr);
    startAct();
    std::vector<std::string> shown;
    for (int pause = 0; pause < 3; ++pause) {
        frames(4.0);  // past the reload of the last format shown
        pressPause();
        frame();
        ASSERT_TRUE(PauseScreen::instance);
        shown.push_back(shownUnit());
        if (pause == 0) {
            // The test ad covers the window: its dark cover, its label, its close button.
            const platform::Image picture = capture();
            EXPECT_TRUE(near(picture.at(120, 360), {20, 20, 31, 255}, 16))
                << glm::to_string(glm::ivec4(picture.at(120, 360)));
            EXPECT_TRUE(visible("TestAdOverlay(Clone)/TestAdLabel"));
            if (HasFailure()) keep("starmane-ads-pause-failed");
        }
        closeAd();
        EXPECT_EQ(shownUnit(), "");
        EXPECT_TRUE(PauseScreen::instance) << "the pause screen waits under the closed ad";
        EXPECT_EQ(time().timeScale(), 0.f) << "the act stays paused";
        click("PauseScreen(Clone)/Panel/ResumeButton");
        frame();
        EXPECT_EQ(time().timeScale(), 1.f);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{kStaticUnit, kInterstitialUnit, kStaticUnit}));
    frames(0.5);  // analytics go out a moment later
    EXPECT_EQ(fullScreenReports(),
              (std::vector<std::string>{"STATIC", "STATIC", "INTERSTITIAL", "STATIC"}))
        << "the act start's ad, then the three pauses'";
}

class AdsInWindowNoFillTest : public AdsInWindowTest {
    float fill() const override { return 0.f; }
};

TEST_F(AdsInWindowNoFillTest, WithoutAdsTheActStartAndPausesShowOurCardsInTurn) {
    ASSERT_NE(playAct(0, 2), nullptr);
    auto* stores = engine().service<engine::ads::StorePage>();
    auto& opened = dynamic_cast<platform::SimulatedStorePage&>(*stores).opened();
    click(kPlay);
    std::vector<std::string> titles;
    auto title = [this] {
        auto* text = find(std::string(kCard) + "txt_Title");
        return text ? text->getComponent<engine::ui::Text>()->text : std::string("(no card)");
    };
    titles.push_back(title());
    EXPECT_EQ(shownUnit(), "") << "no ad can fill";
    click(std::string(kCard) + "btn_Cross");
    EXPECT_FALSE(find("AdController(Clone)/OrvoCrossPromotions"));
    for (int pause = 0; pause < 2; ++pause) {
        frames(1.0);
        pressPause();
        frame();
        ASSERT_TRUE(PauseScreen::instance);
        titles.push_back(title());
        if (pause == 0) {
            // The card over the pause screen, in the promoted app's colour.
            engine::SceneObject* promo = find(std::string(kCard) + "img_BG");
            ASSERT_NE(promo, nullptr);
            const engine::ui::Rect area =
                promo->getComponent<engine::ui::RectTransform>()->screenRect();
            const engine::Vec2 at = area.min + area.size() * engine::Vec2(0.92f, 0.12f);
            const platform::Image picture = capture();
            EXPECT_TRUE(near(picture.at(int(at.x), int(at.y)), {0x5F, 0xA8, 0x5A, 255}, 12))
                << glm::to_string(glm::ivec4(picture.at(int(at.x), int(at.y))));
            if (HasFailure()) keep("starmane-ads-card-failed");
            click(std::string(kCard) + "btn_Get");
            EXPECT_EQ(opened, (std::vector<std::string>{"studio.starmane.acornairships"}));
        }
        click(std::string(kCard) + "btn_Cross");
        EXPECT_FALSE(find("AdController(Clone)/OrvoCrossPromotions"));
        click("PauseScreen(Clone)/Panel/ResumeButton");
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Glimmerfin Reef", "Acorn Airships",
                                                "Lanternbug Lullaby"}));
    frames(0.5);
    EXPECT_EQ(fullScreenReports(), std::vector<std::string>(3, "CP_INTERSTITIAL"));
}

// A fresh install's first menu opens the calendar on day 1 and asks for its ad, which shows
// over it (our card while the ads are still loading); once that is closed the day is claimed
// and its gems fly to the header.
TEST_F(AdsInWindowTest, TheLaunchsFirstMenuOpensTheCalendarUnderItsAd) {
    boot();
    engine().scenes().loadScene("MainMenu");
    frames(1.0);
    frames(0.5);  // analytics go out a moment later
    EXPECT_EQ(fullScreenReports().size(), 1u) << "the calendar's ad";
    if (ads().showing()) {
        closeAd();
    } else {
        click(std::string(kCard) + "btn_Cross");
    }
    const std::string panel = "DailyRewardMenu(Clone)/Panel/";
    ASSERT_TRUE(visible(panel + "ClaimButton"));
    const int before = GameConstants::getGems();
    click(panel + "ClaimButton");
    EXPECT_EQ(GameConstants::getGems(), before + 50);
    EXPECT_FALSE(visible(panel + "ClaimButton"));
    EXPECT_TRUE(visible(panel + "Day1/Claimed"));
    frames(3.0);  // the gems land
    EXPECT_EQ(find("TopBar(Clone)/panel/HeaderBase/GemsBase/gemsTxt1")
                  ->getComponent<engine::ui::Text>()
                  ->text,
              std::to_string(before + 50));
    click(panel + "CloseButton");
    EXPECT_FALSE(find("DailyRewardMenu(Clone)"));
}

// A rewarded-video button of a built screen: how to bring it up, and what it pays.
struct RewardedButton {
    const char* name;
    // Stores the progress it needs and brings the button up; its path.
    std::string (*reach)(AdsInWindowTest& test);
    // What it pays, read from the store.
    double (*paid)(AdsInWindowTest& test);
    double reward;
};

void PrintTo(const RewardedButton& button, std::ostream* out) {
    *out << button.name;
}

class RewardedButtonsInWindowTest
    : public AdsInWindowTest,
      public ::testing::WithParamInterface<std::tuple<float, RewardedButton>> {
  protected:
    float fill() const override { return std::get<0>(GetParam()); }
};

TEST_P(RewardedButtonsInWindowTest, ShowsTheTestAdAndPaysOnceOnCloseOrTellsNoVideo) {
    const RewardedButton& button = std::get<1>(GetParam());
    const std::string path = button.reach(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(visible(path)) << path;
    const double before = button.paid(*this);
    click(path);
    if (fill() > 0.f) {
        EXPECT_EQ(shownUnit(), kRewardedUnit);
        frames(5.5);  // the whole video
        EXPECT_EQ(button.paid(*this), before) << "nothing before the close";
        closeAd();
        frames(1.0);
        EXPECT_DOUBLE_EQ(button.paid(*this) - before, button.reward);
        frames(3.0);
        EXPECT_DOUBLE_EQ(button.paid(*this) - before, button.reward) << "paid once";
        EXPECT_EQ(fullScreenReports().back(), "REWARDED");
    } else {
        frames(1.0);
        EXPECT_EQ(shownUnit(), "");
        EXPECT_TRUE(visible("NoVideoAlert(Clone)"));
        click("NoVideoAlert(Clone)/Panel/OkButton");
        frame();
        EXPECT_FALSE(visible("NoVideoAlert(Clone)"));
        EXPECT_DOUBLE_EQ(button.paid(*this), before) << "nothing paid";
    }
}

// Plays the act and wins it; the summary's own buttons then bring up the rest.
std::string summaryButton(AdsInWindowTest& test, const std::string& button) {
    GameManagerScript* hub = test.playAct(0, 2);
    if (!hub) return "";
    test.startAct();
    hub->OnlevelComplitionBE();
    hub->OnlevelComplitionFE();
    test.frames(5.5);  // the celebration
    if (button != "RewardPanel/DoubleCoinsButton") {
        test.click(std::string(kSummary) + "RewardPanel/GemsSkipButton");
        test.frames(5.0);  // the gems fly, the egg panel opens and fills
    }
    return kSummary + button;
}

// Two unicorns owned, the third one's egg filled to `fill` before this act's quarter.
void eggAt(AdsInWindowTest& test, float fill) {
    test.store().setInt("SKINS0", 1);
    test.store().setInt("SKINS1", 1);
    test.store().setInt("CURRENTFILLUNICORN", 2);
    test.store().setFloat("CURRENTFILLUNICORNVALUE", fill);
}

std::string pathOf(const engine::Handle<engine::ui::Button>& button) {
    return button ? engine::ui::pathOf(button->object()) : std::string("(no button)");
}

// The videos watched towards the episodes that open with videos.
double episodeVideos() {
    double watched = 0;
    for (RewardTypes offer :
         {RewardTypes::UnlockEpisode2, RewardTypes::UnlockEpisode3, RewardTypes::UnlockEpisode4}) {
        watched += GameConstants::getConstant(rewardTypeName(offer));
    }
    return watched;
}

// The spin wheel with its wait running, its video offer in view.
std::string spinWheelVideo(AdsInWindowTest& test) {
    test.store().setInt("FirstSpin", 1);
    test.store().setString("PlayTime",
                           engine::formatInvariantDate(test.engine().wallClock().now()));
    test.enterMenu();
    if (const MainMenu* menu = MainMenu::Instance.get()) test.click(pathOf(menu->SpinWheelButton));
    test.frames(0.5);
    const auto* wheel = test.scene().findComponent<SpinningWheelController>();
    return wheel ? pathOf(wheel->watchAdbtn) : std::string("(no spin wheel)");
}

// The main menu of a later visit: the calendar done, no free gift claim left, one boost.
std::string laterMainMenu(AdsInWindowTest& test) {
    test.store().setInt("My_FirstTime", 1);
    test.store().setInt("DailyRewards", 1);
    test.store().setInt("Number_of_gifts", 0);
    test.store().setInt("Number_of_Boosts", 1);
    test.store().setString("Stable_PlayDate",
                           engine::formatInvariantDate(test.engine().wallClock().now()));
    test.enterMenu();
    return "MainMenu(Clone)/Menu/";
}

const RewardedButton kRewardedButtons[] = {
    {"GiftVideo",
     [](AdsInWindowTest& test) { return laterMainMenu(test) + "DailyGiftButton/WatchAdForGifts"; },
     [](AdsInWindowTest& test) { return double(test.store().getInt("S_PlayingDay")); }, 1.0},
    {"BoostVideo",
     [](AdsInWindowTest& test) { return laterMainMenu(test) + "BoostButton/WatchAdForBoost"; },
     [](AdsInWindowTest& test) { return double(test.store().getInt("Number_of_Boosts")); }, 1.0},
    {"SpinWheelVideo", spinWheelVideo,
     [](AdsInWindowTest&) { return SpinningWheelController::freeAvailable ? 1.0 : 0.0; }, 1.0},
    {"MainMenuGems",
     [](AdsInWindowTest& test) {
         test.enterMenu();
         const SideButtonsControls* side = SideButtonsControls::Instance.get();
         if (!side) return std::string("(no side buttons)");
         // The strip is slid away until its tab brings it out.
         test.click(pathOf(side->PopOutButton));
         test.frames(0.5);
         return pathOf(side->GemsButton);
     },
     [](AdsInWindowTest&) { return double(GameConstants::getGems()); }, 10.0},
    {"CalendarVideo",
     [](AdsInWindowTest& test) {
         test.enterMenu();
         const SideButtonsControls* side = SideButtonsControls::Instance.get();
         if (!side) return std::string("(no side buttons)");
         test.click(pathOf(side->PopOutButton));
         test.frames(0.5);
         test.click(pathOf(side->DailyRewardButton));
         const DailyRewardsInterface* calendar =
             test.scene().findComponent<DailyRewardsInterface>();
         return calendar ? pathOf(calendar->VideoAdButton) : std::string("(no calendar)");
     },
     // A day of the calendar's offset, in hours.
     [](AdsInWindowTest& test) { return double(test.store().getInt("DebugTime")); }, 24.0},
    {"EpisodeVideo",
     [](AdsInWindowTest& test) {
         test.enterMenu();
         // The acts of the current episode, and back to the episodes.
         if (const MainMenu* menu = MainMenu::Instance.get()) test.click(pathOf(menu->ActsButton));
         test.frames(2.0);
         if (const ActivitySelection* acts = ActivitySelection::instance.get()) {
             test.click(pathOf(acts->BackButton));
         }
         test.frames(2.0);
         const EpisodeSelection* episodes = EpisodeSelection::Instance.get();
         if (!episodes) return std::string("(no episode selection)");
         // The offer in view: the leftmost of the row.
         const engine::ui::Button* inView = nullptr;
         const auto left = [](const engine::ui::Button& button) {
             return button.object().getComponent<engine::ui::RectTransform>()->screenRect().min.x;
         };
         for (const auto& watch : episodes->WatchButtons) {
             if (!watch || !watch->object().activeInHierarchy()) continue;
             if (!inView || left(*watch) < left(*inView)) inView = watch.get();
         }
         return inView ? engine::ui::pathOf(inView->object()) : std::string("(no video offer)");
     },
     [](AdsInWindowTest&) { return episodeVideos(); }, 1.0},
    {"ObjectiveSkip",
     [](AdsInWindowTest& test) -> std::string {
         test.playAct(0, 2);
         return AdsInWindowTest::kSkip;
     },
     [](AdsInWindowTest& test) { return double(test.store().getInt("CurrentActivity")); }, 1.0},
    {"SummaryDouble",
     [](AdsInWindowTest& test) {
         const std::string path = summaryButton(test, "RewardPanel/DoubleCoinsButton");
         // The multiplier's needle held at 2×: the video doubles.
         if (auto* needle = test.scene().findComponent<RewardMultiplier>()) {
             needle->Stop();
             needle->GemMultiplier_2xReward();
         }
         return path;
     },
     [](AdsInWindowTest&) { return double(GameConstants::getGems()); }, 200.0},
    {"EggQuarter",
     [](AdsInWindowTest& test) {
         eggAt(test, 0.5f);
         return summaryButton(test, "UnicornSurpriseWigit/IncreaseWithAd");
     },
     [](AdsInWindowTest& test) { return double(test.store().getFloat("CURRENTFILLUNICORNVALUE")); },
     0.25},
    {"EggClaim",
     [](AdsInWindowTest& test) {
         eggAt(test, 0.75f);
         return summaryButton(test, "UnicornSurpriseWigit/ClaimWithAd");
     },
     [](AdsInWindowTest& test) { return double(test.store().getInt("SKINS2")); }, 1.0},
    {"ItemVideo",
     [](AdsInWindowTest& test) {
         test.enterMenu();
         MenuManagerScript* menus = MenuManagerScript::instance.get();
         if (!menus) return std::string("(no menus)");
         menus->destroyOpenScreens();
         menus->open(menus->ChracterSelection);
         test.frames(1.5);  // the screen and the banner it asks for
         // A horn that takes videos, tried on; its buy button asks for one.
         const std::string panel = "CharacterSelection(Clone)/Panel/";
         test.click(panel + "Tabs/Tab3");
         test.click(panel + "HornsPanel/bar/Viewport/Content/Row1/Item3");
         return panel + "HornsPanel/Buy3";
     },
     [](AdsInWindowTest& test) { return double(test.store().getInt("Horns3")); }, 1.0},
};

// A free spin paid for while the wheel is gone still clears the wait, through the store.
TEST_F(AdsInWindowTest, AFreeSpinVideoPaysIntoTheStoreAfterTheWheelClosed) {
    const std::string watch = spinWheelVideo(*this);
    ASSERT_TRUE(visible(watch)) << watch;
    click(watch);
    ASSERT_EQ(shownUnit(), kRewardedUnit);
    frames(5.5);
    scene().destroy(*find("SpinWheel(Clone)"));
    closeAd();
    frames(1.0);
    const auto waitStart = engine::parseInvariantDate(store().getString("PlayTime"));
    ASSERT_TRUE(waitStart);
    EXPECT_GE(engine().wallClock().now() - *waitStart, SpinningWheelController::SpinWait);
}

INSTANTIATE_TEST_SUITE_P(, RewardedButtonsInWindowTest,
                         ::testing::Combine(::testing::Values(1.f, 0.f),
                                            ::testing::ValuesIn(kRewardedButtons)),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).name) +
                                    (std::get<0>(info.param) > 0.f ? "Filled" : "NoFill");
                         });

}  // namespace
}  // namespace starmane::testing
