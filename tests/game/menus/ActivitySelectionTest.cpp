/*
 * Checks the act selection screen against the store: which acts open, where the row scrolls by
 * itself, and what a video, gems or a promotion button change. A test usually writes the store
 * first and opens the screen after, because the screen takes its state from the stored lock as it
 * opens. Time then has to pass before an act is tapped, since the row refuses taps while it
 * scrolls. Small helpers turn the screen's per-act lists into lists of act numbers, so that one
 * comparison covers the whole row.
 */
#include "content/menus/CrossPromotionLinks.h"
#include "engine/ads/AppServices.h"
#include "game/menus/ActivityButton.h"
#include "tests/game/menus/SelectionTestFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace starmane::testing {
namespace {

using State = ActivityButton::State;

// Keeps the requested ids in order in place of opening a store, so one comparison shows both which
// page was asked for and that it was asked for once.
class RecordingStorePage final : public engine::ads::StorePage {
  public:
    std::vector<std::string> opened;
    void open(const std::string& appId) override { opened.push_back(appId); }
};

class ActivitySelectionTest : public SelectionTest {
  protected:
    static constexpr const char* kRow = "ActivitySelection(Clone)/Panel/bar/Viewport/Content/";

    static std::string watchButton(int act) {
        return std::string(kRow) + "Act" + std::to_string(act) + "/locks/WatchUnclocks";
    }
    // Looks at the whole chain of parents, so a button whose own flag is on still counts as hidden
    // under a switched-off parent.
    static bool shown(const engine::Handle<engine::ui::Button>& button) {
        return button->object().activeInHierarchy();
    }
    // Acts whose "watch a video" badge is up, and acts that shine.
    static std::vector<int> badged(const ActivitySelection& screen) {
        std::vector<int> acts;
        for (int act = 0; act < screen.actCount(); ++act) {
            if (shown(screen.WatchUnclocks[static_cast<std::size_t>(act)])) acts.push_back(act);
        }
        return acts;
    }
    static std::vector<int> shining(const ActivitySelection& screen) {
        std::vector<int> acts;
        for (int act = 0; act < screen.actCount(); ++act) {
            if (screen.animators[static_cast<std::size_t>(act)]->shining()) acts.push_back(act);
        }
        return acts;
    }
    // Reads only the flags of the act buttons. They are set as soon as the screen opens, while
    // Stopper still keeps taps away, so an act listed here need not be tappable yet.
    static std::vector<int> interactable(const ActivitySelection& screen) {
        std::vector<int> acts;
        for (int act = 0; act < screen.actCount(); ++act) {
            if (screen.levels[static_cast<std::size_t>(act)]->interactable) acts.push_back(act);
        }
        return acts;
    }
    static std::vector<int> upTo(int last) {
        std::vector<int> acts;
        for (int act = 0; act <= last; ++act) acts.push_back(act);
        return acts;
    }

