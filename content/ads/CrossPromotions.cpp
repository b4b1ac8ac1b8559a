/*
 * Loads the cross promotion cards from a JSON file and builds the dialog that shows them.
 * loadCrossPromotions passes the document to parseCards, which runs parseCard on each entry; small
 * readers check one field each and throw BadCard on the first fault. The exception gains the
 * card's number and then the file's path on its way out and leaves as an error text.
 * crossPromotionNames collects the text terms the cards refer to, and buildCrossPromotionDialog
 * lays out the widgets and stores handles to them in the dialog component.
 */
#include "content/ads/CrossPromotions.h"

#include "content/JsonFile.h"
#include "content/menus/ScreenKit.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace starmane::content {

namespace {

using nlohmann::json;
using namespace menus;

struct BadCard : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Must match the fields parseCard reads. A field read there but absent here makes every card fail,
// as unknown when it is present and as missing when it is not.
constexpr std::array<std::string_view, 10> kFields = {
    "game_Title",  "game_Discription", "bundle_Id",  "ios_GameID",   "ratings_Android",
    "ratings_IOS", "sprite_Icon",      "icon_Color", "sprite_Promo", "promo_Color"};

const json& field(const json& card, std::string_view name) {
    const auto found = card.find(name);
    if (found == card.end()) throw BadCard(engine::format("{} is missing", name));
    return *found;
}

// Refuses an empty text as well, which the readers built on it rely on: term looks at the first
// character without a check, and digits would accept an empty value.
std::string text(const json& card, std::string_view name) {
    const json& value = field(card, name);
    if (!value.is_string() || value.get<std::string>().empty()) {
        throw BadCard(engine::format("{} must be a text that is not empty", name));
    }
    return value.get<std::string>();
}

float rating(const json& card, std::string_view name) {
    const json& value = field(card, name);
    if (!value.is_number() || value.get<double>() < 0.0 || value.get<double>() > 5.0) {
        throw BadCard(engine::format("{} must be a number of stars from 0 to 5", name));
    }
    return value.get<float>();
}

// "#RRGGBB".
engine::Color color(const json& card, std::string_view name) {
    const std::string value = text(card, name);
    const bool hex = value.size() == 7 && value[0] == '#' &&
                     std::all_of(value.begin() + 1, value.end(),
                                 [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (!hex) throw BadCard(engine::format("{} must be a colour written #RRGGBB", name));
    // Turns two hex digits into a value from 0 to 1: in "#3C4678" channel(1) reads "3C", which is
    // 60, and gives about 0.235. The check above guarantees that stoi finds valid digits.
    const auto channel = [&value](std::size_t at) {
        return static_cast<float>(std::stoi(value.substr(at, 2), nullptr, 16)) / 255.f;
    };
    return {channel(1), channel(3), channel(5), 1.f};
}

// A store package id: dot-separated names, each starting with a letter.
std::string packageId(const json& card) {
    const std::string value = text(card, "bundle_Id");
    bool valid = value.find('.') != std::string::npos;
    bool atStart = true;
    for (const unsigned char c : value) {
        if (c == '.') {
            valid = valid && !atStart;
            atStart = true;
            continue;
        }
        // The first character of each part must be a letter; later ones may also be digits or
        // underscores. So "studio.2name" is refused and "studio.name2" passes.
        valid = valid && (atStart ? std::isalpha(c) != 0 : std::isalnum(c) != 0 || c == '_');
        atStart = false;
    }
    // atStart is still true when the text ends in a dot, so "studio.name." fails here. Two dots in
    // a row were already caught in the loop, and a name without a dot before it.
    if (!valid || atStart) {
        throw BadCard("bundle_Id must be a store package id such as studio.name.app");
    }
    return value;
}

// The name of a term of the texts, so the card reads in the player's language: letters and
// digits, from a letter on.
std::string term(const json& card, std::string_view name) {
    const std::string value = text(card, name);
    // The cast matters because isalpha is undefined for negative values, which a plain char can
    // hold for bytes outside ASCII.
    const bool named = std::isalpha(static_cast<unsigned char>(value[0])) != 0 &&
                       std::all_of(value.begin(), value.end(),
                                   [](unsigned char c) { return std::isalnum(c) != 0; });
    if (!named) {
        throw BadCard(engine::format(
            "{} must name a term of the texts (letters and digits), not hold the text", name));
    }
    return value;
}

std::string digits(const json& card, std::string_view name) {
    const std::string value = text(card, name);
    // The number stays a text and must be written in quotes: text has already refused a JSON
    // number.
    if (!std::all_of(value.begin(), value.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0; })) {
        throw BadCard(engine::format("{} must be the app's number on the other store", name));
    }
    return value;
}

CrossPromoCreater parseCard(const json& card) {
    if (!card.is_object()) throw BadCard("must be an object");
    // A misspelt field name would silently drop a value: every name must be one we read.
    for (const auto& [key, _] : card.items()) {
        // Runs before the fields are read, so a misspelt name is reported as unknown and not as
        // the missing field it was meant to be.
        if (std::find(kFields.begin(), kFields.end(), key) == kFields.end()) {
            throw BadCard(engine::format("unknown field \"{}\"", key));
        }
    }
    CrossPromoCreater parsed;
    parsed.game_Title = text(card, "game_Title");
    parsed.game_Discription = term(card, "game_Discription");
    parsed.bundle_Id = packageId(card);
    parsed.ios_GameID = digits(card, "ios_GameID");
    parsed.ratings_Android = rating(card, "ratings_Android");
    parsed.ratings_IOS = rating(card, "ratings_IOS");
    parsed.sprite_Icon = text(card, "sprite_Icon");
    parsed.icon_Color = color(card, "icon_Color");
    parsed.sprite_Promo = text(card, "sprite_Promo");
    parsed.promo_Color = color(card, "promo_Color");
    return parsed;
}

std::vector<CrossPromoCreater> parseCards(const json& root) {
    if (!root.is_object() || !root.contains("cards") || !root["cards"].is_array()) {
        throw BadCard("the file must hold an object with a list \"cards\"");
    }
    const json& cards = root["cards"];
    // The dialog always shows one card: switched on with none, it would show nothing.
    if (cards.empty()) throw BadCard("\"cards\" must hold at least one card");
    std::vector<CrossPromoCreater> parsed;
    // One bad card rejects the whole list. Messages count from 1, so a fault in cards[1] is
    // reported as "card 2".
    for (std::size_t i = 0; i < cards.size(); ++i) {
        try {
            parsed.push_back(parseCard(cards[i]));
        } catch (const BadCard& e) {
            throw BadCard(engine::format("card {}: {}", i + 1, e.what()));
        }
    }
    return parsed;
}

}  // namespace

CrossPromosOrError loadCrossPromotions(const std::filesystem::path& file) {
    auto parsed = readJsonFile(file);
    if (auto* error = std::get_if<std::string>(&parsed)) return *error;
    try {
        return parseCards(std::get<json>(parsed));
    } catch (const BadCard& e) {
        return engine::format("{}: {}", file.string(), e.what());
    }
}

engine::ContentNames crossPromotionNames(const std::vector<CrossPromoCreater>& cards) {
    engine::ContentNames names{"the cross promotion cards", {}};
    // Only the description is a term to be looked up in the texts; the title is taken as it is
    // written in the file.
    for (const CrossPromoCreater& card : cards) names.add(engine::TermName(card.game_Discription));
    return names;
}

// Lays out an empty dialog: the title, description and rating labels start without text and are
// reached later through the handles kept in the CrossPromotionDialog component.
void buildCrossPromotionDialog(engine::SceneObject& root) {
    // Over every screen and dialog, under the ads service's own views.
    screenCanvas(root, order::notice, ScreenKind::Overlay);
    auto& dialog = root.addComponent<CrossPromotionDialog>();
    SceneObject& panel =
        dialogPanel(root, tr(root.engine(), "MoreGames", "More games from us"), {960.f, 580.f});
    dialog.img_BG =
        handle(picture(panel, "img_BG", {Vec2(0.5f, 0.f), Vec2(880.f, 200.f), Vec2(0.f, 200.f)},
                       "rounded", palette::card));
    // Lets the picture fill its 880 by 200 box whatever the shape of its image.
    dialog.img_BG->preserveAspect = false;
    dialog.img_Icon = handle(
        picture(panel, "img_Icon", {Vec2(0.f, 0.f), Vec2(140.f), Vec2(130.f, 200.f)}, "star"));
    dialog.txt_Title = handle(label(
        panel, "txt_Title", {Vec2(0.5f, 0.f), Vec2(600.f, 70.f), Vec2(60.f, 200.f)}, "", 44.f));
    // Longer in some languages: it shrinks rather than runs out of the panel.
    dialog.txt_Discription =
        handle(fittedLabel(panel, "txt_Discription",
                           {Vec2(0.5f, 0.f), Vec2(820.f, 100.f), Vec2(0.f, 360.f)}, "", 28.f));
    // The star, the rating and the Get button are all anchored to the panel's bottom edge with the
    // same offset of -66, which keeps them in one row. Change the three together.
    picture(panel, "RatingStar", {Vec2(0.f, 1.f), Vec2(44.f), Vec2(80.f, -66.f)}, "star",
            palette::gold);
    dialog.txt_Ratings = handle(label(
        panel, "txt_Ratings", {Vec2(0.f, 1.f), Vec2(90.f, 44.f), Vec2(150.f, -66.f)}, "", 30.f));
    dialog.btn_Get =
        handle(button(panel, "btn_Get", {Vec2(0.5f, 1.f), Vec2(260.f, 80.f), Vec2(0.f, -66.f)},
                      tr(root.engine(), "Get", "Get"), palette::accept));
    dialog.btn_Cross = handle(closeButton(panel, "btn_Cross"));
}

}  // namespace starmane::content
