/*
 * Enters the game's menu scene, presses the main menu's buttons or calls its methods, and checks
 * which root screens are open and what the store holds. Most tests write the store first, enter
 * the menu so that it starts from those values, act, and step a frame before counting screens. The
 * ad state and the callback registrations are static, so the fixture resets the first when a test
 * starts and clears the second when it ends. Loops that enter the menu several times fetch it anew
 * in each round.
 */
#include "engine/core/DateText.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/ads/AdConstants.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/SideButtonsControls.h"
#include "tests/content/menus/GameScenesFixture.h"
#include "tests/engine/character/PressKey.h"

#include <string>

namespace {

using starmane::MainMenu;
using starmane::MenuManagerScript;

class MainMenuTest : public starmane::testing::GameScenesTest {
  protected:
    MainMenuTest() { starmane::AdConstants::resetForNewRun(); }
    ~MainMenuTest() override { starmane::PluginCallBackManager::clearRegistrations(); }

    // Looks the menu up at each call, because entering the menu again builds a new one. Do not
    // keep the reference across enterMenu.
    MainMenu& menu() {
        MainMenu* shown = MainMenu::Instance.get();
        EXPECT_NE(shown, nullptr);
        return *shown;
    }

    // Looks at root objects only, so name must be the full name of a screen's root, with its
    // (Clone) ending. A screen already marked for destruction counts as closed.
    int openCount(const std::string& name) {
        int open = 0;
        for (const engine::SceneObject* root : scene().rootObjects()) {
            open += root->name() == name && !root->destroyPending() ? 1 : 0;
        }
        return open;
    }

