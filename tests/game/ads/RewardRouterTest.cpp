/*
 * Checks where the reward of a watched video goes: to the screen that asked, to a store grant if
 * that screen has closed, to the router's own default, or nowhere. Most tests skip the ad and call
 * GaveReward directly after registering a receiver by hand; the later ones run
 * RequestRewardedVideo through the simulated ads. Registrations and the current reward type are
 * static and shared by all routers, so the table test clears them for each row. Time scale,
 * analytics reports and the boot scene's hand-over are covered as well.
 */
#include "game/level/GameManagerScript.h"
#include "game/menus/MenuManagerScript.h"
#include "game/state/GameConstants.h"
#include "tests/game/ads/AdsFixture.h"

#include <gtest/gtest.h>

namespace starmane::testing {
namespace {

// A screen that asked for a video.
class AskingScreen : public engine::Component {};

// OpenWithoutReward: a screen that leaves the paying to the router (the objective's skip).
enum class Receiver { Open, OpenWithoutReward, ClosedWithStoreGrant, ClosedWithout, None };

class RewardRouterTest : public AdsTest {
  protected:
    RewardRouterTest() {
        auto& object = scene().createObject("Router");
        router_ = &object.addComponent<PluginCallBackManager>();
    }

    AskingScreen& openScreen(const std::string& name = "Screen") {
        return scene().createObject(name).addComponent<AskingScreen>();
    }

    // Registers the screen as a request would, but without playing an ad. Leaving out the reward
    // callback models a screen that is open yet expects the router to pay, and the store grant is
    // the callback used once the screen is gone.
    void ask(RewardTypes type, AskingScreen& screen, bool withStoreGrant = false,
             bool withReward = true) {
        PluginCallBackManager::RewardReceiver receiver{handleTo<engine::Component>(screen), nullptr,
                                                       nullptr};
        if (withReward) receiver.reward = [this] { ++paidScreen; };
        if (withStoreGrant) receiver.grantInStore = [this] { ++paidStore; };
        PluginCallBackManager::registerReceiver(type, std::move(receiver));
        // GaveReward takes no argument, so the type it pays out has to be set here beforehand.
        PluginCallBackManager::currentRewardType = type;
    }

    PluginCallBackManager& router() { return *router_; }

    // Tell the two callbacks apart: one counts payments into the open screen, the other payments
    // through the store grant.
    int paidScreen = 0;
    int paidStore = 0;

