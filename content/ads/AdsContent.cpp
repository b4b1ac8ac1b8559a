/*
 * Turns the ads configuration file into an AdsConfig and registers the templates that build the ad
 * objects from it. Control starts at registerAds: it loads and checks the settings, adds the
 * promotion cards, publishes the probe's addresses and then hands a copy of the configuration to
 * the "AdController" template. When that template is built, addAdController copies the settings
 * onto the components. Parsing reports trouble by throwing BadConfig, which loadAdsConfig turns
 * into an error text, so callers get a value or a message.
 */
#include "content/ads/AdsContent.h"

#include "content/ContentPaths.h"
#include "content/JsonFile.h"
#include "content/ads/CrossPromotions.h"
#include "content/ads/VideoPromotions.h"
#include "engine/ads/AdOverlay.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/ads/CrossPromoManager.h"
#include "game/ads/InAppReviewManager.h"

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

namespace starmane::content {

namespace {

using nlohmann::json;
namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
using engine::Vec2;

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

// The canvases of ads draw above every screen of the game.
constexpr int kBannerSortOrder = 900;
// Higher than the banners' order, so a full-screen ad lies over a banner that is still up.
constexpr int kOverlaySortOrder = 1000;

// A delay longer than a day would mean an ad that never comes.
constexpr double kLongestDelay = 86'400.0;

// More addresses than this only slow a launch without a network.
constexpr std::size_t kMostWebsites = 16;

// The one exception loadAdsConfig catches. An exception of the json library would pass straight
// through it, so the readers below test a value's type before they call get.
struct BadConfig : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The returned reference points into `parent` and lasts only as long as that document. The key is
// tested first because operator[] on a const json object requires it to exist.
const json& section(const json& parent, const char* name) {
    if (!parent.contains(name) || !parent[name].is_object()) {
        throw BadConfig(engine::format("\"{}\" must be an object", name));
    }
    return parent[name];
}

// For settings without a default: a missing key is as much an error as a wrong type. An empty text
// is accepted here. `where` only serves the message, as in "ad_units.banner must be a text".
std::string text(const json& parent, const char* name, const char* where) {
    if (!parent.contains(name) || !parent[name].is_string()) {
        throw BadConfig(engine::format("{}.{} must be a text", where, name));
    }
    return parent[name].get<std::string>();
}

// Optional settings keep the default they were given.
void read(const json& parent, const char* name, bool& into) {
    if (!parent.contains(name)) return;
    if (!parent[name].is_boolean())
        throw BadConfig(engine::format("{} must be true or false", name));
    into = parent[name].get<bool>();
}

void read(const json& parent, const char* name, float& into) {
    if (!parent.contains(name)) return;
    // Bounded before it is narrowed to a float, which a number past float's range cannot be.
    const double seconds = parent[name].is_number() ? parent[name].get<double>() : -1.0;
    // The -1 stands for a value that is not a number, so text and negative numbers fail the same
    // test and share one message. Both ends of the range are allowed: 0 and 86400 pass.
    if (seconds < 0.0 || seconds > kLongestDelay) {
        throw BadConfig(
            engine::format("{} must be a number of seconds from 0 to {}", name, kLongestDelay));
    }
    into = static_cast<float>(seconds);
}

// Reads a setting written as a name and looks it up in `names`. `into` is written only after the
// name has been found, so a failed read leaves it as it was.
template <class Enum>
void read(const json& parent, const char* name, Enum& into,
          const std::map<std::string, Enum>& names) {
    if (!parent.contains(name)) return;
    const auto& value = parent[name];
    // A value that is not a string is treated like an unknown name, so both end in the message
    // that lists the choices.
    const auto found = value.is_string() ? names.find(value.get<std::string>()) : names.end();
    if (found == names.end()) {
        std::string known;
        // A std::map is walked in key order, so the reward methods are listed as "EveryFrame,
        // OnGaveReward, OnResume", whatever their order in the table.
        for (const auto& [key, _] : names) known += (known.empty() ? "" : ", ") + key;
        throw BadConfig(engine::format("{} must be one of: {}", name, known));
    }
    into = found->second;
}

// The keys are the spellings accepted in the configuration file, matched exactly and with their
// case: "bottom" is refused. Renaming a key breaks files that use it.
const std::map<std::string, engine::ads::BannerPosition> kPositions = {
    {"Top", engine::ads::BannerPosition::Top},
    {"Bottom", engine::ads::BannerPosition::Bottom},
    {"TopLeft", engine::ads::BannerPosition::TopLeft},
    {"TopRight", engine::ads::BannerPosition::TopRight},
    {"BottomLeft", engine::ads::BannerPosition::BottomLeft},
    {"BottomRight", engine::ads::BannerPosition::BottomRight},
    {"Center", engine::ads::BannerPosition::Center},
};

const std::map<std::string, AdController::RewardsMethod> kRewardMethods = {
    {"EveryFrame", AdController::RewardsMethod::EveryFrame},
    {"OnResume", AdController::RewardsMethod::OnResume},
    {"OnGaveReward", AdController::RewardsMethod::OnGaveReward},
};

// Builds the whole configuration or throws at the first problem. The four sections must be present
// even when they hold no optional settings, in which case an empty object will do for the
// controller and the router. crossPromos stays empty here; registerAds fills it from another file.
AdsConfig parse(const json& root) {
    if (!root.is_object()) throw BadConfig("the file must hold one object");
    AdsConfig config;
    config.applicationId = text(root, "application_id", "ads");
    config.testDeviceId = text(root, "test_device_id", "ads");
    const json& units = section(root, "ad_units");
    // The values go into Units by position, so their order must follow the order of its members.
    // All are strings, so the compiler would not notice two that were swapped.
    config.units = {
        text(units, "banner", "ad_units"),   text(units, "native_banner", "ad_units"),
        text(units, "static", "ad_units"),   text(units, "interstitial", "ad_units"),
        text(units, "rewarded", "ad_units"), text(units, "rewarded_interstitial", "ad_units"),
        text(units, "open", "ad_units")};

    const json& controller = section(root, "controller");
    // The type of the field picks the overload: a bool must be true or false in the file, a float
    // is read as seconds. A field of another type needs an overload of its own.
    read(controller, "showLogs", config.showLogs);
    read(controller, "sendAdPaidEvents", config.sendAdPaidEvents);
    read(controller, "showAdsOnBecomeActive", config.showAdsOnBecomeActive);
    read(controller, "showCrossPromotions", config.showCrossPromotions);
    read(controller, "rewardMethod", config.rewardMethod, kRewardMethods);
    read(controller, "RewardedAdLoadTimeOut", config.RewardedAdLoadTimeOut);
    read(controller, "delayBetweenLoadingAds", config.delayBetweenLoadingAds);
    read(controller, "delayAfterShowingAds", config.delayAfterShowingAds);
    read(controller, "delayForGaveReward", config.delayForGaveReward);
    read(controller, "delayForNoReward", config.delayForNoReward);
    read(controller, "delayForOpenAds", config.delayForOpenAds);
    read(controller, "banner_Position", config.banner_Position, kPositions);
    read(controller, "adaptiveBannerPosition", config.adaptiveBannerPosition, kPositions);
    read(controller, "nativebannerPosition", config.nativebannerPosition, kPositions);
    read(controller, "HasSmartbanner", config.HasSmartbanner);

    const json& router = section(root, "router");
    read(router, "IsTesting", config.IsTesting);
    read(router, "InLevelCustomisation", config.InLevelCustomisation);
    read(router, "InLevelRewardSkip", config.InLevelRewardSkip);
    read(router, "IAPGiftsEnable", config.IAPGiftsEnable);
    // Debug lines and test buttons never reach a release build.
    config.showLogs = config.showLogs && kDebugBuild;
    // Both flags are combined with the build kind, not replaced by it: true in the file stays true
    // in a debug build and becomes false in a release build, while false stays false in both.
    config.IsTesting = config.IsTesting && kDebugBuild;

    const json& websites = section(root, "WebsiteSettingsData");
    if (!websites.contains("websitesToPing") || !websites["websitesToPing"].is_array()) {
        throw BadConfig("WebsiteSettingsData.websitesToPing must be a list of addresses");
    }
    // Checked before the loop, so a list that is too long is refused as a whole instead of being
    // cut. Exactly 16 entries pass, and so does an empty list.
    if (websites["websitesToPing"].size() > kMostWebsites) {
        throw BadConfig(engine::format(
            "WebsiteSettingsData.websitesToPing lists {} addresses; at most {} are asked",
            websites["websitesToPing"].size(), kMostWebsites));
    }
    for (const auto& url : websites["websitesToPing"]) {
        // rfind with position 0 can only match at the very start, which makes it a prefix test.
        // The check for a string comes first and stops the expression, so get is never called on
        // another type.
        const bool web = url.is_string() && (url.get<std::string>().rfind("http://", 0) == 0 ||
                                             url.get<std::string>().rfind("https://", 0) == 0);
        if (!web)
            throw BadConfig(
                "WebsiteSettingsData.websitesToPing: each entry must be an "
                "http:// or https:// address");
        config.websites.websitesToPing.push_back(url.get<std::string>());
    }
    return config;
}

// An ad's view lies over the whole window: the game keeps clear of it, not it of the game.
void adCanvas(engine::SceneObject& root, int sortOrder) {
    auto& canvas = root.addComponent<ui::Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.keepsToSafeArea = false;
}

// A full-screen cover, clearly a test ad, with a countdown and a close button.
void buildOverlay(engine::SceneObject& root) {
    ui::UiSystem::install(root.engine());
    root.addComponent<ui::RectTransform>().stretch();
    adCanvas(root, kOverlaySortOrder);
    // The same component serves full-screen ads and banners, with different handles filled in:
    // title, countdown and closeButton here, panel and title in buildBanner.
    auto& overlay = root.addComponent<engine::ads::AdOverlay>();
    // Swallows taps so the paused game under it gets none.
    auto& cover = widgets::image(root, "Cover", {{0.5f, 0.5f}, {1280, 720}, {}},
                                 {0.08f, 0.08f, 0.12f, 0.96f});
    cover.object().getComponent<ui::RectTransform>()->stretch();
    cover.object().addComponent<ui::Button>();
    widgets::text(root, "TestAdLabel", {{0.5f, 0.f}, {900, 60}, {0, 60}}, "TEST AD", 40);
    overlay.title =
        handleTo(widgets::text(root, "Title", {{0.5f, 0.4f}, {1000, 80}, {}}, "Test ad", 48));
    overlay.countdown =
        handleTo(widgets::text(root, "Countdown", {{0.5f, 0.55f}, {600, 60}, {}}, "", 34));
    overlay.closeButton =
        handleTo(widgets::button(root, "CloseButton", {{1.f, 0.f}, {160, 70}, {-100, 55}}, "Close",
                                 {0.6f, 0.2f, 0.2f, 1.f}));
}

// Shared by both banner templates, which differ only in size and label. The root stretches over
// its parent while the visible part is the smaller panel, anchored at the middle of the bottom
// edge.
void buildBanner(engine::SceneObject& root, Vec2 size, const char* label) {
    ui::UiSystem::install(root.engine());
    root.addComponent<ui::RectTransform>().stretch();
    adCanvas(root, kBannerSortOrder);
    auto& overlay = root.addComponent<engine::ads::AdOverlay>();
    auto& panel = widgets::image(root, "Panel", {{0.5f, 1.f}, size, {}}, {0.95f, 0.9f, 0.55f, 1.f});
    // A test banner has nothing to open: taps reach the game's controls under it.
    panel.raycastTarget = false;
    overlay.panel = handleTo(*panel.object().getComponent<ui::RectTransform>());
    overlay.title = handleTo(widgets::text(panel.object(), "Title", label, 24));
    overlay.title->color = {0.1f, 0.1f, 0.1f, 1.f};
    // Set on the label as well as on the panel: the label lies over the panel and would otherwise
    // still catch the taps meant for the game.
    overlay.title->raycastTarget = false;
}

}  // namespace

// Returns the settings, or a text with the reason. Errors found while parsing get the file's path
// in front; an error from readJsonFile is passed on as it came.
AdsConfigOrError loadAdsConfig(const std::filesystem::path& file) {
    auto parsed = readJsonFile(file);
    if (auto* error = std::get_if<std::string>(&parsed)) return *error;
    try {
        return parse(std::get<json>(parsed));
    } catch (const BadConfig& e) {
        return engine::format("{}: {}", file.string(), e.what());
    }
}

// Copies each setting by hand, so a new one needs a field in AdsConfig, a read in parse and a line
// here. Without the last it is parsed and then has no effect.
void addAdController(engine::SceneObject& object, const AdsConfig& config) {
    // The controller takes its sibling manager when it is created, so the manager comes first.
    if (!config.crossPromos.empty()) {
        auto& promotions = object.addComponent<CrossPromoManager>();
        promotions.crossPromos = config.crossPromos;
        // Looked up by name when the object is built, so the dialog's template must be registered
        // by then. registerAds adds it together with the "AdController" template.
        promotions.crossPromotionDialog = object.engine().templates().find(kCrossPromotionDialog);
    }
    addVideoPromotions(object);
    // The settings are assigned after addComponent has returned, so code that runs while the
    // controller is being created still sees the defaults of its fields.
    auto& controller = object.addComponent<AdController>();
    controller.ANDROID_Banner = config.units.banner;
    controller.ANDROID_NativeBanner = config.units.nativeBanner;
    controller.ANDROID_Static = config.units.staticAd;
    controller.ANDROID_Interstitial = config.units.interstitial;
    controller.ANDROID_Rewarded = config.units.rewarded;
    controller.ANDROID_Rewarded_Interstitial = config.units.rewardedInterstitial;
    controller.ANDROID_OPEN_ADS = config.units.open;
    controller.android_TestingDeviceId = config.testDeviceId;
    controller.applicationId = config.applicationId;
    controller.showLogs = config.showLogs;
    controller.sendAdPaidEvents = config.sendAdPaidEvents;
    controller.showAdsOnBecomeActive = config.showAdsOnBecomeActive;
    controller.showCrossPromotions = config.showCrossPromotions;
    controller.rewardMethod = config.rewardMethod;
    controller.RewardedAdLoadTimeOut = config.RewardedAdLoadTimeOut;
    controller.delayBetweenLoadingAds = config.delayBetweenLoadingAds;
    controller.delayAfterShowingAds = config.delayAfterShowingAds;
    controller.delayForGaveReward = config.delayForGaveReward;
    controller.delayForNoReward = config.delayForNoReward;
    controller.delayForOpenAds = config.delayForOpenAds;
    controller.banner_Position = config.banner_Position;
    controller.adaptiveBannerPosition = config.adaptiveBannerPosition;
    controller.nativebannerPosition = config.nativebannerPosition;
    controller.HasSmartbanner = config.HasSmartbanner;
    object.addComponent<InAppReviewManager>();
    auto& router = object.addComponent<PluginCallBackManager>();
    router.IsTesting = config.IsTesting;
    router.InLevelCustomisation = config.InLevelCustomisation;
    router.InLevelRewardSkip = config.InLevelRewardSkip;
    router.IAPGiftsEnable = config.IAPGiftsEnable;
}

// Returns nothing on success and the error text when the settings cannot be loaded. In that case
// it leaves before providing the service or adding a template.
std::optional<std::string> registerAds(engine::Engine& engine) {
    auto loaded = loadAdsConfig(contentFile("ads/ads.json"));
    if (auto* error = std::get_if<std::string>(&loaded)) return *error;
    AdsConfig config = std::move(std::get<AdsConfig>(loaded));
    auto cards = loadCrossPromotions(contentFile("ads/cross_promotions.json"));
    // Unlike the settings, the cards may fail: the list then stays empty, and addAdController
    // leaves out the CrossPromoManager.
    if (auto* error = std::get_if<std::string>(&cards)) {
        engine::log::error("no cross promotion: {}", *error);
    } else {
        config.crossPromos = std::move(std::get<std::vector<CrossPromoCreater>>(cards));
    }
    // The service gets its own copy of the addresses, separate from the one inside the
    // configuration that the template keeps.
    engine.services().provide<OrvoInternetAvailability::WebsiteSettings>(
        std::make_shared<OrvoInternetAvailability::WebsiteSettings>(config.websites));
    auto& templates = engine.templates();
    templates.add(std::string(kCrossPromotionDialog), buildCrossPromotionDialog);
    // The lambda captures `config` by value because the template outlives this function. The cards
    // have to be in place before this line, since later changes to `config` would not reach the
    // copy.
    templates.add("AdController",
                  [config](engine::SceneObject& root) { addAdController(root, config); });
    templates.add("TestAdOverlay", buildOverlay);
    templates.add("TestBannerAd", [](engine::SceneObject& root) {
        buildBanner(root, {640, 100}, "Test ad: banner");
    });
    templates.add("TestNativeBannerAd", [](engine::SceneObject& root) {
        buildBanner(root, {300, 250}, "Test ad: native banner");
    });
    return std::nullopt;
}

}  // namespace starmane::content
