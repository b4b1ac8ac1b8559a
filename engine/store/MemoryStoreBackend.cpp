/*
 * Implements the store backend with a sorted map that lasts as long as the object; loadAll and
 * committed return copies of it, and commit never reports an error.
 */
#include "engine/store/MemoryStoreBackend.h"

namespace engine {

MemoryStoreBackend::MemoryStoreBackend(const std::vector<StoreEntry>& initial) {
    for (const auto& entry : initial) values_.insert_or_assign(entry.key, entry.value);
}

std::vector<StoreEntry> MemoryStoreBackend::loadAll() {
    return committed();
}

std::optional<StoreError> MemoryStoreBackend::commit(const StoreChanges& changes) {
    // Clearing has to come first, or it would wipe out the writes of the same commit.
    if (changes.clearAll) values_.clear();
    for (const auto& [key, value] : changes.writes) {
        if (value) {
            values_.insert_or_assign(key, *value);
        } else {
            values_.erase(key);
        }
    }
    return std::nullopt;
}

std::vector<StoreEntry> MemoryStoreBackend::committed() const {
    std::vector<StoreEntry> all;
    all.reserve(values_.size());
    for (const auto& [key, value] : values_) all.push_back({key, value});
    return all;
}

}  // namespace engine
