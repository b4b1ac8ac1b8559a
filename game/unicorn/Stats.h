#pragma once

#include "engine/animation/Operations.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/unicorn/Projectile.h"

#include <string>
#include <vector>

namespace engine::ui {
class Image;
}

namespace starmane {

class NavmeshPathDraw;

enum class MagicAttack { Small, Strong };

// A power from 72 to 108 (the middle of the speed bar) makes the strong attack.
MagicAttack attackFor(float attackpower);
// What a shot of that kind takes off.
float magicDamage(MagicAttack attack);

// Combat and condition of the unicorn (tag "Player") and of the duel's opponents (tag
// "Enemy"): health and its bar, hits and their shock effects, the two magic attacks, the spawn
// pose to respawn at, the guide path of the first acts, and the extras activities show.
//
// The attacks are played as animator states whose events call "SmallMagic" / "BigMagic" at
// the point of the clip where the magic leaves; a fighter without those states fires after
// the same delay.
class Stats : public engine::Component, public engine::OperationReceiver {
  public:
    engine::Handle<engine::SceneObject> Mounth;
    engine::Handle<engine::SceneObject> TrailEffect;
    engine::Handle<engine::SceneObject> PlayerShield;
    engine::Handle<engine::SceneObject> ElectricStunBlue;
    engine::Handle<engine::SceneObject> ElectricStunPink;
    engine::Handle<engine::SceneObject> ElectricStunGreen;
    std::vector<engine::Handle<engine::SceneObject>> Hooves;
    engine::Handle<engine::SceneObject> LifeGuard;
    engine::Handle<engine::SceneObject> SnowTrail;
    engine::Handle<engine::ui::Image> HealthBg;
    engine::Handle<engine::ui::Image> Health;
    std::string smallattack = "SmallAttack";
    std::string heavyattack = "HeavyAttack";
    std::string winStyle = "Win";
    std::string HitStyle = "Hit";
    std::string LoseStyle = "Lose";
    float hit = 0.f;
    float maxHealth = 100.f;
    float currentHealth = 100.f;
    float attackPower = 0.f;
    engine::Template magicAttack = magicShotTemplate();
    engine::Handle<engine::SceneObject> magicSpot;
    float magicForce = 600.f;
    engine::Vec3 SpawnPos{0.f};
    engine::Quat SpawnRot = engine::identityRotation();
    bool Fall = false;
    bool SnakeLevel = false;
    engine::Handle<engine::SceneObject> center;
    engine::Handle<engine::SceneObject> Magic;
    engine::Handle<NavmeshPathDraw> navMeshPathDraw;

    void StartAttack();
    void Attack(float attackpower);
    // Animation events of the attack clips: the shot leaves 0.2 s later.
    void SmallMagic();
    void BigMagic();
    void GetHit(float damage);
    void BearHit();
    void FireHit();
    void WinAction();
    void RespawnAfterTime();
    void RespawnPlayer();
    void EquipHooves();
    void StartMagic();
    void StopMagic();
    void userNavigatePath(engine::Handle<engine::SceneObject> destination);
    void stopNavigatePath();

    // Health is as good as gone: the lose animations play.
    bool losing() const { return currentHealth <= 0.05f; }

    void created() override;
    void started() override;
    void collisionEnter(engine::SceneObject& other) override;
    void collisionExit(engine::SceneObject& other) override;
    void triggerEnter(engine::SceneObject& other) override;

  private:
    void hitBy(Projectile& shot);
    void shock();
    void fire(MagicAttack attack, float delay);
    engine::Sequence shot(MagicAttack attack, float delay);
    engine::Sequence healthBar(float target, bool lower);
    engine::Sequence whoWon(engine::SequenceHandle bar);
    engine::Sequence showFor(engine::Handle<engine::SceneObject> effect, bool tellTheDuel);
    engine::Sequence bearHit();
    void playState(const std::string& state);
    bool hasState(const std::string& state) const;
    void ensurePathDrawer();

    engine::SequenceHandle bar_;
    bool ended_ = false;
};

}  // namespace starmane
