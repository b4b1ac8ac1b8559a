// The run bonus level's pieces by hand: the course laid in turn, and the gem counters.
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/bonus/LevelInitializer.h"
#include "game/bonus/RunBonusLevelManager.h"
#include "game/bonus/RunbBounusLevelinputController.h"
#include "tests/support/StoreTest.h"

#include <string>
#include <vector>

namespace starmane::testing {
namespace {

class RunLevelPiecesTest : public StoreTest {
  protected:
    engine::ui::Text& text(const char* name) {
        return scene().createObject(name).addComponent<engine::ui::Text>();
    }
};

// Each play lays the next of the five tracks at the same place, taking the one before away; a
// stored number that names no track starts at the first.
TEST_F(RunLevelPiecesTest, TheTracksComeInTurnAndWrapRound) {
    std::vector<engine::Template> tracks;
    for (int i = 0; i < 5; ++i) {
        tracks.emplace_back("Track" + std::to_string(i), [](engine::SceneObject&) {});
    }
    const engine::Template laying("Course", [&tracks](engine::SceneObject& root) {
        auto& course = root.addComponent<LevelInitializer>();
        course.Levels = tracks;
        course.text = engine::handleTo(
            root.scene().createObject("Label", &root).addComponent<engine::ui::Text>());
    });
    const auto play = [&] {
        auto* course = scene().instantiate(laying).getComponent<LevelInitializer>();
        step();
        return course;
    };
    const struct {
        int stored;
        int laid;
        int next;
    } cases[] = {{0, 0, 1}, {1, 1, 2}, {2, 2, 3},  {3, 3, 4}, {4, 4, 0},
                 {0, 0, 1}, {7, 0, 1}, {-3, 0, 1}, {5, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stored " << c.stored);
        store().setInt("RunBounusLevelNumber", c.stored);
        LevelInitializer* course = play();
        EXPECT_EQ(course->level, c.laid);
        ASSERT_NE(course->track(), nullptr);
        EXPECT_EQ(course->track()->name(), "Track" + std::to_string(c.laid) + "(Clone)");
        EXPECT_EQ(course->text->text, "Level = " + std::to_string(c.laid + 1));
        EXPECT_EQ(store().getInt("RunBounusLevelNumber", -1), c.next);
        scene().destroy(course->object());
        step();
    }
    store().setInt("RunBounusLevelNumber", 1);
    LevelInitializer* course = play();
    course->Reload();
    step();
    EXPECT_EQ(scene().find("Track1(Clone)"), nullptr) << "the track before goes";
    EXPECT_EQ(course->track()->name(), "Track2(Clone)");
}

// The counter shows " " and the count on the controls when they are there, with the end panel's
// two amounts, else on the level's own counter.
TEST_F(RunLevelPiecesTest, GemTextGoesToTheControlsOrTheLevelsOwnCounter) {
    auto& level = scene().createObject("Level").addComponent<RunBonusLevelManager>();
    level.GemCountText = engine::handleTo(text("OwnCounter"));
    level.GemCount = 7;
    level.UpdateGemText();
    EXPECT_EQ(level.GemCountText->text, " 7");

    auto& controls =
        scene().createObject("Controls").addComponent<RunbBounusLevelinputController>();
    controls.GemCountText = engine::handleTo(text("Counter"));
    controls.TotalGemText = engine::handleTo(text("Total"));
    controls.ClaimAmountText = engine::handleTo(text("Claim"));
    level.GemCount = 12;
    level.UpdateGemText();
    EXPECT_EQ(controls.GemCountText->text, " 12");
    EXPECT_EQ(controls.TotalGemText->text, "12");
    EXPECT_EQ(controls.ClaimAmountText->text, "12");
    EXPECT_EQ(level.GemCountText->text, " 7") << "the level's own counter is left";
}

}  // namespace
}  // namespace starmane::testing
