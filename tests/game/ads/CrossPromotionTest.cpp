/*
 * Runs the ad controller over simulated ads with three cards in its list, and checks when a card
 * stands in for an interstitial, which card it is and what showing it changes. A test moves the
 * shared AdConstants::currentState through ask(), then reads the dialog through
 * CrossPromoManager::instance. The card position and several AdConstants flags are static and
 * outlive a controller, so tests set or restore the ones they lean on. Whether ads may show yet is
 * a matter of simulated time: 14 s is enough, half a second is not.
 */
#include "content/ads/CrossPromotions.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/UiSystem.h"
#include "platform/ads/SimulatedServices.h"
#include "tests/game/ads/AdsFixture.h"

#include <gtest/gtest.h>

namespace starmane::testing {
namespace {

using States = AdConstants::States;
using Kind = AdController::BannerAdTypes;

CrossPromoCreater card(std::string title, std::string bundle) {
    CrossPromoCreater made;
    made.game_Title = std::move(title);
    made.game_Discription = "OurGame";
    made.bundle_Id = std::move(bundle);
    made.ios_GameID = "1";
    made.ratings_Android = 4.5f;
    made.sprite_Icon = "star";
    made.sprite_Promo = "rounded";
    return made;
}

// The ad controller with three cards and the shipped card dialog; ads fill unless a test says.
class CrossPromotionTest : public AdsTest {
  protected:
    CrossPromotionTest() {
        engine::ui::UiSystem::install(engine());
        // The cards' descriptions are terms of the texts.
        engine::i18n::Localization::install(engine()).loadTable(
            R"({"language": "en", "terms": {"OurGame": "A game of ours"}})", "cards");
        engine().templates().add(std::string(kCrossPromotionDialog),
                                 content::buildCrossPromotionDialog);
        // The services own the page; the plain pointer only lets a test read what was opened.
        store_ =
            &engine().services().emplace<engine::ads::StorePage, platform::SimulatedStorePage>();
    }

    AdController& promotingController(bool ready = true) {
        AdController& controller = makeController(
            true, {card("First", "studio.a.first"), card("Second", "studio.a.second"),
                   card("Third", "studio.a.third")});
        // Switched on before time runs, so the controller has the promotions from its first step.
        controller.showCrossPromotions = true;
        stepSeconds(ready ? 14.0 : 0.5);
        return controller;
    }

    void ask(AdController& controller, States state) {
        // ChangeState takes no argument, so the state must be in the static before the call.
        AdConstants::currentState = state;
        controller.ChangeState();
        step();
    }

    static CrossPromotionDialog* dialog() {
        CrossPromoManager* manager = CrossPromoManager::instance.get();
        return manager ? manager->CPObbject1() : nullptr;
    }
    // Gives "" when there is no card, so a missing card fails a comparison instead of reading a
    // null.
    static std::string shownTitle() {
        CrossPromotionDialog* shown = dialog();
        return shown && shown->txt_Title ? shown->txt_Title->text : "";
    }

    platform::SimulatedStorePage& store() { return *store_; }

  private:
    platform::SimulatedStorePage* store_ = nullptr;
};

TEST_F(CrossPromotionTest, InterstitialsThatCannotShowGiveTheCardsInListOrderCycling) {
    AdController& controller = promotingController(false);  // before ads may show
    std::vector<std::string> shown;
    for (int ask = 0; ask < 4; ++ask) {
        // The loop counter hides the method of the same name, hence this->. Both states draw on
        // one list position: asks 0, 1 and 2 give First, Second and Third, and ask 3 wraps to
        // First.
        this->ask(controller, ask % 2 == 0 ? States::OnPause : States::OnPlaying);
        shown.push_back(shownTitle());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"First", "Second", "Third", "First"}));
    // One card on screen: each new one took the place of the last.
    EXPECT_EQ(scene().findComponents<CrossPromotionDialog>().size(), 1u);
    stepSeconds(0.5);
    // Parentheses choose the count constructor: four equal entries, one for each card shown.
    EXPECT_EQ(reported("Ads_Analysis"), std::vector<std::string>(4, "CP_INTERSTITIAL"));
}

