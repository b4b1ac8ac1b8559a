#pragma once

#include "engine/store/StoreBackend.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's persistent ints, floats and texts. Values live in memory; writes stay pending
// until save() hands them to the backend as one commit. Main thread only.
class KeyValueStore {
  public:
    using Value = StoreValue;
    using Entry = StoreEntry;

    // Reads everything the backend holds.
    explicit KeyValueStore(std::unique_ptr<StoreBackend> backend);

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.f) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;

    void setInt(std::string_view key, int value);
    // NaN cannot be stored faithfully, so it is refused with a warning and the key kept as is.
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Commits the pending changes. On failure they stay pending, so the next save retries.
    bool save();
    bool dirty() const { return !pending_.empty(); }

    // Every entry, sorted by key.
    std::vector<Entry> entries() const;

  private:
    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);

    std::unique_ptr<StoreBackend> backend_;
    std::map<std::string, Value, std::less<>> values_;
    StoreChanges pending_;
};

}  // namespace engine
