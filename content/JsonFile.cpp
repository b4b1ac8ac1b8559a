/*
 * Reads the whole file into memory, then parses it, turning a failed open or a syntax error into a
 * message.
 */
#include "content/JsonFile.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace starmane::content {

JsonOrError readJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::format("{}: cannot be read", file.string());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        const auto upTo = std::min(e.byte, text.size());
        const auto line =
            1 + std::count(text.begin(), text.begin() + static_cast<long>(upTo), '\n');
        return engine::format("{}:{}: not valid JSON ({})", file.string(), line, e.what());
    }
}

}  // namespace starmane::content
