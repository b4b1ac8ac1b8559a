#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

namespace detail {

// Finding components by type asks "is this component a T?" for many components and few Ts.
// Each (component class, T) pair is decided once with a dynamic_cast and remembered, so lookups
// in a frame cost a table read.
using LookupId = std::size_t;
using ConversionTest = bool (*)(const Component&);

LookupId registerLookup(ConversionTest test);
ConversionTest lookupTest(LookupId id);

// The id of "is it a T?", the same for the whole process.
template <class T>
LookupId lookupId() {
    static const LookupId id =
        registerLookup([](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    return id;
}

// One concrete component class, as met at run time, with its remembered answers.
class ComponentType {
  public:
    bool is(LookupId id, const Component& sample) {
        if (id >= answers_.size()) answers_.resize(id + 1, Unknown);
        if (answers_[id] == Unknown) answers_[id] = lookupTest(id)(sample) ? Yes : No;
        return answers_[id] == Yes;
    }

  private:
    enum Answer : signed char { Unknown, No, Yes };
    std::vector<Answer> answers_;
};

// The record of the component's concrete class (created the first time the class is met).
ComponentType& componentTypeOf(const Component& component);

// A component known to be a T: a static downcast when T is a component class, else (an
// interface a component also implements) a dynamic one.
template <class T>
T* componentAs(Component* component) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(component);
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace detail
}  // namespace engine
