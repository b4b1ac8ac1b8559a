#pragma once

#include "engine/ads/MobileAds.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// How the simulated mediation behaves. Rates are chances in [0, 1], drawn from a seeded source
// so a run repeats exactly.
struct SimulatedAdsSettings {
    float fillRate = 1.f;  // a load finds an ad
    // Fill rates of single ad units, over fillRate (a network that never fills one format).
    std::map<std::string, float> fillByAdUnit;
    float loadFailureRate = 0.f;       // a load ends in a network error instead
    float showFailureRate = 0.f;       // a loaded ad fails to open
    float earlyCloseRate = 0.f;        // the viewer leaves a full-screen ad before its end
    float earnedAfterCloseRate = 0.f;  // the reward is reported after the close, not before
    double loadSeconds = 1.0;          // real time from a load request to its answer
    double adSeconds = 5.0;            // how long a full-screen ad runs before it may pay
    double lateEarnedSeconds = 0.1;    // how long after the close a late reward arrives
    // No player at hand (headless): a full-screen ad closes itself once it has run.
    bool autoClose = true;
    std::uint64_t seed = 1;
    // UI templates of the views; a missing template just means no view.
    std::string overlayTemplate = "TestAdOverlay";
    std::string bannerTemplate = "TestBannerAd";
    std::string nativeBannerTemplate = "TestNativeBannerAd";
};

// A local stand-in for a mediation ads service with the real call shapes: ad objects per
// format, callbacks on the main thread (delivered at the start of a frame), fill, latency and
// failures by chance. A full-screen ad covers the game with a clearly labelled test view and
// pauses it, as a phone does when the ad takes over: time stops and the app is paused until
// the ad closes.
class SimulatedAds final : public engine::ads::MobileAdsService, public engine::EngineSystem {
  public:
    SimulatedAds(engine::Engine& engine, SimulatedAdsSettings settings);
    ~SimulatedAds() override;

    void configure(const engine::ads::RequestConfiguration& configuration) override;
    const engine::ads::RequestConfiguration& configuration() const override {
        return configuration_;
    }
    void setPauseAppWhileShowing(bool pause) override { pauseApp_ = pause; }
    engine::ads::Consent consent() const override { return consent_; }
    void setConsent(engine::ads::Consent consent) override { consent_ = consent; }

    engine::Handle<engine::ads::FullScreenAd> createFullScreenAd(
        engine::ads::FullScreenFormat format, const std::string& adUnitId) override;
    engine::Handle<engine::ads::BannerAd> createBanner(
        const std::string& adUnitId, engine::ads::BannerSize size,
        engine::ads::BannerPosition position) override;

    SimulatedAdsSettings& settings() { return settings_; }
    bool configured() const { return configured_; }
    // The full-screen ad on screen, if any.
    engine::ads::FullScreenAd* showing() const;
    // What a player does: leave the ad on screen now.
    void closeShowing();
    // Every load asked of the service, in order, with the real time it was asked at.
    struct LoadRequest {
        std::string adUnitId;
        double at;
    };
    const std::vector<LoadRequest>& loadRequests() const { return loadRequests_; }

    void beginFrame() override;

    // Internal: the ad objects call back into the service.
    class SimFullScreenAd;
    class SimBanner;
    void requestLoad(engine::ads::AdObject& ad);
    void requestShow(SimFullScreenAd& ad);
    void setBannerVisible(SimBanner& banner, bool visible);
    engine::ui::Rect frameOf(const SimBanner& banner) const;

  private:
    struct Pending {
        double at;
        std::shared_ptr<engine::detail::Lifeline> target;  // null: always runs
        std::function<void()> run;
    };
    struct Showing {
        engine::Handle<engine::ads::FullScreenAd> ad;
        double startedAt = 0.0;
        double leaveAt = 0.0;  // autoClose: when the viewer closes it
        bool rewarded = false;
        bool earned = false;
        bool earnAfterClose = false;
        engine::Handle<engine::SceneObject> view;
        float timeScaleBefore = 1.f;
        bool covered = false;  // the game is stopped under it
    };

    double now() const;
    // Certain at 1, never at 0, else drawn from the seeded source.
    bool roll(float chance);
    // Runs `run` at the start of a frame `delay` seconds from now, unless `target` (if any)
    // was destroyed meanwhile.
    void later(double delay, const engine::ads::AdObject& target, std::function<void()> run);
    void later(double delay, std::shared_ptr<engine::detail::Lifeline> target,
               std::function<void()> run);
    void runDue();
    void advanceShowing();
    void finishShowing();
    void open(SimFullScreenAd& ad);
    void cover(Showing& showing);
    engine::Handle<engine::SceneObject> makeView(const std::string& templateName,
                                                 const std::string& title);
    void purgeDestroyed();

    engine::Engine& engine_;
    SimulatedAdsSettings settings_;
    engine::Random random_;
    engine::ads::RequestConfiguration configuration_;
    engine::ads::Consent consent_ = engine::ads::Consent::Unknown;
    bool configured_ = false;
    bool pauseApp_ = true;
    std::vector<LoadRequest> loadRequests_;
    std::vector<std::unique_ptr<engine::ads::AdObject>> ads_;
    std::vector<Pending> pending_;
    std::optional<Showing> showing_;
};

}  // namespace platform
