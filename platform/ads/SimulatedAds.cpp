/*
 * Simulates ads on the engine's real-time clock: requests draw their outcome from a seeded source
 * and queue callbacks, and beginFrame runs the due ones, advances the ad on screen and then frees
 * destroyed ad objects. A full-screen ad must be loaded before it is shown, and showing uses that
 * load up. It then covers the game until its close button, closeShowing or autoClose ends it. The
 * service owns the ad objects and gives out handles, and showing_ holds at most one full-screen ad
 * at a time.
 */
#include "platform/ads/SimulatedAds.h"

#include "engine/ads/AdOverlay.h"
#include "engine/core/Log.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace platform {

namespace ads = engine::ads;

namespace {

const char* formatLabel(ads::FullScreenFormat format) {
    switch (format) {
        case ads::FullScreenFormat::Interstitial:
            return "Test ad: interstitial";
        case ads::FullScreenFormat::Rewarded:
            return "Test ad: rewarded video";
        case ads::FullScreenFormat::RewardedInterstitial:
            return "Test ad: rewarded interstitial";
        case ads::FullScreenFormat::AppOpen:
            return "Test ad: app open";
    }
    return "Test ad";
}

bool rewardedFormat(ads::FullScreenFormat format) {
    return format == ads::FullScreenFormat::Rewarded ||
           format == ads::FullScreenFormat::RewardedInterstitial;
}

// Fractions of the screen, x from the left and y from the top, so the bottom right is (1, 1). A
// value outside the enum lands at the bottom centre.
engine::Vec2 anchorOf(ads::BannerPosition position) {
    switch (position) {
        case ads::BannerPosition::Top:
            return {0.5f, 0.f};
        case ads::BannerPosition::Bottom:
            return {0.5f, 1.f};
        case ads::BannerPosition::TopLeft:
            return {0.f, 0.f};
        case ads::BannerPosition::TopRight:
            return {1.f, 0.f};
        case ads::BannerPosition::BottomLeft:
            return {0.f, 1.f};
        case ads::BannerPosition::BottomRight:
            return {1.f, 1.f};
        case ads::BannerPosition::Center:
            return {0.5f, 0.5f};
    }
    return {0.5f, 1.f};
}

}  // namespace

class SimulatedAds::SimFullScreenAd final : public ads::FullScreenAd {
  public:
    SimFullScreenAd(SimulatedAds& service, ads::FullScreenFormat format, std::string adUnitId)
        : FullScreenAd(format, std::move(adUnitId)), service_(service) {}
    void load() override { service_.requestLoad(*this); }
    void show() override { service_.requestShow(*this); }
    // An ad is shown once; a second show needs a new load.
    void consume() { markLoadFailed(); }

  private:
    SimulatedAds& service_;
};

class SimulatedAds::SimBanner final : public ads::BannerAd {
  public:
    SimBanner(SimulatedAds& service, std::string adUnitId, ads::BannerSize size,
              ads::BannerPosition position)
        : BannerAd(std::move(adUnitId), size, position), service_(service) {}
    ~SimBanner() override {
        // The view is kept across scene loads, so the banner takes it down when it goes itself.
        if (auto* shown = view.get()) shown->scene().destroy(*shown);
    }
    void load() override { service_.requestLoad(*this); }
    void hide() override { service_.setBannerVisible(*this, false); }
    bool visible() const override { return visible_; }
    engine::ui::Rect frame() const override { return service_.frameOf(*this); }

    bool visible_ = false;
    engine::Handle<engine::SceneObject> view;

  private:
    SimulatedAds& service_;
};

// Members are initialised in declaration order, so settings_ must stay declared before random_,
// which takes its seed from it; the parameter has been moved from by then.
SimulatedAds::SimulatedAds(engine::Engine& engine, SimulatedAdsSettings settings)
    : engine_(engine), settings_(std::move(settings)), random_(settings_.seed) {}

