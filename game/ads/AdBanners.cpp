// The ad controller's three banner kinds: a fresh load on every show request, hide and destroy.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdController.h"

namespace starmane {

namespace {

using Kind = AdController::BannerAdTypes;

std::string_view bannerLabel(Kind type) {
    switch (type) {
        case Kind::BANNER:
            return "BANNER";
        case Kind::ADAPTIVE:
            return "ADAPTIVE BANNER";
        case Kind::NATIVE:
            return "NATIVE BANNER";
    }
    // Reached only by a value outside the three kinds, which is then treated as the standard
    // banner, as in the lookups below.
    return "BANNER";
}

// Differs from bannerLabel() in using underscores; these names go to the analytics, the labels go
// to the log.
std::string_view bannerAnalyticsName(Kind type) {
    switch (type) {
        case Kind::BANNER:
            return "BANNER";
        case Kind::ADAPTIVE:
            return "ADAPTIVE_BANNER";
        case Kind::NATIVE:
            return "NATIVE_BANNER";
    }
    return "BANNER";
}

std::string_view paidLine(Kind type) {
    switch (type) {
        case Kind::BANNER:
            return "------ PAID EVENT BannerAd -------";
        case Kind::ADAPTIVE:
            return "------ PAID EVENT Adaptive BannerAd -------";
        case Kind::NATIVE:
            return "------ PAID EVENT NativeBannerAd -------";
    }
    return "";
}

// The kind's numeric value is its index in bannerHidden_, so a new kind needs room there as well
// as a case in the switches.
std::size_t slot(Kind type) {
    return static_cast<std::size_t>(type);
}

}  // namespace

// Returns a reference, so callers both read and set the flag of that kind through it.
bool& AdController::bannerInFlight(BannerAdTypes type) {
    switch (type) {
        case Kind::BANNER:
            return isBannerAdBeingRequested;
        case Kind::ADAPTIVE:
            return isAdaptiveBannerBeingRequested;
        case Kind::NATIVE:
            return isNativeBannerAdBeingRequested;
    }
    return isBannerAdBeingRequested;
}

// The reference lets requestBanner() store a new handle and DestroyBannerAd() clear it without a
// switch of their own.
engine::Handle<engine::ads::BannerAd>& AdController::bannerOf(BannerAdTypes type) {
    switch (type) {
        case Kind::BANNER:
            return bannerView;
        case Kind::ADAPTIVE:
            return adaptiveBannerView;
        case Kind::NATIVE:
            return nativeBannerView;
    }
    return bannerView;
}

// With no connection the request is dropped, not queued; the caller has to ask again.
void AdController::ShowBannerAd(BannerAdTypes type) {
    if (AdConstants::GetInternetStatus()) requestBanner(type);
}

void AdController::requestBanner(BannerAdTypes type) {
    // Standard and adaptive banners share one ad unit and differ in size and position; the native
    // kind has its own.
    const std::string& unit = type == Kind::NATIVE ? ANDROID_NativeBanner : ANDROID_Banner;
    // Set below before anything can answer, so a second request in the same frame stops here.
    if (unit.empty() || bannerInFlight(type)) return;
    adsLog(engine::format("------ REQUESTING {} AD -------", bannerLabel(type)));
    // The previous banner of this kind goes first, so a request replaces it. This also clears the
    // in-flight flag, which is why the flag is raised further down and not before this call.
    DestroyBannerAd(type);
    // A new request cancels an earlier hide. A hide that comes after this line is remembered and
    // applied when the load finishes.
    bannerHidden_[slot(type)] = false;
    auto* service = ads();
    if (!service) return;
    // These starting values are the native banner's; the branches below replace them for the other
    // two kinds.
    engine::ads::BannerSize size = engine::ads::BannerSize::MediumRectangle;
    engine::ads::BannerPosition position = nativebannerPosition;
    if (type == Kind::BANNER) {
        size = HasSmartbanner ? engine::ads::BannerSize::Smart : engine::ads::BannerSize::Standard;
        Banner_adSize = size;
        position = banner_Position;
    } else if (type == Kind::ADAPTIVE) {
        size = engine::ads::BannerSize::Adaptive;
        position = adaptiveBannerPosition;
    }
    auto banner = service->createBanner(unit, size, position);
    if (!banner) return;
    const auto self = handleTo(*this);
    banner->onLoaded.subscribe(self, [this, type] { onBannerLoaded(type); });
    banner->onLoadFailed.subscribe(self,
                                   [this, type](const std::string&) { onBannerFailed(type); });
    banner->onOpening.subscribe(self, [this, type] { onBannerOpening(type); });
    if (sendAdPaidEvents) {
        // The banner is looked up when the payment arrives, not captured, and reportPaid() ignores
        // the event if the handle is empty by then.
        banner->onPaid.subscribe(self, [this, type](const engine::ads::AdValue& value) {
            adsLog(paidLine(type));
            reportPaid(bannerOf(type).get(), value);
        });
    }
    // The handle and the flag are set before load(), because the callbacks find the banner through
    // bannerOf() and clear the flag. Were load() to answer at once, setting the flag afterwards
    // would leave the kind blocked until it was destroyed.
    bannerOf(type) = banner;
    bannerInFlight(type) = true;
    banner->load();
}

void AdController::onBannerLoaded(BannerAdTypes type) {
    adsLog(engine::format("------ {} AD LOADED -------", bannerLabel(type)));
    report(std::string(bannerAnalyticsName(type)));
    // Cleared before the events are raised, so a subscriber that asks for the same kind again is
    // not turned away as a duplicate.
    bannerInFlight(type) = false;
    // A hide that came while it loaded still holds.
    if (auto* banner = bannerOf(type).get(); banner && bannerHidden_[slot(type)]) banner->hide();
    switch (type) {
        case Kind::BANNER:
            bannerLoadingSuccessfulMethod.raise();
            break;
        case Kind::ADAPTIVE:
            adaptiveBannerLoadingSuccessfulMethod.raise();
            break;
        case Kind::NATIVE:
            nativeBannerShowMethod.raise();
            break;
    }
}

void AdController::onBannerFailed(BannerAdTypes type) {
    adsLog(engine::format("------ LOAD FAILED {} AD -------", bannerLabel(type)));
    // A failed native banner is removed at once. The other kinds keep their handle until the next
    // request or an explicit destroy.
    if (type == Kind::NATIVE) DestroyBannerAd(type);
    bannerInFlight(type) = false;
    switch (type) {
        case Kind::BANNER:
            bannerLoadingFailedMethod.raise();
            break;
        case Kind::ADAPTIVE:
            adaptiveBannerLoadingFailedMethod.raise();
            break;
        case Kind::NATIVE:
            nativeBannerLoadingFailedMethod.raise();
            break;
    }
}

// The native kind is not reported here; its analytics entry comes from onBannerLoaded().
void AdController::onBannerOpening(BannerAdTypes type) {
    adsLog(engine::format("------ SHOWING {} AD -------", bannerLabel(type)));
    bannerInFlight(type) = false;
    if (type != Kind::NATIVE) report(std::string(bannerAnalyticsName(type)));
}

void AdController::keepControlsClearOfBanners(bool banners) {
    auto* ui = engine::ui::UiSystem::of(engine());
    if (!ui) return;
    for (const Kind type : {Kind::BANNER, Kind::ADAPTIVE, Kind::NATIVE}) {
        const engine::ads::BannerAd* banner = banners ? bannerOf(type).get() : nullptr;
        ui->reserve(bannerLabel(type), banner ? banner->frame() : engine::ui::Rect{});
    }
}

// The flag is set even when there is no banner yet. It only affects loads already under way, since
// requestBanner() clears it.
void AdController::HideBannerAd(BannerAdTypes type) {
    bannerHidden_[slot(type)] = true;
    if (auto* banner = bannerOf(type).get()) banner->hide();
}

// Works with no banner too. Clearing the flag allows a new request right away, even if the old
// load had not answered. The remembered hide is left as it was.
void AdController::DestroyBannerAd(BannerAdTypes type) {
    if (auto* banner = bannerOf(type).get()) banner->destroy();
    bannerOf(type).reset();
    bannerInFlight(type) = false;
}

}  // namespace starmane
