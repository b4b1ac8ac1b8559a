#pragma once

#include "engine/core/MainThreadDispatcher.h"
#include "engine/net/HttpClient.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// GET requests over libcurl, each on its own thread. Only http and https; no cookie engine, no
// user agent, no body kept (it is counted, capped and dropped). The answer is queued on the
// main-thread dispatcher. Destroying the client cancels what is still running and waits for
// the threads, without delivering their answers.
class CurlHttpClient final : public engine::net::HttpClient {
  public:
    // Bodies longer than this are cut off; the answer still counts as received.
    static constexpr std::size_t kBodyCap = 64 * 1024;

    explicit CurlHttpClient(engine::MainThreadDispatcher& dispatcher);
    ~CurlHttpClient() override;

    void get(const std::string& url, double timeoutSeconds, Done done) override;

  private:
    void pruneFinished();

    engine::MainThreadDispatcher& dispatcher_;
    std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    std::mutex mutex_;
    std::vector<Worker> workers_;
};

// Reachability as the operating system reports it: some interface other than loopback is up
// and has an address.
class InterfaceReachability final : public engine::net::NetworkReachability {
  public:
    bool reachable() const override;
};

}  // namespace platform