    // Both tests that need a router call this before enterMenu, so the menu finds it when it
    // starts.
    starmane::PluginCallBackManager& addRouter() {
        return scene().createObject("Router").addComponent<starmane::PluginCallBackManager>();
    }
};

TEST_F(MainMenuTest, TheFirstVisitEverGrantsBoostsAndAGiftOnce) {
    enterMenu();
    // The default of -1 tells a missing key from a stored 0, which matters for the zero checks
    // further down.
    EXPECT_EQ(store().getInt("Number_of_Boosts", -1), 2);
    EXPECT_EQ(store().getInt("Number_of_gifts", -1), 1);
    EXPECT_EQ(store().getInt("My_FirstTime", 0), 1);
    // Both counts are used up, so a second grant would show as 2 and 1. Neither another visit nor
    // a direct call to grantFirstVisit may refill them.
    store().setInt("Number_of_Boosts", 0);
    store().setInt("Number_of_gifts", 0);
    enterMenu();
    MainMenu::grantFirstVisit();
    EXPECT_EQ(store().getInt("Number_of_Boosts", -1), 0);
    EXPECT_EQ(store().getInt("Number_of_gifts", -1), 0);
}

// Each button opens its screen in place of the menu (dialogs over it); a screen this build has
// no template for leaves the menu as it is.
TEST_F(MainMenuTest, EachButtonOpensItsScreenOrLeavesTheMenuWithoutOne) {
    // The pointers to members name a button of the menu and a template of the manager without
    // needing either object, so one table serves the menu built in each round.
    struct Case {
        engine::Handle<engine::ui::Button> MainMenu::*button;
        engine::Template MenuManagerScript::*screen;
        std::string opened;
        bool menuStays;
    };
    const Case cases[] = {
        {&MainMenu::PlayButton, &MenuManagerScript::EpisodeSelection, "EpisodeSelection(Clone)",
         false},
        {&MainMenu::ActsButton, &MenuManagerScript::ActivitySelection, "ActivitySelection(Clone)",
         false},
        {&MainMenu::SpinWheelButton, &MenuManagerScript::SpiningWheel, "SpinWheel(Clone)", false},
        {&MainMenu::FreeStuffButton, &MenuManagerScript::FreeStuff, "FreeStuff(Clone)", false},
        {&MainMenu::ShopButton, &MenuManagerScript::HealthShop, "Health Shop(Clone)", true},
        {&MainMenu::SettingsButton, &MenuManagerScript::Settings, "Settings(Clone)", true},
    };
    for (bool withTemplate : {true, false}) {
        for (const Case& c : cases) {
            MenuManagerScript& menus = enterMenu();
            // The manager can outlive a visit to the menu, so a blanked template has to be put
            // back at the end of the round or later cases would miss it.
            const engine::Template held = menus.*c.screen;
            if (!withTemplate) menus.*c.screen = engine::Template();
            engine::ui::Button* button = (menu().*c.button).get();
            ASSERT_NE(button, nullptr) << c.opened;
            button->click();
            step();
            EXPECT_EQ(openCount(c.opened), withTemplate ? 1 : 0) << c.opened;
            // With its template, Play leaves 0 menus and Shop leaves 1, because the shop lies over
            // the menu. Without a template the answer is 1 for every button.
            EXPECT_EQ(openCount("MainMenu(Clone)"), withTemplate && !c.menuStays ? 0 : 1)
                << c.opened << (withTemplate ? "" : " without its template");
            menus.*c.screen = held;
        }
    }
}

TEST_F(MainMenuTest, TheSideStripSlidesOutAndBackAndOpensTheCalendar) {
    enterMenu();
    starmane::SideButtonsControls* side = starmane::SideButtonsControls::Instance.get();
    ASSERT_NE(side, nullptr);
    tap("MainMenu(Clone)/SideButtons/PopOutButton");
    // The two buttons swap as soon as the slide starts; the position is compared only after half a
    // second, when the slide has ended.
    EXPECT_EQ(side->playing(), starmane::SideButtonsControls::SlideOut);
    EXPECT_TRUE(side->PopInButton->object().activeSelf());
    EXPECT_FALSE(side->PopOutButton->object().activeSelf());
    stepSeconds(0.5);
    EXPECT_EQ(side->SideButtons->anchoredPosition, side->shownPosition);
    tap("MainMenu(Clone)/SideButtons/DailyRewardButton");
    EXPECT_EQ(openCount("DailyRewardMenu(Clone)"), 1);
    tap("DailyRewardMenu(Clone)/Panel/CloseButton");
    tap("MainMenu(Clone)/SideButtons/PopInButton");
    stepSeconds(0.5);
    // The last slide is still reported after it has finished, so this can be checked together with
    // the final position.
    EXPECT_EQ(side->playing(), starmane::SideButtonsControls::SlideBack);
    EXPECT_EQ(side->SideButtons->anchoredPosition, side->hiddenPosition);
    EXPECT_TRUE(side->PopOutButton->object().activeSelf());
}

TEST_F(MainMenuTest, VideosWithNoAdToShowOpenTheNoVideoNotice) {
    addRouter();
    enterMenu();
    starmane::SideButtonsControls::Instance.get()->RewardedWatchForDimonds();
    step();
    EXPECT_EQ(openCount("NoVideoAlert(Clone)"), 1);
    // The 5 gems are the balance the player began with, so an unchanged 5 means that the failed
    // video paid nothing.
    EXPECT_EQ(store().getInt("GEMS_KEY", 0), 5) << "nothing paid";
    for (void (MainMenu::*offer)() : {&MainMenu::WatchAdFor_Boost, &MainMenu::WatchAdFor_Gift}) {
        (menu().*offer)();
        step();
    }
    // No notice is closed in between, so they add up: one from the gems offer and one each from
    // the boost and the gift.
    EXPECT_EQ(openCount("NoVideoAlert(Clone)"), 3);
    // A request that found no ad must not stay registered, or the next video shown for something
    // else would pay it too.
    EXPECT_EQ(starmane::PluginCallBackManager::registrationCount(), 0u);
}

// The launch's first main menu opens the calendar while a day is waiting and the calendar is
// not completed, and asks for the half-summary ad with it; later showings open nothing by
// themselves and ask for the main menu's.
TEST_F(MainMenuTest, TheLaunchsFirstShowingOpensAWaitingCalendar) {
    using States = starmane::AdConstants::States;
    struct Case {
        const char* name;
        bool claimedToday;
        int completed;
        bool opens;
    };
    const Case cases[] = {
        {"a fresh install", false, 0, true},
        {"claimed today", true, 0, false},
        {"completed, a day waiting", false, 1, false},
    };
    for (const Case& c : cases) {
        // Each case stands for a separate launch: the store is emptied and the run-wide ad state
        // reset, so the first-showing flag is set again.
        store().deleteAll();
        if (c.claimedToday) {
            store().setString("LastRewardTime", engine::formatRoundTripDate(calendar().now()));
            store().setInt("LastReward", 2);
        }
        store().setInt("DailyRewards", c.completed);
        starmane::AdConstants::resetForNewRun();
        starmane::AdConstants::currentState = States::Default;
        enterMenuWithCalendar();
        EXPECT_EQ(openCount(kCalendar), c.opens ? 1 : 0) << c.name;
        // When no calendar opens, the first showing leaves the state at Default; the main menu's
        // own ad is asked for from the second showing on.
        EXPECT_EQ(starmane::AdConstants::currentState,
                  c.opens ? States::OnHalfSummaryMenu : States::Default)
            << c.name;
        // The first showing uses up the flag even when it opened no calendar, so a later showing
        // cannot open one by itself.
        EXPECT_FALSE(starmane::AdConstants::isfirstTime);
        // The calendar has to be closed here, so that the count of 0 below speaks for the later
        // showing alone.
        if (c.opens) tap(std::string(kCalendar) + "/Panel/CloseButton");
        enterMenuWithCalendar();
        EXPECT_EQ(openCount(kCalendar), 0) << c.name << ", a later showing";
        EXPECT_EQ(starmane::AdConstants::currentState, States::OnMainMenu);
    }
    tap("MainMenu(Clone)/Menu/MoreGamesButton");
    EXPECT_EQ(starmane::AdConstants::currentState, States::OnMoreGames);
}

TEST_F(MainMenuTest, UnlimitedEnergyDisablesTheBoostAndHidesItsVideo) {
    for (bool unlimited : {false, true}) {
        store().setInt("UniCorn_utimateHealte", unlimited ? 1 : 0);
        enterMenu();
        // Switches the badge on by hand, so that CheckBoost has to hide it when energy is
        // unlimited and leave it alone when it is not.
        menu().WatchAdForBoost->object().setActive(true);
        menu().CheckBoost();
        EXPECT_EQ(menu().StableButton->interactable, !unlimited);
        EXPECT_EQ(menu().WatchAdForBoost->object().activeSelf(), !unlimited);
    }
}

TEST_F(MainMenuTest, TheGiftVideoBadgeShowsWhenNoClaimIsLeftUntilTheGiftsAreAllGiven) {
    enterMenu();
    // One claim left hides the badge; 0 and -1 both show it, so a count below zero is treated like
    // none left.
    for (int gifts : {1, 0, -1}) {
        store().setInt("Number_of_gifts", gifts);
        menu().checkGifts();
        EXPECT_EQ(menu().WatchAdForGifts->object().activeSelf(), gifts <= 0) << gifts << " claims";
    }
    // Once every gift is given, a video would pay nothing.
    store().setInt("S_PlayingDay", 6);
    // The store still holds -1 claims from the loop, which alone would show the badge. The day
    // count takes precedence and hides it.
    menu().checkGifts();
    EXPECT_FALSE(menu().WatchAdForGifts->object().activeSelf());
}

TEST_F(MainMenuTest, PlayWithoutEnergySpendsTheOverdraftAndStays) {
    store().setInt("IsHealth_FirstTime", 1);
    store().setInt("Unicon_Health", 0);
    store().setInt("Unicon_Health_Bits", 0);
    // The empty energy is written before the menu is entered, so the menu starts up with nothing
    // to spend.
    enterMenu();
    tap("MainMenu(Clone)/Menu/PlayButton");
    EXPECT_EQ(openCount("EpisodeSelection(Clone)"), 0);
    EXPECT_EQ(openCount("MainMenu(Clone)"), 1);
}

// The back key leaves the game from the menu, but closes nothing and leaves nothing while the
// settings or the shop is up.
TEST_F(MainMenuTest, TheBackKeyQuitsUnlessTheSettingsOrTheShopIsOpen) {
    struct Case {
        engine::Template MenuManagerScript::*dialog;
        bool quits;
    };
    // The quitting case last: a quit once asked for stays asked for.
    for (const Case c : {Case{&MenuManagerScript::Settings, false},
                         Case{&MenuManagerScript::HealthShop, false}, Case{nullptr, true}}) {
        MenuManagerScript& menus = enterMenu();
        // A null dialog pointer stands for the bare menu, the one case in which the key quits.
        if (c.dialog) scene().instantiate(menus.*c.dialog);
        step();
        {
            // The braces end the helper's life right after the frame that sees the press. The
            // release and the extra step below keep the key from still being down in the next
            // round.
            const starmane::testing::PressAtNextFrame escape(engine(), engine::Key::Escape);
            step();
        }
        engine::Input::install(engine()).release(engine::Key::Escape);
        step();
        EXPECT_EQ(engine().quitRequested(), c.quits);
        // Checks the rule by itself as well as its effect, so a failure shows whether the decision
        // or the key handling went wrong.
        EXPECT_EQ(MainMenu::backKeyQuits(scene()), c.quits);
    }
}

TEST_F(MainMenuTest, TheTestUnlockNeedsTheRoutersTestSwitch) {
    // False has to come first: the store is kept between the rounds, and the locks written by the
    // true round would break the zero checks.
    for (bool testing : {false, true}) {
        starmane::PluginCallBackManager& router = addRouter();
        router.IsTesting = testing;
        enterMenu();
        ASSERT_TRUE(menu().UnlockAllLevels);
        EXPECT_EQ(menu().UnlockAllLevels->object().activeSelf(), testing);
        // Clicked even while hidden, which shows that the handler checks the switch itself and
        // does not rely on the button being out of sight.
        menu().UnlockAllLevels->click();
        for (const char* key : {"ACTLOCKS0", "ACTLOCKS1", "ACTLOCKS2", "ACTLOCKS3"}) {
            EXPECT_EQ(store().getInt(key, 0), testing ? 9 : 0) << key;
        }
        for (const char* key : {"EPISODELOCKS", "EPISODELOCKS2", "EPISODELOCKS3"}) {
            EXPECT_EQ(store().getInt(key, 0), testing ? 1 : 0) << key;
        }
        // Removes this round's router, so that the next menu cannot find one with the old switch
        // value.
        scene().destroy(router.object());
        step();
    }
}

}  // namespace
