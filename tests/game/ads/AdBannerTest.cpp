/*
 * Checks how the controller loads, shows, hides, replaces and destroys its standard, adaptive and
 * native banners against the simulated ad service. The fixture builds one controller on first use
 * and runs it past start-up, so a test can set fill rates before touching it. A test then calls a
 * show or hide, moves the virtual clock and reads the banner handles, request flags or recorded
 * loads. Loads take half a second on that clock: one frame leaves a banner loading, one second has
 * it settled.
 */
#include "tests/game/ads/AdsFixture.h"

#include <gtest/gtest.h>

namespace starmane::testing {
namespace {

using Kind = AdController::BannerAdTypes;

class AdBannerTest : public AdsTest {
  protected:
    AdController& controller() {
        if (!controller_) {
            controller_ = &makeController();
            stepSeconds(3.0);  // past the probe; banners need no schedule
        }
        return *controller_;
    }
    static const char* unitOf(Kind kind) {
        return kind == Kind::NATIVE ? "unit/native" : "unit/banner";
    }

  private:
    AdController* controller_ = nullptr;
};

TEST_F(AdBannerTest, SecondShowInTheSameFrameStartsNoSecondLoad) {
    for (Kind kind : {Kind::BANNER, Kind::ADAPTIVE, Kind::NATIVE}) {
        // On the first pass this is read before the controller exists, so a banner load during
        // start-up would also break the count. Standard and adaptive share a unit: standard goes
        // from 0 to 1, adaptive from 1 to 2, native from 0 to 1 on its own.
        const auto before = loadTimes(unitOf(kind)).size();
        controller().ShowBannerAd(kind);
        controller().ShowBannerAd(kind);
        step();
        EXPECT_EQ(loadTimes(unitOf(kind)).size(), before + 1) << static_cast<int>(kind);
    }
}

TEST_F(AdBannerTest, LoadedBannerIsDisplayedAndAHideKeepsItHidden) {
    controller().ShowBannerAd();
    stepSeconds(1.0);
    ASSERT_TRUE(controller().bannerView);
    EXPECT_TRUE(controller().bannerView->visible());
    controller().HideBannerAd();
    EXPECT_FALSE(controller().bannerView->visible());
}

TEST_F(AdBannerTest, HideThatArrivesWhileTheBannerLoadsIsKept) {
    for (Kind kind : {Kind::BANNER, Kind::ADAPTIVE, Kind::NATIVE}) {
        controller().ShowBannerAd(kind);
        step();
        controller().HideBannerAd(kind);
        // The hide came one frame into the load, so the load completes only now and must not turn
        // the banner visible.
        stepSeconds(1.0);
        engine::Handle<engine::ads::BannerAd> banner =
            kind == Kind::BANNER     ? controller().bannerView
            : kind == Kind::ADAPTIVE ? controller().adaptiveBannerView
                                     : controller().nativeBannerView;
        // Without the loaded check, a banner that failed to load would pass as hidden.
        ASSERT_TRUE(banner && banner->isLoaded()) << static_cast<int>(kind);
        EXPECT_FALSE(banner->visible()) << static_cast<int>(kind);
    }
}

TEST_F(AdBannerTest, ShowWhileDisplayedReplacesTheBanner) {
    controller().ShowBannerAd();
    stepSeconds(1.0);
    engine::Handle<engine::ads::BannerAd> first = controller().bannerView;
    controller().ShowBannerAd();
    EXPECT_FALSE(first) << "the old banner is destroyed and reads null";
    stepSeconds(1.0);
    EXPECT_TRUE(controller().bannerView && controller().bannerView->visible());
}

TEST_F(AdBannerTest, FailedNativeBannerIsDestroyedAndHidingItIsHarmless) {
    ads().settings().fillByAdUnit["unit/native"] = 0.f;
    controller().showNativeBannerAd();
    stepSeconds(1.0);
    EXPECT_FALSE(controller().nativeBannerView);
    EXPECT_FALSE(controller().isNativeBannerAdBeingRequested);
    controller().hideNativeBannerAd();
    controller().HideBannerAd();  // no banner at all
}

TEST_F(AdBannerTest, DestroyWhileLoadingLetsTheNextShowLoad) {
    controller().ShowBannerAd();
    ASSERT_TRUE(controller().isBannerAdBeingRequested);
    AdConstants::userHasRatedApp();  // destroys the standard banner
    EXPECT_FALSE(controller().bannerView);
    EXPECT_FALSE(controller().isBannerAdBeingRequested);
    // A request flag left set would swallow this show, as a second show during a load does. No
    // step is needed before comparing, because the request is recorded within the call.
    const auto before = loadTimes("unit/banner").size();
    controller().ShowBannerAd();
    EXPECT_EQ(loadTimes("unit/banner").size(), before + 1);
}

TEST_F(AdBannerTest, NoConnectionShowsNoBannerButLeavesOneOnScreen) {
    controller().ShowBannerAd();
    stepSeconds(1.0);
    network().up = false;
    // Counted over all units, so a load under another format's unit would show up too.
    const auto before = ads().loadRequests().size();
    controller().ShowBannerAd();
    controller().showNativeBannerAd();
    EXPECT_EQ(ads().loadRequests().size(), before);
    EXPECT_TRUE(controller().bannerView && controller().bannerView->visible());
}

TEST_F(AdBannerTest, EmptyAdUnitIsNeverRequested) {
    controller().ANDROID_NativeBanner.clear();
    controller().showNativeBannerAd();
    EXPECT_TRUE(loadTimes("").empty());
    EXPECT_FALSE(controller().nativeBannerView);
}

}  // namespace
}  // namespace starmane::testing
