#include "platform/physics/BulletBackend.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace platform {

using engine::BodyDesc;
using engine::BodyHit;
using engine::BodyId;
using engine::BodyKind;
using engine::ForceMode;
using engine::Quat;
using engine::QueryFilter;
using engine::ShapeDesc;
using engine::ShapeKind;
using engine::Vec3;

namespace {

btVector3 toBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
Vec3 fromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// Bullet takes w last, while Quat's constructor takes it first. Mixing the two orders up still
// compiles and gives a wrong rotation.
btQuaternion toBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
Quat fromBt(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
btTransform toBt(const Vec3& position, const Quat& rotation) {
    return btTransform(toBt(rotation), toBt(position));
}

// Our drag is a rate (speed falls as e^-drag·t); Bullet's damping is the fraction lost per second.
float damping(float drag) {
    // Bullet multiplies speed by (1 - damping)^t, which with this value is e^(-drag·t). A drag of
    // 1 gives about 0.63, so about 0.37 of the speed is left after one second whatever the step
    // length. Negative drag counts as none.
    return 1.f - std::exp(-std::max(drag, 0.f));
}

BodyId idOf(const btCollisionObject* object) {
    return static_cast<BodyId>(object->getUserIndex());
}
bool isTrigger(const btCollisionObject* object) {
    return (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// Whether a query with this filter looks at an object.
bool accepts(const QueryFilter& filter, const btCollisionObject* object) {
    if (idOf(object) == filter.ignore) return false;
    if (!filter.hitTriggers && isTrigger(object)) return false;
    // An object has a broadphase proxy only while it is in the world. Only its layer group is
    // compared with the query's mask; what the object itself collides with plays no part.
    const auto* proxy = object->getBroadphaseHandle();
    return proxy && (static_cast<unsigned>(proxy->m_collisionFilterGroup) & filter.layerMask) != 0;
}

// Every object the query's filter accepts is tested; the callbacks below narrow by it.
template <class Base>
struct Filtered : Base {
    // Replaces Bullet's own group and mask test, so the group and mask in Base are not consulted.
    // The filter is copied into the callback.
    template <class... Args>
    explicit Filtered(const QueryFilter& filter, Args&&... args)
        : Base(std::forward<Args>(args)...), filter_(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accepts(filter_, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    QueryFilter filter_;
};

// A shape placed in the world only to ask what it touches.
struct Probe {
    // Not added to the world: contactTest compares it with the objects that are there. Bullet
    // stores only the address of the shape, so the shape must outlive the probe.
    Probe(btCollisionShape& shape, const btVector3& centre) {
        object.setCollisionShape(&shape);
        object.setWorldTransform(btTransform(btQuaternion::getIdentity(), centre));
        object.setUserIndex(static_cast<int>(engine::noBody));
    }
    btCollisionObject object;
};

// The contacts of a probe with the objects a filter accepts.
struct ProbeContacts : Filtered<btCollisionWorld::ContactResultCallback> {
    ProbeContacts(const QueryFilter& filter, const Probe& probe)
        : Filtered(filter), probe_(&probe.object) {}
    // Bullet may report the probe as either side of a contact, so the side is checked for each
    // point. For a compound the wrapper's collision object is the whole body, not the child, and
    // so its user index is the body id.
    bool probeIsA(const btCollisionObjectWrapper* a) const {
        return a->getCollisionObject() == probe_;
    }
    const btCollisionObject* other(const btCollisionObjectWrapper* a,
                                   const btCollisionObjectWrapper* b) const {
        return probeIsA(a) ? b->getCollisionObject() : a->getCollisionObject();
    }

  private:
    const btCollisionObject* probe_;
};

// The deepest way out of each object the probe is inside.
struct PushOut : ProbeContacts {
    using ProbeContacts::ProbeContacts;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Distance is negative inside. With a distance of -0.2 and an upward normal, the push is
        // 0.2 up when the probe is A and 0.2 down when it is B.
        if (point.getDistance() >= 0.f) return 0.f;
        // The normal points from B towards A; push the probe away from the other one.
        const btVector3 push =
            point.m_normalWorldOnB * -point.getDistance() * (probeIsA(a) ? 1.f : -1.f);
        // btVector3's default constructor leaves it uninitialized: start each entry at zero.
        auto& deepest = deepest_.try_emplace(idOf(other(a, b)), 0.f, 0.f, 0.f).first->second;
        // One body can yield several points. Only the longest push is kept for each, so a body
        // touched at four points does not push four times as far.
        if (push.length2() > deepest.length2()) deepest = push;
        return 0.f;
    }
    std::unordered_map<BodyId, btVector3> deepest_;
};

// Each object the probe touches, once.
struct Overlaps : ProbeContacts {
    using ProbeContacts::ProbeContacts;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // A distance of exactly 0 counts as touching here, whereas PushOut leaves it out because
        // there is no depth to undo.
        if (point.getDistance() > 0.f) return 0.f;
        const BodyId id = idOf(other(a, b));
        if (std::find(found.begin(), found.end(), id) == found.end()) found.push_back(id);
        return 0.f;
    }
    std::vector<BodyId> found;
};

// Our height includes the round caps, Bullet's is only the distance between their centres. A
// height of 1.8 with radius 0.3 becomes 1.2; a capsule shorter than its two caps becomes a sphere.
btCapsuleShape upright(const engine::CapsuleShape& capsule) {
    return btCapsuleShape(capsule.radius, std::max(capsule.height - 2.f * capsule.radius, 0.f));
}
// Queries give the lowest point of the capsule, Bullet places shapes by their middle: a height of
// 1.8 lifts the point by 0.9.
btVector3 centreOf(const Vec3& base, const engine::CapsuleShape& capsule) {
    return toBt(base) + btVector3(0.f, capsule.height * 0.5f, 0.f);
}

// Bullet predicts the motion of every dynamic body each step, asleep or not. A sleeping body
// stands still (its velocity is zeroed as it falls asleep) and nothing reads its prediction
// before it is woken and predicted again, so resting bodies skip it.
struct DynamicsWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void predictUnconstraintMotion(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isStaticOrKinematicObject() ||
                body->getActivationState() == ISLAND_SLEEPING) {
                continue;
            }
            body->applyDamping(timeStep);
            body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
        }
    }
};

}  // namespace

