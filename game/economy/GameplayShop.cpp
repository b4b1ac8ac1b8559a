#include "game/economy/GameplayShop.h"

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Minimap.h"
#include "game/level/CutScenesManager.h"
#include "game/level/GameManagerScript.h"
#include "game/menus/ItemPanelManager.h"
#include "game/state/GameConstants.h"

#include <algorithm>

namespace starmane {
namespace {

constexpr std::string_view kPointerShown = "GamePlayShopPointer";
constexpr float kEaseRate = 5.f;

void show(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void GameplayShop::started() {
    const bool firstStall = GameConstants::getConstant(kPointerShown) == 0;
    if (firstStall) GameConstants::updateConstant(kPointerShown, 1);
    show(Pointer, firstStall);
}

// The stall shows on the act's minimap once the HUD is there.
void GameplayShop::frame() {
    if (onMinimap_ || !mapMarker) return;
    const GameManagerScript* hub = GameManagerScript::instance.get();
    HUDScript* hud = hub ? hub->HUD.get() : nullptr;
    if (!hud || !hud->MiniMap) return;
    hud->MiniMap->targets.push_back({mapMarker, "gem", engine::Color(0.96f, 0.45f, 0.72f, 1.f)});
    onMinimap_ = true;
}

void GameplayShop::triggerEnter(engine::SceneObject& other) {
    // One visit per entry: two colliders of the unicorn may enter in one physics step, before
    // the trigger is off.
    if (visiting_ || !other.compareTag("Player")) return;
    visiting_ = true;
    show(mapMarker, false);
    show(vfx, false);
    // A collider of one of its parts stands for the whole unicorn.
    engine::SceneObject* unicorn = &other;
    while (engine::Transform* above = unicorn->transform().parent()) {
        if (!above->object().compareTag("Player")) break;
        unicorn = &above->object();
    }
    player = unicorn->handle();
    if (auto* body = unicorn->getComponent<engine::RigidBody>()) body->setKinematic(true);
    if (GameManagerScript* hub = GameManagerScript::instance.get()) {
        hub->Activate_Customization_ShopMenu();
    }
    SetPositionCoroutine = startSequence(approach(unicorn->handle()));
    if (CutScenesManager* cameras = CutScenesManager::instance.get()) {
        cameras->SetUpCameraDirect(cutCamPosition.get());
    }
    setColliderEnabled(false);
}

// The unicorn turns towards the mark's facing and slides onto it; the rotations are compared
// as rotations (Euler angles of one pose may differ by 360 degrees), and the cap puts it there
// whatever happens.
engine::Sequence GameplayShop::approach(engine::Handle<engine::SceneObject> unicorn) {
    const double end = engine().time().time() + ApproachCapSeconds;
    while (unicorn && standingPostion) {
        engine::Transform& body = unicorn->transform();
        const engine::Transform& mark = standingPostion->transform();
        if (engine::angleBetween(body.rotation(), mark.rotation()) <= ArrivedDegrees) break;
        if (engine().time().time() >= end) {
            body.setPositionAndRotation(mark.position(), mark.rotation());
            break;
        }
        const float t = std::clamp(engine().time().delta() * kEaseRate, 0.f, 1.f);
        body.setPositionAndRotation(glm::mix(body.position(), mark.position(), t),
                                    glm::slerp(body.rotation(), mark.rotation(), t));
        co_await engine::wait(repositonSpeed);
    }
    openMenu();
}

void GameplayShop::openMenu() {
    // A screen: made where screens are, not at the unicorn (its pose would turn the canvas).
    if (!MenuHolder && Menu) MenuHolder = object().scene().instantiate(Menu).handle();
    show(MenuHolder, true);
    if (GameManagerScript* hub = GameManagerScript::instance.get()) {
        show(hub->currentPlayer, false);
        hub->MovePlayerToGameplayShop();
    }
}

void GameplayShop::ResetGameplayShop() {
    stopSequence(SetPositionCoroutine);
    show(Pointer, false);
    if (engine::SceneObject* menu = MenuHolder.get()) object().scene().destroy(*menu);
    MenuHolder = {};
    player = {};
    for (const engine::Handle<ItemPanelManager>& panel : PlayerItemsGroup) {
        if (!panel) continue;
        for (const ItemModel& item : panel->ItemObjects) item.show(false);
    }
    show(vfx, true);
    show(mapMarker, true);
    setColliderEnabled(true);
    visiting_ = false;
}

void GameplayShop::setColliderEnabled(bool enabled) {
    for (engine::Collider* collider : object().getComponents<engine::Collider>()) {
        if (collider->isTrigger()) collider->setEnabled(enabled);
    }
}

}  // namespace starmane
