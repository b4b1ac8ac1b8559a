/*
 * Gives the collection tests an act with empty content and the builders to furnish it. startAct
 * comes first: it sets hub, and the accessors reach the act's content, the unicorn and the level
 * through it. counter and pickup then place their objects under that content, and a test drives
 * them by calling triggerEnter or CheckWin itself and letting time pass.
 */
#pragma once

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/activities/collect/CollectNames.h"
#include "game/activities/collect/CompleteTracks.h"
#include "game/activities/collect/ItemsCollector.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/level/GameManagerScript.h"
#include "game/state/UniversalHealthManger.h"
#include "tests/support/GamePlayTest.h"

#include <string>
#include <vector>

namespace starmane::testing {

// An act (the second of the first episode) whose kind builds nothing, so a test places the
// collection pieces it needs under the act's content and plays them there.
class CollectFixture : public GamePlayTest {
  protected:
    void startAct() {
        store().setInt("CurrentTut", 3);
        engine::ContentNames names = collect_names::declare("walk");
        collect_names::declarePopping(names)
            .add(collect_names::GreenLight, collect_names::RedLight)
            .add(engine::StateName("GetHit"));
        ActivityKinds::install(engine()).add(
            {.name = "walk",
             .build = [](engine::SceneObject&, ActivityContext&) {},
             .hudParts = {},
             .parameters = {},
             .names = names,
             .strategy = {}});
        hub = &loadAct(0, 1);
        hub->ActStart();
        // CurrentAct is checked only after half a second of play. ASSERT_TRUE returns from its
        // function when it fails, which is why startAct has to return void.
        stepSeconds(0.5);
        ASSERT_TRUE(hub->CurrentAct);
    }

    engine::SceneObject& content() { return *hub->CurrentAct; }
    engine::SceneObject& unicorn() { return *hub->currentPlayer; }
    // The index matches the second argument of loadAct in startAct; change both together.
    Level& level() { return *hub->levels[1]; }

    // The two numbers are independent: with 3 targets and 5 needed, two successes have no target
    // of their own.
    CompleteTracks& counter(int targets, int needed) {
        engine::SceneObject& object = scene().createObject("CompleteTracks", &content());
        auto& made = object.addComponent<CompleteTracks>();
        made.ActStatement = "done";
        made.maxJumpCount = needed;
        for (int i = 0; i < targets; ++i) {
            made.targets.push_back(
                scene().createObject("Target" + std::to_string(i), &content()).handle());
        }
        return made;
    }

    // A pickup of `what` with a trigger volume and a marker as its first child, out of the
    // unicorn's way: the tests touch it themselves.
    ItemsCollector& pickup(items what, CompleteTracks* counting = nullptr) {
        engine::SceneObject& object = scene().createObject("Pickup", &content());
        object.transform().setLocalPosition({0.f, -50.f, 0.f});
        scene().createObject("Marker", &object);
        object.addComponent<engine::SphereCollider>().setTrigger(true);
        auto& made = object.addComponent<ItemsCollector>();
        made.SelectItem = what;
        if (counting) made.CT = engine::handleTo<TargetCounter>(*counting);
        return made;
    }

    // Each call makes a new object, so two touches by face() come from two different colliders
    // with the same tag.
    engine::SceneObject& face() {
        engine::SceneObject& muzzle = scene().createObject("Face");
        muzzle.setTag("Face");
        return muzzle;
    }

    // Folds counts and loose bits into one number, so a loss of one bit reads as minus one even
    // when it breaks into a full count.
    static int energyBits() {
        return UniversalHealthManger::GetHealthCount() *
                   UniversalHealthManger::MaxHealthBitsAllowedPerCount() +
               UniversalHealthManger::GetHealthBits();
    }

    // Null until startAct has run, and the accessors above dereference it unchecked.
    GameManagerScript* hub = nullptr;
};

}  // namespace starmane::testing