struct BulletBackend::World {
    // One body together with what Bullet refers to by pointer. The vectors hold pointers rather
    // than objects, so growing them does not move a shape that Bullet already knows.
    struct Body {
        std::unique_ptr<btRigidBody> body;
        std::unique_ptr<btCollisionShape> shape;
        std::vector<std::unique_ptr<btCollisionShape>> children;
        std::vector<std::unique_ptr<btTriangleMesh>> meshes;
        // Bullet reads the height samples in place, so the shared field is held here even if the
        // caller lets go of it.
        std::vector<std::shared_ptr<const engine::HeightField>> fields;
        std::unique_ptr<btDefaultMotionState> motion;  // kinematic bodies only
        BodyKind kind = BodyKind::Static;
        float mass = 0.f;
        bool useGravity = true;
    };

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    std::unordered_map<BodyId, Body> bodies;
    // Ids count up and removal does not give them back, so an old id finds nothing instead of
    // another body.
    BodyId nextId = 1;
    btVector3 gravity{0.f, -9.81f, 0.f};

    ~World() {
        // The table is destroyed before the dynamics world because it is declared after it.
        // Without this the world would be torn down with pointers to freed bodies.
        for (auto& [id, body] : bodies) dynamics.removeRigidBody(body.body.get());
    }

    // Null for an id that is not in the table. The public methods then do nothing or return a
    // neutral value.
    Body* find(BodyId id) {
        auto it = bodies.find(id);
        return it == bodies.end() ? nullptr : &it->second;
    }
    const Body* find(BodyId id) const {
        auto it = bodies.find(id);
        return it == bodies.end() ? nullptr : &it->second;
    }

