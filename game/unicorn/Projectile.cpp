#include "game/unicorn/Projectile.h"

#include "engine/core/Engine.h"

namespace starmane {
namespace {

constexpr double kBlastSeconds = 2.0;

}  // namespace

void Projectile::Blast() const {
    if (!blast) return;
    engine::Scene& scene = object().scene();
    engine::SceneObject& made =
        scene.instantiate(blast, transform().position(), engine::identityRotation());
    scene.destroy(made, kBlastSeconds);
}

// A shot that reaches nothing does not fly on for ever.
void Projectile::started() {
    object().scene().destroy(object(), lifetime);
}

}  // namespace starmane
