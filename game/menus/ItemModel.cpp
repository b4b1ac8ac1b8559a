/*
 * Shows and hides item models, each a set of scene objects that switch together, and picks them by
 * item number with a range check.
 */
#include "game/menus/ItemModel.h"

#include <algorithm>

namespace starmane {

void ItemModel::show(bool shown) const {
    for (const auto& part : parts) {
        if (part) part->setActive(shown);
    }
}

// An item without parts counts as not shown; all_of alone would return true for an empty list.
bool ItemModel::shown() const {
    return !parts.empty() && std::all_of(parts.begin(), parts.end(), [](const auto& part) {
        return part && part->activeSelf();
    });
}

const ItemModel* modelAt(const std::vector<ItemModel>& models, int number) {
    if (number < 0 || number >= static_cast<int>(models.size())) return nullptr;
    return &models[static_cast<std::size_t>(number)];
}

void showOnly(const std::vector<ItemModel>& models, int shown) {
    for (int n = 0; n < static_cast<int>(models.size()); ++n) {
        models[static_cast<std::size_t>(n)].show(n == shown);
    }
}

}  // namespace starmane
