/*
 * Checks how the loading screen's bar fills and how scene loads wait for it. Tests enter the menu,
 * put a screen up either directly with open or through a covered load, and then advance time to
 * see the bar or the active scene change. A load goes ahead once its bar is full or its screen is
 * taken away.
 */
#include "game/menus/LoadingMenu.h"
#include "game/menus/SceneChanges.h"
#include "tests/game/menus/MenuTestScenes.h"

namespace {

using starmane::LoadingMenu;
using starmane::LoadingStart;

class LoadingMenuTest : public starmane::testing::MenuTest {
  protected:
    // If a screen is already up, that one is returned and the requested start has no effect on it.
    LoadingMenu& open(LoadingStart start = LoadingStart::Filling) {
        LoadingMenu* screen = starmane::createLoadingScreen(scene(), loadingScreen(), start);
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    std::string shown(const LoadingMenu& screen) { return screen.progressText->text; }
};

// 50 steps of 0.02, each after 0.03 s (two frames at 60 fps).
TEST_F(LoadingMenuTest, FillsInAboutASecondAndAHalfAndThenRests) {
    enterMenu();
    LoadingMenu& screen = open();
    step();
    EXPECT_NEAR(screen.slider->fillAmount(), 0.02f, 1e-4f);
    EXPECT_EQ(shown(screen), "2%");
    // 0.75 s holds 25 steps of 0.03 s, which gives 0.5; the tolerance of 0.04 allows for two
    // steps.
    stepSeconds(0.75);
    EXPECT_NEAR(screen.fill(), 0.5f, 0.04f);
    stepSeconds(1.0);
    EXPECT_TRUE(screen.full());
    EXPECT_EQ(shown(screen), "100%");
    // A clamped bar never exceeds 1, so the fill must end by itself rather than wait for it.
    const std::size_t running = engine().sequences().runningCount();
    stepSeconds(1.0);
    EXPECT_EQ(engine().sequences().runningCount(), running);
    EXPECT_EQ(shown(screen), "100%");
}

TEST_F(LoadingMenuTest, LoadingFullShowsAFullBarFromTheFirstFrame) {
    enterMenu();
    LoadingMenu& screen = open(LoadingStart::Full);
    EXPECT_FALSE(screen.ResetValue);
    EXPECT_FLOAT_EQ(screen.slider->fillAmount(), 1.f) << "before any frame";
    step();
    EXPECT_EQ(shown(screen), "100%");
    EXPECT_FLOAT_EQ(screen.slider->fillAmount(), 1.f);
}

TEST_F(LoadingMenuTest, TheCoveredLoadWaitsForAFullBarAndTakesTheScreenAway) {
    enterMenu();
    starmane::loadBehindLoadingScreen(engine(), "GamePlay");
    ASSERT_TRUE(LoadingMenu::Instance);
    // After 1.2 s about 40 of the 50 steps are done, so the bar stands near 0.8 and the load must
    // still wait. At 1.8 s it is past the 1.5 s that a full bar takes.
    stepSeconds(1.2);
    EXPECT_EQ(activeScene(), "MainMenu");
    stepSeconds(0.6);
    EXPECT_EQ(activeScene(), "GamePlay");
    EXPECT_FALSE(LoadingMenu::Instance) << "gone with the scene it covered";
}

TEST_F(LoadingMenuTest, AFullScreenLetsItsLoadGoAtOnce) {
    enterMenu();
    starmane::loadCovered(engine(), &open(LoadingStart::Full), "GamePlay");
    step(4);
    EXPECT_EQ(activeScene(), "GamePlay");
}

TEST_F(LoadingMenuTest, ASecondLoadingScreenRemovesItself) {
    enterMenu();
    LoadingMenu& first = open();
    // About ten steps, so the first bar is near 0.2 and a jump to full would be plain to see.
    stepSeconds(0.3);
    LoadingMenu& second = open(LoadingStart::Full);
    EXPECT_EQ(&second, &first) << "the screen already up keeps covering";
    step();
    EXPECT_EQ(count("LoadingScreen(Clone)"), 1);
    EXPECT_FALSE(first.full()) << "the second screen's full start does not reach the first";
}

TEST_F(LoadingMenuTest, AScreenRemovedEarlyNeverStrandsItsLoad) {
    enterMenu();
    starmane::loadBehindLoadingScreen(engine(), "HorseStable");
    stepSeconds(0.2);
    // The bar is still far from full here, so it is the removal that has to release the waiting
    // load.
    LoadingMenu::Instance.get()->DestroyLoadingMenu();
    step(3);
    EXPECT_EQ(activeScene(), "HorseStable");
}

// The bar fills in real time, so a scene left from a paused game still loads.
TEST_F(LoadingMenuTest, ASceneLeftWhilePausedStillLoads) {
    enterMenu();
    time().setTimeScale(0.f);
    LoadingMenu& screen = open();
    // About 20 steps bring the bar near 0.4, which leaves a margin above the limit of 0.3.
    stepSeconds(0.6);
    EXPECT_GT(screen.fill(), 0.3f);
}

}  // namespace
