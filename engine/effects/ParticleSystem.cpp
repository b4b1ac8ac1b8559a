/*
 * Emits particles from a shape, then moves, collides and ages them. Each frame simulate() emits
 * what has fallen due, advances all particles including the new ones, removes the expired and
 * finally raises the hits. Particles live in world space, so moving the emitter leaves those
 * already out where they are. Emission and life are separate: after stop() without clearing, or
 * once a one-shot cycle ends, the remaining particles go on until they expire.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Keeps a bounced particle off the surface, so its next ray does not start on it.
constexpr float contactLift = 0.01f;

float pick(Random& random, const FloatRange& range) {
    // An empty or reversed range gives min and draws no random number.
    return range.max > range.min ? random.range(range.min, range.max) : range.min;
}

// A direction inside a cone about +z, uniform over the cap.
Vec3 inCone(Random& random, float degrees) {
    // The angle is measured from the axis: 90 covers a hemisphere, 180 the whole sphere. Drawing
    // the cosine evenly, not the angle, avoids crowding at the axis.
    const float cosMax = std::cos(glm::radians(std::clamp(degrees, 0.f, 180.f)));
    const float cosTheta = random.range(cosMax, 1.f);
    const float sinTheta = std::sqrt(std::max(0.f, 1.f - cosTheta * cosTheta));
    const float phi = random.range(0.f, 2.f * std::numbers::pi_v<float>);
    return {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
}

}  // namespace

void ParticleSystem::created() {
    // Its own stream: effects never shift the game's random numbers.
    random_.setSeed(engine().random().seed() ^ std::hash<std::string>{}(object().name()));
}

void ParticleSystem::started() {
    if (playOnAwake) play();
}

void ParticleSystem::frame() {
    simulate(engine().time().delta());
}

void ParticleSystem::play() {
    if (isEmitting()) return;
    playing_ = emitting_ = true;
    fresh_ = true;
    cycleTime_ = 0.f;
    emissionCarry_ = 0.f;
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = emitting_ = false;
    if (clearParticles) clear();
}

void ParticleSystem::clear() {
    particles_.clear();
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) spawn();
}

Vec3 ParticleSystem::gravity() const {
    const Physics* physics = engine().service<Physics>();
    return (physics ? physics->gravity() : defaultGravity) * gravityModifier;
}

void ParticleSystem::simulate(float seconds) {
    if (seconds <= 0.f) return;
    if (isEmitting()) {
        const float from = cycleTime_;
        cycleTime_ += seconds;
        emitDue(from, cycleTime_);
        fresh_ = false;
        if (cycleTime_ >= duration) {
            if (looping && duration > 0.f) {
                cycleTime_ = std::fmod(cycleTime_, duration);
                fresh_ = cycleTime_ == 0.f;
            } else {
                emitting_ = false;
            }
        }
    }
    const Vec3 pull = gravity();
    // Handles, because one handler may destroy an object that a later entry names.
    std::vector<Handle<SceneObject>> touched;
    for (Particle& particle : particles_) {
        if (SceneObject* hit = move(particle, seconds, pull)) touched.push_back(hit->handle());
        age(particle, seconds, *this);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // A one-shot system counts as playing until its last particle is gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
    // Raised after the loop: a handler may clear or emit.
    for (const auto& handle : touched) {
        if (SceneObject* other = handle.get()) particleHit.raise(*other);
    }
}

void ParticleSystem::emitDue(float from, float to) {
    // The fraction is carried over: a rate of 24 with steps of 0.0625 s gives 1.5, so one particle
    // now and two in the next step.
    emissionCarry_ += std::max(emissionRate, 0.f) * (to - from);
    const int due = static_cast<int>(emissionCarry_);
    emissionCarry_ -= static_cast<float>(due);
    emit(due);
    // Bursts of this cycle and, if the step ran past its end, of the next one.
    for (const ParticleBurst& burst : bursts) {
        for (float cycle : {0.f, duration}) {
            const float at = burst.time + cycle;
            // The window excludes from and includes to: with duration 2, a looping step from 1.9
            // to 2.1 fires a burst set at 0.05 as 2.05.
            const bool after = fresh_ && at == 0.f ? true : at > from;
            if (after && at <= to && (cycle == 0.f || looping)) emit(burst.count);
        }
    }
}

void ParticleSystem::spawn() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Vec3 offset{0.f};
    Vec3 direction{0.f, 0.f, 1.f};
    switch (shape) {
        case EmitterShape::Point:
            break;
        case EmitterShape::Sphere:
            direction = random_.onUnitSphere();
            // The cube root spreads points evenly through the volume instead of crowding them at
            // the centre.
            offset = direction * shapeRadius * std::cbrt(random_.value());
            break;
        case EmitterShape::Cone: {
            const Vec2 disk = random_.insideUnitCircle() * shapeRadius;
            offset = {disk.x, disk.y, 0.f};
            direction = inCone(random_, coneAngle);
            break;
        }
        case EmitterShape::Box:
            offset = (Vec3{random_.value(), random_.value(), random_.value()} - 0.5f) * boxSize;
            break;
    }
    const Quat rotation = transform().rotation();
    Particle particle;
    particle.position = transform().position() + rotation * offset;
    particle.velocity = rotation * direction * pick(random_, startSpeed);
    particle.lifetime = std::max(pick(random_, startLifetime), 1e-3f);
    particle.startSize = pick(random_, startSize);
    particle.size = particle.startSize * sizeOverLife.min;
    particle.color = startColor;
    particles_.push_back(particle);
}

SceneObject* ParticleSystem::move(Particle& particle, float seconds, const Vec3& pull) {
    particle.velocity += pull * seconds;
    // Clamped so that strong drag stops the particle instead of reversing it: drag 5 over 0.3 s
    // would give a factor of -0.5.
    particle.velocity *= std::max(0.f, 1.f - drag * seconds);
    const Vec3 from = particle.position;
    particle.position += particle.velocity * seconds;
    if (!collides) return nullptr;
    Physics* physics = engine().service<Physics>();
    const Vec3 travel = particle.position - from;
    const float distance = glm::length(travel);
    if (!physics || distance <= 0.f) return nullptr;
    // Tests the whole path of the step, not just its end, so a fast particle does not jump over a
    // thin collider.
    const auto hit = physics->raycast(from, travel / distance, distance, collisionMask);
    if (!hit) return nullptr;
    const bool first = !particle.collided;
    particle.collided = true;
    if (killOnCollision) {
        particle.age = particle.lifetime;
    } else {
        particle.position = hit->point + hit->normal * contactLift;
        const float into = glm::dot(particle.velocity, hit->normal);
        // With into at -4 and bounce 0.5 the normal part becomes 2; the part along the surface is
        // kept.
        particle.velocity -= hit->normal * into * (1.f + bounce);
    }
    return first ? hit->object : nullptr;
}

// Size and colour are recomputed from the start values, not accumulated, so a changed startColor
// also reaches living particles.
void ParticleSystem::age(Particle& particle, float seconds, const ParticleSystem& system) {
    particle.age += seconds;
    const float t = std::clamp(particle.lifeFraction(), 0.f, 1.f);
    particle.size =
        particle.startSize * glm::mix(system.sizeOverLife.min, system.sizeOverLife.max, t);
    particle.color = system.startColor * glm::mix(Color{1.f}, system.endColorMultiplier, t);
}

}  // namespace engine
