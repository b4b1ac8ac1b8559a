#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"

#include <vector>

namespace starmane {

// The blast: a magic ball launched at the walls, with a camera that follows it.
class FireProjectile : public engine::Component {
  public:
    engine::Template projectilePrefab;
    engine::Handle<engine::SceneObject> spawnPosition;
    engine::Handle<engine::SceneObject> pojectileTarget;
    float speed = 500.f;
    engine::Handle<engine::SceneObject> vCam;
    engine::Handle<engine::SceneObject> projectile;

    void FireProjectileNow();
    void AddForceAgain();
};

// A wall the blast breaks when it comes within reach; the last one's break ends the act.
class BreakableWall : public engine::Component {
  public:
    float reach = 1.5f;
    bool endsTheAct = false;

    void frame() override;

  private:
    // It breaks into stones thrown along the blow.
    void crumble(const engine::Vec3& blow);
};

// The ending of the tree act: the walls come alive one by one, the unicorn blasts them, and the
// act is won. The magic fruits held become the breakable walls, the summary's multiplier − 1.
class WallBreakingManager : public engine::Component {
  public:
    static inline engine::SingletonSlot<WallBreakingManager> instance;

    engine::Handle<engine::SceneObject> PlayerPosition;
    std::vector<engine::Handle<engine::SceneObject>> Walls;
    engine::Handle<FireProjectile> fireProjectile;
    engine::Handle<engine::SceneObject> vCam_PlayerEnding;
    int TotalBreakableWalls = 0;

    // The scene's signal that the blast did its work; the act is won once.
    void Ending();
    // The act's reward multiplier.
    int rewardMultiplier() const { return TotalBreakableWalls + 1; }

    void created() override;
    void started() override;

  private:
    engine::Sequence wallsAndBlast();
    engine::Sequence win();

    bool ending_ = false;
};

}  // namespace starmane