    // Returns the shape and writes its place within the body to offset. A Mesh description must
    // have its mesh set, since it is dereferenced here; a height field may be null. A kind outside
    // the switch gives a sphere of radius 0.01, so the result is not null.
    std::unique_ptr<btCollisionShape> makeShape(const ShapeDesc& desc, Body& owner, bool dynamic,
                                                btTransform& offset) {
        offset = toBt(desc.center, desc.rotation);
        switch (desc.kind) {
            case ShapeKind::Box:
                return std::make_unique<btBoxShape>(toBt(desc.halfExtents));
            case ShapeKind::Sphere:
                return std::make_unique<btSphereShape>(desc.radius);
            case ShapeKind::Capsule:
                return std::make_unique<btCapsuleShape>(
                    desc.radius, std::max(desc.height - 2.f * desc.radius, 0.f));
            case ShapeKind::Mesh:
                return makeMesh(*desc.mesh, owner, dynamic);
            case ShapeKind::HeightField:
                return makeHeightField(desc.heightField, owner, offset);
        }
        return std::make_unique<btSphereShape>(0.01f);
    }

    static std::unique_ptr<btCollisionShape> makeMesh(const engine::TriangleMesh& mesh, Body& owner,
                                                      bool dynamic) {
        if (dynamic) {
            // Moving triangle soups are not supported by Bullet; their hull serves.
            auto hull = std::make_unique<btConvexHullShape>();
            // The false puts off the bounds update for each point, and recalcLocalAabb then does
            // it once for the whole hull. The hull is built from the vertices alone; the indices
            // are not used.
            for (const Vec3& v : mesh.vertices) hull->addPoint(toBt(v), false);
            hull->recalcLocalAabb();
            return hull;
        }
        auto triangles = std::make_unique<btTriangleMesh>();
        const auto count = static_cast<int>(mesh.vertices.size());
        // Incomplete trailing indices are ignored: seven indices give two triangles. A triangle
        // that points outside the vertex list is dropped without affecting the others.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const int a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
            triangles->addTriangle(toBt(mesh.vertices[a]), toBt(mesh.vertices[b]),
                                   toBt(mesh.vertices[c]));
        }
        if (triangles->getNumTriangles() == 0) return std::make_unique<btSphereShape>(0.01f);
        auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
        // The shape reads the triangles through a pointer, so the body takes them over. Moving the
        // unique_ptr leaves their address unchanged.
        owner.meshes.push_back(std::move(triangles));
        return shape;
    }

    static std::unique_ptr<btCollisionShape> makeHeightField(
        const std::shared_ptr<const engine::HeightField>& field, Body& owner, btTransform& offset) {
        // A grid needs at least two samples each way to have a cell, and Bullet would read past
        // the end of a heights array shorter than columns times rows. Either case gets the tiny
        // sphere instead.
        if (!field || field->columns < 2 || field->rows < 2 ||
            field->heights.size() <
                static_cast<std::size_t>(field->columns) * static_cast<std::size_t>(field->rows)) {
            return std::make_unique<btSphereShape>(0.01f);
        }
        const auto [low, high] = std::minmax_element(field->heights.begin(), field->heights.end());
        auto shape = std::make_unique<btHeightfieldTerrainShape>(field->columns, field->rows,
                                                                 field->heights.data(), 1.f, *low,
                                                                 *high, 1, PHY_FLOAT, false);
        shape->setLocalScaling(btVector3(field->spacingX, 1.f, field->spacingZ));
        // Bullet centres the grid on its bounds; ours starts at the origin.
        const btVector3 middle(field->spacingX * static_cast<float>(field->columns - 1) * 0.5f,
                               (*low + *high) * 0.5f,
                               field->spacingZ * static_cast<float>(field->rows - 1) * 0.5f);
        // For example, three columns 2 apart span 4, so the middle lies at x = 2, and heights from
        // 0 to 10 put it at y = 5.
        offset.setOrigin(offset.getOrigin() + middle);
        owner.fields.push_back(field);
        return shape;
    }

    void build(const BodyDesc& desc, Body& owner) {
        const bool dynamic = desc.kind == BodyKind::Dynamic;
        if (desc.shapes.size() == 1) {
            btTransform offset;
            auto shape = makeShape(desc.shapes.front(), owner, dynamic, offset);
            // A single shape at the body's origin is used directly, which spares Bullet a
            // compound. A shape that is moved or turned needs the compound, because only a
            // compound can carry an offset.
            if (offset == btTransform::getIdentity()) {
                owner.shape = std::move(shape);
                return;
            }
            owner.children.push_back(std::move(shape));
            auto compound = std::make_unique<btCompoundShape>();
            compound->addChildShape(offset, owner.children.back().get());
            owner.shape = std::move(compound);
            return;
        }
        // Also reached with no shapes at all, which gives an empty compound, so the body still has
        // a shape. The compound does not own its children; the body does.
        auto compound = std::make_unique<btCompoundShape>();
        for (const auto& shapeDesc : desc.shapes) {
            btTransform offset;
            owner.children.push_back(makeShape(shapeDesc, owner, dynamic, offset));
            compound->addChildShape(offset, owner.children.back().get());
        }
        owner.shape = std::move(compound);
    }

    void refreshGravity(Body& owner) {
        owner.body->setGravity(owner.useGravity ? gravity : btVector3(0.f, 0.f, 0.f));
    }

    // Used both when a body is added and when its mass changes. Bodies that are not dynamic get
    // mass 0, which Bullet takes as immovable, though owner.mass keeps the requested value.
    void applyMass(Body& owner) {
        const bool dynamic = owner.kind == BodyKind::Dynamic;
        btVector3 inertia(0.f, 0.f, 0.f);
        if (dynamic) {
            owner.shape->calculateLocalInertia(owner.mass, inertia);
            // An empty compound has no inertia; give it a unit sphere's.
            if (inertia.isZero()) inertia = btVector3(1.f, 1.f, 1.f) * (0.4f * owner.mass);
        }
        owner.body->setMassProps(dynamic ? owner.mass : 0.f, inertia);
        // setMassProps changes only the local inertia. The world-space tensor, which applyTorque
        // reads, has to be recomputed from it.
        owner.body->updateInertiaTensor();
        refreshGravity(owner);
    }

    void wake(Body& owner) {
        // activate does not override DISABLE_DEACTIVATION, so a body that may not sleep keeps that
        // state.
        if (owner.kind == BodyKind::Dynamic) owner.body->activate(true);
    }
};