    // A player past the tutorial, in episode 0 with `unlocked` as its act lock.
    void playerAt(int unlocked, int gems = 0) {
        // The wipe has to come first, as it would erase the values written below. It also keeps
        // one loop case from leaking into the next; tutorial value 1 is what takes the screen out
        // of its first-play behaviour.
        store().deleteAll();
        GameConstants::updateTutorial(1);
        GameConstants::updateGems(gems);
        setStored("ACTLOCKS0", unlocked);
    }
};

// The act lock as stored (10 once the episode's last act is won): which acts can be chosen,
// where the row's automatic scroll ends (and that it does end, so the row takes taps again),
// and which act shows the video badge and the shine.
TEST_F(ActivitySelectionTest, TheActLockOpensTheActsUpToItAndTheRowScrollsToTheNewest) {
    readyController();
    struct Case {
        int unlocked;
        float end;
        std::vector<int> badge;
        int newest;
        bool unlockAllOffered;
    };
    // The row has ten acts and so nine steps between them, which puts act 4 at 4 / 9, about 0.444.
    // Lock 10 has no act of its own, so the newest act stays 9; from lock 9 on there is no next
    // act to offer a video for.
    const std::vector<Case> cases{
        {0, 0.f, {1}, 0, true},
        {4, 4.f / 9.f, {5}, 4, true},
        {9, 1.f, {}, 9, false},
        {10, 1.f, {}, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "act lock " << c.unlocked);
        playerAt(c.unlocked);
        ActivitySelection& screen = openActs();
        EXPECT_EQ(interactable(screen), upTo(c.newest));
        EXPECT_NEAR(screen.max, c.end, 1e-5f);
        stepSeconds(3.0);
        EXPECT_TRUE(screen.stop) << "the automatic scroll ends";
        EXPECT_FALSE(screen.Stopper->activeSelf()) << "the row takes the player's taps again";
        // The scroll may stop up to 0.01 short of its target but may hardly pass it, hence the two
        // different margins.
        EXPECT_GE(screen.bar->normalizedPosition().x, c.end - 0.01f);
        EXPECT_LE(screen.bar->normalizedPosition().x, c.end + 1e-4f);
        EXPECT_EQ(badged(screen), c.badge);
        for (const int act : c.badge) {
            EXPECT_EQ(screen.animators[static_cast<std::size_t>(act)]->state(), State::unlockad);
        }
        EXPECT_EQ(shining(screen), std::vector<int>{c.newest});
        EXPECT_EQ(screen.animators[static_cast<std::size_t>(c.newest)]->state(),
                  State::unlocklevel);
        EXPECT_EQ(shown(screen.UnlockAllLevels), c.unlockAllOffered);
        scene().destroy(screen.object());
        step();
    }
}

TEST_F(ActivitySelectionTest, WhileTheRowMovesByItselfTheActsWaitForIt) {
    // With lock 9 act 1 is open, so its refused tap can only come from the moving row; the row
    // also has the longest way to go and is still under way after one step.
    playerAt(9);
    ActivitySelection& screen = openActs();
    step();
    EXPECT_TRUE(screen.Stopper->activeSelf());
    EXPECT_FALSE(tap(std::string(kRow) + "Act1/levels1"));
    stepSeconds(3.0);
    EXPECT_TRUE(tap(std::string(kRow) + "Act9/levels9"));
    EXPECT_EQ(GameConstants::getCurrentAct(), 9);
    EXPECT_TRUE(exists("CharacterSelection(Clone)"));
}

TEST_F(ActivitySelectionTest, OnTheFirstPlayTheHandShowsTheActAndNothingMoves) {
    readyController();
    // playerAt is not used here because it would store tutorial value 1. Lock 3 would normally
    // send the row to 3 / 9, so a position of 0 shows that the scroll was held back.
    store().deleteAll();
    setStored("ACTLOCKS0", 3);
    ActivitySelection& screen = openActs();
    stepSeconds(1.0);
    EXPECT_TRUE(screen.stop);
    EXPECT_FLOAT_EQ(screen.bar->normalizedPosition().x, 0.f);
    for (int act = 0; act < screen.actCount(); ++act) {
        EXPECT_EQ(screen.Hand[static_cast<std::size_t>(act)]->activeSelf(), act == 3) << act;
    }
    EXPECT_TRUE(badged(screen).empty()) << "no video offer during the tutorial";
    EXPECT_FALSE(shown(screen.UnlockAllLevels));
}

TEST_F(ActivitySelectionTest, AVideoOpensTheNextActAndTheStoreKeepsIt) {
    readyController();
    playerAt(3);
    ActivitySelection& screen = openActs();
    stepSeconds(3.0);
    ASSERT_TRUE(tap(watchButton(4)));
    watchVideoToTheEnd();
    EXPECT_EQ(stored("ACTLOCKS0"), 4);
    EXPECT_EQ(interactable(screen), upTo(4));
    EXPECT_EQ(badged(screen), std::vector<int>{5});
    EXPECT_EQ(shining(screen), std::vector<int>{4});
    EXPECT_TRUE(screen.stop);
    EXPECT_NEAR(screen.bar->normalizedPosition().x, 4.f / 9.f, 0.01f) << "it glided to the act";
    scene().destroy(screen.object());
    step();
    EXPECT_EQ(interactable(openActs()), upTo(4)) << "a new screen reads the stored lock";
}

TEST_F(ActivitySelectionTest, AVideoForAClosedScreenOpensNothing) {
    readyController();
    playerAt(3);
    ActivitySelection& screen = openActs();
    stepSeconds(3.0);
    ASSERT_TRUE(tap(watchButton(4)));
    step();
    ASSERT_TRUE(tap("ActivitySelection(Clone)/Panel/BackButton"));
    EXPECT_FALSE(PluginCallBackManager::isRegistered(screen));
    // The video plays past its end, so it has earned its reward; the lock stays at 3 only because
    // closing the screen dropped the callback.
    stepSeconds(3.5);
    ads().closeShowing();
    stepSeconds(0.5);
    EXPECT_EQ(stored("ACTLOCKS0"), 3);
    EXPECT_TRUE(exists("EpisodeSelection(Clone)"));
}

// All acts for 150 gems: refused with fewer gems, and refused (with the offer hidden) when
// every act is open already, so nothing is charged for nothing.
TEST_F(ActivitySelectionTest, UnlockingAllActsForGems) {
    struct Case {
        const char* why;
        int unlocked;
        int gems;
        int gemsAfter;
        int unlockedAfter;
        int allLocks;
    };
    // 200 gems less 150 leave 50, and 149 is one short. ALLLOCKS0 marks the purchase and not the
    // state: it stays 0 where the acts were open already.
    const std::vector<Case> cases{
        {"paid", 2, 200, 50, 9, 1},
        {"too few gems", 2, 149, 149, 2, 0},
        {"all open already", 9, 500, 500, 9, 0},
        {"episode finished", 10, 500, 500, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        playerAt(c.unlocked, c.gems);
        ActivitySelection& screen = openActs();
        // Called directly because the button is hidden once all acts are open, and the method has
        // to refuse by itself.
        screen.unlockall();
        step();
        EXPECT_EQ(GameConstants::getGems(), c.gemsAfter);
        EXPECT_EQ(stored("ACTLOCKS0"), c.unlockedAfter);
        EXPECT_EQ(stored("ALLLOCKS0"), c.allLocks);
        EXPECT_EQ(shown(screen.UnlockAllLevels), c.unlockedAfter < 9)
            << "offered while acts are shut";
        if (c.allLocks == 1) {
            EXPECT_EQ(GameConstants::getTutorial(), 3);
            EXPECT_EQ(interactable(screen), upTo(9));
        }
        scene().destroy(screen.object());
        step();
    }
}

TEST_F(ActivitySelectionTest, TheFreeUnlockIsATestControlOnly) {
    for (const bool testing : {false, true}) {
        SCOPED_TRACE(testing ? "testing" : "playing");
        playerAt(1);
        PluginCallBackManager& router =
            scene().createObject("Router").addComponent<PluginCallBackManager>();
        router.IsTesting = testing;
        ActivitySelection& screen = openActs();
        EXPECT_EQ(shown(screen.UnlockAllFree), testing);
        // With testing off the button is hidden, so the direct call proves that the method checks
        // the flag too: the lock stays 1 and does not become 9.
        screen.UnLockAllLevels();
        EXPECT_EQ(stored("ACTLOCKS0"), testing ? 9 : 1);
        scene().destroy(screen.object());
        scene().destroy(router.object());
        step();
    }
}

TEST_F(ActivitySelectionTest, ActsPastTheLockCannotBeStarted) {
    playerAt(2);
    ActivitySelection& screen = openActs();
    // One past the lock, past the end of the row, and below zero. Act 2, the lock itself, is the
    // last one that starts.
    for (const int act : {3, 12, -1}) screen.StartLevel(act);
    step();
    EXPECT_EQ(GameConstants::getCurrentAct(), 0);
    EXPECT_TRUE(exists("ActivitySelection(Clone)"));
    screen.StartLevel(2);
    step();
    EXPECT_EQ(GameConstants::getCurrentAct(), 2);
    EXPECT_FALSE(exists("ActivitySelection(Clone)"));
}

TEST_F(ActivitySelectionTest, APromotionButtonOpensItsStorePageOnce) {
    auto& storePage = engine().services().emplace<engine::ads::StorePage, RecordingStorePage>();
    ActivitySelection& screen = openActs();
    EXPECT_FALSE(shown(screen.CrossPromoAButton)) << "the configuration leaves it out";
    ASSERT_TRUE(shown(screen.CrossPromoBButton));
    ASSERT_TRUE(tap("ActivitySelection(Clone)/Panel/CrossPromoBButton"));
    EXPECT_EQ(storePage.opened, std::vector<std::string>{screen.CrossPromoBAppId});
    EXPECT_FALSE(shown(screen.CrossPromoBButton));
}

TEST_F(ActivitySelectionTest, PromotionLinksAreCheckedWhenRead) {
    using content::menus::CrossPromotionLinks;
    const auto parse = [](const char* text) {
        return content::menus::parseCrossPromotionLinks(nlohmann::json::parse(text));
    };
    // The first entry has no shown field and counts as shown; the second says false, and its appId
    // comes back empty although the text holds one.
    const auto good = parse(R"({"CrossPromoBButton": {"title": "T", "appId": "studio.t"},
                                "CrossPromoAButton": {"title": "U", "appId": "studio.u",
                                                      "shown": false}})");
    ASSERT_TRUE(std::holds_alternative<CrossPromotionLinks>(good));
    EXPECT_EQ(std::get<CrossPromotionLinks>(good).b.appId, "studio.t");
    EXPECT_TRUE(std::get<CrossPromotionLinks>(good).a.appId.empty()) << "not shown";
    // Each text breaks one rule: an array for the whole, a string for an entry, a missing appId,
    // an empty title, and a number where shown must be true or false. Parsing then returns a
    // message in place of links.
    for (const char* broken :
         {R"([1, 2])", R"({"CrossPromoAButton": "studio.u"})",
          R"({"CrossPromoAButton": {"title": "U"}})",
          R"({"CrossPromoBButton": {"title": "", "appId": "studio.t"}})",
          R"({"CrossPromoBButton": {"title": "T", "appId": "s", "shown": 1}})"}) {
        EXPECT_TRUE(std::holds_alternative<std::string>(parse(broken))) << broken;
    }
}

TEST_F(ActivitySelectionTest, ActNamesComeFromTheStoryAndAStrangeEpisodeLeavesThemEmpty) {
    setStored("EPISODE", 7);
    ActivitySelection& screen = openActs();
    for (const auto& name : screen.unlocks) EXPECT_EQ(name->text, "");
    EXPECT_EQ(interactable(screen), upTo(0));
}

}  // namespace
}  // namespace starmane::testing
