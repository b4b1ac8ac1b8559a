/*
 * Runs the game's real character screen inside the menu scene and drives it by taps on object
 * paths, so layout, scrolling and cameras count as well as the buying rules. Values are put in the
 * store before the screen opens and takes them over; the checks then compare the store, the
 * screen's fields and on-screen rectangles.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/UnicornPreview.h"
#include "game/state/GameConstants.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>

namespace starmane::testing {
namespace {

// The game's own character screen in the menu scene, driven by taps.
class CharacterSelectionScreenTest : public GameScenesTest {
  protected:
    static constexpr const char* kScreen = "CharacterSelection(Clone)/Panel/";

    // Other screens are closed first, so taps and lookups meet this one alone; two steps give it
    // time to start before Instance is read.
    CharacterSelection& openScreen() {
        MenuManagerScript& menus = enterMenu();
        menus.destroyOpenScreens();
        menus.open(menus.ChracterSelection);
        step(2);
        EXPECT_TRUE(CharacterSelection::Instance);
        return *CharacterSelection::Instance.get();
    }

    // Rows hold three cards: unicorn 16 is in Row5, since 16 / 3 is 5 in whole numbers.
    static std::string card(int unicorn) {
        return std::string(kScreen) + "bar/Viewport/Content/Row" + std::to_string(unicorn / 3) +
               "/Unicorn" + std::to_string(unicorn);
    }
};

TEST_F(CharacterSelectionScreenTest, TappingALockedUnicornAndItsBuyButtonBuysIt) {
    GameConstants::updateGems(1000);
    CharacterSelection& screen = openScreen();
    const int price = screen.prices[2];
    ASSERT_GT(price, 0);
    ASSERT_FALSE(screen.adBasedProps.paidWithVideos(2));
    tap(card(2));
    EXPECT_EQ(screen.current, 2);
    // The first tap only looks: the stored choice is still 0 and changes to 2 with the purchase.
    EXPECT_EQ(GameConstants::read(keys::CharacterLock), 0);
    tap(std::string(kScreen) + "Buys2");
    EXPECT_EQ(GameConstants::getGems(), 1000 - price);
    EXPECT_EQ(store().getInt("SKINS2", 0), 1);
    EXPECT_EQ(GameConstants::read(keys::CharacterLock), 2);
    EXPECT_EQ(screen.preview->wornSkin(), 2);
}

TEST_F(CharacterSelectionScreenTest, TheChosenUnicornsCardIsScrolledIntoView) {
    // Unicorn 16 has to be owned, or the screen would fall back to unicorn 0; its card lies far
    // enough down that the list must move.
    constexpr int chosen = 16;
    store().setInt("SKINS" + std::to_string(chosen), 1);
    store().setInt("CHARACTERLOCK", chosen);
    CharacterSelection& screen = openScreen();
    step();
    const engine::ui::Rect view = screen.bar->viewport->screenRect();
    const engine::ui::Rect entry = screen.UnicornButtons[chosen]
                                       ->object()
                                       .getComponent<engine::ui::RectTransform>()
                                       ->screenRect();
    EXPECT_GT(screen.bar->scrollOffset().y, 0.f);
    EXPECT_TRUE(view.contains(entry.center()));
}

// Only the preview's own camera films the stage; the menu camera never reaches it.
TEST_F(CharacterSelectionScreenTest, ThePreviewStageIsFilmedByItsOwnCameraOnly) {
    openScreen();
    const engine::SceneObject* stage = scene().find("PreviewStage");
    ASSERT_NE(stage, nullptr);
    const auto* picture = scene()
                              .find("CharacterSelection(Clone)")
                              ->child("Panel/PreviewFrame/Preview")
                              ->getComponent<engine::ui::Image>();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->cameraView);
    EXPECT_NE(picture->cameraView->getComponent<engine::render::Camera>(), nullptr);
    const engine::SceneObject* menuCamera = scene().findWithTag("MainCamera");
    ASSERT_NE(menuCamera, nullptr);
    const auto* camera = menuCamera->getComponent<engine::render::Camera>();
    const float distance =
        glm::distance(menuCamera->transform().position(), stage->transform().position());
    // The stage lies beyond the far plane by more than 10 units, a margin for the size of what
    // stands around its origin.
    EXPECT_GT(distance, camera->farClip + 10.f);
}

}  // namespace
}  // namespace starmane::testing
