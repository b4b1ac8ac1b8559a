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

#include <string_view>
#include <vector>

namespace engine::ui {
class Image;
}

namespace starmane {

enum class SpiderStates {
    off,
    Moving,
    ChaseAttack,
    WebAttack,
    Idle_long,
    GetHit,
    CloseAttack,
    Dead
};

std::string_view spiderStateName(SpiderStates state);
// The webs of the spider's volley number `volley` (counted from 1): more as the fight goes on.
int websInVolley(int volley);

// The den's spider: asleep until the unicorn comes in, then it crawls to one of its spots,
// spits a volley of webs, rushes at the unicorn and strikes, and starts over. The unicorn's
// shots, as many as it likes, fill its hit count until it curls up and the way out opens.
class SpiderController : public engine::Component, public PlayerAttackTarget, public FightBoss {
  public:
    static inline engine::SingletonSlot<SpiderController> instance;

    // The state whose sequence runs; the last state entered and the one before it.
    SpiderStates state = SpiderStates::off;
    SpiderStates CurrentState = SpiderStates::off;
    SpiderStates PreviousState = SpiderStates::off;
    std::vector<engine::Handle<engine::SceneObject>> destinations;
    int CurrentDestinationNum = 0;
    engine::Template SpiderFire;
    engine::Template PlayerFire;
    engine::Template pickEffect;
    engine::Handle<engine::SceneObject> Shootpos;
    float magicForce = 600.f;
    int SpiderHitCount = 0;
    int TotalHits = 8;
    engine::Handle<engine::ui::Image> SpiderHealthBar;
    engine::Handle<engine::SceneObject> SpiderHealthBg;
    // Volleys started, and the webs of the current one.
    int ProjectileFireCount = 0;
    int firecounts = 0;
    // Where the unicorn stood when the rush began.
    engine::Vec3 PlayerCurrentPosition{0.f};
    engine::Handle<engine::SceneObject> Player;

    void ChangeState(SpiderStates NewState);
    // The unicorn came into the den: the fight begins.
    void LevelTrigger();
    void PlayerAttack() override;
    // The bear's shots come first when both are about.
    int attackOrder() const override { return 1; }
    void setDestination();

    bool dead() const { return state == SpiderStates::Dead; }
    // Its last hit emptied its bar: it falls at the end of that hit's reaction, whatever else
    // happens meanwhile.
    bool falling() const { return SpiderHitCount >= TotalHits; }
    bool volleying() const { return volley_.running(); }
    const UnicornShot& shot() const { return shot_; }

    bool defeated() const override { return dead(); }
    void shotLanded() override;
    void shotMissed() override {}
    // Its webs land without changing its plans.
    void attackLanded() override {}
    const engine::Template& strikeEffect() const override { return pickEffect; }

    void created() override;
    void started() override;
    void collisionEnter(engine::SceneObject& other) override;
    void triggerEnter(engine::SceneObject& other) override;

  private:
    void beginFight();
    void enter(SpiderStates NewState);
    engine::Sequence crawling();
    engine::Sequence volley();
    engine::Sequence webAttack();
    engine::Sequence gettingHit();
    engine::Sequence rushing();
    engine::Sequence striking();
    engine::Sequence dying();
    SpiderStates afterStrike() const;
    void touchedBy(engine::SceneObject& other);
    // Moves toward `target` over the den's floor by `share` of the way left in a frame at 60
    // frames a second; the way still left, across the floor.
    float stepToward(const engine::Vec3& target, float share);
    engine::Vec3 spot() const;
    engine::Vec3 unicornPosition() const;
    void trigger(engine::ParameterName name);

    StateSequence state_;
    engine::SequenceHandle volley_;
    UnicornShot shot_;
};

}  // namespace starmane
