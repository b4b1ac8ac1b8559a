/*
 * Queues review answers on the main-thread dispatcher, records the store pages asked for, and
 * reads the system name and memory from Linux.
 */
#include "platform/ads/SimulatedServices.h"

#include "engine/core/Log.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

namespace platform {

void SimulatedReview::requestReviewFlow(FlowReady ready) {
    // The flag is copied when the request is made, so changing `failRequests` later does not alter
    // an answer already queued.
    const bool fail = failRequests;
    dispatcher_.enqueue([ready = std::move(ready), fail] {
        if (fail) {
            ready(std::nullopt, "Review is not available on this device");
        } else {
            ready(engine::ads::ReviewInfo{"simulated-review"}, "");
        }
    });
}

void SimulatedReview::launchReviewFlow(const engine::ads::ReviewInfo& /*info*/,
                                       std::function<void()> finished) {
    ++launches_;
    engine::log::info("review: the review flow was launched (simulated)");
    dispatcher_.enqueue(std::move(finished));
}

void SimulatedStorePage::open(const std::string& appId) {
    opened_.push_back(appId);
    engine::log::info("store page: opened (simulated)");
}

engine::ads::DeviceReadings DesktopDeviceInfo::readings() const {
    engine::ads::DeviceReadings readings;
    utsname name{};
    if (uname(&name) == 0)
        readings.operatingSystem = std::string(name.sysname) + " " + name.release;
    struct sysinfo info {};
    if (sysinfo(&info) == 0) {
        // `totalram` counts blocks of `mem_unit` bytes, and is widened first so the product cannot
        // wrap where long is 32 bits. For example, 8388608 blocks of 1024 bytes give 8192 MB.
        const auto bytes = static_cast<unsigned long long>(info.totalram) * info.mem_unit;
        readings.systemMemoryMB = static_cast<int>(bytes / (1024ull * 1024ull));
    }
    return readings;
}

}  // namespace platform
