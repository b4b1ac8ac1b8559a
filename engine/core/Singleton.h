#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

// The static instance of a component that serves a whole run or a whole scene. It reads null
// once its object is destroyed. Two policies, both called from the component's created():
//
//   void created() override {
//       if (!instance_.keepFirst(*this)) return;   // a later copy is on its way out
//       ...
//   }
template <class T>
class SingletonSlot {
  public:
    T* get() const { return instance_.get(); }
    explicit operator bool() const { return instance_.alive(); }

    // The first copy stays; a later one destroys its own object before its started() can run,
    // and this returns false for it.
    bool keepFirst(T& candidate) {
        if (T* existing = instance_.get(); existing && existing != &candidate) {
            candidate.object().scene().destroy(candidate.object());
            return false;
        }
        instance_ = handleTo(candidate);
        return true;
    }

    // A later copy takes the slot; the earlier one is left as it is.
    void replace(T& candidate) { instance_ = handleTo(candidate); }

    // Clears the slot if it names `leaving` (call from destroyed() when a scene-bound
    // singleton should forget itself at once, before the end of the frame).
    void release(const T& leaving) {
        if (instance_.get() == &leaving) instance_.reset();
    }

  private:
    Handle<T> instance_;
};

}  // namespace engine
