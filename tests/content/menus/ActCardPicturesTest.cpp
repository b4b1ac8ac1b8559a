/*
 * Opens the act selection screen from the menu and checks the pictures on its cards. Each card's
 * StillPicture has a camera that films a shared copy of the episode's world, held by a
 * SharedSetKeeper. The tests follow that chain from card to camera to world, then destroy the
 * screen and step once before they look at what is left.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StillPicture.h"
#include "game/menus/MenuManagerScript.h"
#include "game/state/GameConstants.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <tuple>

namespace starmane::testing {
namespace {

class ActCardPicturesTest : public GameScenesTest {};

// Each act's card films the act's own spot, all of them on one copy of the episode's world far
// out of the menu's sight, drawn once; the world and the cameras go with the screen.
TEST_F(ActCardPicturesTest, EachCardFilmsItsActsSpotOnOneWorldThatGoesWithTheScreen) {
    MenuManagerScript& menus = enterMenu();
    engine::SceneObject& screen = scene().instantiate(menus.ActivitySelection);
    step();
    const auto keepers = scene().findComponents<engine::ui::SharedSetKeeper>();
    ASSERT_EQ(keepers.size(), 1u) << "one world for all the cards";
    // Kept as a handle and not a reference, so that it can be asked after the screen is destroyed
    // whether the world still exists.
    const engine::Handle<engine::SceneObject> stage = keepers.front()->set;
    ASSERT_TRUE(stage);
    const engine::Vec3 stageAt = stage->transform().position();
    EXPECT_LT(stageAt.y, -1000.f) << "out of the menu camera's reach";

    std::set<std::tuple<float, float, float>> spots;
    std::vector<engine::Handle<engine::render::Camera>> cameras;
    for (int act = 0; act < GameConstants::MaxActs; ++act) {
        // For act 3 this gives Panel/bar/Viewport/Content/Act3/levels3/levelPics: the number
        // stands in two places.
        const std::string card = "Panel/bar/Viewport/Content/Act" + std::to_string(act) +
                                 "/levels" + std::to_string(act) + "/levelPics";
        const engine::SceneObject* view = screen.child(card);
        ASSERT_NE(view, nullptr) << card;
        const auto* picture = view->getComponent<engine::ui::StillPicture>();
        ASSERT_NE(picture, nullptr) << card;
        ASSERT_TRUE(picture->camera) << card;
        const engine::Vec3 eye = picture->camera->transform().position();
        EXPECT_LT(glm::distance(eye, stageAt), 400.f) << card << " films the world's copy";
        // A set keeps equal positions once, so two cards filmed from the same place would leave
        // fewer spots than acts.
        spots.insert({eye.x, eye.y, eye.z});
        // The card's image must show the very camera its StillPicture holds.
        EXPECT_EQ(view->getComponent<engine::ui::Image>()->cameraView,
                  picture->camera->object().handle());
        cameras.push_back(picture->camera);
    }
    EXPECT_EQ(spots.size(), static_cast<std::size_t>(GameConstants::MaxActs))
        << "each act its own spot";
    // The version read here must not move over three more frames; a change would mean the first
    // card's camera had drawn again.
    const std::uint64_t drawn = cameras.front()->pictureVersion();
    step(3);
    EXPECT_EQ(cameras.front()->pictureVersion(), drawn) << "drawn once, not every frame";

    scene().destroy(screen);
    step();
    EXPECT_FALSE(stage);
    for (const auto& camera : cameras) EXPECT_FALSE(camera);
}

// Each world stands whole on its stage, far out of the menu camera's reach: nothing of it is
// placed in the menu's own space.
TEST_F(ActCardPicturesTest, EveryWorldStandsWholeFarBelowTheMenu) {
    MenuManagerScript& menus = enterMenu();
    for (int episode = 0; episode < 4; ++episode) {
        // Stored before the screen is made, so that the screen is built for this episode.
        store().setInt("EPISODE", episode);
        engine::SceneObject& screen = scene().instantiate(menus.ActivitySelection);
        step();
        const auto* keeper = scene().findComponent<engine::ui::SharedSetKeeper>();
        ASSERT_TRUE(keeper && keeper->set) << "episode " << episode;
        const auto pieces = keeper->set->getComponentsInChildren<engine::render::MeshRenderer>();
        EXPECT_FALSE(pieces.empty());
        for (const auto* piece : pieces) {
            EXPECT_LT(piece->transform().position().y, -1000.f)
                << "episode " << episode << ": " << piece->object().name();
        }
        // The old screen has to be gone before the next round, because findComponent gives back a
        // single keeper and could otherwise find the last episode's.
        scene().destroy(screen);
        step();
    }
}

}  // namespace
}  // namespace starmane::testing
