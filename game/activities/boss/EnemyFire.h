#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

#include <string>
#include <string_view>

namespace starmane {

class ActivityContext;

enum class Fire { player = 0, Boss = 1 };

// What a fire ball or magic shot of the boss fights does with what it touches, by who threw it
// and the tag of what it touched.
class EnemyFire : public engine::Component {
  public:
    Fire actor = Fire::Boss;
    engine::Template EmissionEffect;
    // The fight's act, set by the thrower: it plays the projectile's sounds.
    engine::Handle<ActivityContext> context;

    void started() override;
    void collisionEnter(engine::SceneObject& other) override;
    void triggerEnter(engine::SceneObject& other) override;

  private:
    void touched(engine::SceneObject& other);
    void bossTouched(engine::SceneObject& other, const std::string& tag);
    void playerShotTouched(engine::SceneObject& other, const std::string& tag);
    void blast();
    void removeProjectile();

    bool spent_ = false;
};

// The tags a fire ball lands on.
bool isLandingSurface(std::string_view tag);

}  // namespace starmane
