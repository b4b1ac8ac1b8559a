/*
 * Checks which of two scene objects the stable manager switches on, depending on whether the scene
 * has a menu manager.
 */
#include "game/menus/MenuManagerScript.h"
#include "game/stable/StableSceneManager.h"
#include "tests/support/StoreTest.h"

#include <gtest/gtest.h>

namespace starmane::testing {
namespace {

class StableSceneManagerTest : public StoreTest {};

// Through the menus the stable shows its care visit; started on its own, its tour.
TEST_F(StableSceneManagerTest, ShowsTheVisitWithAMenuManagerAndTheTourWithout) {
    for (const bool throughTheMenus : {false, true}) {
        SCOPED_TRACE(throughTheMenus);
        // Nothing removes the menu manager once it is added, so the pass without one has to run
        // first.
        if (throughTheMenus) scene().createObject("MenuManager").addComponent<MenuManagerScript>();
        engine::SceneObject& tour = scene().createObject("GameplayCutScene");
        engine::SceneObject& visit = scene().createObject("StableBoostScene");
        auto& stable = scene().createObject("Stable").addComponent<StableSceneManager>();
        stable.GameplayCutScene = tour.handle();
        stable.StableBoostScene = visit.handle();
        // The handles are filled in after the component is added, so switching the object off and
        // on makes the manager choose with both in place.
        stable.object().setActive(false);
        stable.object().setActive(true);
        EXPECT_EQ(tour.activeSelf(), !throughTheMenus);
        EXPECT_EQ(visit.activeSelf(), throughTheMenus);
    }
}

}  // namespace
}  // namespace starmane::testing
