/*
 * Exercises the first-run flag and the event calls of the deep analysis manager. The launch tests
 * compare isFirstTimeFlow with the "FTF_Analysis" value in the key-value store, once across two
 * engines. The reporting tests make a call and then step the clock, because an event reaches the
 * app service only after a delay. The last test pins the strings that serve as event names.
 */
#include "game/analytics/UnicornDeepAnalysisManager.h"

#include "engine/store/MemoryStoreBackend.h"
#include "game/state/GameConstants.h"
#include "tests/engine/analytics/WarningCapture.h"
#include "tests/game/analytics/AnalyticsFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace starmane {
namespace {

using engine::RecordedAppEvent;

class UnicornDeepAnalysisManagerTest : public starmane::testing::AnalyticsTest {
  protected:
    UnicornDeepAnalysisManager& addDeepManager() {
        return scene().createObject("DeepAnalysis").addComponent<UnicornDeepAnalysisManager>();
    }
};

// A second launch: a new engine over what the first one saved.
struct Launch {
    // The engine member is built by its own initialiser before this body runs, so its services can
    // already take the store holding the first run's entries.
    explicit Launch(const std::vector<engine::StoreEntry>& saved) {
        engine.services().provide<engine::KeyValueStore>(std::make_shared<engine::KeyValueStore>(
            std::make_unique<engine::MemoryStoreBackend>(saved)));
    }
    engine::Engine engine{[] {
        engine::Engine::Options options;
        options.clock = std::make_unique<engine::VirtualClock>();
        return options;
    }()};
};

TEST_F(UnicornDeepAnalysisManagerTest, OnlyTheFirstLaunchIsInTheFirstTimeFlow) {
    auto& first = addDeepManager();
    EXPECT_TRUE(first.isFirstTimeFlow);
    EXPECT_EQ(UnicornDeepAnalysisManager::Instance(), &first);
    // No step or shutdown comes between adding the manager and this snapshot, so the entry is
    // there only if adding it also committed it.
    const auto saved = committed();
    EXPECT_NE(std::find(saved.begin(), saved.end(), engine::StoreEntry{"FTF_Analysis", 1}),
              saved.end())
        << "written and saved at once, so a crash in the first run still counts";

    engine().shutdown();  // the first run ends
    Launch second(saved);
    auto& again = second.engine.scene()
                      .createObject("DeepAnalysis")
                      .addComponent<UnicornDeepAnalysisManager>();
    EXPECT_FALSE(again.isFirstTimeFlow);
    // Instance() is static and so shared by both engines; after the first has shut down, it must
    // name the new manager.
    EXPECT_EQ(UnicornDeepAnalysisManager::Instance(), &again);
}

TEST_F(UnicornDeepAnalysisManagerTest, AnyStoredValueButZeroMeansTheFirstRunHasBeen) {
    // 7 instead of 1 shows that the flag tests for non-zero, and the read below shows that the
    // stored value isn't overwritten.
    GameConstants::updateExtraConstant("FTF_Analysis", 7);
    EXPECT_FALSE(addDeepManager().isFirstTimeFlow);
    EXPECT_EQ(GameConstants::readInt("FTF_Analysis"), 7);
}

TEST_F(UnicornDeepAnalysisManagerTest, TheFirstCopyStaysSoTheFirstRunKeepsItsFlag) {
    auto& first = addDeepManager();
    // A handle turns false once the step has removed the duplicate, where a plain reference would
    // dangle.
    auto second = engine::handleTo(addDeepManager());
    step();
    EXPECT_EQ(UnicornDeepAnalysisManager::Instance(), &first);
    EXPECT_TRUE(first.isFirstTimeFlow);
    EXPECT_FALSE(second);
}

TEST_F(UnicornDeepAnalysisManagerTest, TheHooksSendNothingWhateverTheValue) {
    auto& manager = addDeepManager();
    // Taken after the manager was added, since adding it on a first run writes the flag and would
    // spoil the comparison below.
    const auto storeBefore = store().entries();
    for (int v = 0; v <= 6; ++v) manager.FTF_Analysis_Call(static_cast<FTF_Analysis>(v));
    for (int v = 0; v <= 5; ++v) {
        manager.Level_Deep_Analysis(static_cast<Level_Deep_Analysis>(v), v + 1);
    }
    for (int v = 0; v <= 11; ++v) manager.Rewards_Analysis(static_cast<Rewards_Analysis>(v));
    // Longer than the 0.25 seconds in which the generic sender delivers, so a delayed send would
    // show up here.
    stepSeconds(0.5);
    EXPECT_TRUE(appEvents().empty());
    EXPECT_TRUE(engineEvents().empty());
    EXPECT_EQ(store().entries(), storeBefore);
    EXPECT_TRUE(manager.isFirstTimeFlow);
}

TEST_F(UnicornDeepAnalysisManagerTest, TheGenericSenderReportsToTheAppServiceAfterRealTime) {
    auto& manager = addDeepManager();
    // At scale zero a wait on game time would never end. The event is absent at 0.15 seconds and
    // present at 0.25, so the delay runs on real time.
    time().setTimeScale(0.f);
    manager.DeepAnalysis_Event_Call(Unicorn_DeepAnalysis_Events::Rewards_Analysis, "Reward",
                                    "Boost");
    stepSeconds(0.15);
    EXPECT_TRUE(appEvents().empty());
    stepSeconds(0.1);
    EXPECT_EQ(appEvents(),
              (std::vector<RecordedAppEvent>{{"Rewards_Analysis", {{"Reward", "Boost"}}}}));
    EXPECT_TRUE(engineEvents().empty());
}

TEST_F(UnicornDeepAnalysisManagerTest, TheGenericSenderLogsAndDropsAnAppServiceError) {
    starmane_test::WarningCapture log;
    auto& manager = addDeepManager();
    appSink->failWith("app backend down");
    manager.DeepAnalysis_Event_Call(Unicorn_DeepAnalysis_Events::FTF_Analysis, "Step", "Main_Menu");
    stepSeconds(0.3);
    EXPECT_TRUE(log.mentions("app backend down"));
    EXPECT_TRUE(appEvents().empty());
}

TEST(DeepAnalysisEventNames, AreTheEnumeratorNames) {
    EXPECT_EQ(eventName(Unicorn_DeepAnalysis_Events::FTF_Analysis), "FTF_Analysis");
    EXPECT_EQ(eventName(Unicorn_DeepAnalysis_Events::Level_Deep_Analysis), "Level_Deep_Analysis");
    EXPECT_EQ(eventName(Unicorn_DeepAnalysis_Events::Rewards_Analysis), "Rewards_Analysis");
    // A value outside the enumerators gives an empty name.
    EXPECT_EQ(eventName(static_cast<Unicorn_DeepAnalysis_Events>(9)), "");
}

}  // namespace
}  // namespace starmane
