#include "game/ads/ConnectionManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

#include <algorithm>

namespace starmane::OrvoInternetAvailability {

// One CheckConnection: its callback, reported once whatever its requests do.
struct ConnectionManager::Probe {
    CompleteMethod completeMethod;
    std::vector<std::string> urls;
    std::size_t next = 0;  // the first address not yet asked
    bool reported = false;
    bool answered = false;  // one address worked; the others end silently
};

namespace {

// One request's answer; shared with the HTTP callback, which may outlive the sequence.
struct Answer {
    bool arrived = false;
    engine::net::HttpResult result;
};

// Logs which of the shipped endpoints answered, by kind only.
void logEndpointKind(const std::string& url) {
    const bool https = url.rfind("https://", 0) == 0;
    engine::log::info("=============== {} endpoint answered ===============",
                      https ? "HTTPS" : "HTTP");
}

}  // namespace

ConnectionManager& ConnectionManager::ensure(engine::Scene& scene) {
    if (auto* existing = instance.get()) return *existing;
    return scene.createObject("ConnectionManager").addComponent<ConnectionManager>();
}

void ConnectionManager::created() {
    instance.replace(*this);
}

void ConnectionManager::destroyed() {
    instance.release(*this);
}

void ConnectionManager::CheckConnection(CompleteMethod completeMethod) {
    auto probe = std::make_shared<Probe>();
    probe->completeMethod = std::move(completeMethod);
    const auto* settings = engine().service<WebsiteSettings>();
    if (settings) probe->urls = settings->websitesToPing;
    availableServers = static_cast<int>(probe->urls.size());
    if (probe->urls.empty()) {
        engine::log::warn("connectivity probe: no address to ask; reporting no connection");
        report(*probe, ConnectionResult::CannotReachWebsite);
        return;
    }
    const auto lanes = std::min<std::size_t>(probe->urls.size(), kRequestsAtOnce);
    for (std::size_t i = 0; i < lanes; ++i) startSequence(ping(probe));
}

void ConnectionManager::report(Probe& probe, ConnectionResult result) {
    if (probe.reported) return;
    probe.reported = true;
    if (probe.completeMethod) probe.completeMethod(result);
}

engine::Sequence ConnectionManager::ping(std::shared_ptr<Probe> probe) {
    while (!probe->answered && probe->next < probe->urls.size()) {
        // Built outside the co_await, as below.
        engine::Sequence asking = ask(probe->urls[probe->next++], probe);
        co_await asking;
    }
}

engine::Sequence ConnectionManager::ask(std::string url, std::shared_ptr<Probe> probe) {
    engine::log::info("=============== Checking Internet at {} ===============", url);
    auto answer = std::make_shared<Answer>();
    if (auto* http = engine().service<engine::net::HttpClient>()) {
        http->get(url, requestTimeout, [answer](const engine::net::HttpResult& result) {
            answer->arrived = true;
            answer->result = result;
        });
    } else {
        answer->arrived = true;
        answer->result.connectionError = true;
        answer->result.error = "no HTTP client";
    }
    // The client's own time-outs end every request; this bound only guards a client that
    // never answers.
    const double deadline = engine().time().realTime() + requestTimeout + 1.0;
    // Built outside the co_await: g++ 12 destroys temporaries of a co_await expression twice.
    auto answered = engine::waitUntil([this, answer, deadline] {
        return answer->arrived || engine().time().realTime() >= deadline;
    });
    co_await answered;
    co_await engine::waitReal(settleDelay);
    if (probe->answered) co_return;
    if (answer->arrived && answer->result.succeeded()) {
        probe->answered = true;
        isInternetAvailable = true;
        engine::log::info("=============== Working Internet at {} ===============", url);
        logEndpointKind(url);
        report(*probe, ConnectionResult::Working);
        co_return;
    }
    engine::log::info("=============== Failed Internet at {} ===============", url);
    if (--availableServers <= 0) report(*probe, ConnectionResult::CannotReachWebsite);
}

void Network::IsAvailable(engine::Scene& scene, CompleteMethod completeMethod) {
    ConnectionManager::ensure(scene).CheckConnection(std::move(completeMethod));
}

}  // namespace starmane::OrvoInternetAvailability
