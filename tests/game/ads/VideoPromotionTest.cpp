// Our own video promotions on the real-time clock: the skippable one's exit, the playable one's
// pause for a tap, the rewarded one paying the pending reward once, and the rotating widget.
#include "content/ads/VideoPromotions.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/video/VideoPlayer.h"
#include "game/ads/AdWidget.h"
#include "game/ads/OrvoCPAdController.h"
#include "game/ads/OrvoVideoCrossPromotions.h"
#include "game/ads/VideoAdWidget.h"
#include "platform/ads/SimulatedServices.h"
#include "tests/game/ads/AdsFixture.h"

#include <gtest/gtest.h>

namespace starmane::testing {
namespace {

// A screen that asked for a video.
class AskingScreen : public engine::Component {};

// These two are positions in videoAds, as promotion() uses them.
constexpr int kSkippable = 0;  // 12 s
constexpr int kPlayable = 1;   // 15 s, stops at 6 s left

class VideoPromotionTest : public AdsTest {
  protected:
    VideoPromotionTest() {
        engine::ui::UiSystem::install(engine());
        makeController();
        // makeController has to come first: it leaves the "Ads" object that is looked up and
        // dereferenced here.
        content::addVideoPromotions(*scene().find("Ads"));
        step();
    }
    OrvoCPAdController& promotions() { return *OrvoCPAdController::instance.get(); }
    OrvoVideoCrossPromotions& promotion(int ad) {
        return *promotions().videoAds[static_cast<std::size_t>(ad)];
    }
    // Asks for the whole hierarchy, so a part that is switched on under a hidden parent counts as
    // not shown; an empty handle does too.
    static bool shown(const engine::Handle<engine::SceneObject>& part) {
        return part && part->activeInHierarchy();
    }
    std::string timer(int ad) { return promotion(ad).timerText->text; }
    // Real seconds until `holds`, from now; -1 if it never does within `limit`.
    template <class Holds>
    double secondsUntil(Holds holds, double limit = 30.0) {
        // The condition is tried before each step, so one that already holds gives 0, and a result
        // above 0 means that it came about later and within the limit. The answer is only as fine
        // as one step, which is why callers allow 0.1 s.
        const double from = time().realTime();
        while (time().realTime() - from < limit) {
            if (holds()) return time().realTime() - from;
            step();
        }
        return -1.0;
    }
};

TEST_F(VideoPromotionTest, ASkippablePromotionOffersItsExitTwoSecondsAfterFourSecondsAreLeft) {
    promotions().showVideoCrossPromotion(kSkippable);
    step();
    EXPECT_EQ(timer(kSkippable), "12");
    EXPECT_FALSE(shown(promotion(kSkippable).exitButton));
    const double four = secondsUntil([&] { return timer(kSkippable) == "4"; });
    ASSERT_GT(four, 0.0);
    // The label counts the 12 s down, so "4" comes after 12 - 4 = 8 s; the exit follows 2 s later,
    // about 10 s in, before the clip is over.
    EXPECT_NEAR(four, 8.0, 0.1);
    EXPECT_TRUE(shown(promotion(kSkippable).detailWidget));
    EXPECT_FALSE(shown(promotion(kSkippable).exitButton));
    EXPECT_NEAR(secondsUntil([&] { return shown(promotion(kSkippable).exitButton); }), 2.0, 0.1);
    promotion(kSkippable).closeAd();
    // The closing is given time to finish before showing() is expected to be empty.
    stepSeconds(2.0);
    EXPECT_FALSE(promotions().showing());
    EXPECT_TRUE(verdicts().gave.empty()) << "a skippable promotion pays nothing";
    EXPECT_EQ(reported("Ads_Analysis"), std::vector<std::string>{"CP_VIDEO"});
}

TEST_F(VideoPromotionTest, APlayablePromotionStopsAtItsIndexAndGoesOnAtATap) {
    promotions().showVideoCrossPromotion(kPlayable);
    step();
    const double six = secondsUntil([&] { return promotion(kPlayable).waitingForTap(); });
    // 15 s less the 6 s left at the stop makes 9 s of play.
    EXPECT_NEAR(six, 9.0, 0.1);
    EXPECT_EQ(timer(kPlayable), "6");
    EXPECT_TRUE(shown(promotion(kPlayable).tutorial));
    const double stoppedAt = promotion(kPlayable).vp->time();
    stepSeconds(5.0);
    EXPECT_EQ(timer(kPlayable), "6") << "it waits for the tap";
    // Compared without a tolerance beyond rounding: a player that crept on during the 5 s would
    // fail, even if the label still read "6".
    EXPECT_DOUBLE_EQ(promotion(kPlayable).vp->time(), stoppedAt);
    promotion(kPlayable).resumeVideo();
    step();
    EXPECT_FALSE(shown(promotion(kPlayable).tutorial));
    EXPECT_TRUE(promotion(kPlayable).vp->playing());
    // The moment is left open; the exit only has to come after the tap, neither at once nor past
    // the 30 s limit.
    EXPECT_GT(secondsUntil([&] { return shown(promotion(kPlayable).exitButton); }), 0.0);
}

TEST_F(VideoPromotionTest, ARewardedPromotionIsWatchedToItsEndAndPaysThePendingRewardOnce) {
    int paid = 0;
    // The screen that asked stays while the ad boot hands over to the next scene.
    auto& screen = scene().createObject("AskingScreen");
    scene().keepAcrossLoads(screen);
    // The receiver is filed under the same reward type that is made pending below; that match is
    // what leads the payout to this counter.
    PluginCallBackManager::registerReceiver(
        RewardTypes::GemsCard2,
        {engine::handleTo<engine::Component>(screen.addComponent<AskingScreen>()),
         [&paid] { ++paid; }, nullptr});
    PluginCallBackManager::currentRewardType = RewardTypes::GemsCard2;
    // The clip that can be skipped elsewhere is used on purpose: being shown for a reward is what
    // takes its early exit away.
    promotions().showRewardedCrossPromotions(kSkippable);
    step();
    EXPECT_FALSE(promotions().isSkipable);
    stepSeconds(9.5);
    EXPECT_FALSE(shown(promotion(kSkippable).exitButton)) << "no early exit when it pays";
    EXPECT_GT(secondsUntil([&] { return shown(promotion(kSkippable).exitButton); }), 0.0);
    promotion(kSkippable).closeAd();
    // A second close, as from a double tap, must not pay again; both the verdicts and the
    // receiver's own count are checked for one.
    promotion(kSkippable).closeAd();
    stepSeconds(2.0);
    EXPECT_EQ(verdicts().gave.size(), 1u);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(reported("Ads_Analysis"), std::vector<std::string>{"CP_REWARD"});
}

TEST_F(VideoPromotionTest, ASecondShowTakesThePlaceOfTheOneOnScreen) {
    promotions().showVideoCrossPromotion(kSkippable);
    step();
    promotions().showVideoCrossPromotion(kPlayable);
    step();
    EXPECT_EQ(promotions().showing(), &promotion(kPlayable));
    // The earlier promotion is switched off, not just forgotten by showing(), so two never play
    // over each other.
    EXPECT_FALSE(promotion(kSkippable).object().activeSelf());
}

TEST_F(VideoPromotionTest, TheWidgetTurnsThroughTheCardsPassingInstalledApps) {
    engine().services().emplace<engine::ads::InstalledApps, platform::SimulatedInstalledApps>(
        std::vector<std::string>{"studio.a.second"});
    auto& manager = scene().find("Ads")->addComponent<CrossPromoManager>();
    for (const char* package : {"studio.a.first", "studio.a.second", "studio.a.third"}) {
        CrossPromoCreater card;
        card.game_Title = package;
        card.bundle_Id = package;
        manager.crossPromos.push_back(card);
    }
    engine::SceneObject& holder = scene().createObject("Widget");
    auto& widget = holder.addComponent<AdWidget>();
    // The position is static, so it is set back for the turns to start at the first card whatever
    // ran before.
    AdWidget::customWidetSequence = 0;
    std::vector<std::string> seen;
    // Turn 0 shows the first card, turn 1 passes the installed second and shows the third, turn 2
    // wraps to the first, and turn 3 shows the third again.
    for (int turn = 0; turn < 4; ++turn) {
        widget.showNext();
        seen.push_back(widget.shownPackage());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"studio.a.first", "studio.a.third", "studio.a.first",
                                              "studio.a.third"}));
    widget.clicked();
    stepSeconds(2.0);
    // One entry after four turns and one click: turning the cards reports nothing by itself.
    EXPECT_EQ(reported("Ads_Analysis"), std::vector<std::string>{"CP_WIDGET"});
}

