// The walk strategy in a small field with a navmesh: a wall stands between the unicorn and its
// destination, and the camera looks across the field, so the stick must be turned to the view; a
// log the navmesh knows nothing about is jumped over.
#include "engine/character/CharacterController.h"
#include "engine/character/ThirdPersonCharacter.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/autoplay/Autoplayer.h"
#include "game/level/WalkAutoplay.h"
#include "platform/navigation/InstallNavigation.h"
#include "platform/physics/InstallPhysics.h"
#include "tests/support/SceneTest.h"
#include "tests/support/WalledField.h"

#include <memory>
#include <vector>

namespace starmane::testing {
namespace {

using autoplay::Autoplayer;
using engine::Vec2;
using engine::Vec3;

// 40 × 40 m of flat ground with a 16 m wall across the straight way from start to destination.
void buildField(engine::Scene& scene) {
    buildWalledField(scene);

    // Low enough to jump, too high to step over.
    auto& log = scene.createObject("Log");
    log.transform().setPosition({0.f, 0.35f, 5.f});
    log.addComponent<engine::BoxCollider>().size = {40.f, 0.7f, 0.5f};

    scene.createObject("Destination").transform().setPosition({0.f, 0.f, 10.f});
    scene.findPath("Destination")->setTag("EndingPoint");

    // Looking along +x: the stick's "up" walks the unicorn that way, not towards the wall.
    auto& camera = scene.createObject("Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({-15.f, 5.f, -10.f});
    camera.transform().lookAt({0.f, 0.f, -10.f});

    auto& unicorn = scene.createObject("Unicorn");
    unicorn.setTag("Player");
    unicorn.transform().setPosition({0.f, 0.05f, -10.f});
    unicorn.addComponent<engine::CharacterController>();
    unicorn.addComponent<engine::ThirdPersonCharacter>().camera = camera.handle();

    engine::SceneObject& canvas = engine::ui::widgets::canvas(scene);
    engine::ui::widgets::joystick(canvas, "JoyStick",
                                  {{0.f, 1.f}, {230.f, 230.f}, {175.f, -165.f}});
}

class WalkAutoplayTest : public SceneTest {
  protected:
    WalkAutoplayTest() {
        platform::installPhysics(engine());
        platform::installNavigation(engine());
        engine::ui::UiSystem::install(engine());
        engine().scenes().registerScene("Field", 0, buildField);
        engine().scenes().loadScene("Field");
        step();
    }

    Vec3 unicorn() { return scene().findPath("Unicorn")->transform().position(); }
};

TEST_F(WalkAutoplayTest, WalksAroundTheWallAndJumpsTheLogToTheDestinationWithTheStick) {
    std::vector<autoplay::StrategyPointer> strategies;
    strategies.push_back(autoplay::walkAutoplay());
    Autoplayer bot(engine(), std::move(strategies), {});
    float widest = 0.f;   // how far the unicorn strayed sideways: around the wall's end
    float highest = 0.f;  // over the log
    for (int frame = 0; frame < 60 * 20 && glm::length(Vec2(unicorn().x, unicorn().z - 10.f)) > 1.f;
         ++frame) {
        step();
        widest = std::max(widest, std::abs(unicorn().x));
        highest = std::max(highest, unicorn().y);
    }
    EXPECT_LT(glm::length(Vec2(unicorn().x, unicorn().z - 10.f)), 1.f) << "reached";
    EXPECT_GT(widest, 7.5f) << "went round the wall's end";
    EXPECT_GT(highest, 0.7f) << "jumped the log";
    ASSERT_NE(bot.inCharge(), nullptr);
    EXPECT_EQ(bot.inCharge()->name(), "walk");
}

TEST(StickForTest, TurnsAWorldDirectionIntoTheStickAsTheCameraSeesIt) {
    struct Case {
        Vec3 direction, cameraForward;
        Vec2 stick;
    };
    const Case cases[] = {
        {{0.f, 0.f, 1.f}, {0.f, -0.5f, 1.f}, {0.f, 1.f}},  // ahead, camera tilted down
        {{1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {1.f, 0.f}},    // to the right
        {{0.f, 0.f, 1.f}, {1.f, 0.f, 0.f}, {-1.f, 0.f}},   // camera looking along +x
        {{0.f, 0.f, -4.f}, {0.f, 0.f, 1.f}, {0.f, -1.f}},  // behind, at full stick
        {{0.f, 3.f, 0.f}, {0.f, 0.f, 1.f}, {0.f, 0.f}},    // straight up: nowhere to walk
    };
    for (const Case& c : cases) {
        const Vec2 stick = autoplay::WalkAutoplay::stickFor(c.direction, c.cameraForward);
        EXPECT_NEAR(stick.x, c.stick.x, 1e-4f);
        EXPECT_NEAR(stick.y, c.stick.y, 1e-4f);
    }
}

}  // namespace
}  // namespace starmane::testing
