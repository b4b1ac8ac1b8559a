/*
 * Runs the gem and key effects on a small canvas built by hand and checks the counter text, the
 * number of icons made and where they fly. A test puts a total in the store, starts an effect and
 * steps frames. The counter moves by one for each icon and finally takes the stored total, so the
 * store, and not the sum of the steps, decides the last text.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/state/GameConstants.h"
#include "tests/support/StoreTest.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

using starmane::CoinsCollectFxHeader;
using starmane::GameConstants;
namespace widgets = engine::ui::widgets;

namespace {

class CoinsCollectFxHeaderTest : public starmane::testing::StoreTest {
  protected:
    CoinsCollectFxHeaderTest() {
        build();
        step();  // one layout pass places the widgets
    }

    void build() {
        engine::ui::UiSystem::install(engine());
        // Fields are set before the component wakes, as a template would.
        const engine::Scene::Construction building(scene());
        engine::SceneObject& canvas = widgets::canvas(scene(), "Canvas");
        header_ = &widgets::rect(canvas, "Header", {{0.5f, 0.f}, {1280.f, 120.f}, {0.f, 60.f}});
        gemIcon_ = &widgets::image(*header_, "GemImage", {{1.f, 0.5f}, {40.f, 40.f}, {-200.f, 0.f}})
                        .object();
        counter_ = &widgets::text(*header_, "gemsTxt1", {{1.f, 0.5f}, {100.f, 50.f}, {-120.f, 0.f}},
                                  "100");
        keyIcon_ = &widgets::rect(*header_, "KeyImage", {{1.f, 0.5f}, {40.f, 40.f}, {-400.f, 0.f}});
        keyText_ = &widgets::text(*keyIcon_, "KeyText", "0");
        reward_ = &widgets::rect(canvas, "RewardButton", {{0.5f, 0.5f}, {200.f, 80.f}, {}});
        fall_ = &widgets::rect(canvas, "Fall", {{0.5f, 1.f}, {10.f, 10.f}, {}});

        // The component is added and its handles are filled while the construction guard is still
        // in scope. Ending the guard sooner would wake it with empty fields.
        fx_ = &header_->addComponent<CoinsCollectFxHeader>();
        fx_->Gems = engine::handleTo(*counter_);
        fx_->destination = gemIcon_->handle();
        fx_->Fall = fall_->handle();
        // One object serves as both Keyorigin and KeyBase, so its active flag is what the key test
        // watches.
        fx_->Keyorigin = keyIcon_->handle();
        fx_->KeyBase = keyIcon_->handle();
        fx_->KeyText = engine::handleTo(*keyText_);
        fx_->parent = canvas.handle();
        // The template names matter: the tests look up a flying gem as "coin(Clone)".
        fx_->coin = counted("coin");
        fx_->Key = counted("Key");
    }

    // A flying icon that counts how many were made.
    engine::Template counted(const std::string& name) {
        // The builder captures the fixture and counts in made_ on each run, so it must not run
        // after the fixture is gone.
        return engine::Template(name, [this](engine::SceneObject& root) {
            ++made_;
            root.addComponent<engine::ui::RectTransform>().anchorAt({0.5f, 0.5f}, {30.f, 30.f});
            widgets::fill(root, "Picture");
        });
    }

    // Steps until the effect is over, recording every value the counter showed.
    std::vector<std::string> shownFor(double seconds) {
        // The first entry is the text at the time of the call, after the effect was started. It is
        // 101 and not 100 for a pick-up, because the first icon changes the counter at once.
        std::vector<std::string> shown{counter_->text};
        // Takes a step as a sixtieth of a second: 4.0 seconds give 240 steps. Equal neighbouring
        // values are recorded once.
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            step();
            if (shown.back() != counter_->text) shown.push_back(counter_->text);
        }
        return shown;
    }

    engine::SceneObject* header_ = nullptr;
    engine::SceneObject* gemIcon_ = nullptr;
    engine::SceneObject* keyIcon_ = nullptr;
    engine::SceneObject* reward_ = nullptr;
    engine::SceneObject* fall_ = nullptr;
    engine::ui::Text* counter_ = nullptr;
    engine::ui::Text* keyText_ = nullptr;
    CoinsCollectFxHeader* fx_ = nullptr;
    // Coins and keys share this count, so a test that mixes them can't tell them apart by it.
    int made_ = 0;
};

TEST_F(CoinsCollectFxHeaderTest, EachEffectFliesItsItemsCountsStepByStepAndSettlesOnTheStore) {
    struct Case {
        const char* name;
        int stored;
        std::function<void(CoinsCollectFxHeader&)> start;
        int items;
        int step;
    };
    // The grant shows 101 to 111 and then jumps to 600; the spend shows 99 down to 89 and then 50.
    // The pick-up ends on 101, which is already the stored total, so no extra value is expected.
    const std::vector<Case> cases{
        {"grant of 500", 600, [](CoinsCollectFxHeader& fx) { fx.MultipleCoinsSpawn(); }, 11, +1},
        {"single pick-up", 101, [](CoinsCollectFxHeader& fx) { fx.SpawnCoin(0); }, 1, +1},
        {"spend of 50", 50, [](CoinsCollectFxHeader& fx) { fx.Detected(); }, 11, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The cases share one fixture, so the text and the count are put back, and the stored
        // total is in place before the effect starts.
        counter_->text = "100";
        made_ = 0;
        GameConstants::updateGems(test.stored);
        test.start(*fx_);
        const std::vector<std::string> shown = shownFor(4.0);
        EXPECT_EQ(made_, test.items);
        std::vector<std::string> expected;
        for (int i = 1; i <= test.items; ++i)
            expected.push_back(std::to_string(100 + i * test.step));
        if (expected.back() != std::to_string(test.stored))
            expected.push_back(std::to_string(test.stored));
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(scene().find("coin(Clone)"), nullptr) << "every item is gone after landing";
    }
}

TEST_F(CoinsCollectFxHeaderTest, ItemsFlyFromTheOriginToTheCounterIcon) {
    fx_->origin = reward_->handle();
    // With a linear ease, half the time means half the way; a curved ease need not be there at
    // that moment.
    fx_->Easetype = engine::tween::Ease::Linear;
    fx_->SpawnCoin(0);
    // Found without a step in between, so SpawnCoin makes its first item within the call.
    engine::SceneObject* item = scene().find("coin(Clone)");
    ASSERT_NE(item, nullptr);
    auto& rect = *item->getComponent<engine::ui::RectTransform>();
    const auto& from = *reward_->getComponent<engine::ui::RectTransform>();
    const auto& to = *gemIcon_->getComponent<engine::ui::RectTransform>();
    EXPECT_EQ(rect.screenPosition(), from.screenPosition());
    const engine::Vec2 halfway = (from.screenPosition() + to.screenPosition()) * 0.5f;
    // The item is still in flight at half time, which keeps the reference to its rectangle valid.
    stepSeconds(fx_->time / 2.0);
    EXPECT_NEAR(glm::distance(rect.screenPosition(), halfway), 0.f, 1.f);
}

TEST_F(CoinsCollectFxHeaderTest, OverlappingEffectsAndAClosedOriginStillEndOnTheStoredTotal) {
    GameConstants::updateGems(730);
    fx_->origin = reward_->handle();
    fx_->MultipleCoinsSpawn();
    stepSeconds(0.3);
    // The button goes away 0.3 seconds into the grant, so the grant's later items and the two
    // effects started next have to cope with an origin handle that no longer resolves.
    scene().destroy(*reward_);
    fx_->SpawnCoin(3);
    fx_->Detected();
    stepSeconds(4.0);
    EXPECT_EQ(counter_->text, "730");
    EXPECT_EQ(fx_->origin.get(), header_) << "a grant hands the origin back to the header";
}

TEST_F(CoinsCollectFxHeaderTest, ACounterThatIsNoNumberCountsFromTheStoredTotal) {
    GameConstants::updateGems(40);
    counter_->text = "lots";
    EXPECT_EQ(fx_->shownGems(), 40);
    // Counting starts from the stored 40, shows 41, and returns to 40 because nothing changed the
    // store.
    fx_->SpawnCoin(0);
    EXPECT_EQ(counter_->text, "41");
    stepSeconds(1.0);
    EXPECT_EQ(counter_->text, "40");
}

TEST_F(CoinsCollectFxHeaderTest, PausedGameLaunchesNoMoreItemsWhileThoseInFlightLand) {
    GameConstants::updateGems(500);
    fx_->MultipleCoinsSpawn();
    step();
    ASSERT_EQ(made_, 1);
    // Launches wait on game time and stop at scale zero, while flights run on real time. The count
    // therefore stays at 1 although the first gem lands; the other ten follow once the scale is
    // back.
    time().setTimeScale(0.f);
    stepSeconds(2.0);
    EXPECT_EQ(made_, 1);
    EXPECT_EQ(scene().find("coin(Clone)"), nullptr) << "the first gem landed in real time";
    time().setTimeScale(1.f);
    stepSeconds(3.0);
    EXPECT_EQ(made_, 11);
    EXPECT_EQ(counter_->text, "500");
}

TEST_F(CoinsCollectFxHeaderTest, KeysShowTheirPanelThenTheCountThenHideIt) {
    EXPECT_FALSE(keyIcon_->activeSelf()) << "the key panel waits hidden";
    GameConstants::updateConstant("KeyCounts", 3);
    fx_->SpawnKey(0);
    EXPECT_TRUE(keyIcon_->activeSelf());
    EXPECT_EQ(made_, 1);
    // The count is written between 1.2 and 1.4 seconds after the start, and the panel is hidden
    // again by 3.4 seconds.
    stepSeconds(0.2 + 1.0);
    EXPECT_EQ(keyText_->text, "0");
    stepSeconds(0.2);
    EXPECT_EQ(keyText_->text, "3");
    EXPECT_TRUE(keyIcon_->activeSelf());
    stepSeconds(2.0);
    EXPECT_FALSE(keyIcon_->activeSelf());
}

}  // namespace
