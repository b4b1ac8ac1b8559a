/*
 * Checks the internet probe and the AdConstants queries that depend on the connection, the
 * installed apps or stored answers. Network::IsAvailable takes the configured addresses, asks them
 * through the registered HTTP client and reports a single verdict to its callback. Here a scripted
 * network, or a client that holds back its replies, does the answering, and the virtual clock
 * gives the time of the verdict. The remaining tests change the surroundings by hand and call the
 * queries directly.
 */
#include "engine/core/Log.h"
#include "tests/game/ads/AdsFixture.h"

#include <gtest/gtest.h>

#include <utility>

namespace starmane::testing {
namespace {

using OrvoInternetAvailability::ConnectionResult;
using Answer = platform::SimulatedNetwork::Answer;

using ConnectionProbeTest = AdsTest;

// A deciding answer is followed by 2 s before the verdict: an answer at 1.0 s reports at 3.0 s.
// One success is enough, so a failure at 0.5 s and a success at 2.0 s report at 4.0 s. Failure
// needs every address to fail, so the last refusal at 3.0 s reports at 5.0 s. An address that
// never answers is given up at 10 s, and an empty list fails at once.
TEST_F(ConnectionProbeTest, ReportsOneVerdictAtTheRightTime) {
    const engine::net::HttpResult notFound{false, 404, ""};
    const struct {
        const char* name;
        std::vector<std::pair<std::string, Answer>> urls;
        ConnectionResult verdict;
        double at;  // seconds after the check began
    } cases[] = {
        {"one answers", {{"http://a/", {1.0, httpOk()}}}, ConnectionResult::Working, 3.0},
        {"first answers, second hangs",
         {{"http://a/", {1.0, httpOk()}}, {"http://b/", {0, {}, true}}},
         ConnectionResult::Working,
         3.0},
        {"first fails, second answers later",
         {{"http://a/", {0.5, httpRefused()}}, {"http://b/", {2.0, httpOk()}}},
         ConnectionResult::Working,
         4.0},
        {"both fail",
         {{"http://a/", {1.0, httpRefused()}}, {"http://b/", {3.0, notFound}}},
         ConnectionResult::CannotReachWebsite,
         5.0},
        {"an HTTP error status counts as failed",
         {{"http://a/", {0.5, notFound}}},
         ConnectionResult::CannotReachWebsite,
         2.5},
        {"answer with an error text",
         {{"http://a/", {0.5, {false, 200, "SSL problem"}}}},
         ConnectionResult::CannotReachWebsite,
         2.5},
        {"never answers",
         {{"http://a/", {0, {}, true}}},
         ConnectionResult::CannotReachWebsite,
         10.0},
        {"nothing to ask", {}, ConnectionResult::CannotReachWebsite, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        websites().websitesToPing.clear();
        for (const auto& [url, answer] : c.urls) {
            websites().websitesToPing.push_back(url);
            network().answers[url] = answer;
        }
        std::vector<std::pair<ConnectionResult, double>> verdicts;
        const double start = time().realTime();
        OrvoInternetAvailability::Network::IsAvailable(scene(), [&](ConnectionResult result) {
            verdicts.emplace_back(result, time().realTime());
        });
        stepSeconds(12.0);
        ASSERT_EQ(verdicts.size(), 1u);
        EXPECT_EQ(verdicts[0].first, c.verdict);
        EXPECT_NEAR(verdicts[0].second - start, c.at, 0.05);
    }
}

// Holds every request until told to refuse them all.
class HeldRequests final : public engine::net::HttpClient {
  public:
    void get(const std::string&, double, Done done) override {
        waiting_.push_back(std::move(done));
        ++asked;
        most = std::max(most, waiting_.size());
    }
    void refuseAll() {
        // The list is emptied before the callbacks run, because a callback may call get() again at
        // once. That would grow the vector under the loop; this way the new request waits for the
        // next refusal.
        for (auto& done : std::exchange(waiting_, {})) done(httpRefused());
    }
    std::size_t asked = 0;
    std::size_t most = 0;

  private:
    std::vector<Done> waiting_;
};

TEST_F(ConnectionProbeTest, AsksAFewAddressesAtATimeUntilAllHaveFailed) {
    auto requests = std::make_shared<HeldRequests>();
    engine().services().remove<engine::net::HttpClient>();
    engine().services().provide<engine::net::HttpClient>(requests);
    websites().websitesToPing.clear();
    for (int i = 0; i < 10; ++i) {
        websites().websitesToPing.push_back(engine::format("http://host{}.example/", i));
    }
    std::vector<ConnectionResult> verdicts;
    OrvoInternetAvailability::Network::IsAvailable(
        scene(), [&](ConnectionResult result) { verdicts.push_back(result); });
    // With four requests at a time, ten addresses take three rounds of 4, 4 and 2. The limit of
    // five keeps a probe that never reports from looping forever.
    for (int round = 0; round < 5 && verdicts.empty(); ++round) {
        step();
        requests->refuseAll();
        stepSeconds(2.5);
    }
    EXPECT_EQ(requests->most, 4u);
    EXPECT_EQ(requests->asked, 10u);
    EXPECT_EQ(verdicts, (std::vector<ConnectionResult>{ConnectionResult::CannotReachWebsite}));
}

TEST_F(ConnectionProbeTest, WithoutAnHttpClientEveryAddressFails) {
    engine().services().remove<engine::net::HttpClient>();
    std::vector<ConnectionResult> verdicts;
    OrvoInternetAvailability::Network::IsAvailable(
        scene(), [&](ConnectionResult result) { verdicts.push_back(result); });
    // Well short of the 10 s an unanswered probe takes, so a missing client has to count as a
    // refusal and not as silence.
    stepSeconds(3.0);
    EXPECT_EQ(verdicts, (std::vector<ConnectionResult>{ConnectionResult::CannotReachWebsite}));
}

TEST_F(ConnectionProbeTest, ConnectionThatDropsLaterEndsAdsUntilItReturns) {
    // The flag holds the probe's result and network().up the live state; the status is true only
    // while both are. Raising the network again therefore restores it, but cannot make up for a
    // false flag.
    AdConstants::isInternetAvaialble = true;
    EXPECT_TRUE(AdConstants::GetInternetStatus());
    network().up = false;
    EXPECT_FALSE(AdConstants::GetInternetStatus());
    network().up = true;
    EXPECT_TRUE(AdConstants::GetInternetStatus());
    AdConstants::isInternetAvaialble = false;
    EXPECT_FALSE(AdConstants::GetInternetStatus()) << "a failed probe holds for the run";
}

TEST_F(ConnectionProbeTest, InstalledAppQueryMatchesExactly) {
    class Apps final : public engine::ads::InstalledApps {
      public:
        std::vector<std::string> packageNames() const override {
            return {"com.example.painter", "com.example.puzzle"};
        }
    };
    engine().services().emplace<engine::ads::InstalledApps, Apps>();
    EXPECT_TRUE(AdConstants::IsCurrentPackageAvailable("com.example.puzzle"));
    // This name differs only in case, and the next is a mere prefix of both installed names.
    EXPECT_FALSE(AdConstants::IsCurrentPackageAvailable("com.example.Puzzle"));
    EXPECT_FALSE(AdConstants::IsCurrentPackageAvailable("com.example"));
}

TEST_F(ConnectionProbeTest, RatedPlayerIsNeverAskedAgainAcrossLaunches) {
    EXPECT_TRUE(AdConstants::shouldDisplayRateMenu());
    AdConstants::userHasRatedApp();
    EXPECT_FALSE(AdConstants::shouldDisplayRateMenu());
    EXPECT_EQ(committed().size(), 1u) << "saved at once";
}

TEST_F(ConnectionProbeTest, CrossPromotionMenuIsOfferedUntilSwitchedOff) {
    EXPECT_TRUE(AdConstants::shouldDisplayCPMenu());
    store().setInt("CP_Menu", 0);
    // The store is consulted again on this call, so the earlier true is not remembered.
    EXPECT_FALSE(AdConstants::shouldDisplayCPMenu());
}

}  // namespace
}  // namespace starmane::testing
