#pragma once

#include "engine/core/ContentNames.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "game/unicorn/Battle.h"

#include <string>

namespace engine::ui {
class Button;
}

namespace starmane {

class ActivityContext;
class EnemyMethods;
class Speedometer;

// The duel's turn keeper: the unicorn stops the swinging gauge for its attack, the opponent
// answers with its own, until the opponent's bar is empty. The snake duel knocks the unicorn
// back on each hit and ends with the walk out through its door.
class TurnBattle : public Battle {
  public:
    bool SnakeLevel = false;
    bool ChangePositiontohit = false;
    bool ChangePositiontoFight = false;
    bool ChangePositiontoEnd = false;
    engine::Handle<engine::SceneObject> fightCamPost;
    engine::Handle<engine::SceneObject> HitCamPost;
    engine::Handle<EnemyMethods> Enemy;
    engine::Handle<engine::SceneObject> player;
    engine::Handle<engine::SceneObject> DoorHandle;
    engine::Handle<engine::SceneObject> playerPosition;
    engine::Handle<engine::SceneObject> playerhitPosition;
    engine::Handle<engine::SceneObject> playerEndPosition;
    engine::Handle<engine::SceneObject> enemyPostion;
    std::string ActStatement;

    void StartBattle();
    void NextMove() override;
    void PlayerHit() override;
    void EndBattle() override;
    float callstop() override;
    void endturn();

    bool battleStarted() const { return started_; }
    bool battleEnded() const { return ended_; }

    void created() override;
    void frame() override;

  private:
    engine::Sequence opening();
    engine::Sequence knockBackCamera();
    engine::Sequence snakeExit();
    engine::Sequence celebrateSoon();
    void offerAttack();
    void aim(engine::SceneObject& shooter, const engine::SceneObject& target);
    void reportProgress();
    void takeEnemyHealthBar(ActivityContext& context);
    void walkTowards(const engine::Vec3& target, float share);
    bool arrived(const engine::Vec3& target, float within, float cap) const;
    engine::Vec3 onLine(const engine::SceneObject& line) const;
    void walkToHitLine(float dt);
    void walkBackToFight(float dt);
    void walkToExit(float dt);
    void playOnUnicorn(engine::StateName state);
    Speedometer* gauge() const;
    engine::ui::Button* button() const;

    engine::Subscription attackListener_;
    bool started_ = false;
    bool ended_ = false;
    // Seconds the current scripted walk has taken.
    float walking_ = 0.f;
};

}  // namespace starmane
