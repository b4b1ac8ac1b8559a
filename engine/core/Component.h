#pragma once

#include "engine/core/ComponentTypes.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class Engine;
class SceneObject;
class Transform;

// Behaviour attached to a scene object. Game code derives from it and overrides the calls
// it needs. The engine makes these calls, in this order:
//
//  created()      once, the first time the object is active in the hierarchy (even when the
//                 component itself is disabled). For objects made by a scene builder or a
//                 template, only after the whole hierarchy is built and configured; for a
//                 component added at run time to an active object, at once.
//  activated()    right after created(), and whenever the component becomes enabled while its
//                 object is active in the hierarchy, or the object becomes active while the
//                 component is enabled. Within one hierarchy: parent before children, and the
//                 components of one object in the order they were added, each component's
//                 created() just before its activated().
//  started()      once, before the component's first physicsStep() or frame(), at the start
//                 of the next physics step or frame after it was first activated.
//  physicsStep()  every fixed step (0.02 s of game time; none while the time scale is 0).
//  frame()        every frame, then the sequences resume, then
//  afterFrame()   every frame, after all frame() calls.
//  deactivated()  when it stops being enabled-and-active: disabled, its object (or an
//                 ancestor) deactivated, or before destroyed().
//  destroyed()    once, when it or its object is destroyed (at the end of the frame), when
//                 its scene is unloaded, or at shutdown; only if created() ran.
//
// physicsStep/frame/afterFrame run only while the component is enabled, its object is
// active in the hierarchy, and neither is waiting to be destroyed. Components added during a
// frame are first called in the next phase that starts after their started().
// focusChanged/pausedChanged/quitting reach every created component of an active object.
// Sequences started by a component stop when its object becomes inactive or is destroyed,
// but not when only the component is disabled.
class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and activated.
    bool activeAndEnabled() const { return active_; }
    bool destroyPending() const;

    Handle<Component> handle() const {
        return Handle<Component>(lifeline_, const_cast<Component*>(this));
    }

    // Starts a timed sequence owned by this component; it runs at once up to its first wait.
    // Starting one on an inactive object does nothing (and logs a warning).
    SequenceHandle startSequence(Sequence sequence);
    void stopSequence(const SequenceHandle& sequence);
    void stopAllSequences();

    // Lifecycle calls; overriding is optional.
    virtual void created() {}
    virtual void activated() {}
    virtual void started() {}
    virtual void physicsStep() {}
    virtual void frame() {}
    virtual void afterFrame() {}
    virtual void deactivated() {}
    virtual void destroyed() {}

    // Physics contacts, given the other object so its tag can be read.
    virtual void triggerEnter(SceneObject& /*other*/) {}
    virtual void triggerStay(SceneObject& /*other*/) {}
    virtual void triggerExit(SceneObject& /*other*/) {}
    virtual void collisionEnter(SceneObject& /*other*/) {}
    virtual void collisionExit(SceneObject& /*other*/) {}

    virtual void focusChanged(bool /*hasFocus*/) {}
    virtual void pausedChanged(bool /*paused*/) {}
    virtual void quitting() {}

    const std::shared_ptr<detail::Lifeline>& lifeline() const { return lifeline_; }

  private:
    friend class Scene;
    friend class SceneObject;

    SceneObject* object_ = nullptr;
    detail::ComponentType* type_ = nullptr;  // set when attached
    std::uint64_t order_ = 0;                // attach order across the scene
    std::shared_ptr<detail::Lifeline> lifeline_ = std::make_shared<detail::Lifeline>();
    bool enabled_ = true;
    bool created_ = false;
    bool active_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyPending_ = false;
    std::size_t updateSlot_ = 0;
    unsigned steppedPhases_ = 0;                 // detail::SteppedPhase bits
    std::array<std::size_t, 3> steppedSlots_{};  // in the scene's list of each of those
};

namespace detail {

// The per-step calls: a scene calls each only on the components whose class overrides it.
enum SteppedPhase : unsigned { PhysicsStepPhase, FramePhase, AfterFramePhase, steppedPhaseCount };

template <class Call>
inline constexpr bool componentsOwnCall = std::is_same_v<Call, void (Component::*)()>;

// Read from the class's declarations; a call the scene cannot see (declared private) counts as
// overridden.
template <class T>
constexpr unsigned steppedPhasesOf() {
    constexpr bool physicsStep = !requires {
        requires componentsOwnCall<decltype(&T::physicsStep)>;
    };
    constexpr bool frame = !requires {
        requires componentsOwnCall<decltype(&T::frame)>;
    };
    constexpr bool afterFrame = !requires {
        requires componentsOwnCall<decltype(&T::afterFrame)>;
    };
    return (physicsStep ? 1u << PhysicsStepPhase : 0u) | (frame ? 1u << FramePhase : 0u) |
           (afterFrame ? 1u << AfterFramePhase : 0u);
}

}  // namespace detail

// A handle to a component of a known type, e.g. `handleTo(*this)` inside a component.
template <class T>
Handle<T> handleTo(T& component) {
    return Handle<T>(component.lifeline(), &component);
}

}  // namespace engine
