#pragma once

#include "game/menus/ItemModel.h"

#include <vector>

namespace engine::render {
class UnicornModel;
}

namespace starmane::content::customization {

// Wings items are rolled up from their wing by this many degrees (the left one mirrored), higher
// than the model's own so they show from the side.
inline constexpr float kWingItemRoll = 30.f;

// Puts every item of every kind on a built unicorn model, each a group of pieces on the part it
// dresses (wings, mane, horn, head, tail); the model's own wings, mane, horn and tail become
// item 0 of their kinds. Item 0 of each kind shows and the others are hidden until a dresser or
// an item panel shows them. Returns the models in kind order. A unicorn that only ever wears the
// first few items of each kind gets only those (`items` of each).
std::vector<KindModels> addItemModels(engine::render::UnicornModel& model,
                                      int items = CharaterCustomization::ItemCount);

}  // namespace starmane::content::customization
