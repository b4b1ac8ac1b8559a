/*
 * Turns a small JSON file into the titles and app ids behind two promotion buttons.
 * loadCrossPromotionLinks reads the file and passes its JSON to parseCrossPromotionLinks, which
 * has parseEntry check one button after the other. Errors travel up as the string side of a
 * variant and are logged in the loader alone, so the parser does no logging or file access.
 */
#include "content/menus/CrossPromotionLinks.h"

#include "content/ContentPaths.h"
#include "content/JsonFile.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace starmane::content::menus {

namespace {

constexpr const char* kFile = "menus/cross_promotion_links.json";

// One button's entry: absent, or {"title": text, "appId": text, "shown": true|false}.
std::variant<CrossPromotion, std::string> parseEntry(const nlohmann::json& config,
                                                     const char* name) {
    if (!config.contains(name)) return CrossPromotion{};
    const nlohmann::json& entry = config[name];
    const auto isText = [&entry](const char* field) {
        return entry.contains(field) && entry[field].is_string() &&
               !entry[field].get<std::string>().empty();
    };
    // The object test has to come first: isText looks fields up by name, which a text or number
    // entry cannot answer.
    if (!entry.is_object() || !isText("title") || !isText("appId")) {
        return std::string(name) + " must be an object with a non-empty \"title\" and \"appId\"";
    }
    if (entry.contains("shown") && !entry["shown"].is_boolean()) {
        return std::string(name) + ".shown must be true or false";
    }
    // An entry that is switched off has still been checked, so {"shown": false} without a title is
    // an error and not a hidden button.
    if (!entry.value("shown", true)) return CrossPromotion{};
    return CrossPromotion{entry["title"].get<std::string>(), entry["appId"].get<std::string>()};
}

}  // namespace

std::variant<CrossPromotionLinks, std::string> parseCrossPromotionLinks(
    const nlohmann::json& config) {
    if (!config.is_object()) return std::string("the links must be a JSON object");
    auto a = parseEntry(config, "CrossPromoAButton");
    // The first error ends the parse, so a broken A entry also costs a good B its link: the loader
    // then returns empty links for both.
    if (auto* error = std::get_if<std::string>(&a)) return *error;
    auto b = parseEntry(config, "CrossPromoBButton");
    if (auto* error = std::get_if<std::string>(&b)) return *error;
    return CrossPromotionLinks{std::get<CrossPromotion>(a), std::get<CrossPromotion>(b)};
}

CrossPromotionLinks loadCrossPromotionLinks() {
    const JsonOrError file = readJsonFile(contentFile(kFile));
    if (const auto* error = std::get_if<std::string>(&file)) {
        engine::log::error("cross promotion: {}", *error);
        return {};
    }
    auto links = parseCrossPromotionLinks(std::get<nlohmann::json>(file));
    if (const auto* error = std::get_if<std::string>(&links)) {
        engine::log::error("cross promotion: {}: {}", kFile, *error);
        return {};
    }
    return std::get<CrossPromotionLinks>(links);
}

}  // namespace starmane::content::menus
