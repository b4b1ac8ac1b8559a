/*
 * Builds the unicorn's magic shot and the sparks it leaves. magicShotTemplate names buildMagicShot
 * as its builder, which in turn gives the shot a second template for its blast, so Blast() can
 * show the sparks as an object of their own. Both are put on a timed removal through the scene.
 */
#include "game/unicorn/Projectile.h"

#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

namespace starmane {
namespace {

// The sparks all leave at once and live at most 0.8 s, so 2 s lets the last one fade before the
// object goes.
constexpr double kBlastSeconds = 2.0;
const engine::Color kMagicColor{1.f, 0.45f, 0.85f, 1.f};

void buildSparks(engine::SceneObject& root) {
    sparkBurst(root, kMagicColor, 28);
}

void buildMagicShot(engine::SceneObject& root) {
    root.setTag("DamageProjectile");
    auto& ball = root.scene().createObject("Ball", &root);
    ball.addComponent<engine::render::MeshRenderer>(
        engine::render::MeshKind::Sphere, engine::render::Material::glowing(kMagicColor, 1.6f));
    ball.transform().setLocalScale(engine::Vec3(0.5f));
    root.addComponent<engine::SphereCollider>().radius = 0.25f;
    auto& body = root.addComponent<engine::RigidBody>();
    body.setUseGravity(false);
    // Sweeping the small ball between physics steps keeps a fast shot from passing through a thin
    // collider.
    body.setContinuousCollision(true);
    body.setMass(1.f);
    root.addComponent<Projectile>().blast = engine::Template("MagicSparks", buildSparks);
}

}  // namespace

void sparkBurst(engine::SceneObject& root, const engine::Color& color, int count) {
    auto& sparks = root.addComponent<engine::ParticleSystem>();
    sparks.looping = false;
    sparks.duration = 1.f;
    // With no steady emission, the burst at time zero is the whole effect.
    sparks.emissionRate = 0.f;
    sparks.bursts = {{0.f, count}};
    sparks.shape = engine::EmitterShape::Sphere;
    sparks.shapeRadius = 0.3f;
    sparks.startSpeed = {2.f, 6.f};
    sparks.startLifetime = {0.3f, 0.8f};
    sparks.startSize = {0.15f, 0.35f};
    sparks.startColor = color;
    sparks.sizeOverLife = {1.f, 0.f};
    sparks.drag = 2.f;
}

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

engine::Template magicShotTemplate() {
    return engine::Template("MagicShot", buildMagicShot);
}

}  // namespace starmane
