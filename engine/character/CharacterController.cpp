/*
 * Moves a capsule by sweeps in stages: a lift by the step height when grounded, a horizontal
 * slide, a vertical move, a snap to the ground and a push out of overlaps. Each stage takes a
 * position and returns the next, and move() writes only the last one to the transform. The stages
 * share one Sweep, and contacts gather in the flags. Casts reach skinWidth further than the motion
 * and stop that much short of a hit, which keeps a gap to surfaces.
 */
#include "engine/character/CharacterController.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"

#include <cmath>

namespace engine {

namespace {
constexpr int slideIterations = 4;
constexpr int pushOutIterations = 4;
// Lengths up to this count as zero, so slide() never divides by a zero length.
constexpr float tiny = 1e-5f;
}  // namespace

// What every sweep of one move shares.
struct CharacterController::Sweep {
    PhysicsBackend& backend;
    CapsuleShape capsule;
    QueryFilter filter;

    std::optional<BodyHit> cast(const Vec3& base, const Vec3& direction, float distance) const {
        return backend.capsuleCast(base, capsule, direction, distance, filter);
    }
};

void CharacterController::activated() {
    Physics* physics = engine().service<Physics>();
    if (!physics) return;
    BodyDesc desc;
    desc.kind = BodyKind::Kinematic;
    desc.position = transform().position();
    desc.rotation = identityRotation();
    ShapeDesc capsule;
    capsule.kind = ShapeKind::Capsule;
    capsule.radius = radius;
    // A capsule can't be shorter than its two round ends: radius 0.4 with height 0.5 gives 0.8.
    // move() applies the same minimum, so the sweeps match the body.
    capsule.height = std::max(height, 2.f * radius);
    capsule.center = {0.f, capsule.height * 0.5f, 0.f};
    desc.shapes.push_back(capsule);
    body_ = physics->addBody(std::move(desc), object());
}

void CharacterController::deactivated() {
    if (Physics* physics = engine().service<Physics>(); physics && body_ != noBody) {
        physics->removeBody(body_);
    }
    body_ = noBody;
}

bool CharacterController::walkable(const Vec3& normal) const {
    // For a unit normal, y is the cosine of the slope angle: a limit of 45 degrees needs about
    // 0.707. The small slack admits a slope exactly at the limit despite rounding.
    return normal.y >= std::cos(glm::radians(slopeLimit)) - tiny;
}

unsigned CharacterController::move(const Vec3& motion) {
    Physics* physics = engine().service<Physics>();
    if (!physics || body_ == noBody) {
        transform().translate(motion);
        return CollidedNone;
    }
    physics->rebuildDirty();
    Sweep sweep{physics->backend(), CapsuleShape{radius, std::max(height, 2.f * radius)},
                QueryFilter{collisionMask & queryableLayers, false, body_}};
    const Vec3 start = transform().position();
    // Kept before the reset below, because the step lift and the snap depend on the previous move.
    const bool wasGrounded = grounded_;
    grounded_ = false;
    unsigned flags = CollidedNone;

    Vec3 position = start;
    const Vec3 horizontal = flat(motion);
    // Lift by the step height first so low ledges are walked over, then come back down.
    float lifted = 0.f;
    if (wasGrounded && glm::length(horizontal) > tiny && stepOffset > 0.f) {
        const auto hit = sweep.cast(position, axis::up, stepOffset + skinWidth);
        lifted = hit ? std::max(hit->distance - skinWidth, 0.f) : stepOffset;
        position.y += lifted;
    }
    position = slide(sweep, position, horizontal, flags);
    // Takes the lift back along with the vertical motion: -0.1 after a lift of 0.3 sweeps 0.4
    // down, and lands on a ledge if one is now underneath.
    position = moveVertically(sweep, position, motion.y - lifted, flags);
    // Upward motion is left out, or a jump would be pulled back to the ground.
    if (wasGrounded && !grounded_ && motion.y <= 0.f) position = snapDown(sweep, position, flags);
    position = pushOut(sweep, position);

    transform().setPosition(position);
    physics->syncPose(body_);
    const float seconds = engine().time().delta();
    // Uses the distance really covered, so motion stopped by a wall doesn't count.
    velocity_ = seconds > 0.f ? (position - start) / seconds : Vec3{0.f};
    return flags;
}

Vec3 CharacterController::slide(Sweep& sweep, Vec3 position, Vec3 motion, unsigned& flags) const {
    for (int i = 0; i < slideIterations; ++i) {
        const float distance = glm::length(motion);
        if (distance <= tiny) break;
        const Vec3 direction = motion / distance;
        const auto hit = sweep.cast(position, direction, distance + skinWidth);
        if (!hit) {
            position += motion;
            break;
        }
        const float travel = std::max(hit->distance - skinWidth, 0.f);
        position += direction * travel;
        flags |= CollidedSides;
        // Walls stop the part of the motion into them; walkable slopes turn it uphill.
        Vec3 normal = hit->normal;
        // Flattening a steep normal makes the face act as a vertical wall, so the motion can't
        // climb it. A normal with no horizontal part has nothing to flatten to and stays as it is.
        if (!walkable(normal))
            normal = glm::length(flat(normal)) > tiny ? glm::normalize(flat(normal)) : normal;
        const Vec3 left = direction * (distance - travel);
        // Removes the part along the normal: (1, 0, 1) left against a wall with normal (-1, 0, 0)
        // becomes (0, 0, 1).
        motion = left - normal * glm::dot(left, normal);
    }
    return position;
}

Vec3 CharacterController::moveVertically(Sweep& sweep, Vec3 position, float distance,
                                         unsigned& flags) {
    if (std::abs(distance) <= tiny) return position;
    const Vec3 direction = distance > 0.f ? axis::up : -axis::up;
    const float length = std::abs(distance);
    const auto hit = sweep.cast(position, direction, length + skinWidth);
    if (!hit) return position + direction * length;
    position += direction * std::max(hit->distance - skinWidth, 0.f);
    if (distance > 0.f) {
        flags |= CollidedAbove;
        return position;
    }
    flags |= CollidedBelow;
    if (walkable(hit->normal)) {
        grounded_ = true;
        groundNormal_ = hit->normal;
        return position;
    }
    // Too steep to stand on: slide down along it with what is left of the fall.
    const float left = length - std::max(hit->distance - skinWidth, 0.f);
    const Vec3 down = -axis::up * left;
    // With 1 left and normal (0.8, 0.6, 0), the motion becomes (0.48, -0.64, 0), along the slope.
    return slide(sweep, position, down - hit->normal * glm::dot(down, hit->normal), flags);
}

Vec3 CharacterController::snapDown(Sweep& sweep, Vec3 position, unsigned& flags) {
    // Reaches no deeper than a step, so past a higher drop the character starts to fall.
    const auto hit = sweep.cast(position, -axis::up, stepOffset + skinWidth);
    if (!hit || !walkable(hit->normal)) return position;
    grounded_ = true;
    groundNormal_ = hit->normal;
    flags |= CollidedBelow;
    return position - axis::up * std::max(hit->distance - skinWidth, 0.f);
}

Vec3 CharacterController::pushOut(Sweep& sweep, Vec3 position) const {
    // One push can lead into another obstacle, so the query repeats until nothing is left to push
    // or the tries run out.
    for (int i = 0; i < pushOutIterations; ++i) {
        const auto push = sweep.backend.capsulePushOut(position, sweep.capsule, sweep.filter);
        if (!push || glm::length(*push) <= tiny) break;
        position += *push;
    }
    return position;
}

}  // namespace engine