  private:
    PluginCallBackManager* router_ = nullptr;
};

TEST_F(RewardRouterTest, DeliversEachRewardIntoTheScreenTheStoreOrNowhere) {
    // The four numbers are screen payments, store payments, gems gained and boosts gained.
    // FromShop gives 100 gems by itself unless an open screen takes the reward, while GemsCard1
    // has no default and pays nothing without a usable callback. FromPower, FromSkills and the
    // out-of-range value 40 pay nothing even when the screen is open.
    const struct {
        RewardTypes type;
        Receiver receiver;
        int screen, store, gems, boosts;
    } cases[] = {
        {RewardTypes::FromShop, Receiver::Open, 1, 0, 0, 0},
        {RewardTypes::FromShop, Receiver::None, 0, 0, 100, 0},
        {RewardTypes::FromShop, Receiver::ClosedWithout, 0, 0, 100, 0},
        {RewardTypes::FromShop, Receiver::OpenWithoutReward, 0, 0, 100, 0},
        {RewardTypes::FreeBoost, Receiver::OpenWithoutReward, 0, 0, 0, 1},
        {RewardTypes::GemsCard1, Receiver::OpenWithoutReward, 0, 0, 0, 0},
        {RewardTypes::GemsCard1, Receiver::Open, 1, 0, 0, 0},
        {RewardTypes::GemsCard1, Receiver::ClosedWithStoreGrant, 0, 1, 0, 0},
        {RewardTypes::GemsCard1, Receiver::ClosedWithout, 0, 0, 0, 0},
        {RewardTypes::GemsCard1, Receiver::None, 0, 0, 0, 0},
        {RewardTypes::AdsPropUnlock, Receiver::Open, 1, 0, 0, 0},
        {RewardTypes::FreeGems, Receiver::None, 0, 0, 10, 0},
        {RewardTypes::FreeGemsCutScene, Receiver::None, 0, 0, 10, 0},
        {RewardTypes::FreeBoost, Receiver::None, 0, 0, 0, 1},
        {RewardTypes::SkipActivity, Receiver::None, 0, 0, 0, 0},
        {RewardTypes::FromPower, Receiver::Open, 0, 0, 0, 0},
        {RewardTypes::FromSkills, Receiver::Open, 0, 0, 0, 0},
        {static_cast<RewardTypes>(40), Receiver::Open, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << rewardTypeName(c.type) << " receiver " << static_cast<int>(c.receiver));
        // Registrations are static, so a receiver from the previous row could otherwise be paid in
        // this one.
        PluginCallBackManager::clearRegistrations();
        paidScreen = paidStore = 0;
        // Gems and boosts pile up from row to row, so each row compares the change and not the
        // total.
        const int gems = GameConstants::getGems();
        const int boosts = GameConstants::GetBoost();
        // Rows without a receiver never reach ask(), which would otherwise set the type.
        PluginCallBackManager::currentRewardType = c.type;
        if (c.receiver != Receiver::None) {
            AskingScreen& screen = openScreen();
            ask(c.type, screen, c.receiver == Receiver::ClosedWithStoreGrant,
                c.receiver != Receiver::OpenWithoutReward);
            if (c.receiver != Receiver::Open && c.receiver != Receiver::OpenWithoutReward) {
                // The screen is destroyed after it has registered, and the step completes the
                // removal, so the router meets a receiver whose screen no longer exists.
                scene().destroy(screen.object());
                step();
            }
        }
        router().GaveReward();
        EXPECT_EQ(paidScreen, c.screen);
        EXPECT_EQ(paidStore, c.store);
        EXPECT_EQ(GameConstants::getGems() - gems, c.gems);
        EXPECT_EQ(GameConstants::GetBoost() - boosts, c.boosts);
    }
}

TEST_F(RewardRouterTest, OneVideoPaysOnce) {
    AskingScreen& screen = openScreen();
    ask(RewardTypes::GemsCard2, screen);
    router().GaveReward();
    // The first call uses up the request, so a repeated reward signal must not pay the screen
    // again.
    router().GaveReward();
    EXPECT_EQ(paidScreen, 1);
}

TEST_F(RewardRouterTest, AskingAgainReplacesTheScreensRegistration) {
    AskingScreen& screen = openScreen();
    ask(RewardTypes::AdsPropUnlock, screen);
    ask(RewardTypes::AdsPropUnlock, screen);
    EXPECT_EQ(PluginCallBackManager::registrationCount(), 1u);
    // Registrations are kept per screen and not per type: asking for a different reward replaces
    // the earlier request, and the count stays at 1.
    ask(RewardTypes::AdsSkinUnlock, screen);
    EXPECT_EQ(PluginCallBackManager::registrationCount(), 1u);
    router().GaveReward();
    EXPECT_EQ(paidScreen, 1);
}

TEST_F(RewardRouterTest, DestroyedScreensRegistrationIsDropped) {
    AskingScreen& screen = openScreen();
    ask(RewardTypes::FreeStruff, screen);
    scene().destroy(screen.object());
    step();
    // The entry is gone before any reward arrives, and FreeStruff then pays nothing for lack of a
    // receiver.
    EXPECT_EQ(PluginCallBackManager::registrationCount(), 0u);
    router().GaveReward();
    EXPECT_EQ(paidScreen, 0);
}

TEST_F(RewardRouterTest, OnlyTheLatestOfTwoAskingScreensIsPaid) {
    AskingScreen& first = openScreen("First");
    AskingScreen& second = openScreen("Second");
    ask(RewardTypes::FreeStruff, first);  // its video was cancelled
    ask(RewardTypes::FreeStruff, second);
    router().GaveReward();
    EXPECT_EQ(paidScreen, 1);
    // Paying the second screen also drops the first one's stale registration, so the next reward
    // signal cannot reach it.
    EXPECT_FALSE(PluginCallBackManager::isRegistered(first));
    router().GaveReward();
    EXPECT_EQ(paidScreen, 1);
}

TEST_F(RewardRouterTest, RouterCountsLaunches) {
    // The router made by the fixture counts as the first launch, and the count is saved under
    // RateCount as well as kept in the field.
    EXPECT_EQ(router().rateCount, 1);
    EXPECT_EQ(store().getInt("RateCount"), 1);
}

// The whole road: the screen asks, the test ad plays, the reward reaches the screen on close.
TEST_F(RewardRouterTest, WatchedVideoPaysTheScreenThatAsked) {
    readyController();
    AskingScreen& screen = openScreen();
    int paid = 0;
    ASSERT_TRUE(PluginCallBackManager::RequestRewardedVideo(
        RewardTypes::HealthBits3, {handleTo<engine::Component>(screen), [&] { ++paid; }, {}},
        UnicornMenus::Shop_Menu));
    step();
    ASSERT_NE(ads().showing(), nullptr);
    // Game time stands still while the ad shows, yet the ad keeps running as the test steps.
    EXPECT_EQ(time().timeScale(), 0.f);
    // Long enough for the video to count as watched; the cancelled test closes its ad after one
    // second instead.
    stepSeconds(3.5);
    ads().closeShowing();
    EXPECT_EQ(paid, 0) << "decided a quarter second after the close";
    stepSeconds(0.5);
    EXPECT_EQ(paid, 1);
    // Keeps running well past the payout, to catch a late second one.
    stepSeconds(5.0);
    EXPECT_EQ(paid, 1);
}

TEST_F(RewardRouterTest, NoFillOpensOneNoVideoDialogAndReportsIt) {
    int dialogs = 0;
    {
        engine::Scene::Construction building(scene());
        auto& menus = scene().createObject("MenuManager").addComponent<MenuManagerScript>();
        menus.NoVideoAlert =
            engine::Template("NoVideoAlert", [&](engine::SceneObject&) { ++dialogs; });
    }
    // Must come before the controller is made ready, since the rewarded ad is requested while that
    // happens.
    ads().settings().fillRate = 0.f;
    readyController();
    AskingScreen& screen = openScreen();
    int paid = 0;
    // The rewarded ad object exists (its load failed), so the availability check lets it by.
    EXPECT_TRUE(PluginCallBackManager::RequestRewardedVideo(
        RewardTypes::FreeGift, {handleTo<engine::Component>(screen), [&] { ++paid; }, {}},
        UnicornMenus::Main_Menu));
    // The menu passed with the request is recorded as the active one, even though no video
    // follows.
    EXPECT_EQ(OrvoAnalysisManager::Instance()->Activated_Menu, UnicornMenus::Main_Menu);
    stepSeconds(1.0);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(reported("Ads_Analysis"), (std::vector<std::string>{"NO_REWARD"}));
}

TEST_F(RewardRouterTest, CancelledVideoIsReportedAndPaysNothing) {
    readyController();
    AskingScreen& screen = openScreen();
    int paid = 0;
    ASSERT_TRUE(PluginCallBackManager::RequestRewardedVideo(
        RewardTypes::AdsSkinUnlock, {handleTo<engine::Component>(screen), [&] { ++paid; }, {}},
        UnicornMenus::Character_Selection));
    step();
    stepSeconds(1.0);
    ads().closeShowing();
    stepSeconds(1.0);
    EXPECT_EQ(paid, 0);
    // The video is reported once when it shows and again when it is closed early; both reports
    // come from one request.
    EXPECT_EQ(reported("Ads_Analysis"), (std::vector<std::string>{"REWARDED", "CANCEL_REWARD"}));
}

TEST_F(RewardRouterTest, ClosedInterstitialRestoresTimeUnlessTheGameIsPaused) {
    router().VideoAdClosed();
    EXPECT_EQ(time().timeScale(), 1.f);
    auto& hub = scene().createObject("GameManager").addComponent<GameManagerScript>();
    step();
    // A pause by the game manager is respected, so time stays at 0 after the ad closes.
    hub.GamePause();
    router().VideoAdClosed();
    EXPECT_EQ(time().timeScale(), 0.f) << "the pause screen's interstitial leaves the game paused";
    hub.GameUnPause();
    // Time is stopped here without a game pause. The router must go by the pause state and not by
    // the time scale it finds, or the game would stay frozen after the ad.
    time().setTimeScale(0.f);  // a rate dialog of the caller's own
    router().VideoAdClosed();
    EXPECT_EQ(time().timeScale(), 1.f);
}

TEST_F(RewardRouterTest, ScreensReportTheirNameAndMenuKind) {
    router().ScreensCall("Settings");
    router().sendAnalytics(MenuType::_7_CoinRewardMenu);
    EXPECT_EQ(reported("Screens"), (std::vector<std::string>{"Settings"}));
    // The menu kind is reported by the spelling of its enumerator, leading underscore included, so
    // renaming one changes the reported value.
    EXPECT_EQ(reported("MenuType"), (std::vector<std::string>{"_7_CoinRewardMenu"}));
}

TEST_F(RewardRouterTest, ProbeAnswerHandsTheBootSceneOver) {
    // Getting the ad controller ready is enough to move on from the boot scene; the test loads
    // nothing itself.
    readyController();
    EXPECT_EQ(engine().scenes().activeSceneName(), "AfterAdBoot");
}

}  // namespace
}  // namespace starmane::testing
