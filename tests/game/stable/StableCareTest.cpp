// The care in the game's own stable scene, entered from the menu: the camera's flights, the
// water and food buttons and slider, the energy refill, the completion panel and the way out.
#include "content/scenes/GameScenes.h"
#include "content/stable/StableCare.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/menus/MenuManagerScript.h"
#include "game/stable/StableBoostManager.h"
#include "game/stable/StableCompleteListener.h"
#include "game/stable/StableExit.h"
#include "game/stable/UniCornStableHudManager.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"
#include "platform/navigation/InstallNavigation.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <functional>
#include <vector>

namespace starmane::testing {
namespace {

// The "(Clone)" ending is part of the object's name in the scene. The tap paths below are built on
// these names, so they must match exactly.
constexpr const char* kHud = "Unicorn Stable HUD(Clone)";
constexpr const char* kPanel = "StableCompleted(Clone)";

class StableCareTest : public GameScenesTest {
  protected:
    // Navigation is installed in the constructor, ahead of the first scene that a test loads.
    StableCareTest() { platform::installNavigation(engine()); }

    // Goes through the menu first, because the detour flag lives on the menu manager and has to be
    // set before the stable loads; the way out depends on it.
    void enterStable(bool onTheWayToAnAct = false) {
        MenuManagerScript& menus = enterMenu();
        menus.BoostSceneToGamePlay = onTheWayToAnAct;
        engine().scenes().loadScene("HorseStable");
        step(2);
        ASSERT_NE(hud(), nullptr);
        ASSERT_NE(care(), nullptr);
    }

    // Both accessors read the current instance on every call and may give null. The HUD's goes
    // null once the completion panel replaces it, so a pointer kept across steps could go stale.
    static UniCornStableHudManager* hud() { return UniCornStableHudManager::Instance.get(); }
    static StableBoostManager* care() { return StableBoostManager::Instance.get(); }

    // Steps until `done` holds, at most `seconds` of game time; true if it did.
    bool stepUntil(const std::function<bool()>& done, double seconds = 30.0) {
        // The limit is in game time, so it does not depend on how fast the test runs.
        const double end = time().time() + seconds;
        while (!done() && time().time() < end) step();
        // The condition is asked once more after the loop, so one that comes true on the very last
        // step still counts.
        return done();
    }

    // An empty handle counts as not shown, and so does a button whose own flag is on but whose
    // parent is hidden.
    bool shown(const engine::Handle<engine::ui::Button>& button) {
        return button && button->object().activeInHierarchy();
    }

    void waitForTheWaterButton() {
        ASSERT_TRUE(stepUntil([this] { return hud() && shown(hud()->WaterButton); }));
    }
    void waitForTheFoodButton() {
        ASSERT_TRUE(stepUntil([this] { return hud() && shown(hud()->FoodButton); }, 60.0));
    }
    // Without a care manager this is false, so a wait on it runs to its time limit instead of
    // reading through null.
    bool cameraIn(CamState state) { return care() && care()->CurrentCameraState == state; }