BulletBackend::BulletBackend() : world_(std::make_unique<World>()) {
    world_->dynamics.setGravity(world_->gravity);
    // Bodies at rest keep their bounds; every pose set from outside updates its own.
    world_->dynamics.setForceUpdateAllAabbs(false);
}

BulletBackend::~BulletBackend() = default;

BodyId BulletBackend::addBody(const BodyDesc& desc) {
    const BodyId id = world_->nextId++;
    // References into an unordered_map survive rehashing, so owner stays valid for the whole call.
    World::Body& owner = world_->bodies[id];
    owner.kind = desc.kind;
    // Kept above zero because Bullet would treat a dynamic body with mass 0 as static.
    owner.mass = std::max(desc.mass, 1e-4f);
    owner.useGravity = desc.useGravity;
    world_->build(desc, owner);

    const btTransform start = toBt(desc.position, desc.rotation);
    if (desc.kind == BodyKind::Kinematic)
        owner.motion = std::make_unique<btDefaultMotionState>(start);
    // Created with mass 0, which marks it static for now; applyMass supplies the real mass and
    // clears the mark for dynamic bodies. With a motion state Bullet takes the starting pose from
    // there, otherwise from m_startWorldTransform.
    btRigidBody::btRigidBodyConstructionInfo info(0.f, owner.motion.get(), owner.shape.get());
    info.m_startWorldTransform = start;
    info.m_friction = desc.friction;
    info.m_restitution = desc.restitution;
    info.m_linearDamping = damping(desc.linearDrag);
    info.m_angularDamping = damping(desc.angularDrag);
    owner.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *owner.body;
    body.setUserIndex(static_cast<int>(id));

    int flags = body.getCollisionFlags();
    if (desc.kind == BodyKind::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (desc.kind == BodyKind::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (desc.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(flags);
    // A kinematic body has to stay awake, since Bullet does not pick up new poses for a sleeping
    // one.
    if (desc.kind == BodyKind::Kinematic || !desc.canSleep)
        body.setActivationState(DISABLE_DEACTIVATION);

    // Must come before addRigidBody, which looks at the static flag to decide whether the body
    // belongs among the moving ones.
    world_->applyMass(owner);
    body.setLinearFactor(toBt(desc.linearFactor));
    body.setAngularFactor(toBt(desc.angularFactor));
    if (desc.continuous) {
        btVector3 center;
        btScalar radius = 0.f;
        owner.shape->getBoundingSphere(center, radius);
        // Bullet sweeps the body only in steps where it moves farther than the threshold. With a
        // bounding radius of 1, that is more than 0.5 in one step, and the swept sphere has radius
        // 0.4, smaller than the body so that it does not catch on surfaces it merely slides along.
        body.setCcdMotionThreshold(radius * 0.5f);
        body.setCcdSweptSphereRadius(radius * 0.4f);
    }
    world_->dynamics.addRigidBody(&body, static_cast<int>(engine::layerBit(desc.layer)),
                                  static_cast<int>(desc.collidesWith));
    // Per-body gravity is reset by addRigidBody; set it again.
    world_->refreshGravity(owner);
    return id;
}

void BulletBackend::removeBody(BodyId id) {
    auto it = world_->bodies.find(id);
    if (it == world_->bodies.end()) return;
    // Taken out of the world before the entry is erased, because erasing frees the body the world
    // still points to.
    world_->dynamics.removeRigidBody(it->second.body.get());
    world_->bodies.erase(it);
}

void BulletBackend::setGravity(const Vec3& gravity) {
    world_->gravity = toBt(gravity);
    world_->dynamics.setGravity(world_->gravity);
    // Bullet's setGravity also writes to active bodies that have gravity switched off and passes
    // over sleeping ones. The loop puts both right, then wakes the dynamic bodies so that resting
    // ones react.
    for (auto& [id, owner] : world_->bodies) {
        world_->refreshGravity(owner);
        world_->wake(owner);
    }
}

void BulletBackend::step(float seconds) {
    // With 0 substeps Bullet takes one step of exactly this length, without splitting or
    // interpolating, so the caller decides the step size. Applied forces are cleared at its end
    // and must be applied again for the next step.
    if (seconds > 0.f) world_->dynamics.stepSimulation(seconds, 0);
}

void BulletBackend::contacts(std::vector<engine::BodyPair>& pairs) const {
    // Resting contacts hover a hair apart; closer than this counts as touching.
    constexpr float touching = 0.01f;
    const int count = world_->dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        // A manifold can exist for bodies that are merely near each other, so its points are
        // checked. One pair is appended for each touching manifold; pairs is neither cleared nor
        // searched for duplicates.
        const btPersistentManifold* manifold = world_->dispatcher.getManifoldByIndexInternal(i);
        bool touches = false;
        for (int p = 0; p < manifold->getNumContacts() && !touches; ++p) {
            touches = manifold->getContactPoint(p).getDistance() < touching;
        }
        if (!touches) continue;
        BodyId a = idOf(manifold->getBody0());
        BodyId b = idOf(manifold->getBody1());
        // The smaller id goes first, so the same two bodies give the same pair whichever way
        // Bullet orders them.
        if (a > b) std::swap(a, b);
        pairs.push_back({a, b});
    }
}

void BulletBackend::setPose(BodyId id, const Vec3& position, const Quat& rotation) {
    World::Body* owner = world_->find(id);
    if (!owner) return;
    const btTransform pose = toBt(position, rotation);
    // Bullet reads a kinematic body's pose from the motion state at the next step, so a change to
    // the body alone would be overwritten.
    if (owner->motion) owner->motion->setWorldTransform(pose);
    owner->body->setWorldTransform(pose);
    // For a kinematic body the previous pose stays in the interpolation transform, and Bullet
    // derives its velocity from the difference: 0.1 moved in a step of 0.02 is 5 per second, which
    // it passes on to what it touches. Other bodies are teleported, so the old pose is replaced
    // too.
    if (owner->kind != BodyKind::Kinematic) owner->body->setInterpolationWorldTransform(pose);
    // Lets rays and overlap tests find the body at its new place before the next step.
    world_->dynamics.updateSingleAabb(owner->body.get());
    world_->wake(*owner);
}

// For an unknown id both outputs keep the values they came in with.
void BulletBackend::pose(BodyId id, Vec3& position, Quat& rotation) const {
    const World::Body* owner = world_->find(id);
    if (!owner) return;
    const btTransform& pose = owner->body->getWorldTransform();
    position = fromBt(pose.getOrigin());
    rotation = fromBt(pose.getRotation());
}

Vec3 BulletBackend::linearVelocity(BodyId id) const {
    const World::Body* owner = world_->find(id);
    return owner ? fromBt(owner->body->getLinearVelocity()) : Vec3{0.f};
}

Vec3 BulletBackend::angularVelocity(BodyId id) const {
    const World::Body* owner = world_->find(id);
    return owner ? fromBt(owner->body->getAngularVelocity()) : Vec3{0.f};
}

void BulletBackend::setLinearVelocity(BodyId id, const Vec3& velocity) {
    World::Body* owner = world_->find(id);
    if (!owner || owner->kind != BodyKind::Dynamic) return;
    owner->body->setLinearVelocity(toBt(velocity));
    world_->wake(*owner);
}

void BulletBackend::setAngularVelocity(BodyId id, const Vec3& velocity) {
    World::Body* owner = world_->find(id);
    if (!owner || owner->kind != BodyKind::Dynamic) return;
    owner->body->setAngularVelocity(toBt(velocity));
    world_->wake(*owner);
}

void BulletBackend::applyForce(BodyId id, const Vec3& force, ForceMode mode,
                               const std::optional<Vec3>& point) {
    World::Body* owner = world_->find(id);
    if (!owner || owner->kind != BodyKind::Dynamic) return;
    btRigidBody& body = *owner->body;
    const btVector3 offset =
        point ? toBt(*point) - body.getCenterOfMassPosition() : btVector3(0.f, 0.f, 0.f);
    const float mass = owner->mass;
    switch (mode) {
        case ForceMode::Force:
            body.applyForce(toBt(force), offset);
            break;
        // Bullet divides by the mass, so multiplying first cancels it: an acceleration of 10 on
        // mass 2 becomes a force of 20. VelocityChange does the same with an impulse, where 3 on
        // mass 2 becomes 6 and adds 3 to the speed.
        case ForceMode::Acceleration:
            body.applyForce(toBt(force) * mass, offset);
            break;
        case ForceMode::Impulse:
            body.applyImpulse(toBt(force), offset);
            break;
        case ForceMode::VelocityChange:
            body.applyImpulse(toBt(force) * mass, offset);
            break;
    }
    world_->wake(*owner);
}

void BulletBackend::applyTorque(BodyId id, const Vec3& torque, ForceMode mode) {
    World::Body* owner = world_->find(id);
    if (!owner || owner->kind != BodyKind::Dynamic) return;
    btRigidBody& body = *owner->body;
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(toBt(torque));
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(toBt(torque));
            break;
        // Inverting the inverse tensor gives the inertia itself. With an inertia of 2 about an
        // axis, a request of 5 becomes a torque of 10, which Bullet divides back to 5.
        case ForceMode::Acceleration:
        case ForceMode::VelocityChange: {
            // Scaled by the inertia, so every body turns alike whatever its shape.
            const btVector3 scaled = body.getInvInertiaTensorWorld().inverse() * toBt(torque);
            if (mode == ForceMode::Acceleration)
                body.applyTorque(scaled);
            else
                body.applyTorqueImpulse(scaled);
            break;
        }
    }
    world_->wake(*owner);
}

void BulletBackend::setGravityEnabled(BodyId id, bool enabled) {
    World::Body* owner = world_->find(id);
    if (!owner) return;
    owner->useGravity = enabled;
    world_->refreshGravity(*owner);
    // A sleeping body would otherwise hang in place after gravity is switched on.
    world_->wake(*owner);
}

void BulletBackend::setDrag(BodyId id, float linear, float angular) {
    World::Body* owner = world_->find(id);
    if (!owner) return;
    owner->body->setDamping(damping(linear), damping(angular));
}

void BulletBackend::setFactors(BodyId id, const Vec3& linear, const Vec3& angular) {
    World::Body* owner = world_->find(id);
    if (!owner) return;
    owner->body->setLinearFactor(toBt(linear));
    owner->body->setAngularFactor(toBt(angular));
}

void BulletBackend::setMass(BodyId id, float mass) {
    World::Body* owner = world_->find(id);
    if (!owner) return;
    owner->mass = std::max(mass, 1e-4f);
    world_->applyMass(*owner);
}

void BulletBackend::setFilter(BodyId id, int layer, unsigned collidesWith) {
    World::Body* owner = world_->find(id);
    if (!owner) return;
    auto* proxy = owner->body->getBroadphaseHandle();
    const int group = static_cast<int>(engine::layerBit(layer));
    const int mask = static_cast<int>(collidesWith);
    // Nothing is done when the filter is unchanged, because removing and re-adding throws away the
    // body's contacts. When it has changed, re-adding makes the broadphase pair the body up afresh
    // under the new group and mask.
    if (proxy && proxy->m_collisionFilterGroup == group && proxy->m_collisionFilterMask == mask)
        return;
    world_->dynamics.removeRigidBody(owner->body.get());
    world_->dynamics.addRigidBody(owner->body.get(), group, mask);
    world_->refreshGravity(*owner);
}

bool BulletBackend::sleeping(BodyId id) const {
    const World::Body* owner = world_->find(id);
    // Static and kinematic bodies report false, whatever activation state Bullet gives them.
    return owner && owner->kind == BodyKind::Dynamic && !owner->body->isActive();
}

void BulletBackend::setSleeping(BodyId id, bool asleep) {
    World::Body* owner = world_->find(id);
    if (!owner || owner->kind != BodyKind::Dynamic) return;
    if (asleep) {
        owner->body->setLinearVelocity(btVector3(0.f, 0.f, 0.f));
        owner->body->setAngularVelocity(btVector3(0.f, 0.f, 0.f));
        // Speeds are zeroed first, so the body does not resume its old motion on waking. One that
        // was added with canSleep false ignores the new state: it stops but stays awake.
        owner->body->setActivationState(ISLAND_SLEEPING);
    } else {
        owner->body->activate(true);
    }
}

namespace {
BodyHit hitOf(const btCollisionObject* object, const btVector3& point, const btVector3& normal,
              float distance) {
    return BodyHit{idOf(object), fromBt(point), glm::normalize(fromBt(normal)), distance};
}
}  // namespace

std::optional<BodyHit> BulletBackend::raycast(const Vec3& origin, const Vec3& direction,
                                              float distance, const QueryFilter& filter) const {
    const btVector3 from = toBt(origin);
    // The hit distance is the hit fraction times distance, so direction should have length 1: a
    // fraction of 0.25 on a ray of 10 is a hit at 2.5.
    const btVector3 to = toBt(origin + direction * distance);
    Filtered<btCollisionWorld::ClosestRayResultCallback> callback(filter, from, to);
    world_->dynamics.rayTest(from, to, callback);
    if (!callback.hasHit()) return std::nullopt;
    return hitOf(callback.m_collisionObject, callback.m_hitPointWorld, callback.m_hitNormalWorld,
                 callback.m_closestHitFraction * distance);
}

void BulletBackend::raycastAll(const Vec3& origin, const Vec3& direction, float distance,
                               const QueryFilter& filter, std::vector<BodyHit>& hits) const {
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + direction * distance);
    Filtered<btCollisionWorld::AllHitsRayResultCallback> callback(filter, from, to);
    world_->dynamics.rayTest(from, to, callback);
    for (int i = 0; i < callback.m_collisionObjects.size(); ++i) {
        hits.push_back(hitOf(callback.m_collisionObjects[i], callback.m_hitPointWorld[i],
                             callback.m_hitNormalWorld[i], callback.m_hitFractions[i] * distance));
    }
    // Hits are appended, and the sort covers the whole vector, including entries the caller had in
    // it before.
    std::sort(hits.begin(), hits.end(),
              [](const BodyHit& a, const BodyHit& b) { return a.distance < b.distance; });
}