TEST_F(CrossPromotionTest, ACardStandsInOnlyForInterstitialsThatAreNotReady) {
    const struct {
        const char* name;
        float fill;
        bool limitAds;
        bool showCrossPromotions;
        bool card;
    } cases[] = {
        {"loaded interstitial", 1.f, false, true, false},
        {"no fill", 0.f, false, true, true},
        {"device limits ads", 1.f, true, true, true},
        {"switched off", 0.f, false, false, false},
    };
    for (const auto& c : cases) {
        // Set before the controller is made, because it loads its ads during the 14 s that follow.
        ads().settings().fillRate = c.fill;
        AdController& controller = promotingController();
        controller.showCrossPromotions = c.showCrossPromotions;
        // Set only after those 14 s, with full fill as in the first row, so the limit has to count
        // at the moment of asking and not just at loading.
        AdConstants::limitAds = c.limitAds;
        ask(controller, States::OnMainMenu);
        EXPECT_EQ(dialog() != nullptr, c.card) << c.name;
        // The second condition is for the "switched off" row, where neither an ad nor a card
        // appears.
        EXPECT_EQ(ads().showing() != nullptr, !c.card && c.showCrossPromotions) << c.name;
        ads().closeShowing();
        // Without this a card from one row could still be there when the next row looks at
        // dialog().
        if (CrossPromoManager* manager = CrossPromoManager::instance.get()) {
            manager->DestroyCrossPromotion();
        }
        scene().destroy(controller.object());
        stepSeconds(3.0);
        // The flag is static; left on, it would also cover the next row's loading time.
        AdConstants::limitAds = false;
    }
}

TEST_F(CrossPromotionTest, RewardedVideosNeverFallBackToACard) {
    // The same shortage that brings a card for an interstitial in the table above; here it has to
    // end in one no-video verdict.
    ads().settings().fillRate = 0.f;
    AdController& controller = promotingController();
    ask(controller, States::OnRewarded);
    stepSeconds(0.5);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(verdicts().noVideo.size(), 1u);
}

TEST_F(CrossPromotionTest, TheCardShowsItsAppAndGetOpensThatAppsStorePage) {
    AdController& controller = promotingController(false);
    // Cleared first, so that finding it true below shows that the card set it.
    AdConstants::IsAdWasShowing = false;
    ask(controller, States::OnPause);
    // The second ask moves on to "Second", so the store check can't pass by opening the first
    // entry of the list.
    ask(controller, States::OnPause);
    CrossPromotionDialog* shown = dialog();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->txt_Title->text, "Second");
    EXPECT_EQ(shown->txt_Discription->text, "A game of ours");
    EXPECT_EQ(shown->txt_Ratings->text, "4.5");
    EXPECT_EQ(shown->img_Icon->sprite, "star");
    // Back from the store, no app-open ad.
    EXPECT_TRUE(AdConstants::IsAdWasShowing);
    // The card is under the ad controller's object, so it outlives a scene load like it.
    EXPECT_EQ(shown->object().transform().parent(), &controller.object().transform());

    shown->btn_Get->click();
    EXPECT_EQ(store().opened(), (std::vector<std::string>{"studio.a.second"}));
    EXPECT_NE(dialog(), nullptr) << "Get leaves the card open";
    shown->btn_Cross->click();
    step();
    EXPECT_EQ(dialog(), nullptr);
    // The scene is searched too, since dialog() only tells that the manager no longer points at a
    // card.
    EXPECT_TRUE(scene().findComponents<CrossPromotionDialog>().empty());
}

TEST_F(CrossPromotionTest, TheCardHidesEveryBannerUntilAScreenAsksAgain) {
    AdController& controller = promotingController();
    for (Kind kind : {Kind::BANNER, Kind::ADAPTIVE, Kind::NATIVE}) controller.ShowBannerAd(kind);
    stepSeconds(1.0);
    // Fill drops to 0 before the loaded ad is let go, so no new load can succeed and the next ask
    // has to bring a card.
    ads().settings().fillRate = 0.f;
    controller.staticAd.reset();
    ask(controller, States::OnMainMenu);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_FALSE(controller.bannerView->visible());
    EXPECT_FALSE(controller.adaptiveBannerView->visible());
    EXPECT_FALSE(controller.nativeBannerView->visible());
    // Closing the card does not bring the banners back; the second that follows gives a wrong
    // return time to show.
    dialog()->CloseAd();
    stepSeconds(1.0);
    EXPECT_FALSE(controller.bannerView->visible());
    ads().settings().fillRate = 1.f;
    controller.ShowBannerAd();
    stepSeconds(1.0);
    EXPECT_TRUE(controller.bannerView->visible());
}

TEST_F(CrossPromotionTest, ASharedIndexPastAShorterListStillGivesACard) {
    CrossPromoManager::seq_CrossPromo = 7;
    AdController& controller = promotingController(false);
    ask(controller, States::OnMainMenu);
    // 7 % 3 = 1, the second card; the position kept for the next ask is then 2, back inside the
    // list.
    EXPECT_EQ(shownTitle(), "Second");  // 7 of 3 cards
    EXPECT_EQ(CrossPromoManager::seq_CrossPromo, 2);
}

}  // namespace
}  // namespace starmane::testing
