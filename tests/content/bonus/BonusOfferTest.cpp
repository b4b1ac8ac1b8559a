// The bonus-level offer as the player meets it: opened by the menu manager with the game's
// content and the ads stack, a catalogue row for every side activity, and taps.
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/bonus/BonusLevelMenuListener.h"
#include "game/stable/SideActivity.h"
#include "game/stable/SideActivityManager.h"
#include "tests/content/menus/MenuWithAdsFixture.h"

#include <memory>
#include <string>

namespace starmane::testing {
namespace {

using Offer = BonusLevelMenuListener;

constexpr const char* kOffer = "BonusLevelMenu(Clone)/Panel/";

class BonusOfferTest : public MenuWithAdsTest {
  protected:
    BonusOfferTest() {
        engine().templates().add("FixtureBonus", [](engine::SceneObject&) {});
    }

    // A row for each of `activities`, all playing an empty fixture.
    void catalogueOf(std::initializer_list<MiniActivities> activities) {
        auto catalogue = std::make_shared<SideActivity>();
        for (const MiniActivities activity : activities) {
            SideActivitiesData row;
            row.ActivityState = activity;
            row.ActivityPrefab = engine().templates().find("FixtureBonus");
            catalogue->SideActivityData.push_back(row);
        }
        engine().services().provide<SideActivity>(catalogue);
    }
    void everyActivity() {
        catalogueOf({MiniActivities::Run_BonusLevel, MiniActivities::Watering_BathLevel,
                     MiniActivities::Hurdle_BonusLevel, MiniActivities::Gems_BonusLevel});
    }

    Offer& openOffer() {
        MenuManagerScript& menus = *MenuManagerScript::instance.get();
        menus.ShowSideactivityMenu = true;
        EXPECT_NE(menus.open(menus.BonuslevelMenu), nullptr);
        step(2);
        EXPECT_TRUE(Offer::Instance);
        return *Offer::Instance.get();
    }

    void tap(const std::string& button) {
        step();
        const auto result = engine::ui::tapPath(scene(), std::string(kOffer) + button);
        EXPECT_TRUE(result) << button << ": " << result.reason;
        step();
    }

    static bool interactable(const engine::Handle<engine::ui::Button>& button) {
        return button && button->interactable;
    }
    static bool shown(const engine::Handle<engine::ui::Button>& button) {
        return button && button->object().activeInHierarchy();
    }

