/*
 * Checks the ad settings from file to scene. The shipped JSON must load with sensible values, and
 * broken variants of it, written to a temporary file, must come back as error text and not as a
 * config. The last tests register the ad content with an engine and create its objects from the
 * templates, to see that the loaded values and the overlay's close button reach the scene.
 */
#include "content/ContentPaths.h"
#include "content/ads/AdsContent.h"
#include "engine/ads/AdOverlay.h"
#include "engine/core/Log.h"
#include "engine/ui/Tap.h"
#include "game/ads/InAppReviewManager.h"
#include "tests/support/SceneTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace starmane::testing {
namespace {

namespace fs = std::filesystem;

TEST(AdsConfigTest, ShippedFileNamesEveryUnitAndTwoProbeAddresses) {
    const auto loaded = content::loadAdsConfig(content::contentFile("ads/ads.json"));
    // The loader returns either a config or an error text, so on failure the text is printed as
    // the reason.
    ASSERT_TRUE(std::holds_alternative<content::AdsConfig>(loaded))
        << std::get<std::string>(loaded);
    const auto& config = std::get<content::AdsConfig>(loaded);
    for (const std::string* unit :
         {&config.units.banner, &config.units.nativeBanner, &config.units.staticAd,
          &config.units.interstitial, &config.units.rewarded, &config.units.rewardedInterstitial,
          &config.units.open, &config.applicationId, &config.testDeviceId}) {
        EXPECT_FALSE(unit->empty());
    }
    EXPECT_FALSE(config.showLogs) << "debug lines are off unless asked for";
    EXPECT_FALSE(config.IsTesting) << "test buttons are off unless asked for";
    const auto& urls = config.websites.websitesToPing;
    ASSERT_EQ(urls.size(), 2u);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix. One address is secure and the other is plain.
    EXPECT_EQ(urls[0].rfind("https://", 0), 0u);
    EXPECT_EQ(urls[1].rfind("http://", 0), 0u);
}

// Fixture for settings that differ from the shipped file in one place, so that an error can come
// only from that change.
class BrokenAdsConfigTest : public ::testing::Test {
  protected:
    // The cases of one test share this file, and each write replaces the last, so a case must be
    // loaded before the next one is written.
    fs::path write(const std::string& text) {
        // One file per test: ctest runs tests in parallel.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const fs::path file =
            fs::temp_directory_path() / ("starmane-ads-" + std::string(test->name()) + ".json");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the loader opens the file.
        std::ofstream(file) << text;
        return file;
    }
    // The shipped file with one replacement made.
    std::string shippedWith(const std::string& from, const std::string& to) {
        std::ifstream in(content::contentFile("ads/ads.json"));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Only the first match is replaced, and it must match the shipped text exactly, spaces
        // included. When the shipped file is reworded, the check below fails instead of letting an
        // unchanged text pass for a broken one.
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }
};

std::string manyAddresses(int count) {
    std::string list;
    // Every generated entry ends in a comma, and the last address, added after the loop, closes
    // the list without one. The result holds count + 1 addresses: 2000 gives 2001, and with the
    // shipped address left in front of them the loader reports 2002.
    for (int i = 0; i < count; ++i) list += engine::format("\"http://host{}.example/\", ", i);
    return list + "\"http://example.org/\"";
}

TEST_F(BrokenAdsConfigTest, EachFaultGivesAnErrorNamingFileAndCause) {
    const struct {
        const char* name;
        std::string text;
        const char* mentions;
    } cases[] = {
        {"not JSON", "{ \"application_id\": \n oops }", ":2: not valid JSON"},
        {"not an object", "[1, 2]", "one object"},
        {"missing unit", shippedWith("\"rewarded\": \"starmane-test/rewarded\",", ""),
         "ad_units.rewarded"},
        {"unknown reward method", shippedWith("\"EveryFrame\"", "\"Sometimes\""),
         "rewardMethod must be one of"},
        {"negative delay", shippedWith("\"delayForNoReward\": 0.25", "\"delayForNoReward\": -1"),
         "delayForNoReward"},
        {"flag that is not a flag",
         shippedWith("\"HasSmartbanner\": false", "\"HasSmartbanner\": 3"), "HasSmartbanner"},
        {"address that is not web",
         shippedWith("\"http://example.org/\"", "\"ftp://example.org/\""), "websitesToPing"},
        {"no address list", shippedWith("\"websitesToPing\"", "\"sites\""), "websitesToPing"},
        {"too many addresses", shippedWith("\"http://example.org/\"", manyAddresses(2'000)),
         "lists 2002 addresses; at most 16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = write(c.text);
        const auto loaded = content::loadAdsConfig(file);
        ASSERT_TRUE(std::holds_alternative<std::string>(loaded));
        const auto& error = std::get<std::string>(loaded);
        // The path is looked for as well as the cause, so the message alone tells which file to
        // mend.
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    // A file that does not exist is reported in the same way as a faulty one.
    EXPECT_TRUE(std::holds_alternative<std::string>(
        content::loadAdsConfig(fs::temp_directory_path() / "no-such-ads-config.json")));
}

TEST_F(BrokenAdsConfigTest, AnEmptyAddressListIsAllowed) {
    const auto loaded = content::loadAdsConfig(
        write(shippedWith("[\"https://example.com/\", \"http://example.org/\"]", "[]")));
    // An empty list is a valid choice, whereas leaving the key out is an error, as the cases above
    // show.
    ASSERT_TRUE(std::holds_alternative<content::AdsConfig>(loaded));
    EXPECT_TRUE(std::get<content::AdsConfig>(loaded).websites.websitesToPing.empty());
}

using AdsTemplatesTest = SceneTest;

TEST_F(AdsTemplatesTest, RegistersTheAdObjectTheViewsAndTheProbeAddresses) {
    // No value means success here, because registering returns an error only when something went
    // wrong.
    ASSERT_EQ(content::registerAds(engine()), std::nullopt);
    for (const char* name :
         {"AdController", "TestAdOverlay", "TestBannerAd", "TestNativeBannerAd"}) {
        EXPECT_TRUE(engine().templates().has(name)) << name;
    }
    // The addresses are handed over as an engine service, so they can be read without creating the
    // ad object.
    const auto* websites = engine().service<OrvoInternetAvailability::WebsiteSettings>();
    ASSERT_NE(websites, nullptr);
    EXPECT_EQ(websites->websitesToPing.size(), 2u);

    engine::SceneObject* ads = scene().instantiate("AdController");
    ASSERT_NE(ads, nullptr);
    const auto* controller = ads->getComponent<AdController>();
    ASSERT_NE(controller, nullptr);
    // Shows that the unit from the file has reached the controller's own field, not just that the
    // component exists.
    EXPECT_EQ(controller->ANDROID_Rewarded, "starmane-test/rewarded");
    EXPECT_NE(ads->getComponent<PluginCallBackManager>(), nullptr);
    EXPECT_NE(ads->getComponent<InAppReviewManager>(), nullptr);
}

TEST_F(AdsTemplatesTest, OverlayIsLabelledAndItsCloseButtonWorks) {
    ASSERT_EQ(content::registerAds(engine()), std::nullopt);
    engine::SceneObject* view = scene().instantiate("TestAdOverlay");
    ASSERT_NE(view, nullptr);
    step();
    auto* overlay = view->getComponent<engine::ads::AdOverlay>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->title && overlay->countdown && overlay->closeButton);
    EXPECT_NE(view->child("TestAdLabel"), nullptr);
    int closes = 0;
    auto closed = overlay->closePressed.subscribe([&] { ++closes; });
    // Objects made from a template carry the (Clone) suffix, so the path needs it. The tap goes
    // through the button, which proves that it is wired to closePressed and fires it once.
    EXPECT_TRUE(engine::ui::tapPath(scene(), "TestAdOverlay(Clone)/CloseButton"));
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace starmane::testing
