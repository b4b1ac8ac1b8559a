#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <variant>

// The apps of our studio that the act selection's two promotion buttons point to, read from
// content/menus/cross_promotion_links.json.
namespace starmane::content::menus {

struct CrossPromotion {
    std::string title;
    // The app's id on the store page; empty: the button stays hidden.
    std::string appId;
};

struct CrossPromotionLinks {
    CrossPromotion a;
    CrossPromotion b;
};

// The links in `config`, or a message saying what is wrong with it.
std::variant<CrossPromotionLinks, std::string> parseCrossPromotionLinks(
    const nlohmann::json& config);
// The links of the content file; a missing or broken file is logged as an error and leaves
// both buttons hidden.
CrossPromotionLinks loadCrossPromotionLinks();

}  // namespace starmane::content::menus
