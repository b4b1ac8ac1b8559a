/*
 * Forwards component calls to the owning object, its scene and the engine's sequence runner. All
 * of it goes through object_, which is null during construction, so these calls need an attached
 * component.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

Transform& Component::transform() const {
    return object_->transform();
}

Engine& Component::engine() const {
    return object_->engine();
}

void Component::setEnabled(bool enabled) {
    object_->scene().setEnabled(*this, enabled);
}

bool Component::destroyPending() const {
    return destroyPending_ || object_->destroyPending();
}

SequenceHandle Component::startSequence(Sequence sequence) {
    // Checks the object but not the component's own enabled flag, so a disabled component can
    // still start sequences.
    if (!object_->activeInHierarchy() || destroyPending()) {
        log::warn("a sequence was not started: \"{}\" is inactive or being destroyed",
                  object_->name());
        return {};
    }
    return engine().sequences().start(std::move(sequence), this, object_);
}

void Component::stopSequence(const SequenceHandle& sequence) {
    engine().sequences().stop(sequence);
}

void Component::stopAllSequences() {
    // Matches the owner given in startSequence(), so other components' sequences keep running.
    engine().sequences().stopAllOwnedBy(this);
}

}  // namespace engine