namespace {
// Moves the shape's centre along the line without turning it. The distance is how far the centre
// travels before contact: a sphere of radius 0.5 heading for a wall 10 away reports about 9.5.
std::optional<BodyHit> sweep(const btCollisionWorld& world, const btConvexShape& shape,
                             const btVector3& from, const Vec3& direction, float distance,
                             const QueryFilter& filter) {
    const btVector3 to = from + toBt(direction * distance);
    Filtered<btCollisionWorld::ClosestConvexResultCallback> callback(filter, from, to);
    const btQuaternion upright(0.f, 0.f, 0.f, 1.f);
    world.convexSweepTest(&shape, btTransform(upright, from), btTransform(upright, to), callback);
    if (!callback.hasHit()) return std::nullopt;
    return hitOf(callback.m_hitCollisionObject, callback.m_hitPointWorld, callback.m_hitNormalWorld,
                 callback.m_closestHitFraction * distance);
}
}  // namespace

std::optional<BodyHit> BulletBackend::sphereCast(const Vec3& origin, float radius,
                                                 const Vec3& direction, float distance,
                                                 const QueryFilter& filter) const {
    const btSphereShape sphere(radius);
    return sweep(world_->dynamics, sphere, toBt(origin), direction, distance, filter);
}

std::optional<BodyHit> BulletBackend::capsuleCast(const Vec3& base,
                                                  const engine::CapsuleShape& capsule,
                                                  const Vec3& direction, float distance,
                                                  const QueryFilter& filter) const {
    const btCapsuleShape shape = upright(capsule);
    return sweep(world_->dynamics, shape, centreOf(base, capsule), direction, distance, filter);
}