    // Behind the loading screen into "GamePlay".
    void arrive() {
        stepSeconds(2.5);
        EXPECT_EQ(engine().scenes().activeSceneName(), "GamePlay");
    }
};

// Every opening moves the rotation on: what each stored turn offers, the turn stored back, the
// heading and poster, and the free first offer against the video ones.
TEST_F(BonusOfferTest, TheRotationOffersRunBathHurdleGemsAndOnlyTheFirstIsFree) {
    everyActivity();
    enterMenu();
    const struct {
        int turn;
        MiniActivities offered;
        int stored;
        bool free;
        const char* heading;
        const char* poster;
    } cases[] = {
        {0, MiniActivities::Run_BonusLevel, 1, true, "BONUS RUN", "Run_BonusLevel_Render"},
        {1, MiniActivities::Watering_BathLevel, 2, false, "UNICORN BATH", "Watering_Bath_Render"},
        {2, MiniActivities::Hurdle_BonusLevel, 3, false, "RUNNING BONUS",
         "Hurdles_BonusLevel_Render"},
        {3, MiniActivities::Gems_BonusLevel, 0, false, "GEM BONUS", "Gems_BonusLevel_Render"},
        {4, MiniActivities::Run_BonusLevel, 1, false, "BONUS RUN", "Run_BonusLevel_Render"},
        {7, MiniActivities::Run_BonusLevel, 1, false, "BONUS RUN", "Run_BonusLevel_Render"},
        {-4, MiniActivities::Run_BonusLevel, 1, false, "BONUS RUN", "Run_BonusLevel_Render"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "SideActivityTurn " << c.turn);
        store().setInt("SideActivityTurn", c.turn);
        Offer& offer = openOffer();
        EXPECT_EQ(offer.offered(), c.offered);
        EXPECT_EQ(MenuManagerScript::instance.get()->SelectedMiniActivity, c.offered);
        EXPECT_EQ(store().getInt("SideActivityTurn", -1), c.stored);
        EXPECT_EQ(store().getInt("SideActivityFirstTurn", -1), 1);
        EXPECT_EQ(shown(offer.PlayButton), c.free);
        EXPECT_EQ(shown(offer.VideoPlayButton), !c.free);
        EXPECT_EQ(offer.HeadingText->text, c.heading);
        for (const char* poster : {"Run_BonusLevel_Render", "Watering_Bath_Render",
                                   "Hurdles_BonusLevel_Render", "Gems_BonusLevel_Render"}) {
            EXPECT_EQ(scene().findPath(std::string(kOffer) + poster)->activeSelf(),
                      std::string(poster) == c.poster)
                << poster;
        }
        EXPECT_EQ(MenuManagerScript::instance.get()->CurrentScreen,
                  UnicornMenus::SideActivity_Start_Menu);
        scene().destroy(offer.object());
        step();
    }
}

// The free Play starts the offered activity in "GamePlay", once: the flags, the start event, and
// the buttons locked behind it.
TEST_F(BonusOfferTest, PlayStartsTheActivityOnce) {
    everyActivity();
    enterMenu();
    Offer& offer = openOffer();
    ASSERT_TRUE(offer.isFree());
    tap("PlayButton");
    const MenuManagerScript& menus = *MenuManagerScript::instance.get();
    EXPECT_TRUE(menus.PlaySideActivity);
    EXPECT_FALSE(menus.ShowSideactivityMenu);
    EXPECT_TRUE(offer.handedOver());
    EXPECT_FALSE(interactable(offer.CloseButton)) << "Close cannot follow Play";
    offer.CloseMenu();
    EXPECT_TRUE(menus.PlaySideActivity);
    arrive();
    EXPECT_TRUE(SideActivityManager::Instance) << "the side activity plays";
    EXPECT_EQ(SideActivityManager::Instance.get()->selection(), MiniActivities::Run_BonusLevel);
    stepSeconds(0.5);
    EXPECT_EQ(reported("SideActivity"), std::vector<std::string>{"Run_BonusLevel"});
}

// The video Play locks the offer until its outcome: a cancelled ad unlocks it, a watched one
// starts the activity; a second reward starts nothing more.
TEST_F(BonusOfferTest, TheVideoPlayLocksUntilItsOutcome) {
    everyActivity();
    enterMenu();
    store().setInt("SideActivityFirstTurn", 1);
    Offer& offer = openOffer();
    ASSERT_FALSE(offer.isFree());
    tap("VideoPlayButton");
    EXPECT_TRUE(offer.videoPending());
    for (const auto* button : {&offer.VideoPlayButton, &offer.CloseButton}) {
        EXPECT_FALSE(interactable(*button));
    }
    offer.CloseMenu();
    EXPECT_FALSE(offer.handedOver()) << "no Close while the video runs";
    step();
    ads().closeShowing();  // before its end: cancelled
    stepSeconds(0.5);
    EXPECT_FALSE(offer.videoPending());
    EXPECT_TRUE(interactable(offer.CloseButton));
    EXPECT_FALSE(MenuManagerScript::instance.get()->PlaySideActivity);
    tap("VideoPlayButton");
    watchShowingVideo();
    EXPECT_TRUE(offer.handedOver());
    EXPECT_TRUE(MenuManagerScript::instance.get()->PlaySideActivity);
    offer.ReceiveVideoAdReward();
    arrive();
    EXPECT_TRUE(SideActivityManager::Instance);
}

// Close, with no video to be had or for an activity the game does not have yet, goes on with
// the story.
TEST_F(BonusOfferTest, CloseAndAnActivityNotInTheGameGoOnWithTheStory) {
    const struct {
        const char* name;
        bool bathInGame;
        bool tapClose;
    } cases[] = {{"closed", true, true}, {"not in the game", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bathInGame) {
            everyActivity();
        } else {
            catalogueOf({MiniActivities::Run_BonusLevel, MiniActivities::Hurdle_BonusLevel});
        }
        enterMenu();
        store().setInt("SideActivityFirstTurn", 1);
        store().setInt("SideActivityTurn", 1);  // the bath's turn
        Offer& offer = openOffer();
        if (c.tapClose) tap("CloseButton");
        EXPECT_TRUE(offer.handedOver());
        EXPECT_FALSE(MenuManagerScript::instance.get()->PlaySideActivity);
        EXPECT_EQ(store().getInt("SideActivityTurn", -1), 2) << "the turn is taken either way";
        arrive();
        EXPECT_FALSE(SideActivityManager::Instance) << "the story goes on";
    }
}

}  // namespace
}  // namespace starmane::testing
