/*
 * Checks the header that sits over the menus: its gem and coin counters, the face it shows, how it
 * makes room for cut scenes and acts, and the dialogs and test controls it opens. Values that
 * matter when the header comes up are written to the store before enterMenu(), which can be called
 * again to get a header for a new state. The tests reach it through Header::Instance and compare
 * its texts and objects with the store and the scene's root objects.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/menus/Header.h"
#include "game/menus/MainMenu.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <string>

namespace {

using starmane::Header;
using starmane::MenuManagerScript;

class HeaderTest : public starmane::testing::GameScenesTest {
  protected:
    // Registrations are kept statically, not per scene, so they are cleared here to keep one
    // test's router out of the next.
    ~HeaderTest() override { starmane::PluginCallBackManager::clearRegistrations(); }

    // Call enterMenu() first: the instance is dereferenced whether or not the check passes.
    Header& header() {
        Header* made = Header::Instance.get();
        EXPECT_NE(made, nullptr);
        return *made;
    }

    std::string shownGems() { return header().gemsTxt1->text; }

    // A rewarded-ad router with its test switch, as the ads content makes one.
    void addRouter(bool testing) {
        auto& router =
            scene().createObject("Router").addComponent<starmane::PluginCallBackManager>();
        router.IsTesting = testing;
    }

    int openCount(const std::string& name) {
        int open = 0;
        for (const engine::SceneObject* root : scene().rootObjects()) {
            // An object already marked for destruction counts as closed, so a test can check right
            // after a click, without a step.
            open += root->name() == name && !root->destroyPending() ? 1 : 0;
        }
        return open;
    }
};

// The first header ever lifts a low balance to the starting five and never lowers one.
TEST_F(HeaderTest, TheFirstHeaderLiftsLowBalancesToFiveAndKeepsTheRest) {
    struct Case {
        int held;
        int after;
    };
    for (const Case c : {Case{0, 5}, Case{4, 5}, Case{5, 5}, Case{6, 6}, Case{9, 9}, Case{10, 10},
                         Case{100, 100}}) {
        // Zero makes every round count as the first header ever. The limit is five: 4 is lifted to
        // 5, while 5 and 6 stay as they are.
        store().setInt("FIRSTTIME", 0);
        store().setInt("GEMS_KEY", c.held);
        enterMenu();
        EXPECT_EQ(shownGems(), std::to_string(c.after)) << "held " << c.held;
        EXPECT_EQ(store().getInt("GEMS_KEY", -1), c.after) << "held " << c.held;
        EXPECT_EQ(store().getInt("FIRSTTIME", 0), 1);
    }
}

TEST_F(HeaderTest, OnlyTheFirstHeaderEverGrantsTheStartingGems) {
    enterMenu();
    EXPECT_EQ(shownGems(), "5") << "a fresh install holds one gem and is given five";
    // The first header has used up the grant, so a balance spent down to 0 must stay 0 under the
    // second one.
    store().setInt("GEMS_KEY", 0);
    enterMenu();
    EXPECT_EQ(shownGems(), "0");
    EXPECT_EQ(store().getInt("GEMS_KEY", -1), 0);
}

TEST_F(HeaderTest, RefreshAndUpdateShowTheStoredCounters) {
    store().setInt("FIRSTTIME", 1);
    enterMenu();
    // Written straight to the store, so the header can show the new numbers only by reading them
    // again.
    store().setInt("GEMS_KEY", 77);
    store().setInt("COINS_KEY", 12);
    header().UpdateHeader();
    EXPECT_EQ(shownGems(), "77");
    EXPECT_EQ(header().gemsNow, 77);
    header().Refresh();
    EXPECT_EQ(header().coinsTxt2->text, "12");
}

TEST_F(HeaderTest, TheFaceIsTheChosenOwnedUnicornsAndAnyOtherShowsTheFirst) {
    struct Case {
        int stored;
        bool owned;
        std::size_t face;
    };
    // Owned unicorns 3 and 18 show their own faces. Number 5 is not owned, and 19 and -1 are
    // outside the range even though marked as owned, so all three show face 0.
    for (const Case c : {Case{0, false, 0}, Case{3, true, 3}, Case{18, true, 18}, Case{5, false, 0},
                         Case{19, true, 0}, Case{-1, true, 0}}) {
        store().setInt("CHARACTERLOCK", c.stored);
        // A negative number gets no ownership key; its case rests on the range alone.
        if (c.stored >= 0) store().setInt("SKINS" + std::to_string(c.stored), c.owned ? 1 : 0);
        enterMenu();
        step();
        ASSERT_LT(c.face, header().heads.size());
        EXPECT_EQ(header().ava->color, header().heads[c.face].color) << "stored " << c.stored;
    }
}

TEST_F(HeaderTest, CutScenesHideTheStripAndGiveItBack) {
    enterMenu();
    header().SetupHeaderForCurscene();
    EXPECT_FALSE(header().panel->activeSelf());
    header().ResetHeader();
    EXPECT_TRUE(header().panel->activeSelf());
}

// The act's HUD draws under the header: its top row (the pause button at the top right) must
// take taps once the header has stepped aside for the act, and the counters stay. A dialog over
// the act takes them back up into the strip, clear of its panel, until it closes. Under the
// HUD the header shows no face of its own: the HUD's face is just above it.
TEST_F(HeaderTest, InAnActTheHeaderLeavesTheHudsTopRowFreeAndKeepsItsCounters) {
    namespace widgets = engine::ui::widgets;
    MenuManagerScript& menus = enterMenu();
    // With the menu's screens gone, what still covers the pause button is the header's own strip.
    menus.destroyOpenScreens();
    engine::SceneObject& hud = widgets::canvas(scene(), "Hud", 5);
    widgets::button(hud, "RightPause", {{1.f, 0.f}, {80.f, 80.f}, {-62.f, 50.f}}, "II");
    step();
    EXPECT_FALSE(engine::ui::tapPath(scene(), "Hud/RightPause")) << "the menu's strip covers it";
    header().SetupHeaderForLevel();
    step();
    EXPECT_TRUE(engine::ui::tapPath(scene(), "Hud/RightPause"));
    EXPECT_TRUE(header().HeaderBase->activeInHierarchy());
    EXPECT_TRUE(header().gemsTxt1->object().activeInHierarchy());
    const auto counters = [this] {
        return header().GemsBase->getComponent<engine::ui::RectTransform>()->screenRect();
    };
    // Kept as the reference for both later checks: the counters must rise above this place while
    // the dialog is open and return to it afterwards.
    const engine::ui::Rect underHud = counters();
    EXPECT_FALSE(header().inStrip());
    const auto faceShown = [this] { return header().ava->object().activeInHierarchy(); };
    EXPECT_FALSE(faceShown());

    engine::SceneObject& pause = scene().instantiate(menus.PauseScreen);
    step(2);
    EXPECT_TRUE(header().inStrip());
    // Screen y grows downwards, so a bottom edge with a smaller y than the old top edge means the
    // counters are entirely above their former place.
    EXPECT_LT(counters().max.y, underHud.min.y) << "up in the strip";
    const engine::ui::Rect panel =
        pause.child("Panel")->getComponent<engine::ui::RectTransform>()->screenRect();
    EXPECT_TRUE(panel.intersection(counters()).empty());
    EXPECT_TRUE(faceShown());

    scene().destroy(pause);
    step(2);
    EXPECT_FALSE(header().inStrip());
    EXPECT_FALSE(faceShown());
    EXPECT_EQ(counters().min, underHud.min);
    // Closing the dialog must also free the top row again, not just move the counters back.
    EXPECT_TRUE(engine::ui::tapPath(scene(), "Hud/RightPause"));
}

// Settings asked for from the header, from the menu, or twice in a row give one dialog,
// and an open shop gives way to it.
TEST_F(HeaderTest, SettingsOpenOnceAndCloseTheShop) {
    MenuManagerScript& menus = enterMenu();
    // The shop is open before settings are asked for three times, twice from the header and once
    // from the main menu's own button. No step runs in between, so each request has to notice the
    // dialog made by the one before.
    scene().instantiate(menus.HealthShop);
    header().SettingButtonClickListener();
    header().SettingButtonClickListener();
    starmane::MainMenu::Instance.get()->SettingsButton->click();
    EXPECT_EQ(openCount("Settings(Clone)"), 1);
    EXPECT_EQ(openCount("Health Shop(Clone)"), 0);
}

TEST_F(HeaderTest, TheShopShortcutsCloseTheSettingsAndOpenOneShop) {
    MenuManagerScript& menus = enterMenu();
    // Both shortcuts go through the same checks because health and coins lead to the same shop.
    for (void (Header::*shortcut)() :
         {&Header::AddHealthClickListener, &Header::AddCoinsClickListener}) {
        scene().instantiate(menus.Settings);
        (header().*shortcut)();
        // By the second press the shop has been open for a step, and the press must not add
        // another.
        step();
        (header().*shortcut)();
        step();
        EXPECT_EQ(openCount("Health Shop(Clone)"), 1);
        EXPECT_EQ(openCount("Settings(Clone)"), 0);
    }
}

TEST_F(HeaderTest, TestControlsNeedTheRoutersTestSwitch) {
    struct Case {
        bool router;
        bool testing;
    };
    // The rounds are no router, a router with its switch off, and one with it on.
    for (const Case c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        if (c.router) addRouter(c.testing);
        store().setInt("GEMS_KEY", 20);
        store().setInt("FIRSTTIME", 1);
        enterMenu();
        // All three conditions must hold. Where the controls are not built in, even the last round
        // expects the button hidden and the balance left at 20; where they are, it expects 20 +
        // 100 = 120.
        const bool allowed = Header::TestControlsBuilt && c.router && c.testing;
        ASSERT_TRUE(header().TestingButton);
        EXPECT_EQ(header().TestingButton->object().activeSelf(), allowed);
        // The listener is called directly, so it has to refuse by itself and not rely on its
        // button being hidden.
        header().testingbuttonListener();
        EXPECT_EQ(header().testButtons->activeSelf(), allowed);
        header().Gems100();
        EXPECT_EQ(store().getInt("GEMS_KEY", 0), allowed ? 120 : 20);
        EXPECT_EQ(shownGems(), allowed ? "120" : "20");
        // Removed after each round so that the next one is judged by its own router's switch
        // alone.
        if (engine::SceneObject* router = scene().find("Router")) scene().destroy(*router);
        step();
    }
}

}  // namespace
