/*
 * Dresses the unicorn from the item store, giving the starter set first so that a fresh store has
 * worn items to show.
 */
#include "game/menus/CustomizationShopListener.h"

namespace starmane {

void CustomizationShopListener::Dress() {
    CharaterCustomization::StarterSet();
    for (const Items& kind : ItemsObjects) {
        for (int n = 0; n < static_cast<int>(kind.Objects.size()); ++n) {
            // The position in Objects is the item number in the store.
            kind.Objects[static_cast<std::size_t>(n)].show(
                CharaterCustomization::isWorn(kind.Name, n));
        }
    }
}

}  // namespace starmane
