#pragma once

#include "engine/core/Component.h"
#include "game/menus/ItemModel.h"

#include <vector>

namespace starmane {

// The unicorn on show at the in-level shop stall: it wears what the player owns and wears, and
// keeps its own body.
class CustomizationShopListener : public engine::Component {
  public:
    using Items = KindModels;

    // The models of each kind on this unicorn, in kind order.
    std::vector<Items> ItemsObjects;

    // Shows exactly the owned and worn item of every kind.
    void Dress();

    void activated() override { Dress(); }
};

}  // namespace starmane
