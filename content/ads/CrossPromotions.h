#pragma once

#include "engine/core/ContentNames.h"
#include "game/ads/CrossPromotionDialog.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class SceneObject;
}

namespace starmane::content {

// The card dialog's template; the card list ("Cross Promotions/Cards") is the file below.
inline constexpr std::string_view kCrossPromotionDialog =
    "Cross Promotions/Prefabs/OrvoCrossPromotions";

// The cards file (content/ads/cross_promotions.json), checked whole: a file with any bad card
// gives an error naming the file, the card and the field, and no cards at all. A card's
// description is a term of the texts, shown in the player's language.
using CrossPromosOrError = std::variant<std::vector<CrossPromoCreater>, std::string>;
CrossPromosOrError loadCrossPromotions(const std::filesystem::path& file);

// The description terms of the cards, for the content check.
engine::ContentNames crossPromotionNames(const std::vector<CrossPromoCreater>& cards);

// The card dialog: the promoted app's picture, icon, name, text and rating, Get and a cross.
void buildCrossPromotionDialog(engine::SceneObject& root);

}  // namespace starmane::content