TEST_F(VideoPromotionTest, TheVideoWidgetPlaysEachClipToItsEndPassingInstalledApps) {
    engine().services().emplace<engine::ads::InstalledApps, platform::SimulatedInstalledApps>(
        std::vector<std::string>{"studio.b.second"});
    auto& storePage =
        engine().services().emplace<engine::ads::StorePage, platform::SimulatedStorePage>();
    // Under the ad controller's object, which outlives the scenes the controller loads.
    engine::SceneObject& holder = scene().createObject("VideoWidget", scene().find("Ads"));
    auto& player = scene().createObject("Video", &holder).addComponent<engine::VideoPlayer>();
    // Kept inactive while the player and the clips are put in, so the widget can't start on an
    // empty list; setActive(true) below starts it.
    holder.setActive(false);
    auto& widget = holder.addComponent<VideoAdWidget>();
    widget.vp = engine::handleTo(player);
    for (const char* package : {"studio.b.first", "studio.b.second", "studio.b.third"}) {
        auto clip = std::make_shared<engine::VideoClip>();
        clip->name = package;
        // The clip has no picture data; its length alone decides when the widget moves on.
        clip->length = 3.0;
        widget.customAds.push_back({clip, package, package, package});
    }
    VideoAdWidget::customWidetSequence = 0;
    holder.setActive(true);
    // Read without a step: the first clip is chosen as the holder becomes active.
    std::vector<std::string> seen{widget.shownPackage()};
    for (int clip = 0; clip < 3; ++clip) {  // 3 s each, looked at 2 s and 3 s after the last look
        // Clips change at 3, 6 and 9 s, and each round looks once inside a clip and once at its
        // end. The first plays from 0, the third from 3, the first again from 6 and the third from
        // 9.
        stepSeconds(2.0);
        EXPECT_EQ(widget.shownPackage(), seen.back()) << "a clip plays to its end";
        stepSeconds(1.0);
        seen.push_back(widget.shownPackage());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"studio.b.first", "studio.b.third", "studio.b.first",
                                              "studio.b.third"}));
    EXPECT_TRUE(player.playing());
    widget.download();
    stepSeconds(2.0);
    // The store page belongs to the clip playing at the moment of the download, which is the last
    // one seen.
    EXPECT_EQ(storePage.opened(), std::vector<std::string>{"studio.b.third"});
    EXPECT_EQ(reported("Ads_Analysis"), std::vector<std::string>{"CP_WIDGET"});
}

}  // namespace
}  // namespace starmane::testing
