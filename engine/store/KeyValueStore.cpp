/*
 * Serves typed values from an in-memory map and gathers changes in a pending set until save
 * commits them. The constructor fills the map from the backend; after that, reads touch only the
 * map, while set, deleteKey and deleteAll update both. Changes not saved before the store is
 * destroyed are lost.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"

#include <cmath>
#include <utility>

namespace engine {

KeyValueStore::KeyValueStore(std::unique_ptr<StoreBackend> backend) : backend_(std::move(backend)) {
    for (auto& entry : backend_->loadAll()) {
        // If the backend lists a key twice, the later entry wins.
        values_.insert_or_assign(std::move(entry.key), std::move(entry.value));
    }
}

template <class T>
const T* KeyValueStore::find(std::string_view key) const {
    const auto found = values_.find(key);
    // get_if gives null when the value has another type, so a mismatch looks like a missing key.
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void KeyValueStore::setInt(std::string_view key, int value) {
    set(key, value);
}

void KeyValueStore::setFloat(std::string_view key, float value) {
    // NaN never equals itself, so set would also see a change on every call.
    if (std::isnan(value)) {
        log::warn("store: refused to store NaN under \"{}\"", key);
        return;
    }
    set(key, value);
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void KeyValueStore::set(std::string_view key, Value value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        found = values_.emplace(std::string(key), value).first;
    } else if (found->second == value) {
        return;
    } else {
        found->second = value;
    }
    pending_.writes.insert_or_assign(found->first, std::move(value));
}

bool KeyValueStore::hasKey(std::string_view key) const {
    return values_.contains(key);
}

void KeyValueStore::deleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    // Recorded before the erase, which would invalidate found->first.
    pending_.writes.insert_or_assign(found->first, std::nullopt);
    values_.erase(found);
}

void KeyValueStore::deleteAll() {
    values_.clear();
    // Earlier writes are moot once everything is cleared; later ones are applied on top of the
    // clear.
    pending_.writes.clear();
    pending_.clearAll = true;
}

bool KeyValueStore::save() {
    if (pending_.empty()) return true;
    if (const auto failure = backend_->commit(pending_)) {
        log::error(
            "store: could not save {} change(s) to {}: {}; they are kept and retried at the next "
            "save",
            pending_.writes.size() + (pending_.clearAll ? 1 : 0), backend_->describe(),
            failure->message);
        return false;
    }
    // Reached only after a successful commit, so a failure keeps every change.
    pending_ = {};
    return true;
}

std::vector<KeyValueStore::Entry> KeyValueStore::entries() const {
    std::vector<Entry> all;
    all.reserve(values_.size());
    for (const auto& [key, value] : values_) all.push_back({key, value});
    return all;
}

}  // namespace engine