    // The step after the new value gives the HUD a frame to act on it before the caller reads the
    // count.
    void slide(float to) {
        step();
        hud()->FoodSlider->setValue(to);
        step();
    }
};

TEST_F(StableCareTest, OnePressOfWaterFillsTheTubAndSendsTheUnicornToDrink) {
    enterStable();
    waitForTheWaterButton();
    tap(std::string(kHud) + "/WaterButton");
    EXPECT_EQ(hud()->WaterCount, 3);
    EXPECT_FALSE(hud()->WaterButton->interactable) << "a second press does not count";
    // The level is read before the wait, so the comparison below measures the rise over the fill.
    const float waterBefore = care()->Water->transform().localPosition().y;
    EXPECT_TRUE(stepUntil([this] { return cameraIn(CamState::ChaseUnicorn); }, 5.0));
    EXPECT_GT(care()->Water->transform().localPosition().y, waterBefore + 0.2f);
    EXPECT_FALSE(shown(hud()->WaterButton));
}

TEST_F(StableCareTest, FoodCountsOnePressOrThreeFullSlidesAndPartialSlidesEaseBack) {
    enterStable();
    // Jumps straight to the food part of the visit, so these checks need no water to be given
    // first.
    care()->setCameraState(CamState::ChaseFood);
    waitForTheFoodButton();
    ASSERT_TRUE(hud()->FoodSlider->object().activeInHierarchy())
        << "the slider comes with the food button";

    // Two slides of 0.6 would make 1.2 if they added up, enough for a full one, yet the count must
    // stay 0. Each has to ease back to exactly 0 before the next begins.
    for (int partial = 0; partial < 2; ++partial) {
        slide(0.6f);
        EXPECT_TRUE(stepUntil([] { return hud()->FoodSlider->value() == 0.f; }, 20.0));
    }
    EXPECT_EQ(hud()->FoodCount, 0) << "slides that fall short count nothing";

    for (int full = 1; full <= 3; ++full) {
        // The slider is locked after a slide that counted, so the next one waits until it can be
        // moved again. The repeated slide below comes without that wait and must add nothing.
        ASSERT_TRUE(stepUntil([] { return hud()->FoodSlider->interactable; }, 20.0));
        slide(1.f);
        EXPECT_EQ(hud()->FoodCount, full);
        slide(1.f);
        EXPECT_EQ(hud()->FoodCount, full) << "a slide counts once";
        // Only the third full slide may send the camera on; after the first and second it must
        // still be at the food three seconds later.
        if (full < 3) {
            stepSeconds(3.0);
            EXPECT_TRUE(cameraIn(CamState::ChaseFood)) << "the machine waits for more";
        }
    }
    EXPECT_TRUE(stepUntil([this] { return cameraIn(CamState::chaseUnicornFood); }, 5.0));
}

TEST_F(StableCareTest, OnePressOfFoodFillsTheMachine) {
    enterStable();
    care()->setCameraState(CamState::ChaseFood);
    waitForTheFoodButton();
    tap(std::string(kHud) + "/FoodButton");
    // One press gives at once the same count of 3 that the slider reaches in three full slides.
    EXPECT_EQ(hud()->FoodCount, 3);
    EXPECT_TRUE(stepUntil([this] { return cameraIn(CamState::chaseUnicornFood); }, 5.0));
    EXPECT_FALSE(shown(hud()->FoodButton));
    EXPECT_FALSE(hud()->FoodSlider->object().activeInHierarchy());
}

// The player's whole visit: each button only at its tub, the camera through its states in order,
// the energy refilled (m − 2 bits gain 2) and one completion panel.
TEST_F(StableCareTest, AWholeVisitFliesTheCameraThroughItsStatesAndEndsInOnePanel) {
    const int perUnit = UniversalHealthManger::MaxHealthBitsAllowedPerCount();
    // With fewer than two bits to a unit, the starting value of perUnit - 2 would be negative.
    ASSERT_GE(perUnit, 2);
    UniversalHealthManger::GetHealthBits();
    store().setInt("Unicon_Health_Bits", perUnit - 2);
    enterStable();
    // Starts with the current state, so back() has something to return on the first comparison. A
    // state is added only when it differs from the last, which leaves the order of the visit
    // without repeats.
    std::vector<CamState> states{care()->CurrentCameraState};
    // The camera counts as being at a spot within the manager's own reach, with 0.001 added for
    // rounding.
    const auto near = [](const engine::Handle<engine::SceneObject>& camera,
                         const engine::Handle<engine::SceneObject>& spot) {
        return glm::distance(camera->transform().position(), spot->transform().position()) <=
               StableBoostManager::kSpotReach + 1e-3f;
    };
    const double end = time().time() + 90.0;
    while (!exists(kPanel) && time().time() < end) {
        step();
        StableBoostManager* stable = care();
        UniCornStableHudManager* screen = hud();
        // Either manager may be gone once the visit ends, so the step is skipped and the loop's
        // condition looks for the panel.
        if (!stable || !screen) continue;
        if (stable->CurrentCameraState != states.back())
            states.push_back(stable->CurrentCameraState);
        if (shown(screen->WaterButton)) {
            EXPECT_TRUE(near(stable->Camera, stable->WaterTub)) << "water away from its tub";
            // A press makes the button inactive for further presses, so this check keeps the loop
            // from tapping on every step while the button is still in view.
            if (screen->WaterButton->interactable) tap(std::string(kHud) + "/WaterButton");
        }
        if (shown(screen->FoodButton)) {
            EXPECT_TRUE(near(stable->Camera, stable->FoodTub)) << "food away from its machine";
            if (screen->FoodButton->interactable) tap(std::string(kHud) + "/FoodButton");
        }
    }
    ASSERT_TRUE(exists(kPanel));
    // Another second passes before the panels are counted, so that a second one opening late would
    // be caught.
    stepSeconds(1.0);
    EXPECT_EQ(states, (std::vector<CamState>{CamState::ChaseWater, CamState::ChaseUnicorn,
                                             CamState::ChaseFood, CamState::chaseUnicornFood,
                                             CamState::Idle}));
    EXPECT_EQ(scene().findComponents<StableCompleteListener>().size(), 1u);
    EXPECT_EQ(hud(), nullptr) << "the HUD gave way to the panel";
    EXPECT_EQ(UniversalHealthManger::GetHealthBits(), perUnit);
    EXPECT_EQ(store().getInt("FIRST_TIME_STABLE"), 1);
}

// The refill on the virtual clock, a bit every 0.25 s: up to a full unit, or a whole unit more
// when it is exactly full; unlimited energy stays full. Then the panel, once. (Bits beyond a unit
// do not stay in the store: the energy rules turn them into a unit.)
TEST_F(StableCareTest, TheRefillAddsItsBitsOneByOneThenOpensThePanel) {
    const int m = UniversalHealthManger::MaxHealthBitsAllowedPerCount();
    ASSERT_GE(m, 2);
    struct Case {
        const char* what;
        int bits;
        bool unlimited;
        int added;
        int unitsGained;
    };
    // Two short, the bits go from m - 2 to m and no unit is gained. Full, m + m = 2m bits turn
    // into one more unit, 2 to 3, with m left over. Unlimited energy runs through the same m bits
    // but stays at 2 units.
    for (const Case& c : {Case{"two short", m - 2, false, 2, 0}, Case{"full", m, false, m, 1},
                          Case{"unlimited", m, true, m, 0}}) {
        SCOPED_TRACE(c.what);
        UniversalHealthManger::GetHealthBits();
        store().setInt("Unicon_Health", 2);
        store().setInt("Unicon_Health_Bits", c.bits);
        store().setInt("UniCorn_utimateHealte", c.unlimited ? 1 : 0);
        enterStable();
        hud()->ShowFiller();
        // The second call must not start a second refill alongside the first, which would add bits
        // faster than the one per interval checked below.
        hud()->ShowFiller();
        for (int bit = 1; bit <= c.added; ++bit) {
            EXPECT_FALSE(exists(kPanel)) << "before bit " << bit;
            stepSeconds(UniCornStableHudManager::kSecondsPerBit);
            // Only the "two short" row can be followed bit by bit in the store; in the others the
            // stored value does not simply grow by one each time.
            if (c.unitsGained == 0 && !c.unlimited) {
                EXPECT_EQ(UniversalHealthManger::GetHealthBits(), c.bits + bit);
            }
        }
        step(2);
        ASSERT_TRUE(exists(kPanel));
        EXPECT_EQ(scene().findComponents<StableCompleteListener>().size(), 1u);
        EXPECT_EQ(hud(), nullptr);
        EXPECT_EQ(store().getInt("Unicon_Health"), 2 + c.unitsGained);
        EXPECT_EQ(UniversalHealthManger::GetHealthBits(), m);
        // Going back to the menu clears this row's panel away, since the next row begins by
        // checking that none exists.
        engine().scenes().loadScene("MainMenu");
        step(2);
    }
}

// Leaving spends one boost, once, and goes home, or on to the act after a detour.
TEST_F(StableCareTest, ThePanelsWayOutSpendsOneBoostAndLeavesOnce) {
    struct Case {
        bool detour;
        const char* to;
    };
    for (const Case& c : {Case{false, "MainMenu"}, Case{true, "GamePlay"}}) {
        SCOPED_TRACE(c.to);
        // Starting with two boosts lets a double spend show up as 0 instead of 1.
        store().setInt("Number_of_Boosts", 2);
        enterStable(c.detour);
        // Opens the panel directly, without the care visit that normally leads to it.
        hud()->Complete();
        step(2);
        StableCompleteListener* panel = scene().findComponent<StableCompleteListener>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->exit->nextFace->activeSelf(), c.detour);
        tap(std::string(kPanel) + "/Panel/ContinueButton");
        // The button has already started the way out, so this second request must neither spend
        // another boost nor change where the player goes. The count is checked now and again after
        // the scene has changed.
        panel->Home();
        EXPECT_EQ(store().getInt("Number_of_Boosts"), 1);
        stepSeconds(3.0);
        EXPECT_EQ(activeScene(), c.to);
        EXPECT_EQ(store().getInt("Number_of_Boosts"), 1);
        // The second row set this flag on the way in, so it has to be cleared on leaving;
        // otherwise a later visit would still count as a detour.
        EXPECT_FALSE(MenuManagerScript::instance.get()->BoostSceneToGamePlay);
    }
}

TEST_F(StableCareTest, TheFirstVisitIsMarkedOnceAndStaysMarked) {
    // The mark has to be unset at the start, or finding it set after the visit would say nothing
    // about the visit.
    ASSERT_EQ(store().getInt("FIRST_TIME_STABLE"), 0);
    enterStable();
    EXPECT_EQ(store().getInt("FIRST_TIME_STABLE"), 1);
    tap(std::string(kHud) + "/HomeButton");
    stepSeconds(3.0);
    ASSERT_EQ(activeScene(), "MainMenu");
    engine().scenes().loadScene("HorseStable");
    step(2);
    EXPECT_EQ(store().getInt("FIRST_TIME_STABLE"), 1);
}

// Started on its own, the stable is what a player coming from the menu finds: the camera in the
// barn on the unicorn, the care's screen, the care working, and the way home to the menus.
TEST_F(StableCareTest, StartedOnItsOwnTheStableShowsTheCareVisitAndLeadsHome) {
    // No menu is entered in this test, so the screens are made available to the scene by this
    // call, which has to come before the scene loads.
    content::serveScreensToSceneAlone(engine(), "HorseStable");
    engine().scenes().loadScene("HorseStable");
    step(2);
    ASSERT_NE(care(), nullptr) << "the care visit, not the tour";
    ASSERT_NE(hud(), nullptr) << "the care's screen";
    const engine::Transform& camera = care()->Camera->transform();
    // The unicorn is taken as the parent of the Player object, so the placement checks below
    // depend on that nesting.
    const engine::Transform* unicorn = care()->Player->transform().parent();
    ASSERT_NE(unicorn, nullptr);
    // Aims at a point 0.8 above the unicorn's origin. The dot product of two unit directions is
    // the cosine of the angle between them, so a value above cos 30°, about 0.87, means the
    // unicorn lies within 30 degrees of the camera's line of sight.
    const engine::Vec3 toUnicorn =
        glm::normalize(unicorn->position() + engine::Vec3(0.f, 0.8f, 0.f) - camera.position());
    EXPECT_GT(glm::dot(camera.forward(), toUnicorn), std::cos(glm::radians(30.f)))
        << "the camera looks at the unicorn";
    EXPECT_LT(std::abs(camera.position().x), content::kStableBarn.halfWidth) << "inside the barn";

    waitForTheWaterButton();
    // At the tub, asked for water: the unicorn and its tub are both in sight.
    const auto* lens = care()->Camera->getComponent<engine::render::Camera>();
    ASSERT_NE(lens, nullptr);
    const engine::Vec2 window = engine::ui::UiSystem::of(engine())->screenSize();
    // A point that cannot be projected gives no pixel and counts as out of sight, as does one on
    // or beyond the window's edge.
    const auto inSight = [&](const engine::Vec3& at) {
        const auto pixel = lens->worldToScreen(at, window);
        return pixel && pixel->x > 0.f && pixel->x < window.x && pixel->y > 0.f &&
               pixel->y < window.y;
    };
    EXPECT_TRUE(inSight(unicorn->position() + engine::Vec3(0.f, 0.8f, 0.f))) << "the unicorn";
    EXPECT_TRUE(inSight(care()->WaterTubObj->transform().position())) << "the tub";
    tap(std::string(kHud) + "/WaterButton");
    EXPECT_EQ(hud()->WaterCount, 3);
    tap(std::string(kHud) + "/HomeButton");
    stepSeconds(3.0);
    EXPECT_EQ(activeScene(), "MainMenu");
    EXPECT_TRUE(exists("MainMenu(Clone)")) << "the menus open at home";
}

}  // namespace
}  // namespace starmane::testing