SimulatedAds::~SimulatedAds() = default;

void SimulatedAds::configure(const ads::RequestConfiguration& configuration) {
    configuration_ = configuration;
    configured_ = true;
}

bool SimulatedAds::roll(float chance) {
    if (chance >= 1.f) return true;
    return chance > 0.f && random_.chance(chance);
}

double SimulatedAds::now() const {
    // Real time keeps running while an ad holds the time scale at 0; on scaled time the ad would
    // never reach its end.
    return engine_.time().realTime();
}

engine::Handle<ads::FullScreenAd> SimulatedAds::createFullScreenAd(ads::FullScreenFormat format,
                                                                   const std::string& adUnitId) {
    auto ad = std::make_unique<SimFullScreenAd>(*this, format, adUnitId);
    // Moving the unique_ptr into the list leaves the ad at the same address, so the handle stays
    // good.
    auto handle = ads::handleTo<ads::FullScreenAd>(*ad);
    ads_.push_back(std::move(ad));
    return handle;
}

engine::Handle<ads::BannerAd> SimulatedAds::createBanner(const std::string& adUnitId,
                                                         ads::BannerSize size,
                                                         ads::BannerPosition position) {
    auto banner = std::make_unique<SimBanner>(*this, adUnitId, size, position);
    auto handle = ads::handleTo<ads::BannerAd>(*banner);
    ads_.push_back(std::move(banner));
    return handle;
}

void SimulatedAds::later(double delay, const ads::AdObject& target, std::function<void()> run) {
    later(delay, target.lifeline(), std::move(run));
}

void SimulatedAds::later(double delay, std::shared_ptr<engine::detail::Lifeline> target,
                         std::function<void()> run) {
    pending_.push_back({now() + delay, std::move(target), std::move(run)});
}

void SimulatedAds::requestLoad(ads::AdObject& ad) {
    // A request refused here is not recorded in loadRequests_ and draws nothing.
    if (ad.destroyed() || ad.loading()) return;
    loadRequests_.push_back({ad.adUnitId(), now()});
    ad.markLoading();
    // The outcome is drawn now, so a seed gives the same answers whatever the frame timing.
    const auto unitFill = settings_.fillByAdUnit.find(ad.adUnitId());
    const float fill =
        unitFill == settings_.fillByAdUnit.end() ? settings_.fillRate : unitFill->second;
    const bool networkError = roll(settings_.loadFailureRate);
    // A network error skips the fill draw, so an error is never also counted as a missing fill.
    const bool filled = !networkError && roll(fill);
    // The lambda can hold the ad by reference because later() ties it to the ad's lifeline and
    // drops it once the ad is gone.
    later(settings_.loadSeconds, ad, [this, &ad, networkError, filled] {
        if (!filled) {
            ad.markLoadFailed();
            ad.onLoadFailed.raise(networkError ? "Network error" : "No fill");
            return;
        }
        ad.markLoaded({"SimulatedMediationAdapter"});
        // As mobile services do: a banner appears once loaded, whatever came before.
        if (auto* banner = dynamic_cast<SimBanner*>(&ad)) setBannerVisible(*banner, true);
        // Raised after the banner is made visible, so a handler that hides the banner has the last
        // word.
        ad.onLoaded.raise();
    });
}

void SimulatedAds::requestShow(SimFullScreenAd& ad) {
    const char* failure = nullptr;
    // The order matters: the failure chance is drawn only for a loaded ad with a free screen, so
    // the other refusals leave the random sequence alone.
    if (!ad.isLoaded())
        failure = "The ad is not ready";
    else if (showing_)
        failure = "Another ad is on screen";
    else if (roll(settings_.showFailureRate))
        failure = "The ad failed to open";
    if (failure) {
        // A failed show uses up the load too, so the ad has to load again before another try.
        ad.consume();
        later(0.0, ad, [&ad, failure] { ad.onShowFailed.raise(failure); });
        return;
    }
    open(ad);
}

