/*
 * Reads a whole data file into memory and parses it. The result holds either the JSON or an error
 * text, so callers must test which one they have.
 */
#include "content/JsonFile.h"

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"

#include <fstream>
#include <iterator>

namespace starmane::content {

JsonOrError readJsonFile(const std::filesystem::path& file) {
    // Binary mode hands the parser the file's bytes unchanged on each platform.
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::format("{}: cannot be read", file.string());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto parsed = engine::parseJsonText(text);
    if (auto* error = std::get_if<engine::JsonTextError>(&parsed)) {
        return engine::format("{}:{}: not valid JSON ({})", file.string(), error->line,
                              error->reason);
    }
    return std::get<nlohmann::json>(std::move(parsed));
}

}  // namespace starmane::content
