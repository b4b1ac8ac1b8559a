/*
 * Keeps the process-wide tables behind component lookups: a list of conversion tests, whose
 * indexes are the lookup ids, and one record per concrete class, found by its run-time type.
 */
#include "engine/core/ComponentTypes.h"

#include "engine/core/Component.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine::detail {

namespace {

std::vector<ConversionTest>& lookupTests() {
    // Built on first use, so registering during static initialization is fine.
    static std::vector<ConversionTest> tests;
    return tests;
}

}  // namespace

LookupId registerLookup(ConversionTest test) {
    lookupTests().push_back(test);
    return lookupTests().size() - 1;
}

ConversionTest lookupTest(LookupId id) {
    return lookupTests()[id];
}

ComponentType& componentTypeOf(const Component& component) {
    static std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> types;
    auto& type = types[std::type_index(typeid(component))];
    if (!type) type = std::make_unique<ComponentType>();
    return *type;
}

}  // namespace engine::detail