void SimulatedAds::open(SimFullScreenAd& ad) {
    ad.consume();
    Showing showing;
    showing.ad = ads::handleTo<ads::FullScreenAd>(ad);
    showing.startedAt = now();
    showing.rewarded = rewardedFormat(ad.format());
    const bool leavesEarly = roll(settings_.earlyCloseRate);
    showing.earnAfterClose = roll(settings_.earnedAfterCloseRate);
    // Drawn even when the viewer stays, so the number of draws does not depend on the outcome.
    // With adSeconds at 5, an early leave falls between 1 and 4 s after the start, and a full view
    // ends at 5.5 s, after the reward is due.
    const double early = settings_.adSeconds * random_.range(0.2f, 0.8f);
    showing.leaveAt = showing.startedAt + (leavesEarly ? early : settings_.adSeconds + 0.5);
    showing.view = makeView(settings_.overlayTemplate, formatLabel(ad.format()));
    if (auto* view = showing.view.get()) {
        if (auto* overlay = view->getComponent<ads::AdOverlay>()) {
            overlay->closePressed.subscribe(view->handle(), [this] { closeShowing(); });
        }
    }
    // Set at once rather than in the callback, so a second show in the same frame is refused.
    showing_ = std::move(showing);
    // The ad takes over at the next frame, as a phone's does: what the game did in the frame
    // that asked for it (a pause screen stopping time) is what it comes back to.
    later(0.0, ad, [this, &ad] {
        // The ad may have been closed before this runs; covering then would stop time with no
        // later close to restore it.
        if (showing_ && showing_->ad.get() == &ad) cover(*showing_);
        ad.onOpening.raise();
        ad.onPaid.raise({1500, "USD", "ESTIMATED"});
    });
}

engine::Handle<engine::SceneObject> SimulatedAds::makeView(const std::string& templateName,
                                                           const std::string& title) {
    const engine::Template from = engine_.templates().find(templateName);
    if (!from) return {};
    engine::SceneObject& view = engine_.scene().instantiate(from);
    engine_.scene().keepAcrossLoads(view);
    if (auto* overlay = view.getComponent<ads::AdOverlay>()) overlay->setTitle(title);
    return view.handle();
}

ads::FullScreenAd* SimulatedAds::showing() const {
    return showing_ ? showing_->ad.get() : nullptr;
}

void SimulatedAds::closeShowing() {
    // finishShowing takes showing_ apart without testing it, so it may be called only while an ad
    // is up.
    if (showing_) finishShowing();
}

void SimulatedAds::finishShowing() {
    // The state is moved out and cleared first, so the screen is already free when the handlers
    // run and onClosed can show the next ad.
    Showing done = std::move(*showing_);
    showing_.reset();
    if (auto* view = done.view.get()) view->scene().destroy(*view);
    if (done.covered) engine_.time().setTimeScale(done.timeScaleBefore);
    // With a 5 s ad and a late reward, closing at 3 s pays nothing; closing at 5.2 s raises
    // onClosed at the next frame and onEarned lateEarnedSeconds after that.
    const bool watched = now() >= done.startedAt + settings_.adSeconds;
    const bool lateReward = done.rewarded && watched && done.earnAfterClose;
    // Like every callback, the close arrives at the next frame; the app resumes after it.
    later(0.0, nullptr, [this, ad = done.ad, lateReward, covered = done.covered] {
        // This callback is queued without a target so that the app resumes even if the ad was
        // destroyed meanwhile; the handle is tested here instead.
        if (auto* closed = ad.get()) {
            closed->onClosed.raise();
            if (lateReward) {
                later(settings_.lateEarnedSeconds, closed->lifeline(), [closed] {
                    closed->onEarned.raise({"Reward", 1.0});
                });
            }
        }
        // An ad shown from onClosed queues its own cover for a later frame, so this does not lift
        // the new ad's pause.
        if (pauseApp_ && covered) engine_.setPaused(false);
    });
}

