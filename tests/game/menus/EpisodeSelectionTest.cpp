/*
 * Tests the episode row: where it scrolls on opening, how an episode opens by play, by videos or
 * for gems, and what entering one stores. Slots and episodes are different numbers, since the row
 * follows the play order 0, 2, 1, 3; scroll positions and cards go by slot, locks and counters by
 * episode. Tests write the store before opening the screen and step long enough for scrolls and
 * videos to finish. Rewards reach the screen through a registered callback, which closing the
 * screen drops.
 */
#include "game/level/ActProgress.h"
#include "tests/game/menus/SelectionTestFixture.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace starmane::testing {
namespace {

using Stored = std::vector<std::pair<std::string, int>>;

class EpisodeSelectionTest : public SelectionTest {
  protected:
    static constexpr const char* kRow = "EpisodeSelection(Clone)/Panel/Scroller/Viewport/Content/";

    // Takes a slot, not an episode: card(1) is the card of episode 2.
    static std::string card(int slot) {
        return std::string(kRow) + "Slot" + std::to_string(slot) + "/EpData" + std::to_string(slot);
    }
    // Takes an episode and looks up its slot, so episode 2 gives Slot1/Locks2/WatchButton. The
    // number must belong to the story, because the slot found is dereferenced.
    static std::string watchButton(int episode) {
        const int slot = *EpisodeSelection::slotOf(episode);
        return std::string(kRow) + "Slot" + std::to_string(slot) + "/Locks" +
               std::to_string(episode) + "/WatchButton";
    }
    static bool locked(const EpisodeSelection& screen, int episode) {
        return screen.Locks[static_cast<std::size_t>(episode)]->activeSelf();
    }
    static std::string counter(const EpisodeSelection& screen, int episode) {
        return screen.PriceTexts[static_cast<std::size_t>(episode)]->text;
    }
};

// Where the row goes when the screen opens: an episode just reached and never entered first
// (in the order episode 1, 2, 3), else the stored episode; and the position it settles at.
TEST_F(EpisodeSelectionTest, TheRowScrollsToTheEpisodeThePlayerIsLikelyToWant) {
    struct Case {
        const char* why;
        Stored stored;
        // No slot means that the row stays where it is, at 0.
        std::optional<int> slot;
        float end;
    };
    // Slots 1, 2 and 3 settle at 0.3, 0.75 and 1. An act lock of 10 stands for a finished episode,
    // which is why 9 sends the row nowhere, and a set FIRSTTIMEEPISODE key means that episode no
    // longer counts as newly reached.
    const std::vector<Case> cases{
        {"first visit", {}, std::nullopt, 0.f},
        {"episode 0 finished, episode 2 never entered", {{"ACTLOCKS0", 10}}, 1, 0.3f},
        {"episode 0 finished, episode 2 entered, playing it",
         {{"ACTLOCKS0", 10}, {"FIRSTTIMEEPISODE2", 1}, {"EPISODE", 2}},
         1,
         0.3f},
        {"episode 2 finished, episode 1 never entered",
         {{"ACTLOCKS0", 10}, {"FIRSTTIMEEPISODE2", 1}, {"ACTLOCKS2", 10}},
         2,
         0.75f},
        {"episode 1 waits before episode 2 when both are new",
         {{"ACTLOCKS0", 10}, {"ACTLOCKS2", 10}},
         2,
         0.75f},
        {"episode 1 finished, episode 3 never entered",
         {{"ACTLOCKS1", 10}, {"FIRSTTIMEEPISODE1", 1}},
         3,
         1.f},
        {"episode 0 nearly finished", {{"ACTLOCKS0", 9}}, std::nullopt, 0.f},
        {"playing episode 1", {{"EPISODE", 1}}, 2, 0.75f},
        {"playing episode 3", {{"EPISODE", 3}}, 3, 1.f},
        {"a stored episode outside the story", {{"EPISODE", 7}}, std::nullopt, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        store().deleteAll();
        for (const auto& [key, value] : c.stored) setStored(key, value);
        // Asked before the screen opens: the answer comes from the store alone.
        EXPECT_EQ(EpisodeSelection::startupSlot(), c.slot);
        EpisodeSelection& screen = openEpisodes();
        stepSeconds(4.0);
        EXPECT_FALSE(screen.Scroll) << "the scroll ends";
        EXPECT_NEAR(screen.Scroller->normalizedPosition().x, c.end, 1e-4f);
        scene().destroy(screen.object());
        step();
    }
}

TEST_F(EpisodeSelectionTest, ATouchDuringTheAutomaticScrollStopsItWhereItIs) {
    // Slot 3 is the farthest, so the row is still moving after 0.2 seconds.
    setStored("EPISODE", 3);
    EpisodeSelection& screen = openEpisodes();
    stepSeconds(0.2);
    ASSERT_TRUE(screen.Scroll);
    const float held = screen.Scroller->normalizedPosition().x;
    ASSERT_GT(held, 0.f);
    // The finger goes down in the middle of the screen and is not lifted; the touch alone has to
    // end the scroll.
    auto* ui = engine::ui::UiSystem::of(engine());
    ui->pointerDown(engine::ui::UiSystem::of(engine())->scriptedPointer("finger"),
                    ui->screenSize() * 0.5f);
    stepSeconds(1.0);
    EXPECT_FALSE(screen.Scroll);
    EXPECT_FLOAT_EQ(screen.Scroller->normalizedPosition().x, held);
}

TEST_F(EpisodeSelectionTest, NextAndPreviousWrapAroundTheFourSlots) {
    // The row starts at slot 0, so previous goes to 3 and next from there back to 0.
    EpisodeSelection& screen = openEpisodes();
    ASSERT_TRUE(tap("EpisodeSelection(Clone)/Panel/PreviousButton"));
    EXPECT_EQ(screen.ScrollValue, 3);
    stepSeconds(3.0);
    EXPECT_FLOAT_EQ(screen.Scroller->normalizedPosition().x, 1.f);
    ASSERT_TRUE(tap("EpisodeSelection(Clone)/Panel/NextButton"));
    EXPECT_EQ(screen.ScrollValue, 0);
    stepSeconds(3.0);
    EXPECT_FLOAT_EQ(screen.Scroller->normalizedPosition().x, 0.f);
}

// Episode 2 needs three videos: the counter shows each one, the third opens the episode and
// starts the count again.
TEST_F(EpisodeSelectionTest, TheVideoCounterOpensTheEpisodeAtTheRequiredNumber) {
    readyController();
    EpisodeSelection& screen = openEpisodes();
    // The counter names run one ahead of the episode number: episode 2 counts under UnlockEpisode3
    // and opens with EPISODELOCKS, while episode 1 uses UnlockEpisode2 and EPISODELOCKS2.
    ASSERT_EQ(screen.VideoAdsforEpisode3, 3);
    EXPECT_EQ(counter(screen, 2), "0 / 3");
    for (int watched = 1; watched <= 2; ++watched) {
        ASSERT_TRUE(tap(watchButton(2)));
        watchVideoToTheEnd();
        EXPECT_EQ(stored("UnlockEpisode3"), watched);
        EXPECT_EQ(counter(screen, 2), std::to_string(watched) + " / 3");
        EXPECT_TRUE(locked(screen, 2)) << "N - 1 videos leave it locked";
    }
    ASSERT_TRUE(tap(watchButton(2)));
    watchVideoToTheEnd();
    EXPECT_EQ(stored("EPISODELOCKS"), 1);
    EXPECT_EQ(stored("UnlockEpisode3"), 0);
    EXPECT_EQ(counter(screen, 2), "0 / 3");
    EXPECT_FALSE(locked(screen, 2));
    EXPECT_TRUE(locked(screen, 1)) << "only the episode the videos were for opens";
    EXPECT_TRUE(tap(card(1))) << "the opened episode can be chosen";
}

TEST_F(EpisodeSelectionTest, ACounterAtOrPastAnyRequiredNumberOpensWithTheNextVideo) {
    struct Case {
        int required;
        int alreadyWatched;
    };
    // A need of 0 or -2 is met by the first video, and 5 watched of 3 is past it already, so the
    // count has to be compared as at least and not as equal.
    for (const Case c : {Case{0, 0}, Case{-2, 0}, Case{1, 0}, Case{3, 5}}) {
        SCOPED_TRACE(::testing::Message()
                     << "required " << c.required << ", watched " << c.alreadyWatched);
        store().deleteAll();
        setStored("UnlockEpisode2", c.alreadyWatched);
        // Sends the row to slot 3 on opening, so the check after the claim can tell whether
        // ScrollValue was kept.
        setStored("EPISODE", 3);
        EpisodeSelection& screen = openEpisodes();
        screen.VideoAdsforEpisode2 = c.required;
        // Claims the reward without a video, right after the needed number is replaced on the open
        // screen.
        screen.ClaimVideoAdReward(RewardTypes::UnlockEpisode2);
        EXPECT_EQ(stored("EPISODELOCKS2"), 1);
        EXPECT_EQ(stored("UnlockEpisode2"), 0);
        EXPECT_FALSE(locked(screen, 1));
        EXPECT_EQ(screen.ScrollValue, 3) << "opening again heads for the same slot";
        scene().destroy(screen.object());
        step();
    }
}

TEST_F(EpisodeSelectionTest, AVideoThatEndsAfterTheScreenClosedCountsNothing) {
    readyController();
    EpisodeSelection& screen = openEpisodes();
    screen.PurchaseEpisode4();
    step();
    ASSERT_NE(ads().showing(), nullptr);
    // The screen goes while the video is on; the 3.5 seconds below let it finish, so only the
    // dropped callback keeps the count at 0.
    scene().destroy(screen.object());
    step();
    EXPECT_FALSE(PluginCallBackManager::isRegistered(screen)) << "closing drops the callback";
    stepSeconds(3.5);
    ads().closeShowing();
    stepSeconds(0.5);
    EXPECT_EQ(stored("UnlockEpisode4"), 0);
    EXPECT_EQ(stored("EPISODELOCKS3"), 0);
}

TEST_F(EpisodeSelectionTest, WithoutAVideoTheNoticeOpensAndNothingCounts) {
    int notices = 0;
    // The template counts how often it is built, which tells that the notice opened once without
    // having to find it.
    menus().NoVideoAlert =
        engine::Template("NoVideoAlert", [&](engine::SceneObject&) { ++notices; });
    makeController();  // nothing loaded yet
    EpisodeSelection& screen = openEpisodes();
    screen.PurchaseEpisode2();
    step();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(stored("UnlockEpisode2"), 0);
    // No request stays behind that a later video could pay.
    EXPECT_EQ(PluginCallBackManager::registrationCount(), 0u);
}

// The second episode in play order opens by finishing the first, or for 50 gems; gems are
// never taken for an episode that is open already, or when the player holds too few.
TEST_F(EpisodeSelectionTest, TheSecondEpisodeOpensByPlayOrForGems) {
    struct Case {
        const char* why;
        bool finishedEpisode0;
        int gems;
        bool tapUnlock;
        int gemsAfter;
        bool open;
    };
    // 60 gems less 50 leave 10, and 49 is one short. In the last case the episode is open by play,
    // so the 60 gems stay.
    const std::vector<Case> cases{
        {"locked, no purchase", false, 60, false, 60, false},
        {"bought for 50 gems", false, 60, true, 10, true},
        {"too few gems", false, 49, true, 49, false},
        {"opened by play: no sale", true, 60, true, 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        store().deleteAll();
        GameConstants::updateGems(c.gems);
        // Winning the last act of episode 0 is what finishes it and opens episode 2.
        if (c.finishedEpisode0) recordActWon(0, GameConstants::MaxActs - 1);
        EpisodeSelection& screen = openEpisodes();
        // A hidden offer is asked directly: its guard must refuse too.
        if (c.tapUnlock && !tap("EpisodeSelection(Clone)/Panel/UnlockallEps")) {
            screen.unlockallEpWithGems();
        }
        step();
        EXPECT_EQ(GameConstants::getGems(), c.gemsAfter);
        EXPECT_EQ(EpisodeSelection::episodeOpen(2), c.open);
        EXPECT_EQ(!locked(screen, 2), c.open);
        EXPECT_EQ(screen.UnlockallEps->object().activeSelf(), !c.open)
            << "the offer is gone once the episode is open";
        // Comes last because a tap that works enters the episode and leaves this screen.
        EXPECT_EQ(static_cast<bool>(engine::ui::tapPath(scene(), card(1))), c.open);
        scene().destroy(screen.object());
        step();
    }
}

TEST_F(EpisodeSelectionTest, EnteringAnEpisodeStoresItAndItsFirstVisit) {
    // Opens episode 3 but not episode 1, so the same screen can refuse one and let the other in.
    setStored("EPISODELOCKS3", 1);
    EpisodeSelection& screen = openEpisodes();
    screen.GoToActivity(1);
    step();
    EXPECT_EQ(stored("EPISODE"), 0) << "a locked episode cannot be entered";
    EXPECT_TRUE(exists("EpisodeSelection(Clone)"));
    screen.GoToActivity(3);
    step();
    EXPECT_EQ(stored("EPISODE"), 3);
    EXPECT_EQ(stored("FIRSTTIMEEPISODE3"), 1);
    EXPECT_FALSE(exists("EpisodeSelection(Clone)"));
    EXPECT_TRUE(exists("ActivitySelection(Clone)"));
}

TEST_F(EpisodeSelectionTest, BothScreensReportThemselvesAsTheyOpen) {
    readyController();
    EpisodeSelection& screen = openEpisodes();
    EXPECT_EQ(OrvoAnalysisManager::Instance()->Activated_Menu, UnicornMenus::Episode_Selection);
    screen.GoToActivity(0);
    // Two steps let the act screen open and report itself before its values are read.
    step(2);
    EXPECT_EQ(OrvoAnalysisManager::Instance()->Activated_Menu, UnicornMenus::Level_Selection);
    EXPECT_EQ(menus().CurrentScreen, UnicornMenus::Level_Selection);
    EXPECT_EQ(menus().PreviousScreen, UnicornMenus::Episode_Selection);
    // Whole lists are compared, so a report sent twice or in the wrong order fails as well.
    EXPECT_EQ(reported("MenuType"),
              (std::vector<std::string>{"_3_EpisodeSelection", "_4_LevelSelection"}));
    EXPECT_EQ(reported("Screens"),
              (std::vector<std::string>{"Episode_Selection", "Activity_Selection"}));
}

}  // namespace
}  // namespace starmane::testing
