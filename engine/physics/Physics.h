#pragma once

#include "engine/camera/ScreenRay.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/physics/PhysicsBackend.h"

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class BodyComponent;
class Component;
class SceneObject;

inline const Vec3 defaultGravity{0.f, -9.81f, 0.f};

struct RaycastHit {
    Vec3 point{0.f};
    Vec3 normal{0.f};
    float distance = 0.f;
    SceneObject* object = nullptr;  // valid for this call only; keep its handle()
    BodyId body = noBody;
};

// The physics service: the bodies of the scene's colliders and rigid bodies over a backend,
// the fixed step, contact events and the queries.
//
// Each step: moved transforms go to their bodies (so kinematic bodies follow animated or
// parented transforms) and changed object layers to their collision filters, the backend steps,
// dynamic bodies write their poses back, then contact events go out: triggerEnter/Stay/Exit when
// either body is a trigger, else collisionEnter/Exit, to the active components of both objects
// (first the lower body's, then the other's), once per pair per start of contact, sorted by body
// for repeatable runs. A body's object is the rigid body's for the colliders it carries, else the
// collider's own. A handler may destroy or disable either object or switch a collider off: an
// object being destroyed gets no more calls but is still passed to the other side; events of
// deactivated objects and removed bodies are dropped, and a body that leaves the world ends its
// pairs without an exit event.
class Physics : public EngineSystem {
  public:
    Physics(Engine& engine, std::unique_ptr<PhysicsBackend> backend);
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // World settings. Gravity goes back to the default when a scene unloads.
    const Vec3& gravity() const { return gravity_; }
    void setGravity(const Vec3& gravity);
    void setLayerCollision(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;
    unsigned collisionMask(int layer) const;

    // Queries on a layer mask; triggers are skipped unless asked for.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      unsigned layerMask = allLayers, bool hitTriggers = false);
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance,
                                      unsigned layerMask = allLayers, bool hitTriggers = false) {
        return raycast(ray.origin, ray.direction, maxDistance, layerMask, hitTriggers);
    }
    std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                       unsigned layerMask = allLayers, bool hitTriggers = false);
    std::optional<RaycastHit> sphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                         float maxDistance, unsigned layerMask = allLayers,
                                         bool hitTriggers = false);
    // Objects whose colliders overlap the sphere, each once.
    std::vector<SceneObject*> overlapSphere(const Vec3& center, float radius,
                                            unsigned layerMask = allLayers,
                                            bool hitTriggers = false);

    // For the engine's own components (colliders, rigid bodies, the character controller).
    PhysicsBackend& backend() { return *backend_; }
    BodyId addBody(BodyDesc desc, SceneObject& owner);
    void removeBody(BodyId body);
    // The object a body belongs to, or null once it is gone.
    SceneObject* owner(BodyId body) const;
    // Bodies whose shapes must be rebuilt before the next step or query (colliders added,
    // removed or changed): a Collider, a RigidBody.
    void markDirty(BodyComponent& owner);
    void rebuildDirty();
    // The pose last written to or read from a body's transform changed under it: push it.
    void syncPose(BodyId body);
    // Shows a dynamic body at each frame's time rather than at the last fixed step, projected
    // along its velocity, so it moves smoothly at any frame rate (a projectile the camera
    // follows). Game code reads that shown pose from the transform.
    void setSmoothed(BodyId body, bool smoothed);
    std::size_t bodyCount() const { return bodies_.size(); }

    void beginFrame() override;
    void physicsStep(float seconds) override;
    const char* profilePhase() const override { return "physics"; }

  private:
    struct Body {
        Handle<SceneObject> owner;
        BodyKind kind = BodyKind::Static;
        bool trigger = false;
        Vec3 position{0.f};  // the pose last exchanged with the transform
        Quat rotation = identityRotation();
        int layer = 0;  // the object's layer when the body's filter was set
        bool smoothed = false;
        bool showing = false;  // the transform shows the projected pose below
        Vec3 shownPosition{0.f};
        Quat shownRotation = identityRotation();
        std::uint64_t seenChange = ~0ull;  // the transform's change count at the last exchange
    };

    // Moved transforms go to their bodies, changed layers to their filters.
    void pushObjectChanges();
    void applyFilter(BodyId id, Body& body, int layer);
    void pullDynamicPoses();
    // Whether the fixed steps have caught up with the frame's time.
    bool caughtUp() const;
    void showSmoothedAt(double time);
    void dispatchContacts();
    void deliver(BodyId from, BodyId to, bool trigger, int phase);
    std::optional<RaycastHit> toHit(const std::optional<BodyHit>& hit) const;
    QueryFilter filter(unsigned layerMask, bool hitTriggers) const;
    void applyFilters();

    Engine& engine_;
    std::unique_ptr<PhysicsBackend> backend_;
    std::unordered_map<BodyId, Body> bodies_;
    std::vector<BodyPair> touching_;  // sorted
    std::vector<BodyPair> scratch_;
    std::vector<Handle<BodyComponent>> dirty_;
    Vec3 gravity_ = defaultGravity;
    std::array<unsigned, layerCount> masks_;
    Subscription sceneUnloading_;
};

}  // namespace engine