void SimulatedAds::cover(Showing& showing) {
    // Read before time is stopped, so a game that was already at 0 goes back to 0 when the ad
    // closes.
    showing.timeScaleBefore = engine_.time().timeScale();
    showing.covered = true;
    engine_.time().setTimeScale(0.f);
    if (pauseApp_) engine_.setPaused(true);
}

void SimulatedAds::advanceShowing() {
    if (!showing_) return;
    const double elapsed = now() - showing_->startedAt;
    const double remaining = settings_.adSeconds - elapsed;
    if (auto* view = showing_->view.get()) {
        if (auto* overlay = view->getComponent<ads::AdOverlay>()) {
            overlay->showRemaining(remaining, showing_->rewarded);
        }
    }
    // Pays on the first frame at or past adSeconds while the ad is still up, so an early leave
    // earns nothing. The flag is set before the handler runs and keeps later frames from paying
    // again.
    if (remaining <= 0.0 && showing_->rewarded && !showing_->earned && !showing_->earnAfterClose) {
        showing_->earned = true;
        if (auto* ad = showing_->ad.get()) ad->onEarned.raise({"Reward", 1.0});
    }
    // Tested again because an onEarned handler may have closed the ad.
    if (settings_.autoClose && showing_ && now() >= showing_->leaveAt) finishShowing();
}

void SimulatedAds::setBannerVisible(SimBanner& banner, bool visible) {
    banner.visible_ = visible;
    // The view is made on the first showing and afterwards only switched on and off, so hiding
    // keeps it for the next time.
    if (visible && !banner.view) {
        const bool native = banner.size() == ads::BannerSize::MediumRectangle;
        banner.view = makeView(native ? settings_.nativeBannerTemplate : settings_.bannerTemplate,
                               native ? "Test ad: native banner" : "Test ad: banner");
        if (auto* view = banner.view.get()) {
            if (auto* overlay = view->getComponent<ads::AdOverlay>()) {
                overlay->placeAt(anchorOf(banner.position()));
            }
        }
    }
    if (auto* view = banner.view.get()) view->setActive(visible);
}

engine::ui::Rect SimulatedAds::frameOf(const SimBanner& banner) const {
    const engine::SceneObject* shown = banner.view.get();
    const auto* overlay = shown ? shown->getComponent<ads::AdOverlay>() : nullptr;
    // A missing view also leaves overlay null, so shown is not null by the time it is asked
    // whether it is active.
    if (!banner.visible_ || !overlay || !shown->activeInHierarchy()) return {};
    const auto* ui = engine::ui::UiSystem::of(engine_);
    return overlay->panelRect(ui ? ui->screenSize() : engine::ui::UiSystem::defaultScreenSize);
}

void SimulatedAds::runDue() {
    // Callbacks may queue more work; what they queue runs from the next frame on.
    std::vector<Pending> due;
    const double time = now();
    // Work due exactly now counts as due, which is how a delay of 0 runs at the next call. The
    // stable partition keeps the order of queueing, so a close queued before another ad's opening
    // runs first.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [time](const Pending& p) { return p.at > time; });
    std::move(split, pending_.end(), std::back_inserter(due));
    pending_.erase(split, pending_.end());
    for (auto& work : due) {
        // Checked just before each run, since an earlier callback of the same frame may have
        // destroyed the target.
        if (!work.target || work.target->alive) work.run();
    }
}

void SimulatedAds::purgeDestroyed() {
    std::erase_if(ads_, [](const auto& ad) { return ad->destroyed(); });
}

void SimulatedAds::beginFrame() {
    // Due callbacks come first and the purge last, so an ad destroyed inside its own callback
    // stays in memory until no handler of this frame is still using it.
    runDue();
    advanceShowing();
    purgeDestroyed();
}

}  // namespace platform
