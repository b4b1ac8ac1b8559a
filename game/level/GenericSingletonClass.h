#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Singleton.h"

#include <string>

namespace starmane {

// A component that exists once for the whole run and is made on first use: Instance() gives
// the recorded one, else one found in the scene, else a new object named T::singletonName
// carrying it. The first copy stays; a later one removes its object before it starts.
//
//   class Manager : public GenericSingletonClass<Manager> {
//     public:
//       static constexpr std::string_view singletonName = "Manager";
//       void created() override {
//           if (!claimInstance()) return;
//           ...
//       }
//   };
template <class T>
class GenericSingletonClass : public engine::Component {
  public:
    static T* Instance() {
        if (T* existing = slot_.get()) return existing;
        engine::Engine* engine = engine::Engine::current();
        if (!engine) return nullptr;
        if (T* found = engine->scene().template findComponent<T>(true)) {
            slot_.replace(*found);
            return found;
        }
        engine::SceneObject& holder = engine->scene().createObject(std::string(T::singletonName));
        return &holder.template addComponent<T>();
    }

  protected:
    // From created(): keeps the object across scene loads and records this copy, unless one
    // is recorded already, in which case this copy's object goes and false is returned.
    bool claimInstance() {
        object().scene().keepAcrossLoads(object());
        return slot_.keepFirst(static_cast<T&>(*this));
    }

  private:
    static inline engine::SingletonSlot<T> slot_;
};

}  // namespace starmane
