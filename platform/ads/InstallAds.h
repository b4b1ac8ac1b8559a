#pragma once

#include "platform/ads/SimulatedAds.h"

#include <cstdint>
#include <optional>

namespace engine {
class Engine;
}

namespace platform {

struct AdsOptions {
    // The simulated fill rate; empty: every load fills.
    std::optional<float> fill;
    // No player at hand: full-screen ads close themselves once they have run, and the
    // connectivity probe meets a simulated network on the virtual clock (real runs use HTTP).
    bool headless = false;
    std::uint64_t seed = 1;
    // A window whose probe meets the simulated network too, for a machine without a network.
    bool offline = false;
};

// What the connectivity probe meets: real HTTP, or the simulated network on the engine's clock
// (which always answers, so a window on a machine without a network still gets test ads).
enum class ProbeNetwork { Http, Simulated };

// Provides the ads service (simulated mediation), the review, store page, installed-apps and
// device services, and HTTP with reachability for the connectivity probe: simulated when
// headless, real HTTP in a window.
SimulatedAds& installAds(engine::Engine& engine, const AdsOptions& options);
SimulatedAds& installAds(engine::Engine& engine, const AdsOptions& options, ProbeNetwork network);

}  // namespace platform
