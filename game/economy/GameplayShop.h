#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Template.h"

#include <vector>

namespace engine {
class Collider;
}

namespace starmane {

class ItemPanelManager;

// The shop stall of a story level: the unicorn walking in is eased onto the standing mark
// facing the shop, the camera cuts to the stall's view and the in-level customization opens.
// Leaving it (the level flow calls ResetGameplayShop) makes the stall ready for another visit.
class GameplayShop : public engine::Component {
  public:
    // The approach ends once the unicorn faces the mark this closely (degrees), or after the
    // cap, when it is put there.
    static constexpr float ArrivedDegrees = 0.5f;
    static constexpr double ApproachCapSeconds = 3.0;

    engine::Template Menu;
    engine::Handle<engine::SceneObject> MenuHolder;
    // Game seconds between two steps of the approach.
    float repositonSpeed = 0.02f;
    engine::Handle<engine::SceneObject> standingPostion;
    engine::Handle<engine::SceneObject> player;
    engine::Handle<engine::SceneObject> cutCamPosition;
    // Where the unicorn waits while the menu is open: outside the trigger, so switching the
    // trigger back on never reopens the shop.
    engine::Handle<engine::SceneObject> playerPosition;
    engine::Handle<engine::SceneObject> vfx;
    engine::Handle<engine::SceneObject> Pointer;
    engine::Handle<engine::SceneObject> mapMarker;
    std::vector<engine::Handle<ItemPanelManager>> PlayerItemsGroup;

    void ResetGameplayShop();
    // A visit is under way (from the entry to the reset).
    bool visiting() const { return visiting_; }

    void started() override;
    void frame() override;
    void triggerEnter(engine::SceneObject& other) override;

  private:
    engine::Sequence approach(engine::Handle<engine::SceneObject> unicorn);
    void openMenu();
    void setColliderEnabled(bool enabled);

    engine::SequenceHandle SetPositionCoroutine;
    bool visiting_ = false;
    bool onMinimap_ = false;
};

}  // namespace starmane
