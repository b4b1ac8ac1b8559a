#pragma once

#include "engine/core/Component.h"
#include "engine/core/ContentNames.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"
#include "game/activities/boss/BossFight.h"
#include "game/activities/boss/FightBoss.h"
#include "game/activities/boss/UnicornShot.h"
#include "game/level/HUDScript.h"

#include <vector>

namespace engine::ui {
class Image;
}

namespace starmane {

enum class BearStates {
    Moving,
    Attacking,
    Stand,
    GetHit,
    hitting,
    Dead,
    RotateToPlayer,
    RotateToDestination,
    off
};

// The arena's bear: it wanders between its points, turns to the unicorn, aims for four
// seconds and throws a fire ball; it strikes the unicorn it runs into. The unicorn's shots,
// one per magic fruit, fill its hit count until it falls asleep and the way out opens.
class BearController : public engine::Component, public PlayerAttackTarget, public FightBoss {
  public:
    static inline engine::SingletonSlot<BearController> instance;

    BearStates state = BearStates::off;
    int CurrentDestinationNum = 0;
    bool Rotated = false;
    std::vector<engine::Handle<engine::SceneObject>> destinations;
    // Turn rate, radians per second.
    float speed = 2.5f;
    float magicForce = 600.f;
    int BearHitCount = 0;
    int TotalHits = 5;
    engine::Handle<engine::ui::Image> BearHealthBar;
    engine::Handle<engine::SceneObject> BearHealthBg;
    engine::Handle<engine::SceneObject> Shootpos;
    engine::Template BearFire;
    engine::Template PlayerFire;
    engine::Template pickEffect;
    engine::Handle<engine::SceneObject> RightWall;
    engine::Handle<engine::SceneObject> DoorHandle;
    engine::Handle<engine::SceneObject> Player;

    void ChangeState(BearStates NewState);
    void PlayerAttack() override;
    void ChangeStateFromAttack();
    void facetoplayer();
    void setDestination();

    bool dead() const { return state == BearStates::Dead; }

    bool defeated() const override { return dead(); }
    void shotLanded() override;
    void shotMissed() override;
    void attackLanded() override { ChangeStateFromAttack(); }
    const engine::Template& strikeEffect() const override { return pickEffect; }
    // The bear's last hit emptied its bar: it falls at the end of that hit's reaction.
    bool falling() const { return BearHitCount >= TotalHits; }

    void created() override;
    void activated() override;
    void started() override;
    void collisionEnter(engine::SceneObject& other) override;
    void triggerEnter(engine::SceneObject& other) override;

  private:
    void enter(BearStates NewState);
    engine::Sequence moving();
    engine::Sequence attacking();
    engine::Sequence gettingHit();
    engine::Sequence striking();
    engine::Sequence dying();
    engine::Sequence turningTo(BearStates toward);
    engine::Sequence tracking();
    void touchedBy(engine::SceneObject& other);
    // One turning step toward `target`; the angle left, in degrees.
    float turnStep(const engine::Vec3& target, float seconds);
    engine::Vec3 destination() const;
    engine::Vec3 unicornPosition() const;
    void play(engine::StateName state);
    void showAim(bool crosshair);

    StateSequence state_;
    engine::SequenceHandle tracking_;
    UnicornShot shot_;
};

}  // namespace starmane
