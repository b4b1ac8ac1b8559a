#pragma once

#include "game/economy/HealthShopListener.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace engine {
class Engine;
}

namespace starmane::content {

// The shop's offers from `file` (an object of the offers' numbers by name; a number left out
// keeps its default), or an error naming the file and the number.
std::variant<HealthShopOffers, std::string> loadHealthShopOffers(const std::filesystem::path& file);

// Loads menus/health_shop.json for the shop screens and lets the energy rules open the shop.
std::optional<std::string> registerHealthShop(engine::Engine& engine);

}  // namespace starmane::content
