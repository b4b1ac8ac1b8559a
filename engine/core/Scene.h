#pragma once

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// Every live scene object: those of the loaded scene and those kept across loads. Creates,
// finds and destroys objects and drives the components' lifecycle (see Component.h).
class Scene {
  public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }

    // While a Construction is alive, new objects and components get no lifecycle calls; when
    // the outermost one ends, each new object active in the hierarchy is woken in creation
    // order. Scene builders and templates run inside one, so fields can be set first.
    class Construction {
      public:
        explicit Construction(Scene& scene);
        ~Construction();
        Construction(const Construction&) = delete;
        Construction& operator=(const Construction&) = delete;

      private:
        Scene& scene_;
    };

    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);

    // Creates an object from a template, named after it with "(Clone)", placed at a world
    // position and rotation (under `parent` if given).
    SceneObject& instantiate(const Template& from, const Vec3& position, const Quat& rotation,
                             SceneObject* parent = nullptr);
    // Keeps the pose the template gave its root, relative to `parent`.
    SceneObject& instantiate(const Template& from, SceneObject* parent = nullptr);
    // By registered name; null (with an error logged) when no such template exists.
    SceneObject* instantiate(std::string_view templateName, SceneObject* parent = nullptr);

    // Deferred to the end of the frame; idempotent. Children go with their parent.
    void destroy(SceneObject& object);
    void destroy(SceneObject& object, double afterGameSeconds);
    void destroy(Component& component);

    // The object's root survives scene loads.
    void keepAcrossLoads(SceneObject& object);

    // Active objects only, as game code expects of a search by name or tag.
    SceneObject* find(std::string_view name) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    // An object by a root-relative path ("Canvas/ObjectivePanel/PlayButton"), inactive included.
    SceneObject* findPath(std::string_view path) const;

    // In object creation order, each object's components in the order they were added. A walk
    // of the scene's index of components by type.
    template <class T>
    T* findComponent(bool includeInactive = false) const {
        for (const IndexEntry& entry : indexOf(detail::lookupId<T>())) {
            if (findable(entry.component, includeInactive))
                return detail::componentAs<T>(entry.component);
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findComponents(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const IndexEntry& entry : indexOf(detail::lookupId<T>())) {
            if (findable(entry.component, includeInactive))
                found.push_back(detail::componentAs<T>(entry.component));
        }
        return found;
    }

    std::vector<SceneObject*> rootObjects() const;
    std::size_t objectCount() const;

    // Engine-driven phases.
    void runPendingStarts();
    void physicsStep();
    void frame();
    void afterFrame();
    void flushDestroys();
    void broadcastFocus(bool hasFocus);
    void broadcastPause(bool paused);
    void broadcastQuit();
    // Destroys every object not kept across loads, at once.
    void unloadAllExceptKept();
    // Destroys everything, at once (shutdown).
    void destroyAll();

  private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;

    void attach(SceneObject& object, std::unique_ptr<Component> component, unsigned steppedPhases);
    // Out of the update lists (their slots are null until the frame's compaction).
    void unlist(Component& component);
    void setActive(SceneObject& object, bool active);
    void setParent(SceneObject& object, SceneObject* parent, bool keepWorldPose);
    void setEnabled(Component& component, bool enabled);

    // Recomputes activeInHierarchy below `root` and makes the lifecycle calls it implies.
    void refreshActivity(SceneObject& root);
    void wake(SceneObject& object);
    void wakeComponent(Component& component);
    void sleep(SceneObject& object);
    void sleepComponent(Component& component);
    void queueStart(Component& component);
    void birth();

    void destroyNow(SceneObject& object);
    void destroyNow(Component& component);
    void processDelayedDestroys();
    void compact();
    template <class Call>
    void forEachRunnable(detail::SteppedPhase phase, Call&& call);

    // The components of one looked-up type, sorted by (object order, component order); removed
    // ones are null until the frame's compaction.
    struct IndexEntry {
        std::uint64_t object = 0;
        std::uint64_t order = 0;
        Component* component = nullptr;
        friend bool operator<(const IndexEntry& a, const IndexEntry& b) {
            return a.object != b.object ? a.object < b.object : a.order < b.order;
        }
    };
    using Index = std::vector<IndexEntry>;
    // Built the first time the type is looked up, kept up to date from then on.
    const Index& indexOf(detail::LookupId id) const;
    void addToIndexes(Component& component);
    void removeFromIndexes(Component& component);
    static IndexEntry entryOf(Component& component);
    static bool findable(const Component* component, bool includeInactive) {
        return component && !component->destroyPending_ &&
               usable(*component->object_, includeInactive);
    }
    void markDestroyPending(SceneObject& root);
    void refreshDestroyPending(SceneObject& root);

    static bool usable(const SceneObject& object, bool includeInactive) {
        return !object.destroyPending_ && (includeInactive || object.activeInHierarchy_);
    }
    static bool runnable(const Component& component) {
        return component.active_ && component.started_ && !component.destroyPending_ &&
               !component.object_->destroyPending();
    }

    Engine& engine_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> components_;  // update order; null slots compacted at frame end
    // The components whose class overrides each per-step call, in update order.
    std::array<std::vector<Component*>, detail::steppedPhaseCount> stepped_;
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<SceneObject>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    struct DelayedDestroy {
        Handle<SceneObject> object;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Handle<SceneObject>> unborn_;
    mutable std::vector<std::unique_ptr<Index>> indexes_;  // by lookup id; null until used
    mutable std::vector<detail::LookupId> indexed_;        // the ids with an index
    std::vector<detail::LookupId> indexesToCompact_;
    std::uint64_t nextObjectOrder_ = 0;
    std::uint64_t nextComponentOrder_ = 0;
    int constructionDepth_ = 0;
    bool needsCompaction_ = false;
};

}  // namespace engine
