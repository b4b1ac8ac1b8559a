#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

// The engine's service locator: one instance per service interface (store, audio, physics,
// ads, …), provided by the app with a real or a headless backend. Game code asks for the
// interface and treats a missing service as "skip silently".
class Services {
  public:
    template <class Interface>
    Interface& provide(std::shared_ptr<Interface> service) {
        Interface& ref = *service;
        services_[std::type_index(typeid(Interface))] = std::move(service);
        return ref;
    }

    template <class Interface, class Implementation, class... Args>
    Implementation& emplace(Args&&... args) {
        auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
        Implementation& ref = *service;
        provide<Interface>(std::move(service));
        return ref;
    }

    template <class Interface>
    Interface* get() const {
        auto it = services_.find(std::type_index(typeid(Interface)));
        return it == services_.end() ? nullptr : static_cast<Interface*>(it->second.get());
    }

    // The service itself, for a holder that must keep it alive.
    template <class Interface>
    std::shared_ptr<Interface> share() const {
        auto it = services_.find(std::type_index(typeid(Interface)));
        return it == services_.end() ? nullptr : std::static_pointer_cast<Interface>(it->second);
    }

    template <class Interface>
    void remove() {
        services_.erase(std::type_index(typeid(Interface)));
    }

    void clear() { services_.clear(); }

  private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
};

}  // namespace engine
