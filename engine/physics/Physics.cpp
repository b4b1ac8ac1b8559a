/*
 * Keeps a backend's simulation and the scene's transforms in agreement, turns the backend's
 * contact list into enter, stay and exit calls, and answers ray, sphere and overlap queries in
 * terms of scene objects. physicsStep carries the main flow: pending rebuilds, transforms out to
 * bodies, the backend step, poses back, then contact calls. bodies_ holds a body's owner and the
 * pose both sides last agreed on, so outside moves can be told from the service's own writes.
 * Between steps smoothed bodies show a projected pose, which is taken back before the next one.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BodyComponent.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Unscoped, so a value converts to the plain int that deliver() takes; the header declares
// deliver() without this enum.
enum Phase { Enter, Stay, Exit };

// Compares positions axis by axis, and rotations by the size of their dot product, since q and -q
// are the same rotation. The dot is the cosine of half the angle between them, so a tolerance of
// 1e-6 lets through a turn of about 0.16 degrees.
bool samePose(const Vec3& a, const Quat& ra, const Vec3& b, const Quat& rb) {
    constexpr float positionTolerance = 1e-5f;
    constexpr float rotationTolerance = 1e-6f;
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3{positionTolerance})) &&
           1.f - std::abs(glm::dot(ra, rb)) <= rotationTolerance;
}

// An object destroyed during the dispatch is still there until the frame ends, so the other
// side of its contact still hears of it (a projectile that destroys itself on impact still
// hits); a deactivated one is out at once.
bool reachable(const SceneObject* object) {
    return object && object->activeInHierarchy();
}

}  // namespace

Physics::Physics(Engine& engine, std::unique_ptr<PhysicsBackend> backend)
    : engine_(engine), backend_(std::move(backend)) {
    // Layers 1 to 30 meet everything but the effects layer, layer 0 meets everything, and the
    // effects layer meets layer 0 alone. The masks agree from both sides: bit 31 is set in
    // masks_[0] and bit 0 in masks_[31].
    masks_.fill(queryableLayers);
    masks_[0] = allLayers;
    masks_[effectsLayer] = layerBit(0);
    backend_->setGravity(gravity_);
    sceneUnloading_ = engine_.scenes().sceneUnloading.subscribe(
        [this](const std::string&) { setGravity(defaultGravity); });
}

Physics::~Physics() = default;

void Physics::setGravity(const Vec3& gravity) {
    gravity_ = gravity;
    backend_->setGravity(gravity);
}

void Physics::setLayerCollision(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= layerCount || b >= layerCount) {
        log::warn("Layer collision {}–{} ignored: layers run from 0 to {}", a, b, layerCount - 1);
        return;
    }
    // Both masks change together, because layersCollide() reads just one side and a body's filter
    // carries just its own layer's mask.
    if (collide) {
        masks_[a] |= layerBit(b);
        masks_[b] |= layerBit(a);
    } else {
        masks_[a] &= ~layerBit(b);
        masks_[b] &= ~layerBit(a);
    }
    // Existing bodies got a copy of their mask when their filter was set, so it has to be sent
    // again.
    applyFilters();
}

bool Physics::layersCollide(int a, int b) const {
    if (a < 0 || b < 0 || a >= layerCount || b >= layerCount) return false;
    return (masks_[a] & layerBit(b)) != 0;
}

unsigned Physics::collisionMask(int layer) const {
    return layer >= 0 && layer < layerCount ? masks_[layer] : 0u;
}

void Physics::applyFilters() {
    for (auto& [id, body] : bodies_) {
        if (SceneObject* object = body.owner.get()) applyFilter(id, body, object->layer());
    }
}

// Clamps first, since the layer indexes masks_: 40 becomes 31 and -3 becomes 0. body.layer keeps
// the clamped value, which pushObjectChanges() compares with an equally clamped one; otherwise an
// out-of-range layer would look changed at each step.
void Physics::applyFilter(BodyId id, Body& body, int layer) {
    body.layer = std::clamp(layer, 0, layerCount - 1);
    backend_->setFilter(id, body.layer, masks_[body.layer]);
}

BodyId Physics::addBody(BodyDesc desc, SceneObject& owner) {
    desc.layer = std::clamp(owner.layer(), 0, layerCount - 1);
    desc.collidesWith = masks_[desc.layer];
    const BodyId id = backend_->addBody(desc);
    // seenChange stays at its all-ones default, so the first step compares poses instead of
    // relying on the change count.
    bodies_[id] =
        Body{owner.handle(), desc.kind, desc.trigger, desc.position, desc.rotation, desc.layer};
    return id;
}

// An id not in bodies_ is ignored, so a second removal does nothing. Dropping the pairs here is
// what keeps a removed body from raising an exit; a replacement under a new id starts its contacts
// again with an enter.
void Physics::removeBody(BodyId body) {
    if (bodies_.erase(body) == 0) return;
    backend_->removeBody(body);
    std::erase_if(touching_,
                  [body](const BodyPair& pair) { return pair.a == body || pair.b == body; });
}

SceneObject* Physics::owner(BodyId body) const {
    auto it = bodies_.find(body);
    return it == bodies_.end() ? nullptr : it->second.owner.get();
}

void Physics::markDirty(BodyComponent& owner) {
    // Queues an owner once, however many changes it gets before the rebuild.
    if (std::exchange(owner.rebuildQueued_, true)) return;
    dirty_.push_back(handleTo(owner));
}

void Physics::rebuildDirty() {
    // A rebuild may mark others (a collider joining a rigid body marks the body).
    while (!dirty_.empty()) {
        // Works on a batch taken out of dirty_, because rebuildBody() may append to dirty_ and
        // that would invalidate the loop's iterators.
        auto pending = std::move(dirty_);
        dirty_.clear();
        for (const auto& handle : pending) {
            if (BodyComponent* owner = handle.get()) {
                // Cleared before the rebuild, so a change marked during it is queued again and not
                // lost.
                owner->rebuildQueued_ = false;
                owner->rebuildBody(*this);
            }
        }
    }
}

void Physics::syncPose(BodyId id) {
    auto it = bodies_.find(id);
    if (it == bodies_.end()) return;
    SceneObject* object = it->second.owner.get();
    if (!object) return;
    it->second.position = object->transform().position();
    it->second.rotation = object->transform().rotation();
    // Recording the count and pose here keeps pushObjectChanges() from sending the same move a
    // second time.
    it->second.seenChange = object->transform().changeCount();
    backend_->setPose(id, it->second.position, it->second.rotation);
}

void Physics::setSmoothed(BodyId id, bool smoothed) {
    auto it = bodies_.find(id);
    if (it != bodies_.end()) it->second.smoothed = smoothed && it->second.kind == BodyKind::Dynamic;
}

bool Physics::caughtUp() const {
    // The engine's own rule for when the next fixed step is due, slack included.
    constexpr double slack = 5e-7;
    const Time& time = engine_.time();
    const double fixedTime = static_cast<double>(time.physicsStepCount()) * time.fixedDelta();
    // True while the next step is not yet due. With a delta of 0.02 and 10 steps done, the next is
    // due at 0.22: at time 0.215 this holds, at 0.22 it does not, and the coming step shows the
    // bodies instead.
    return fixedTime + time.fixedDelta() > time.time() + slack;
}

void Physics::beginFrame() {
    // A frame with no fixed step still moves smoothed bodies on.
    if (caughtUp()) showSmoothedAt(engine_.time().time());
}

// The order matters: rebuilt bodies must exist before poses are pushed, and contact handlers run
// after the poses are pulled but before smoothing, so they see simulated positions and not
// projected ones.
void Physics::physicsStep(float seconds) {
    rebuildDirty();
    pushObjectChanges();
    backend_->step(seconds);
    pullDynamicPoses();
    dispatchContacts();
    if (caughtUp()) showSmoothedAt(engine_.time().time());
}

void Physics::showSmoothedAt(double time) {
    const Time& clock = engine_.time();
    const double fixedTime = static_cast<double>(clock.physicsStepCount()) * clock.fixedDelta();
    // The time to project over, never negative. At time 0.215 with 10 steps of 0.02 it is 0.015 s,
    // so a body moving at 4 units per second is shown 0.06 ahead.
    const auto ahead = static_cast<float>(std::max(time - fixedTime, 0.0));
    for (auto& [id, body] : bodies_) {
        if (!body.smoothed || backend_->sleeping(id)) continue;
        SceneObject* object = body.owner.get();
        if (!object) continue;
        Transform& at = object->transform();
        // Moved by hand since it was last shown: the next step takes that pose as it is.
        if (body.showing &&
            !samePose(at.position(), at.rotation(), body.shownPosition, body.shownRotation)) {
            continue;
        }
        // Angular velocity is an axis scaled by radians per second: its length times the time is
        // the angle, its direction the axis. A zero spin skips normalize(), which would divide by
        // zero.
        const Vec3 spin = backend_->angularVelocity(id);
        const float turn = glm::length(spin) * ahead;
        const Quat turned =
            turn > 0.f ? glm::angleAxis(turn, glm::normalize(spin)) * body.rotation : body.rotation;
        at.setPositionAndRotation(body.position + backend_->linearVelocity(id) * ahead, turned);
        // Read back from the transform, so that rounding in the hierarchy does not later pass for
        // a move by hand. body.position keeps the simulated pose.
        body.shownPosition = at.position();
        body.shownRotation = at.rotation();
        body.showing = true;
    }
}

void Physics::pushObjectChanges() {
    for (auto& [id, body] : bodies_) {
        SceneObject* object = body.owner.get();
        if (!object) continue;
        if (std::clamp(object->layer(), 0, layerCount - 1) != body.layer) {
            applyFilter(id, body, object->layer());
        }
        Transform& at = object->transform();
        // Clears the flag whichever way this goes. If the pose was changed while showing, control
        // falls through and the new pose is pushed to the backend.
        if (std::exchange(body.showing, false)) {
            // Still as shown ahead of the last step: back to the pose the body really has.
            if (samePose(at.position(), at.rotation(), body.shownPosition, body.shownRotation)) {
                at.setPositionAndRotation(body.position, body.rotation);
                // The backend never had the projected pose, so nothing is sent; only the record is
                // brought in line with the transform.
                body.position = at.position();
                body.rotation = at.rotation();
                body.seenChange = at.changeCount();
                continue;
            }
        } else if (at.changeCount() == body.seenChange) {
            continue;  // neither it nor a parent moved since the body and it last agreed
        }
        const Vec3 position = at.position();
        const Quat rotation = at.rotation();
        body.seenChange = at.changeCount();
        // The count also rises when a transform is written with the same pose or a parent's move
        // cancels out; setPose() is kept for real moves.
        if (samePose(position, rotation, body.position, body.rotation)) continue;
        body.position = position;
        body.rotation = rotation;
        backend_->setPose(id, position, rotation);
    }
}

void Physics::pullDynamicPoses() {
    for (auto& [id, body] : bodies_) {
        // Static and kinematic bodies follow their transforms, so nothing is read back for them.
        if (body.kind != BodyKind::Dynamic || backend_->sleeping(id)) continue;
        SceneObject* object = body.owner.get();
        if (!object) continue;
        backend_->pose(id, body.position, body.rotation);
        object->transform().setPositionAndRotation(body.position, body.rotation);
        // Read back what the hierarchy made of it, so rounding is not taken for a move.
        body.position = object->transform().position();
        body.rotation = object->transform().rotation();
        body.seenChange = object->transform().changeCount();
        body.showing = false;
    }
}

void Physics::dispatchContacts() {
    scratch_.clear();
    backend_->contacts(scratch_);
    // The merge below needs both lists sorted and free of duplicates; a repeated pair would give a
    // second enter.
    std::sort(scratch_.begin(), scratch_.end());
    scratch_.erase(std::unique(scratch_.begin(), scratch_.end()), scratch_.end());

    struct Pending {
        BodyPair pair;
        Phase phase;
    };
    std::vector<Pending> events;
    std::size_t i = 0;
    std::size_t j = 0;
    // Walks the old and new lists side by side. Old (1,2), (1,3) against new (1,3), (2,4) gives
    // exit for (1,2), stay for (1,3) and enter for (2,4).
    while (i < touching_.size() || j < scratch_.size()) {
        if (j == scratch_.size() || (i < touching_.size() && touching_[i] < scratch_[j])) {
            events.push_back({touching_[i++], Exit});
        } else if (i == touching_.size() || scratch_[j] < touching_[i]) {
            events.push_back({scratch_[j++], Enter});
        } else {
            events.push_back({scratch_[j++], Stay});
            ++i;
        }
    }
    // Stored before any handler runs, so a removeBody() made by a handler erases its pairs from
    // the new list and is not overwritten afterwards.
    touching_ = scratch_;

    for (const auto& event : events) {
        auto a = bodies_.find(event.pair.a);
        auto b = bodies_.find(event.pair.b);
        // A handler earlier in this loop may have removed either body.
        if (a == bodies_.end() || b == bodies_.end()) continue;
        if (a->second.layer == effectsLayer || b->second.layer == effectsLayer) continue;
        // Settled before the first deliver(), whose handlers may remove bodies and leave a and b
        // dangling; after it only the ids in event are used.
        const bool trigger = a->second.trigger || b->second.trigger;
        if (event.phase == Stay && !trigger) continue;
        deliver(event.pair.a, event.pair.b, trigger, event.phase);
        deliver(event.pair.b, event.pair.a, trigger, event.phase);
    }
}

// Calls the components of one side, with the other side's object as argument; dispatchContacts()
// calls it once in each direction.
void Physics::deliver(BodyId from, BodyId to, bool trigger, int phase) {
    SceneObject* self = owner(from);
    SceneObject* other = owner(to);
    if (!reachable(self) || !reachable(other)) return;
    // Handles are gathered first, because a handler may add or remove components while the calls
    // go out, and a destroyed one then resolves to null.
    std::vector<Handle<Component>> receivers;
    for (const auto& component : self->components()) receivers.push_back(component->handle());
    for (const auto& handle : receivers) {
        Component* component = handle.get();
        // Re-checked for each call: a handler may switch off either side.
        if (!component || !component->activeAndEnabled() || component->destroyPending()) continue;
        if (!bodies_.contains(from) || !bodies_.contains(to)) return;
        other = owner(to);
        if (!reachable(other) || !reachable(self)) return;
        if (trigger) {
            if (phase == Enter) component->triggerEnter(*other);
            if (phase == Stay) component->triggerStay(*other);
            if (phase == Exit) component->triggerExit(*other);
        } else {
            if (phase == Enter) component->collisionEnter(*other);
            if (phase == Exit) component->collisionExit(*other);
        }
    }
}

// Takes the effects layer out even when the caller passes allLayers.
QueryFilter Physics::filter(unsigned layerMask, bool hitTriggers) const {
    return QueryFilter{layerMask & queryableLayers, hitTriggers, noBody};
}

std::optional<RaycastHit> Physics::toHit(const std::optional<BodyHit>& hit) const {
    if (!hit) return std::nullopt;
    SceneObject* object = owner(hit->body);
    if (!object) return std::nullopt;
    return RaycastHit{hit->point, hit->normal, hit->distance, object, hit->body};
}

// Flushes rebuilds so that colliders just added or changed are found; other moved transforms are
// not pushed here and wait for the next step or syncPose(). The direction is normalized, so
// maxDistance is a length whatever the direction's size, and a zero direction returns early as it
// cannot be normalized.
std::optional<RaycastHit> Physics::raycast(const Vec3& origin, const Vec3& direction,
                                           float maxDistance, unsigned layerMask,
                                           bool hitTriggers) {
    rebuildDirty();
    if (glm::length(direction) <= 0.f || maxDistance <= 0.f) return std::nullopt;
    return toHit(backend_->raycast(origin, glm::normalize(direction), maxDistance,
                                   filter(layerMask, hitTriggers)));
}

std::vector<RaycastHit> Physics::raycastAll(const Vec3& origin, const Vec3& direction,
                                            float maxDistance, unsigned layerMask,
                                            bool hitTriggers) {
    rebuildDirty();
    std::vector<RaycastHit> found;
    if (glm::length(direction) <= 0.f || maxDistance <= 0.f) return found;
    std::vector<BodyHit> hits;
    backend_->raycastAll(origin, glm::normalize(direction), maxDistance,
                         filter(layerMask, hitTriggers), hits);
    for (const auto& hit : hits) {
        // Hits whose owner is gone are dropped; the rest keep the backend's nearest-first order.
        if (auto converted = toHit(hit)) found.push_back(*converted);
    }
    return found;
}

std::optional<RaycastHit> Physics::sphereCast(const Vec3& origin, float radius,
                                              const Vec3& direction, float maxDistance,
                                              unsigned layerMask, bool hitTriggers) {
    rebuildDirty();
    if (glm::length(direction) <= 0.f || maxDistance <= 0.f || radius <= 0.f) return std::nullopt;
    return toHit(backend_->sphereCast(origin, radius, glm::normalize(direction), maxDistance,
                                      filter(layerMask, hitTriggers)));
}

std::vector<SceneObject*> Physics::overlapSphere(const Vec3& center, float radius,
                                                 unsigned layerMask, bool hitTriggers) {
    rebuildDirty();
    std::vector<SceneObject*> found;
    if (radius <= 0.f) return found;
    std::vector<BodyId> ids;
    backend_->overlapSphere(center, radius, filter(layerMask, hitTriggers), ids);
    for (BodyId id : ids) {
        SceneObject* object = owner(id);
        // One object can own several bodies, such as separate colliders, so it is listed at its
        // first hit only.
        if (object && std::find(found.begin(), found.end(), object) == found.end()) {
            found.push_back(object);
        }
    }
    return found;
}

}  // namespace engine
