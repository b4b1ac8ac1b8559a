#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Engine;
class Scene;

// A thing in a scene: a name, a tag, a layer, an active flag, a transform in the hierarchy,
// and the components that give it behaviour. Owned by the Scene; refer to it by Handle.
class SceneObject {
  public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }
    Engine& engine() const;

    Handle<SceneObject> handle() const {
        return Handle<SceneObject>(lifeline_, const_cast<SceneObject*>(this));
    }
    const std::shared_ptr<detail::Lifeline>& lifeline() const { return lifeline_; }

    // Adds a component. On an active object outside construction, its created() and
    // activated() run before this returns.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component), detail::steppedPhasesOf<T>());
        return ref;
    }

    template <class T>
    T* getComponent() const {
        const detail::LookupId id = detail::lookupId<T>();
        for (const auto& component : components_) {
            if (!component->destroyPending_ && component->type_->is(id, *component))
                return detail::componentAs<T>(component.get());
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> getComponents() const {
        const detail::LookupId id = detail::lookupId<T>();
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (!component->destroyPending_ && component->type_->is(id, *component))
                found.push_back(detail::componentAs<T>(component.get()));
        }
        return found;
    }

    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visitHierarchy(includeInactive, [&found](const SceneObject& object) {
            found = object.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        visitHierarchy(includeInactive, [&found](const SceneObject& object) {
            for (T* match : object.getComponents<T>()) found.push_back(match);
            return true;
        });
        return found;
    }

    // This object first, then its ancestors.
    template <class T>
    T* getComponentInParent() const {
        for (const SceneObject* object = this; object != nullptr; object = object->parentObject()) {
            if (T* match = object->getComponent<T>()) return match;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    SceneObject* parentObject() const;
    // A descendant by name or path ("Panel/PlayButton"), inactive ones included.
    SceneObject* child(std::string_view path) const;

    // Waiting to be destroyed at the end of the frame (itself or an ancestor).
    bool destroyPending() const { return destroyPendingInHierarchy_; }
    bool keptAcrossLoads() const { return kept_; }

  private:
    friend class Scene;

    void attach(std::unique_ptr<Component> component, unsigned steppedPhases);
    // Calls visit(object) on this object and its descendants, depth first, while it returns
    // true. Inactive subtrees are skipped unless includeInactive.
    template <class Visit>
    bool visitHierarchy(bool includeInactive, Visit&& visit) const;

    Scene& scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool born_ = false;  // lifecycle calls have begun (construction finished)
    bool destroyPending_ = false;
    bool destroyPendingInHierarchy_ = false;  // itself or an ancestor
    bool kept_ = false;
    std::size_t slot_ = 0;     // index in the scene's object list
    std::uint64_t order_ = 0;  // creation order across the scene
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<detail::Lifeline> lifeline_ = std::make_shared<detail::Lifeline>();
};

// Switches a referenced object on or off; one already gone is left alone.
inline void setActive(const Handle<SceneObject>& object, bool active) {
    if (SceneObject* target = object.get()) target->setActive(active);
}
// Switches the object a referenced component (a widget, a script) sits on.
template <class C>
requires std::is_base_of_v<Component, C>
void setActive(const Handle<C>& component, bool active) {
    if (C* target = component.get()) target->object().setActive(active);
}

template <class Visit>
bool SceneObject::visitHierarchy(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    for (const SceneObject* child : transform_.children()) {
        if (!child->visitHierarchy(includeInactive, visit)) return false;
    }
    return true;
}

}  // namespace engine
