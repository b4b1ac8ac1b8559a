#pragma once

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

// A network that exists only in this process, for headless runs: every GET answers on the
// engine's clock (virtual in headless runs), so a run repeats exactly and needs no real
// network. Answers per address can be scripted; any other address answers 200.
class SimulatedNetwork final : public engine::net::HttpClient,
                               public engine::net::NetworkReachability,
                               public engine::EngineSystem {
  public:
    struct Answer {
        double after = 0.1;  // seconds of the engine's real time
        engine::net::HttpResult result{false, 200, ""};
        bool never = false;  // the request hangs
    };

    explicit SimulatedNetwork(engine::Engine& engine) : engine_(engine) {}

    std::map<std::string, Answer> answers;
    bool up = true;

    void get(const std::string& url, double timeoutSeconds, Done done) override;
    bool reachable() const override { return up; }
    void beginFrame() override;

  private:
    struct Pending {
        double at;
        engine::net::HttpResult result;
        Done done;
    };
    engine::Engine& engine_;
    std::vector<Pending> pending_;
};

}  // namespace platform
