#pragma once

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace starmane::OrvoInternetAvailability {

enum class ConnectionResult : std::int32_t {
    Working = 0,
    NetorkCardDisabled = 1,
    CannotReachWebsite = 2,
};

// The resource "WebsiteSettingsData": the addresses the start-up probe asks. The content
// provides it as an engine service.
struct WebsiteSettings {
    std::vector<std::string> websitesToPing;
};

using CompleteMethod = std::function<void(ConnectionResult)>;

// Asks the addresses, a few at a time, and reports once: Working as soon as one answered
// (after a short settle), CannotReachWebsite when all failed. Lives in the scene it was made in.
class ConnectionManager : public engine::Component {
  public:
    static inline engine::SingletonSlot<ConnectionManager> instance;
    // The manager of this scene, made on first use as the object "ConnectionManager".
    static ConnectionManager& ensure(engine::Scene& scene);

    // Time-outs of one request, and the real-time wait after its answer.
    double requestTimeout = 7.0;
    double settleDelay = 2.0;
    // Requests in flight at once; the next address is asked when one of them fails.
    static constexpr int kRequestsAtOnce = 4;

    int availableServers = 0;
    bool isInternetAvailable = false;

    // `completeMethod` runs exactly once, on the main thread. With no address to ask (or no
    // HTTP client) the answer is CannotReachWebsite, never a wait without end.
    void CheckConnection(CompleteMethod completeMethod);

    void created() override;
    void destroyed() override;

  private:
    struct Probe;
    // Asks the probe's next address until one answers or none is left.
    engine::Sequence ping(std::shared_ptr<Probe> probe);
    engine::Sequence ask(std::string url, std::shared_ptr<Probe> probe);
    void report(Probe& probe, ConnectionResult result);
};

// The probe's entry point.
struct Network {
    static void IsAvailable(engine::Scene& scene, CompleteMethod completeMethod);
};

}  // namespace starmane::OrvoInternetAvailability
