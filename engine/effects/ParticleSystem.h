#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A value picked uniformly in [min, max] for each new particle.
struct FloatRange {
    float min = 0.f;
    float max = 0.f;
};

// One live particle. Positions are in world space whatever the emitter does, so drawing and
// collision read them as they are.
struct Particle {
    Vec3 position{0.f};
    Vec3 velocity{0.f};
    float size = 1.f;      // current size (start size times the size-over-life factor)
    Color color{1.f};      // current colour (start colour times the colour over life)
    float age = 0.f;       // seconds since birth
    float lifetime = 1.f;  // seconds it lives
    float startSize = 1.f;
    bool collided = false;  // already reported a contact (each particle reports once)
    float lifeFraction() const { return lifetime > 0.f ? age / lifetime : 1.f; }
};

// A burst of `count` particles `time` seconds into each cycle of the system.
struct ParticleBurst {
    float time = 0.f;
    int count = 10;
};

enum class EmitterShape { Point, Sphere, Cone, Box };

// A particle effect as simulation only: emission, motion, size and colour over life. It runs
// in headless games and tests alike; the renderer draws particles() as billboards.
//
// Contacts: with `collides` set, each particle that touches an object on the layer mask is
// reported once (its first contact) through `particleHit`, then dies or bounces.
class ParticleSystem : public Component {
  public:
    // Emission
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5.f;       // seconds of one cycle
    float emissionRate = 10.f;  // particles per second while playing
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    // Shape: particles start at the object's position (plus a random offset inside the
    // shape) moving along its forward axis (spread by the cone angle) or outwards.
    EmitterShape shape = EmitterShape::Cone;
    float shapeRadius = 0.f;  // sphere and cone base radius
    float coneAngle = 25.f;   // degrees from forward
    Vec3 boxSize{1.f};
    // Per particle
    FloatRange startLifetime{1.f, 1.f};
    FloatRange startSpeed{5.f, 5.f};
    FloatRange startSize{0.2f, 0.2f};
    Color startColor{1.f};
    float gravityModifier = 0.f;  // times the physics gravity (9.81 m/s² down without physics)
    float drag = 0.f;             // fraction of velocity lost per second
    // Over life: size multiplies from sizeOverLife.min at birth to .max at death; colour goes
    // from startColor to startColor * endColorMultiplier.
    FloatRange sizeOverLife{1.f, 1.f};
    Color endColorMultiplier{1.f};
    // Contacts
    bool collides = false;
    unsigned collisionMask = ~0u;
    bool killOnCollision = true;
    float bounce = 0.3f;  // kept fraction of the normal speed when not killed

    // Starts a cycle (nothing changes if it is emitting already).
    void play();
    // Stops emitting; live particles finish their lives unless `clear`.
    void stop(bool clear = false);
    void clear();
    // Emits `count` particles now, playing or not.
    void emit(int count);
    // Played and not stopped; a one-shot system stops playing once its last particle died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    // Emitting, or particles still alive.
    bool isAlive() const { return isEmitting() || !particles_.empty(); }
    float time() const { return cycleTime_; }

    const std::vector<Particle>& particles() const { return particles_; }
    std::size_t particleCount() const { return particles_.size(); }

    // Raised once per particle, at its first contact, with the object it touched.
    Event<SceneObject&> particleHit;

    // Advances the simulation by `seconds` (the engine calls this every frame).
    void simulate(float seconds);

    void created() override;
    void started() override;
    void frame() override;

  private:
    void emitDue(float from, float to);
    void spawn();
    Vec3 gravity() const;
    // Moves a particle; returns the object it touched, when that is its first contact.
    SceneObject* move(Particle& particle, float seconds, const Vec3& gravity);
    static void age(Particle& particle, float seconds, const ParticleSystem& system);

    std::vector<Particle> particles_;
    Random random_;
    bool playing_ = false;
    bool emitting_ = false;
    bool fresh_ = false;  // bursts at time 0 of the cycle are still due
    float cycleTime_ = 0.f;
    float emissionCarry_ = 0.f;
};

}  // namespace engine
