#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/menus/CharaterCustomization.h"

#include <vector>

namespace starmane {

// One item's model on a unicorn: the objects that show it (a pair of wings has one on each
// wing, so that each flaps with its side).
struct ItemModel {
    std::vector<engine::Handle<engine::SceneObject>> parts;

    void show(bool shown) const;
    // Every part there and shown by itself (its unicorn may still be hidden).
    bool shown() const;
};

// The models of one kind on a unicorn, by item number.
struct KindModels {
    CharaterCustomization::Items Name = CharaterCustomization::Items::Wings;
    std::vector<ItemModel> Objects;
};

// The model at `number`, null past the ends.
const ItemModel* modelAt(const std::vector<ItemModel>& models, int number);
// Shows only the model at `shown` (none when it is outside the list).
void showOnly(const std::vector<ItemModel>& models, int shown);

}  // namespace starmane
