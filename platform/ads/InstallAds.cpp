/*
 * Registers the ads service and its companions with the engine, and adds the ads as a system so
 * that their per-frame work runs. The short overload only chooses the probe's network and hands on
 * to the long one. The returned reference is the registered instance itself.
 */
#include "platform/ads/InstallAds.h"

#include "engine/core/Engine.h"
#include "platform/ads/SimulatedServices.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/SimulatedNetwork.h"

#include <algorithm>

namespace platform {

SimulatedAds& installAds(engine::Engine& engine, const AdsOptions& options) {
    return installAds(
        engine, options,
        options.headless || options.offline ? ProbeNetwork::Simulated : ProbeNetwork::Http);
}

SimulatedAds& installAds(engine::Engine& engine, const AdsOptions& options, ProbeNetwork network) {
    SimulatedAdsSettings settings;
    // A fill of 1.7 becomes 1 and -0.2 becomes 0, so the setting stays a chance.
    settings.fillRate = std::clamp(options.fill.value_or(1.f), 0.f, 1.f);
    settings.autoClose = options.headless;
    settings.seed = options.seed;
    auto& services = engine.services();
    auto& ads =
        services.emplace<engine::ads::MobileAdsService, SimulatedAds>(engine, std::move(settings));
    engine.addSystem(ads);
    services.emplace<engine::ads::InAppReview, SimulatedReview>(engine.dispatcher());
    services.emplace<engine::ads::StorePage, SimulatedStorePage>();
    services.emplace<engine::ads::InstalledApps, SimulatedInstalledApps>();
    services.emplace<engine::ads::DeviceInfo, DesktopDeviceInfo>();
    if (network == ProbeNetwork::Simulated) {
        // Headless runs repeat exactly: the probe meets a network on the virtual clock.
        auto simulated = std::make_shared<SimulatedNetwork>(engine);
        // One object serves both interfaces, so requests and reachability describe the same
        // network.
        services.provide<engine::net::HttpClient>(simulated);
        services.provide<engine::net::NetworkReachability>(simulated);
        engine.addSystem(*simulated);
    } else {
        services.emplace<engine::net::HttpClient, CurlHttpClient>(engine.dispatcher());
        services.emplace<engine::net::NetworkReachability, InterfaceReachability>();
    }
    return ads;
}

}  // namespace platform
