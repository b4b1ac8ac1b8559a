#include "game/menus/CharaterCustomization.h"

#include "game/ads/AdConstants.h"
#include "game/state/GameConstants.h"

#include <array>

namespace starmane {

std::string_view CharaterCustomization::kindName(Items kind) {
    static constexpr std::array<std::string_view, 6> names{"Skins", "Wings", "Hair",
                                                           "Horns", "Bands", "Tails"};
    return names[static_cast<std::size_t>(kind)];
}

std::string CharaterCustomization::ownedKey(Items kind, int number) {
    return "Char_Customization" + std::string(kindName(kind)) + std::to_string(number);
}

std::string CharaterCustomization::selectedKey(Items kind) {
    return "Item_" + std::string(kindName(kind));
}

bool CharaterCustomization::IsItemPurchased(Items Name, int Number) {
    return GameConstants::getExtraConstant(ownedKey(Name, Number)) == 1;
}

void CharaterCustomization::PurchasedItem(Items Name, int Number) {
    keep(ownedKey(Name, Number), 1);
}

void CharaterCustomization::SetSelectedItem(Items Name, int itemNumber) {
    keep(selectedKey(Name), itemNumber);
}

void CharaterCustomization::keep(const std::string& key, int value) {
    GameConstants::updateExtraConstant(key, value);
    if (AdConstants::isInternetWorking) GameConstants::mirrorInt(key);
}

}  // namespace starmane
