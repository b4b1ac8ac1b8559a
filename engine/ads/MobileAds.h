#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Rect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The mobile ads service as game code sees it: ad objects per format, each with its own
// callbacks, all delivered on the main thread. A backend (simulated here) decides fill,
// latency and failures.
namespace engine::ads {

enum class FullScreenFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen };
enum class BannerSize { Standard, Smart, Adaptive, MediumRectangle };
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// What the player agreed to; nothing is assumed until the consent step records a choice.
enum class Consent { Unknown, Granted, Denied };

// Every request is made on these terms (the game is for children).
struct RequestConfiguration {
    std::string applicationId;
    std::vector<std::string> testDeviceIds;
    bool childDirected = true;
    bool underAgeOfConsent = true;
};

// What an impression earned, as the service reports it.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
    std::string precision;
};

struct ResponseInfo {
    std::string mediationAdapterClassName;
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

// One ad of one format. The service owns it; callers keep a Handle, which reads null once
// the ad is destroyed, so a destroyed ad is never shown or answered.
class AdObject {
  public:
    explicit AdObject(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
    virtual ~AdObject();
    AdObject(const AdObject&) = delete;
    AdObject& operator=(const AdObject&) = delete;

    const std::string& adUnitId() const { return adUnitId_; }
    // Finished loading with an ad (not failed, not still loading).
    bool isLoaded() const { return loaded_; }
    bool loading() const { return loading_; }
    const ResponseInfo& responseInfo() const { return responseInfo_; }

    // Idempotent. From then on no callback fires and every handle reads null.
    void destroy();
    bool destroyed() const { return !lifeline_->alive; }

    const std::shared_ptr<detail::Lifeline>& lifeline() const { return lifeline_; }

    Event<> onLoaded;
    Event<const std::string&> onLoadFailed;
    Event<> onOpening;
    Event<const AdValue&> onPaid;

    // For backends: the load's outcome.
    void markLoading();
    void markLoaded(ResponseInfo info);
    void markLoadFailed();

  protected:
    virtual void clearCallbacks();

  private:
    std::string adUnitId_;
    std::shared_ptr<detail::Lifeline> lifeline_ = std::make_shared<detail::Lifeline>();
    ResponseInfo responseInfo_;
    bool loaded_ = false;
    bool loading_ = false;
};

// Interstitial, rewarded, rewarded interstitial or app-open.
class FullScreenAd : public AdObject {
  public:
    FullScreenAd(FullScreenFormat format, std::string adUnitId)
        : AdObject(std::move(adUnitId)), format_(format) {}
    FullScreenFormat format() const { return format_; }

    virtual void load() = 0;
    // Covers the screen until the player closes it; onShowFailed when it cannot.
    virtual void show() = 0;

    Event<const std::string&> onShowFailed;
    Event<> onClosed;
    // Rewarded formats only; may come before or after onClosed.
    Event<const Reward&> onEarned;

  protected:
    void clearCallbacks() override;

  private:
    FullScreenFormat format_;
};

// A banner: displayed as soon as it has loaded; a hide before that does not carry over.
class BannerAd : public AdObject {
  public:
    BannerAd(std::string adUnitId, BannerSize size, BannerPosition position)
        : AdObject(std::move(adUnitId)), size_(size), position_(position) {}
    BannerSize size() const { return size_; }
    BannerPosition position() const { return position_; }

    virtual void load() = 0;
    // A hidden banner comes back only with a new banner (a fresh load).
    virtual void hide() = 0;
    virtual bool visible() const = 0;
    // Where it is on screen, in window pixels, while it is displayed (empty otherwise): the
    // game keeps its controls out of it.
    virtual ui::Rect frame() const = 0;

  private:
    BannerSize size_;
    BannerPosition position_;
};

class MobileAdsService {
  public:
    virtual ~MobileAdsService() = default;

    virtual void configure(const RequestConfiguration& configuration) = 0;
    virtual const RequestConfiguration& configuration() const = 0;
    // Whether the app pauses (as it goes to the background) while a full-screen ad covers it.
    virtual void setPauseAppWhileShowing(bool pause) = 0;

    virtual Consent consent() const = 0;
    virtual void setConsent(Consent consent) = 0;

    virtual Handle<FullScreenAd> createFullScreenAd(FullScreenFormat format,
                                                    const std::string& adUnitId) = 0;
    virtual Handle<BannerAd> createBanner(const std::string& adUnitId, BannerSize size,
                                          BannerPosition position) = 0;
};

// A handle to an ad the service owns.
template <class T>
Handle<T> handleTo(T& ad) {
    return Handle<T>(ad.lifeline(), &ad);
}

}  // namespace engine::ads
