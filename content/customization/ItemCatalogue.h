#pragma once

#include "engine/core/Math.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/CharaterCustomization.h"

#include <string_view>

// What the items of each kind cost and look like on their cards. Every kind but "Skins" has
// CharaterCustomization::ItemCount items; item 0 is the plain starter everyone owns.
namespace starmane::content::customization {

using Items = CharaterCustomization::Items;

// The gem price of the kind's gem-priced items.
int gemPrice(Items kind);
// The rewarded videos that unlock item n of a kind; 0 for an item sold for gems.
int videosFor(Items kind, int number);
// The kind's video prices as its panel is configured.
AdBasedProps videoPrices(Items kind);

// The item's colour on its card (the card shows the kind's icon in it).
engine::Color cardColor(Items kind, int number);

// The term of the kind's name in the panel header, and its English.
std::string_view kindTerm(Items kind);
std::string_view kindEnglish(Items kind);

}  // namespace starmane::content::customization
