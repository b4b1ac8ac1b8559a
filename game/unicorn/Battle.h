#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

namespace engine::ui {
class Image;
}

namespace starmane {

// The turn keeper of a duel, as the fighters' Stats see it. The duel derives from it and
// publishes itself in `instance` when it is created.
class Battle : public engine::Component {
  public:
    static inline engine::SingletonSlot<Battle> instance;

    // Set while the unicorn's attack resolves, clear while the opponent's does.
    bool enemyTurn = false;
    // The opponent's health display.
    engine::Handle<engine::SceneObject> HealthBar;
    engine::Handle<engine::SceneObject> speedometer;
    engine::Handle<engine::SceneObject> kickButton;

    // The unicorn was hit (the snake duel knocks it back).
    virtual void PlayerHit() = 0;
    // The hit fighter's bar stopped dropping and is not empty: the next side's turn.
    virtual void NextMove() = 0;
    // A fighter's bar reads empty.
    virtual void EndBattle() = 0;
    // Stops the swinging speed bar; its value is the unicorn's attack power.
    virtual float callstop() = 0;
};

}  // namespace starmane