void BulletBackend::overlapSphere(const Vec3& center, float radius, const QueryFilter& filter,
                                  std::vector<BodyId>& bodies) const {
    btSphereShape sphere(radius);
    Probe probe(sphere, toBt(center));
    Overlaps callback(filter, probe);
    // Tests the probe against the world as it stands, without stepping the simulation. Found ids
    // are appended to bodies, each once per call.
    world_->dynamics.contactTest(&probe.object, callback);
    bodies.insert(bodies.end(), callback.found.begin(), callback.found.end());
}

std::optional<Vec3> BulletBackend::capsulePushOut(const Vec3& base,
                                                  const engine::CapsuleShape& capsule,
                                                  const QueryFilter& filter) const {
    btCapsuleShape shape = upright(capsule);
    Probe probe(shape, centreOf(base, capsule));
    PushOut callback(filter, probe);
    world_->dynamics.contactTest(&probe.object, callback);
    // No entry means the capsule is inside nothing the filter accepts, which is reported as no
    // value rather than as a zero push.
    if (callback.deepest_.empty()) return std::nullopt;
    btVector3 total(0.f, 0.f, 0.f);
    // Pushes from different bodies are added up: 0.1 up out of a floor and 0.2 sideways out of a
    // wall give one move that does both.
    for (const auto& [id, push] : callback.deepest_) total += push;
    return fromBt(total);
}

}  // namespace platform
