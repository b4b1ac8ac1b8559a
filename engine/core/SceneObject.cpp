/*
 * Hands activation and component attachment to the Scene, and answers parent and child lookups
 * through the object's transform.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    lifeline_->alive = false;
    // Runs before components_ is destroyed, so every component's flag is already down when the
    // first component destructor runs.
    for (auto& component : components_) component->lifeline_->alive = false;
}

Engine& SceneObject::engine() const {
    return scene_.engine();
}

void SceneObject::setActive(bool active) {
    scene_.setActive(*this, active);
}

void SceneObject::attach(std::unique_ptr<Component> component, unsigned steppedPhases) {
    // addComponent still returns a reference to this component, so it must outlive the call.
    scene_.attach(*this, std::move(component), steppedPhases);
}

SceneObject* SceneObject::parentObject() const {
    return transform_.parent_;
}

SceneObject* SceneObject::child(std::string_view path) const {
    Transform* found = transform_.find(path);
    return found ? &found->object() : nullptr;
}

}  // namespace engine
