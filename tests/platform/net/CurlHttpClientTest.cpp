/*
 * Runs the curl-backed HTTP client against a real server on loopback and checks the verdict, the
 * timing and the bytes sent. In the plain client tests, fetch() pumps a dispatcher by hand, since
 * the answer reaches the callback only through drain(). The probe tests put the same client behind
 * the engine's services and let ConnectionManager turn several answers into one result while
 * virtual frames are stepped. Real time and virtual time run side by side there, so the waits are
 * capped by the steady clock.
 */
#include "platform/net/CurlHttpClient.h"

#include "game/ads/ConnectionManager.h"
#include "tests/platform/net/LoopbackServer.h"
#include "tests/support/SceneTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace starmane::testing {
namespace {

using Clock = std::chrono::steady_clock;

struct Outcome {
    engine::net::HttpResult result;
    double seconds;  // wall time from the request to its answer on the main thread
};

// Drains the dispatcher as a frame would until the answer arrives; bounded.
Outcome fetch(const std::string& url, double timeout) {
    // Declared before the client that is built on it, so it is destroyed after the client.
    engine::MainThreadDispatcher dispatcher;
    platform::CurlHttpClient client(dispatcher);
    std::optional<engine::net::HttpResult> answer;
    const auto start = Clock::now();
    client.get(url, timeout, [&](const engine::net::HttpResult& result) { answer = result; });
    while (!answer && Clock::now() - start < std::chrono::seconds(10)) {
        dispatcher.drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(answer) << url << " never answered";
    // The fallback lets a timed-out wait return normally once the expectation above has recorded
    // the failure.
    return {answer.value_or(engine::net::HttpResult{true, 0, "no answer"}),
            std::chrono::duration<double>(Clock::now() - start).count()};
}

TEST(CurlHttpClientTest, EachAnswerGivesOneVerdict) {
    LoopbackServer server;
    // Well past both the 0.5 s time-out and the 2 s limit below, so a client that waited for the
    // slow answer would fail on each.
    server.slowSeconds = 3.0;
    // A 404 is a third state: not a success, yet not a connection error either, because the server
    // did answer. Refused, late and non-HTTP replies share connectionError with status 0.
    const struct {
        std::string url;
        bool succeeded;
        bool connectionError;
        long status;
    } cases[] = {
        {server.url("/ok"), true, false, 200},       {server.url("/big"), true, false, 200},
        {server.url("/missing"), false, false, 404}, {LoopbackServer::refusedUrl(), false, true, 0},
        {server.url("/slow"), false, true, 0},       {server.url("/garbage"), false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const Outcome outcome = fetch(c.url, 0.5);
        EXPECT_EQ(outcome.result.succeeded(), c.succeeded) << outcome.result.error;
        EXPECT_EQ(outcome.result.connectionError, c.connectionError);
        EXPECT_EQ(outcome.result.status, c.status);
        EXPECT_LT(outcome.seconds, 2.0) << "the time-out bounds every request";
    }
}

TEST(CurlHttpClientTest, SendsOnlyItsRequestAndKeepsNoCookies) {
    LoopbackServer server;
    fetch(server.url("/ok"), 1.0);
    fetch(server.url("/ok"), 1.0);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.find("Cookie"), std::string::npos) << request;
        EXPECT_EQ(request.find("User-Agent"), std::string::npos) << request;
        // rfind with position 0 can match only at the very start, so this is a prefix test on the
        // request line.
        EXPECT_EQ(request.rfind("GET /ok HTTP/1.1\r\n", 0), 0u) << request;
    }
}

TEST(CurlHttpClientTest, DestroyingTheClientCancelsWithoutAnswering) {
    LoopbackServer server;
    server.slowSeconds = 5.0;
    engine::MainThreadDispatcher dispatcher;
    bool answered = false;
    const auto start = Clock::now();
    {
        platform::CurlHttpClient client(dispatcher);
        client.get(server.url("/slow"), 5.0,
                   [&](const engine::net::HttpResult&) { answered = true; });
        // Gives the request time to get under way, so the client is destroyed with the 5 s answer
        // still outstanding.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Would run a callback that the destroyed client had left queued; `answered` is still alive to
    // record it.
    dispatcher.drain();
    EXPECT_FALSE(answered);
    // The destructor has to give up the transfer: waiting out the slow path would take 5 s.
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 2.0);
}

class LoopbackProbeTest : public SceneTest {
  protected:
    // Steps virtual frames while real answers come in; bounded.
    std::optional<OrvoInternetAvailability::ConnectionResult> probe(std::vector<std::string> urls) {
        engine().services().emplace<engine::net::HttpClient, platform::CurlHttpClient>(
            engine().dispatcher());
        engine().services().provide<OrvoInternetAvailability::WebsiteSettings>(
            std::make_shared<OrvoInternetAvailability::WebsiteSettings>(
                OrvoInternetAvailability::WebsiteSettings{std::move(urls)}));
        auto& manager = scene()
                            .createObject("Probe")
                            .addComponent<OrvoInternetAvailability::ConnectionManager>();
        manager.requestTimeout = 0.5;
        std::optional<OrvoInternetAvailability::ConnectionResult> verdict;
        int verdicts = 0;
        manager.CheckConnection([&](OrvoInternetAvailability::ConnectionResult result) {
            verdict = result;
            ++verdicts;
        });
        const auto start = Clock::now();
        while (!verdict && Clock::now() - start < std::chrono::seconds(8)) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The callback writes to locals of this function, so late answers have to arrive before it
        // returns.
        stepSeconds(3.0);  // the other addresses end without a second verdict
        // Zero is allowed here because the callers compare the returned optional, and an empty one
        // equals no verdict.
        EXPECT_LE(verdicts, 1);
        return verdict;
    }
};

TEST_F(LoopbackProbeTest, AnyAnsweringAddressMeansWorking) {
    LoopbackServer server;
    EXPECT_EQ(probe({LoopbackServer::refusedUrl(), server.url("/ok")}),
              OrvoInternetAvailability::ConnectionResult::Working);
}

// Covers three kinds of failure at once: no connection, an HTTP error status and a reply that is
// not HTTP.
TEST_F(LoopbackProbeTest, OnlyFailingAddressesMeanCannotReach) {
    LoopbackServer server;
    EXPECT_EQ(probe({LoopbackServer::refusedUrl(), server.url("/missing"), server.url("/garbage")}),
              OrvoInternetAvailability::ConnectionResult::CannotReachWebsite);
}

}  // namespace
}  // namespace starmane::testing
