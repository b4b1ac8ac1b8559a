#pragma once

#include "engine/ads/AppServices.h"
#include "engine/core/MainThreadDispatcher.h"

#include <string>
#include <vector>

namespace platform {

// The review flow answers at once, on the next frame, and "finishes" without showing anything
// (no store account on a desktop). It counts what it was asked, for the logs and tests.
class SimulatedReview final : public engine::ads::InAppReview {
  public:
    explicit SimulatedReview(engine::MainThreadDispatcher& dispatcher) : dispatcher_(dispatcher) {}
    void requestReviewFlow(FlowReady ready) override;
    void launchReviewFlow(const engine::ads::ReviewInfo& info,
                          std::function<void()> finished) override;
    int launches() const { return launches_; }
    // Makes the next requests answer with an error, as a device without a store does.
    bool failRequests = false;

  private:
    engine::MainThreadDispatcher& dispatcher_;
    int launches_ = 0;
};

// Remembers which app page was asked for; nothing leaves the machine.
class SimulatedStorePage final : public engine::ads::StorePage {
  public:
    void open(const std::string& appId) override;
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

class SimulatedInstalledApps final : public engine::ads::InstalledApps {
  public:
    explicit SimulatedInstalledApps(std::vector<std::string> packages = {})
        : packages_(std::move(packages)) {}
    std::vector<std::string> packageNames() const override { return packages_; }

  private:
    std::vector<std::string> packages_;
};

// The desktop's readings: memory from the system; graphics memory and battery unknown.
class DesktopDeviceInfo final : public engine::ads::DeviceInfo {
  public:
    engine::ads::DeviceReadings readings() const override;
};

}  // namespace platform
