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
};

// Provides the ads service (simulated mediation), the review, store page, installed-apps and
// device services, and HTTP with reachability for the connectivity probe.
SimulatedAds& installAds(engine::Engine& engine, const AdsOptions& options);

}  // namespace platform
