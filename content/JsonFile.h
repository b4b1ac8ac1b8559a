#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <variant>

namespace starmane::content {

// A parsed JSON data file, or an error that names the file (and the line, for bad JSON).
using JsonOrError = std::variant<nlohmann::json, std::string>;
JsonOrError readJsonFile(const std::filesystem::path& file);

}  // namespace starmane::content
