#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Small platform services around ads: the in-app review, the store's app page, the list of
// installed apps and the device's readings. Each answers on the main thread.
namespace engine::ads {

// What a review flow needs to launch; opaque to the game.
struct ReviewInfo {
    std::string token;
};

class InAppReview {
  public:
    virtual ~InAppReview() = default;
    // Answers with the flow's information, or with an error text (and no information).
    using FlowReady = std::function<void(std::optional<ReviewInfo>, const std::string& error)>;
    virtual void requestReviewFlow(FlowReady ready) = 0;
    virtual void launchReviewFlow(const ReviewInfo& info, std::function<void()> finished) = 0;
};

class StorePage {
  public:
    virtual ~StorePage() = default;
    virtual void open(const std::string& appId) = 0;
};

class InstalledApps {
  public:
    virtual ~InstalledApps() = default;
    virtual std::vector<std::string> packageNames() const = 0;
};

// What the device says about itself. A reading the device cannot give stays empty.
struct DeviceReadings {
    std::string operatingSystem;
    std::optional<int> systemMemoryMB;
    std::optional<int> graphicsMemoryMB;
    std::optional<float> batteryLevel;  // 0..1
};

class DeviceInfo {
  public:
    virtual ~DeviceInfo() = default;
    virtual DeviceReadings readings() const = 0;
    // Keeps the screen on (the game is watched, not touched, during cut scenes and ads).
    virtual void keepScreenOn() {}
};

}  // namespace engine::ads
