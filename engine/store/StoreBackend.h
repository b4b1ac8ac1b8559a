#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A stored value keeps its type: reading it as another type yields the caller's fallback.
using StoreValue = std::variant<int, float, std::string>;

struct StoreEntry {
    std::string key;
    StoreValue value;

    bool operator==(const StoreEntry&) const = default;
};

// Everything one save changed since the previous one. A cleared store drops every stored key
// before the writes are applied; a write without a value deletes its key.
struct StoreChanges {
    bool clearAll = false;
    std::map<std::string, std::optional<StoreValue>, std::less<>> writes;

    bool empty() const { return !clearAll && writes.empty(); }
};

struct StoreError {
    std::string message;
};

// Where a KeyValueStore keeps its values between runs: a file, or memory in tests.
class StoreBackend {
  public:
    virtual ~StoreBackend() = default;

    // Every stored entry, read once when the store opens.
    virtual std::vector<StoreEntry> loadAll() = 0;
    // Applies all the changes or none of them, so a crash never leaves half a save behind.
    virtual std::optional<StoreError> commit(const StoreChanges& changes) = 0;
    // Names where the values live, for log lines.
    virtual std::string describe() const = 0;
};

}  // namespace engine
