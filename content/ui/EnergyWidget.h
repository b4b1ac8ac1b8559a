#pragma once

#include "game/state/HealthBits.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace starmane::content {

// The energy widget the header and the HUD place: units, one icon per bit, the fill bar, and
// the currency, settings, add-gems and add-energy controls the header wires.
inline constexpr std::string_view kEnergyWidget = "Energy Widget";

// The bits per unit configured in `file` ({"MaxHealthBitsAllowedPerCount": n}), or an error
// naming the file.
std::variant<HealthBitSettings, std::string> loadHealthBitSettings(
    const std::filesystem::path& file);

// Builds the widget with one bit icon per bit of a unit.
void buildEnergyWidget(engine::SceneObject& root, int bitsPerUnit);

// Loads ui/EnergyWidget.json, provides the settings to the energy rules, registers the widget
// template, and places the come-back reminders for the whole run. An error when the
// configuration cannot be used.
std::optional<std::string> registerEnergyAndReminders(engine::Engine& engine);

}  // namespace starmane::content
