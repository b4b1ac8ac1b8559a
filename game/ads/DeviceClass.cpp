/*
 * Sorts a device into an ad-load class from its readings. The Android 8.1 check runs first and the
 * general memory, graphics and battery limits second; both raise flags that are never lowered
 * again, while the mode is overwritten by the last match.
 */
#include "game/ads/DeviceClass.h"

#include "engine/core/Log.h"

#include <array>

namespace starmane {

namespace {

constexpr int kLowSystemMemoryMB = 1024;
constexpr int kLow81SystemMemoryMB = 2224;
constexpr int kLowGraphicsMemoryMB = 800;
constexpr float kLowBattery = 0.2f;

// The limit itself passes: 1024 MB is not below 1024. An absent reading is never below.
bool below(const std::optional<int>& reading, int limit) {
    return reading && *reading < limit;
}
bool below(const std::optional<float>& reading, float limit) {
    return reading && *reading < limit;
}

}  // namespace

std::string_view deviceSettingName(DeviceSetting setting) {
    static constexpr std::array<std::string_view, 6> kNames = {
        "NONE",      "Device_8_1",       "Device_8_1_LowMemory",
        "LowMemory", "LowGraphicMemory", "LowBattery"};
    const auto index = static_cast<std::size_t>(setting);
    // A value outside the enum, negative ones included after the unsigned cast, reads as "NONE".
    return index < kNames.size() ? kNames[index] : std::string_view("NONE");
}

DeviceClass classifyDevice(const engine::ads::DeviceReadings& readings) {
    DeviceClass result;
    const bool android81 = readings.operatingSystem.find("Android OS 8.1") != std::string::npos;
    if (android81) {
        result.isLowEndDevice = true;
        result.mode = DeviceSetting::Device_8_1;
        engine::log::debug("---------its 8.1 device---------");
        // The 8.1 limit is wider than the general one. With 1500 MB an 8.1 device ends as
        // Device_8_1_LowMemory with ads limited; with 900 MB the later check renames it LowMemory.
        if (below(readings.systemMemoryMB, kLow81SystemMemoryMB)) {
            result.limitAds = true;
            result.mode = DeviceSetting::Device_8_1_LowMemory;
            engine::log::debug("---------its low ended 8.1 device---------");
        }
    }
    const bool lowMemory = below(readings.systemMemoryMB, kLowSystemMemoryMB);
    const bool lowGraphics = below(readings.graphicsMemoryMB, kLowGraphicsMemoryMB);
    const bool lowBattery = below(readings.batteryLevel, kLowBattery);
    if (!lowMemory && !lowGraphics && !lowBattery) return result;
    result.limitAds = true;
    result.isLowEndDevice = true;
    engine::log::debug("---------its a Low End Device---------");
    // A later match overrides an earlier one.
    if (lowMemory) result.mode = DeviceSetting::LowMemory;
    if (lowGraphics) result.mode = DeviceSetting::LowGraphicMemory;
    if (lowBattery) result.mode = DeviceSetting::LowBattery;
    return result;
}

}  // namespace starmane
