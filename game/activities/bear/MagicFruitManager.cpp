/*
 * Keeps the bear fight supplied with fruit: started() places the first one and grants a shot, and
 * each gotFruit() places the next, adds to the count and brings back the shooting controls. The
 * count itself is the hub's DevilFruitCollected, which the bear spends.
 */
#include "game/activities/bear/MagicFruitManager.h"

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/activities/bear/BearController.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/level/GameManagerScript.h"

#include <string>

namespace starmane {
using engine::setActive;

void MagicFruitManager::created() {
    instance.replace(*this);
}

void MagicFruitManager::started() {
    // Guards against a second start, which would place another fruit and reset the count to 1.
    if (granted_) return;
    granted_ = true;
    placeFruit();
    // The fight starts with one shot in hand.
    if (GameManagerScript* hub = GameManagerScript::instance.get()) hub->DevilFruitCollected = 1;
    showCount();
}

void MagicFruitManager::placeFruit() {
    if (!MagicalFruit || Positions.empty()) return;
    // Wraps any index, negative ones included, into the list: with three spots, 4 gives 1 and -1
    // gives 2. The next index is stored before the spot is checked, so an empty spot is skipped on
    // the following call.
    const int at =
        ((index % static_cast<int>(Positions.size())) + static_cast<int>(Positions.size())) %
        static_cast<int>(Positions.size());
    index = (at + 1) % static_cast<int>(Positions.size());
    const engine::Handle<engine::SceneObject>& spot = Positions[static_cast<std::size_t>(at)];
    if (!spot) return;
    onTheField_ =
        object()
            .scene()
            .instantiate(MagicalFruit, spot->transform().position(), spot->transform().rotation())
            .handle();
}

void MagicFruitManager::showCount() const {
    CoinsCollectFxHeader* header = CoinsCollectFxHeader::Instance.get();
    const GameManagerScript* hub = GameManagerScript::instance.get();
    if (!header || !hub) return;
    if (header->MagicalFruitCount) {
        header->MagicalFruitCount->text = std::to_string(hub->DevilFruitCollected);
    }
    setActive(header->MagicalFruitBase, true);
}

void MagicFruitManager::gotFruit() {
    placeFruit();
    const ActivityContext* context = ActivityContext::of(*this);
    if (HUDScript* hud = context ? context->hud() : nullptr) {
        setActive(hud->Shoot, true);
        const BearController* bear = BearController::instance.get();
        // Defeat hides the crosshair, so a fruit picked up after the bear is dead must not bring
        // it back.
        if (!bear || !bear->dead()) {
            setActive(hud->Crosshair, true);
            setActive(hud->AimDot, false);
        }
    }
    GameManagerScript* hub = GameManagerScript::instance.get();
    if (hub) ++hub->DevilFruitCollected;
    // Comes after the increment so the header shows the new total.
    showCount();
    if (CoinsCollectFxHeader* header = CoinsCollectFxHeader::Instance.get()) header->SpawnFruit(0);
}

}  // namespace starmane
