#pragma once

#include "engine/ads/AppServices.h"

#include <cstdint>
#include <string_view>

namespace starmane {

enum class DeviceSetting : std::int32_t {
    NONE = 0,
    Device_8_1 = 1,
    Device_8_1_LowMemory = 2,
    LowMemory = 3,
    LowGraphicMemory = 4,
    LowBattery = 5,
};

std::string_view deviceSettingName(DeviceSetting setting);

// How much ad work a device can take, found once at start-up.
struct DeviceClass {
    DeviceSetting mode = DeviceSetting::NONE;
    bool isLowEndDevice = false;
    // No full-screen or app-open ad is ever loaded (banners still are).
    bool limitAds = false;
};

// A reading the device cannot give counts as good enough: an unknown battery or graphics
// memory never makes a device low-end.
DeviceClass classifyDevice(const engine::ads::DeviceReadings& readings);

}  // namespace starmane
