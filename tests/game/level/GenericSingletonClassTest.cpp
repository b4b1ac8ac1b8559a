/*
 * Checks that a class built on GenericSingletonClass has one live instance, whichever way its
 * copies come about. Registry claims the instance in created(), and each test reaches it through
 * Registry::Instance(), which makes the object when there is none, returns the recorded one
 * afterwards, or finds an unrecorded one in the scene.
 */
#include "game/level/GenericSingletonClass.h"

#include "tests/support/SceneTest.h"

namespace {

class Registry : public starmane::GenericSingletonClass<Registry> {
  public:
    static constexpr std::string_view singletonName = "Registry";
    bool startedRan = false;
    void created() override {
        // A copy that arrives after another holds the instance gets false here and stops its own
        // setup.
        if (!claimInstance()) return;
    }
    void started() override { startedRan = true; }
};

class GenericSingletonClassTest : public starmane::testing::SceneTest {};

TEST_F(GenericSingletonClassTest, InstanceIsMadeOnFirstUseAndSurvivesLoads) {
    engine().scenes().registerScene("Next", 1, [](engine::Scene&) {});
    Registry* made = Registry::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->object().name(), "Registry");
    EXPECT_EQ(Registry::Instance(), made);
    engine().scenes().loadScene("Next");
    step();
    EXPECT_EQ(Registry::Instance(), made);
    EXPECT_TRUE(made->startedRan);
}

TEST_F(GenericSingletonClassTest, ALaterCopyRemovesItselfBeforeItStarts) {
    Registry& first = *Registry::Instance();
    // A handle, not a reference: the copy is gone after the step, and the handle then tests false.
    auto second = engine::handleTo(scene().createObject("Another").addComponent<Registry>());
    step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Registry::Instance(), &first);
}

TEST_F(GenericSingletonClassTest, AnUnrecordedCopyInTheSceneIsFound) {
    // Made inside a construction scope and inactive: not created, so not recorded yet.
    engine::Handle<Registry> placed;
    {
        engine::Scene::Construction construction(scene());
        engine::SceneObject& holder = scene().createObject("Placed");
        holder.setActive(false);
        placed = engine::handleTo(holder.addComponent<Registry>());
    }
    EXPECT_EQ(Registry::Instance(), placed.get());
}

}  // namespace
